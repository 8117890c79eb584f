#pragma once
// The standard controls of a dialog: group boxes, static texts, push buttons and bitmap buttons.
#include <string>

#include "ui/control.h"
#include "ui/graphics.h"

namespace ui {

class TGroupBox : public TWinControl {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }

 protected:
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override { return factory.MakeView(*this); }

 private:
  std::string caption_;
};

// A text with a font and a background colour of its own.
class TStaticText : public TWinControl {
 public:
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  const TFont& Font() const { return font_; }
  void SetFont(TFont font) { font_ = std::move(font); }
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }

 protected:
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override { return factory.MakeView(*this); }

 private:
  std::string caption_;
  TFont font_;
  TColor color_ = clBtnFace;
};

class TButton : public TWinControl {
 public:
  bool TabStop() const override { return true; }
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  // Enter presses the default button of the form, Esc its cancel button.
  bool Default() const { return default_; }
  void SetDefault(bool on) { default_ = on; }
  bool Cancel() const { return cancel_; }
  void SetCancel(bool on) { cancel_ = on; }

  TNotifyEvent OnClick;
  // The user pressed the button.
  void Click();

 protected:
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override { return factory.MakeView(*this); }

 private:
  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
};

// A push button with a picture beside its caption; the platform draws the picture named `Glyph`.
class TBitBtn : public TButton {
 public:
  const std::string& Glyph() const { return glyph_; }
  void SetGlyph(std::string glyph) { glyph_ = std::move(glyph); }

 protected:
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override { return factory.MakeView(*this); }

 private:
  std::string glyph_;
};

}  // namespace ui
