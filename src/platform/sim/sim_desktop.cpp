/*
 * Keeps the simulated windows in a map keyed by id and answers desktop queries from it, while
 * logging what the program does (shows, fades, foreground requests, cursor moves, attaches) into
 * the desktop's public records and effect log. A lookup by an unknown id finds nothing instead of
 * failing, so queries return 0, empty or false. Focus follows the thread last attached through
 * AttachThreadInput, otherwise the program's own thread.
 */
#include "platform/sim/sim_desktop.h"

#include <algorithm>

namespace sim {

// Ids start at 0x10010 and grow by 0x10, so the first two windows get 0x10010 and 0x10020; a
// removed window's id is never reused.
platform::WindowId SimDesktop::AddWindow(SimWindow window) {
  platform::WindowId id = nextId_;
  nextId_ += 0x10;
  windows_.emplace(id, std::move(window));
  return id;
}

void SimDesktop::RemoveWindow(platform::WindowId id) { windows_.erase(id); }

SimWindow* SimDesktop::Window(platform::WindowId id) {
  auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : &it->second;
}

std::vector<platform::WindowId> SimDesktop::WindowsOfClass(std::string_view className) const {
  std::vector<platform::WindowId> found;
  for (const auto& [id, window] : windows_) {
    if (window.parent == 0 && window.className == className) found.push_back(id);
  }
  return found;
}

// Walks the map in id order, so the earliest-made top-level window matching both given criteria
// wins; an absent criterion matches anything, and 0 means none.
platform::WindowId SimDesktop::FindWindow(std::optional<std::string_view> className,
                                          std::optional<std::string_view> caption) {
  for (const auto& [id, window] : windows_) {
    if (window.parent != 0) continue;
    if (className && window.className != *className) continue;
    if (caption && window.caption != *caption) continue;
    return id;
  }
  return 0;
}

platform::WindowId SimDesktop::FindChildWindow(platform::WindowId parent, std::string_view className) {
  for (const auto& [id, window] : windows_) {
    if (window.parent == parent && window.className == className) return id;
  }
  return 0;
}

std::optional<platform::Rect> SimDesktop::WindowRect(platform::WindowId window) {
  if (const SimWindow* found = Window(window)) return found->rect;
  return std::nullopt;
}

int SimDesktop::SystemMetric(int index) {
  if (index == platform::SM_CXSMICON) return smallIconWidth;
  if (index == platform::SM_CYSMICON) return smallIconHeight;
  return 0;
}

void SimDesktop::SetCursorPos(platform::Point point) {
  cursor = point;
  cursorMoves.push_back(point);
}

void SimDesktop::AnimateWindow(platform::WindowId window, unsigned milliseconds, unsigned flags) {
  animations.push_back({window, milliseconds, flags});
  // The effect line names the window's class, or "window" and its id when the window is gone.
  effects.Add("fade " + ClassOf(window) + " " + std::to_string(milliseconds));
  // A fade with AW_HIDE hides the window; any other fade shows it.
  if (SimWindow* found = Window(window)) found->visible = (flags & platform::AW_HIDE) == 0;
}

void SimDesktop::ShowWindow(platform::WindowId window, int command) {
  effects.Add("show " + ClassOf(window) + " " + std::to_string(command));
  // Every command but SW_HIDE counts as showing.
  if (SimWindow* found = Window(window)) found->visible = command != platform::SW_HIDE;
}

platform::WindowId SimDesktop::AddProgramWindow(std::string caption, platform::ThreadId thread,
                                                platform::WindowId* focusedChild) {
  platform::WindowId window = AddWindow(
      {.className = "Edit", .caption = std::move(caption), .visible = true, .thread = thread, .process = thread * 10});
  platform::WindowId child =
      AddWindow({.className = "Edit", .visible = true, .parent = window, .thread = thread, .process = thread * 10});
  // The child becomes that thread's focused window, which FocusedWindow reports once input is
  // attached to the thread.
  focus[thread] = child;
  foreground = window;
  if (focusedChild) *focusedChild = child;
  return window;
}

std::string_view SimDesktop::WindowText(platform::WindowId window, std::span<char> buffer) {
  // Recorded before the lookup, so even a failed read shows the buffer size.
  textBufferSize = static_cast<int>(buffer.size());
  const SimWindow* found = Window(window);
  if (!found || buffer.empty()) return {};
  // Copies at most one char fewer than the buffer holds: an 8-char buffer returns "Notepad" whole,
  // a 5-char one only "Note".
  std::size_t length = found->caption.copy(buffer.data(), buffer.size() - 1);
  return {buffer.data(), length};
}

platform::ThreadId SimDesktop::WindowThread(platform::WindowId window) {
  const SimWindow* found = Window(window);
  return found ? found->thread : 0;
}

// Sharing input with no thread, with the program's own thread or with a refusing one fails.
bool SimDesktop::AttachThreadInput(platform::ThreadId from, platform::ThreadId to, bool attach) {
  // Every call is logged, refused ones included.
  attachments.emplace_back(to, attach);
  if (to == 0 || to == from || std::find(refusingAttach.begin(), refusingAttach.end(), to) != refusingAttach.end()) {
    return false;
  }
  if (attach) {
    attachedTo_ = to;
  } else {
    // A detach clears the attachment whichever thread it names.
    attachedTo_.reset();
  }
  return true;
}

platform::WindowId SimDesktop::FocusedWindow() {
  // Without an attachment this is the focus of ProgramThread.
  auto found = focus.find(attachedTo_.value_or(ProgramThread));
  return found == focus.end() ? 0 : found->second;
}

bool SimDesktop::IsIconic(platform::WindowId window) {
  const SimWindow* found = Window(window);
  return found && found->iconic;
}

std::string SimDesktop::ClassOf(platform::WindowId window) {
  const SimWindow* found = Window(window);
  return found ? found->className : "window " + std::to_string(window);
}

void SimDesktop::SetForegroundWindow(platform::WindowId window) {
  foregroundRequests.push_back(window);
  effects.Add("foreground " + ClassOf(window));
  // The request is logged even for an unknown window, but only an existing one comes to the front.
  if (Window(window)) foreground = window;
}

}  // namespace sim
