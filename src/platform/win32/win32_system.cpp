#include "platform/win32/win32_system.h"

#include <string>

#include "platform/win32/wide.h"
#include "platform/win32/windows_api.h"

namespace win32 {

// Every successful CoInitialize, S_FALSE included, needs its own CoUninitialize.
Win32System::~Win32System() {
  for (; comInitializations_ > 0; --comInitializations_) CoUninitialize();
}

// The executable's manifest names no supported systems, so later Windows report 6 here, as the
// program's choice between its two recognisers expects.
platform::WindowsVersion Win32System::Version() {
  OSVERSIONINFOW info{};
  info.dwOSVersionInfoSize = sizeof info;
  GetVersionExW(&info);
  return {info.dwMajorVersion, info.dwMinorVersion, info.dwPlatformId};
}

std::string Win32System::ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return Narrow(path);
    }
    path.resize(path.size() * 2);
  }
}

void Win32System::InitializeCom() {
  if (SUCCEEDED(CoInitialize(nullptr))) ++comInitializations_;
}

void Win32System::Sleep(unsigned milliseconds) { ::Sleep(milliseconds); }

}  // namespace win32
