#pragma once
// TProgressBar: the position is kept as set; the view shows it within the range.
#include "ui/control.h"

namespace ui {

class TProgressBar : public TWinControl {
 public:
  int Min() const { return min_; }
  int Max() const { return max_; }
  int Position() const { return position_; }
  void SetPosition(int position) {
    position_ = position;
    Changed(Aspect::Position);
  }

 protected:
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override { return factory.MakeView(*this); }

 private:
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
};

}  // namespace ui
