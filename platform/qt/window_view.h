// One open window of the Qt display: the widgets laid out from the window
// model, brought in line with it by Sync, and the clerk's raw actions queued
// for the window's loop.
//
//   WindowView view(window, [&](const WindowView&) { loop.quit(); },
//                   [&](std::exception_ptr e) { error = e; loop.quit(); });
//   view.Sync();                         // the model's values, states, rows and focus shown
//   view.show();
//   loop.exec();                         // the clerk acts
//   ClerkAction a;
//   view.TakeAction(a);                  // {kType, feq, "Peña"}
//
// Layout, in declaration order within each container (the window, a tab, a
// group, an option): a prompt starts a row and the control after it stands
// beside it; a lookup button ("...") or a calendar button ("C") and display
// strings after an entry stay on its row; consecutive buttons share a row;
// groups, sheets and lists take whole rows. The window's own buttons (outside
// any tab or group) go to a bar at the bottom, the status zones below it.
#pragma once

#include <QWidget>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/window.h"

class QGridLayout;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QStatusBar;
class QTabWidget;
class QTableView;

namespace kper::ui {

class GroupedHeader;
class ListModel;

class WindowView : public QWidget {
  Q_OBJECT

 public:
  // `acted` runs after each action is queued; `failed` gets what an event
  // handler threw (nothing escapes into Qt).
  WindowView(const Window& window, std::function<void(const WindowView&)> acted,
             std::function<void(std::exception_ptr)> failed);
  ~WindowView() override;

  const Window& window() const { return window_; }

  // Brings every widget in line with the model.
  void Sync();
  // The oldest queued action; false when there is none.
  bool TakeAction(ClerkAction& action);

  // A key press or shortcut override meant for a widget of this window (the
  // display's application filter passes them on): true when it was taken as
  // an action (an alerted key, Esc, a list's moves past its rows).
  bool HandleKey(QObject* receiver, QKeyEvent* e);

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  struct Shown {
    QWidget* widget = nullptr;        // the control's widget; a tab: its page
    QLabel* prompt = nullptr;         // the prompt it stands beside (its buddy)
    int partner = 0;                  // a prompt: the control it labels
    QTabWidget* tabs = nullptr;       // a tab: its sheet
    QTableView* table = nullptr;      // a list
    ListModel* model = nullptr;
    GroupedHeader* header = nullptr;
    std::string image;                // an image: the file it shows
  };

  void Build();
  void Place(int container, QWidget* host, QGridLayout* grid);
  QWidget* Make(const Control& c, QWidget* host);
  QWidget* MakeList(const Control& c, QWidget* host);
  void Connect(const Control& c, QWidget* widget);
  void SyncControl(const Control& c);
  void SyncRadios(const Control& option);
  void SyncList(const Control& c);
  void SyncStatus();
  void ApplyColumns(const Control& list, Shown& s);
  bool ListKey(const Control& list, QKeyEvent* e);

  void Push(ClerkAction action);
  int FeqOf(QObject* o) const;
  bool Quiet() const { return syncing_ || closing_; }
  template <typename F>
  void Guard(F&& f) noexcept {
    try {
      f();
    } catch (...) {
      failed_(std::current_exception());
    }
  }

  const Window& window_;
  std::function<void(const WindowView&)> acted_;
  std::function<void(std::exception_ptr)> failed_;
  std::vector<Shown> shown_;             // by feq; [0] unused
  std::vector<std::vector<int>> kids_;   // controls in each container, in order; [0] the window's
  QHBoxLayout* button_bar_ = nullptr;
  QStatusBar* status_bar_ = nullptr;
  std::vector<QLabel*> zones_;
  std::deque<ClerkAction> pending_;
  int synced_focus_ = 0;
  Qt::KeyboardModifiers header_modifiers_;
  bool syncing_ = false;
  bool closing_ = false;
};

}  // namespace kper::ui
