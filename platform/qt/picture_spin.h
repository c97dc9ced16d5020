// A spin control over a picture: the text is what the clerk typed, as in an
// entry; the arrows step the value it reads as (a day for a date picture, 1
// for a number) and write it back with the picture.
//
//   PictureSpin spin(Picture::Parse("@d6."));
//   spin.SetText("09.01.2020");
//   spin.stepBy(1);                 // "10.01.2020", and typed("10.01.2020") is emitted
//   PictureSpin count(Picture::Parse("@n2"));  count.SetRange(0, 10);
//   count.SetText("10");  count.stepBy(1);   // stays "10"
#pragma once

#include <QAbstractSpinBox>
#include <optional>
#include <utility>

#include "platform/runtime/picture.h"

namespace kper::ui {

class PictureSpin : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit PictureSpin(std::optional<Picture> picture, QWidget* parent = nullptr);

  QString Text() const;
  void SetText(const QString& text);
  // The values the arrows step between; a typed value outside them stays for the window to judge.
  void SetRange(double low, double high) { range_ = std::make_pair(low, high); }
  void stepBy(int steps) override;
  // The width that shows `text` pixels of text whole, with the style's frame
  // and arrows around them (the spin polished).
  int WidthShowing(int text) const;

 Q_SIGNALS:
  // The clerk changed the text (typing or stepping).
  void typed(const QString& text);

 protected:
  StepEnabled stepEnabled() const override;

 private:
  std::optional<Picture> picture_;
  std::optional<std::pair<double, double>> range_;
};

}  // namespace kper::ui
