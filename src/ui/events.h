/*
 * Wraps a form's member function as one of the event types, picking the overload by the member's
 * signature. Each lambda copies the form pointer and the member pointer. The form must therefore
 * outlive any event that holds the result.
 */
#pragma once
// Binds a form's handler method to a component's event.
#include "ui/component.h"
#include "ui/mouse.h"

namespace ui {

template <class Form>
TNotifyEvent Handler(Form* form, void (Form::*method)(TComponent*)) {
  return [form, method](TComponent* sender) { (form->*method)(sender); };
}

template <class Form>
TMouseEvent Handler(Form* form, void (Form::*method)(TComponent*, TMouseButton, TShiftState, int, int)) {
  return [form, method](TComponent* sender, TMouseButton button, TShiftState shift, int x, int y) {
    (form->*method)(sender, button, shift, x, y);
  };
}

template <class Form>
TMouseMoveEvent Handler(Form* form, void (Form::*method)(TComponent*, TShiftState, int, int)) {
  return [form, method](TComponent* sender, TShiftState shift, int x, int y) { (form->*method)(sender, shift, x, y); };
}

}  // namespace ui
