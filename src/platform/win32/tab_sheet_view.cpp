/*
 * Makes each tab sheet a child window of its own class, parented to the page control's window and
 * sized to its display area. Bounds changes fit it back into that area. Caption changes go to the
 * page control. Other aspects go to the shared child sync. Messages go to the container handler
 * first, then to the default procedure.
 */
#include "platform/win32/tab_sheet_view.h"

#include "platform/win32/container_messages.h"

namespace win32 {
namespace {

WindowShape ShapeOf(const ui::TTabSheet& page, const PageControlView& pageControl) {
  // Class name, empty title, clipping of the sheet's children, the container extended style, the
  // display area and the page control as parent.
  return {L"TTabSheet",
          L"",
          ChildStyle(page) | WS_CLIPCHILDREN,
          ContainerExStyle,
          pageControl.DisplayArea(),
          pageControl.WindowHandle()};
}

}  // namespace

TabSheetView::TabSheetView(ui::TTabSheet& page, PageControlView& pageControl, WindowClasses& classes)
    : page_(page),
      pageControl_(pageControl),
      window_(classes, ShapeOf(page, pageControl), *this),
      attachment_(window_.Handle(), *this) {}

void TabSheetView::Place() {
  RECT area = pageControl_.DisplayArea();
  // RECT holds edges, so width and height are differences: left 4 and right 204 give a width of
  // 200. TRUE repaints.
  MoveWindow(window_.Handle(), area.left, area.top, area.right - area.left, area.bottom - area.top, TRUE);
}

// The page's bounds are the whole page control's; the window takes only the display area.
void TabSheetView::Changed(ui::Aspect aspect) {
  switch (aspect) {
    case ui::Aspect::Bounds:
      Place();
      break;
    case ui::Aspect::Caption:
      // The caption shows on the page control's tab, not on the sheet's own window.
      pageControl_.CaptionChanged(page_);
      break;
    default:
      SyncChildWindow(window_.Handle(), page_, aspect);
      break;
  }
}

LRESULT TabSheetView::HandleMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A result from the container handler is returned as it is; unhandled messages fall to the
  // default window procedure.
  if (auto handled = HandleContainerMessage(window, page_, message, wParam, lParam)) return *handled;
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace win32
