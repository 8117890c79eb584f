/*
 * Tests how start-up applies the stored set.ini: the input mode, the candidate panel and height,
 * the shown page, voice commands, the transparency level and window alpha, and the autorun marks.
 * Each case names a file, or none, and the whole WindowState the main window should show. Fields
 * not changed through With keep the defaults of a missing file. Section and key names match in any
 * letter case, while the values compared here must match exactly.
 */
#include <gtest/gtest.h>

#include "support/program_fixture.h"

namespace vocamira {
namespace {

// What the main window shows after start-up.
struct WindowState {
  bool selecting = false;  // the mode button's image is 9
  bool candidatePanel = false;
  // The default window height, which goes with the hidden candidate panel.
  int height = 60;
  bool zhiDaChecked = true;  // and disabled; the other mode item enabled
  bool xuanZiChecked = false;
  bool secondPage = false;
  bool voiceCommands = true;
  int transparency = 0;  // the checked level
  int alpha = 255;       // the window's alpha while blending is on
  bool autorun = false;
};

struct SettingsCase {
  const char* name;
  const char* file;  // nullptr: no set.ini
  WindowState state;
};

class LoadSettingsTest : public testing::ProgramTest, public ::testing::WithParamInterface<SettingsCase> {};

// Returns ten times the index of the one checked transparency item, -1 when none is checked and -2
// when several are. For example, the fourth item alone gives 30.
int CheckedLevel(TFmain& f) {
  int level = -1;
  for (std::size_t i = 0; i < f.NAlphaBlend->Items().size(); ++i) {
    if (f.NAlphaBlend->Items()[i]->Checked()) level = level == -1 ? static_cast<int>(i) * 10 : -2;
  }
  return level;
}

TEST_P(LoadSettingsTest, AppliesTheStoredChoices) {
  const WindowState& want = GetParam().state;
  if (GetParam().file) StoreSettings(GetParam().file);
  RunProgram([&] {
    TFmain& f = *Fmain;
    // The mode button shows image 9 while selecting characters and 8 otherwise.
    EXPECT_EQ(f.TBZhidaXuanZi->ImageIndex(), want.selecting ? 9 : 8);
    EXPECT_EQ(f.Panel2->Visible(), want.candidatePanel);
    EXPECT_EQ(f.Height(), want.height);
    EXPECT_EQ(f.NZhiDa->Checked(), want.zhiDaChecked);
    EXPECT_EQ(f.NXuanZi->Checked(), want.xuanZiChecked);
    // A mode item is disabled exactly while it is checked.
    EXPECT_EQ(f.NZhiDa->Enabled(), !want.zhiDaChecked);
    EXPECT_EQ(f.NXuanZi->Enabled(), !want.xuanZiChecked);
    EXPECT_EQ(f.PageControl1->ActivePage(), want.secondPage ? f.TabSheet2 : f.TabSheet1);
    EXPECT_EQ(f.TabSheet2->Visible(), want.secondPage);
    EXPECT_EQ(f.NSpeechcomand->Checked(), want.voiceCommands);
    EXPECT_EQ(CheckedLevel(f), want.transparency);
    // Blending is on exactly when a level above zero is checked.
    EXPECT_EQ(f.AlphaBlend(), want.transparency != 0);
    if (want.transparency) {
      EXPECT_EQ(f.AlphaBlendValue(), want.alpha);
    }
    EXPECT_EQ(f.NAutorun->Checked(), want.autorun);
    EXPECT_EQ(f.NNoAutorun->Checked(), !want.autorun);
    // The window docks to this bottom for every height. With the default height of 60, its top is
    // 678, the value a first run saves.
    EXPECT_EQ(MainWindow().rect.bottom, 738) << "docked at the work area's corner";
  });
}

constexpr WindowState Defaults{};
// Choosing characters shows the candidate panel and grows the window to 206.
constexpr WindowState Selecting{
    .selecting = true, .candidatePanel = true, .height = 206, .zhiDaChecked = false, .xuanZiChecked = true};
// A model key that is present but empty or unknown keeps the form as designed: panel shown, height
// 178 + 24 = 202, and neither mode item checked.
constexpr WindowState FormState{.candidatePanel = true, .height = 178 + 24, .zhiDaChecked = false};

// Takes the state by value, so the shared constant it starts from stays unchanged.
WindowState With(WindowState state, void (*change)(WindowState&)) {
  change(state);
  return state;
}

// The accepted levels here are 10, 30, 40 and 90, written in decimal, with 0x or with $. The
// values 0, 5, 15, 95, 100, 255, -10 and text leave the window opaque. AutoRun needs "Yes" with a
// capital, and only 0 turns voice commands off.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadSettingsTest,
    ::testing::Values(SettingsCase{"NoFile", nullptr, Defaults},
                      SettingsCase{"SelectCharactersInCapitals", "[SET]\r\nMODEL=选字\r\n", Selecting},
                      SettingsCase{"DirectTyping", "[Set]\r\nmodel=直打\r\n", Defaults},
                      SettingsCase{"EmptyModelKeepsTheForm", "[set]\r\nmodel=\r\n", FormState},
                      SettingsCase{"UnknownModelKeepsTheForm", "[set]\r\nmodel=zhida\r\n", FormState},
                      SettingsCase{"HexTransparency", "[set]\r\nAValue=0x1E\r\n",
                                   With(Defaults,
                                        [](WindowState& s) {
                                          // 0x1E is 30, so the level is 30 and the alpha 75, two
                                          // and a half times the level.
                                          s.transparency = 30;
                                          s.alpha = 75;
                                        })},
                      SettingsCase{"DollarTransparency", "[set]\r\nAValue=$28\r\n",
                                   With(Defaults,
                                        [](WindowState& s) {
                                          // $28 is hexadecimal too: 40, giving alpha 100.
                                          s.transparency = 40;
                                          s.alpha = 100;
                                        })},
                      SettingsCase{"Transparency10", "[set]\r\nAValue=10\r\n",
                                   With(Defaults,
                                        [](WindowState& s) {
                                          // Level 10 gives alpha 25.
                                          s.transparency = 10;
                                          s.alpha = 25;
                                        })},
                      SettingsCase{"Transparency90", "[set]\r\nAValue=90\r\n",
                                   With(Defaults,
                                        [](WindowState& s) {
                                          // Level 90 gives alpha 225, the highest level here.
                                          s.transparency = 90;
                                          s.alpha = 225;
                                        })},
                      SettingsCase{"Transparency40", "[set]\r\nAValue=40\r\n",
                                   With(Defaults,
                                        [](WindowState& s) {
                                          s.transparency = 40;
                                          s.alpha = 100;
                                        })},
                      SettingsCase{"Opaque", "[set]\r\nAValue=0\r\n", Defaults},
                      SettingsCase{"OffTableTransparency15", "[set]\r\nAValue=15\r\n", Defaults},
                      SettingsCase{"TextTransparency", "[set]\r\nAValue=abc\r\n", Defaults},
                      SettingsCase{"OffTableTransparency5", "[set]\r\nAValue=5\r\n", Defaults},
                      SettingsCase{"OffTableTransparency95", "[set]\r\nAValue=95\r\n", Defaults},
                      SettingsCase{"OffTableTransparency100", "[set]\r\nAValue=100\r\n", Defaults},
                      SettingsCase{"OffTableTransparency255", "[set]\r\nAValue=255\r\n", Defaults},
                      SettingsCase{"NegativeTransparency", "[set]\r\nAValue=-10\r\n", Defaults},
                      SettingsCase{"Autorun", "[set]\r\nAutoRun=Yes\r\n",
                                   With(Defaults, [](WindowState& s) { s.autorun = true; })},
                      SettingsCase{"AutorunInLowerCase", "[set]\r\nAutoRun=yes\r\n", Defaults},
                      SettingsCase{"VoiceCommandsOff", "[Set]\r\nSpeechComand=0\r\n",
                                   With(Defaults, [](WindowState& s) { s.voiceCommands = false; })},
                      SettingsCase{"VoiceCommandsTwo", "[Set]\r\nSpeechComand=2\r\n", Defaults},
                      SettingsCase{"SecondPageWhileTyping", "[Set]\r\nTshow=TabSheet2\r\nmodel=直打\r\n",
                                   With(Defaults, [](WindowState& s) { s.secondPage = true; })},
                      SettingsCase{"SecondPageWhileSelecting", "[Set]\r\nTshow=TabSheet2\r\nmodel=选字\r\n",
                                   With(Selecting, [](WindowState& s) { s.secondPage = true; })},
                      SettingsCase{"UnknownPage", "[Set]\r\nTshow=TabSheet3\r\n", Defaults},
                      SettingsCase{"StoredPositionIgnored", "[set]\r\ntop=-5000\r\nleft=5000\r\n", Defaults}),
    [](const auto& info) { return std::string(info.param.name); });

// Applying a mode releases the mode button even when it was down, and checking one mode item
// clears the other.
TEST_F(LoadSettingsTest, ApplyingAModeReleasesTheModeButtonAndTakesTheOtherModesMark) {
  RunProgram([&] {
    Fmain->TBZhidaXuanZi->SetDown(true);
    Fmain->ApplyInputMode(InputMode::SelectCharacters);
    EXPECT_FALSE(Fmain->TBZhidaXuanZi->Down());
    Fmain->ApplyInputMode(InputMode::DirectTyping);
    EXPECT_FALSE(Fmain->NXuanZi->Checked()) << "the two mode items are one radio group";
  });
}

// A first run with no file, closed through the menu's close item, saves only the window's
// position. Top 678 plus height 60 gives the docked bottom of 738.
TEST_F(LoadSettingsTest, AFirstRunLeavesOnlyThePositionInTheFile) {
  RunProgram([&] { Fmain->NClose1->Click(); });
  EXPECT_EQ(SettingsText(), "[set]\r\ntop=678\r\nleft=868\r\n");
}

}  // namespace
}  // namespace vocamira
