/*
 * Shows a runtime list in a Qt table. ListModel::Load copies the source's rows into cells, already
 * formatted, and reports whether the shape, only the cells or nothing changed; data() then answers
 * Qt from that copy without going back to the source. Colours for selected cells travel through
 * two roles of the model's own, which CellDelegate puts into the palette. GroupedHeader draws the
 * group titles in a band above the column titles.
 */
#include "platform/qt/list_model.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>

#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

namespace kper::ui {
namespace {

// Shared by cells and column headers. R and D both align right, and a letter not listed here
// aligns left.
Qt::Alignment Alignment(char align) {
  switch (align) {
    case 'R':
    case 'D': return Qt::AlignRight | Qt::AlignVCenter;
    case 'C': return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

// Load keeps its old format and parsed pictures when this answers true, so a column property that
// affects the display has to be compared here, or a change to it would go unnoticed. The sizes are
// compared first because the loops index both lists.
bool SameColumns(const ListFormat& a, const ListFormat& b) {
  if (a.columns.size() != b.columns.size() || a.groups.size() != b.groups.size()) return false;
  for (std::size_t i = 0; i < a.columns.size(); ++i) {
    const ListColumn& x = a.columns[i];
    const ListColumn& y = b.columns[i];
    if (x.width != y.width || x.align != y.align || x.icon != y.icon || x.colors != y.colors ||
        x.header != y.header || x.header_align != y.header_align || x.picture != y.picture || x.group != y.group)
      return false;
  }
  for (std::size_t i = 0; i < a.groups.size(); ++i)
    if (a.groups[i].header != b.groups[i].header || a.groups[i].first != b.groups[i].first ||
        a.groups[i].last != b.groups[i].last)
      return false;
  return true;
}

// Drawn by the application's current style, so it needs a running QApplication. The box is 14
// pixels wide with a margin of one on each side.
QIcon CheckBoxIcon(bool on) {
  QPixmap pixmap(16, 16);
  // A new pixmap has undefined contents; the transparent fill lets the cell's background show
  // around the box.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  QStyleOptionButton option;
  option.rect = QRect(1, 1, 14, 14);
  option.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
  QApplication::style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter);
  return QIcon(pixmap);
}

}  // namespace

// Red is in the lowest byte, then green, then blue: 0xFF8040 gives red 64, green 128, blue 255. A
// negative value means no colour and gives an invalid QColor, which data() turns into an empty
// answer.
QColor RuntimeColor(long value) {
  if (value < 0) return {};
  return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                static_cast<int>((value >> 16) & 0xFF));
}

QIcon IconFor(const std::string& name) {
  std::string plain = CLIP(LEFT(name));
  // One leading '~' is not part of the file name. It goes before the cache lookup, so a name with
  // and without it shares one entry.
  if (!plain.empty() && plain[0] == '~') plain.erase(0, 1);
  if (plain.empty()) return {};
  // Lives as long as the process. Names without an icon are stored too, as a null icon, so
  // repeated painting does not search the disk for them again; a file that appears later is not
  // picked up.
  static QHash<QString, QIcon> cache;
  QString key = QString::fromStdString(plain);
  if (auto it = cache.find(key); it != cache.end()) return *it;
  QIcon icon;
  QString path;
  try {
    path = QString::fromStdString(ResolvePath(plain).string());
  } catch (...) {
    // Asked while painting: nothing may leave into Qt, and a name that does not resolve has no icon.
  }
  if (!path.isEmpty() && QFileInfo::exists(path)) {
    icon = QIcon(path);
  } else {
    // With no file to load, two names still get a drawn icon, whatever their folder, case or
    // extension: "img/BoxOn.ico" reduces to "boxon". Other names keep the null icon.
    QString base = QFileInfo(key).completeBaseName().toLower();
    if (base == QLatin1String("boxon")) icon = CheckBoxIcon(true);
    if (base == QLatin1String("boxoff")) icon = CheckBoxIcon(false);
  }
  cache.insert(key, icon);
  return icon;
}

// Load compares old and new rows with this. A field added to Cell must be added here, or a change
// in it alone would not be repainted.
bool ListModel::Cell::operator==(const Cell& o) const {
  return text == o.text && icon == o.icon && colors.text == o.colors.text &&
         colors.background == o.colors.background && colors.selected_text == o.colors.selected_text &&
         colors.selected_background == o.colors.selected_background;
}

ListModel::ListModel(QObject* parent) : QAbstractTableModel(parent) {}

// The new rows are built completely before the model is touched, so an exception from the source
// leaves the old contents in place. A null source counts as a list without rows.
ListModel::Change ListModel::Load(const ListFormat& format, const ListSource* source) {
  bool same_columns = SameColumns(format_, format);
  std::vector<std::optional<Picture>> pictures;
  if (same_columns) {
    // Copied, not moved: when only the cells change, pictures_ stays in use and must remain
    // filled.
    pictures = pictures_;
  } else {
    // One entry per column, hidden ones included, because the row loop looks pictures up by column
    // position. An empty picture becomes nullopt, and its column shows the text as the source
    // gives it.
    for (const auto& col : format.columns)
      pictures.push_back(col.picture.empty() ? std::nullopt : Picture::Parse(col.picture));
  }

  std::vector<std::vector<Cell>> rows;
  std::size_t count = source ? source->Rows() : 0;
  rows.reserve(count);
  for (std::size_t r = 0; r < count; ++r) {
    std::vector<Cell> row;
    row.reserve(format.columns.size());
    for (std::size_t c = 0; c < format.columns.size(); ++c) {
      const ListColumn& col = format.columns[c];
      // The source counts columns from 1, the format's vector from 0.
      int column = static_cast<int>(c) + 1;
      Cell cell;
      // A hidden column is not asked of the source but still gets an empty cell, which keeps cell
      // positions in step with the format's columns.
      if (!col.hidden()) {
        std::string raw = source->Cell(r, column);
        const auto& picture = pictures[c];
        std::string shown = !picture ? raw : picture->Format(raw);
        // Numbers and the like lose the padding their picture put in front, so the column's
        // alignment places them. Text with a string picture, or with none, skips this step.
        if (picture && picture->kind != Picture::Kind::kString) shown = LEFT(shown);
        cell.text = QString::fromStdString(CLIP(shown));
        if (col.colors) cell.colors = source->Colors(r, column);
        if (col.icon) cell.icon = source->CellIcon(r, column);
      }
      row.push_back(std::move(cell));
    }
    rows.push_back(std::move(row));
  }

  if (!same_columns || rows.size() != rows_.size()) {
    // Qt requires a change of rows or columns to happen between these two calls. Views drop their
    // selection and current cell on a reset, so this path is kept for a changed shape, and kShape
    // tells the caller about it.
    beginResetModel();
    format_ = format;
    pictures_ = std::move(pictures);
    rows_ = std::move(rows);
    endResetModel();
    return Change::kShape;
  }
  // No signal goes out when the contents are equal, so reloading an unchanged list costs no
  // repaint.
  if (rows == rows_) return Change::kNone;
  rows_ = std::move(rows);
  // The number of rows is the same here, so the view keeps its selection and only redraws. The
  // signal covers the whole table, even if a single cell differs.
  if (!rows_.empty()) Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
  return Change::kCells;
}

int ListModel::rowCount(const QModelIndex& parent) const {
  // Qt asks this for cells as parents too; a table's cells have no children, so the answer for a
  // valid parent is 0. columnCount does the same.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(format_.columns.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
  const Cell& cell = rows_[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
  const ListColumn& col = format_.columns[static_cast<std::size_t>(index.column())];
  switch (role) {
    case Qt::DisplayRole: return cell.text;
    case Qt::TextAlignmentRole: return QVariant::fromValue(Alignment(col.align));
    case Qt::DecorationRole: {
      if (!col.icon) return {};
      // The cell holds only the icon's name; the icon is looked up when the view asks, mostly from
      // IconFor's cache.
      QIcon icon = IconFor(cell.icon);
      return icon.isNull() ? QVariant() : QVariant(icon);
    }
    case Qt::ForegroundRole: {
      QColor c = RuntimeColor(cell.colors.text);
      // An empty QVariant leaves the view its default colour, while an invalid QColor inside a
      // QVariant would still count as an answer.
      return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::BackgroundRole: {
      QColor c = RuntimeColor(cell.colors.background);
      return c.isValid() ? QVariant(c) : QVariant();
    }
    case kSelectedTextRole: {
      QColor c = RuntimeColor(cell.colors.selected_text);
      return c.isValid() ? QVariant(c) : QVariant();
    }
    case kSelectedBackgroundRole: {
      QColor c = RuntimeColor(cell.colors.selected_background);
      return c.isValid() ? QVariant(c) : QVariant();
    }
    default: return {};
  }
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  const ListColumn& col = format_.columns[static_cast<std::size_t>(section)];
  if (role == Qt::DisplayRole) return QString::fromStdString(col.header);
  if (role == Qt::TextAlignmentRole) return QVariant::fromValue(Alignment(col.header_align));
  return {};
}

GroupedHeader::GroupedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  // A QHeaderView made directly does not react to clicks until told to, unlike the header a
  // QTableView makes for itself.
  setSectionsClickable(true);
  setHighlightSections(false);
  // The group headers span several sections: repaint them whole when one moves.
  connect(this, &QHeaderView::sectionResized, this, [this] { viewport()->update(); });
}

void GroupedHeader::SetGroups(std::vector<ListGroup> groups) {
  groups_ = std::move(groups);
  // The height depends on whether there are groups, so the layout must ask sizeHint again; the
  // update repaints even when the height stays the same.
  updateGeometry();
  viewport()->update();
}

QSize GroupedHeader::sizeHint() const {
  QSize size = QHeaderView::sizeHint();
  if (!groups_.empty()) size.setHeight(size.height() * 2);
  return size;
}

// Both ends belong to the group, and columns count from 0 as Qt's logical indexes do, not from 1
// as in ListSource.
bool GroupedHeader::InGroup(int column) const {
  for (const auto& g : groups_)
    if (column >= g.first && column <= g.last) return true;
  return false;
}

void GroupedHeader::paintSection(QPainter* painter, const QRect& rect, int logical_index) const {
  if (!InGroup(logical_index)) {
    QHeaderView::paintSection(painter, rect, logical_index);
    return;
  }
  // A grouped column keeps the lower half for its own title and leaves the upper half to
  // paintEvent: a section 40 high starting at 0 is drawn from 20 down.
  QRect lower = rect;
  lower.setTop(rect.top() + rect.height() / 2);
  QHeaderView::paintSection(painter, lower, logical_index);
}

void GroupedHeader::paintEvent(QPaintEvent* e) {
  // Goes first: it draws the sections through paintSection, and the group titles are then painted
  // over the free upper half.
  QHeaderView::paintEvent(e);
  if (groups_.empty()) return;
  QPainter painter(viewport());
  int half = viewport()->height() / 2;
  for (const auto& g : groups_) {
    int left = -1, right = -1;
    // A group may reach past the last section, for instance while the model has fewer columns; the
    // second condition stops there.
    for (int c = g.first; c <= g.last && c < count(); ++c) {
      // Hidden and zero-width columns do not widen the group's box.
      if (isSectionHidden(c) || sectionSize(c) == 0) continue;
      int x = sectionViewportPosition(c);
      if (left < 0 || x < left) left = x;
      right = std::max(right, x + sectionSize(c));
    }
    if (left < 0) continue;
    QStyleOptionHeader option;
    initStyleOption(&option);
    // Sections at 100 and 160, with widths 60 and 40, give one box from 100 that is 100 wide. The
    // fields are set after initStyleOption so that its defaults do not replace them.
    option.rect = QRect(left, 0, right - left, half);
    option.section = g.first;
    option.text = QString::fromStdString(g.header);
    option.textAlignment = Qt::AlignCenter;
    option.position = QStyleOptionHeader::Middle;
    style()->drawControl(QStyle::CE_Header, &option, &painter, this);
  }
}

void CellDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
  // Has to run first, since it fills the palette changed below. Only the highlight colours are
  // replaced, so cells that are not selected look the same, and a cell without colours of its own
  // keeps the standard highlight.
  QStyledItemDelegate::initStyleOption(option, index);
  QVariant text = index.data(ListModel::kSelectedTextRole);
  QVariant background = index.data(ListModel::kSelectedBackgroundRole);
  if (text.isValid()) option->palette.setColor(QPalette::HighlightedText, text.value<QColor>());
  if (background.isValid()) option->palette.setColor(QPalette::Highlight, background.value<QColor>());
}

}  // namespace kper::ui
