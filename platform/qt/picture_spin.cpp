#include "platform/qt/picture_spin.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <algorithm>

#include "platform/runtime/date_time.h"
#include "platform/runtime/text.h"

namespace kper::ui {

PictureSpin::PictureSpin(std::optional<Picture> picture, QWidget* parent)
    : QAbstractSpinBox(parent), picture_(std::move(picture)) {
  connect(lineEdit(), &QLineEdit::textEdited, this, &PictureSpin::typed);
}

QString PictureSpin::Text() const { return lineEdit()->text(); }

void PictureSpin::SetText(const QString& text) { lineEdit()->setText(text); }

void PictureSpin::stepBy(int steps) {
  if (isReadOnly()) return;
  std::string typed_text = Text().toStdString();
  double value = 0;
  if (picture_) {
    auto v = picture_->Deformat(typed_text);
    if (!v) return;  // not a value yet: the clerk's text stays for the window to judge
    value = *v;
  } else {
    if (!IsNumeric(typed_text) && !CLIP(LEFT(typed_text)).empty()) return;
    value = TextToNumber(typed_text);
  }
  bool date = picture_ && picture_->kind == Picture::Kind::kDate;
  if (date && value < 1)
    value = TODAY().day_number();  // a blank date steps from today
  else
    value += steps;
  if (date && value < 1) return;
  if (range_) value = std::clamp(value, range_->first, range_->second);
  std::string shown = picture_ ? CLIP(LEFT(picture_->Format(value))) : NumberToText(value);
  SetText(QString::fromStdString(shown));
  Q_EMIT typed(Text());
}

int PictureSpin::WidthShowing(int text) const {
  // As the spin box measures its size hint, with the inner line edit's own
  // margins (two pixels a side) and the cursor.
  QStyleOptionSpinBox opt;
  initStyleOption(&opt);
  int cursor = style()->pixelMetric(QStyle::PM_TextCursorWidth, &opt, this);
  QSize contents(text + cursor + 1 + 2 * 2, lineEdit()->sizeHint().height());
  return style()->sizeFromContents(QStyle::CT_SpinBox, &opt, contents, this).width();
}

QAbstractSpinBox::StepEnabled PictureSpin::stepEnabled() const {
  if (isReadOnly()) return StepNone;
  return StepUpEnabled | StepDownEnabled;
}

}  // namespace kper::ui
