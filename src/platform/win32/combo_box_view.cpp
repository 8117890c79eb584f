#include "platform/win32/combo_box_view.h"

#include "platform/win32/list_items.h"
#include "platform/win32/wide.h"

namespace win32 {
namespace {

// Unsorted, the edit field scrolling with the text.
constexpr DWORD ComboBoxStyle = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL;
// The items the open list shows without scrolling, as in the class library.
constexpr int DropDownCount = 8;

HWND EditOf(HWND comboBox) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  GetComboBoxInfo(comboBox, &info);
  return info.hwndItem;
}

}  // namespace

EditDoubleClicks::EditDoubleClicks(HWND edit, ui::TComboBox& comboBox) : edit_(edit) {
  SetWindowSubclass(edit, &Procedure, 0, reinterpret_cast<DWORD_PTR>(&comboBox));
}

EditDoubleClicks::~EditDoubleClicks() { RemoveWindowSubclass(edit_, &Procedure, 0); }

// The edit field first takes the double-click as its own (it selects a word), then the model does.
LRESULT CALLBACK EditDoubleClicks::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                             DWORD_PTR comboBox) {
  LRESULT result = DefSubclassProc(window, message, wParam, lParam);
  if (message == WM_LBUTTONDBLCLK) reinterpret_cast<ui::TComboBox*>(comboBox)->DblClick();
  return result;
}

ComboBoxView::ComboBoxView(ui::TComboBox& comboBox)
    : comboBox_(comboBox),
      window_(MakeChildControl(L"COMBOBOX", ComboBoxStyle, comboBox)),
      attachment_(window_.get(), *this),
      doubleClicks_(EditOf(window_.get()), comboBox),
      hint_(comboBox) {
  Place();
  ShowItems(ui::Aspect::Items);
  hint_.Cover(window_.get());
  hint_.Cover(doubleClicks_.Edit());
}

// The model's height is the edit field's; the window also holds the list that drops down below it.
void ComboBoxView::Place() {
  auto itemHeight = static_cast<int>(SendMessageW(window_.get(), CB_GETITEMHEIGHT, 0, 0));
  int height = comboBox_.Height() + DropDownCount * itemHeight + 2;
  MoveWindow(window_.get(), comboBox_.Left(), comboBox_.Top(), comboBox_.Width(), height, TRUE);
}

// Appending leaves the field alone, and keeps the list's selection, from which the control takes
// the field's text at the end of a pick. Emptying the list empties the field too, so the text, the
// caret and the selection are put back after the items.
void ComboBoxView::ShowItems(ui::Aspect aspect) {
  ProgramChange change(programChange_);
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(window_.get(), CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  if (!ShowListChange(window_.get(), ComboBoxMessages, comboBox_.Items(), aspect)) return;
  ShowText();
  SendMessageW(window_.get(), CB_SETEDITSEL, 0, MAKELPARAM(start, end));
}

// The text the user just typed is the model's already: setting it again would move the caret.
void ComboBoxView::ShowText() {
  if (WindowText() == comboBox_.Text()) return;
  ProgramChange change(programChange_);
  SetWindowTextW(window_.get(), Wide(comboBox_.Text()).c_str());
}

std::string ComboBoxView::WindowText() const {
  std::wstring text(GetWindowTextLengthW(window_.get()) + 1, L'\0');
  text.resize(GetWindowTextW(window_.get(), text.data(), static_cast<int>(text.size())));
  return Narrow(text);
}

void ComboBoxView::Changed(ui::Aspect aspect) {
  switch (aspect) {
    case ui::Aspect::Bounds:
      Place();
      break;
    case ui::Aspect::Items:
    case ui::Aspect::ItemsAdded:
      ShowItems(aspect);
      break;
    case ui::Aspect::Caption:
      ShowText();
      break;
    default:
      SyncChildWindow(window_.get(), comboBox_, aspect);
      break;
  }
}

void ComboBoxView::Command(WORD code, WORD) {
  if (programChange_) return;
  if (code == CBN_EDITCHANGE) comboBox_.Type(WindowText());
  if (code == CBN_SELCHANGE) {
    auto index = static_cast<int>(SendMessageW(window_.get(), CB_GETCURSEL, 0, 0));
    if (index >= 0) comboBox_.Pick(index);
  }
}

}  // namespace win32
