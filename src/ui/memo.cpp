/*
 * Builds a memo's text: lines "a" and "b" give "a\r\nb\r\n".
 */
#include "ui/memo.h"

namespace ui {

std::string TMemo::Text() const {
  std::string text;
  for (const std::string& line : lines_.Items()) text += line + "\r\n";
  return text;
}

}  // namespace ui
