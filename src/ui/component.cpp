/*
 * Implements tearing down the ownership tree and making views across it when they are first
 * wanted.
 */
#include "ui/component.h"

namespace ui {

TComponent::~TComponent() { DestroyViews(); }

void TComponent::DestroyComponents() {
  while (!owned_.empty()) {
    // The child is popped from owned_ before BeforeDestruction runs and before it is destroyed.
    auto last = std::move(owned_.back());
    owned_.pop_back();
    last->BeforeDestruction();
    last.reset();
  }
}

void TComponent::CreateViews(ViewFactory& factory) {
  if (!presented_ && ViewWanted()) {
    presented_ = true;
    view_ = MakeView(factory);
  }
  for (auto& component : owned_) component->CreateViews(factory);
}

}  // namespace ui
