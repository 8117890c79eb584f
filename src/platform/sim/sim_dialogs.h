#pragma once
// Simulated message boxes: each one shown is logged and answered from a script (OK when the
// script is empty); a test may act while a box is open, as messages do in its modal loop.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/dialogs.h"

namespace sim {

struct MessageBoxShown {
  platform::WindowId owner;
  std::string text;
  std::string caption;
  unsigned flags;
};

class SimDialogs : public platform::Dialogs {
 public:
  std::vector<MessageBoxShown> shown;
  std::deque<int> answers;
  std::function<void(const MessageBoxShown&)> whileOpen;

  int MessageBox(platform::WindowId owner, std::string_view text, std::string_view caption, unsigned flags) override;
};

}  // namespace sim
