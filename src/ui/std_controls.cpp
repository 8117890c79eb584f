/*
 * Button clicks run OnClick inside Application->Guard; a memo's Text joins its lines, so "a" and
 * "b" give "a\r\nb\r\n".
 */
#include "ui/std_controls.h"

#include "ui/application.h"

namespace ui {

void TButton::Click() {
  if (OnClick) Application->Guard([&] { OnClick(this); });
}

std::string TMemo::Text() const {
  std::string text;
  for (const std::string& line : lines_.Items()) text += line + "\r\n";
  return text;
}

}  // namespace ui
