/*
 * Draws a group box itself in a window of its own class and hands every other message to the
 * shared container handling, so the box can hold child controls. Paint measures the caption in the
 * form's font, draws the etched frame starting half a caption height down, then paints the caption
 * opaquely over the frame's top edge.
 */
#include "platform/win32/group_box_view.h"

#include "platform/win32/container_messages.h"
#include "platform/win32/wide.h"

namespace win32 {
namespace {

WindowShape ShapeOf(const ui::TGroupBox& groupBox) {
  // WS_CLIPCHILDREN keeps the frame's painting off the child controls inside.
  return {L"TGroupBox",          L"", ChildStyle(groupBox) | WS_CLIPCHILDREN, ContainerExStyle, BoundsOf(groupBox),
          ParentHandle(groupBox)};
}

// Left of the caption, from the frame's left edge.
constexpr int CaptionIndent = 8;

}  // namespace

GroupBoxView::GroupBoxView(ui::TGroupBox& groupBox, WindowClasses& classes)
    : groupBox_(groupBox), window_(classes, ShapeOf(groupBox), *this), attachment_(window_.Handle(), *this) {}

// The frame runs through the middle of the caption's line; the caption covers it on its own background.
void GroupBoxView::Paint(HWND window) const {
  PaintScope paint(window);
  HDC dc = paint.Get();
  Selection font(dc, FormFont(groupBox_));
  std::wstring caption = Wide(groupBox_.Caption());
  SIZE text{};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &text);
  RECT frame;
  GetClientRect(window, &frame);
  // Example: a caption 16 pixels high puts the frame's top line at 8, through the middle of the
  // text.
  frame.top = text.cy / 2;
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  RECT line{CaptionIndent, 0, CaptionIndent + text.cx, text.cy};
  // ETO_OPAQUE fills the line rectangle with the button-face colour first, which erases the frame
  // under the caption.
  ExtTextOutW(dc, line.left, 0, ETO_OPAQUE, &line, caption.c_str(), static_cast<UINT>(caption.size()), nullptr);
}

LRESULT GroupBoxView::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    Paint(window);
    return 0;
  }
  if (auto handled = HandleContainerMessage(window, groupBox_, message, wParam, lParam)) return *handled;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32
