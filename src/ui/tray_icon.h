/*
 * Models the notification-area icon: its hint, its visibility, an optional popup menu, and the
 * title, text, flags and timeout of a balloon. Hint and visibility changes notify the view through
 * Changed. The balloon fields are only stored until ShowBalloonHint asks the view to show the
 * balloon. MakeView records the view it creates, so a balloon can appear only after a view exists.
 */
#pragma once
// TTrayIcon: the notification-area icon with its hint, popup menu and balloon.
#include <string>

#include "ui/component.h"

namespace ui {

class TPopupMenu;

enum class TBalloonFlags { bfNone, bfInfo, bfWarning, bfError };

class TTrayIcon : public TComponent {
 public:
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string hint) {
    hint_ = std::move(hint);
    Changed(Aspect::Hint);
  }
  TPopupMenu* PopupMenu() const { return popupMenu_; }
  // Keeps only the pointer; RightClick does nothing while it is null.
  void SetPopupMenu(TPopupMenu* menu) { popupMenu_ = menu; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) {
    visible_ = visible;
    Changed(Aspect::Visible);
  }

  int BalloonTimeout() const { return balloonTimeout_; }
  // Stored without notifying the view, as are the other balloon fields.
  void SetBalloonTimeout(int milliseconds) { balloonTimeout_ = milliseconds; }
  const std::string& BalloonTitle() const { return balloonTitle_; }
  void SetBalloonTitle(std::string title) { balloonTitle_ = std::move(title); }
  TBalloonFlags BalloonFlags() const { return balloonFlags_; }
  void SetBalloonFlags(TBalloonFlags flags) { balloonFlags_ = flags; }
  const std::string& BalloonHint() const { return balloonHint_; }
  void SetBalloonHint(std::string hint) { balloonHint_ = std::move(hint); }
  void ShowBalloonHint();

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  // The user's clicks on the icon; a right click opens the popup menu at the pointer.
  void Click();
  void DblClick();
  void RightClick(int x, int y);

 protected:
  std::unique_ptr<ComponentView> MakeView(ViewFactory& factory) override;

 private:
  std::string hint_;
  TPopupMenu* popupMenu_ = nullptr;
  bool visible_ = false;
  // Milliseconds, as the setter's parameter name says.
  int balloonTimeout_ = 3000;
  std::string balloonTitle_;
  TBalloonFlags balloonFlags_ = TBalloonFlags::bfNone;
  std::string balloonHint_;
  // Points at the view that MakeView created and handed back. It is null before that, and
  // ShowBalloonHint then does nothing.
  TrayIconView* view_ = nullptr;
};

}  // namespace ui
