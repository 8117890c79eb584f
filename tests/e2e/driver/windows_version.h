#pragma once
// The Windows version a program sees. Wine gives each executable the version named under
// HKEY_CURRENT_USER\Software\Wine\AppDefaults\<its file name>\Version, in place of the prefix's.
#include <string>

namespace e2e {

// While this object lives, every program started from an executable of that file name, and no
// other, sees the Windows version that Wine knows by that name: "winxp64" is Windows XP
// Professional x64 (5.2), the version before Vista that winecfg offers in a 64-bit prefix.
class WindowsVersionOfProgram {
 public:
  WindowsVersionOfProgram(const std::wstring& exeFileName, const std::wstring& version);
  WindowsVersionOfProgram(const WindowsVersionOfProgram&) = delete;
  WindowsVersionOfProgram& operator=(const WindowsVersionOfProgram&) = delete;
  // Removes the setting, and its key when this object made it.
  ~WindowsVersionOfProgram();

 private:
  void Remove() const;

  std::wstring key_;
  bool madeKey_ = false;
};

}  // namespace e2e
