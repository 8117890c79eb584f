// Each form's components against its golden dump: a change of layout or look shows as a changed
// line of tests/fixtures/forms/<class>.txt.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/uadd.h"
#include "app/ucommand.h"
#include "app/umain.h"
#include "support/application_fixture.h"
#include "support/form_dump.h"

namespace vocamira {
namespace {

using FormLayoutTest = testing::ApplicationTest;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

// The form as its description builds it, before its create event. Each differing line is reported
// as plain text, so that a failure reads like the fixture.
template <class Form>
void ExpectDumpMatchesFixture(const std::string& className) {
  Form form;
  std::vector<std::string> dump = Lines(testing::DumpForm(form));
  std::vector<std::string> fixture = Lines(testing::FormFixture(className, testing::DumpForm(form)));
  for (std::size_t i = 0; i < std::max(dump.size(), fixture.size()); ++i) {
    std::string expected = i < fixture.size() ? fixture[i] : "(no line)";
    std::string actual = i < dump.size() ? dump[i] : "(no line)";
    if (expected != actual) {
      ADD_FAILURE() << className << ".txt line " << i + 1 << "\n  fixture: " << expected << "\n  form:    " << actual;
    }
  }
}

TEST_F(FormLayoutTest, MainWindow) { ExpectDumpMatchesFixture<TFmain>("TFmain"); }

TEST_F(FormLayoutTest, TrainingWindow) { ExpectDumpMatchesFixture<TFAdd>("TFAdd"); }

TEST_F(FormLayoutTest, CommandListWindow) { ExpectDumpMatchesFixture<TFCommand>("TFCommand"); }

}  // namespace
}  // namespace vocamira
