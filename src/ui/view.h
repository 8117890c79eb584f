#pragma once
// The seam between the widget models and a platform: a view presents one component, and the
// factory makes the view that fits each kind of component.
#include <memory>

#include "platform/types.h"

namespace ui {

class TApplication;
class TForm;
class TPanel;
class TToolBar;
class TToolButton;
class TPageControl;
class TTabSheet;
class TProgressBar;
class TImageList;
class TPopupMenu;
class TTrayIcon;
class TTimer;
class TListBox;
class TComboBox;
class TLabel;
class TADOTable;
class TButton;
class TMemo;
class TGroupBox;
class TStaticText;
class TBitBtn;

// What of a component's state changed, so that its view can bring that part up to date.
enum class Aspect {
  Bounds,
  Visible,
  Enabled,
  Caption,
  Hint,
  Checked,
  Down,
  ImageIndex,
  Position,
  ActivePage,
  AlphaBlend,
  ZOrder,
  Painting,
  Items,       // the list's items were replaced
  ItemsAdded,  // items were appended to the list, the earlier ones left as they were
  ItemIndex,
};

class ComponentView {
 public:
  virtual ~ComponentView() = default;
  virtual void Changed(Aspect aspect) = 0;
};

// A window of its own: the view of a form or of the application.
class WindowView : public ComponentView {
 public:
  virtual platform::WindowId Handle() const = 0;
};

// The view of a tray icon: it can also show a balloon.
class TrayIconView : public ComponentView {
 public:
  virtual void ShowBalloon() = 0;
};

// The view of a popup menu: it shows the menu at a screen point and lets the user choose.
class PopupMenuView : public ComponentView {
 public:
  virtual void Popup(int x, int y) = 0;
};

// The sizes a platform's window frame adds around a form's client area.
struct FrameExtents {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

class ViewFactory {
 public:
  virtual ~ViewFactory() = default;
  // Every factory gives each form and the application a window; the other kinds may have none.
  virtual std::unique_ptr<WindowView> MakeApplicationView(TApplication&) = 0;
  virtual std::unique_ptr<WindowView> MakeView(TForm&) = 0;
  virtual std::unique_ptr<ComponentView> MakeView(TPanel&) = 0;
  virtual std::unique_ptr<ComponentView> MakeView(TToolBar&) = 0;
  virtual std::unique_ptr<ComponentView> MakeView(TToolButton&) = 0;
  virtual std::unique_ptr<ComponentView> MakeView(TPageControl&) = 0;
  virtual std::unique_ptr<ComponentView> MakeView(TTabSheet&) = 0;
  virtual std::unique_ptr<ComponentView> MakeView(TProgressBar&) = 0;
  virtual std::unique_ptr<ComponentView> MakeView(TImageList&) = 0;
  virtual std::unique_ptr<PopupMenuView> MakeView(TPopupMenu&) = 0;
  virtual std::unique_ptr<TrayIconView> MakeView(TTrayIcon&) = 0;
  virtual std::unique_ptr<ComponentView> MakeView(TTimer&) = 0;
  virtual std::unique_ptr<ComponentView> MakeView(TListBox&) = 0;
  virtual std::unique_ptr<ComponentView> MakeView(TComboBox&) = 0;
  virtual std::unique_ptr<ComponentView> MakeView(TButton&) = 0;
  virtual std::unique_ptr<ComponentView> MakeView(TMemo&) = 0;
  virtual std::unique_ptr<ComponentView> MakeView(TGroupBox&) = 0;
  virtual std::unique_ptr<ComponentView> MakeView(TStaticText&) = 0;
  virtual std::unique_ptr<ComponentView> MakeView(TBitBtn&) = 0;
  virtual std::unique_ptr<ComponentView> MakeView(TLabel&) = 0;
  virtual FrameExtents FormFrame(const TForm&) = 0;
};

// The message loop of the program's one thread.
class EventLoop {
 public:
  virtual ~EventLoop() = default;
  // Dispatches messages until it meets the quit message.
  virtual void Run() = 0;
  // Posts the quit message and returns at once.
  virtual void PostQuit() = 0;
  // Dispatches messages while the shown `form` stays visible, the thread's other windows taking no
  // input meanwhile. A quit message ends the run and is posted again for the loop outside it.
  virtual void RunModal(TForm& form) = 0;
};

// What a platform gives the widget layer.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual ViewFactory& Views() = 0;
  virtual EventLoop& Loop() = 0;
};

}  // namespace ui
