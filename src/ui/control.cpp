/*
 * Implements control layout and visibility. SetParent, SetBounds, SetVisible and SetAlign keep the
 * parent's child list, the alignment and the showing state in step with each change. Realign
 * places the aligned children in the client area in five passes. FindNextControl lists the
 * windowed controls depth-first for Tab navigation. showing_ is derived state: UpdateShowing and
 * ShowingChanged recompute it from the top down whenever visibility or parent changes.
 */
#include "ui/control.h"

#include <algorithm>

#include "ui/application.h"

namespace ui {

void TControl::SetParent(TWinControl* parent) {
  // Leaving the old parent's list first keeps the control from being listed twice.
  if (parent_) std::erase(parent_->controls_, this);
  parent_ = parent;
  if (parent_) {
    parent_->controls_.push_back(this);
    parent_->Realign();
  }
  UpdateShowing();
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  // Realign calls SetBounds on each aligned child; the parent's realigning_ flag keeps that call
  // from starting a nested pass.
  if (align_ != TAlign::alNone && parent_) parent_->Realign();
  if (resized) {
    // A resize re-lays out this control's own children. A pure move does not, since Realign works
    // in client coordinates.
    if (auto* self = dynamic_cast<TWinControl*>(this)) self->Realign();
  }
  Changed(Aspect::Bounds);
}

const TControl& TControl::TopControl() const {
  const TControl* top = this;
  while (top->Parent()) top = top->Parent();
  return *top;
}

bool TControl::ViewWanted() const {
  for (const TWinControl* parent = parent_; parent; parent = parent->Parent()) {
    if (!parent->Visible()) return false;
  }
  return true;
}

// The controls that waited for this one to show get their views before it shows, once its form has
// a window.
void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  TControl& top = TopControl();
  // Only once the top control has a view is the tree asked again. Controls that ViewWanted
  // deferred under this one then get their views.
  if (visible && top.View()) top.CreateViews(Application->Views());
  if (align_ != TAlign::alNone && parent_) parent_->Realign();
  Changed(Aspect::Visible);
  UpdateShowing();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed(Aspect::Enabled);
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  if (parent_) parent_->Realign();
}

void TControl::SetHint(std::string hint) {
  hint_ = std::move(hint);
  Changed(Aspect::Hint);
}

bool TControl::ParentShowing() const { return parent_ && parent_->Showing(); }

void TControl::UpdateShowing() {
  bool showing = visible_ && ParentShowing();
  // An unchanged state stops the recursion, so ShowingChanged reaches only the part of the tree
  // that flips.
  if (showing == showing_) return;
  showing_ = showing;
  ShowingChanged();
}

void TWinControl::ShowingChanged() {
  for (TControl* child : controls_) child->UpdateShowing();
}

bool TWinControl::CanFocus() const {
  if (!Showing()) return false;
  for (const TControl* control = this; control; control = control->Parent()) {
    if (!control->Enabled()) return false;
  }
  return true;
}

namespace {

void AddInTabOrder(const TWinControl& parent, std::vector<TWinControl*>& order) {
  for (TControl* child : parent.Controls()) {
    if (auto* control = dynamic_cast<TWinControl*>(child)) {
      order.push_back(control);
      AddInTabOrder(*control, order);
    }
  }
}

}  // namespace

// As the class library's forms do: from the control after the current one, round to the current
// one itself; a current control that is not inside starts the search at the first.
TWinControl* TWinControl::FindNextControl(const TWinControl* current, bool forward) const {
  std::vector<TWinControl*> order;
  AddInTabOrder(*this, order);
  if (!forward) std::reverse(order.begin(), order.end());
  auto at = std::find(order.begin(), order.end(), current);
  // For the order [A, B, C] and current B, start is 2: C, then A, then B itself are tried. A
  // missing current starts at 0.
  std::size_t start = at == order.end() ? 0 : static_cast<std::size_t>(at - order.begin()) + 1;
  for (std::size_t step = 0; step < order.size(); ++step) {
    TWinControl* control = order[(start + step) % order.size()];
    if (control->TabStop() && control->CanFocus()) return control;
  }
  return nullptr;
}

void TWinControl::Realign() {
  if (realigning_) return;
  realigning_ = true;
  int inset = ClientInset();
  // right and bottom are exclusive edges: with inset 2 and client width 100, left is 2 and right
  // is 102.
  int left = inset, top = inset, right = inset + ClientWidth(), bottom = inset + ClientHeight();
  // Sizes clamp to zero once earlier passes have used up the space.
  auto place = [](TControl* c, int l, int t, int w, int h) { c->SetBounds(l, t, std::max(w, 0), std::max(h, 0)); };
  // Top and bottom bands take the full width first, left and right bands take the height that
  // remains, and alClient fills what is left.
  for (TAlign pass : {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
    for (TControl* c : controls_) {
      if (c->Align() != pass || !c->Visible()) continue;
      switch (pass) {
        case TAlign::alTop:
          place(c, left, top, right - left, c->Height());
          top += c->Height();
          break;
        case TAlign::alBottom:
          // Bottom bands stack upward: with bottom at 200, a 30-high band is placed at 170, the
          // next one above it.
          bottom -= c->Height();
          place(c, left, bottom, right - left, c->Height());
          break;
        case TAlign::alLeft:
          place(c, left, top, c->Width(), bottom - top);
          left += c->Width();
          break;
        case TAlign::alRight:
          right -= c->Width();
          place(c, right, top, c->Width(), bottom - top);
          break;
        default:
          place(c, left, top, right - left, bottom - top);
          break;
      }
    }
  }
  realigning_ = false;
}

}  // namespace ui
