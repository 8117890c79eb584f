/*
 * Models a toolbar and its buttons for the platform views. A button carries a style, an image
 * index and a down state, and the toolbar holds a pointer to an image list. Each class builds its
 * view by passing itself to the factory overload for its own type.
 */
#pragma once
// TToolBar and TToolButton: a row of image buttons with hints.
#include "ui/control.h"

namespace ui {

class TImageList;

enum class TToolButtonStyle { tbsButton, tbsSeparator };

class TToolButton : public TControl {
 public:
  TToolButtonStyle Style() const { return style_; }
  // A style change sends no Changed aspect, whereas the image index and down state do.
  void SetStyle(TToolButtonStyle style) { style_ = style; }
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  bool Down() const { return down_; }
  void SetDown(bool down);

  TNotifyEvent OnClick;
  // The user clicked the button.
  void Click();

 protected:
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override { return factory.MakeView(*this); }

 private:
  TToolButtonStyle style_ = TToolButtonStyle::tbsButton;
  // Starts at -1 until SetImageIndex stores a value.
  int imageIndex_ = -1;
  bool down_ = false;
};

class TToolBar : public TWinControl {
 public:
  TImageList* Images() const { return images_; }
  // Stores only the pointer and sends no Changed aspect; nothing in the toolbar's code here
  // deletes it.
  void SetImages(TImageList* images) { images_ = images; }

 protected:
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override { return factory.MakeView(*this); }

 private:
  TImageList* images_ = nullptr;
};

}  // namespace ui
