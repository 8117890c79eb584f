#include "driver/message_box.h"

#include <cstdint>
#include <utility>

#include "driver/desktop.h"

namespace e2e {
namespace {

// The dialog class of message boxes, and the identifier the system gives a message box's text.
constexpr wchar_t kMessageBoxClass[] = L"#32770";
constexpr int kTextIdentifier = 0xFFFF;

// The system calls back with its own calling convention, to which a lambda converts only where that
// convention is the default one (x86_64), not on i686.
BOOL CALLBACK CollectChild(HWND child, LPARAM found) {
  reinterpret_cast<std::vector<HWND>*>(found)->push_back(child);
  return TRUE;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  EnumChildWindows(parent, CollectChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

bool IsOfClass(HWND window, const wchar_t* className) {
  wchar_t name[64];
  return GetClassNameW(window, name, 64) && CompareStringOrdinal(name, -1, className, -1, TRUE) == CSTR_EQUAL;
}

HWND IconControl(HWND box) {
  for (HWND child : Children(box)) {
    if (IsOfClass(child, L"Static") && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) return child;
  }
  return nullptr;
}

// Pixels as 32-bit values in a bitmap of the given size, drawn by `draw` on a memory DC.
template <class Draw>
std::vector<std::uint32_t> Pixels(int width, int height, Draw draw) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
  void* bits = nullptr;
  HDC memory = CreateCompatibleDC(nullptr);
  HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ previous = SelectObject(memory, bitmap);
  draw(memory);
  GdiFlush();
  const auto* first = static_cast<const std::uint32_t*>(bits);
  std::vector<std::uint32_t> pixels(first, first + width * height);
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  return pixels;
}

// Another process's icon handle cannot be read, so the icon is told by its looks: the pixels on
// the screen are compared with each standard icon drawn here the way a static control draws
// it, over the control's background, which the icon's transparent corner shows.
MessageBoxIconKind IconOnScreen(HWND box) {
  HWND control = IconControl(box);
  if (!control) return MessageBoxIconKind::None;
  RECT client{};
  GetClientRect(control, &client);
  POINT origin{0, 0};
  ClientToScreen(control, &origin);
  const int width = client.right, height = client.bottom;
  if (width <= 0 || height <= 0) return MessageBoxIconKind::None;

  const auto shown = Pixels(width, height, [&](HDC memory) {
    HDC screen = GetDC(nullptr);
    BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
    ReleaseDC(nullptr, screen);
  });
  const COLORREF background = RGB((shown[0] >> 16) & 0xFF, (shown[0] >> 8) & 0xFF, shown[0] & 0xFF);

  constexpr std::pair<MessageBoxIconKind, WORD> kIcons[] = {
      {MessageBoxIconKind::Information, 32516},  // IDI_ASTERISK
      {MessageBoxIconKind::Error, 32513},        // IDI_HAND
      {MessageBoxIconKind::Warning, 32515},      // IDI_EXCLAMATION
      {MessageBoxIconKind::Question, 32514},     // IDI_QUESTION
  };
  auto closest = MessageBoxIconKind::None;
  std::size_t fewestDifferences = shown.size() / 20 + 1;  // a match leaves at most 5 % different
  for (const auto& [kind, icon] : kIcons) {
    const auto drawn = Pixels(width, height, [&](HDC memory) {
      HBRUSH brush = CreateSolidBrush(background);
      FillRect(memory, &client, brush);
      DeleteObject(brush);
      DrawIconEx(memory, 0, 0, LoadIconW(nullptr, MAKEINTRESOURCEW(icon)), width, height, 0, nullptr, DI_NORMAL);
    });
    std::size_t differences = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) differences += (shown[i] & 0xFFFFFF) != (drawn[i] & 0xFFFFFF);
    if (differences < fewestDifferences) {
      fewestDifferences = differences;
      closest = kind;
    }
  }
  return closest;
}

}  // namespace

HWND WaitForMessageBoxOf(DWORD processId, const std::wstring& caption, std::chrono::milliseconds timeout) {
  return WaitForWindowOf(processId, kMessageBoxClass, caption, timeout);
}

std::vector<HWND> MessageBoxesOf(DWORD processId) {
  std::vector<HWND> boxes;
  for (HWND window : TopLevelWindowsOfClass(kMessageBoxClass)) {
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == processId) boxes.push_back(window);
  }
  return boxes;
}

std::wstring MessageBoxText(HWND box) { return WindowText(GetDlgItem(box, kTextIdentifier)); }

std::vector<int> MessageBoxButtons(HWND box) {
  std::vector<int> buttons;
  for (HWND child : Children(box)) {
    if (IsOfClass(child, L"Button") && IsWindowVisible(child)) buttons.push_back(GetDlgCtrlID(child));
  }
  return buttons;
}

std::ostream& operator<<(std::ostream& out, MessageBoxIconKind icon) {
  constexpr const char* kNames[] = {"no icon", "the information icon", "the error icon", "the warning icon",
                                    "the question icon"};
  return out << kNames[static_cast<int>(icon)];
}

MessageBoxIconKind MessageBoxIcon(HWND box, std::chrono::milliseconds timeout) {
  // Until the box is drawn, the screen shows what was there before.
  auto kind = MessageBoxIconKind::None;
  WaitUntil(
      [&] {
        kind = IconOnScreen(box);
        return kind != MessageBoxIconKind::None;
      },
      timeout);
  return kind;
}

bool AnswerMessageBox(HWND box, int button, std::chrono::milliseconds timeout) {
  PostMessageW(GetDlgItem(box, button), BM_CLICK, 0, 0);
  return WaitUntil([&] { return !IsWindow(box); }, timeout);
}

}  // namespace e2e
