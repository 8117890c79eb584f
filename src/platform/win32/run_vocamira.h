#pragma once
// The program on the real desktop, every port the Windows one except the vocabulary database,
// which the executable chooses. Returns the process's exit code when the program ends.
#include "platform/database.h"

namespace win32 {

int RunVocamira(platform::Database& database);

}  // namespace win32
