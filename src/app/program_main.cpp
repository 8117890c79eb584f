/*
 * Runs the program unless a main window is already open: the application makes the main, training
 * and command-list forms, runs its message loop and is destroyed at the end of its scope.
 */
#include "app/program_main.h"

#include "app/uadd.h"
#include "app/ucommand.h"
#include "app/umain.h"
#include "ui/application.h"

namespace vocamira {

void ProgramMain(platform::Ports& ports, ui::Backend& backend) {
  if (ports.desktop.FindWindow("TFmain", MainWindowCaption)) return;
  {
    ui::TApplication application(ports, backend);
    application.Initialize();
    application.SetMainFormOnTaskBar(true);
    application.SetTitle(MainWindowCaption);
    application.CreateForm(Fmain);
    application.CreateForm(FAdd);
    application.CreateForm(FCommand);
    application.Run();
  }
  // Cleared after the application is gone, so no global still names one of its forms.
  Fmain = nullptr;
  FAdd = nullptr;
  FCommand = nullptr;
  AppDataFolder.clear();
}

}  // namespace vocamira
