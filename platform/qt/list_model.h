// A list control as Qt shows it: a thin table model over the control's
// ListSource, a header that draws group headers over their columns, and a
// delegate for the colours of a chosen row.
//
//   ListModel model;
//   model.Load(*control.format, control.source);   // reads the rows once, here and not while painting
//   view->setModel(&model);
//
// The model keeps the cells of the rows the source holds (a page of the
// browse's queue, never the table), formatted by the column's picture, so no
// browse code runs inside a repaint. Columns are the format's columns; the
// source's Cell, Colors and CellIcon are asked with the column's 1-based
// position in the format.
#pragma once

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QIcon>
#include <QStyledItemDelegate>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/picture.h"
#include "platform/ui/list_format.h"
#include "platform/ui/window.h"

namespace kper::ui {

// Pixels per dialog unit of a list column's width.
inline constexpr double kPixelsPerDialogUnit = 1.75;

// A colour value of the runtime (0x00BBGGRR; -1 the default) as a Qt colour;
// invalid for the default.
QColor RuntimeColor(long value);

// The icon of a list cell or a button: a file (relative names under the data
// folder, a leading '~' dropped), or the box icons drawn as check boxes; a null
// icon when there is neither.
QIcon IconFor(const std::string& name);

class ListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum class Change { kNone, kCells, kShape };
  static constexpr int kSelectedTextRole = Qt::UserRole + 1;
  static constexpr int kSelectedBackgroundRole = Qt::UserRole + 2;

  explicit ListModel(QObject* parent = nullptr);

  // Reads the rows anew and tells the view: kShape when the columns or the
  // number of rows changed (a reset), kCells when only cells did.
  Change Load(const ListFormat& format, const ListSource* source);
  const std::vector<ListColumn>& columns() const { return format_.columns; }
  const std::vector<ListGroup>& groups() const { return format_.groups; }

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct Cell {
    QString text;
    CellColors colors;
    std::string icon;
    bool operator==(const Cell& o) const;
  };

  ListFormat format_;
  std::vector<std::optional<Picture>> pictures_;
  std::vector<std::vector<Cell>> rows_;
};

// A horizontal header that, when the format has groups, is two rows high: the
// groups' headers above, spanning their columns, and the columns' below.
class GroupedHeader : public QHeaderView {
  Q_OBJECT

 public:
  explicit GroupedHeader(QWidget* parent = nullptr);
  void SetGroups(std::vector<ListGroup> groups);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void paintSection(QPainter* painter, const QRect& rect, int logical_index) const override;

 private:
  bool InGroup(int column) const;
  std::vector<ListGroup> groups_;
};

// Paints a chosen row in the colours its cells ask for.
class CellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace kper::ui
