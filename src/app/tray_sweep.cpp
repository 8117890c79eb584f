/*
 * Finds the notification area inside the taskbar window and steps the pointer over it one
 * small-icon cell at a time, then puts the pointer back and repaints the area.
 */
#include "app/tray_sweep.h"

#include "app/os.h"

namespace vocamira {

void RefreshTrayIcons() {
  platform::Desktop& desktop = Os().desktop;
  platform::WindowId taskbar = desktop.FindWindow("Shell_TrayWnd", std::nullopt);
  // Each lookup yields nothing when the one before it failed.
  platform::WindowId area = taskbar ? desktop.FindChildWindow(taskbar, "TrayNotifyWnd") : 0;
  std::optional<platform::Rect> rect = area ? desktop.WindowRect(area) : std::nullopt;
  if (!rect) return;
  int cx = desktop.SystemMetric(platform::SM_CXSMICON);
  int cy = desktop.SystemMetric(platform::SM_CYSMICON);
  // Without a size for its icons the area has no cells to visit.
  if (cx <= 0 || cy <= 0) return;
  platform::Point saved = desktop.CursorPos();
  // The bound is inclusive, so a part-cell at the edge is still visited: a height of 40 with cy 16
  // gives rows at 0, 16 and 32.
  for (int row = 0; row <= rect->Height() / cy; ++row) {
    for (int column = 0; column <= rect->Width() / cx; ++column) {
      desktop.SetCursorPos({rect->left + column * cx, rect->top + row * cy});
      // Yields after each move.
      Os().system.Sleep(0);
    }
  }
  desktop.SetCursorPos(saved);
  desktop.RedrawWindow(area, platform::RDW_INVALIDATE | platform::RDW_ERASE | platform::RDW_UPDATENOW);
}

}  // namespace vocamira
