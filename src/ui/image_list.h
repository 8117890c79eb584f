#pragma once
// TImageList: the pictures of the tool buttons, drawn by the platform; the model knows only
// their number and size.
#include "ui/component.h"

namespace ui {

class TImageList : public TComponent {
 public:
  int Count() const { return count_; }
  void SetCount(int count) { count_ = count; }
  int Width() const { return 16; }
  int Height() const { return 16; }

 protected:
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override { return factory.MakeView(*this); }

 private:
  int count_ = 0;
};

}  // namespace ui
