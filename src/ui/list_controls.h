#pragma once
// TListBox and TComboBox: unsorted item lists. Program code changes their items and text without
// firing their events; the user's selections, typing and double-clicks fire them.
#include <string>

#include "ui/control.h"
#include "ui/strings.h"

namespace ui {

class TListBox : public TWinControl {
 public:
  TListBox();
  bool TabStop() const override { return true; }
  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  // -1 when no item is selected; every change of the items leaves none selected.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  // The user selected an item (with the mouse or the keys), or double-clicked.
  void Select(int index);
  void DblClick();

 protected:
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override { return factory.MakeView(*this); }

 private:
  TStrings items_;
  int itemIndex_ = -1;
};

class TComboBox : public TWinControl {
 public:
  TComboBox();
  bool TabStop() const override { return true; }
  TStrings& Items() { return items_; }
  const TStrings& Items() const { return items_; }
  const std::string& Text() const { return text_; }
  void SetText(std::string text);

  TNotifyEvent OnChange;
  TNotifyEvent OnDblClick;
  // The user typed the text, or picked an item of the list (which becomes the text first).
  void Type(std::string text);
  void Pick(int index);
  void DblClick();

 protected:
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override { return factory.MakeView(*this); }

 private:
  TStrings items_;
  std::string text_;
};

}  // namespace ui
