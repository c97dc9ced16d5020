// One report page read back from its SVG file and painted with QPainter: on
// the preview, on a printer and into a PDF, the same drawing.
//
//   std::string error;
//   auto page = PageDrawing::Load("/tmp/kper-report-Ab12Cd/page0001.svg", &error);
//   page->size();                        // 8500 by 11000 thousandths of an inch
//   page->Paint(painter, target_rect);   // the page scaled to fill the rectangle
//
// It reads the page files the report engine writes (report/page.h): texts,
// lines, boxes and embedded images. Texts stay texts, so a PDF keeps them as
// words a reader can find and copy, and a printer draws them with its fonts.
#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <memory>
#include <string>
#include <vector>

class QPainter;

namespace kper::ui {

class PageDrawing {
 public:
  // nullptr, with the reason in `error`, when the file cannot be read or is no page.
  static std::unique_ptr<PageDrawing> Load(const std::string& path, std::string* error);

  // The page's size in its own units (thousandths of an inch).
  QSizeF size() const { return size_; }
  void Paint(QPainter& painter, const QRectF& target) const;

 private:
  struct Shape {
    enum Kind { kText, kLine, kRect, kImage } kind = kText;
    QRectF box;         // a line: from its top left to its bottom right corner
    QString text;
    QString colour = QStringLiteral("#000000");
    QString fill;       // a rectangle's filling ("" none)
    double stroke = 0;  // line width; 0 no outline
    QFont font;
    double font_size = 0;
    QImage image;
  };
  QSizeF size_;
  std::vector<Shape> shapes_;
};

}  // namespace kper::ui
