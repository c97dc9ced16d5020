/*
 * Lets the clerk sort a browse by clicking its list's header. TakeEvents picks the header clicks
 * out of the window's events, Click updates the chosen columns, and BuildExpression turns them
 * into text such as "+TDEM:NOMBRE,-TDEM:F_ALTA". ApplySortExpression puts that into the browse's
 * current sort order and resets the window. The terms the order had before are kept, for one order
 * at a time, so that clearing the sort can give them back. Init comes first; the window manager,
 * browse and settings are borrowed and must outlive their use here.
 */
#include "platform/classlib/header_sort.h"

#include <algorithm>

#include "platform/classlib/browse.h"
#include "platform/classlib/support.h"
#include "platform/classlib/window_manager.h"
#include "platform/data/filter_sql.h"
#include "platform/runtime/expression.h"
#include "platform/runtime/text.h"
#include "platform/ui/keycodes.h"

namespace kper::classlib {
namespace {

constexpr const char* kSettingsEntry = "SortHeader";

}  // namespace

void SortHeaderClass::Init(WindowManager& wm, BrowseClass& browse, int list_feq, std::vector<std::string> field_names,
                           data::KeyRef default_key, IniClass* settings, const std::string& procedure) {
  wm_ = &wm;
  browse_ = &browse;
  list_ = list_feq;
  fields_ = std::move(field_names);
  settings_ = settings;
  procedure_ = procedure;
  columns_.clear();
  expression_.clear();
  replaced_order_ = 0;
  replaced_terms_.clear();
  tail_.clear();
  const data::TableBuffer& primary = browse.primary();
  // A key reference outside the table's keys leaves the tail empty, and sorts then get no closing
  // terms. An ascending CODIGO component of TDEM becomes "+TDEM:CODIGO".
  if (default_key.index >= 0 && static_cast<std::size_t>(default_key.index) < primary.info().keys.size()) {
    for (const auto& c : primary.info().keys[static_cast<std::size_t>(default_key.index)].components)
      tail_.push_back(std::string(c.descending ? "-" : "+") + primary.label() + ":" +
                      primary.info().fields[static_cast<std::size_t>(c.field)].name);
  }
  saved_ = settings_ ? settings_->Fetch(procedure_, kSettingsEntry, "") : std::string();
  ShowSort();
}

void SortHeaderClass::ShowSort() {
  if (!wm_ || list_ < 1 || list_ > wm_->window().count()) return;
  // The header shows the first key of the sort; the list's own order shows none.
  ui::Control& list = wm_->window()[list_];
  list.sort_column = columns_.empty() ? 0 : columns_.front().first;
  list.sort_descending = !columns_.empty() && columns_.front().second;
  wm_->window().Touch();
}

void SortHeaderClass::Kill() {
  if (!wm_) return;
  if (settings_ && !procedure_.empty()) {
    std::string kept;
    // Writes each column number with its direction, in order of rank: column 2 ascending, then 3
    // descending, is kept as "2+,3-".
    for (const auto& [column, descending] : columns_)
      kept += (kept.empty() ? "" : ",") + std::to_string(column) + (descending ? "-" : "+");
    // The sort is the clerk's preference: a file that cannot be written loses only that.
    (void)settings_->Update(procedure_, kSettingsEntry, kept.empty() ? " " : kept);
    saved_ = kept;
  }
}

void SortHeaderClass::SetAlerts() {
  if (!wm_) return;
  wm_->window().Alert(ui::kShiftMouseLeft);
  wm_->window().Alert(ui::kCtrlMouseLeft);
}

std::string SortHeaderClass::FieldOfColumn(int column) const {
  if (!wm_ || column < 1) return {};
  int field = column;
  const ui::Window& w = wm_->window();
  if (list_ >= 1 && list_ <= w.count()) {
    const auto& format = w[list_].format;
    if (format && static_cast<std::size_t>(column) <= format->columns.size()) {
      // The format may show fields in another order than they were added, so a positive field
      // number wins over the column's position. Column 1 with field number 3 sorts by the third
      // name.
      int n = format->columns[static_cast<std::size_t>(column - 1)].field_number;
      if (n > 0) field = n;
    }
  }
  if (static_cast<std::size_t>(field) > fields_.size()) return {};
  return fields_[static_cast<std::size_t>(field - 1)];
}

// Splits "TDEM:NOMBRE" at its first colon and looks for a table of the view with that label, in
// any case, that has the field. A name without a colon is never sortable.
bool SortHeaderClass::IsViewField(const std::string& name) const {
  std::size_t colon = name.find(':');
  if (colon == std::string::npos || !browse_) return false;
  std::string label = UPPER(name.substr(0, colon));
  std::string field = name.substr(colon + 1);
  for (const data::TableBuffer* t : browse_->view().tables())
    if (UPPER(t->label()) == label && t->info().FieldIndex(field) >= 0) return true;
  return false;
}

bool SortHeaderClass::IsSortable(int column) { return IsViewField(FieldOfColumn(column)); }

std::string SortHeaderClass::SortExpression(int column, const std::string& sign) {
  return sign + FieldOfColumn(column);
}

bool SortHeaderClass::TakeEvents() {
  if (!wm_ || !list_) return false;
  const ui::Event& e = wm_->event();
  if (e.field != list_ || e.column < 1) return false;
  if (e.kind == ui::EventKind::kHeaderPressed) {
    Click(e.column, e.keycode == ui::kShiftMouseLeft, e.keycode == ui::kCtrlMouseLeft);
    return true;
  }
  // A header click with an alerted modifier arrives as its key, with the
  // column and row 0; a click on a row (row 1 and on) is not the header's.
  if (e.kind == ui::EventKind::kAlertKey && e.row == 0 &&
      (e.keycode == ui::kShiftMouseLeft || e.keycode == ui::kCtrlMouseLeft)) {
    Click(e.column, e.keycode == ui::kShiftMouseLeft, e.keycode == ui::kCtrlMouseLeft);
    return true;
  }
  return false;
}

void SortHeaderClass::Click(int column, bool add, bool clear) {
  if (clear) {
    // With no sort chosen and no order replaced there is nothing to undo, so the list is not
    // reset.
    if (columns_.empty() && replaced_order_ == 0) return;
    columns_.clear();
    expression_.clear();
    ShowSort();
    ApplySortExpression("");
    return;
  }
  if (!IsSortable(column)) return;
  auto it = std::find_if(columns_.begin(), columns_.end(), [&](const auto& c) { return c.first == column; });
  // Shift adds a column at the end or reverses one already chosen, keeping its rank. A plain click
  // reverses the column only if it is the whole sort; otherwise it starts over with that column
  // ascending. With 2 and 3 chosen, a plain click on 3 leaves 3 alone, ascending.
  if (add) {
    if (it != columns_.end())
      it->second = !it->second;
    else
      columns_.emplace_back(column, false);
  } else if (columns_.size() == 1 && it != columns_.end()) {
    it->second = !it->second;
  } else {
    columns_.assign(1, {column, false});
  }
  expression_ = BuildExpression();
  ShowSort();
  ApplySortExpression(expression_);
}

std::string SortHeaderClass::BuildExpression() {
  std::string out;
  for (const auto& [column, descending] : columns_) {
    std::string term = SortExpression(column, descending ? "-" : "+");
    if (term.empty()) continue;
    out += (out.empty() ? "" : ",") + term;
  }
  return out;
}

void SortHeaderClass::ApplySortExpression(const std::string& expression) {
  if (CLIP(expression).empty()) {
    RestoreReplacedOrder();
  } else if (!ReplaceCurrentOrder(expression)) {
    return;
  }
  wm_->Reset(true);
}

bool SortHeaderClass::ReplaceCurrentOrder(const std::string& expression) {
  int order = browse_->current_order();
  if (order < 1) return false;
  std::string error;
  auto parsed = ParseOrder(expression, &error);
  if (!parsed) return false;
  std::string full = expression;
  // The default key's fields follow the clerk's, so rows with equal values keep a fixed order. A
  // field already named is not repeated, but one sorted through its upper-case form is still
  // added, as that form does not tell apart values differing only in case.
  for (const std::string& t : tail_) {
    std::string name = UPPER(t.substr(1));
    bool present = std::any_of(parsed->begin(), parsed->end(),
                               [&](const OrderExprTerm& p) { return !p.upper && UPPER(p.name) == name; });
    if (!present) full += "," + t;
  }
  auto terms = data::OrderToSql(full, browse_->view(), &error);
  if (!terms) return false;
  // The old terms are saved only on the first replacement of an order. Saving again on a second
  // click would store the clerk's sort as the original. If another order was replaced before, it
  // gets its terms back first, because there is room for one.
  if (replaced_order_ != order) {
    RestoreReplacedOrder();
    const auto& current = browse_->view().order();
    replaced_terms_.assign(current.begin(), current.begin() + static_cast<long>(browse_->view().given_terms()));
    replaced_order_ = order;
  }
  browse_->ReplaceSortOrder(order, std::move(*terms));
  return true;
}

bool SortHeaderClass::RestoreReplacedOrder() {
  if (replaced_order_ == 0 || !browse_) return false;
  // Answers whether the restored order is the one in use; this is read before the record of it is
  // cleared.
  bool current = replaced_order_ == browse_->current_order();
  browse_->ReplaceSortOrder(replaced_order_, replaced_terms_);
  replaced_order_ = 0;
  replaced_terms_.clear();
  return current;
}

// Gives the order its terms back without resetting the window, unlike a Ctrl click; the caller has
// to refresh the list.
void SortHeaderClass::ClearSort() {
  columns_.clear();
  expression_.clear();
  ShowSort();
  RestoreReplacedOrder();
}

}  // namespace kper::classlib
