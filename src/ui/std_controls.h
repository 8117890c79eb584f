#pragma once
// TButton and TMemo: a push button with a caption (never a form's default or cancel button), and
// a box of text lines. Both take their settings from the form description before their views exist.
#include <string>

#include "ui/control.h"
#include "ui/graphics.h"
#include "ui/strings.h"

namespace ui {

class TButton : public TWinControl {
 public:
  // "&" marks the next letter as the button's Alt key.
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  TNotifyEvent OnClick;
  // The user pressed the button.
  void Click();

 protected:
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override { return factory.MakeView(*this); }

 private:
  std::string caption_;
};

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public TWinControl {
 public:
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }
  const TFont& Font() const { return font_; }
  void SetFont(TFont font) { font_ = std::move(font); }
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }
  TScrollStyle ScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle scrollBars) { scrollBars_ = scrollBars; }
  TStrings& Lines() { return lines_; }
  const TStrings& Lines() const { return lines_; }
  // The lines as one text, each ended by CR LF.
  std::string Text() const;

 protected:
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override { return factory.MakeView(*this); }

 private:
  TColor color_ = clWindow;
  TFont font_;
  bool readOnly_ = false;
  TScrollStyle scrollBars_ = TScrollStyle::ssNone;
  TStrings lines_;
};

}  // namespace ui
