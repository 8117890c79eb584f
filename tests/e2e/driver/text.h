#pragma once
// The driver speaks wide strings to the system and UTF-8 to the test output.
#include <string>

namespace e2e {

std::string Utf8(const std::wstring& text);

}  // namespace e2e
