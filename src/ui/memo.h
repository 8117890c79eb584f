#pragma once
// TMemo: a box of text lines, with its own colour and font; it takes its settings from the form
// description before its view exists.
#include <string>

#include "ui/control.h"
#include "ui/graphics.h"
#include "ui/strings.h"

namespace ui {

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public TWinControl {
 public:
  bool TabStop() const override { return true; }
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
