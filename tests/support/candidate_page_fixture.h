#pragma once
// The program in the select-characters mode with the user's editor as the target window: a test
// works the candidate pages as the user does and reads what reached the editor.
#include <string>
#include <vector>

#include "support/program_fixture.h"

namespace vocamira::testing {

class CandidatePageTest : public ProgramTest {
 protected:
  platform::WindowId editor = 0;
  platform::WindowId field = 0;

  CandidatePageTest() { StoreSettings("[Set]\r\nmodel=选字\r\n"); }

  // The editor comes to the front and the program's timer takes it as the target.
  void TargetEditor() {
    editor = sim.desktop.AddProgramWindow("无标题 - 记事本", 2, &field);
    sim.backend.AdvanceTime(1000);
    sim.desktop.foreground = Fmain->Handle();  // the user's double-click is in the tool window
  }
  // What arrived in the editor's focused control, as 8-bit text.
  std::string Typed() const { return TypedInto(field); }
  static std::vector<std::string> Items(const ui::TListBox* list) { return list->Items().Items(); }
  static std::vector<std::string> Items(const ui::TComboBox* box) { return box->Items().Items(); }
  std::vector<std::string> ErrorsShown() const {
    std::vector<std::string> texts;
    for (const auto& box : BoxesCaptioned("Vocamira2009")) texts.push_back(box.text);
    return texts;
  }
};

}  // namespace vocamira::testing
