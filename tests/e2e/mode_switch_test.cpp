// Vocamira2009's input modes as the user switches them: the window's height and place follow the
// mode at once, and the next start shows the mode chosen last.
#include <gtest/gtest.h>
#include <windows.h>

#include "driver/desktop.h"
#include "driver/ini.h"
#include "driver/input.h"
#include "driver/popup_menu.h"
#include "driver/program.h"
#include "driver/vocamira.h"
#include "driver/wait.h"

namespace e2e {
namespace {

using ModeSwitch = FirstRun;

// "选字模式" counted from the menu's first item, 显示主窗口.
constexpr int kSelectCharactersItem = 15;
// The stored modes in the settings file's code page 936.
constexpr char kSelectCharacters[] = "\xD1\xA1\xD7\xD6";  // 选字
constexpr char kDirectTyping[] = "\xD6\xB1\xB4\xF2";      // 直打

// The window stands docked at the work area's corner with that height, once it does.
bool DockedWithHeight(HWND window, int height) {
  return WaitUntil([&] {
    const RECT area = WorkArea();
    const RECT r = WindowRectangle(window);
    return Height(r) == height && r.left == Width(area) - Width(r) && r.top == Height(area) - Height(r);
  });
}

// The mode button is the first of the tool bar: a click near the tool bar's top-left corner.
void ClickModeButton(HWND mainWindow) {
  HWND toolBar = DescendantsOfClass(mainWindow, L"ToolbarWindow32").at(0);
  const RECT r = WindowRectangle(toolBar);
  LeftClickAt({r.left + 8, r.top + 8});
}

TEST_F(ModeSwitch, SelectCharactersFromTheMenuKeepsAcrossARestartAndTheButtonSwitchesBack) {
  {
    const Program program = StartVocamira();
    HWND window = WaitForMainWindowOf(program);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(DockedWithHeight(window, 60));
    // Away from the corner, so that the menu does not open over the pointer.
    ASSERT_TRUE(MoveWindowTo(window, {300, 200}));

    ASSERT_TRUE(ChooseFromPopupMenu(window, kSelectCharactersItem));
    EXPECT_TRUE(DockedWithHeight(window, 206)) << "not 206 pixels high at the work area's corner";
    EXPECT_TRUE(WaitUntil([&] { return IniValue(Settings().value_or(""), "Set", "model") == kSelectCharacters; }));

    PostMessageW(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(program.WaitForEnd());
  }
  const Program program = StartVocamira();
  HWND window = WaitForMainWindowOf(program);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(DockedWithHeight(window, 206)) << "the restart did not keep the mode";

  ClickModeButton(window);
  EXPECT_TRUE(DockedWithHeight(window, 60)) << "the mode button did not switch back";
  EXPECT_TRUE(WaitUntil([&] { return IniValue(Settings().value_or(""), "Set", "model") == kDirectTyping; }));
}

}  // namespace
}  // namespace e2e
