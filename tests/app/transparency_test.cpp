/*
 * Checks the main window's transparency submenu. Each of its ten radio items sets window blending
 * and writes its level as AValue in the settings file, and the stored level is applied again on
 * the next start. Tests seed the file with StoreSettings, click inside RunProgram and compare
 * SettingsText and the form's blending afterwards. A failed write is checked through the message
 * boxes the run left.
 */
#include <gtest/gtest.h>

#include "support/program_fixture.h"

namespace vocamira {
namespace {

// One submenu item; alpha is level times 2.5 in the table, for example 40 gives 100.
struct TransparencyItem {
  const char* name;
  const char* caption;
  int level;
  int alpha;  // 0: blending off
};

class TransparencyTest : public testing::ProgramTest, public ::testing::WithParamInterface<TransparencyItem> {
 protected:
  // Finds an item by component name among NAlphaBlend's items; an unknown name throws, which fails
  // the test.
  ui::TMenuItem& Item(const char* name) {
    for (ui::TMenuItem* item : Fmain->NAlphaBlend->Items()) {
      if (item->Name() == name) return *item;
    }
    throw std::logic_error("no such item");
  }
  // The one checked item of the ten.
  std::string Checked() {
    // Joins the names of every checked item with spaces, so two checked radio items show as both
    // names and fail the comparison.
    std::string checked;
    for (ui::TMenuItem* item : Fmain->NAlphaBlend->Items()) {
      if (item->Checked()) checked += (checked.empty() ? "" : " ") + item->Name();
    }
    return checked;
  }
};

TEST_P(TransparencyTest, TheItemAppliesItsLevelAndStoresIt) {
  const TransparencyItem& want = GetParam();
  // Each item starts from another stored level, so that a click that does nothing shows.
  StoreSettings("[set]\r\nAValue=" + std::to_string((want.level + 50) % 100) + "\r\n");
  // For NAlphaBlend30 the seed is (30 + 50) % 100 = 80, and for NAlphaBlend60 it is 10, never the
  // item's own level.
  RunProgram([&] {
    ui::TMenuItem& item = Item(want.name);
    EXPECT_EQ(item.Caption(), want.caption);
    EXPECT_TRUE(item.RadioItem());
    item.Click();
    EXPECT_EQ(Checked(), want.name);
    // The opaque item only turns blending off, so its alpha is not compared.
    EXPECT_EQ(Fmain->AlphaBlend(), want.alpha != 0);
    if (want.alpha) {
      EXPECT_EQ(Fmain->AlphaBlendValue(), want.alpha);
    }
    // The whole file must come back as exactly one section holding one key.
    EXPECT_EQ(SettingsText(), "[set]\r\nAValue=" + std::to_string(want.level) + "\r\n");
  });
}

INSTANTIATE_TEST_SUITE_P(Items, TransparencyTest,
                         ::testing::Values(TransparencyItem{"NNoAlphaBlend", "不透明", 0, 0},
                                           TransparencyItem{"NAlphaBlend10", "10%透明", 10, 25},
                                           TransparencyItem{"NAlphaBlend20", "20%透明", 20, 50},
                                           TransparencyItem{"NAlphaBlend30", "30%透明", 30, 75},
                                           TransparencyItem{"NAlphaBlend40", "40%透明", 40, 100},
                                           TransparencyItem{"NAlphaBlend50", "50%透明", 50, 125},
                                           TransparencyItem{"NAlphaBlend60", "60%透明", 60, 150},
                                           TransparencyItem{"NAlphaBlend70", "70%透明", 70, 175},
                                           TransparencyItem{"NAlphaBlend80", "80%透明", 80, 200},
                                           TransparencyItem{"NAlphaBlend90", "90%透明", 90, 225}),
                         [](const auto& info) { return std::string(info.param.name); });

// The file is overwritten with 70 between two clicks on the same item, so the second click must
// write 30 again rather than be skipped as unchanged.
TEST_F(TransparencyTest, TheCheckedItemChosenAgainAppliesAndWritesAgain) {
  RunProgram([&] {
    Fmain->NAlphaBlend30->Click();
    StoreSettings("[set]\r\nAValue=70\r\n");
    Fmain->NAlphaBlend30->Click();
    EXPECT_EQ(SettingsText(), "[set]\r\nAValue=30\r\n");

    // Going opaque leaves the alpha at 75, so checking 30 again only needs to switch blending back
    // on.
    Fmain->NNoAlphaBlend->Click();
    EXPECT_FALSE(Fmain->AlphaBlend());
    EXPECT_EQ(Fmain->AlphaBlendValue(), 75) << "opaque leaves the alpha alone";
    Fmain->NAlphaBlend30->Click();
    EXPECT_TRUE(Fmain->AlphaBlend());
    EXPECT_EQ(Fmain->AlphaBlendValue(), 75);
    EXPECT_EQ(Checked(), "NAlphaBlend30");
  });
}

TEST_F(TransparencyTest, AFailedWriteKeepsTheNewLevelForThisRunAndTheStoredOne) {
  StoreSettings("[set]\r\nAValue=20\r\n");
  RunProgram([&] {
    // Denies changes in the settings folder under the application-data folder. The write fails,
    // yet the checked item and alpha still change for this run.
    sim.files.DenyChangesIn(sim.shell.folders.at(platform::CSIDL_APPDATA).path + "\\Vocamira2009");
    Fmain->NAlphaBlend60->Click();
    EXPECT_EQ(Checked(), "NAlphaBlend60");
    EXPECT_EQ(Fmain->AlphaBlendValue(), 150);
  });
  auto errors = BoxesCaptioned("Vocamira2009");
  ASSERT_FALSE(errors.empty());
  // The message names the settings path, and the stored level stays at 20.
  EXPECT_EQ(errors[0].text, "Unable to write to " + SettingsPath() + ".");
  EXPECT_EQ(SettingsText(), "[set]\r\nAValue=20\r\n");
}

// The second RunProgram starts a fresh program that reads the file the first one wrote.
TEST_F(TransparencyTest, TheChosenLevelIsAppliedAgainAtTheNextStart) {
  RunProgram([&] { Fmain->NAlphaBlend40->Click(); });
  RunProgram([&] {
    EXPECT_EQ(Checked(), "NAlphaBlend40");
    EXPECT_TRUE(Fmain->AlphaBlend());
    EXPECT_EQ(Fmain->AlphaBlendValue(), 100);
  });
}

}  // namespace
}  // namespace vocamira
