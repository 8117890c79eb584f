#pragma once
// The shell's link object through its ANSI link interface and its file interface.
#include <memory>

#include "platform/shell.h"

namespace win32 {

// Creates the object in-process or as a local server. Raises the OLE error with ", ClassID: "
// and the class id when it cannot be created, and "Interface not supported" when it lacks one of
// the two interfaces.
std::unique_ptr<platform::ShellLink> CreateShellLinkObject();

}  // namespace win32
