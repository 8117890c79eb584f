#pragma once
// Unit UCommand: the command-list window, created hidden at start-up.
#include "ui/form.h"

namespace vocamira {

class TFCommand : public ui::TForm {
 public:
  TFCommand();
};

extern TFCommand* FCommand;

}  // namespace vocamira
