#pragma once
// Unit UCommand: the command-list window, the user's reference card of the voice commands. It is
// created hidden at start-up and shown modally, never twice at once.
#include "ui/form.h"
#include "ui/memo.h"
#include "ui/panel.h"
#include "ui/standard_controls.h"

namespace vocamira {

class TFCommand : public ui::TForm {
 public:
  TFCommand();

  ui::TPanel* Panel1;
  ui::TMemo* Memo1;
  ui::TButton* Button1;
  ui::TPanel* Panel2;

  void Button1Click(ui::TComponent* Sender);
};

extern TFCommand* FCommand;

}  // namespace vocamira
