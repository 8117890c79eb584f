#include <gtest/gtest.h>

#include "ui/panel.h"

namespace ui {
namespace {

// A control gets its alignment before its parent while the form is built; until it has a parent
// nothing places it, and it keeps the bounds it is given.
TEST(ControlTest, AnAlignedControlWithoutAParentKeepsTheBoundsItIsGiven) {
  TPanel panel;
  panel.SetAlign(TAlign::alBottom);
  panel.SetBounds(1, 2, 30, 10);
  panel.SetVisible(false);
  EXPECT_EQ(panel.Left(), 1);
  EXPECT_EQ(panel.Top(), 2);
  EXPECT_EQ(panel.Width(), 30);
  EXPECT_EQ(panel.Height(), 10);
}

}  // namespace
}  // namespace ui
