#pragma once
// What the program did to the world, written compactly so that a table of expectations reads
// easily: "open http://www.baidu.com", "run RunDLL32.exe ...", "keys 17v 67v 67^ 17^",
// "mouse 2 4 2 4", "lock", "box 确认", each part joined by "; ".
#include <string>

#include "platform/sim/sim_platform.h"

namespace vocamira::testing {

std::string Outcome(const sim::SimPlatform& sim);

}  // namespace vocamira::testing
