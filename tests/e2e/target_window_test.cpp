// The harness shown on our own target window, the user's window of later tests: a program
// starts under the session, its window is found, and characters, key strokes and clicks sent
// the way Vocamira2009 sends them arrive there and are logged.
#include <gtest/gtest.h>
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "driver/desktop.h"
#include "driver/files.h"
#include "driver/input.h"
#include "driver/user_window.h"
#include "driver/wait.h"

namespace e2e {
namespace {

class TargetWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // A Chinese caption shows that the command line reaches the helper as wide text.
    user_.emplace(FreshTestFolder() / "target.log", L"目标窗口");
    window_ = user_->Window();
    edit_ = user_->Edit();
  }

  std::vector<std::string> LogOnceItHas(std::size_t count) const { return user_->LogOnceItHas(count); }

  std::optional<UserWindow> user_;
  HWND window_ = nullptr;
  HWND edit_ = nullptr;
};

TEST_F(TargetWindow, DoubleByteImeCharacterFromAnAnsiSenderArrivesAsOneCharacter) {
  ASSERT_EQ(GetACP(), 936u) << "the session's locale must give the ANSI code page 936";

  SendMessageA(edit_, WM_IME_CHAR, 0xC4E3, 1);  // 你 in code page 936

  // A wide window receives the character in UTF-16, and the edit control turns it into one
  // WM_CHAR of the same character.
  EXPECT_EQ(LogOnceItHas(2), (std::vector<std::string>{"WM_IME_CHAR 4f60", "WM_CHAR 4f60"}));
  EXPECT_EQ(WindowText(edit_), L"你");
}

TEST_F(TargetWindow, KeyStrokesReachTheForegroundWindowWithTheirScanCodes) {
  ASSERT_TRUE(BringToFront(window_)) << "the target window did not come to the front";

  PressKey('A');
  PressKey(VK_LEFT);

  EXPECT_EQ(LogOnceItHas(5), (std::vector<std::string>{
                                 "WM_KEYDOWN vk=41 scan=1e",
                                 "WM_CHAR 61",
                                 "WM_KEYUP vk=41 scan=1e",
                                 "WM_KEYDOWN vk=25 scan=4b",
                                 "WM_KEYUP vk=25 scan=4b",
                             }));
  EXPECT_EQ(WindowText(edit_), L"a");
}

// A right click opens the edit control's popup menu; End then Return chooses its last item,
// "Select All", the way a test chooses the last item of any program's popup menu.
TEST_F(TargetWindow, RightClickOpensAPopupMenuWhoseLastItemEndAndReturnChoose) {
  SendMessageW(edit_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"你好"));
  ASSERT_TRUE(BringToFront(window_)) << "the target window did not come to the front";

  POINT point = RightClickOn(edit_);
  ASSERT_NE(WaitForWindow(L"#32768", std::nullopt), nullptr) << "no popup menu opened";
  ScreenToClient(edit_, &point);
  const std::string at = " x=" + std::to_string(point.x) + " y=" + std::to_string(point.y);
  EXPECT_EQ(LogOnceItHas(2), (std::vector<std::string>{"WM_RBUTTONDOWN" + at, "WM_RBUTTONUP" + at}));

  PressKey(VK_END);
  PressKey(VK_RETURN);

  DWORD start = 1, end = 0;
  EXPECT_TRUE(WaitUntil([&] {
    SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start == 0 && end == 2;
  })) << "the selection runs from "
      << start << " to " << end;
}

}  // namespace
}  // namespace e2e
