/*
 * Tests when the mouse-selection page's shown-handler runs, detecting each run by its reset of
 * ProgressBar1 to zero. Shown reports whether a reset happened and then sets the bar back to 40,
 * so every call covers only the runs since the previous call. Minimise sends the system minimise
 * command through the form's message dispatch.
 */
#include <gmock/gmock.h>

#include "support/candidate_page_fixture.h"

namespace vocamira {
namespace {

// A page's shown-handler runs whenever the page comes on screen: its tab picked, or the active
// page appearing with the candidate panel or with the window. The mouse-selection page's level bar
// reset shows each run.
class CandidatePageShowingTest : public testing::CandidatePageTest {
 protected:
  bool Shown() {
    bool shown = Fmain->ProgressBar1->Position() == 0;
    Fmain->ProgressBar1->SetPosition(40);
    return shown;
  }
  void Minimise() {
    ui::TMessage minimise{.Msg = platform::WM_SYSCOMMAND, .WParam = platform::SC_MINIMIZE};
    Fmain->DispatchMessage(minimise);
  }
};

// In direct typing the panel is hidden, so TabSheet2 starts unshown with an empty letter;
// selection mode shows it and fills letter A, minimising and the tray click show it again, and
// picking tabs while the panel is hidden, or picking the active tab, runs nothing.
TEST_F(CandidatePageShowingTest, TheActivePageShowsWithTheWindowAndWithThePanel) {
  StoreSettings("[Set]\r\nmodel=直打\r\nTshow=TabSheet2\r\n");
  RunProgram([&] {
    EXPECT_EQ(Fmain->PageControl1->ActivePage(), Fmain->TabSheet2);
    EXPECT_EQ(Fmain->ComboBox3->Text(), "") << "hidden with the panel in direct typing";
    Fmain->ProgressBar1->SetPosition(40);
    Fmain->ApplyInputMode(InputMode::SelectCharacters);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(Fmain->ComboBox3->Text(), "A");
    Minimise();
    EXPECT_FALSE(Shown());
    Fmain->TrayIcon1->Click();
    EXPECT_TRUE(Shown());
    Fmain->ApplyInputMode(InputMode::DirectTyping);
    Fmain->PageControl1->SelectTab(Fmain->TabSheet1);
    Fmain->PageControl1->SelectTab(Fmain->TabSheet2);
    EXPECT_FALSE(Shown()) << "picking a tab while the panel is hidden shows nothing";
    Fmain->PageControl1->SelectTab(Fmain->TabSheet2);
    EXPECT_FALSE(Shown()) << "the page already active";
  });
}

// With default settings TabSheet1 is active, so restoring the window leaves the bar at 40 and only
// picking TabSheet2 runs its handler.
TEST_F(CandidatePageShowingTest, OnlyTheActivePageShows) {
  RunProgram([&] {
    EXPECT_EQ(SettingsText(), "[Set]\r\nmodel=选字\r\nTshow=TabSheet1\r\n");
    EXPECT_EQ(Fmain->ComboBox3->Text(), "") << "the mouse-selection page has not shown";
    Fmain->ProgressBar1->SetPosition(40);
    Minimise();
    Fmain->TrayIcon1->Click();
    EXPECT_EQ(Fmain->ProgressBar1->Position(), 40);
    Fmain->PageControl1->SelectTab(Fmain->TabSheet2);
    EXPECT_TRUE(Shown());
  });
}

}  // namespace
}  // namespace vocamira
