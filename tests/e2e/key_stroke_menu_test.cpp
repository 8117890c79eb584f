// The key-stroke items of Vocamira2009's popup menu: each brings the window the program types
// into to the front and presses its keys there, and does nothing at all while that window is
// minimised.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "driver/desktop.h"
#include "driver/dictation.h"
#include "driver/message_log.h"
#include "driver/popup_menu.h"
#include "driver/wait.h"

namespace e2e {
namespace {

using Lines = std::vector<std::string>;

struct KeyStrokeItem {
  const char* caption;
  int itemsBelowFirst;  // the menu's first item is 显示主窗口
  Lines keys;           // as the user's window logs them: never with the extended-key flag
};

std::vector<KeyStrokeItem> KeyStrokeItems() {
  const auto press = [](LoggedKey key) { return Lines{KeyDown(key), KeyUp(key)}; };
  return {
      {"回车键(Enter)", 1, press(kEnterKey)},
      {"空格键(Space)", 2, press(kSpaceKey)},
      {"向前删除(Backspace)", 3, press(kBackspaceKey)},
      {"向后删除(Delete)", 4, press(kDeleteKey)},
      {"全部删除(DeleteAll)",
       5,
       {KeyDown(kCtrlKey), KeyDown(kAKey), KeyUp(kAKey), KeyUp(kCtrlKey), KeyDown(kDeleteKey), KeyUp(kDeleteKey)}},
      {"QQ发送(Ctrl+Enter)", 6, {KeyDown(kCtrlKey), KeyDown(kEnterKey), KeyUp(kEnterKey), KeyUp(kCtrlKey)}},
      {"MSN发送(Enter)", 7, press(kEnterKey)},
  };
}

class KeyStrokeMenu : public Dictation {
 protected:
  void SetUp() override {
    Dictation::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Docked in the corner, the window would have its menu open over the pointer.
    ASSERT_TRUE(MoveWindowTo(mainWindow_, {300, 200}));
  }
};

TEST_F(KeyStrokeMenu, ItemsBringTheUserWindowForwardAndPressTheirKeysThere) {
  for (const KeyStrokeItem& item : KeyStrokeItems()) {
    SCOPED_TRACE(item.caption);
    user_->Clear();

    ASSERT_TRUE(ChooseFromPopupMenu(mainWindow_, item.itemsBelowFirst));

    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == user_->Window(); }))
        << "the user's window did not come to the front";
    ASSERT_TRUE(WaitForWindowToRespond(mainWindow_)) << "the program does not respond";
    Lines keys = user_->KeyStrokesSoFar();
    // The release of the Return that chose the item may reach the window in front by then,
    // ahead of the item's keys.
    if (!keys.empty() && keys.front() == KeyUp(kEnterKey)) keys.erase(keys.begin());
    EXPECT_EQ(keys, item.keys);
  }
}

TEST_F(KeyStrokeMenu, ItemsDoNothingWhileTheUserWindowIsMinimised) {
  ShowWindow(user_->Window(), SW_MINIMIZE);
  ASSERT_TRUE(WaitUntil([&] { return IsIconic(user_->Window()); }));

  for (const KeyStrokeItem& item : KeyStrokeItems()) {
    SCOPED_TRACE(item.caption);
    user_->Clear();

    ASSERT_TRUE(ChooseFromPopupMenu(mainWindow_, item.itemsBelowFirst));
    ASSERT_TRUE(WaitForWindowToRespond(mainWindow_)) << "the program does not respond";

    EXPECT_TRUE(IsIconic(user_->Window())) << "the user's window was restored";
    EXPECT_NE(GetForegroundWindow(), user_->Window()) << "the user's window came to the front";
    // The minimised window is the program's target still, as a word said now shows; it arrives
    // after anything the item sent, and alone. Without that, later items would show nothing.
    ASSERT_EQ(Say(kTrialWord), companion::kAnswered0);
    ASSERT_EQ(user_->LogOnceItHas(2), (Lines{CharacterLines("WM_IME_CHAR", kTrialWord).front(),
                                             CharacterLines("WM_CHAR", kTrialWord).front()}));
  }
}

}  // namespace
}  // namespace e2e
