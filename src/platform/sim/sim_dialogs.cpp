/*
 * Logs each box, lets whileOpen act while it is open, then answers from the queue's front, or IDOK
 * once it is empty.
 */
#include "platform/sim/sim_dialogs.h"

namespace sim {

int SimDialogs::MessageBox(platform::WindowId owner, std::string_view text, std::string_view caption, unsigned flags) {
  shown.push_back({owner, std::string(text), std::string(caption), flags});
  if (whileOpen) whileOpen(shown.back());
  if (answers.empty()) return platform::IDOK;
  int answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace sim
