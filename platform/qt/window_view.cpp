#include "platform/qt/window_view.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTabWidget>
#include <QTableView>
#include <QValidator>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numeric>
#include <optional>

#include "platform/qt/key_map.h"
#include "platform/qt/list_model.h"
#include "platform/qt/picture_spin.h"
#include "platform/qt/qt_display.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"
#include "platform/ui/keycodes.h"

namespace kper::ui {
namespace {

using K = ClerkAction::Kind;

constexpr const char* kFeqProperty = "kper_feq";
constexpr int kStatusZones = 8;  // the model has no zone count: the zones up to the last one with text show
constexpr int kImageWidth = 120;
constexpr int kImageHeight = 150;
constexpr int kWidestEntry = 60;  // characters; a longer entry scrolls within this width
constexpr int kWidestDisplay = 30;  // characters; a longer display string is cut short, whole in its tip
constexpr int kColumnGap = 24;
constexpr int kMostColumns = 4;
constexpr int kFewestListRows = 5;

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

ClerkAction Action(K kind, int field, std::string text = {}) {
  ClerkAction a;
  a.kind = kind;
  a.field = field;
  a.text = std::move(text);
  return a;
}

bool IsLookupButton(const Control& c) {
  if (c.kind != ControlKind::kButton) return false;
  std::string t = CLIP(LEFT(Replace(c.text, "&", "")));
  return t == "..." || t == "C";
}

bool IsEntry(ControlKind k) {
  return k == ControlKind::kEntry || k == ControlKind::kSpin || k == ControlKind::kDropList ||
         k == ControlKind::kTextBox;
}

bool IsContainer(ControlKind k) {
  return k == ControlKind::kTab || k == ControlKind::kGroup || k == ControlKind::kOption;
}

// Characters an entry shows: its picture's whole formatted value (a number's
// separators and sign included). A width of its own only limits what is typed.
int EntryChars(const Control& c) {
  int n = 20;
  if (c.picture)
    n = c.picture->width;
  else if (c.width > 0)
    n = c.width;
  else if (c.use.capacity() > 0)
    n = static_cast<int>(c.use.capacity());
  return std::clamp(n, 4, kWidestEntry);
}

// Pixels `chars` characters of a value of `picture` take in its font: digits
// at their own (widest) advance, texts at no less than the average letter.
int PicturePixels(int chars, const std::optional<Picture>& picture, const QFontMetrics& fm) {
  int digit = 0;
  for (char d = '0'; d <= '9'; ++d) digit = std::max(digit, fm.horizontalAdvance(QLatin1Char(d)));
  bool text = !picture || picture->kind == Picture::Kind::kString;
  return chars * (text ? std::max(digit, fm.averageCharWidth()) : digit);
}

int EntryTextPixels(const Control& c, const QFontMetrics& fm) { return PicturePixels(EntryChars(c), c.picture, fm); }

// What a label's frame, margins and style padding add around its text.
int LabelExtra(const QLabel& label) {
  QMargins m = label.contentsMargins();
  return 2 * label.frameWidth() + m.left() + m.right() + 2 * label.margin();
}

// The width that shows `text` pixels whole in a line edit, with what its
// style puts around the text (frame, padding, the line edit's own margin and
// the cursor), measured as the line edit measures its size hint: a fixed
// allowance is too little under some desktop styles. The edit is polished.
int LineEditWidth(QLineEdit& edit, int text) {
  constexpr int kLineEditMargin = 2;  // QLineEdit's own margin on each side of the text
  QStyleOptionFrame opt;
  opt.initFrom(&edit);
  opt.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, &edit) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  QMargins tm = edit.textMargins(), cm = edit.contentsMargins();
  int cursor = edit.style()->pixelMetric(QStyle::PM_TextCursorWidth, &opt, &edit);
  int w = text + cursor + 1 + 2 * kLineEditMargin + tm.left() + tm.right() + cm.left() + cm.right();
  return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(w, edit.sizeHint().height()), &edit).width();
}

// An entry that counts digits (Window::CountsDigits) refuses a text with
// more of them than it takes; separators and the sign are free.
class DigitLimit : public QValidator {
 public:
  DigitLimit(int digits, QObject* parent) : QValidator(parent), digits_(digits) {}
  State validate(QString& input, int& /*pos*/) const override {
    int digits = 0;
    for (QChar ch : input)
      if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) ++digits;
    return digits <= digits_ ? Acceptable : Invalid;
  }

 private:
  int digits_;
};

// A button without text shows its icon's name ("Exits.ico" shows "Exits").
QString ButtonText(const Control& c) {
  if (!c.text.empty() || c.icon.empty()) return Q(c.text);
  std::string name = c.icon[0] == '~' ? c.icon.substr(1) : c.icon;
  return Q(std::filesystem::path(name).stem().string());
}

void SetBold(QWidget* w, bool bold) {
  QFont f = w->font();
  if (f.bold() == bold) return;
  f.setBold(bold);
  w->setFont(f);
}

void SetLabel(QLabel* label, const QString& text) {
  if (label->text() != text) label->setText(text);
}

// A read-only entry takes the window's background, so the clerk sees at a
// glance what cannot be typed into.
void ShowReadOnly(QWidget* w, bool read_only) {
  QPalette palette = QApplication::palette(w);
  if (read_only) palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  w->setPalette(palette);
}

bool SameText(const std::string& a, const std::string& b) {
  return CompareText(Utf8ToCp1252(a), Utf8ToCp1252(b)) == 0;
}

struct Flag {
  explicit Flag(bool& f) : f_(f), was_(f) { f_ = true; }
  ~Flag() { f_ = was_; }
  bool& f_;
  bool was_;
};

}  // namespace

WindowView::WindowView(const Window& window, std::function<void(const WindowView&)> acted,
                       std::function<void(std::exception_ptr)> failed)
    : QWidget(nullptr, Qt::Window), window_(window), acted_(std::move(acted)), failed_(std::move(failed)) {
  Build();
}

WindowView::~WindowView() {
  // Children go while this object is whole, so that no signal of theirs
  // reaches a handler of a half-destroyed window.
  closing_ = true;
  const QObjectList children_now = children();
  for (QObject* child : children_now) delete child;
}

void WindowView::Build() {
  int n = window_.count();
  shown_.assign(static_cast<std::size_t>(n) + 1, Shown{});
  kids_.assign(static_cast<std::size_t>(n) + 1, {});
  panes_.assign(static_cast<std::size_t>(n) + 1, Pane{});  // sized once: Place fills them while it recurses
  for (int f = 1; f <= n; ++f) {
    const Control& c = window_[f];
    int p = c.parent;
    if (c.kind == ControlKind::kTab) {
      if (p >= 1 && p <= n && window_[p].kind == ControlKind::kSheet) kids_[static_cast<std::size_t>(p)].push_back(f);
      continue;
    }
    // A control stands in its nearest tab, group or option; anything else is the window's.
    while (p >= 1 && p <= n && !IsContainer(window_[p].kind)) p = window_[p].parent;
    if (p < 1 || p > n) p = 0;
    kids_[static_cast<std::size_t>(p)].push_back(f);
  }

  root_ = new QVBoxLayout(this);
  body_ = new QWidget(this);
  root_->addWidget(body_, 1);
  button_bar_ = new QHBoxLayout;
  button_bar_->addStretch(1);
  root_->addLayout(button_bar_);
  status_bar_ = new QStatusBar(this);
  status_bar_->setSizeGripEnabled(false);
  root_->addWidget(status_bar_);
  Place(0, body_);
  panes_[0].box->setContentsMargins(0, 0, 0, 0);

  // A prompt named after its control ("?X:PROMPT") labels it wherever it stands.
  for (int f = 1; f <= n; ++f) {
    const Control& c = window_[f];
    if (c.kind != ControlKind::kPrompt || shown_[static_cast<std::size_t>(f)].partner) continue;
    std::string upper = UPPER(c.name);
    const std::string suffix = ":PROMPT";
    if (upper.size() <= suffix.size() || upper.compare(upper.size() - suffix.size(), suffix.size(), suffix) != 0)
      continue;
    int partner = window_.Feq(c.name.substr(0, c.name.size() - suffix.size()));
    if (partner) shown_[static_cast<std::size_t>(f)].partner = partner;
  }
}

void WindowView::Place(int container, QWidget* host) {
  enum class After { kNothing, kPrompt, kEntry, kButtons, kRadio, kOther };
  After after = After::kNothing;
  int col = 0;
  Pane& pane = panes_[static_cast<std::size_t>(container)];
  pane.box = new QHBoxLayout(host);
  QHBoxLayout* button_row = nullptr;
  // An entry and what stands beside it (its "..." or "C" button, the display
  // of its description) share one cell, so they stay together however wide
  // the other rows are.
  QHBoxLayout* cell = nullptr;
  auto new_row = [&] {
    pane.rows.emplace_back();
    col = 0;
    cell = nullptr;
  };
  auto put = [&](QWidget* w, int column, int span = 1, Qt::Alignment align = {}) {
    pane.rows.back().items.push_back(Item{w, nullptr, column, span, align});
  };
  auto put_layout = [&](QLayout* l, int column, int span = 1) {
    pane.rows.back().items.push_back(Item{nullptr, l, column, span, {}});
  };
  auto start_cell = [&](QWidget* entry) {
    cell = new QHBoxLayout;
    cell->setContentsMargins(0, 0, 0, 0);
    cell->addWidget(entry);
    cell->addStretch(1);
    put_layout(cell, 1);
  };
  auto beside = [&](QWidget* w) { cell->insertWidget(cell->count() - 1, w); };
  int prompt = 0;
  const auto& kids = kids_[static_cast<std::size_t>(container)];
  const int grid_columns = container > 0 ? window_[container].columns : 0;
  int radios = static_cast<int>(
      std::count_if(kids.begin(), kids.end(), [&](int f) { return window_[f].kind == ControlKind::kRadio; }));

  for (int f : kids) {
    const Control& c = window_[f];
    bool beside_entry = IsLookupButton(c) && after == After::kEntry;
    if (c.kind == ControlKind::kButton && container == 0 && !beside_entry) {
      button_bar_->addWidget(Make(c, this));
      continue;
    }
    QWidget* w = Make(c, host);
    switch (c.kind) {
      case ControlKind::kPrompt:
        new_row();
        put(w, 0);
        col = 1;
        after = After::kPrompt;
        prompt = f;
        break;
      case ControlKind::kButton:
        if (beside_entry) {
          if (cell)
            beside(w);
          else
            put(w, col++);
          break;
        }
        if (grid_columns > 0) {
          // A button menu: equal buttons in rows of `grid_columns`.
          if (after != After::kButtons || col >= grid_columns) new_row();
          put(w, col++);
          pane.splits = false;  // the menu keeps its own grid of columns
          after = After::kButtons;
          break;
        }
        if (after != After::kButtons) {
          new_row();
          button_row = new QHBoxLayout;
          button_row->addStretch(1);
          put_layout(button_row, 0, -1);
          after = After::kButtons;
        }
        button_row->addWidget(w);
        break;
      case ControlKind::kRadio:
        if (after == After::kRadio && radios <= 3) {
          put(w, col++);
        } else {
          new_row();
          put(w, 0);
          col = 1;
        }
        after = After::kRadio;
        break;
      case ControlKind::kGroup:
      case ControlKind::kSheet:
      case ControlKind::kList:
        if (after == After::kPrompt && c.kind == ControlKind::kList) {
          // A prompt over a list is its caption: its hot key goes to the list.
          static_cast<QLabel*>(shown_[static_cast<std::size_t>(prompt)].widget)->setBuddy(w);
          shown_[static_cast<std::size_t>(prompt)].partner = f;
        }
        new_row();
        put(w, 0, -1);
        if (c.kind != ControlKind::kGroup) {
          pane.rows.back().expands = true;
          pane.splits = false;
        }
        after = After::kOther;
        break;
      default:
        if (after == After::kPrompt) {
          if (IsEntry(c.kind))
            start_cell(w);
          else
            put(w, 1, 1, Qt::AlignLeft);
          col = 2;
          auto* label = static_cast<QLabel*>(shown_[static_cast<std::size_t>(prompt)].widget);
          if (w->focusPolicy() != Qt::NoFocus) label->setBuddy(w);
          shown_[static_cast<std::size_t>(prompt)].partner = f;
          shown_[static_cast<std::size_t>(f)].prompt = label;
          after = IsEntry(c.kind) ? After::kEntry : After::kOther;
        } else if (c.kind == ControlKind::kString && after == After::kEntry) {
          if (cell)
            beside(w);
          else
            put(w, col++, 1, Qt::AlignLeft);
        } else if (IsEntry(c.kind) || c.kind == ControlKind::kCheck) {
          new_row();
          if (IsEntry(c.kind))
            start_cell(w);
          else
            put(w, 1, 1, Qt::AlignLeft);
          col = 2;
          after = IsEntry(c.kind) ? After::kEntry : After::kOther;
        } else {
          new_row();
          put(w, 0, -1, Qt::AlignLeft);
          col = 1;
          after = After::kOther;
        }
        break;
    }
  }
  Arrange(container, 1);
}

void WindowView::Arrange(int container, int columns) {
  Pane& pane = panes_[static_cast<std::size_t>(container)];
  // The rows leave the columns they stood in; their widgets and cells stay.
  while (QLayoutItem* item = pane.box->takeAt(0)) {
    if (QLayout* grid = item->layout()) {
      while (QLayoutItem* inner = grid->takeAt(0)) {
        if (QLayout* l = inner->layout())
          l->setParent(nullptr);
        else
          delete inner;
      }
      delete grid;
    } else {
      delete item;
    }
  }
  columns = std::clamp(columns, 1, std::max(1, static_cast<int>(pane.rows.size())));
  pane.columns = columns;
  std::vector<std::size_t> starts = ColumnStarts(pane, columns);
  for (std::size_t k = 0; k < starts.size(); ++k) {
    std::size_t end = k + 1 < starts.size() ? starts[k + 1] : pane.rows.size();
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    int r = 0, last = 2;
    bool expanding = false;
    for (std::size_t i = starts[k]; i < end; ++i, ++r) {
      for (const Item& it : pane.rows[i].items) {
        if (it.layout)
          grid->addLayout(it.layout, r, it.column, 1, it.span, it.align);
        else
          grid->addWidget(it.widget, r, it.column, 1, it.span, it.align);
        last = std::max(last, it.span > 0 ? it.column + it.span : it.column + 1);
      }
      if (pane.rows[i].expands) {
        grid->setRowStretch(r, 1);
        expanding = true;
      }
    }
    // What is left over goes to an empty last row, and in a single column to
    // an empty last column, so the controls stay together.
    if (!expanding) grid->setRowStretch(r, 1);
    if (columns == 1) grid->setColumnStretch(last, 1);
    if (k > 0) pane.box->addSpacing(kColumnGap);
    pane.box->addLayout(grid, columns == 1 ? 1 : 0);
  }
  if (columns > 1) pane.box->addStretch(1);
}

// The first row of each column: the rows in order, the tallest column as
// short as it can be.
std::vector<std::size_t> WindowView::ColumnStarts(const Pane& pane, int columns) const {
  int spacing = style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing);
  std::vector<int> heights;
  for (const Row& row : pane.rows) heights.push_back(RowHeight(row) + std::max(spacing, 0));
  auto starts_within = [&](int most) {
    std::vector<std::size_t> starts{0};
    int sum = 0;
    for (std::size_t i = 0; i < heights.size(); ++i) {
      if (sum > 0 && sum + heights[i] > most) {
        starts.push_back(i);
        sum = 0;
      }
      sum += heights[i];
    }
    return starts;
  };
  int low = heights.empty() ? 0 : *std::max_element(heights.begin(), heights.end());
  int high = std::accumulate(heights.begin(), heights.end(), 0);
  while (low < high) {
    int mid = low + (high - low) / 2;
    if (static_cast<int>(starts_within(mid).size()) <= columns)
      high = mid;
    else
      low = mid + 1;
  }
  return starts_within(low);
}

// A row's height as if all of it showed, so that columns stay as they were
// laid out whatever the procedure hides later.
int WindowView::RowHeight(const Row& row) const {
  int h = 0;
  auto widget_height = [&](QWidget* w) { h = std::max(h, std::max(w->sizeHint().height(), w->minimumHeight())); };
  for (const Item& it : row.items) {
    if (it.widget) {
      widget_height(it.widget);
      continue;
    }
    for (int i = 0; i < it.layout->count(); ++i)
      if (QWidget* w = it.layout->itemAt(i)->widget()) widget_height(w);
  }
  return h;
}

QSize WindowView::Measure() {
  // Every layout is asked afresh: the columns under it just changed.
  for (QWidget* w : findChildren<QWidget*>()) w->updateGeometry();
  for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
  return QWidget::sizeHint();
}

QSize WindowView::sizeHint() const { return scrolled_size_.isValid() ? scrolled_size_ : QWidget::sizeHint(); }

void WindowView::Fit() {
  const QSize room(kWindowRoomWidth, kWindowRoomHeight);
  QSize size = Measure();
  // Columns first, for a tall sheet (its tabs all alike) or a tall window of
  // fields: splitting a short one saves a row and reads worse.
  std::vector<std::vector<int>> sets;
  for (const auto& c : window_.controls()) {
    if (c->kind != ControlKind::kSheet) continue;
    std::vector<int> tabs;
    for (int tab : kids_[static_cast<std::size_t>(c->feq)])
      if (panes_[static_cast<std::size_t>(tab)].splits) tabs.push_back(tab);
    if (!tabs.empty()) sets.push_back(std::move(tabs));
  }
  if (panes_[0].splits) sets.push_back({0});
  for (const auto& set : sets) {
    if (size.height() <= room.height()) break;
    int tallest = 0;
    for (int t : set) {
      int h = 0;
      for (const Row& row : panes_[static_cast<std::size_t>(t)].rows) h += RowHeight(row);
      tallest = std::max(tallest, h);
    }
    if (tallest < room.height() / 2) continue;
    for (int n = 2; n <= kMostColumns && size.height() > room.height(); ++n) {
      std::vector<int> widened;
      for (int t : set) {
        Pane& pane = panes_[static_cast<std::size_t>(t)];
        if (pane.capped || pane.columns != n - 1 || static_cast<int>(pane.rows.size()) < n) continue;
        Arrange(t, n);
        if (Measure().width() > room.width()) {
          Arrange(t, n - 1);
          pane.capped = true;
        } else {
          widened.push_back(t);
        }
      }
      if (widened.empty()) break;
      QSize now = Measure();
      if (now.height() >= size.height()) {
        for (int t : widened) Arrange(t, n - 1);
        size = Measure();
        break;
      }
      size = now;
    }
  }
  // Then lists show fewer rows, down to a few: they scroll by themselves.
  for (const auto& c : window_.controls()) {
    if (size.height() <= room.height()) break;
    if (c->kind != ControlKind::kList) continue;
    Shown& s = shown_[static_cast<std::size_t>(c->feq)];
    int rows = s.rows > 0 ? s.rows : std::max(c->items, 1);
    int row_height = s.table->verticalHeader()->defaultSectionSize();
    int cut = std::min(rows - kFewestListRows, (size.height() - room.height() + row_height - 1) / row_height);
    if (cut <= 0) continue;
    s.rows = rows - cut;
    SetListHeight(*c, s);
    size = Measure();
  }
  if (size.height() <= room.height() && size.width() <= room.width()) return;
  // The last resort: the body scrolls within the room.
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  delete root_->replaceWidget(body_, scroll);
  scroll->setWidget(body_);
  int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  scrolled_size_ = QSize(std::min(size.width() + bar, room.width()), std::min(size.height() + bar, room.height()));
  updateGeometry();
}

void WindowView::SetListHeight(const Control& list, Shown& s) {
  int rows = s.rows > 0 ? s.rows : std::max(list.items, 1);
  int frame = 2 * s.table->frameWidth();
  int bar = s.table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  s.table->setMinimumHeight(s.header->sizeHint().height() + rows * s.table->verticalHeader()->defaultSectionSize() +
                            frame + bar);
}

QWidget* WindowView::Make(const Control& c, QWidget* host) {
  QWidget* w = nullptr;
  QFontMetrics fm(font());
  int char_width = fm.horizontalAdvance(QLatin1Char('0'));
  switch (c.kind) {
    case ControlKind::kPrompt:
    case ControlKind::kString: {
      auto* label = new QLabel(host);
      label->setTextFormat(Qt::PlainText);  // the system's texts are never markup
      // A display of a variable is as wide as its picture, so that a longer
      // description later never widens the window past the screen.
      if (c.kind == ControlKind::kString && c.use.IsSet() && c.picture) {
        label->ensurePolished();  // the style's font and padding
        int chars = std::clamp(c.picture->width, 2, kWidestDisplay);
        label->setFixedWidth(PicturePixels(chars, c.picture, label->fontMetrics()) + LabelExtra(*label));
      }
      w = label;
      break;
    }
    case ControlKind::kEntry: {
      auto* edit = new QLineEdit(host);
      edit->ensurePolished();  // the style's font and frame
      edit->setFixedWidth(LineEditWidth(*edit, EntryTextPixels(c, edit->fontMetrics())));
      // The same cut the window model makes of a typed text.
      if (Window::CountsDigits(c))
        edit->setValidator(new DigitLimit(c.width, edit));
      else if (std::size_t max = window_.TypedWidth(c))
        edit->setMaxLength(static_cast<int>(max));
      if (c.picture && c.picture->kind == Picture::Kind::kNumber) edit->setAlignment(Qt::AlignRight);
      if (c.password) edit->setEchoMode(QLineEdit::Password);
      w = edit;
      break;
    }
    case ControlKind::kSpin: {
      auto* spin = new PictureSpin(c.picture, host);
      if (c.spin_range) spin->SetRange(c.spin_range->first, c.spin_range->second);
      spin->ensurePolished();
      spin->setFixedWidth(spin->WidthShowing(EntryTextPixels(c, spin->fontMetrics())));
      w = spin;
      break;
    }
    case ControlKind::kTextBox: {
      auto* text = new QPlainTextEdit(host);
      text->setTabChangesFocus(true);
      text->setFixedSize(char_width * 40, fm.lineSpacing() * 4 + 12);
      w = text;
      break;
    }
    case ControlKind::kDropList:
      w = new QComboBox(host);
      break;
    case ControlKind::kCheck:
      w = new QCheckBox(host);
      break;
    case ControlKind::kRadio:
      w = new QRadioButton(host);
      break;
    case ControlKind::kButton: {
      auto* button = new QPushButton(host);
      button->setAutoDefault(false);
      QIcon icon = IconFor(c.icon);
      if (!icon.isNull()) button->setIcon(icon);
      // "..." and "C" beside an entry stay small, and Tab passes them by: the
      // clerk goes from entry to entry, and clicks them or uses their keys.
      if (IsLookupButton(c)) {
        button->setFixedWidth(std::max(fm.height() + 10, fm.horizontalAdvance(ButtonText(c)) + 16));
        button->setFocusPolicy(Qt::ClickFocus);
      }
      w = button;
      break;
    }
    case ControlKind::kOption:
    case ControlKind::kGroup: {
      auto* box = new QGroupBox(host);
      Place(c.feq, box);
      w = box;
      break;
    }
    case ControlKind::kSheet: {
      auto* tabs = new QTabWidget(host);
      for (int tab : kids_[static_cast<std::size_t>(c.feq)]) {
        auto* page = new QWidget(tabs);
        page->setProperty(kFeqProperty, tab);
        page->setObjectName(Q(window_[tab].name));
        Shown& s = shown_[static_cast<std::size_t>(tab)];
        s.widget = page;
        s.tabs = tabs;
        Place(tab, page);
        tabs->addTab(page, Q(window_[tab].text));
      }
      w = tabs;
      break;
    }
    case ControlKind::kList:
      w = MakeList(c, host);
      break;
    case ControlKind::kImage: {
      auto* label = new QLabel(host);
      label->setFixedSize(kImageWidth, kImageHeight);
      label->setFrameShape(QFrame::StyledPanel);
      label->setAlignment(Qt::AlignCenter);
      w = label;
      break;
    }
    case ControlKind::kProgress: {
      auto* bar = new QProgressBar(host);
      bar->setRange(0, 100);
      // A thermometer: the window says the percentage where it wants it.
      bar->setTextVisible(false);
      bar->setMinimumWidth(bar->fontMetrics().averageCharWidth() * 40);
      w = bar;
      break;
    }
    case ControlKind::kTab:
      break;
  }
  if (!w) return nullptr;
  w->setProperty(kFeqProperty, c.feq);
  w->setObjectName(Q(c.name));
  shown_[static_cast<std::size_t>(c.feq)].widget = w;
  Connect(c, w);
  return w;
}

QWidget* WindowView::MakeList(const Control& c, QWidget* host) {
  auto* table = new QTableView(host);
  auto* model = new ListModel(table);
  auto* header = new GroupedHeader(table);
  table->setHorizontalHeader(header);
  table->setModel(model);
  table->setItemDelegate(new CellDelegate(table));
  table->verticalHeader()->hide();
  // Rows as high as the text, not the style's roomy default: more of them fit.
  QFontMetrics fm(font());
  table->verticalHeader()->setDefaultSectionSize(std::max(fm.height(), 16) + 6);
  table->setSelectionBehavior(QAbstractItemView::SelectRows);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setTabKeyNavigation(false);
  table->setWordWrap(false);
  header->setStretchLastSection(true);
  header->viewport()->installEventFilter(this);
  table->viewport()->installEventFilter(this);
  Shown& s = shown_[static_cast<std::size_t>(c.feq)];
  s.table = table;
  s.model = model;
  s.header = header;
  return table;
}

void WindowView::Connect(const Control& c, QWidget* w) {
  int f = c.feq;
  switch (c.kind) {
    case ControlKind::kEntry:
      connect(static_cast<QLineEdit*>(w), &QLineEdit::textEdited, this, [this, f](const QString& text) {
        if (!Quiet()) Guard([&] { Push(Action(K::kType, f, text.toStdString())); });
      });
      w->installEventFilter(this);
      break;
    case ControlKind::kSpin:
      connect(static_cast<PictureSpin*>(w), &PictureSpin::typed, this, [this, f](const QString& text) {
        if (!Quiet()) Guard([&] { Push(Action(K::kType, f, text.toStdString())); });
      });
      w->installEventFilter(this);
      break;
    case ControlKind::kTextBox: {
      auto* text = static_cast<QPlainTextEdit*>(w);
      connect(text, &QPlainTextEdit::textChanged, this, [this, f, text] {
        if (!Quiet()) Guard([&] { Push(Action(K::kType, f, text->toPlainText().toStdString())); });
      });
      w->installEventFilter(this);
      break;
    }
    case ControlKind::kDropList: {
      auto* combo = static_cast<QComboBox*>(w);
      connect(combo, &QComboBox::activated, this, [this, f, combo](int index) {
        if (!Quiet()) Guard([&] { Push(Action(K::kChoose, f, combo->itemText(index).toStdString())); });
      });
      break;
    }
    case ControlKind::kCheck:
      connect(static_cast<QCheckBox*>(w), &QCheckBox::clicked, this, [this, f](bool checked) {
        if (!Quiet()) Guard([&] { Push(Action(K::kChoose, f, checked ? "1" : "0")); });
      });
      break;
    case ControlKind::kRadio:
      connect(static_cast<QRadioButton*>(w), &QRadioButton::clicked, this, [this, f] {
        if (!Quiet()) Guard([&] { Push(Action(K::kChoose, f)); });
      });
      break;
    case ControlKind::kButton:
      connect(static_cast<QPushButton*>(w), &QPushButton::clicked, this, [this, f] {
        if (!Quiet()) Guard([&] { Push(Action(K::kPress, f)); });
      });
      break;
    case ControlKind::kSheet: {
      auto* tabs = static_cast<QTabWidget*>(w);
      connect(tabs, &QTabWidget::currentChanged, this, [this, tabs](int index) {
        if (Quiet() || index < 0) return;
        Guard([&] {
          if (int tab = FeqOf(tabs->widget(index))) Push(Action(K::kChooseTab, tab));
        });
      });
      break;
    }
    case ControlKind::kList: {
      Shown& s = shown_[static_cast<std::size_t>(f)];
      connect(s.table, &QAbstractItemView::pressed, this, [this, f](const QModelIndex& index) {
        if (Quiet() || !index.isValid()) return;
        Guard([&] {
          Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
          int key = mods & Qt::ShiftModifier ? kShiftMouseLeft : mods & Qt::ControlModifier ? kCtrlMouseLeft : 0;
          if (key == 0 && index.row() + 1 == window_[f].selection) return;
          ClerkAction a = Action(K::kChooseRow, f);
          a.row = index.row() + 1;
          a.column = index.column() + 1;
          a.key = key;
          Push(a);
        });
      });
      connect(s.table, &QAbstractItemView::doubleClicked, this, [this, f](const QModelIndex& index) {
        if (Quiet() || !index.isValid()) return;
        Guard([&] {
          ClerkAction a = Action(K::kDoubleClickRow, f);
          a.row = index.row() + 1;
          Push(a);
        });
      });
      connect(s.header, &QHeaderView::sectionClicked, this, [this, f](int section) {
        if (Quiet()) return;
        Guard([&] {
          ClerkAction a = Action(K::kHeaderClick, f);
          a.column = section + 1;
          a.key = header_modifiers_ & Qt::ShiftModifier     ? kShiftMouseLeft
                  : header_modifiers_ & Qt::ControlModifier ? kCtrlMouseLeft
                                                            : 0;
          Push(a);
        });
      });
      break;
    }
    default:
      break;
  }
}

void WindowView::Sync() {
  if (closing_) return;
  Flag quiet(syncing_);
  // Every control, every time: a refused action leaves the revision as it
  // was, a procedure may set a control's fields without touching it, and rows
  // have no revision at all. Nothing is set that already shows.
  QString title = Q(window_.title());
  if (windowTitle() != title) setWindowTitle(title);
  for (const auto& c : window_.controls()) {
    SyncControl(*c);
    if (c->kind == ControlKind::kList) SyncList(*c);
  }
  // Sheets after their tabs: hiding a tab moves Qt's current tab.
  for (const auto& c : window_.controls()) {
    if (c->kind != ControlKind::kSheet) continue;
    auto* tabs = static_cast<QTabWidget*>(shown_[static_cast<std::size_t>(c->feq)].widget);
    int index = c->selection - 1;
    if (index >= 0 && index < tabs->count() && tabs->currentIndex() != index && tabs->isTabVisible(index))
      tabs->setCurrentIndex(index);
  }
  SyncStatus();
  // The model's focus moves the clerk only when the model moved it.
  int focus = window_.focus();
  if (focus != synced_focus_ && focus >= 1 && focus <= window_.count()) {
    if (QWidget* target = FocusTarget(focus)) target->setFocus(Qt::OtherFocusReason);
  }
  synced_focus_ = focus;
  // The keyboard is never left nowhere: what the clerk types first goes to
  // the first field that takes it.
  QWidget* now = focusWidget();
  if (!now || !TakesKeys(now))
    if (QWidget* first = FirstField()) first->setFocus(Qt::OtherFocusReason);
  // Laid out to fit once the widgets show their first texts.
  if (!fitted_) {
    fitted_ = true;
    Fit();
  }
}

void WindowView::SyncControl(const Control& c) {
  Shown& s = shown_[static_cast<std::size_t>(c.feq)];
  if (!s.widget) return;
  if (c.kind == ControlKind::kTab) {
    int index = s.tabs->indexOf(s.widget);
    if (s.tabs->isTabVisible(index) == c.hidden) s.tabs->setTabVisible(index, !c.hidden);
    if (s.tabs->isTabEnabled(index) == c.disabled) s.tabs->setTabEnabled(index, !c.disabled);
    if (s.tabs->tabText(index) != Q(c.text)) s.tabs->setTabText(index, Q(c.text));
    return;
  }
  QWidget* w = s.widget;
  if (w->isHidden() != c.hidden) w->setVisible(!c.hidden);
  // Choices have no read-only look of their own: they show it as disabled.
  bool read_only = window_.IsReadOnly(c.feq);
  bool disabled = c.disabled || (c.immediate() && read_only);
  if (w->testAttribute(Qt::WA_ForceDisabled) != disabled) w->setEnabled(!disabled);
  QString tip = Q(c.tip);
  QString shown;  // a display string: what fits its width
  if (c.kind == ControlKind::kString) {
    QString text = Q(c.use.IsSet() ? c.contents : c.text);
    shown = text;
    if (w->maximumWidth() < QWIDGETSIZE_MAX)
      shown = w->fontMetrics().elidedText(text, Qt::ElideRight,
                                          w->maximumWidth() - LabelExtra(*static_cast<QLabel*>(w)));
    if (tip.isEmpty() && shown != text) tip = text;
  }
  if (w->toolTip() != tip) w->setToolTip(tip);

  switch (c.kind) {
    case ControlKind::kPrompt: {
      auto* label = static_cast<QLabel*>(w);
      SetLabel(label, Q(c.text));
      SetBold(label, c.required || (s.partner && window_[s.partner].required));
      break;
    }
    case ControlKind::kString:
      SetLabel(static_cast<QLabel*>(w), shown);
      break;
    case ControlKind::kEntry: {
      auto* edit = static_cast<QLineEdit*>(w);
      QString text = Q(c.contents);
      if (edit->text() != text) edit->setText(text);
      if (edit->isReadOnly() != read_only) {
        edit->setReadOnly(read_only);
        ShowReadOnly(edit, read_only);
      }
      QLineEdit::EchoMode echo = c.password ? QLineEdit::Password : QLineEdit::Normal;
      if (edit->echoMode() != echo) edit->setEchoMode(echo);
      break;
    }
    case ControlKind::kSpin: {
      auto* spin = static_cast<PictureSpin*>(w);
      QString text = Q(c.contents);
      if (spin->Text() != text) spin->SetText(text);
      if (spin->isReadOnly() != read_only) {
        spin->setReadOnly(read_only);
        ShowReadOnly(spin, read_only);
      }
      break;
    }
    case ControlKind::kTextBox: {
      auto* box = static_cast<QPlainTextEdit*>(w);
      QString text = Q(Replace(c.contents, "\r\n", "\n"));
      if (box->toPlainText() != text) box->setPlainText(text);
      if (box->isReadOnly() != read_only) {
        box->setReadOnly(read_only);
        ShowReadOnly(box, read_only);
      }
      break;
    }
    case ControlKind::kDropList: {
      auto* combo = static_cast<QComboBox*>(w);
      bool same = combo->count() == static_cast<int>(c.choices.size());
      for (int i = 0; same && i < combo->count(); ++i)
        same = combo->itemText(i) == Q(c.choices[static_cast<std::size_t>(i)].text);
      if (!same) {
        combo->clear();
        for (const auto& ch : c.choices) combo->addItem(Q(ch.text));
      }
      int index = -1;
      for (std::size_t i = 0; i < c.choices.size() && index < 0; ++i)
        if (c.choices[i].text == c.contents) index = static_cast<int>(i);
      // A value that is none of the choices shows as it is, in grey.
      if (index < 0 && combo->placeholderText() != Q(c.contents)) combo->setPlaceholderText(Q(c.contents));
      if (combo->currentIndex() != index) combo->setCurrentIndex(index);
      break;
    }
    case ControlKind::kCheck: {
      auto* check = static_cast<QCheckBox*>(w);
      if (check->text() != Q(c.text)) check->setText(Q(c.text));
      bool on = c.contents == "1";
      if (check->isChecked() != on) check->setChecked(on);
      if (!s.prompt) SetBold(check, c.required);
      break;
    }
    case ControlKind::kRadio: {
      auto* radio = static_cast<QRadioButton*>(w);
      if (radio->text() != Q(c.text)) radio->setText(Q(c.text));
      break;
    }
    case ControlKind::kButton: {
      auto* button = static_cast<QPushButton*>(w);
      if (button->text() != ButtonText(c)) button->setText(ButtonText(c));
      break;
    }
    case ControlKind::kOption:
    case ControlKind::kGroup: {
      auto* box = static_cast<QGroupBox*>(w);
      if (box->title() != Q(c.text)) box->setTitle(Q(c.text));
      if (c.kind == ControlKind::kOption) SyncRadios(c);
      break;
    }
    case ControlKind::kImage:
      if (s.image != c.image_file) {
        s.image = c.image_file;
        auto* label = static_cast<QLabel*>(w);
        QPixmap pixmap;
        if (!CLIP(c.image_file).empty()) pixmap.load(Q(ResolvePath(CLIP(c.image_file)).string()));
        if (pixmap.isNull())
          label->clear();
        else
          label->setPixmap(pixmap.scaled(label->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
      }
      break;
    case ControlKind::kProgress: {
      auto* bar = static_cast<QProgressBar*>(w);
      int value = std::clamp(c.progress, 0, 100);
      if (bar->value() != value) bar->setValue(value);
      break;
    }
    default:
      break;
  }
}

void WindowView::SyncRadios(const Control& option) {
  std::vector<QRadioButton*> radios;
  QRadioButton* on = nullptr;
  for (int f : kids_[static_cast<std::size_t>(option.feq)]) {
    const Control& c = window_[f];
    if (c.kind != ControlKind::kRadio) continue;
    auto* radio = static_cast<QRadioButton*>(shown_[static_cast<std::size_t>(f)].widget);
    radios.push_back(radio);
    if (!on && SameText(option.contents, c.value)) on = radio;
  }
  if (on) {
    if (!on->isChecked()) on->setChecked(true);
    return;
  }
  // Auto-exclusive radios never uncheck the last checked one by themselves.
  for (QRadioButton* r : radios) r->setAutoExclusive(false);
  for (QRadioButton* r : radios) r->setChecked(false);
  for (QRadioButton* r : radios) r->setAutoExclusive(true);
}

void WindowView::SyncList(const Control& c) {
  Shown& s = shown_[static_cast<std::size_t>(c.feq)];
  if (!s.model) return;
  ListModel::Change change = s.model->Load(c.format ? *c.format : ListFormat{}, c.source);
  if (change == ListModel::Change::kShape) ApplyColumns(c, s);
  // The column the rows are sorted by shows its arrow.
  int section = c.sort_column - 1;
  bool sorted = section >= 0 && section < s.model->columnCount();
  if (s.header->isSortIndicatorShown() != sorted) s.header->setSortIndicatorShown(sorted);
  Qt::SortOrder order = c.sort_descending ? Qt::DescendingOrder : Qt::AscendingOrder;
  if (sorted && (s.header->sortIndicatorSection() != section || s.header->sortIndicatorOrder() != order))
    s.header->setSortIndicator(section, order);
  int rows = s.model->rowCount();
  QItemSelectionModel* selection = s.table->selectionModel();
  if (c.selection >= 1 && c.selection <= rows) {
    int row = c.selection - 1;
    int column = 0;
    while (column + 1 < s.model->columnCount() && s.table->isColumnHidden(column)) ++column;
    QModelIndex index = s.model->index(row, column);
    if (change == ListModel::Change::kShape || s.table->currentIndex().row() != row || !selection->isRowSelected(row)) {
      selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
      s.table->scrollTo(index);
    }
  } else if (selection->hasSelection()) {
    selection->clear();
  }
}

void WindowView::ApplyColumns(const Control& c, Shown& s) {
  const auto& columns = s.model->columns();
  int total = 0;
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
    const ListColumn& col = columns[static_cast<std::size_t>(i)];
    s.table->setColumnHidden(i, col.hidden());
    if (col.hidden()) continue;
    // A dialog unit is a quarter of the font's average character; a date or a
    // number column is never narrower than its picture's text, so it shows whole.
    QFontMetrics metrics(s.table->font());
    int px = static_cast<int>(std::lround(col.width * std::max(kPixelsPerDialogUnit, metrics.averageCharWidth() / 4.0)));
    if (auto picture = Picture::Parse(col.picture); picture && picture->kind != Picture::Kind::kString)
      px = std::max(px, metrics.horizontalAdvance(QString(picture->width, QChar('0'))) + 12);
    s.table->setColumnWidth(i, px);
    s.header->setSectionResizeMode(i, col.resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
    total += px;
  }
  s.header->SetGroups(s.model->groups());
  int frame = 2 * s.table->frameWidth();
  int scroll = s.table->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  s.table->setMinimumWidth(std::min(total + frame + scroll, 1000));
  SetListHeight(c, s);
}

void WindowView::SyncStatus() {
  int last = 0;
  for (int z = 1; z <= kStatusZones; ++z)
    if (!window_.Status(z).empty()) last = z;
  while (static_cast<int>(zones_.size()) < last) {
    auto* label = new QLabel(status_bar_);
    label->setTextFormat(Qt::PlainText);
    if (zones_.empty())
      status_bar_->addWidget(label, 1);
    else
      status_bar_->addPermanentWidget(label);
    zones_.push_back(label);
  }
  for (int i = 0; i < static_cast<int>(zones_.size()); ++i) {
    SetLabel(zones_[static_cast<std::size_t>(i)], Q(window_.Status(i + 1)));
    zones_[static_cast<std::size_t>(i)]->setVisible(i < last);
  }
}

bool WindowView::TakesKeys(const QWidget* w) const {
  return w->focusPolicy() != Qt::NoFocus && w->isVisibleTo(this) && w->isEnabled();
}

// The widget that takes the keyboard for a control: a prompt's is its
// control's, as its hot key's is.
QWidget* WindowView::FocusTarget(int feq) const {
  const Control& c = window_[feq];
  if (c.kind == ControlKind::kTab) return nullptr;
  const Shown& s = shown_[static_cast<std::size_t>(feq)];
  QWidget* target = s.widget;
  if (c.kind == ControlKind::kPrompt && s.partner) target = shown_[static_cast<std::size_t>(s.partner)].widget;
  return target && TakesKeys(target) ? target : nullptr;
}

// The first control, in the window's order, that the clerk's keys are for:
// a field that can be typed into, or a list (a browse's rows).
QWidget* WindowView::FirstField() const {
  for (const auto& c : window_.controls()) {
    bool typed = IsEntry(c->kind) && !window_.IsReadOnly(c->feq);
    if (!typed && c->kind != ControlKind::kList) continue;
    QWidget* w = shown_[static_cast<std::size_t>(c->feq)].widget;
    if (w && TakesKeys(w)) return w;
  }
  return nullptr;
}

void WindowView::Refocus() { synced_focus_ = 0; }

bool WindowView::TakeAction(ClerkAction& action) {
  if (pending_.empty()) return false;
  action = std::move(pending_.front());
  pending_.pop_front();
  return true;
}

void WindowView::Push(ClerkAction action) {
  pending_.push_back(std::move(action));
  acted_(*this);
}

int WindowView::FeqOf(QObject* o) const {
  for (; o && o != this; o = o->parent()) {
    QVariant v = o->property(kFeqProperty);
    if (v.isValid()) return v.toInt();
  }
  return 0;
}

bool WindowView::HandleKey(QObject* receiver, QKeyEvent* e) {
  if (closing_) return false;
  bool press = e->type() == QEvent::KeyPress;
  Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  int code = RuntimeKeyCode(e->key(), mods);
  int f = FeqOf(receiver);
  bool taken = false;
  Guard([&] {
    if (code && window_.IsAlerted(code)) {
      if (press) {
        ClerkAction a = Action(K::kKey, f);
        a.key = code;
        Push(a);
      }
      taken = true;
      return;
    }
    if (e->key() == Qt::Key_Escape && mods == Qt::NoModifier) {
      if (press) Push(Action(K::kClose, 0));
      taken = true;
      return;
    }
    if (!press || f < 1 || f > window_.count()) return;
    const Control& c = window_[f];
    bool enter = (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && mods == Qt::NoModifier;
    if (enter && (c.kind == ControlKind::kEntry || c.kind == ControlKind::kSpin || c.kind == ControlKind::kDropList)) {
      // Enter moves on as Tab does, or to the control the window names for
      // it, and leaving the field accepts it; with nowhere to go it is
      // accepted where it stands.
      QWidget* before = QApplication::focusWidget();
      int target = c.enter_target;
      bool named = target >= 1 && target <= window_.count() && target != f && window_.IsUsable(target);
      if (named && window_[target].kind == ControlKind::kButton) {
        Push(Action(K::kPress, target));  // the model accepts the field first
      } else {
        QWidget* to = named ? FocusTarget(target) : nullptr;
        if (to)
          to->setFocus(Qt::TabFocusReason);
        else
          focusNextPrevChild(true);
        if (QApplication::focusWidget() == before) Push(Action(K::kLeave, f));
      }
      taken = true;
    } else if (enter && c.kind == ControlKind::kButton) {
      Push(Action(K::kPress, f));
      taken = true;
    } else if (c.kind == ControlKind::kList && receiver == shown_[static_cast<std::size_t>(f)].table) {
      taken = ListKey(c, e);
    }
  });
  if (taken) e->accept();
  return taken;
}

bool WindowView::ListKey(const Control& list, QKeyEvent* e) {
  int rows = shown_[static_cast<std::size_t>(list.feq)].model->rowCount();
  int sel = list.selection;
  bool ctrl = e->modifiers() & Qt::ControlModifier;
  auto choose = [&](int row) {
    if (row == sel || row < 1 || row > rows) return;
    ClerkAction a = Action(K::kChooseRow, list.feq);
    a.row = row;
    Push(a);
  };
  auto scroll = [&](EventKind kind) {
    ClerkAction a = Action(K::kScroll, list.feq);
    a.scroll = kind;
    Push(a);
  };
  switch (e->key()) {
    case Qt::Key_Down:
      if (sel >= 1 && sel < rows)
        choose(sel + 1);
      else if (sel < 1 && rows > 0)
        choose(1);
      else
        scroll(EventKind::kScrollDown);
      return true;
    case Qt::Key_Up:
      if (sel > 1 && sel <= rows)
        choose(sel - 1);
      else
        scroll(EventKind::kScrollUp);
      return true;
    case Qt::Key_PageDown:
      scroll(EventKind::kPageDown);
      return true;
    case Qt::Key_PageUp:
      scroll(EventKind::kPageUp);
      return true;
    case Qt::Key_Home:
      if (ctrl)
        scroll(EventKind::kScrollTop);
      else
        choose(1);
      return true;
    case Qt::Key_End:
      if (ctrl)
        scroll(EventKind::kScrollBottom);
      else
        choose(rows);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      // Enter takes the chosen row, as a double click on it does.
      if (e->modifiers() & ~Qt::KeypadModifier) return false;
      if (sel < 1 || sel > rows) return true;
      ClerkAction a = Action(K::kDoubleClickRow, list.feq);
      a.row = sel;
      Push(a);
      return true;
    }
    default:
      return false;
  }
}

void WindowView::closeEvent(QCloseEvent* e) {
  // The window's loop decides; the display closes it when the model says so.
  e->ignore();
  if (!closing_) Guard([&] { Push(Action(K::kClose, 0)); });
}

bool WindowView::eventFilter(QObject* watched, QEvent* e) {
  if (closing_) return false;
  bool taken = false;
  Guard([&] {
    switch (e->type()) {
      case QEvent::FocusOut: {
        if (syncing_) return;
        // Moving to another window (a lookup, a message) is not leaving the field.
        Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            reason == Qt::MenuBarFocusReason)
          return;
        // Nor is clicking the button that leaves the window (Cancel, Close):
        // the field is abandoned, not checked. Qt names the new focus first.
        // Tab or Enter onto that button still leaves the field.
        QWidget* to = QApplication::focusWidget();
        if (reason == Qt::MouseFocusReason && to && isAncestorOf(to)) {
          int next = FeqOf(to);
          if (next >= 1 && next <= window_.count() && window_[next].cancels) return;
        }
        if (int f = FeqOf(watched)) Push(Action(K::kLeave, f));
        return;
      }
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
        if (qobject_cast<QHeaderView*>(watched->parent()))
          header_modifiers_ = static_cast<QMouseEvent*>(e)->modifiers();
        return;
      case QEvent::Wheel: {
        int f = FeqOf(watched);
        if (syncing_ || f < 1 || qobject_cast<QHeaderView*>(watched->parent())) return;
        QTableView* table = shown_[static_cast<std::size_t>(f)].table;
        if (!table || !window_.IsUsable(f)) return;
        int dy = static_cast<QWheelEvent*>(e)->angleDelta().y();
        QScrollBar* bar = table->verticalScrollBar();
        // Within the rows the view scrolls itself; past them the browse brings more.
        ClerkAction a = Action(K::kScroll, f);
        if (dy < 0 && bar->value() >= bar->maximum())
          a.scroll = EventKind::kScrollDown;
        else if (dy > 0 && bar->value() <= bar->minimum())
          a.scroll = EventKind::kScrollUp;
        else
          return;
        Push(a);
        taken = true;
        return;
      }
      default:
        return;
    }
  });
  return taken;
}

}  // namespace kper::ui
