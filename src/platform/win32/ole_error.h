#pragma once
// Failing COM calls as the class library's OLE error.
#include <string>

#include "platform/win32/windows_api.h"

namespace win32 {

// The system's message for the result in code page 936, without its line end and final full stop:
// the error display adds the full stop back.
std::string SystemMessage(HRESULT result);

[[noreturn]] void RaiseOleError(HRESULT result);

inline void OleCheck(HRESULT result) {
  if (FAILED(result)) RaiseOleError(result);
}

}  // namespace win32
