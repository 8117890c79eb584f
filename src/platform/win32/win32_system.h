#pragma once
// The system port on the running Windows and the program's own process.
#include "platform/system.h"

namespace win32 {

class Win32System : public platform::System {
 public:
  Win32System() = default;
  ~Win32System() override;
  Win32System(const Win32System&) = delete;
  Win32System& operator=(const Win32System&) = delete;

  platform::WindowsVersion Version() override;
  std::string ExecutablePath() override;
  void InitializeCom() override;
  void Sleep(unsigned milliseconds) override;

 private:
  int comInitializations_ = 0;
};

}  // namespace win32
