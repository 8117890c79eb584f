/*
 * Turns everything the simulated platform recorded into one compact line for comparing against
 * expectations. The parts always come in the same order: opened files, command lines, the key
 * sequence, the mouse sequence, one "lock" per session lock, message box captions, and a count of
 * typed input-method characters. Tests must write their expected strings in that order.
 */
#include "support/outcome.h"

#include <vector>

namespace vocamira::testing {

std::string Outcome(const sim::SimPlatform& sim) {
  std::vector<std::string> parts;
  for (const auto& open : sim.shell.opens) parts.push_back("open " + open.file);
  for (const auto& line : sim.shell.commandLines) {
    parts.push_back("run " + line.commandLine + " (show " + std::to_string(line.show) + ")");
  }
  if (!sim.input.keyEvents.empty()) {
    std::string keys = "keys";
    for (const auto& key : sim.input.keyEvents) {
      // A key-up event is marked "^" and any other flag value "v", so Ctrl+C reads "17v 67v 67^
      // 17^".
      keys += " " + std::to_string(key.virtualKey) + (key.flags == platform::KEYEVENTF_KEYUP ? "^" : "v");
    }
    parts.push_back(keys);
  }
  if (!sim.input.mouseEvents.empty()) {
    std::string mouse = "mouse";
    for (const auto& event : sim.input.mouseEvents) mouse += " " + std::to_string(event.flags);
    parts.push_back(mouse);
  }
  // Each lock adds its own part, so two locks give "lock; lock" rather than a count.
  for (int i = 0; i < sim.session.locks; ++i) parts.push_back("lock");
  for (const auto& box : sim.dialogs.shown) parts.push_back("box " + box.caption);
  if (!sim.input.imeChars.empty()) parts.push_back("typed " + std::to_string(sim.input.imeChars.size()));
  std::string joined;
  // The separator goes only between parts, so a run that did nothing gives the empty string.
  for (const std::string& part : parts) joined += (joined.empty() ? "" : "; ") + part;
  return joined;
}

}  // namespace vocamira::testing
