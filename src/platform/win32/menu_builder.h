#pragma once
// A system popup menu made from the items under a menu item, so that the chosen command leads
// back to its item.
#include <vector>

#include "platform/win32/handles.h"
#include "ui/menu.h"

namespace win32 {

class BuiltMenu {
 public:
  explicit BuiltMenu(const ui::TMenuItem& root);

  HMENU Handle() const { return menu_.get(); }
  // The item of a command; none for 0, the command of no choice.
  ui::TMenuItem* ItemOf(UINT command) const;

 private:
  UniqueMenu Build(const ui::TMenuItem& parent);
  void Add(HMENU menu, ui::TMenuItem& item);

  std::vector<ui::TMenuItem*> items_;
  UniqueMenu menu_;
};

}  // namespace win32
