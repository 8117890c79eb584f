#pragma once
#include "platform/ports.h"
#include "ui/view.h"

namespace vocamira {

// The program: one instance, its three windows, the message loop, and the end. Returns when the
// program ends.
void ProgramMain(platform::Ports& ports, ui::Backend& backend);

}  // namespace vocamira
