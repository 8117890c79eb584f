// Tab and Shift+Tab in the main window: the focus goes round the visible, enabled controls of the
// active candidate page in the form's tab order, the page control among them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/candidate_page_fixture.h"

namespace vocamira {
namespace {

class TabOrderTest : public testing::CandidatePageTest {
 protected:
  // The names of the controls that Tab (or Shift+Tab) reaches, one after another, from `start`.
  std::vector<std::string> Round(const ui::TWinControl* start, bool forward, int presses = 5) const {
    std::vector<std::string> names;
    const ui::TWinControl* focused = start;
    for (int i = 0; i < presses; ++i) {
      focused = Fmain->FindNextControl(focused, forward);
      names.push_back(focused ? focused->Name() : "");
    }
    return names;
  }
};

TEST_F(TabOrderTest, TabGoesRoundTheActivePageInItsOrderAndShiftTabBack) {
  RunProgram([&] {
    EXPECT_EQ(Round(Fmain->ComboBox1, true),
              (std::vector<std::string>{"ListBox1", "ListBox2", "PageControl1", "ComboBox1", "ListBox1"}));
    EXPECT_EQ(Round(Fmain->ComboBox1, false),
              (std::vector<std::string>{"PageControl1", "ListBox2", "ListBox1", "ComboBox1", "PageControl1"}));
    Fmain->PageControl1->SelectTab(Fmain->TabSheet2);
    EXPECT_EQ(Round(Fmain->PageControl1, true),
              (std::vector<std::string>{"ComboBox3", "ComboBox4", "ListBox3", "ListBox4", "PageControl1"}));
  });
}

TEST_F(TabOrderTest, AFocusOutsideTheTabStopsStartsAtTheFirstAndADisabledControlIsPassedOver) {
  RunProgram([&] {
    EXPECT_EQ(Round(nullptr, true, 1), std::vector<std::string>{"PageControl1"});
    EXPECT_EQ(Round(Fmain->Panel2, false, 1), std::vector<std::string>{"ListBox2"});
    Fmain->ListBox1->SetEnabled(false);
    EXPECT_EQ(Round(Fmain->ComboBox1, true, 2), (std::vector<std::string>{"ListBox2", "PageControl1"}));
    Fmain->TabSheet1->SetEnabled(false);
    EXPECT_EQ(Round(Fmain->ListBox2, true, 2), (std::vector<std::string>{"PageControl1", "PageControl1"}))
        << "nothing on a disabled page takes the focus";
  });
}

TEST_F(TabOrderTest, InTheDirectTypingModeTabFindsNothing) {
  StoreSettings("[Set]\r\nmodel=直打\r\n");
  RunProgram([&] { EXPECT_EQ(Round(nullptr, true, 1), std::vector<std::string>{""}); });
}

}  // namespace
}  // namespace vocamira
