#pragma once
// Failures as ADO reports them: the result, and the thread's error object describing it.
#include <string_view>

#include "platform/win32/windows_api.h"

namespace ado_server {

// ADO's own errors, with ADO's texts.
inline constexpr HRESULT kNotSupported = static_cast<HRESULT>(0x800A0CB3);
inline constexpr HRESULT kNoCurrentRecord = static_cast<HRESULT>(0x800A0BCD);
inline constexpr HRESULT kObjectClosed = static_cast<HRESULT>(0x800A0E78);
inline constexpr HRESULT kItemNotFound = static_cast<HRESULT>(0x800A0CC1);
inline constexpr HRESULT kProviderNotFound = static_cast<HRESULT>(0x800A0E7A);
// The Jet provider's.
inline constexpr HRESULT kProviderFailed = E_FAIL;
inline constexpr HRESULT kWrongPassword = static_cast<HRESULT>(0x80040E4D);
inline constexpr HRESULT kNoTable = static_cast<HRESULT>(0x80040E37);

inline constexpr std::wstring_view kJetSource = L"Microsoft JET Database Engine";

// Sets the thread's error object and returns the result.
HRESULT Fail(HRESULT result, std::wstring_view description, std::wstring_view source = L"ADODB");
// What ADO answers for any member that the stand-in does not serve.
HRESULT Unsupported();
HRESULT NoCurrentRecord();
HRESULT ObjectClosed();
HRESULT ItemNotFound();

}  // namespace ado_server
