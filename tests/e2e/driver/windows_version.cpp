#include "driver/windows_version.h"

#include <windows.h>

#include <stdexcept>

#include "driver/text.h"

namespace e2e {

WindowsVersionOfProgram::WindowsVersionOfProgram(const std::wstring& exeFileName, const std::wstring& version)
    : key_(L"Software\\Wine\\AppDefaults\\" + exeFileName) {
  HKEY key = nullptr;
  DWORD disposition = 0;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, key_.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key, &disposition) !=
      ERROR_SUCCESS) {
    throw std::runtime_error("cannot make the registry key HKCU\\" + Utf8(key_));
  }
  madeKey_ = disposition == REG_CREATED_NEW_KEY;
  const auto bytes = static_cast<DWORD>((version.size() + 1) * sizeof(wchar_t));
  const LSTATUS set = RegSetValueExW(key, L"Version", 0, REG_SZ, reinterpret_cast<const BYTE*>(version.c_str()), bytes);
  RegCloseKey(key);
  if (set != ERROR_SUCCESS) {
    Remove();  // the destructor does not run for a constructor that throws
    throw std::runtime_error("cannot set the Windows version in HKCU\\" + Utf8(key_));
  }
}

WindowsVersionOfProgram::~WindowsVersionOfProgram() { Remove(); }

// The key above, AppDefaults, stays: Wine makes it at every program's start anyway.
void WindowsVersionOfProgram::Remove() const {
  RegDeleteKeyValueW(HKEY_CURRENT_USER, key_.c_str(), L"Version");
  if (madeKey_) RegDeleteKeyW(HKEY_CURRENT_USER, key_.c_str());
}

}  // namespace e2e
