#pragma once
// Binds a form's handler method to a component's event.
#include "ui/component.h"

namespace ui {

template <class Form>
TNotifyEvent Handler(Form* form, void (Form::*method)(TComponent*)) {
  return [form, method](TComponent* sender) { (form->*method)(sender); };
}

}  // namespace ui
