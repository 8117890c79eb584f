#pragma once
// What the companion recogniser's stand-in and the test driver agree on: the class of the
// stand-in's own window and the exit codes of a send.
namespace companion {

inline constexpr wchar_t kWindowClass[] = L"VocamiraCompanionStandIn";

// How `send TEXT` ended. A delivered text ends with what the main window answered: 0 is the only
// answer Vocamira2009 gives.
enum ExitCode : unsigned long {
  kAnswered0 = 0,
  kAnsweredOther = 1,
  kWrongArguments = 2,
  kNoMainWindow = 3,
  kNoWindowOfItsOwn = 4,
  kNotDelivered = 5,
};

}  // namespace companion
