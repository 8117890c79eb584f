#pragma once
// TComponent: a named part of a window that its owner creates and destroys. A component may have
// a view: the platform's presentation of it (a real control on Windows, a simulated window in
// tests). Program code changes the model; the model tells its view what changed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/view.h"

namespace ui {

class TComponent;
using TNotifyEvent = std::function<void(TComponent* sender)>;

class TComponent {
 public:
  TComponent() = default;
  virtual ~TComponent();
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Creates a component owned by this one; owned components are destroyed in reverse order of
  // creation, before this one's view.
  template <class T, class... Args>
  T* Create(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    owned_.push_back(std::move(component));
    return raw;
  }

  // The components this one owns, in creation order.
  int ComponentCount() const { return static_cast<int>(owned_.size()); }
  TComponent* Components(int index) const { return owned_.at(index).get(); }

  // Lets the platform present this component and, in creation order, every component it owns,
  // each that wants a view and has none yet.
  void CreateViews(ViewFactory& factory);
  ComponentView* View() const { return view_.get(); }

 protected:
  // Runs just before the owner destroys this component.
  virtual void BeforeDestruction() {}
  void Changed(Aspect aspect) const {
    if (view_) view_->Changed(aspect);
  }
  virtual std::unique_ptr<ComponentView> MakeView(ViewFactory&) { return nullptr; }
  // Whether the platform is to present the component now; the ones that say no are asked again at
  // the next CreateViews.
  virtual bool ViewWanted() const { return true; }
  void DestroyComponents();
  // Destroys the owned components and then this component's view; a class whose view may still
  // call into it calls this from its own destructor, before its members go.
  void DestroyViews() {
    DestroyComponents();
    view_.reset();
  }

 private:
  std::string name_;
  std::vector<std::unique_ptr<TComponent>> owned_;
  std::unique_ptr<ComponentView> view_;
  bool presented_ = false;  // the factory was asked for a view (it may have given none)
};

}  // namespace ui
