#include "platform/qt/qt_display.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QMessageBox>
#include <QCoreApplication>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/qt/preview_dialog.h"
#include "platform/qt/window_view.h"
#include "platform/runtime/paths.h"
#include "platform/ui/desktop.h"

namespace kper::ui {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// The buttons of a message box, with the desktop's Spanish labels.
struct MessageButton {
  int bit;
  QMessageBox::StandardButton standard;
  const char* label;
};
constexpr MessageButton kButtons[] = {
    {kButtonOk, QMessageBox::Ok, "&Aceptar"},           {kButtonYes, QMessageBox::Yes, "&Sí"},
    {kButtonNo, QMessageBox::No, "&No"},                {kButtonAbort, QMessageBox::Abort, "A&nular"},
    {kButtonRetry, QMessageBox::Retry, "&Reintentar"},  {kButtonIgnore, QMessageBox::Ignore, "&Omitir"},
    {kButtonCancel, QMessageBox::Cancel, "&Cancelar"},  {kButtonHelp, QMessageBox::Help, "Ay&uda"},
};

QMessageBox::Icon MessageIcon(Icon icon) {
  switch (icon) {
    case Icon::kInformation: return QMessageBox::Information;
    case Icon::kQuestion: return QMessageBox::Question;
    case Icon::kExclamation: return QMessageBox::Warning;
    case Icon::kHand: return QMessageBox::Critical;
    case Icon::kNone: break;
  }
  return QMessageBox::NoIcon;
}

// "Imagenes|*.jpg;*.png|Todos|*.*" as Qt's name filters.
QStringList NameFilters(const std::string& filters) {
  QStringList parts = Q(filters).split(QLatin1Char('|'));
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns;
    for (QString p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
      p = p.trimmed();
      patterns << (p == QLatin1String("*.*") ? QStringLiteral("*") : p);  // every file, dotted or not
    }
    if (patterns.isEmpty()) continue;
    out << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
  }
  return out;
}

int g_argc = 1;
char g_name[] = "kper";
char* g_argv[] = {g_name, nullptr};

}  // namespace

struct QtDisplay::Impl : public QObject {
  struct Running {
    QEventLoop* loop;
    WindowView* view;
  };

  std::unique_ptr<QApplication> owned_app;
  std::vector<std::unique_ptr<WindowView>> views;  // in the order they opened: the innermost last
  std::vector<Running> running;                    // WaitAction's loops, the innermost last
  // Windows within reach while others wait over them, and who takes what the clerk does there.
  std::map<const WindowView*, std::function<void(const ClerkAction&)>> reachable;
  std::exception_ptr error;

  WindowView* Find(const Window& w) const {
    for (const auto& v : views)
      if (&v->window() == &w) return v.get();
    return nullptr;
  }

  QWidget* Parent() const { return views.empty() ? nullptr : views.back().get(); }

  // The newest open window the clerk cannot reach while another waits: the
  // one a new window stands over and holds.
  WindowView* Under() const {
    for (auto it = views.rbegin(); it != views.rend(); ++it)
      if (!reachable.count(it->get())) return it->get();
    return nullptr;
  }

  void Acted(const WindowView* view) {
    for (const Running& r : running)
      if (r.view == view) r.loop->quit();
    // A window within reach acted while another waits: the innermost wait hands it over.
    if (reachable.count(view) && !running.empty() && running.back().view != view) running.back().loop->quit();
  }

  // What the clerk did in the windows within reach, other than `waiting`,
  // handed to their takers (which may open and close windows).
  void TakeReachable(const WindowView* waiting) {
    bool again = true;
    while (again) {
      again = false;
      for (const auto& v : views) {
        WindowView* view = v.get();
        auto it = reachable.find(view);
        if (view == waiting || it == reachable.end()) continue;
        ClerkAction action;
        if (!view->TakeAction(action)) continue;
        std::function<void(const ClerkAction&)> take = it->second;
        take(action);
        // The windows may have changed under the loop; the one reached shows what it did.
        for (const auto& still : views)
          if (still.get() == view) view->Sync();
        again = true;
        break;
      }
    }
  }

  void Failed(std::exception_ptr e) {
    if (!error) error = e;
    if (!running.empty()) running.back().loop->quit();
  }

  // The window the clerk works in: the newest one the others wait under.
  WindowView* Innermost() const {
    WindowView* view = Under();
    return view ? view : views.empty() ? nullptr : views.back().get();
  }

  // The keyboard back in the window the clerk works in, once a window or a
  // dialog over it went away.
  void Reactivate() {
    if (WindowView* view = Innermost()) {
      view->raise();
      view->activateWindow();
    }
  }

  // What an event handler threw, thrown here, outside Qt.
  void Rethrow() {
    if (!error) return;
    std::exception_ptr e = std::exchange(error, nullptr);
    std::rethrow_exception(e);
  }

  // Keys go to the window they were typed in, before its widgets and Qt's shortcuts see them.
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() != QEvent::KeyPress && e->type() != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget) return false;
    auto* view = qobject_cast<WindowView*>(widget->window());
    if (!view || std::none_of(views.begin(), views.end(), [&](const auto& v) { return v.get() == view; }))
      return false;
    return view->HandleKey(watched, static_cast<QKeyEvent*>(e));
  }
};

QtDisplay::QtDisplay() : impl_(std::make_unique<Impl>()) {
  if (!QCoreApplication::instance()) {
    impl_->owned_app = std::make_unique<QApplication>(g_argc, g_argv);
  } else if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    throw std::runtime_error("the Qt display needs a QApplication, and the process runs one without widgets");
  }
  qApp->installEventFilter(impl_.get());
  previous_ = HasDisplay() ? &CurrentDisplay() : nullptr;
  SetCurrentDisplay(this);
}

QtDisplay::~QtDisplay() {
  if (HasDisplay() && &CurrentDisplay() == this) SetCurrentDisplay(previous_);
  while (!impl_->views.empty()) impl_->views.pop_back();
  if (qApp) qApp->removeEventFilter(impl_.get());
  std::unique_ptr<QApplication> app = std::move(impl_->owned_app);
  impl_.reset();
}

void QtDisplay::Open(Window& w) {
  if (WindowView* view = impl_->Find(w)) {
    view->Sync();
    view->raise();
    return;
  }
  Impl* impl = impl_.get();
  auto view = std::make_unique<WindowView>(
      w, [impl](const WindowView& v) { impl->Acted(&v); }, [impl](std::exception_ptr e) { impl->Failed(e); });
  WindowView* raw = view.get();
  WindowView* under = impl->Under();
  impl->views.push_back(std::move(view));
  raw->Sync();
  // The newest window is the one the clerk works in: the windows under it
  // wait, and the desktop keeps it over them. A window within reach (the
  // menu) is under none of them.
  raw->setWindowModality(Qt::WindowModal);
  raw->winId();
  if (under) raw->windowHandle()->setTransientParent(under->windowHandle());
  raw->adjustSize();
  raw->show();
  raw->raise();
  raw->activateWindow();
}

void QtDisplay::Close(Window& w) {
  auto& views = impl_->views;
  auto it = std::find_if(views.begin(), views.end(), [&](const auto& v) { return &v->window() == &w; });
  if (it == views.end()) return;
  std::unique_ptr<WindowView> view = std::move(*it);
  views.erase(it);
  impl_->reachable.erase(view.get());
  view.reset();
  if (WindowView* back = impl_->Innermost()) {
    // The window the clerk comes back to takes the keyboard where its model has it.
    back->Refocus();
    back->Sync();
    impl_->Reactivate();
  }
}

void QtDisplay::KeepReachable(Window& w, std::function<void(const ClerkAction&)> take) {
  if (!impl_->Find(w)) Open(w);
  WindowView* view = impl_->Find(w);
  impl_->reachable[view] = std::move(take);
}

ClerkAction QtDisplay::WaitAction(Window& w) {
  if (!impl_->Find(w)) Open(w);
  WindowView* view = impl_->Find(w);
  view->Sync();
  ClerkAction action;
  while (!view->TakeAction(action)) {
    QEventLoop loop;
    bool timed_out = false;
    QTimer timer;
    if (w.timer() > 0) {
      timer.setSingleShot(true);
      QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        timed_out = true;
        loop.quit();
      });
      timer.start(w.timer() * 10);
    }
    impl_->running.push_back({&loop, view});
    loop.exec();
    impl_->running.pop_back();
    impl_->Rethrow();
    if ((view = impl_->Find(w))) impl_->TakeReachable(view);
    view = impl_->Find(w);
    if (!view) return ClerkAction{};  // closed under its own loop: as if the clerk closed it
    if (timed_out && !view->TakeAction(action)) {
      action = ClerkAction{};
      action.kind = ClerkAction::Kind::kTimer;
      return action;
    }
    if (timed_out) return action;
  }
  return action;
}

int QtDisplay::Message(const MessageBox& m) {
  QMessageBox box(impl_->Parent());
  box.setWindowTitle(Q(m.caption));
  box.setTextFormat(Qt::PlainText);
  box.setText(Q(MessageLines(m.text, "\n")));
  box.setIcon(MessageIcon(m.icon));
  int buttons = m.buttons ? m.buttons : kButtonOk;
  int default_button = (buttons & m.default_button) ? m.default_button : 0;  // 0: the first of them
  std::map<QAbstractButton*, int> bits;
  QPushButton* escape = nullptr;
  for (const MessageButton& button : kButtons) {
    if (!(buttons & button.bit)) continue;
    QPushButton* shown = box.addButton(button.standard);
    shown->setText(QString::fromUtf8(button.label));
    bits[shown] = button.bit;
    if (!default_button) default_button = button.bit;
    if (button.bit == default_button) box.setDefaultButton(shown);
    if (button.bit == kButtonCancel || (button.bit == kButtonNo && !escape)) escape = shown;
  }
  if (escape) box.setEscapeButton(escape);
  box.exec();
  impl_->Reactivate();
  impl_->Rethrow();
  auto it = bits.find(box.clickedButton());
  return it != bits.end() ? it->second : default_button;
}

bool QtDisplay::Stop(const std::string& text) {
  QMessageBox box(impl_->Parent());
  box.setWindowTitle(QStringLiteral("Programa detenido"));
  box.setTextFormat(Qt::PlainText);
  box.setText(Q(text));
  box.setIcon(QMessageBox::Critical);
  QPushButton* end = box.addButton(QStringLiteral("&Terminar el programa"), QMessageBox::DestructiveRole);
  QPushButton* carry_on = box.addButton(QStringLiteral("&Continuar"), QMessageBox::RejectRole);
  // Ending rolls back what the clerk was doing: carrying on is what Enter and Esc do.
  box.setDefaultButton(carry_on);
  box.setEscapeButton(carry_on);
  box.exec();
  impl_->Reactivate();
  impl_->Rethrow();
  return box.clickedButton() == end;
}

std::optional<Date> QtDisplay::PickDate(Date initial) {
  QDialog dialog(impl_->Parent());
  dialog.setWindowTitle(QStringLiteral("Calendario"));
  auto* layout = new QVBoxLayout(&dialog);
  auto* calendar = new QCalendarWidget(&dialog);
  calendar->setObjectName(QStringLiteral("calendar"));
  calendar->setGridVisible(true);
  if (initial.IsSet()) {
    CivilDate c = ToCivil(initial);
    calendar->setSelectedDate(QDate(c.year, c.month, c.day));
  }
  layout->addWidget(calendar);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Aceptar"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("&Cancelar"));
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
  int result = dialog.exec();
  impl_->Reactivate();
  impl_->Rethrow();
  if (result != QDialog::Accepted) return std::nullopt;
  QDate d = calendar->selectedDate();
  return FromCivil(d.year(), d.month(), d.day());
}

std::optional<std::string> QtDisplay::PickFile(const FileRequest& request) {
  QFileDialog dialog(impl_->Parent(), Q(request.title));
  // Qt's own dialog: the same on every desktop, and the working folder never
  // changes (relative names resolve against the data folder, not it).
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QStringList filters = NameFilters(request.filters);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!request.initial.empty()) {
    QFileInfo start(Q(ResolvePath(request.initial).string()));
    if (start.isDir()) {
      dialog.setDirectory(start.absoluteFilePath());
    } else {
      dialog.setDirectory(start.absolutePath());
      dialog.selectFile(start.fileName());
    }
  } else {
    dialog.setDirectory(Q(DataFolder().string()));
  }
  int result = dialog.exec();
  impl_->Reactivate();
  impl_->Rethrow();
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first().toStdString();
}

void QtDisplay::SetClipboard(const std::string& text) { QGuiApplication::clipboard()->setText(Q(text)); }

std::string QtDisplay::Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }

PreviewAction QtDisplay::ShowPreview(Preview& preview) {
  PreviewDialog dialog(preview, impl_->Parent());
  dialog.setWindowModality(Qt::ApplicationModal);
  if (preview.maximized) dialog.setWindowState(dialog.windowState() | Qt::WindowMaximized);
  dialog.exec();
  impl_->Rethrow();
  dialog.Keep(preview);
  return dialog.action();
}

bool QtDisplay::PreviewScreenshot(const Preview& preview, const std::string& png_path) {
  PreviewDialog dialog(preview, impl_->Parent());
  // A maximised preview is drawn at the size of the smallest screen the program fits.
  if (preview.maximized || !preview.geometry.IsSet()) dialog.resize(1366, 740);
  dialog.show();
  dialog.Settle();
  QPixmap pixmap = dialog.grab();
  dialog.hide();
  return !pixmap.isNull() && pixmap.save(Q(png_path), "PNG");
}

int QtDisplay::OpenDocument(const std::string& path) { return OpenWithDesktop(path); }

bool QtDisplay::StartProgram(const std::vector<std::string>& argv) { return StartDetached(argv); }

bool QtDisplay::Screenshot(const Window& w, const std::string& png_path) {
  WindowView* view = impl_->Find(w);
  if (!view) return false;
  view->Sync();
  view->ensurePolished();
  // The layouts of tab pages and frames settle on posted requests: run them
  // first, or a text set during the sync would be drawn in its old width.
  for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  if (view->layout()) view->layout()->activate();
  QPixmap pixmap = view->grab();
  return !pixmap.isNull() && pixmap.save(Q(png_path), "PNG");
}

}  // namespace kper::ui
