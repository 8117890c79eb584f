#include "driver/vocamira.h"

#include "driver/desktop.h"

namespace e2e {

HWND WaitForMainWindowOf(const Program& program) {
  return WaitForWindowOf(program.ProcessId(), L"TFmain", L"Vocamira2009");
}

}  // namespace e2e
