/*
 * Converts code page 936 bytes to UTF-16LE with iconv into a buffer of one unit per input byte
 * plus one, then trims it to the units written.
 */
#include <iconv.h>

#include <stdexcept>

#include "platform/sim/sim_input.h"

namespace sim {

std::u16string SimCodePage::ToWide(std::string_view text) {
  iconv_t converter = iconv_open("UTF-16LE", "CP936");
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no CP936 converter");
  std::string in(text);
  std::u16string out(text.size() + 1, u'\0');
  char* inPtr = in.data();
  char* outPtr = reinterpret_cast<char*>(out.data());
  std::size_t inLeft = in.size(), outLeft = out.size() * 2;
  iconv(converter, &inPtr, &inLeft, &outPtr, &outLeft);
  iconv_close(converter);
  // outLeft counts unused bytes; every two bytes make one UTF-16 unit.
  out.resize((out.size() * 2 - outLeft) / 2);
  return out;
}

}  // namespace sim
