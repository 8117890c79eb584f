/*
 * Passes each platform tick to OnTimer, run under the application's guard, but only while enabled
 * and a handler is set.
 */
#include "ui/timer.h"

#include "ui/application.h"

namespace ui {

void TTimer::Tick() {
  if (enabled_ && OnTimer) Application->Guard([&] { OnTimer(this); });
}

}  // namespace ui
