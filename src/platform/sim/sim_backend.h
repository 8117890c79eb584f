#pragma once
// The widget backend of the simulated desktop: each form and the application get a window on the
// simulated desktop; timers tick when a test lets time pass; tray balloons and popup menus are
// logged. The message loop runs a test's script of what happens while the program runs.
#include <functional>
#include <string>
#include <vector>

#include "platform/sim/sim_desktop.h"
#include "ui/view.h"

namespace sim {

struct BalloonShown {
  std::string title;
  std::string hint;
  int flags;
  int timeout;
};

class SimBackend : public ui::Backend, public ui::ViewFactory, public ui::EventLoop {
 public:
  explicit SimBackend(SimDesktop& desktop) : desktop_(desktop) {}

  // What happens while the message loop runs; the loop returns after it.
  std::function<void()> whileRunning;
  bool quitPosted = false;
  std::vector<BalloonShown> balloons;
  std::vector<platform::Point> popups;

  // Lets time pass: every enabled timer ticks once for each of its intervals that ends meanwhile.
  void AdvanceTime(unsigned milliseconds);
  // Frame a bordered simulated form adds around its client area.
  static constexpr ui::FrameExtents BorderedFrame{4, 20, 4, 4};

  ui::ViewFactory& Views() override { return *this; }
  ui::EventLoop& Loop() override { return *this; }
  void Run() override;
  void PostQuit() override { quitPosted = true; }

  std::unique_ptr<ui::WindowView> MakeApplicationView(ui::TApplication& application) override;
  std::unique_ptr<ui::WindowView> MakeView(ui::TForm& form) override;
  std::unique_ptr<ui::ComponentView> MakeView(ui::TPanel&) override { return nullptr; }
  std::unique_ptr<ui::ComponentView> MakeView(ui::TToolBar&) override { return nullptr; }
  std::unique_ptr<ui::ComponentView> MakeView(ui::TToolButton&) override { return nullptr; }
  std::unique_ptr<ui::ComponentView> MakeView(ui::TPageControl&) override { return nullptr; }
  std::unique_ptr<ui::ComponentView> MakeView(ui::TTabSheet&) override { return nullptr; }
  std::unique_ptr<ui::ComponentView> MakeView(ui::TProgressBar&) override { return nullptr; }
  std::unique_ptr<ui::ComponentView> MakeView(ui::TImageList&) override { return nullptr; }
  std::unique_ptr<ui::PopupMenuView> MakeView(ui::TPopupMenu& menu) override;
  std::unique_ptr<ui::TrayIconView> MakeView(ui::TTrayIcon& icon) override;
  std::unique_ptr<ui::ComponentView> MakeView(ui::TTimer& timer) override;
  std::unique_ptr<ui::ComponentView> MakeView(ui::TListBox&) override { return nullptr; }
  std::unique_ptr<ui::ComponentView> MakeView(ui::TComboBox&) override { return nullptr; }
  std::unique_ptr<ui::ComponentView> MakeView(ui::TGroupBox&) override { return nullptr; }
  std::unique_ptr<ui::ComponentView> MakeView(ui::TStaticText&) override { return nullptr; }
  std::unique_ptr<ui::ComponentView> MakeView(ui::TButton&) override { return nullptr; }
  std::unique_ptr<ui::ComponentView> MakeView(ui::TBitBtn&) override { return nullptr; }
  ui::FrameExtents FormFrame(const ui::TForm& form) override;

 private:
  friend class SimTimerView;
  struct RunningTimer {
    ui::TTimer* timer;
    unsigned elapsed;
  };
  SimDesktop& desktop_;
  std::vector<RunningTimer> timers_;
};

}  // namespace sim
