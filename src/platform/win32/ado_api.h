#pragma once
// ADO's interfaces for early binding, read after the rest of the Windows headers. The system
// version the program targets selects ADO's original interfaces and identifiers, the ones every
// Windows has.
#include "platform/win32/windows_api.h"

// mingw-w64's header names each coclass in a statement that C++ rejects ("Connection;"). Spelt as
// the class the name stands for, each is a forward declaration; the names' own typedefs go.
#define __Connection_FWD_DEFINED__
#define __Record_FWD_DEFINED__
#define __Stream_FWD_DEFINED__
#define __Command_FWD_DEFINED__
#define __Recordset_FWD_DEFINED__
#define __Parameter_FWD_DEFINED__
#define Connection class ADOConnection
#define Record class ADORecord
#define Stream class ADOStream
#define Command class ADOCommand
#define Recordset class ADORecordset
#define Parameter class ADOParameter
// clang-format off
#include <adoid.h>
#include <adoint.h>
// clang-format on
#undef Connection
#undef Record
#undef Stream
#undef Command
#undef Recordset
#undef Parameter
