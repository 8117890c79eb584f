/*
 * Checks RefreshTrayIcons, which steps the pointer over the taskbar's notification area one
 * small-icon cell at a time, then puts the pointer back and redraws the area once. Tests build the
 * area with AddNotificationArea and read the cursor moves, sleeps and redraws the simulated
 * desktop recorded.
 */
#include "app/tray_sweep.h"

#include <gmock/gmock.h>

#include "support/program_fixture.h"

namespace vocamira {
namespace {

using platform::Point;
using ::testing::ElementsAre;

class TraySweepTest : public testing::ProgramTest {
 protected:
  ui::TApplication application{sim.ports, sim.backend};
};

// For the 60 by 28 area with 16-pixel icons, x takes 900, 916, 932 and 948 (964 passes 960) and y
// takes 740 and 756 (772 passes 768). That gives eight cells with one zero sleep each, then the
// saved pointer 10,20.
TEST_F(TraySweepTest, VisitsEveryCellByRowsIncludingTheLastBoundThenReturnsAndRedraws) {
  platform::WindowId area = AddNotificationArea({900, 740, 960, 768});
  sim.desktop.cursor = {10, 20};
  RefreshTrayIcons();
  EXPECT_THAT(sim.desktop.cursorMoves,
              ElementsAre(Point{900, 740}, Point{916, 740}, Point{932, 740}, Point{948, 740}, Point{900, 756},
                          Point{916, 756}, Point{932, 756}, Point{948, 756}, Point{10, 20}));
  EXPECT_EQ(sim.system.sleeps, std::vector<unsigned>(8, 0));
  ASSERT_EQ(sim.desktop.redraws.size(), 1u);
  EXPECT_EQ(sim.desktop.redraws[0].window, area);
  EXPECT_EQ(sim.desktop.redraws[0].flags, 0x105u);
}

// In a 20 by 20 area with 20 by 10 icons the bounds themselves are visited, 20 in x and 20 in y,
// giving three rows of two. The last move restores the pointer's untouched position, 500,400.
TEST_F(TraySweepTest, CountsCellsWithTheSystemsSmallIconSize) {
  AddNotificationArea({0, 0, 20, 20});
  sim.desktop.smallIconWidth = 20;
  sim.desktop.smallIconHeight = 10;
  RefreshTrayIcons();
  EXPECT_THAT(sim.desktop.cursorMoves, ElementsAre(Point{0, 0}, Point{20, 0}, Point{0, 10}, Point{20, 10}, Point{0, 20},
                                                   Point{20, 20}, Point{500, 400}));
}

// A zero width or height must end the call before any move or redraw.
TEST_F(TraySweepTest, ASmallIconSizeOfZeroLeavesThePointerAndTheAreaAlone) {
  AddNotificationArea({900, 740, 960, 768});
  for (auto [width, height] : {std::pair{0, 16}, std::pair{16, 0}}) {
    sim.desktop.smallIconWidth = width;
    sim.desktop.smallIconHeight = height;
    RefreshTrayIcons();
  }
  EXPECT_TRUE(sim.desktop.cursorMoves.empty());
  EXPECT_TRUE(sim.desktop.redraws.empty());
}

TEST_F(TraySweepTest, WithoutANotificationAreaThePointerIsLeftAlone) {
  RefreshTrayIcons();
  // A window of the notification class that is not inside the taskbar does not count.
  sim.desktop.AddWindow({.className = "TrayNotifyWnd", .rect = {0, 0, 50, 20}});  // not inside the taskbar
  RefreshTrayIcons();
  EXPECT_TRUE(sim.desktop.cursorMoves.empty());
  EXPECT_TRUE(sim.desktop.redraws.empty());
}

}  // namespace
}  // namespace vocamira
