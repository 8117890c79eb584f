#include "platform/win32/progress_bar_view.h"

#include <algorithm>

namespace win32 {

ProgressBarView::ProgressBarView(ui::TProgressBar& progressBar)
    : progressBar_(progressBar),
      window_(MakeChildControl(PROGRESS_CLASSW, 0, progressBar)),
      attachment_(window_.get(), *this) {
  ShowPosition();
}

// The model keeps the position as the program set it; only the bar is held within the range.
void ProgressBarView::ShowPosition() {
  int low = progressBar_.Min();
  int high = std::max(low, progressBar_.Max());
  SendMessageW(window_.get(), PBM_SETRANGE32, low, high);
  SendMessageW(window_.get(), PBM_SETPOS, std::clamp(progressBar_.Position(), low, high), 0);
}

void ProgressBarView::Changed(ui::Aspect aspect) {
  if (aspect == ui::Aspect::Position)
    ShowPosition();
  else
    SyncChildWindow(window_.get(), progressBar_, aspect);
}

}  // namespace win32
