#pragma once
// TStrings: the item list of a list or combo box.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/view.h"

namespace ui {

class TStrings {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  // Raises "List index out of bounds (%d)" for an index outside the list.
  const std::string& Strings(int index) const;
  const std::vector<std::string>& Items() const { return items_; }
  void Add(std::string item);
  // Appends every item of another list, as one change.
  void AddStrings(const TStrings& other);
  void Clear();
  // Replaces every item by the items of a comma list: blanks and commas separate items, an item in
  // double quotes may hold both (two quotes stand for one), bytes of 128 and above never end an item.
  void SetCommaText(std::string_view value);
  void Assign(std::vector<std::string> items);

  // Called after every change with what changed: Aspect::ItemsAdded when items were appended and
  // the earlier ones stand as they were, else Aspect::Items; so that the owning control's view can
  // follow without redoing what it shows already.
  std::function<void(Aspect)> OnChange;

 private:
  void Changed(Aspect aspect) const {
    if (OnChange) OnChange(aspect);
  }
  std::vector<std::string> items_;
};

// The items of a comma list, as SetCommaText reads it.
std::vector<std::string> CommaListItems(std::string_view value);

}  // namespace ui
