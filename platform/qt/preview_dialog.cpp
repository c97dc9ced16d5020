/*
 * Shows a report's pages in a dialog and hands back what the clerk chose. The constructor loads
 * every page once, builds the menu, the bar and the page area, and connects them; the list and the
 * page buttons all go through ShowPage, which picks the drawing and then has ApplyZoom size the
 * page widget. An action that ends the dialog with an answer goes through Finish, while closing
 * leaves the answer as it was constructed. Keep then copies the zoom, page and window place into
 * the caller's Preview.
 */
#include "platform/qt/preview_dialog.h"

#include "platform/qt/page_drawing.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace kper::ui {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// The order of the zoom box. The first entry is also the one shown when the current zoom isn't
// offered.
constexpr int kZooms[] = {kZoomWholePage, kZoomPageWidth, 50, 75, 100, 125, 150, 200};

QString ZoomText(int zoom) {
  if (zoom == kZoomWholePage) return QStringLiteral("Página completa");
  if (zoom == kZoomPageWidth) return QStringLiteral("Ancho de página");
  return QString::number(zoom) + QLatin1Char('%');
}

}  // namespace

// One page drawn from its file at the size the zoom gives.
class PreviewPage : public QWidget {
 public:
  // paintEvent fills the whole widget itself, so Qt needn't paint a background first.
  explicit PreviewPage(QWidget* parent) : QWidget(parent) { setAutoFillBackground(false); }
  // The drawing is borrowed from the dialog's renderers_ and must outlive its use here. Null shows
  // a blank page.
  void SetDrawing(const PageDrawing* d) {
    drawing_ = d;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    if (drawing_) drawing_->Paint(p, QRectF(rect()));
    p.setPen(Qt::darkGray);
    p.setBrush(Qt::NoBrush);
    // A one pixel outline reaches one pixel beyond the rectangle's width and height, so it is
    // drawn one smaller to keep the right and bottom edges visible.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }

 private:
  const PageDrawing* drawing_ = nullptr;
};

// Starting values are set before the signals are connected, because the handlers use the page, the
// label and the scroll area, which are made later than the zoom box.
PreviewDialog::PreviewDialog(const Preview& preview, QWidget* parent) : QDialog(parent), preview_(preview) {
  setWindowTitle(Q(preview.title.empty() ? std::string("Vista previa") : preview.title));
  setObjectName(QStringLiteral("preview"));
  setSizeGripEnabled(true);
  // A page that cannot be read shows blank; printing it tells why.
  for (const std::string& file : preview.pages) renderers_.push_back(PageDrawing::Load(file, nullptr));
  zoom_value_ = ValidZoom(preview.zoom);
  // Pages count from 1, and 0 stands for no pages. The empty case is taken first because clamp
  // needs its upper bound to be at least 1. A saved page 7 of a 3 page report opens at 3.
  current_ = preview.pages.empty() ? 0 : std::clamp(preview.page, 1, static_cast<int>(preview.pages.size()));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);

  // The menu: printing, the report's own items, closing.
  auto* menu_bar = new QMenuBar(this);
  QMenu* file = menu_bar->addMenu(QStringLiteral("&Archivo"));
  QAction* print = file->addAction(QStringLiteral("&Imprimir"));
  print->setShortcut(QKeySequence::Print);
  print->setEnabled(!preview.pages.empty());
  QList<QAction*> items;
  for (std::size_t i = 0; i < preview.items.size(); ++i) {
    QAction* item = file->addAction(Q(preview.items[i]));
    item->setObjectName(QStringLiteral("item%1").arg(i + 1));
    // The index is captured by value, since the handler runs long after the loop. The answer
    // counts from 1: the first item gives 1.
    connect(item, &QAction::triggered, this, [this, i] { Finish({PreviewAction::Kind::kItem, static_cast<int>(i + 1), {}}); });
    items << item;
  }
  file->addSeparator();
  QAction* close = file->addAction(QStringLiteral("&Cerrar"));
  connect(close, &QAction::triggered, this, &QDialog::reject);
  layout->setMenuBar(menu_bar);

  // The bar: print with its printer, the items, the zoom, the pages.
  auto* bar = new QHBoxLayout;
  auto* print_button = new QToolButton(this);
  // The button takes its text and enabled state from the action, so it is greyed along with the
  // menu entry.
  print_button->setDefaultAction(print);
  print_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  bar->addWidget(print_button);
  // When printing goes to a file no printer box is made and printers_ stays null, which the print
  // handler checks.
  if (!preview.print_file.empty()) {
    auto* target = new QLabel(QStringLiteral("en el archivo ") + Q(preview.print_file), this);
    target->setObjectName(QStringLiteral("printFile"));
    bar->addWidget(target);
  } else {
    printers_ = new QComboBox(this);
    printers_->setObjectName(QStringLiteral("printers"));
    // The default printer carries an empty name as its data, and the print answer then holds an
    // empty printer. A printer that isn't in the list falls back to this entry.
    printers_->addItem(QStringLiteral("(Impresora predeterminada)"), QString());
    for (const std::string& p : preview.printers) printers_->addItem(Q(p), Q(p));
    int chosen = printers_->findData(Q(preview.printer));
    printers_->setCurrentIndex(chosen < 0 ? 0 : chosen);
    bar->addWidget(printers_);
  }
  bar->addWidget(new QLabel(QStringLiteral("Copias: %1").arg(preview.copies), this));
  for (QAction* item : items) {
    auto* button = new QToolButton(this);
    button->setDefaultAction(item);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addWidget(button);
  }
  bar->addStretch(1);
  zoom_ = new QComboBox(this);
  zoom_->setObjectName(QStringLiteral("zoom"));
  for (int z : kZooms) zoom_->addItem(ZoomText(z), z);
  zoom_->setCurrentIndex(std::max(0, zoom_->findData(zoom_value_)));
  // This only locks the box; the zoom given in the preview still applies.
  zoom_->setEnabled(preview.allow_zoom);
  auto* zoom_label = new QLabel(QStringLiteral("&Zoom:"), this);
  zoom_label->setBuddy(zoom_);
  bar->addWidget(zoom_label);
  bar->addWidget(zoom_);
  auto* previous = new QPushButton(QStringLiteral("< &Anterior"), this);
  auto* next = new QPushButton(QStringLiteral("&Siguiente >"), this);
  page_label_ = new QLabel(this);
  page_label_->setObjectName(QStringLiteral("pageLabel"));
  bar->addWidget(previous);
  bar->addWidget(page_label_);
  bar->addWidget(next);
  layout->addLayout(bar);

  // The pages: a list beside the page shown.
  auto* body = new QHBoxLayout;
  page_list_ = new QListWidget(this);
  page_list_->setObjectName(QStringLiteral("pages"));
  for (std::size_t i = 0; i < preview.pages.size(); ++i)
    page_list_->addItem(QStringLiteral("Página %1").arg(i + 1));
  page_list_->setMaximumWidth(page_list_->fontMetrics().horizontalAdvance(QStringLiteral("Página 0000")) + 40);
  body->addWidget(page_list_);
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName(QStringLiteral("pageArea"));
  scroll_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  scroll_->setBackgroundRole(QPalette::Dark);
  page_ = new PreviewPage(scroll_);
  // The scroll area doesn't resize its widget by itself, so the fixed size set in ApplyZoom
  // decides when scroll bars appear.
  scroll_->setWidget(page_);
  body->addWidget(scroll_, 1);
  layout->addLayout(body, 1);

  connect(print, &QAction::triggered, this, [this] {
    PreviewAction a{PreviewAction::Kind::kPrint, 0, {}};
    if (printers_) a.printer = printers_->currentData().toString().toStdString();
    Finish(a);
  });
  connect(zoom_, &QComboBox::currentIndexChanged, this, [this](int index) {
    zoom_value_ = zoom_->itemData(index).toInt();
    ApplyZoom();
  });
  // Row -1 means that no row is current, and the page shown then stays.
  connect(page_list_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) ShowPage(row + 1);
  });
  // Neither button checks for the ends, as ShowPage clamps: from page 1 this asks for 0 and stays
  // on 1.
  connect(previous, &QPushButton::clicked, this, [this] { ShowPage(current_ - 1); });
  connect(next, &QPushButton::clicked, this, [this] { ShowPage(current_ + 1); });

  if (preview.geometry.IsSet())
    setGeometry(preview.geometry.x, preview.geometry.y, preview.geometry.width, preview.geometry.height);
  else
    resize(900, 700);
  ShowPage(current_);
}

// Defined here, where PageDrawing is a complete type, as the unique_ptr members need in order to
// delete it.
PreviewDialog::~PreviewDialog() = default;

void PreviewDialog::ShowPage(int page) {
  int count = static_cast<int>(renderers_.size());
  if (count == 0) {
    page_label_->setText(QStringLiteral("Sin páginas"));
    page_->SetDrawing(nullptr);
    return;
  }
  current_ = std::clamp(page, 1, count);
  page_->SetDrawing(renderers_[static_cast<std::size_t>(current_ - 1)].get());
  page_label_->setText(QStringLiteral("Página %1 de %2").arg(current_).arg(count));
  if (page_list_->currentRow() != current_ - 1) {
    // Without the blocker, moving the row would call ShowPage again through currentRowChanged.
    QSignalBlocker block(page_list_);
    page_list_->setCurrentRow(current_ - 1);
  }
  // Pages may differ in size, so the zoom is worked out anew for each one.
  ApplyZoom();
}

void PreviewDialog::ApplyZoom() {
  // Letter size stands in when there is no page or the page couldn't be read.
  QSizeF inches(8.5, 11.0);
  if (current_ >= 1 && static_cast<std::size_t>(current_) <= renderers_.size()) {
    if (const PageDrawing* d = renderers_[static_cast<std::size_t>(current_ - 1)].get())
      inches = QSizeF(d->size().width() / 1000.0, d->size().height() / 1000.0);
  }
  QSize room = scroll_->viewport()->size() - QSize(8, 8);
  double dpi = logicalDpiX();
  QSize size;
  if (zoom_value_ == kZoomWholePage) {
    // The smaller ratio lets both sides fit: a room of 425 by 1100 pixels for 8.5 by 11 inches
    // gives 50 and 100, so the page becomes 425 by 550.
    double scale = std::min(room.width() / inches.width(), room.height() / inches.height());
    size = QSize(static_cast<int>(inches.width() * scale), static_cast<int>(inches.height() * scale));
  } else if (zoom_value_ == kZoomPageWidth) {
    // Room for the vertical scroll bar is set aside whether or not it shows, so its appearing
    // doesn't cover part of the width.
    int width = room.width() - scroll_->verticalScrollBar()->sizeHint().width();
    size = QSize(width, static_cast<int>(width * inches.height() / inches.width()));
  } else {
    // At 96 dots per inch, 150 % gives 144 pixels per inch, and a letter page is 1224 by 1584.
    double scale = dpi * zoom_value_ / 100.0;
    size = QSize(static_cast<int>(inches.width() * scale), static_cast<int>(inches.height() * scale));
  }
  // A very small window can leave little or negative room; the page keeps at least 50 pixels each
  // way.
  page_->setFixedSize(size.expandedTo(QSize(50, 50)));
}

void PreviewDialog::Finish(PreviewAction action) {
  // Stored before accept, which ends exec and lets the caller read action().
  action_ = action;
  accept();
}

void PreviewDialog::Keep(Preview& preview) const {
  preview.zoom = zoom_value_;
  preview.page = current_ > 0 ? current_ : 1;
  preview.maximized = isMaximized();
  // A maximised window keeps the place it would return to, not the full screen. An empty rectangle
  // leaves the earlier geometry untouched.
  QRect g = isMaximized() ? normalGeometry() : geometry();
  if (g.width() > 0 && g.height() > 0) preview.geometry = Geometry{g.x(), g.y(), g.width(), g.height()};
}

void PreviewDialog::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // Only these two zooms depend on the window's size; a percentage doesn't.
  if (zoom_value_ == kZoomWholePage || zoom_value_ == kZoomPageWidth) ApplyZoom();
}

void PreviewDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The constructor sized the page before the layout had given the scroll area its final size.
  ApplyZoom();
}

void PreviewDialog::Settle() {
  // Pending layout requests are delivered first, so that the zoom at the end measures the settled
  // viewport.
  for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  if (layout()) layout()->activate();
  QCoreApplication::processEvents();
  ApplyZoom();
}

}  // namespace kper::ui
