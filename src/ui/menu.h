#pragma once
// TMenuItem and TPopupMenu. Radio items of one group under one parent hold one check mark
// between them: checking one clears the others.
#include <memory>
#include <string>
#include <vector>

#include "ui/component.h"

namespace ui {

class TMenuItem : public TComponent {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  bool IsSeparator() const { return caption_ == "-"; }
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint) { hint_ = std::move(hint); }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool radio) { radioItem_ = radio; }
  int GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(int index) { groupIndex_ = index; }

  TMenuItem* Parent() const { return parent_; }
  const std::vector<TMenuItem*>& Items() const { return items_; }
  void Add(TMenuItem* item);

  TNotifyEvent OnClick;
  // The user chose the item.
  void Click();

 private:
  std::string caption_;
  std::string hint_;
  bool checked_ = false;
  bool enabled_ = true;
  bool radioItem_ = false;
  int groupIndex_ = 0;
  TMenuItem* parent_ = nullptr;
  std::vector<TMenuItem*> items_;
};

class TPopupMenu : public TComponent {
 public:
  TPopupMenu();
  TMenuItem& Items() { return items_; }
  bool AutoHotkeys() const { return autoHotkeys_; }
  void SetAutoHotkeys(bool on) { autoHotkeys_ = on; }
  // Shows the menu at a screen point; the user's choice runs the item's click.
  void Popup(int x, int y);

 protected:
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override;

 private:
  TMenuItem items_;
  bool autoHotkeys_ = true;
  PopupMenuView* view_ = nullptr;
};

}  // namespace ui
