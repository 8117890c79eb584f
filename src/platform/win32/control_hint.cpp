/*
 * Gives a control a tooltip window owned by its parent's window and registers the control's
 * windows as its tools. It hands over the hint's short text each time the tooltip asks for it.
 */
#include "platform/win32/control_hint.h"

#include "platform/win32/wide.h"
#include "text/cp936.h"

namespace win32 {
namespace {

UniqueWindow MakeTooltip(const ui::TControl& control) {
  return UniqueWindow(CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, ParentHandle(control),
                                      nullptr, GetModuleHandleW(nullptr), nullptr));
}

}  // namespace

// A trail byte of a double-byte character may equal "|", so the search goes by character.
std::string_view ShortHint(std::string_view hint) {
  for (std::size_t at = 0; at < hint.size(); at += text::CharLength(hint, at)) {
    // "Open|Opens a file" gives "Open"; a hint with no "|" is given whole.
    if (hint[at] == '|') return hint.substr(0, at);
  }
  return hint;
}

ControlHint::ControlHint(ui::TControl& control)
    : control_(control), tooltip_(MakeTooltip(control)), attachment_(tooltip_.get(), *this) {}

void ControlHint::Cover(HWND window) {
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // With TTF_IDISHWND, uId is the tool's window, so the tool covers that window's whole area.
  // TTF_SUBCLASS lets the tooltip watch that window's mouse messages itself.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = ParentHandle(control_);
  tool.uId = reinterpret_cast<UINT_PTR>(window);
  // The callback text makes the tooltip send TTN_GETDISPINFOW through hwnd at each showing,
  // instead of keeping a copy.
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  SendMessageW(tooltip_.get(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// An empty text shows no tooltip.
LRESULT ControlHint::Notify(NMHDR& header) {
  if (header.code != TTN_GETDISPINFOW) return 0;
  text_ = control_.ShowHint() ? Wide(ShortHint(control_.Hint())) : std::wstring();
  // The tooltip reads this pointer after Notify returns, which is why the text lives in the
  // member.
  reinterpret_cast<NMTTDISPINFOW&>(header).lpszText = text_.data();
  return 0;
}

}  // namespace win32
