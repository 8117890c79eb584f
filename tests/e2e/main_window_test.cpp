// Vocamira2009's main window as the user meets it: where it stands, that only one copy runs,
// and that closing it, by message or by its popup menu, ends the program and keeps the
// window's place in its settings.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "driver/desktop.h"
#include "driver/files.h"
#include "driver/ini.h"
#include "driver/input.h"
#include "driver/paths.h"
#include "driver/popup_menu.h"
#include "driver/program.h"
#include "driver/text.h"
#include "driver/vocamira.h"
#include "driver/wait.h"

namespace e2e {
namespace {

using MainWindow = FirstRun;

TEST_F(MainWindow, StandsDockedAtTheBottomRightCornerOfTheWorkArea) {
  const Program program = StartVocamira();
  HWND window = WaitForMainWindowOf(program);
  ASSERT_NE(window, nullptr) << "no main window of class TFmain, caption Vocamira2009";

  // The corner is reckoned from the work area's width and height, not from its edges.
  const RECT area = WorkArea();
  RECT r{};
  WaitUntil([&] {
    r = WindowRectangle(window);
    return r.left == Width(area) - Width(r) && r.top == Height(area) - Height(r);
  });
  EXPECT_EQ(Height(r), 60);
  EXPECT_EQ(r.left, Width(area) - Width(r));
  EXPECT_EQ(r.top, Height(area) - Height(r));
}

TEST_F(MainWindow, ASecondCopyEndsAtOnceWithoutAWindow) {
  const Program first = StartVocamira();
  ASSERT_NE(WaitForMainWindowOf(first), nullptr);

  const Program second = StartVocamira();

  // Watched while the second copy runs, so that a window it shows for a moment counts too.
  std::size_t mostMainWindows = 0;
  const bool ended = WaitUntil(
      [&] {
        mostMainWindows = std::max(mostMainWindows, TopLevelWindowsOfClass(L"TFmain").size());
        return !second.IsRunning();
      },
      5s);
  EXPECT_TRUE(ended) << "the second copy still runs";
  EXPECT_EQ(mostMainWindows, 1u);
  EXPECT_TRUE(first.IsRunning());
}

TEST_F(MainWindow, ClosingEndsTheProgramAndKeepsTheWindowsLastPlaceInSetIni) {
  const Program program = StartVocamira();
  HWND window = WaitForMainWindowOf(program);
  ASSERT_NE(window, nullptr);
  // Moved away from where it starts, so that the place kept is the last one, not the first.
  ASSERT_TRUE(MoveWindowTo(window, {123, 45}));

  PostMessageW(window, WM_CLOSE, 0, 0);  // the window fades out over 1.5 s, then the program ends

  ASSERT_TRUE(program.WaitForEnd()) << "the program still runs";
  const auto settings = Settings();
  ASSERT_TRUE(settings) << "no set.ini in " << Utf8(SettingsFolderOf(exe_).wstring());
  EXPECT_EQ(IniValue(*settings, "set", "top"), "45");
  EXPECT_EQ(IniValue(*settings, "set", "left"), "123");
}

// "关闭软件" is the last item of the main window's popup menu.
TEST_F(MainWindow, PopupMenuItemCloseSoftwareEndsTheProgramAndKeepsItsPlace) {
  const Program program = StartVocamira();
  HWND window = WaitForMainWindowOf(program);
  ASSERT_NE(window, nullptr);
  // Docked in the corner, the window would have its menu open over the pointer, where the item
  // under the pointer takes the selection.
  ASSERT_TRUE(MoveWindowTo(window, {300, 200}));
  const RECT place = WindowRectangle(window);

  ASSERT_NE(OpenPopupMenu(window), nullptr) << "no popup menu opened";
  PressKey(VK_END);  // selects the last item, whichever item was selected before
  PressKey(VK_RETURN);

  ASSERT_TRUE(program.WaitForEnd()) << "the program still runs";
  const auto settings = Settings();
  ASSERT_TRUE(settings) << "no set.ini in " << Utf8(SettingsFolderOf(exe_).wstring());
  EXPECT_EQ(IniValue(*settings, "set", "top"), std::to_string(place.top));
  EXPECT_EQ(IniValue(*settings, "set", "left"), std::to_string(place.left));
}

}  // namespace
}  // namespace e2e
