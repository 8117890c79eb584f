#pragma once
// The message loop of the program's thread. It is a wide loop: only through one does a double-byte
// character that another program sends to a window of this one arrive whole.
#include "ui/view.h"

namespace win32 {

class Win32EventLoop : public ui::EventLoop {
 public:
  void Run() override;
  void PostQuit() override;
  void RunModal(ui::TForm& form) override;
};

}  // namespace win32
