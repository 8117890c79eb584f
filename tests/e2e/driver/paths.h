#pragma once
// Where the programs under test are.
#include <filesystem>
#include <optional>
#include <string>

namespace e2e {

// One of our helper programs, built beside this driver.
std::wstring HelperProgram(const std::wstring& fileName);

// Vocamira2009.exe as this build made it, from the VOCAMIRA2009_EXE environment variable that
// the build sets for the tests (a Linux path, reached through Wine's drive Z:); none when this
// build tree does not make it or has not built it yet.
std::optional<std::filesystem::path> ProgramUnderTest();

}  // namespace e2e
