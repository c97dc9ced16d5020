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
//
// Every window fits a 1366x768 screen at the default font (kWindowRoom*): a
// tall sheet lays its tabs out in as many columns as it takes, all its tabs
// alike (a tall window of fields without a list does the same), the rows
// running down the first column and on into the next; then lists show fewer
// rows; a scroll area is the last resort. Enter in an entry moves on as Tab
// does; lookup and calendar buttons are no Tab stops; a window opened for
// viewing shows its entries read-only.
#pragma once

#include <QWidget>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/window.h"

class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QStatusBar;
class QTabWidget;
class QTableView;
class QVBoxLayout;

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

  // The model's focus is shown again at the next Sync, wherever the keyboard
  // went meanwhile (a window over this one closed).
  void Refocus();

  // The laid-out size, within the screen's room (a scroll area when it must).
  QSize sizeHint() const override;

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
    int rows = 0;                     // a list: the rows it shows at once (0: the model's)
    std::string image;                // an image: the file it shows
  };
  // One place in a container's grid: a widget, or a row of them (an entry and
  // what stands beside it, a row of buttons).
  struct Item {
    QWidget* widget = nullptr;
    QLayout* layout = nullptr;
    int column = 0;
    int span = 1;                     // -1: to the grid's right edge
    Qt::Alignment align;
  };
  struct Row {
    std::vector<Item> items;
    bool expands = false;             // a list or a sheet: takes the height left over
  };
  // A container's controls as rows, laid out in one or more columns.
  struct Pane {
    QBoxLayout* box = nullptr;        // the columns side by side
    std::vector<Row> rows;
    int columns = 1;
    bool splits = true;               // no row expands, so the rows may run on into further columns
    bool capped = false;              // one more column would be wider than the screen
  };

  void Build();
  void Place(int container, QWidget* host);
  void Arrange(int container, int columns);
  std::vector<std::size_t> ColumnStarts(const Pane& pane, int columns) const;
  int RowHeight(const Row& row) const;
  void Fit();
  QSize Measure();
  void SetListHeight(const Control& list, Shown& s);
  QWidget* Make(const Control& c, QWidget* host);
  QWidget* MakeList(const Control& c, QWidget* host);
  void Connect(const Control& c, QWidget* widget);
  void SyncControl(const Control& c);
  void SyncRadios(const Control& option);
  void SyncList(const Control& c);
  void SyncStatus();
  void ApplyColumns(const Control& list, Shown& s);
  bool ListKey(const Control& list, QKeyEvent* e);
  bool TakesKeys(const QWidget* w) const;
  QWidget* FocusTarget(int feq) const;
  QWidget* FirstField() const;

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
  std::vector<Pane> panes_;              // by container; [0] the window's body
  QVBoxLayout* root_ = nullptr;
  QWidget* body_ = nullptr;
  QSize scrolled_size_;                  // valid once the body scrolls
  bool fitted_ = false;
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
