#pragma once
// Unit UAdd: the training window, created hidden at start-up.
#include "ui/form.h"

namespace vocamira {

class TFAdd : public ui::TForm {
 public:
  TFAdd();
};

extern TFAdd* FAdd;

}  // namespace vocamira
