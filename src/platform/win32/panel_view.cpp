/*
 * Paints a TPanel in a window of its own class. The outer and inner bevel cuts combine into
 * DrawEdge's edge bits, and the bevel kind picks soft, flat or plain borders. The background is
 * left to the class unless the panel's colour differs from the button face. Messages the view does
 * not paint go to the shared container handling and then to DefWindowProcW.
 */
#include "platform/win32/panel_view.h"

#include "platform/win32/container_messages.h"
#include "platform/win32/gdi_styles.h"

namespace win32 {
namespace {

using ui::TBevelCut;

// Only bvRaised and bvLowered give an edge, and any other cut gives 0. For example, a raised outer
// cut with no inner cut gives BDR_RAISEDOUTER alone, a single raised line.
UINT OuterEdge(TBevelCut cut) {
  switch (cut) {
    case TBevelCut::bvRaised:
      return BDR_RAISEDOUTER;
    case TBevelCut::bvLowered:
      return BDR_SUNKENOUTER;
    default:
      return 0;
  }
}

UINT InnerEdge(TBevelCut cut) {
  switch (cut) {
    case TBevelCut::bvRaised:
      return BDR_RAISEDINNER;
    case TBevelCut::bvLowered:
      return BDR_SUNKENINNER;
    default:
      return 0;
  }
}

UINT EdgeFlags(ui::TBevelKind kind) {
  switch (kind) {
    case ui::TBevelKind::bkSoft:
      return BF_RECT | BF_SOFT;
    case ui::TBevelKind::bkFlat:
      return BF_RECT | BF_FLAT;
    default:
      return BF_RECT;
  }
}

// WS_CLIPCHILDREN keeps the panel's painting off its child controls.
WindowShape ShapeOf(const ui::TPanel& panel) {
  return {L"TPanel", L"", ChildStyle(panel) | WS_CLIPCHILDREN, ContainerExStyle, BoundsOf(panel), ParentHandle(panel)};
}

}  // namespace

PanelView::PanelView(ui::TPanel& panel, WindowClasses& classes)
    : panel_(panel), window_(classes, ShapeOf(panel), *this), attachment_(window_.Handle(), *this) {}

// The paint scope is opened before the check, so a panel whose cuts both give 0 still goes through
// it even though nothing is drawn.
void PanelView::Paint(HWND window) const {
  PaintScope paint(window);
  UINT edge = OuterEdge(panel_.BevelOuter()) | InnerEdge(panel_.BevelInner());
  if (edge == 0) return;
  RECT client;
  GetClientRect(window, &client);
  DrawEdge(paint.Get(), &client, edge, EdgeFlags(panel_.BevelKind()));
}

// The class's background is the button face; a panel of another colour paints its own.
bool PanelView::EraseBackground(HWND window, HDC dc) const {
  if (panel_.Color() == ui::clBtnFace) return false;
  RECT client;
  GetClientRect(window, &client);
  // The brush is made afresh for each erase and is destroyed when it goes out of scope after the
  // fill.
  UniqueBrush brush(CreateSolidBrush(ColourOf(panel_.Color())));
  FillRect(dc, &client, brush.get());
  return true;
}

LRESULT PanelView::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Returning 1 reports the background as erased. When EraseBackground returns false, the message
  // goes on to the container and default handling.
  if (message == WM_ERASEBKGND && EraseBackground(window, reinterpret_cast<HDC>(wParam))) return 1;
  if (message == WM_PAINT) {
    Paint(window);
    return 0;
  }
  if (auto handled = HandleContainerMessage(window, panel_, message, wParam, lParam)) return *handled;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32
