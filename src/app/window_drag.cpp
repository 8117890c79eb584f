// Dragging the window by the form's free surface or Panel1: each press records its point, and
// each move with the left button held moves the window by the pointer's travel from that point.
#include "app/umain.h"

namespace vocamira {

void TFmain::FormMouseDown(ui::TComponent*, ui::TMouseButton, ui::TShiftState, int X, int Y) {
  DragStartX = X;
  DragStartY = Y;
}

void TFmain::Panel1MouseDown(ui::TComponent* Sender, ui::TMouseButton Button, ui::TShiftState Shift, int X, int Y) {
  FormMouseDown(Sender, Button, Shift, X, Y);
}

// Left and top are two moves: the top is read again after the left has moved the window.
void TFmain::FormMouseMove(ui::TComponent*, ui::TShiftState Shift, int X, int Y) {
  if (!Shift.Contains(ui::TShiftStateMember::ssLeft)) return;
  SetLeft(Left() + X - DragStartX);
  SetTop(Top() + Y - DragStartY);
}

void TFmain::Panel1MouseMove(ui::TComponent* Sender, ui::TShiftState Shift, int X, int Y) {
  FormMouseMove(Sender, Shift, X, Y);
}

}  // namespace vocamira
