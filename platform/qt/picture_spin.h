// A spin control over a picture: the text is what the clerk typed, as in an
// entry; the arrows step the value it reads as (a day for a date picture, 1
// for a number) and write it back with the picture.
//
//   PictureSpin spin(Picture::Parse("@d6."));
//   spin.SetText("09.01.2020");
//   spin.stepBy(1);                 // "10.01.2020", and typed("10.01.2020") is emitted
#pragma once

#include <QAbstractSpinBox>
#include <optional>

#include "platform/runtime/picture.h"

namespace kper::ui {

class PictureSpin : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit PictureSpin(std::optional<Picture> picture, QWidget* parent = nullptr);

  QString Text() const;
  void SetText(const QString& text);
  void stepBy(int steps) override;

 Q_SIGNALS:
  // The clerk changed the text (typing or stepping).
  void typed(const QString& text);

 protected:
  StepEnabled stepEnabled() const override;

 private:
  std::optional<Picture> picture_;
};

}  // namespace kper::ui
