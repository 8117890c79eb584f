/*
 * Checks the popup menu items that press keys in the target window. TakeEditorAsTarget opens an
 * editor window, lets time pass, and then puts the tool window back in front, as if the menu had
 * been opened there. A click must first ask for the editor to come forward, and then send each key
 * down and up with its scan code and without the extended-key flag. Without a target, with a
 * minimised target, or with TargetFocus at zero, nothing is requested and no key is sent.
 */
#include <gmock/gmock.h>

#include "support/program_fixture.h"

namespace vocamira {
namespace {

struct KeyItemCase {
  const char* caption;
  std::vector<std::pair<int, bool>> keys;  // virtual key, released
};

class KeyMenuItemTest : public testing::ProgramTest, public ::testing::WithParamInterface<KeyItemCase> {
 protected:
  platform::WindowId editor = 0;
  platform::WindowId field = 0;

  // Finds the item whose caption equals the case's caption. If PopupMenu1 has no such item, it
  // throws rather than clicking nothing.
  ui::TMenuItem* Item() {
    for (ui::TMenuItem* item : Fmain->PopupMenu1->Items().Items()) {
      if (item->Caption() == GetParam().caption) return item;
    }
    throw std::logic_error("no such menu item");
  }
  void TakeEditorAsTarget() {
    editor = sim.desktop.AddProgramWindow("记事本", 2, &field);
    sim.backend.AdvanceTime(1000);
    sim.desktop.foreground = Fmain->Handle();  // the user opened the menu on the tool window
  }
};

TEST_P(KeyMenuItemTest, BringsTheTargetForwardThenPressesItsKeys) {
  RunProgram([&] {
    TakeEditorAsTarget();
    Item()->Click();
  });
  EXPECT_EQ(sim.desktop.foregroundRequests, std::vector{editor});
  std::vector<std::pair<int, bool>> keys;
  for (const sim::KeyEventSent& e : sim.input.keyEvents) {
    // Records each event as its key plus whether it is a release, the same form as the case's
    // list.
    keys.emplace_back(e.virtualKey, e.flags == platform::KEYEVENTF_KEYUP);
    EXPECT_TRUE(e.flags == 0 || e.flags == platform::KEYEVENTF_KEYUP) << "never the extended-key flag";
    EXPECT_EQ(e.scanCode, sim.input.ScanCode(e.virtualKey));
    // Every key arrives while the editor is in front, so the foreground request took effect before
    // the first key.
    EXPECT_EQ(e.foreground, editor);
  }
  EXPECT_EQ(keys, GetParam().keys);
}

TEST_P(KeyMenuItemTest, DoesNothingWithoutATargetAMinimisedTargetOrNoFocusedControl) {
  RunProgram([&] {
    Item()->Click();
    TakeEditorAsTarget();
    sim.desktop.Window(editor)->iconic = true;
    Item()->Click();
    sim.desktop.Window(editor)->iconic = false;
    // With TargetFocus at zero, the target has no focused control to press keys into.
    TargetFocus = 0;
    Item()->Click();
  });
  EXPECT_TRUE(sim.desktop.foregroundRequests.empty());
  EXPECT_TRUE(sim.input.keyEvents.empty());
}

// Shared by both items whose captions name Enter.
const std::vector<std::pair<int, bool>> Enter{{13, false}, {13, true}};

INSTANTIATE_TEST_SUITE_P(
    Items, KeyMenuItemTest,
    ::testing::Values(KeyItemCase{"回车键(Enter)", Enter}, KeyItemCase{"空格键(Space)", {{32, false}, {32, true}}},
                      KeyItemCase{"向前删除(Backspace)", {{8, false}, {8, true}}},
                      KeyItemCase{"向后删除(Delete)", {{46, false}, {46, true}}},
                      KeyItemCase{"全部删除(DeleteAll)",
                                  {{17, false}, {65, false}, {65, true}, {17, true}, {46, false}, {46, true}}},
                      KeyItemCase{"QQ发送(Ctrl+Enter)", {{17, false}, {13, false}, {13, true}, {17, true}}},
                      KeyItemCase{"MSN发送(Enter)", Enter}));

}  // namespace
}  // namespace vocamira
