#pragma once
// Message boxes as the user meets them: found by their caption, read, and answered with one of
// their buttons.
#include <windows.h>

#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "driver/wait.h"

namespace e2e {

// The visible message box of that process with exactly that caption, once it appears within
// `timeout`; nullptr when it does not.
HWND WaitForMessageBoxOf(DWORD processId, const std::wstring& caption, std::chrono::milliseconds timeout = kPatience);

// Every message box of that process, visible or not.
std::vector<HWND> MessageBoxesOf(DWORD processId);

// The message the box shows.
std::wstring MessageBoxText(HWND box);

// The box's buttons by their command identifiers (IDOK, IDCANCEL, ...), in the box's order.
std::vector<int> MessageBoxButtons(HWND box);

// The system's icons that a message box shows.
enum class MessageBoxIconKind { None, Information, Error, Warning, Question };
// By name, in a test's failure message.
std::ostream& operator<<(std::ostream& out, MessageBoxIconKind icon);

// The icon the box shows, once it is on the screen within `timeout`; None when none of them is.
MessageBoxIconKind MessageBoxIcon(HWND box, std::chrono::milliseconds timeout = kPatience);

// Presses the box's button with that command identifier and waits until the box has gone;
// false when it is still there after `timeout`.
bool AnswerMessageBox(HWND box, int button, std::chrono::milliseconds timeout = kPatience);

}  // namespace e2e
