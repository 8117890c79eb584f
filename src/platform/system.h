#pragma once
// The system port: what the program asks of the running system and of its own process.
#include <string>

namespace platform {

struct WindowsVersion {
  unsigned major = 0;
  unsigned minor = 0;
  unsigned platformId = 0;  // 1 Windows 95/98/Me, 2 the NT platform
};

class System {
 public:
  virtual ~System() = default;
  // The version the system reports to the program.
  virtual WindowsVersion Version() = 0;
  // The executable's full path in code page 936.
  virtual std::string ExecutablePath() = 0;
  // Initialises COM for the calling thread as a single-threaded apartment.
  virtual void InitializeCom() = 0;
  // Holds the thread for that long.
  virtual void Sleep(unsigned milliseconds) = 0;
};

}  // namespace platform
