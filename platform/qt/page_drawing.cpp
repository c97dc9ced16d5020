/*
 * Reads one SVG page file into a flat list of shapes and paints that list, scaled, onto a painter.
 * Load walks the XML once, turning each element it knows into a shape in file order, and gives
 * back a drawing only when the whole file parsed and a page size was found. Paint relies on that
 * size, since it divides by it, and draws the shapes in the stored order, so later ones cover
 * earlier ones.
 */
#include "platform/qt/page_drawing.h"

#include <QFile>
#include <QPainter>
#include <QXmlStreamReader>
#include <cmath>

namespace kper::ui {
namespace {

// A missing attribute, or one that isn't a plain number, reads as 0.
double Number(const QXmlStreamAttributes& a, const char* name) {
  return a.value(QLatin1String(name)).toDouble();
}

QString Text(const QXmlStreamAttributes& a, const char* name) { return a.value(QLatin1String(name)).toString(); }

// "data:image/png;base64,...." as an image.
QImage DataImage(const QString& href) {
  // The part before the comma must end in ";base64"; any other href gives a null image, which the
  // caller leaves out.
  qsizetype comma = href.indexOf(QLatin1Char(','));
  if (!href.startsWith(QLatin1String("data:")) || comma < 0 || !href.left(comma).endsWith(QLatin1String(";base64")))
    return {};
  QByteArray bytes = QByteArray::fromBase64(href.mid(comma + 1).toLatin1());
  QImage image;
  image.loadFromData(bytes);
  return image;
}

}  // namespace

std::unique_ptr<PageDrawing> PageDrawing::Load(const std::string& path, std::string* error) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = "No se pudo leer la página " + path + ".";
    return nullptr;
  }
  auto page = std::unique_ptr<PageDrawing>(new PageDrawing);
  QXmlStreamReader xml(&file);
  bool root = false;
  // atEnd also turns true on a parse error, so a broken file ends the loop and is refused below.
  // Nesting doesn't matter: an element inside a group is read like one at the top.
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    QStringView name = xml.name();
    QXmlStreamAttributes a = xml.attributes();
    if (name == QLatin1String("svg")) {
      // The third and fourth numbers are the width and height: "0 0 8500 11000" gives 8500 by
      // 11000.
      QStringList box = Text(a, "viewBox").split(QLatin1Char(' '), Qt::SkipEmptyParts);
      if (box.size() == 4) page->size_ = QSizeF(box[2].toDouble(), box[3].toDouble());
      root = true;
    } else if (name == QLatin1String("rect")) {
      Shape s;
      s.kind = Shape::kRect;
      s.box = QRectF(Number(a, "x"), Number(a, "y"), Number(a, "width"), Number(a, "height"));
      QString fill = Text(a, "fill");
      s.fill = fill == QLatin1String("none") ? QString() : fill;
      // Without a stroke the width stays 0, which Paint takes as no outline.
      if (Text(a, "stroke") != QLatin1String("none") && a.hasAttribute(QLatin1String("stroke"))) {
        s.colour = Text(a, "stroke");
        s.stroke = Number(a, "stroke-width");
      }
      page->shapes_.push_back(std::move(s));
    } else if (name == QLatin1String("line")) {
      Shape s;
      s.kind = Shape::kLine;
      // The two points are kept as given, not normalised: a line going up gets a negative height,
      // and its corners still return the same two ends.
      s.box = QRectF(QPointF(Number(a, "x1"), Number(a, "y1")), QPointF(Number(a, "x2"), Number(a, "y2")));
      s.colour = Text(a, "stroke");
      s.stroke = Number(a, "stroke-width");
      page->shapes_.push_back(std::move(s));
    } else if (name == QLatin1String("image")) {
      Shape s;
      s.kind = Shape::kImage;
      s.box = QRectF(Number(a, "x"), Number(a, "y"), Number(a, "width"), Number(a, "height"));
      s.image = DataImage(a.value(QLatin1String("http://www.w3.org/1999/xlink"), QLatin1String("href")).toString());
      if (!s.image.isNull()) page->shapes_.push_back(std::move(s));
    } else if (name == QLatin1String("text")) {
      Shape s;
      s.kind = Shape::kText;
      s.box = QRectF(Number(a, "x"), Number(a, "y"), 0, 0);
      s.colour = Text(a, "fill");
      s.font = QFont(Text(a, "font-family"));
      s.font_size = Number(a, "font-size");
      // One pixel of the font is one page unit until Paint scales it. Qt refuses a pixel size of
      // 0, hence the floor of 1.
      s.font.setPixelSize(std::max(1, static_cast<int>(std::lround(s.font_size))));
      if (Text(a, "font-weight") == QLatin1String("bold")) s.font.setBold(true);
      if (Text(a, "font-style") == QLatin1String("italic")) s.font.setItalic(true);
      QString decoration = Text(a, "text-decoration");
      s.font.setUnderline(decoration == QLatin1String("underline"));
      s.font.setStrikeOut(decoration == QLatin1String("line-through"));
      // This moves the reader past the closing tag. A child element inside the text counts as an
      // error, and the page is then refused.
      s.text = xml.readElementText();
      page->shapes_.push_back(std::move(s));
    }
  }
  if (xml.hasError() || !root || page->size_.isEmpty()) {
    if (error) *error = "La página " + path + " no se puede leer.";
    return nullptr;
  }
  return page;
}

void PageDrawing::Paint(QPainter& p, const QRectF& target) const {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
  p.translate(target.topLeft());
  // Width and height scale separately, so a target of other proportions stretches the page. An
  // 8500 wide page on 850 pixels is scaled by 0.1.
  p.scale(target.width() / size_.width(), target.height() / size_.height());
  for (const Shape& s : shapes_) {
    switch (s.kind) {
      case Shape::kRect:
        p.setPen(s.stroke > 0 ? QPen(QColor(s.colour), s.stroke) : QPen(Qt::NoPen));
        p.setBrush(s.fill.isEmpty() ? QBrush(Qt::NoBrush) : QBrush(QColor(s.fill)));
        p.drawRect(s.box);
        break;
      case Shape::kLine:
        p.setPen(QPen(QColor(s.colour), s.stroke, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(s.box.topLeft(), s.box.bottomRight());
        break;
      case Shape::kImage:
        p.drawImage(s.box, s.image);
        break;
      case Shape::kText:
        p.setPen(QColor(s.colour));
        p.setFont(s.font);
        // The point is the start of the baseline, as x and y are in SVG.
        p.drawText(s.box.topLeft(), s.text);
        break;
    }
  }
  p.restore();
}

}  // namespace kper::ui
