/*
 * Checks two parts of the UI layer. The first is how the application's guard displays an uncaught
 * exception. The second is how checking a radio menu item clears its siblings.
 */
#include <gtest/gtest.h>

#include "support/application_fixture.h"
#include "ui/exceptions.h"
#include "ui/menu.h"

namespace vocamira {
namespace {

class DefaultErrorDisplayTest : public testing::ApplicationTest,
                                public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(DefaultErrorDisplayTest, AddsAFullStopAfterALastCharacterSortingAfterIt) {
  // Guard catches the exception and shows it as a single message box with the application's
  // caption.
  application.Guard([] { throw ui::Exception(GetParam().first); });
  ASSERT_EQ(sim.dialogs.shown.size(), 1u);
  EXPECT_EQ(sim.dialogs.shown[0].text, GetParam().second);
  EXPECT_EQ(sim.dialogs.shown[0].caption, "Vocamira2009");
  EXPECT_EQ(sim.dialogs.shown[0].flags, 0x10u);
}

// A full stop is added when the last byte sorts after '.'. '3' is 0x33, so "183" gets one. ')' and
// '!' sort before '.', so nothing is added to them. An empty message stays empty.
INSTANTIATE_TEST_SUITE_P(Messages, DefaultErrorDisplayTest,
                         ::testing::Values(std::pair{"I/O error 183", "I/O error 183."},
                                           std::pair{"List index out of bounds (-1)", "List index out of bounds (-1)"},
                                           std::pair{"Done.", "Done."}, std::pair{"Stop!", "Stop!"},
                                           std::pair{"找不到", "找不到."}, std::pair{"", ""}));

// a and b share group 0, c is in group 1 and plain is not a radio item. Checking b clears a only,
// so c and plain stay checked.
TEST(MenuItemTest, CheckingARadioItemClearsOnlyItsOwnGroupUnderTheSameParent) {
  ui::TMenuItem root, a, b, c, plain;
  for (ui::TMenuItem* item : {&a, &b, &c, &plain}) root.Add(item);
  for (ui::TMenuItem* item : {&a, &b, &c}) item->SetRadioItem(true);
  c.SetGroupIndex(1);
  plain.SetChecked(true);
  c.SetChecked(true);
  a.SetChecked(true);
  b.SetChecked(true);
  EXPECT_FALSE(a.Checked());
  EXPECT_TRUE(b.Checked());
  EXPECT_TRUE(c.Checked());
  EXPECT_TRUE(plain.Checked());
}

}  // namespace
}  // namespace vocamira
