#pragma once
// The program reaches every outside service through the application's ports.
#include "platform/ports.h"
#include "ui/application.h"

namespace vocamira {

inline platform::Ports& Os() { return ui::Application->Ports(); }

}  // namespace vocamira
