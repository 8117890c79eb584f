#pragma once
// A golden dump of a form: one line per component, the form first and then every component it
// owns in creation order, each with its class, name and the properties that make up its layout
// and look. Texts are converted to UTF-8 so that the fixtures read as plain text.
#include <string>

#include "ui/form.h"

namespace vocamira::testing {

std::string DumpForm(const ui::TForm& form);

// The fixture of a form's dump, tests/fixtures/forms/<class>.txt. With VOCAMIRA_WRITE_FORM_FIXTURES
// set in the environment the dump is written there instead, to be reviewed line by line.
std::string FormFixture(const std::string& className, const std::string& dump);

}  // namespace vocamira::testing
