#pragma once
// Failing ADO calls as the class library's OLE error, with the provider's description when ADO
// has one and the system's message for the result otherwise.
#include "platform/win32/ado_api.h"

namespace win32 {

// The call failed on the object through the interface; the connection, if the call used one,
// holds the provider's errors.
[[noreturn]] void RaiseAdoError(HRESULT result, IUnknown* object, REFIID interfaceId, _ADOConnection* connection);

}  // namespace win32
