#pragma once
// One simulated desktop with every port and the widget backend, for a test to drive.
#include "platform/ports.h"
#include "platform/sim/sim_backend.h"
#include "platform/sim/sim_database.h"
#include "platform/sim/sim_desktop.h"
#include "platform/sim/sim_dialogs.h"
#include "platform/sim/sim_files.h"
#include "platform/sim/sim_input.h"
#include "platform/sim/sim_processes.h"
#include "platform/sim/sim_session.h"
#include "platform/sim/sim_shell.h"
#include "platform/sim/sim_speech.h"
#include "platform/sim/sim_system.h"

namespace sim {

struct SimPlatform {
  SimDesktop desktop;
  SimFiles files;
  SimShell shell{files};
  SimDialogs dialogs;
  SimSystem system;
  SimInput input{desktop};
  SimCodePage codePage;
  SimSpeech speech;
  SimDatabase database{files, desktop.effects};
  SimSession session;
  SimProcesses processes{desktop};
  SimBackend backend{desktop};
  platform::Ports ports{desktop, files, shell, dialogs, system, input, codePage, speech, database, session, processes};

  // The shell's special folders and the executable's folder exist on the simulated disk.
  SimPlatform() {
    for (const auto& [csidl, folder] : shell.folders) files.AddFolder(folder.path);
    files.AddFile(system.executablePath, "MZ");
  }
};

}  // namespace sim
