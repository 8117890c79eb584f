#pragma once
// A failed system call as the class library reports it.

namespace vocamira {

// Raises the operating-system error of that number: "System Error.  Code: <number>." and, on the
// next line, the system's message for it.
[[noreturn]] void RaiseOSError(unsigned error);

}  // namespace vocamira
