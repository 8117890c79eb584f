#pragma once
// TControl and TWinControl: visible parts of a form with bounds, visibility, hints and a popup
// menu, laid out by their alignment inside their parent.
#include <string>
#include <utility>
#include <vector>

#include "ui/component.h"
#include "ui/mouse.h"

namespace ui {

class TWinControl;
class TPopupMenu;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TCursor { crDefault, crSizeAll };

class TControl : public TComponent {
 public:
  TWinControl* Parent() const { return parent_; }
  void SetParent(TWinControl* parent);
  // The control's form, or whatever stands at the top of its parents.
  const TControl& TopControl() const;
  TControl& TopControl() { return const_cast<TControl&>(std::as_const(*this).TopControl()); }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  void SetBounds(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  // Visible, and so are all its parents: the control is on screen.
  bool Showing() const { return showing_; }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint);
  bool ShowHint() const { return showHint_; }
  void SetShowHint(bool show) { showHint_ = show; }
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor) { cursor_ = cursor; }

  // Brings `showing_` up to date after a change of visibility here or above.
  void UpdateShowing();

  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  // The user pressed a button, or moved the pointer, over the control; client coordinates.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
  }
  void MouseMove(TShiftState shift, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
  }

 protected:
  void StoreVisible(bool visible) { visible_ = visible; }
  // As the class library makes a control's window only when it is first needed: a control inside a
  // hidden form or control (a page not picked, a panel not shown) gets its view when that shows.
  bool ViewWanted() const override;
  virtual bool ParentShowing() const;
  virtual void ShowingChanged() {}

 private:
  TWinControl* parent_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool showing_ = false;
  bool enabled_ = true;
  TAlign align_ = TAlign::alNone;
  std::string hint_;
  bool showHint_ = false;
  TPopupMenu* popupMenu_ = nullptr;
  TCursor cursor_ = TCursor::crDefault;
};

class TWinControl : public TControl {
 public:
  const std::vector<TControl*>& Controls() const { return controls_; }
  // The client area's size: the bounds less what a frame adds, and less the inset on each side.
  virtual int ClientWidth() const { return Width() - 2 * ClientInset(); }
  virtual int ClientHeight() const { return Height() - 2 * ClientInset(); }
  // What borders drawn inside the control take from each side of its client area.
  virtual int ClientInset() const { return 0; }
  // Places the aligned children inside the client area, in the order they were added.
  void Realign();

  // Whether Tab stops at the control; the controls the user works with say yes.
  virtual bool TabStop() const { return false; }
  // The control and every parent above it are visible and enabled.
  bool CanFocus() const;
  // The control that Tab (`forward`) or Shift+Tab moves the focus to from `current`: the next
  // tab stop inside this control that can take the focus, in tab order, after the last one
  // the first again. Tab order is the order in which the controls were put into their
  // parents, a parent before its children. Null when there is none.
  TWinControl* FindNextControl(const TWinControl* current, bool forward) const;

 protected:
  void ShowingChanged() override;

 private:
  friend class TControl;
  std::vector<TControl*> controls_;
  bool realigning_ = false;  // placing a child must not start another pass
};

}  // namespace ui
