#pragma once
// GoogleTest's hook for a platform's own definitions, found before the empty one that GoogleTest
// ships. GoogleTest 1.12 builds its Notification on std::mutex and std::condition_variable,
// which mingw-w64's GCC 12 lacks in the win32 thread model; this one waits on a Win32 event.
#include <windows.h>

#define GTEST_HAS_NOTIFICATION_ 1

namespace testing::internal {

class Notification {
 public:
  Notification() : event_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~Notification() { CloseHandle(event_); }
  Notification(const Notification&) = delete;
  Notification& operator=(const Notification&) = delete;

  void Notify() { SetEvent(event_); }
  void WaitForNotification() { WaitForSingleObject(event_, INFINITE); }

 private:
  HANDLE event_;
};

}  // namespace testing::internal
