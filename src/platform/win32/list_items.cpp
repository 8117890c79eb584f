/*
 * Copies a model's string list into a list or combo control through the messages given for that
 * kind of control.
 */
#include "platform/win32/list_items.h"

#include "platform/win32/wide.h"

namespace win32 {

bool ShowListChange(HWND window, const ListMessages& messages, const ui::TStrings& items, ui::Aspect aspect) {
  const std::vector<std::string>& all = items.Items();
  auto shown = static_cast<std::size_t>(SendMessageW(window, messages.count, 0, 0));
  bool refill = aspect != ui::Aspect::ItemsAdded;
  if (refill) {
    SendMessageW(window, messages.reset, 0, 0);
    shown = 0;
  }
  // Example: after ItemsAdded with 3 items shown and 5 in the model, only items 3 and 4 are added;
  // after a refill all 5 are.
  for (std::size_t i = shown; i < all.size(); ++i) {
    SendMessageW(window, messages.add, 0, reinterpret_cast<LPARAM>(Wide(all[i]).c_str()));
  }
  return refill;
}

}  // namespace win32
