#pragma once
// TLabel: a caption shown on its parent; it takes no input and fires no events.
#include <string>

#include "ui/control.h"

namespace ui {

class TLabel : public TControl {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) {
    caption_ = std::move(caption);
    Changed(Aspect::Caption);
  }

 protected:
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override { return factory.MakeView(*this); }

 private:
  std::string caption_;
};

}  // namespace ui
