/*
 * TPanel: a container with an outer bevel, an inner bevel and a bevel kind, whose client inset is
 * the sum of their widths.
 */
#pragma once
#include "ui/control.h"
#include "ui/graphics.h"

namespace ui {

enum class TBevelCut { bvNone, bvLowered, bvRaised };
enum class TBevelKind { bkNone, bkTile, bkSoft, bkFlat };

class TPanel : public TWinControl {
 public:
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void SetBevelOuter(TBevelCut cut) { bevelOuter_ = cut; }
  TBevelCut BevelInner() const { return bevelInner_; }
  void SetBevelInner(TBevelCut cut) { bevelInner_ = cut; }
  TBevelKind BevelKind() const { return bevelKind_; }
  void SetBevelKind(TBevelKind kind) { bevelKind_ = kind; }
  TColor Color() const { return color_; }
  void SetColor(TColor color) { color_ = color; }
  // A one-pixel bevel for each cut, and two for the bevel edges of a bevel kind.
  int ClientInset() const override {
    // The defaults (raised outer, no inner, no kind) give 1; lowered outer, raised inner and
    // bkFlat give 1 + 1 + 2 = 4.
    return (bevelOuter_ != TBevelCut::bvNone) + (bevelInner_ != TBevelCut::bvNone) +
           (bevelKind_ != TBevelKind::bkNone ? 2 : 0);
  }

 protected:
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override { return factory.MakeView(*this); }

 private:
  // Raised by default, so a new panel has a one-pixel inset.
  TBevelCut bevelOuter_ = TBevelCut::bvRaised;
  TBevelCut bevelInner_ = TBevelCut::bvNone;
  TBevelKind bevelKind_ = TBevelKind::bkNone;
  // A system colour: the button face.
  TColor color_ = clBtnFace;
};

}  // namespace ui
