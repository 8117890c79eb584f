#pragma once
// The speech API's automation interfaces, read after the rest of the Windows headers.
// clang-format off
#include "platform/win32/windows_api.h"

#include <sapi.h>
// clang-format on
