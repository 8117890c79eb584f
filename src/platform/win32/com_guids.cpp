// The identifiers of the speech API's and ADO's classes and interfaces, which mingw-w64's uuid
// library lacks: defined here, once, from mingw-w64's own headers.
#include "platform/win32/windows_api.h"

// clang-format off
#include <initguid.h>
// clang-format on
#include "platform/win32/ado_api.h"
#include "platform/win32/speech_api.h"
