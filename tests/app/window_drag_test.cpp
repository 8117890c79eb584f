/*
 * Checks dragging the main window by its free surface: a left-button move shifts the form by the
 * pointer's travel from the last recorded press point, and the desktop window follows. Events
 * reach the deepest showing control under the point in its own coordinates, as the platform would
 * deliver them. Presses on children record nothing except on Panel1, which shares the press point
 * with the form. A last test checks which controls show the move cursor.
 */
#include <gtest/gtest.h>

#include <vector>

#include "support/program_fixture.h"

namespace vocamira {
namespace {

using ui::TMouseButton;
using ui::TShiftState;
using enum ui::TShiftStateMember;

// One mouse event at a client point of the main window, given to the control under the point as
// the platform would: the deepest showing child that holds it, in that child's coordinates.
struct MouseEvent {
  enum { Press, Move } kind;
  int x, y;
  TShiftState shift;
  // Only presses use the button; moves read the held buttons from shift.
  TMouseButton button = TMouseButton::mbLeft;
};

// Takes the first showing child, in Controls() order, whose bounds hold the point, and descends
// into it if it is windowed. x and y are rewritten into the found control's coordinates; the
// parent itself is returned when no child holds the point.
ui::TControl& ControlAt(ui::TWinControl& parent, int& x, int& y) {
  for (ui::TControl* child : parent.Controls()) {
    bool inside = x >= child->Left() && x < child->Left() + child->Width() && y >= child->Top() &&
                  y < child->Top() + child->Height();
    // Bounds are half-open: a 21-pixel panel at top 0 holds y 0 to 20, so y 21 reaches the form.
    if (!child->Showing() || !inside) continue;
    x -= child->Left();
    y -= child->Top();
    auto* container = dynamic_cast<ui::TWinControl*>(child);
    return container ? ControlAt(*container, x, y) : *child;
  }
  return parent;
}

void Give(const MouseEvent& event) {
  int x = event.x, y = event.y;
  ui::TControl& control = ControlAt(*Fmain, x, y);
  if (event.kind == MouseEvent::Press)
    control.MouseDown(event.button, event.shift, x, y);
  else
    control.MouseMove(event.shift, x, y);
}

constexpr auto Press = MouseEvent::Press;
constexpr auto Move = MouseEvent::Move;

// An event sequence and the form's expected travel in pixels.
struct DragCase {
  const char* name;
  std::vector<MouseEvent> events;
  int movedRight, movedDown;
};

class WindowDragTest : public testing::ProgramTest, public ::testing::WithParamInterface<DragCase> {};

// In the typing mode the form's free surface is the band between the tool bar's panel (21 pixels)
// and the progress bar (the last 10 of the 36-pixel client area): y 21 to 25.
TEST_P(WindowDragTest, MovesByThePointersTravelFromTheLastPress) {
  RunProgram([&] {
    int left = Fmain->Left(), top = Fmain->Top();
    for (const MouseEvent& event : GetParam().events) Give(event);
    EXPECT_EQ(Fmain->Left(), left + GetParam().movedRight);
    EXPECT_EQ(Fmain->Top(), top + GetParam().movedDown);
    // The simulated desktop window must move too, not only the form's own fields.
    EXPECT_EQ(MainWindow().rect.left, Fmain->Left());
    EXPECT_EQ(MainWindow().rect.top, Fmain->Top());
  });
}

// Only the left button held, the state a drag needs.
const TShiftState Left{ssLeft};

// Each move is measured from the last press, not the last move. In EveryMoveCounts, 75,25 adds 5,2
// and 71,22 adds 1,-1, for 6,1. NoPressBefore measures from 0,0. In
// PressOnTheToolBarRecordsNothing the press at 30,5 reaches a child, so 70,23 stays the press
// point. In MovesOverChildrenMoveNothing, y 30 falls in the progress bar's last 10 rows. No clamp
// applies at the screen edge.
INSTANTIATE_TEST_SUITE_P(
    Sequences, WindowDragTest,
    ::testing::Values(
        DragCase{"PressThenMove", {{Press, 70, 23, Left}, {Move, 75, 25, Left}}, 5, 2},
        DragCase{"EveryMoveCounts", {{Press, 70, 23, Left}, {Move, 75, 25, Left}, {Move, 71, 22, Left}}, 6, 1},
        DragCase{"PressWithoutMove", {{Press, 70, 23, Left}}, 0, 0},
        DragCase{"RightButtonOnly", {{Press, 70, 23, Left}, {Move, 75, 25, {ssRight}}}, 0, 0},
        DragCase{"MiddleButtonOnly", {{Press, 70, 23, Left}, {Move, 75, 25, {ssMiddle}}}, 0, 0},
        DragCase{"NoButton", {{Press, 70, 23, Left}, {Move, 75, 25, {}}}, 0, 0},
        DragCase{"WithShift", {{Press, 70, 23, Left}, {Move, 75, 25, {ssLeft, ssShift}}}, 5, 2},
        DragCase{"WithCtrl", {{Press, 70, 23, Left}, {Move, 75, 25, {ssCtrl, ssLeft}}}, 5, 2},
        DragCase{"WithAlt", {{Press, 70, 23, Left}, {Move, 75, 25, {ssAlt, ssLeft}}}, 5, 2},
        DragCase{"WithTheOtherButtons", {{Press, 70, 23, Left}, {Move, 75, 25, {ssLeft, ssRight, ssMiddle}}}, 5, 2},
        DragCase{"NoPressBefore", {{Move, 10, 22, Left}}, 10, 22},
        DragCase{"RightPressRecordsItsPoint",
                 {{Press, 70, 23, {ssRight}, TMouseButton::mbRight}, {Move, 80, 21, Left}},
                 10,
                 -2},
        DragCase{"MiddlePressRecordsItsPoint",
                 {{Press, 20, 24, {ssMiddle}, TMouseButton::mbMiddle}, {Move, 10, 24, Left}},
                 -10,
                 0},
        DragCase{"PressOnTheToolBarRecordsNothing",
                 {{Press, 70, 23, Left}, {Press, 30, 5, Left}, {Move, 75, 23, Left}},
                 5,
                 0},
        DragCase{
            "MovesOverChildrenMoveNothing", {{Press, 70, 23, Left}, {Move, 30, 5, Left}, {Move, 75, 30, Left}}, 0, 0},
        DragCase{"PastTheScreenEdge", {{Press, 70, 23, Left}, {Move, 3070, 2023, Left}}, 3000, 2000}),
    [](const auto& info) { return std::string(info.param.name); });

// Coordinates are not translated between Panel1 and the form: a press at 10,10 on the panel and a
// move to 15,22 on the form give 5,12. Then 40,22 on the form and 30,20 on the panel add -10,-2,
// for -5,10.
TEST_F(WindowDragTest, Panel1SharesThePressPointWithTheForm) {
  RunProgram([&] {
    int left = Fmain->Left(), top = Fmain->Top();
    Fmain->Panel1->MouseDown(TMouseButton::mbLeft, Left, 10, 10);
    Fmain->MouseMove(Left, 15, 22);
    EXPECT_EQ(Fmain->Left(), left + 5);
    EXPECT_EQ(Fmain->Top(), top + 12);
    Fmain->MouseDown(TMouseButton::mbLeft, Left, 40, 22);
    Fmain->Panel1->MouseMove(Left, 30, 20);
    EXPECT_EQ(Fmain->Left(), left - 5);
    EXPECT_EQ(Fmain->Top(), top + 10);
  });
}

TEST_F(WindowDragTest, OnlyTheFormAndPanel1ShowTheMoveCursor) {
  RunProgram([&] {
    EXPECT_EQ(Fmain->Cursor(), ui::TCursor::crSizeAll);
    EXPECT_EQ(Fmain->Panel1->Cursor(), ui::TCursor::crSizeAll);
    // The casts give the initializer list a single element type.
    for (ui::TControl* control :
         {static_cast<ui::TControl*>(Fmain->ToolBar1), static_cast<ui::TControl*>(Fmain->Panel2),
          static_cast<ui::TControl*>(Fmain->ProgressBar1)}) {
      EXPECT_EQ(control->Cursor(), ui::TCursor::crDefault) << control->Name();
    }
  });
}

}  // namespace
}  // namespace vocamira
