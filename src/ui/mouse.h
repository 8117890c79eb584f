#pragma once
// Mouse events as the class library gives them: the button of a press, the shift state (the
// modifier keys and the buttons held at the event) and the point in the control's client area.
#include <functional>
#include <initializer_list>

namespace ui {

class TComponent;

enum class TMouseButton { mbLeft, mbRight, mbMiddle };
enum class TShiftStateMember { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };

class TShiftState {
 public:
  TShiftState() = default;
  TShiftState(std::initializer_list<TShiftStateMember> members) {
    for (TShiftStateMember m : members) Include(m);
  }
  void Include(TShiftStateMember m) { bits_ |= Bit(m); }
  bool Contains(TShiftStateMember m) const { return (bits_ & Bit(m)) != 0; }

 private:
  static unsigned Bit(TShiftStateMember m) { return 1u << static_cast<unsigned>(m); }
  unsigned bits_ = 0;
};

using TMouseEvent = std::function<void(TComponent* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TComponent* sender, TShiftState shift, int x, int y)>;

}  // namespace ui
