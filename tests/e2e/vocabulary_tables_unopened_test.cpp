// The shipped Vocamira2009.exe opens its vocabulary tables through the database engine, which
// Wine lacks: here it meets Wine's own ADO classes. The failure is shown once at start; start-up stops there, before
// the settings, and the program runs on in its window's first layout until it is closed.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "driver/desktop.h"
#include "driver/files.h"
#include "driver/ini.h"
#include "driver/input.h"
#include "driver/message_box.h"
#include "driver/paths.h"
#include "driver/popup_menu.h"
#include "driver/program.h"
#include "driver/text.h"
#include "driver/vocamira.h"
#include "driver/wait.h"

namespace e2e {
namespace {

// The shipped executable, which keeps its place in a settings folder when it ends: none before,
// none after.
class VocabularyTablesUnopened : public FirstRun {
 protected:
  VocabularyTablesUnopened() : FirstRun(ShippedProgram(), AdoClasses::Wine) {}

  // Starts the program, reads the error it shows, answers it with OK and waits for the main
  // window. Checks that the error is a box of its own, with OK alone and the error icon, and
  // that no other box comes before the window. The main window; nullptr when it did not show.
  HWND StartPastTheOpenError(const Program& program) {
    HWND error = WaitForMessageBoxOf(program.ProcessId(), L"Vocamira2009");
    if (!error) {
      ADD_FAILURE() << "no box captioned Vocamira2009";
      return nullptr;
    }
    errorText_ = MessageBoxText(error);
    EXPECT_EQ(MessageBoxButtons(error), std::vector<int>{IDOK});
    EXPECT_EQ(MessageBoxIcon(error), MessageBoxIconKind::Error);
    if (!AnswerMessageBox(error, IDOK)) {
      ADD_FAILURE() << "the error box did not close on OK";
      return nullptr;
    }

    // A second box during start-up would stand before the window, which shows only after it.
    HWND window = nullptr;
    HWND otherBox = nullptr;
    WaitUntil([&] {
      const auto boxes = MessageBoxesOf(program.ProcessId());
      otherBox = boxes.empty() ? nullptr : boxes.front();
      window = WaitForWindowOf(program.ProcessId(), L"TFmain", L"Vocamira2009", 0ms);
      return otherBox || window;
    });
    EXPECT_EQ(otherBox, nullptr) << "another box after the open error: " << Utf8(MessageBoxText(otherBox));
    EXPECT_NE(window, nullptr) << "no main window after the open error";
    return window;
  }

  std::wstring errorText_;
};

TEST_F(VocabularyTablesUnopened, TheOpenErrorIsShownOnceAndTheWindowKeepsItsFirstLayout) {
  const Program program = StartVocamira();
  HWND window = StartPastTheOpenError(program);
  ASSERT_NE(window, nullptr);
  // Wine's ADO cannot turn the provider's name into a class (CO_E_CLASSSTRING) and describes
  // nothing, and Wine's system has no text for that code: the error is the code itself, with
  // the full stop the box puts at the end of a message.
  EXPECT_EQ(errorText_, L"OLE error 800401F3.");

  // The default settings would give the direct-typing layout: 60 pixels, the candidates hidden.
  EXPECT_GT(Height(WindowRectangle(window)), 60);
  // The candidate panel shows its first page: the two lists of the speech-selection page. The
  // other page's lists get their windows when that page first shows.
  const auto lists = DescendantsOfClass(window, L"ListBox");
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(std::count_if(lists.begin(), lists.end(), [](HWND list) { return IsWindowVisible(list) != FALSE; }), 2);
  EXPECT_TRUE(MessageBoxesOf(program.ProcessId()).empty()) << "another box once the window shows";
}

// Start-up stopped before it made the settings folder; the end makes it to keep the place.
TEST_F(VocabularyTablesUnopened, AfterTheOpenErrorThePopupMenuWorksAndClosingEndsTheProgramKeepingItsPlace) {
  const Program program = StartVocamira();
  HWND window = StartPastTheOpenError(program);
  ASSERT_NE(window, nullptr);

  // Away from the corner, the menu does not open over the pointer.
  ASSERT_TRUE(MoveWindowTo(window, {300, 200}));
  HWND menu = OpenPopupMenu(window);
  ASSERT_NE(menu, nullptr) << "no popup menu opened";
  PressKey(VK_ESCAPE);
  ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(menu); })) << "the popup menu stays open";

  PostMessageW(window, WM_CLOSE, 0, 0);
  ASSERT_TRUE(program.WaitForEnd()) << "the program still runs";
  const auto settings = Settings();
  ASSERT_TRUE(settings) << "no set.ini in " << Utf8(SettingsFolderOf(exe_).wstring());
  EXPECT_EQ(IniValue(*settings, "set", "top"), "200");
  EXPECT_EQ(IniValue(*settings, "set", "left"), "300");
}

}  // namespace
}  // namespace e2e
