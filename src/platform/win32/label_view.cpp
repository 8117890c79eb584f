/*
 * Shows a label as a STATIC child window whose text follows the caption and whose bounds,
 * visibility and state follow the label.
 */
#include "platform/win32/label_view.h"

#include "platform/win32/wide.h"

namespace win32 {

LabelView::LabelView(ui::TLabel& label) : label_(label), window_(MakeChildControl(L"STATIC", SS_LEFT, label)) {
  ShowCaption();
}

void LabelView::ShowCaption() { SetWindowTextW(window_.get(), Wide(label_.Caption()).c_str()); }

void LabelView::Changed(ui::Aspect aspect) {
  if (aspect == ui::Aspect::Caption)
    ShowCaption();
  else
    SyncChildWindow(window_.get(), label_, aspect);
}

}  // namespace win32
