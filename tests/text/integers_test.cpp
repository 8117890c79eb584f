/*
 * Checks ParseInteger against a table of texts. Decimal, 0x and $ hexadecimal are accepted, each
 * with an optional sign. Malformed or out-of-range text gives an empty optional.
 */
#include "text/integers.h"

#include <gtest/gtest.h>

namespace text {
namespace {

struct IntegerCase {
  const char* text;
  std::optional<std::int32_t> value;
};

class IntegerTextTest : public ::testing::TestWithParam<IntegerCase> {};

// The failing text is streamed into the message so that a broken case can be identified in the
// output.
TEST_P(IntegerTextTest, ReadsAsTheClassLibraryDoes) {
  EXPECT_EQ(ParseInteger(GetParam().text), GetParam().value) << GetParam().text;
}

// Hexadecimal fills all 32 bits, so "$FFFFFFFF" wraps to -1, while decimal 2147483648 is out of
// range. "1E" without a prefix, a trailing blank and more than eight hexadecimal digits are all
// rejected.
INSTANTIATE_TEST_SUITE_P(Texts, IntegerTextTest,
                         ::testing::Values(IntegerCase{"30", 30}, IntegerCase{"-10", -10}, IntegerCase{"+7", 7},
                                           IntegerCase{"0x1E", 30}, IntegerCase{"0X1e", 30}, IntegerCase{"$1E", 30},
                                           IntegerCase{"0xff", 255}, IntegerCase{"$1f", 31}, IntegerCase{"0xAbC", 2748},
                                           IntegerCase{"-$10", -16}, IntegerCase{"$FFFFFFFF", -1},
                                           IntegerCase{"2147483647", 2147483647}, IntegerCase{"-2147483648", INT32_MIN},
                                           IntegerCase{"2147483648", {}}, IntegerCase{"", {}}, IntegerCase{"abc", {}},
                                           IntegerCase{"1E", {}}, IntegerCase{"12 ", {}}, IntegerCase{"0x", {}},
                                           IntegerCase{"$", {}}, IntegerCase{"$100000000", {}}));

}  // namespace
}  // namespace text
