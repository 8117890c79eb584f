#pragma once
// Where the programs under test are.
#include <filesystem>
#include <optional>
#include <string>

namespace e2e {

// One of our helper programs, built beside this driver.
std::wstring HelperProgram(const std::wstring& fileName);

// The program the tests run: a copy of the shipped Vocamira2009.exe in a folder of its own, beside
// which the build puts the tests' vocabulary database in the text form, which the stand-in ADO
// server reads; from the VOCAMIRA2009_UNDER_TEST_EXE environment variable that the build sets for
// the tests (a Linux path, reached through Wine's drive Z:); none when this build tree has not
// built it yet.
std::optional<std::filesystem::path> ProgramUnderTest();
// The shipped Vocamira2009.exe where the build made it, from VOCAMIRA2009_EXE in the same way.
std::optional<std::filesystem::path> ShippedProgram();

}  // namespace e2e
