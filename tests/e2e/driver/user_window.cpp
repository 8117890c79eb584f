/*
 * Drives target_window.exe: the constructor starts it with the log path and caption, then finds
 * its window and the edit control inside. Log rereads the whole file each time and drops the first
 * linesBefore_ lines, so Clear, which adds the current count, makes later reads start after it.
 * KeyStrokesSoFar presses Shift as a marker and waits for its release in the log.
 */
#include "driver/user_window.h"

#include <algorithm>
#include <stdexcept>

#include "driver/desktop.h"
#include "driver/files.h"
#include "driver/input.h"
#include "driver/paths.h"

namespace e2e {

// Members initialise in declaration order, so logFile_ is set before program_ passes it on, and
// window_ before edit_ searches it.
UserWindow::UserWindow(std::filesystem::path logFile, const std::wstring& caption)
    : logFile_(std::move(logFile)),
      program_(StartProgram(HelperProgram(L"target_window.exe"), {logFile_.wstring(), caption})),
      window_(WaitForWindowOf(program_.ProcessId(), L"VocamiraTargetWindow", caption)),
      edit_(window_ ? ChildOfClass(window_, L"Edit") : nullptr) {
  // Throwing here still ends the program, since program_ is fully constructed and its destructor
  // runs.
  if (!edit_) throw std::runtime_error("the user's window did not show");
}

std::wstring UserWindow::Text() const { return WindowText(edit_); }

void UserWindow::Clear() {
  SendMessageW(edit_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  linesBefore_ += Log().size();
}

std::vector<std::string> UserWindow::Log() const {
  std::vector<std::string> lines = LogLines(ReadFileBytes(logFile_).value_or(""));
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(linesBefore_, lines.size())));
  return lines;
}

std::vector<std::string> UserWindow::KeyStrokesSoFar() const {
  PressKey(VK_SHIFT);
  const std::string shiftUp = KeyUp(kShiftKey);
  std::vector<std::string> keys = KeyStrokes(
      LogOnce([&](const std::vector<std::string>& lines) { return std::ranges::count(lines, shiftUp) > 0; }));
  // Drops Shift's press and all after it; when it is absent, find returns end and nothing is
  // dropped.
  keys.erase(std::ranges::find(keys, KeyDown(kShiftKey)), keys.end());
  return keys;
}

}  // namespace e2e
