#pragma once
// The user's own window: target_window.exe, a top-level window holding a multi-line edit control
// that logs every character, key stroke and click it receives. Tests read the log to tell what
// reached the user's window and in which order, and the edit control's text to see what was typed.
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "driver/message_log.h"
#include "driver/program.h"
#include "driver/wait.h"

namespace e2e {

class UserWindow {
 public:
  // Opens the window with that caption, its log written to `logFile`, and waits until it shows.
  // Throws std::runtime_error when it does not.
  explicit UserWindow(std::filesystem::path logFile, const std::wstring& caption = L"Vocamira Target");

  HWND Window() const { return window_; }
  HWND Edit() const { return edit_; }
  const Program& Process() const { return program_; }

  // What the edit control holds.
  std::wstring Text() const;

  // Empties the edit control and starts the log afresh: later reads see only what arrives after.
  void Clear();

  // The log's lines since it was last started afresh.
  std::vector<std::string> Log() const;

  // The same once `enough(lines)` holds, or as they are when the wait is over.
  template <class Enough>
  std::vector<std::string> LogOnce(Enough enough, std::chrono::milliseconds timeout = kPatience) const {
    std::vector<std::string> lines;
    WaitUntil(
        [&] {
          lines = Log();
          return enough(lines);
        },
        timeout);
    return lines;
  }

  // Every key stroke the window received since its log was started afresh. To know that all
  // have arrived, the user presses Shift in the window, which must be in front, and the log is
  // read once that press has arrived: key events reach a window in the order they were made.
  // Shift's own press is left out.
  std::vector<std::string> KeyStrokesSoFar() const;

  // The log once it holds at least `count` lines.
  std::vector<std::string> LogOnceItHas(std::size_t count) const {
    return LogOnce([count](const std::vector<std::string>& lines) { return lines.size() >= count; });
  }

 private:
  std::filesystem::path logFile_;
  Program program_;
  HWND window_ = nullptr;
  HWND edit_ = nullptr;
  std::size_t linesBefore_ = 0;  // the lines logged before the log was last started afresh
};

}  // namespace e2e
