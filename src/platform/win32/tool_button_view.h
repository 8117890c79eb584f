#pragma once
// The view of a tool button: one button of its tool bar's view, kept in step with the model.
#include "platform/win32/toolbar_view.h"

namespace win32 {

class ToolButtonView : public ui::ComponentView {
 public:
  ToolButtonView(ui::TToolButton& button, ToolBarView& toolBar)
      : button_(button), toolBar_(toolBar), id_(toolBar.AddButton(button)) {}
  ~ToolButtonView() override { toolBar_.RemoveButton(id_); }
  ToolButtonView(const ToolButtonView&) = delete;
  ToolButtonView& operator=(const ToolButtonView&) = delete;

  void Changed(ui::Aspect aspect) override;

 private:
  ui::TToolButton& button_;
  ToolBarView& toolBar_;
  WORD id_;
};

}  // namespace win32
