/*
 * User actions set the state through the same setters program code uses, then fire the event
 * inside Application->Guard, so a handler already sees the new selection or text.
 */
#include "ui/list_controls.h"

#include "ui/application.h"

namespace ui {

TListBox::TListBox() {
  items_.OnChange = [this](Aspect aspect) {
    // Every item change, appends included, leaves no item selected.
    itemIndex_ = -1;
    Changed(aspect);
  };
}

void TListBox::SetItemIndex(int index) {
  itemIndex_ = index;
  Changed(Aspect::ItemIndex);
}

void TListBox::Select(int index) {
  SetItemIndex(index);
  if (OnClick) Application->Guard([&] { OnClick(this); });
}

void TListBox::DblClick() {
  if (OnDblClick) Application->Guard([&] { OnDblClick(this); });
}

TComboBox::TComboBox() {
  items_.OnChange = [this](Aspect aspect) { Changed(aspect); };
}

void TComboBox::SetText(std::string text) {
  text_ = std::move(text);
  Changed(Aspect::Caption);
}

void TComboBox::Type(std::string text) {
  SetText(std::move(text));
  if (OnChange) Application->Guard([&] { OnChange(this); });
}

// Strings raises for an index outside the list before the text or the event changes.
void TComboBox::Pick(int index) { Type(items_.Strings(index)); }

void TComboBox::DblClick() {
  if (OnDblClick) Application->Guard([&] { OnDblClick(this); });
}

}  // namespace ui
