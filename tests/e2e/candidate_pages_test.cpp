// The candidate pages as the user works them in the select-characters mode: a recognised text
// waits in the lists until the user double-clicks a candidate, which is then typed into the
// user's window; the mouse-selection page fills itself for the letter A when it first shows, and
// the page last shown is stored.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "driver/companion.h"
#include "driver/desktop.h"
#include "driver/files.h"
#include "driver/ini.h"
#include "driver/input.h"
#include "driver/message_log.h"
#include "driver/program.h"
#include "driver/text.h"
#include "driver/user_window.h"
#include "driver/vocamira.h"
#include "driver/wait.h"
#include "driver/x_input.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;
using Lines = std::vector<std::string>;

// "model=选字" in the program's code page: the select-characters mode.
constexpr char kSelecting[] = "[Set]\r\nmodel=\xD1\xA1\xD7\xD6\r\n";

class CandidatePages : public FirstRun {
 protected:
  // Starts the program with that settings file, and waits for its main window.
  void Start(const std::string& settings) {
    std::filesystem::create_directories(SettingsFolderOf(exe_));
    std::ofstream(SettingsFolderOf(exe_) / "set.ini", std::ios::binary) << settings;
    vocamira_.emplace(StartVocamira());
    mainWindow_ = WaitForMainWindowOf(*vocamira_);
    ASSERT_NE(mainWindow_, nullptr) << "no main window of class TFmain, caption Vocamira2009";
  }
  // The page's controls of that class, in the order of the form: list boxes 1 to 4, combo boxes
  // 1, 3 and 4.
  // The index-th control of the class on screen: a page not shown yet has no windows.
  HWND Control(const wchar_t* className, std::size_t index) const {
    std::vector<HWND> controls = DescendantsOfClass(mainWindow_, className);
    std::erase_if(controls, [](HWND control) { return !IsWindowVisible(control); });
    return index < controls.size() ? controls[index] : nullptr;
  }
  static std::vector<std::wstring> ListItems(HWND list, UINT countMessage, UINT textMessage) {
    std::vector<std::wstring> items;
    auto count = SendMessageW(list, countMessage, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      wchar_t text[256] = {};
      SendMessageW(list, textMessage, i, reinterpret_cast<LPARAM>(text));
      items.emplace_back(text);
    }
    return items;
  }
  // The middle of a list box's item on the screen.
  static POINT ItemPoint(HWND list, int index) {
    RECT item{};
    SendMessageW(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item));
    POINT middle{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ClientToScreen(list, &middle);
    return middle;
  }
  // A point inside a combo box's text field, clear of its arrow.
  static POINT FieldPoint(HWND comboBox) {
    const RECT r = WindowRectangle(comboBox);
    return {r.left + 12, (r.top + r.bottom) / 2};
  }
  // The user clicks into the recognised-text box; true once its field has the focus.
  bool ClickIntoRecognisedText() const {
    HWND text = Control(L"ComboBox", 0);
    return XClickAt(FieldPoint(text)) && WaitUntil([&] { return GetParent(FocusOf(mainWindow_)) == text; });
  }
  std::optional<std::string> StoredPage() const {
    std::optional<std::string> text = Settings();
    return text ? IniValue(*text, "Set", "Tshow") : std::nullopt;
  }

  std::optional<CompanionBeside> companion_;
  std::optional<Program> vocamira_;
  HWND mainWindow_ = nullptr;
};

TEST_F(CandidatePages, ADoubleClickedHomophoneIsTypedIntoTheUserWindow) {
  companion_.emplace(exe_);
  UserWindow user(FreshTestFolder() / "user.log", L"无标题 - 记事本");
  Start(kSelecting);
  if (HasFatalFailure()) return;
  HWND homophones = Control(L"ListBox", 0);
  ASSERT_NE(homophones, nullptr);

  EXPECT_EQ(SendRecognisedText(companion_->Path(), L"打字"), companion::kAnswered0);
  EXPECT_TRUE(WaitUntil([&] { return ListItems(homophones, LB_GETCOUNT, LB_GETTEXT).size() == 3; }));
  EXPECT_EQ(ListItems(homophones, LB_GETCOUNT, LB_GETTEXT), (std::vector<std::wstring>{L"打", L"大", L"达"}));
  EXPECT_TRUE(user.Log().empty()) << "in the select-characters mode a text is not typed";

  // The program takes the window in front as its target once a second, which only a typed
  // candidate shows: the user's window comes to the front before each try.
  const std::string typed = CharacterLines("WM_IME_CHAR", L"大").front();
  const bool arrived = WaitUntil([&] {
    if (!BringToFront(user.Window())) return false;
    std::this_thread::sleep_for(1500ms);
    LeftClickAt(ItemPoint(homophones, 1), 2);
    return !user.LogOnce([&](const Lines& lines) { return !OfMessages(lines, {"WM_IME_CHAR"}).empty(); }, 3s).empty();
  });
  ASSERT_TRUE(arrived) << "the double-clicked homophone never reached the user's window";
  // Whether the user's window stays in front is not asked here: under Wine the activation that the
  // double-click's own clicks bring arrives late from the X server and may take the front back.
  EXPECT_EQ(OfMessages(user.Log(), {"WM_IME_CHAR"}), Lines{typed});
  EXPECT_EQ(SendMessageW(homophones, LB_GETCURSEL, 0, 0), 1);
}

TEST_F(CandidatePages, TheMouseSelectionPageShowsTheLetterAAndItsSyllablesAtItsFirstShowing) {
  Start(std::string(kSelecting) + "Tshow=TabSheet2\r\n");
  if (HasFatalFailure()) return;
  HWND letter = Control(L"ComboBox", 0);
  HWND syllable = Control(L"ComboBox", 1);
  ASSERT_NE(syllable, nullptr);

  EXPECT_TRUE(WaitUntil([&] { return WindowText(letter) == L"A"; }));
  EXPECT_EQ(WindowText(syllable), L"ai");
  EXPECT_EQ(ListItems(syllable, CB_GETCOUNT, CB_GETLBTEXT), (std::vector<std::wstring>{L"a", L"ai", L"an"}));
  EXPECT_EQ(ListItems(letter, CB_GETCOUNT, CB_GETLBTEXT),
            (std::vector<std::wstring>{L"A", L"B", L"C", L"D", L"E", L"F", L"G", L"H", L"J", L"K", L"L", L"M",
                                       L"N", L"O", L"P", L"Q", L"R", L"S", L"T", L"W", L"X", L"Y", L"Z"}));
  EXPECT_EQ(ListItems(Control(L"ListBox", 0), LB_GETCOUNT, LB_GETTEXT),
            (std::vector<std::wstring>{L"啊", L"爱", L"安"}));
  EXPECT_EQ(ListItems(Control(L"ListBox", 1), LB_GETCOUNT, LB_GETTEXT), std::vector<std::wstring>{L"啊呀"});
  EXPECT_EQ(StoredPage(), "TabSheet2");
}

TEST_F(CandidatePages, PickingTheSecondTabStoresItsName) {
  Start(kSelecting);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(WaitUntil([&] { return StoredPage() == "TabSheet1"; })) << "the first page's showing stored nothing";
  HWND tabs = Control(L"SysTabControl32", 0);
  ASSERT_NE(tabs, nullptr);

  // Both tabs stand in one row at the top: the second one's middle is at three quarters of it.
  const RECT r = WindowRectangle(tabs);
  LeftClickAt({r.left + Width(r) * 3 / 4, r.top + 9});

  EXPECT_TRUE(WaitUntil([&] { return StoredPage() == "TabSheet2"; }));
  EXPECT_TRUE(WaitUntil([&] { return WindowText(Control(L"ComboBox", 0)) == L"A"; }));
}

TEST_F(CandidatePages, TypedCharactersStayInTheRecognisedTextInTheOrderTyped) {
  Start(kSelecting);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ClickIntoRecognisedText()) << "the recognised-text box did not take the focus";

  ASSERT_TRUE(XType(L"中国ab"));
  HWND text = Control(L"ComboBox", 0);
  EXPECT_TRUE(WaitUntil([&] { return WindowText(text) == L"中国ab"; })) << Utf8(WindowText(text));
  // Each change looked up the first character and appended its homophones to the list.
  const std::vector<std::wstring> homophones{L"中", L"钟", L"终", L"忠"};
  std::vector<std::wstring> appended;
  for (int change = 0; change < 4; ++change) appended.insert(appended.end(), homophones.begin(), homophones.end());
  EXPECT_EQ(ListItems(text, CB_GETCOUNT, CB_GETLBTEXT), appended);
  EXPECT_EQ(ListItems(Control(L"ListBox", 0), LB_GETCOUNT, LB_GETTEXT), homophones);
}

TEST_F(CandidatePages, AnEntryPickedFromTheRecognisedTextsListShowsInItsField) {
  companion_.emplace(exe_);
  Start(kSelecting);
  if (HasFatalFailure()) return;
  HWND text = Control(L"ComboBox", 0);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(SendRecognisedText(companion_->Path(), L"中国"), companion::kAnswered0);
  ASSERT_TRUE(WaitUntil([&] { return WindowText(text) == L"中国"; }));

  // The arrow at the box's right end drops the list: 中, 国, then the homophones of 中.
  const RECT r = WindowRectangle(text);
  ASSERT_TRUE(XClickAt({r.right - 8, (r.top + r.bottom) / 2}));
  ASSERT_TRUE(WaitUntil([&] { return SendMessageW(text, CB_GETDROPPEDSTATE, 0, 0) != 0; })) << "the list did not drop";
  HWND list = WaitForWindowOf(vocamira_->ProcessId(), L"ComboLBox", std::nullopt);
  ASSERT_NE(list, nullptr);
  RECT item{};
  SendMessageW(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&item));
  POINT second{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
  ClientToScreen(list, &second);
  ASSERT_TRUE(XClickAt(second));

  EXPECT_TRUE(WaitUntil([&] { return WindowText(text) == L"国"; })) << Utf8(WindowText(text));
  EXPECT_EQ(ListItems(Control(L"ListBox", 0), LB_GETCOUNT, LB_GETTEXT),
            (std::vector<std::wstring>{L"国", L"过", L"果"}));
  EXPECT_EQ(ListItems(Control(L"ListBox", 1), LB_GETCOUNT, LB_GETTEXT), (std::vector<std::wstring>{L"国家", L"国王"}));
  EXPECT_EQ(ListItems(text, CB_GETCOUNT, CB_GETLBTEXT),
            (std::vector<std::wstring>{L"中", L"国", L"中", L"钟", L"终", L"忠", L"国", L"过", L"果"}));
}

TEST_F(CandidatePages, TabMovesTheFocusFromTheRecognisedTextToTheHomophonesThenTheWords) {
  Start(kSelecting);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(ClickIntoRecognisedText()) << "the recognised-text box did not take the focus";
  HWND homophones = Control(L"ListBox", 0);
  HWND words = Control(L"ListBox", 1);

  ASSERT_TRUE(XPressKeys("Tab"));
  EXPECT_TRUE(WaitUntil([&] { return FocusOf(mainWindow_) == homophones; }));
  ASSERT_TRUE(XPressKeys("Tab"));
  EXPECT_TRUE(WaitUntil([&] { return FocusOf(mainWindow_) == words; }));
  ASSERT_TRUE(XPressKeys("shift+Tab"));
  EXPECT_TRUE(WaitUntil([&] { return FocusOf(mainWindow_) == homophones; }));
}

}  // namespace
}  // namespace e2e
