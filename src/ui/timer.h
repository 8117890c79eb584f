#pragma once
// TTimer: an event on the program's thread every interval while enabled.
#include "ui/component.h"

namespace ui {

class TTimer : public TComponent {
 public:
  unsigned Interval() const { return interval_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) {
    enabled_ = enabled;
    Changed(Aspect::Enabled);
  }

  TNotifyEvent OnTimer;
  // The platform's tick.
  void Tick();

 protected:
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override { return factory.MakeView(*this); }

 private:
  unsigned interval_ = 1000;
  bool enabled_ = true;
};

}  // namespace ui
