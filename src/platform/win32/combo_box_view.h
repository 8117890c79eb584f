#pragma once
// The view of a combo box: a system drop-down combo box with an edit field, its items in the
// model's order and its text the model's. The user's typing and picking of an item change the
// model's text; a double-click in the edit field is the model's. A change of the list leaves the
// field as the user left it: its text, caret and selection.
#include "platform/win32/control_hint.h"
#include "platform/win32/control_window.h"
#include "ui/list_controls.h"

namespace win32 {

// The double-clicks in a combo box's edit field, passed to the model for as long as it lives.
class EditDoubleClicks {
 public:
  EditDoubleClicks(HWND edit, ui::TComboBox& comboBox);
  ~EditDoubleClicks();
  EditDoubleClicks(const EditDoubleClicks&) = delete;
  EditDoubleClicks& operator=(const EditDoubleClicks&) = delete;

  HWND Edit() const { return edit_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                    DWORD_PTR comboBox);
  HWND edit_;
};

class ComboBoxView : public ui::ComponentView, public ControlWindow {
 public:
  explicit ComboBoxView(ui::TComboBox& comboBox);

  void Changed(ui::Aspect aspect) override;
  HWND WindowHandle() const override { return window_.get(); }
  ui::TControl& Control() const override { return comboBox_; }
  void Command(WORD code, WORD id) override;

 private:
  void Place();
  void ShowItems(ui::Aspect aspect);
  void ShowText();
  std::string WindowText() const;

  ui::TComboBox& comboBox_;
  bool programChange_ = false;
  UniqueWindow window_;
  ControlAttachment attachment_;
  EditDoubleClicks doubleClicks_;
  ControlHint hint_;
};

}  // namespace win32
