/*
 * Drives the running program's main form through the ProgramTest fixture and checks its layout,
 * docking, minimising to the tray, showing again and the two ways of ending. Each test makes its
 * checks inside RunProgram's callback, while the form and the simulated desktop are live. Some
 * tests also check the stored settings text or the desktop record after the program has ended. The
 * fixture class adds helpers that read the application window's visibility and send the form a
 * minimise system command, and DockingTest feeds work areas through DockCase.
 */
#include <gmock/gmock.h>

#include "support/program_fixture.h"

namespace vocamira {
namespace {

using ::testing::ElementsAre;

class MainWindowTest : public testing::ProgramTest {
 protected:
  // This is the application object's own window, which is separate from the main form's window;
  // the next helper looks up its visibility in the simulated desktop.
  platform::WindowId ApplicationWindow() const { return ui::Application->Handle(); }
  bool ApplicationWindowVisible() { return sim.desktop.Window(ApplicationWindow())->visible; }

  // The system command goes straight to the form's dispatcher, and the form must report it as
  // handled, or the expectation fails inside whichever test called this.
  void Minimise() {
    ui::TMessage message{.Msg = platform::WM_SYSCOMMAND, .WParam = platform::SC_MINIMIZE};
    EXPECT_TRUE(Fmain->DispatchMessage(message));
  }
};

// Gives the captions of a menu item's direct children in their order, so separators appear as "-".
std::vector<std::string> Captions(ui::TMenuItem& parent) {
  std::vector<std::string> captions;
  for (ui::TMenuItem* item : parent.Items()) captions.push_back(item->Caption());
  return captions;
}

TEST_F(MainWindowTest, HoldsItsComponentsInTheFormsOrderAndState) {
  RunProgram([&] {
    std::vector<std::pair<std::string, int>> buttons;
    // Every control on ToolBar1 is cast unchecked to a tool button, so the bar must hold only tool
    // buttons. Separators are recorded as "|" together with their image index, which is -1.
    for (ui::TControl* control : Fmain->ToolBar1->Controls()) {
      auto* button = static_cast<ui::TToolButton*>(control);
      buttons.emplace_back(button->Style() == ui::TToolButtonStyle::tbsSeparator ? "|" : button->Hint(),
                           button->ImageIndex());
    }
    EXPECT_THAT(buttons,
                ElementsAre(std::pair<std::string, int>{"直打 | 选字模式切换", 8}, std::pair<std::string, int>{"|", -1},
                            std::pair<std::string, int>{"开始输入", 0}, std::pair<std::string, int>{"停止输入", 1},
                            std::pair<std::string, int>{"|", -1}, std::pair<std::string, int>{"语音词典", 2},
                            std::pair<std::string, int>{"|", -1}, std::pair<std::string, int>{"软件帮助", 5}));
    EXPECT_THAT(
        Captions(Fmain->PopupMenu1->Items()),
        ElementsAre("显示主窗口", "-", "回车键(Enter)", "空格键(Space)", "-", "向前删除(Backspace)", "向后删除(Delete)",
                    "全部删除(DeleteAll)", "-", "QQ发送(Ctrl+Enter)", "MSN发送(Enter)", "-", "开始输入", "停止输入",
                    "-", "语音命令", "语音参考卡", "-", "语音词典", "语音控制板", "-", "直打模式", "选字模式", "-",
                    "窗口透明度", "启动运行选项", "-", "软件帮助", "-", "关闭软件"));
    EXPECT_THAT(Captions(*Fmain->NAlphaBlend), ElementsAre("不透明", "10%透明", "20%透明", "30%透明", "40%透明",
                                                           "50%透明", "60%透明", "70%透明", "80%透明", "90%透明"));
    EXPECT_THAT(Captions(*Fmain->NRunSet), ElementsAre("开机自动运行", "开机手动运行"));
    EXPECT_THAT(Captions(*Fmain->NHelp), ElementsAre("1.快速入门", "2.语音命令", "3.标点符号", "4.提高识别率",
                                                     "5.多用户使用", "6.配置说明", "7.常见问题"));
    EXPECT_EQ(Fmain->NEnter1->Hint(), "点击模拟键盘按[回车]键");
    EXPECT_EQ(Fmain->NDeleteAll->Hint(), "");
    EXPECT_EQ(Fmain->NMSNEnter1->Hint(), "点击模拟键盘[Enter]键在MSN,Skype中发送消息");
    EXPECT_EQ(Fmain->NXuanZi->Hint(), "点击切换到选字模式[朗读后出现侯选字词列表,双击输入]");
    // At launch the menu's start item is checked, yet neither the start nor the stop tool button
    // is down.
    EXPECT_TRUE(Fmain->NStart->Checked());
    EXPECT_FALSE(Fmain->NStop->Checked());
    EXPECT_FALSE(Fmain->TBStart->Down());
    EXPECT_FALSE(Fmain->TBStop->Down());
    EXPECT_FALSE(Fmain->PopupMenu1->AutoHotkeys());
    EXPECT_EQ(Fmain->Panel1->Height(), 21);
    EXPECT_EQ(Fmain->ToolBar1->Height(), 24);
    EXPECT_EQ(Fmain->ProgressBar1->Height(), 10);
    EXPECT_EQ(Fmain->ProgressBar1->Max(), 100);
    EXPECT_EQ(Fmain->ProgressBar1->Hint(), "语音进度指示条");
    EXPECT_EQ(Fmain->TabSheet1->Caption(), "语音选字");
    EXPECT_EQ(Fmain->TabSheet2->Caption(), "鼠标选字");
    EXPECT_TRUE(Fmain->TrayIcon1->Visible());
    EXPECT_EQ(Fmain->TrayIcon1->Hint(), "点击弹出主菜单.");
    EXPECT_EQ(Fmain->TrayIcon1->PopupMenu(), Fmain->PopupMenu1);
    EXPECT_EQ(Fmain->Timer1->Interval(), 1000u);
    EXPECT_TRUE(Fmain->Timer1->Enabled());
    EXPECT_EQ(Fmain->ClientWidth(), 148);
  });
}

// A work area together with the left and top the form must take inside it.
struct DockCase {
  platform::Rect workArea;
  int left;
  int top;
};

class DockingTest : public MainWindowTest, public ::testing::WithParamInterface<DockCase> {};

TEST_P(DockingTest, EveryShowDocksByTheWorkAreasWidthAndHeight) {
  sim.desktop.workArea = GetParam().workArea;
  // The stored position is far off-screen, and the expectation below shows that docking replaces
  // it.
  StoreSettings("[set]\r\ntop=-3000\r\nleft=9999\r\n");
  RunProgram([&] {
    // The window is 156 by 60. Its left is the work area's width minus 156 and its top is the
    // height minus 60, so {0,0,1024,738} gives 868 and 678.
    EXPECT_EQ(MainWindow().rect,
              (platform::Rect{GetParam().left, GetParam().top, GetParam().left + 156, GetParam().top + 60}));
    // Moving to 10,10, minimising and then clicking the tray shows that showing again re-docks the
    // form instead of restoring 10,10.
    Fmain->SetBounds(10, 10, Fmain->Width(), Fmain->Height());
    Minimise();
    Fmain->TrayIcon1->Click();
    EXPECT_EQ(Fmain->Left(), GetParam().left);
    EXPECT_EQ(Fmain->Top(), GetParam().top);
  });
}

// The work area's own origin is not added. For {0,30,1024,768} the height is 738, so the top is
// 678, not 708. For {40,0,1024,768} the width is 984 and the height 768, which give 828 and 708.
// For 1280 by 1024 the results are 1124 and 964.
INSTANTIATE_TEST_SUITE_P(Taskbars, DockingTest,
                         ::testing::Values(DockCase{{0, 0, 1024, 738}, 868, 678},   // at the bottom
                                           DockCase{{0, 30, 1024, 768}, 868, 678},  // at the top, 30 high
                                           DockCase{{40, 0, 1024, 768}, 828, 708},  // at the left, 40 wide
                                           DockCase{{0, 0, 1280, 1024}, 1124, 964}));

TEST_F(MainWindowTest, MinimisingHidesTheWindowAndItsTaskbarEntryAndKeepsTheTrayIcon) {
  RunProgram([&] {
    Minimise();
    EXPECT_FALSE(Fmain->Visible());
    EXPECT_FALSE(MainWindow().visible);
    EXPECT_FALSE(ApplicationWindowVisible());
    // Minimising produces a single show effect, the one recorded for the application window.
    EXPECT_THAT(sim.desktop.effects.Matching({"show "}), ElementsAre("show TApplication 0"));
    EXPECT_TRUE(Fmain->TrayIcon1->Visible());
  });
}

TEST_F(MainWindowTest, OtherSystemCommandsGoToThePlatformUnmasked) {
  RunProgram([&] {
    // SC_MINIMIZE plus one proves that only the exact minimise value is taken. Each command must
    // come back unhandled and leave the form visible.
    for (std::uintptr_t command : {platform::SC_MINIMIZE + 1, 0xF060u, 0xF120u}) {
      ui::TMessage message{.Msg = platform::WM_SYSCOMMAND, .WParam = command};
      EXPECT_FALSE(Fmain->DispatchMessage(message)) << command;
      EXPECT_TRUE(Fmain->Visible());
    }
  });
}

TEST_F(MainWindowTest, TheTrayAndTheMenuShowTheWindowAgainOnlyWhenItIsHidden) {
  RunProgram([&] {
    using Show = void (*)(TFmain*);
    // Unary plus turns each captureless lambda into a plain function pointer, so all three fit one
    // initializer list of type Show.
    for (Show show : {+[](TFmain* f) { f->TrayIcon1->Click(); }, +[](TFmain* f) { f->TrayIcon1->DblClick(); },
                      +[](TFmain* f) { f->NHideMenu->Click(); }}) {
      // The first show, made while the window is visible, must leave the raise count alone. The
      // second, made after minimising, raises the window exactly once.
      int raisedBefore = MainWindow().raised;
      show(Fmain);
      EXPECT_EQ(MainWindow().raised, raisedBefore) << "a visible window is not raised";
      Minimise();
      show(Fmain);
      EXPECT_TRUE(MainWindow().visible);
      EXPECT_TRUE(ApplicationWindowVisible());
      EXPECT_EQ(MainWindow().raised, raisedBefore + 1);
    }
  });
}

TEST_F(MainWindowTest, CloseSoftwareOnlyRequestsTheQuitYetTheEndStillStoresThePosition) {
  // A notification area gives the sweep at the end something to redraw.
  AddNotificationArea({900, 740, 960, 768});
  RunProgram([&] {
    Fmain->NClose1->Click();
    EXPECT_TRUE(sim.backend.quitPosted);
    EXPECT_TRUE(Fmain->Visible());
  });
  // Unlike Close(), this path runs no fade animation. The saved 868,678 is the bottom-taskbar
  // docking result, the sweep redraws once, and the cursor is expected at {500,400}.
  EXPECT_TRUE(sim.desktop.animations.empty());
  EXPECT_EQ(SettingsText(), "[set]\r\ntop=678\r\nleft=868\r\n");
  EXPECT_EQ(sim.desktop.redraws.size(), 1u);
  EXPECT_EQ(sim.desktop.cursor, (platform::Point{500, 400}));
}

// The destroy event writes the settings and sweeps the tray; by then the window has left the screen,
// as every form of the class library does before its destroy event.
TEST_F(MainWindowTest, CloseSoftwareTakesTheWindowOffTheScreenBeforeTheDestroyEventRuns) {
  AddNotificationArea({900, 740, 960, 768});
  std::optional<bool> formVisible, windowVisible;
  RunProgram([&] {
    ui::TNotifyEvent destroy = Fmain->OnDestroy;
    // The wrapper keeps a copy of the form's own destroy handler and records both visibilities
    // before calling it, so the settings are still written.
    Fmain->OnDestroy = [&, destroy](ui::TComponent* sender) {
      formVisible = Fmain->Visible();
      windowVisible = MainWindow().visible;
      destroy(sender);
    };
    Fmain->NClose1->Click();
  });
  EXPECT_EQ(formVisible, false);
  EXPECT_EQ(windowVisible, false);
  EXPECT_EQ(SettingsText(), "[set]\r\ntop=678\r\nleft=868\r\n");
  EXPECT_EQ(sim.desktop.redraws.size(), 1u);
}

TEST_F(MainWindowTest, ClosingTheWindowFadesItOutAndThenQuits) {
  RunProgram([&] {
    // Close() fades the form's own window once, for 1500 ms with the flags shown, then hides it
    // and posts the quit.
    Fmain->Close();
    ASSERT_EQ(sim.desktop.animations.size(), 1u);
    EXPECT_EQ(sim.desktop.animations[0].window, Fmain->Handle());
    EXPECT_EQ(sim.desktop.animations[0].milliseconds, 1500u);
    EXPECT_EQ(sim.desktop.animations[0].flags, 0x90000u);
    EXPECT_FALSE(MainWindow().visible);
    EXPECT_TRUE(sim.backend.quitPosted);
  });
  EXPECT_EQ(SettingsText(), "[set]\r\ntop=678\r\nleft=868\r\n");
}

TEST_F(MainWindowTest, TheEndKeepsOtherSettingsAndReplacesTheStoredPosition) {
  StoreSettings("[Set]\r\nmodel=选字\r\ntop=1\r\nleft=2\r\n");
  RunProgram([&] {
    // The form moves to 100,200, so top=200 and left=100 replace the stored 1 and 2 in place, and
    // "[Set]" keeps its casing.
    Fmain->SetBounds(100, 200, Fmain->Width(), Fmain->Height());
    Fmain->NClose1->Click();
  });
  // The speech-selection page showed at start and wrote its name after the stored keys.
  EXPECT_EQ(SettingsText(), "[Set]\r\nmodel=选字\r\ntop=200\r\nleft=100\r\nTshow=TabSheet1\r\n");
}

TEST_F(MainWindowTest, AFailedWriteAtTheEndIsShownAndSkipsTheSweep) {
  AddNotificationArea({900, 740, 960, 768});
  // Changes are refused only once the program is running, so the writes made at start succeed and
  // only the write at the end fails.
  RunProgram([&] { sim.files.DenyChangesIn("C:\\Users\\user\\AppData\\Roaming\\Vocamira2009"); });
  auto errors = BoxesCaptioned("Vocamira2009");
  ASSERT_EQ(errors.size(), 1u);
  // The box text ends with a period after the path. Because the sweep is skipped, the cursor never
  // moves, and no settings text is left.
  EXPECT_EQ(errors[0].text, "Unable to write to " + SettingsPath() + ".");
  EXPECT_EQ(errors[0].flags, 0x10u);
  EXPECT_TRUE(sim.desktop.cursorMoves.empty());
  EXPECT_FALSE(SettingsText());
}

}  // namespace
}  // namespace vocamira
