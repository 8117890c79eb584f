/*
 * Gives each form and the application a window on the simulated desktop that follows its form,
 * logs tray balloons and popup positions into the backend's public vectors, and drives timers from
 * a list that SimTimerView keeps in step with each timer's lifetime. Run and RunModal each take
 * the next script the test set, so a script serves one loop at most. AdvanceTime then ticks the
 * listed timers by simulated milliseconds.
 */
#include "platform/sim/sim_backend.h"

#include <algorithm>
#include <stdexcept>

#include "ui/application.h"
#include "ui/menu.h"
#include "ui/timer.h"
#include "ui/tray_icon.h"

namespace sim {
namespace {

// A top-level window on the simulated desktop that follows its model.
class SimWindowView : public ui::WindowView {
 public:
  // Registers the window first so id_ is valid, then copies the form's current bounds into it;
  // MakeView already seeded the caption and visibility.
  SimWindowView(SimDesktop& desktop, SimWindow window, ui::TForm* form)
      : desktop_(desktop), id_(desktop.AddWindow(std::move(window))), form_(form) {
    Changed(ui::Aspect::Bounds);
  }
  // The window leaves the desktop with its view; ids are never handed out again, so a stale id
  // finds nothing.
  ~SimWindowView() override { desktop_.RemoveWindow(id_); }
  platform::WindowId Handle() const override { return id_; }

  // Pulls only the changed aspect from the form into the desktop's model. The application's view
  // has no form and ignores every change, and so does a view whose window is no longer on the
  // desktop.
  void Changed(ui::Aspect aspect) override {
    SimWindow* window = desktop_.Window(id_);
    if (!form_ || !window) return;
    switch (aspect) {
      case ui::Aspect::Bounds:
        // The form keeps left, top, width and height while the model keeps edges: a form at 10,20
        // sized 300 by 200 gives {10, 20, 310, 220}.
        window->rect = {form_->Left(), form_->Top(), form_->Left() + form_->Width(), form_->Top() + form_->Height()};
        break;
      case ui::Aspect::Visible:
        window->visible = form_->Visible();
        break;
      case ui::Aspect::Caption:
        window->caption = form_->Caption();
        break;
      case ui::Aspect::AlphaBlend:
        // Without alpha blending the window counts as opaque, 255.
        window->alpha = form_->AlphaBlend() ? form_->AlphaBlendValue() : 255;
        break;
      case ui::Aspect::ZOrder:
        // The model keeps no window order, only how many times the window was raised.
        ++window->raised;
        break;
      default:
        break;
    }
  }

 private:
  SimDesktop& desktop_;
  platform::WindowId id_;
  ui::TForm* form_;
};

class SimTrayView : public ui::TrayIconView {
 public:
  SimTrayView(ui::TTrayIcon& icon, std::vector<BalloonShown>& log) : icon_(icon), log_(log) {}
  void Changed(ui::Aspect) override {}
  void ShowBalloon() override {
    log_.push_back(
        {icon_.BalloonTitle(), icon_.BalloonHint(), static_cast<int>(icon_.BalloonFlags()), icon_.BalloonTimeout()});
  }

 private:
  ui::TTrayIcon& icon_;
  std::vector<BalloonShown>& log_;
};

class SimPopupView : public ui::PopupMenuView {
 public:
  explicit SimPopupView(std::vector<platform::Point>& log) : log_(log) {}
  void Changed(ui::Aspect) override {}
  void Popup(int x, int y) override { log_.push_back({x, y}); }

 private:
  std::vector<platform::Point>& log_;
};

}  // namespace

// Lives outside the unnamed namespace because SimBackend befriends sim::SimTimerView, which is
// what lets it add and remove its own entry in timers_.
class SimTimerView : public ui::ComponentView {
 public:
  SimTimerView(SimBackend& backend, ui::TTimer& timer) : backend_(backend), timer_(&timer) {
    // Counting starts at zero when the view is made, whatever the timer's state.
    backend_.timers_.push_back({timer_, 0});
  }
  ~SimTimerView() override {
    // Drops this timer's entry so AdvanceTime never reaches a destroyed timer.
    std::erase_if(backend_.timers_, [this](const SimBackend::RunningTimer& t) { return t.timer == timer_; });
  }
  void Changed(ui::Aspect) override {}

 private:
  SimBackend& backend_;
  ui::TTimer* timer_;
};

void SimBackend::Run() {
  // Without a script the loop returns at once.
  if (!whileRunning) return;
  auto script = std::move(whileRunning);
  // A moved-from std::function is valid but unspecified, so it is cleared explicitly; the script
  // may then set a new whileRunning for the next Run.
  whileRunning = nullptr;
  script();
}

// A real modal run waits for the user or the quit message; here a run that the test's script ends
// neither way is the test's fault, so it fails loudly instead of returning with the window open.
void SimBackend::RunModal(ui::TForm& form) {
  // Recorded before the script check, so a failed run still shows in modalRuns.
  modalRuns.push_back(&form);
  if (whileModal.empty()) throw std::logic_error("no script for the modal run of " + form.ClassName());
  auto script = std::move(whileModal.front());
  whileModal.pop_front();
  script(form);
  if (form.Visible() && !quitPosted) throw std::logic_error("the script left the modal " + form.ClassName() + " open");
}

// Counts single milliseconds: with an interval of 100, AdvanceTime(250) ticks at 100 and at 200
// and leaves 50 counted toward the next tick. A disabled timer or one with interval 0 keeps its
// count without advancing it.
void SimBackend::AdvanceTime(unsigned milliseconds) {
  for (unsigned step = 0; step < milliseconds; ++step) {
    for (std::size_t i = 0; i < timers_.size(); ++i) {
      RunningTimer& running = timers_[i];
      if (!running.timer->Enabled() || running.timer->Interval() == 0) continue;
      if (++running.elapsed < running.timer->Interval()) continue;
      // Reset before Tick so the next period starts counting on the following millisecond.
      running.elapsed = 0;
      running.timer->Tick();
    }
  }
}

std::unique_ptr<ui::WindowView> SimBackend::MakeApplicationView(ui::TApplication&) {
  // No form stands behind the application window, so after creation its view never changes the
  // model.
  return std::make_unique<SimWindowView>(desktop_, SimWindow{.className = "TApplication"}, nullptr);
}

std::unique_ptr<ui::WindowView> SimBackend::MakeView(ui::TForm& form) {
  SimWindow window{.className = form.ClassName(), .caption = form.Caption(), .visible = form.Visible()};
  return std::make_unique<SimWindowView>(desktop_, std::move(window), &form);
}

std::unique_ptr<ui::PopupMenuView> SimBackend::MakeView(ui::TPopupMenu&) {
  return std::make_unique<SimPopupView>(popups);
}

std::unique_ptr<ui::TrayIconView> SimBackend::MakeView(ui::TTrayIcon& icon) {
  return std::make_unique<SimTrayView>(icon, balloons);
}

std::unique_ptr<ui::ComponentView> SimBackend::MakeView(ui::TTimer& timer) {
  return std::make_unique<SimTimerView>(*this, timer);
}

ui::FrameExtents SimBackend::FormFrame(const ui::TForm& form) {
  // A borderless form gets no frame; every other border style gets the same fixed BorderedFrame.
  return form.BorderStyle() == ui::TBorderStyle::bsNone ? ui::FrameExtents{} : BorderedFrame;
}

}  // namespace sim
