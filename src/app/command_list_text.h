#pragma once
// The text of the command-list window: the spoken phrases with what each does, in groups. It is
// the user's reference card, written by hand: it lists only some of the voice commands' phrases.
#include <string>
#include <vector>

namespace vocamira {

std::vector<std::string> CommandListLines();

}  // namespace vocamira
