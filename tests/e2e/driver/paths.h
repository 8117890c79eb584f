#pragma once
// Where the programs under test are.
#include <filesystem>
#include <optional>
#include <string>

namespace e2e {

// One of our helper programs, built beside this driver.
std::wstring HelperProgram(const std::wstring& fileName);

// The test build of Vocamira2009, whose vocabulary tables are a text file beside it, from the
// VOCAMIRA2009_TESTBUILD_EXE environment variable that the build sets for the tests (a Linux path,
// reached through Wine's drive Z:); none when this build tree has not built it yet.
std::optional<std::filesystem::path> ProgramUnderTest();
// The shipped Vocamira2009.exe, from VOCAMIRA2009_EXE in the same way.
std::optional<std::filesystem::path> ShippedProgram();

}  // namespace e2e
