#include "platform/win32/list_items.h"

#include "platform/win32/wide.h"

namespace win32 {

void FillItems(HWND window, UINT resetMessage, UINT addMessage, const ui::TStrings& items) {
  SendMessageW(window, resetMessage, 0, 0);
  for (const std::string& item : items.Items()) {
    SendMessageW(window, addMessage, 0, reinterpret_cast<LPARAM>(Wide(item).c_str()));
  }
}

}  // namespace win32
