#pragma once
// An application object on a simulated desktop, without the program's windows: for the routines
// that reach the platform through the application.
#include <gtest/gtest.h>

#include "platform/sim/sim_platform.h"
#include "ui/application.h"

namespace vocamira::testing {

class ApplicationTest : public ::testing::Test {
 protected:
  sim::SimPlatform sim;
  ui::TApplication application{sim.ports, sim.backend};

  ApplicationTest() { application.SetTitle("Vocamira2009"); }
};

}  // namespace vocamira::testing
