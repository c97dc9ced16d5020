#include "platform/host/password_echo.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QSet>

namespace kper::host {
namespace {

// Watches every widget as it is polished or shown: a line edit of one of the
// names gets the password echo before the clerk can see a character of it.
class PasswordEcho : public QObject {
 public:
  PasswordEcho(QSet<QString> names, QObject* parent) : QObject(parent), names_(std::move(names)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Polish || e->type() == QEvent::Show) {
      if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && names_.contains(edit->objectName()))
        edit->setEchoMode(QLineEdit::Password);
    }
    return false;
  }

 private:
  QSet<QString> names_;
};

}  // namespace

void MaskPasswordEntries(const std::vector<std::string>& control_names) {
  if (!qApp) return;
  QSet<QString> names;
  for (const std::string& n : control_names) names.insert(QString::fromStdString(n));
  qApp->installEventFilter(new PasswordEcho(std::move(names), qApp));
}

}  // namespace kper::host
