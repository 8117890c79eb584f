#pragma once
// Integer texts as the class library reads them: decimal with an optional sign, or hexadecimal
// after "$" or "0x"; anything else, the empty text included, is no integer.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace text {

std::optional<std::int32_t> ParseInteger(std::string_view s);
inline std::int32_t StrToIntDef(std::string_view s, std::int32_t fallback) {
  return ParseInteger(s).value_or(fallback);
}

}  // namespace text
