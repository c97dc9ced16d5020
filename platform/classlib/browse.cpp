/*
 * Feeds a list control from a database view while keeping just the rows it shows in memory. Sort
 * orders, ranges and filters become the view's ordering and conditions; Gather then reads batches,
 * tests each row with its records loaded in the table buffers, and turns the accepted ones into
 * queue rows. Resets, scrolls and locators all go through Gather, which overwrites those buffers,
 * so each saves them first, restores them afterwards, selects a row and finally loads that row's
 * records. SetSort only marks the queue as stale: the conditions must be rebuilt and the queue
 * re-read after it, in that order. Ask runs the update form on the selected or a freshly primed
 * record and refreshes the page from its outcome.
 */
#include "platform/classlib/browse.h"

#include <algorithm>
#include <cstring>

#include "platform/classlib/window_manager.h"
#include "platform/data/filter_sql.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/message.h"

namespace kper::classlib {
namespace {

// Compares the raw bytes of each unique-key component in the live record with the same offsets in
// the snapshot, so both must have the same table's layout. A table without a unique key answers
// false, and ResetQueueAt then stays on the first row it read.
bool SameUniqueKey(const data::TableBuffer& t, const data::BufferSnapshot& snap) {
  int uk = t.info().unique_key;
  if (uk < 0) return false;
  for (const auto& c : t.info().keys[static_cast<std::size_t>(uk)].components) {
    const auto& f = t.info().fields[static_cast<std::size_t>(c.field)];
    if (std::memcmp(t.record() + f.offset, snap.image.data() + f.offset, f.size) != 0) return false;
  }
  return true;
}

}  // namespace

BrowseClass::BrowseClass() = default;
BrowseClass::~BrowseClass() = default;

// Must run before orders are added by key or by expression, since those use primary_ and view_.
// The window manager's Request must already be set, because select mode is decided here once.
void BrowseClass::Init(int list_feq, data::View& view, data::TableBuffer& primary, WindowManager& wm) {
  wm_ = &wm;
  view_ = &view;
  primary_ = &primary;
  list_ = list_feq;
  if (list_ >= 1 && list_ <= wm.window().count()) wm.window()[list_].source = this;
  Selecting = wm.Request == kSelectRecord;
  primed_.clear();
  // Taken before any page is read, while the buffers still hold what the caller put there. The
  // snapshots follow the order of view.tables(), and Kill restores them by the same index.
  if (Selecting)
    for (data::TableBuffer* t : view.tables()) primed_.push_back(t->Snapshot());
  wm.AddItem(*this);
}

void BrowseClass::Kill() {
  // A completed choice keeps the chosen row in the buffers. The wm_ test also lets Kill run on a
  // browse that was never initialised.
  if (!Selecting || !wm_ || wm_->Response == kRequestCompleted) return;
  const auto& tables = view_->tables();
  for (std::size_t i = 0; i < tables.size() && i < primed_.size(); ++i) tables[i]->Restore(primed_[i]);
}

void BrowseClass::AddField(ui::UseVar source) { fields_.push_back(std::move(source)); }

void BrowseClass::SetCell(int column, const std::string& value) {
  if (column < 1) return;
  // Cells may be set in any order: setting column 4 on an empty row creates columns 1 to 3 as
  // empty text.
  if (building_.cells.size() < static_cast<std::size_t>(column)) building_.cells.resize(static_cast<std::size_t>(column));
  building_.cells[static_cast<std::size_t>(column - 1)] = value;
}

void BrowseClass::SetColors(int column, ui::CellColors colors) {
  if (column < 1) return;
  if (building_.colors.size() < static_cast<std::size_t>(column))
    building_.colors.resize(static_cast<std::size_t>(column));
  building_.colors[static_cast<std::size_t>(column - 1)] = colors;
}

int BrowseClass::AddSortOrder(data::KeyRef key) {
  // A temporary view works out the key's terms, so the order the list is using stays untouched.
  data::View probe(*primary_);
  probe.SetOrder(key, data::TextOrder::kSpanish);  // a list's order
  std::vector<data::OrderTerm> terms(probe.order().begin(), probe.order().begin() + static_cast<long>(probe.given_terms()));
  return AddSortOrder(std::move(terms));
}

int BrowseClass::AddSortOrder(data::KeyRef key, std::size_t held) {
  data::View probe(*primary_);
  probe.SetOrder(key, data::TextOrder::kSpanish);  // a list's order
  std::size_t given = probe.given_terms();
  // At least one term is kept whenever the key gives any. With three terms, held 1 starts at index
  // 1 and keeps the last two; held 3 or more starts at index 2 and keeps only the last.
  std::size_t first = held < given ? held : (given > 0 ? given - 1 : 0);
  std::vector<data::OrderTerm> terms(probe.order().begin() + static_cast<long>(first),
                                     probe.order().begin() + static_cast<long>(given));
  return AddSortOrder(std::move(terms));
}

int BrowseClass::AddSortOrder(std::vector<data::OrderTerm> terms) {
  Order o;
  o.terms = std::move(terms);
  orders_.push_back(std::move(o));
  // The size after the push is the new order's number counted from 1, which leaves 0 free to mean
  // no order.
  return static_cast<int>(orders_.size());
}

int BrowseClass::AddSortOrder(const std::string& expression) {
  std::string error;
  auto terms = data::OrderToSql(expression, *view_, &error);
  // An expression that doesn't translate adds nothing, so the numbers of later orders don't shift
  // to make room for it.
  if (!terms) return 0;
  return AddSortOrder(std::move(*terms));
}

void BrowseClass::ReplaceSortOrder(int order, std::vector<data::OrderTerm> terms) {
  if (order < 1 || static_cast<std::size_t>(order) > orders_.size()) return;
  // Only the terms change; the order keeps its number and its locator.
  orders_[static_cast<std::size_t>(order - 1)].terms = std::move(terms);
  // The order in use goes to the view at once and the queue is marked stale for the next Reset.
  // Any other order waits until SetSort picks it.
  if (order == order_) {
    view_->SetOrder(orders_[static_cast<std::size_t>(order - 1)].terms);
    loaded_ = false;
  }
}

void BrowseClass::AddLocator(int order, int entry_feq, ui::UseVar value, LocatorKind kind) {
  if (order < 1 || static_cast<std::size_t>(order) > orders_.size()) return;
  Order& o = orders_[static_cast<std::size_t>(order - 1)];
  o.locator_feq = entry_feq;
  o.locator_value = std::move(value);
  o.locator_kind = kind;
  // Enter in the locator takes the clerk to the rows it found, not on to the buttons.
  if (kind == LocatorKind::kEntry && wm_ && entry_feq >= 1 && entry_feq <= wm_->window().count())
    wm_->window()[entry_feq].enter_target = list_;
}

void BrowseClass::AddRange(int field, std::function<data::Value()> value, int order) {
  ranges_.push_back(Range{field, std::move(value), order});
}

// An id holds one expression, so setting it again replaces the old one in place, while different
// ids all apply together. The change reaches the view at the next ApplyFilter.
void BrowseClass::SetFilter(const std::string& expression, const std::string& id) {
  for (auto& f : filters_)
    if (f.first == id) {
      f.second = expression;
      return;
    }
  filters_.emplace_back(id, expression);
}

void BrowseClass::ClearFilter(const std::string& id) {
  filters_.erase(std::remove_if(filters_.begin(), filters_.end(), [&](const auto& f) { return f.first == id; }),
                 filters_.end());
}

void BrowseClass::SetSqlFilter(const std::string& raw_sql) { view_->SetSqlFilter(raw_sql); }

int BrowseClass::SetSort(int order, bool force) {
  if (order < 1 || static_cast<std::size_t>(order) > orders_.size()) return 0;
  // Choosing the current order again answers 0, so callers don't re-read and the clerk's place in
  // the list is kept.
  if (order == order_ && !force) return 0;
  order_ = order;
  view_->SetOrder(orders_[static_cast<std::size_t>(order - 1)].terms);
  loaded_ = false;
  return 1;
}

// With no order chosen yet, falls back to the first. Without force, repeating the call changes
// nothing, which lets Reset make it every time.
int BrowseClass::ResetSort(bool force) { return SetSort(order_ ? order_ : 1, force); }

int BrowseClass::ApplyFilter() {
  // Conditions are rebuilt from nothing on each call; otherwise those of earlier resets, with old
  // range values, would pile up.
  view_->ClearConditions();
  for (const auto& r : ranges_) {
    // Order 0 ties a range to every order. Others apply only while their own order is current,
    // which is why a change of order must be followed by this method.
    if (r.order && r.order != order_) continue;
    data::Value v = r.value();
    std::string col = data::ColumnSql(*primary_, r.field);
    // In SQL a comparison with NULL is never true, so "= ?" with a null value would match no row;
    // IS NULL is needed.
    if (v.IsNull())
      view_->AddCondition(col + " IS NULL", {});
    else
      view_->AddCondition(col + " = ?", {v});
  }
  for (const auto& f : filters_) {
    // A blank expression counts as no filter, so a caller can switch an id off by setting it to
    // empty text.
    if (CLIP(f.second).empty()) continue;
    std::string error;
    auto c = data::FilterToSql(f.second, *view_, &error);
    if (!c) {
      STOP("Filtro no válido en la lista: " + f.second + " (" + error + ")");
      continue;
    }
    view_->AddCondition(c->sql, c->params);
  }
  return 0;
}

// Reads the variables as they stand, so the row's records must already be loaded in the buffers,
// as Gather does before calling it.
void BrowseClass::SetQueueRecord() {
  building_.cells.clear();
  building_.cells.reserve(fields_.size());
  for (const auto& f : fields_) building_.cells.push_back(f.Text());
}

// There is one set of saved buffers, not a stack: a second save before the restore replaces the
// first.
void BrowseClass::SaveBuffers() {
  saved_.clear();
  for (data::TableBuffer* t : view_->tables()) saved_.push_back(t->Snapshot());
}

void BrowseClass::RestoreBuffers() {
  const auto& tables = view_->tables();
  for (std::size_t i = 0; i < tables.size() && i < saved_.size(); ++i) tables[i]->Restore(saved_[i]);
}

// Runs `first` for the opening batch, then continues from the last row of each batch until `n`
// rows are kept, a row is out of range, a read fails or the view runs out. Kept rows come back in
// list order in both directions. The buffers are left on the last row tested, so callers save and
// restore them around the call.
std::vector<BrowseClass::Row> BrowseClass::Gather(const std::function<int(std::vector<data::ViewRow>&)>& first,
                                                  bool backward, std::size_t n, bool& reached_end) {
  std::vector<Row> kept;
  reached_end = false;
  // Five rows more than wanted leave room for some that ValidateRecord rejects without a second
  // read. `first` must ask for at least this many, because a shorter batch is taken as the end of
  // the view.
  std::size_t batch_size = n + 5;
  std::vector<data::ViewRow> batch;
  int rc = first(batch);
  while (true) {
    if (rc != 0) {
      if (primary_->errors())
        primary_->errors()->ReportFileError(*primary_, "lista");
      else
        ui::MESSAGE("No se pudo leer la lista: " + primary_->FileError(), "Atención", ui::Icon::kExclamation);
      // A failed read counts as the end, so the rows kept so far are still returned and the loop
      // doesn't retry.
      reached_end = true;
      break;
    }
    // Backward reads come in order; the nearest row is the last one.
    if (backward) std::reverse(batch.begin(), batch.end());
    // Called after the reversal, so an override sees the rows in the order they will be tested.
    BeforeValidateRecords(batch);
    // The next read starts after the batch's last row; the rows themselves move into the queue.
    data::ViewRow last = batch.empty() ? data::ViewRow() : batch.back();
    bool stop = false;
    for (auto& vr : batch) {
      // The row's records must be in the buffers before ValidateRecord and SetQueueRecord, which
      // both work from them.
      view_->Load(vr);
      int v = ValidateRecord();
      // Out of range ends the whole read, as no later row is wanted; any other non-zero answer
      // skips just this row.
      if (v == kRecordOutOfRange) {
        stop = true;
        reached_end = true;
        break;
      }
      if (v != kRecordOk) continue;
      // A fresh row each time keeps the colours and mark of the previous or a rejected row from
      // carrying over, since SetQueueRecord clears only the cells.
      building_ = Row();
      SetQueueRecord();
      building_.position = std::move(vr);
      kept.push_back(std::move(building_));
      building_ = Row();
      if (kept.size() >= n) {
        stop = true;
        break;
      }
    }
    if (stop) break;
    if (batch.size() < batch_size || batch.empty()) {
      reached_end = true;
      break;
    }
    batch.clear();
    rc = backward ? view_->ReadBefore(last, batch_size, batch) : view_->ReadAfter(last, batch_size, batch);
    batch_size = n + 5;
  }
  // Backward rows were kept nearest first; turning them round restores list order.
  if (backward) std::reverse(kept.begin(), kept.end());
  // A full page that ended exactly at the end still has nothing beyond it; the next read tells.
  return kept;
}

std::size_t BrowseClass::page_size() const {
  if (wm_ && list_ >= 1 && list_ <= wm_->window().count()) {
    int items = wm_->window()[list_].items;
    if (items > 0) return static_cast<std::size_t>(items);
  }
  // Used when the list control is out of reach or reports no visible items, so a page is never
  // zero rows.
  return 15;
}

int BrowseClass::selection() const {
  if (!wm_ || list_ < 1 || list_ > wm_->window().count()) return 0;
  return wm_->window()[list_].selection;
}

void BrowseClass::Select(int row) {
  if (!wm_ || list_ < 1 || list_ > wm_->window().count()) return;
  int rows = static_cast<int>(queue_.size());
  // Clamps to the queue: with 8 rows, 12 selects 8 and 0 selects 1. An empty queue gives 0, tested
  // first because clamp needs a lower bound no greater than the upper. The buffers don't change
  // here; callers follow with TakeNewSelection.
  wm_->window()[list_].selection = rows == 0 ? 0 : std::clamp(row, 1, rows);
  wm_->window().Touch();
}

void BrowseClass::LoadSelected() {
  int s = selection();
  if (s >= 1 && static_cast<std::size_t>(s) <= queue_.size()) view_->Load(queue_[static_cast<std::size_t>(s - 1)].position);
}

void BrowseClass::ResetQueue(bool around_buffer) {
  // The order values are taken from the primary buffer before any read overwrites it.
  ResetQueueAt(around_buffer ? view_->OrderValuesOfPrimary() : std::vector<data::Value>());
}

void BrowseClass::ResetQueueAt(const std::vector<data::Value>& leading) {
  std::size_t n = page_size();
  SaveBuffers();
  std::vector<Row> rows;
  bool end = false;
  int chosen = 1;
  bool from_start = leading.empty();
  if (!from_start) {
    // saved_[0] is the snapshot of the view's first table, so finding the row again relies on the
    // primary being that table.
    data::BufferSnapshot target = saved_.empty() ? data::BufferSnapshot() : saved_[0];
    rows = Gather([&](std::vector<data::ViewRow>& out) { return view_->ReadFrom(leading, n + 5, out); }, false, n, end);
    at_end_ = end;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      view_->Load(rows[i].position);
      // Rows can share the leading order values, so the unique key decides which is the wanted
      // one. If none matches, the first row at or after the position stays selected.
      if (SameUniqueKey(*primary_, target)) {
        chosen = static_cast<int>(i) + 1;
        break;
      }
    }
    if (rows.empty()) {
      // Past the last row: the last page, on its last row.
      rows = Gather([&](std::vector<data::ViewRow>& out) { return view_->ReadLast(n + 5, out); }, true, n, end);
      at_start_ = end;
      at_end_ = true;
      chosen = static_cast<int>(rows.size());
    } else if (rows.size() < n) {
      // A short page near the end takes rows from before it, as a list shows its last page.
      bool start = false;
      data::ViewRow first = rows.front().position;
      auto before = Gather([&](std::vector<data::ViewRow>& out) { return view_->ReadBefore(first, n + 5, out); },
                           true, n - rows.size(), start);
      at_start_ = start;
      // The selection moves down by the rows put above it. With a page of 10 and 4 rows read, 6
      // are fetched from before; a row chosen as 1 becomes 7.
      chosen += static_cast<int>(before.size());
      before.insert(before.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
      rows = std::move(before);
    } else {
      at_start_ = false;
    }
  } else {
    rows = Gather([&](std::vector<data::ViewRow>& out) { return view_->ReadFirst(n + 5, out); }, false, n, end);
    at_start_ = true;
    at_end_ = end;
  }
  queue_ = std::move(rows);
  loaded_ = true;
  // Restoring comes before the new selection is loaded: an empty list leaves the caller's records
  // in place, and otherwise the selected row replaces them.
  RestoreBuffers();
  Select(chosen);
  TakeNewSelection();
}

void BrowseClass::Reset(bool force) {
  ResetSort(false);
  if (!loaded_ || force) {
    ApplyFilter();
    // The first read, or one after a change of order, starts at the top because loaded_ is false.
    // A forced re-read of a loaded list stays around the record in the primary buffer.
    ResetQueue(loaded_ && force);
  }
}

int BrowseClass::TakeNewSelection() {
  LoadSelected();
  return 0;
}

int BrowseClass::TakeScroll(ui::EventKind kind) {
  std::size_t n = page_size();
  bool end = false;
  int sel = selection();
  SaveBuffers();
  switch (kind) {
    case ui::EventKind::kScrollTop:
    case ui::EventKind::kScrollBottom: {
      bool top = kind == ui::EventKind::kScrollTop;
      auto rows = Gather(
          [&](std::vector<data::ViewRow>& out) {
            return top ? view_->ReadFirst(n + 5, out) : view_->ReadLast(n + 5, out);
          },
          !top, n, end);
      queue_ = std::move(rows);
      // Reading from the bottom and still meeting the start means the whole list fits on the page,
      // so both ends are showing; the same holds the other way round.
      at_start_ = top || end;
      at_end_ = !top || end;
      RestoreBuffers();
      Select(top ? 1 : static_cast<int>(queue_.size()));
      break;
    }
    case ui::EventKind::kScrollDown:
    case ui::EventKind::kPageDown: {
      if (queue_.empty()) break;
      bool page = kind == ui::EventKind::kPageDown;
      // Inside the page a line scroll only moves the selection; the view is read just when the
      // selection is already on the last row.
      if (!page && sel < static_cast<int>(queue_.size())) {
        RestoreBuffers();
        Select(sel + 1);
        break;
      }
      data::ViewRow last = queue_.back().position;
      auto more = Gather([&](std::vector<data::ViewRow>& out) { return view_->ReadAfter(last, n + 5, out); }, false,
                         page ? n : 1, end);
      at_end_ = end && more.size() < (page ? n : 1);
      if (more.empty()) {
        RestoreBuffers();
        Select(static_cast<int>(queue_.size()));
        break;
      }
      if (page) {
        queue_ = std::move(more);
        at_start_ = false;
        RestoreBuffers();
        // The selection keeps its height on the new page where it can: row 7 becomes row 4 if only
        // 4 rows came.
        Select(std::min<int>(sel, static_cast<int>(queue_.size())));
      } else {
        // The page slides by one row, dropping the top one, so the queue keeps its length.
        queue_.erase(queue_.begin());
        queue_.push_back(std::move(more.front()));
        at_start_ = false;
        RestoreBuffers();
        Select(static_cast<int>(queue_.size()));
      }
      break;
    }
    case ui::EventKind::kScrollUp:
    case ui::EventKind::kPageUp: {
      if (queue_.empty()) break;
      bool page = kind == ui::EventKind::kPageUp;
      if (!page && sel > 1) {
        RestoreBuffers();
        Select(sel - 1);
        break;
      }
      data::ViewRow first = queue_.front().position;
      auto more = Gather([&](std::vector<data::ViewRow>& out) { return view_->ReadBefore(first, n + 5, out); }, true,
                         page ? n : 1, end);
      at_start_ = end && more.size() < (page ? n : 1);
      if (more.empty()) {
        RestoreBuffers();
        Select(1);
        break;
      }
      if (page) {
        // A short page before the first row keeps the rest of the rows below it.
        std::size_t keep = n > more.size() ? n - more.size() : 0;
        // With a page of 10 and 3 rows found above, the first 7 rows of the old page stay below
        // them, or fewer if it had fewer.
        if (keep > queue_.size()) keep = queue_.size();
        std::vector<Row> combined = std::move(more);
        for (std::size_t i = 0; i < keep; ++i) combined.push_back(queue_[i]);
        queue_ = std::move(combined);
        at_end_ = false;
        RestoreBuffers();
        Select(std::max(1, sel));
      } else {
        queue_.pop_back();
        queue_.insert(queue_.begin(), std::move(more.back()));
        at_end_ = false;
        RestoreBuffers();
        Select(1);
      }
      break;
    }
    default:
      // Nothing was read for other event kinds, and 0 tells the caller the event wasn't taken.
      RestoreBuffers();
      return 0;
  }
  TakeNewSelection();
  return kLevelNotify;
}

int BrowseClass::TakeLocate(int entry_feq) {
  if (order_ < 1) return 0;
  const Order& o = orders_[static_cast<std::size_t>(order_ - 1)];
  if (o.locator_feq != entry_feq || o.locator_kind == LocatorKind::kNone) return 0;
  std::size_t n = page_size();
  std::string typed = o.locator_value.Text();
  data::Value v;
  if (o.locator_value.IsText()) {
    // Text is clipped and converted to code page 1252 before the search, so an entry of blanks
    // becomes empty and shows the first page below.
    std::string bytes = Utf8ToCp1252(CLIP(typed));
    v = data::Value::Text(bytes);
  } else if (o.locator_value.kind() == ui::UseVar::Kind::kDate) {
    v = data::Value::OfDate(Date(static_cast<int32_t>(o.locator_value.Number())));
  } else {
    v = data::Value::Real(o.locator_value.Number());
  }
  SaveBuffers();
  bool end = false;
  std::vector<Row> rows;
  if (v.type == data::Value::Type::kText && v.s.empty()) {
    rows = Gather([&](std::vector<data::ViewRow>& out) { return view_->ReadFirst(n + 5, out); }, false, n, end);
    at_start_ = true;
  } else {
    // An override can put fixed leading values before the typed one, so that the search starts
    // inside the right group.
    std::vector<data::Value> start = LocatorStart(v);
    rows = Gather([&](std::vector<data::ViewRow>& out) { return view_->ReadFrom(start, n + 5, out); }, false, n, end);
    at_start_ = false;
  }
  at_end_ = end;
  if (rows.empty()) {
    // Past the last row: show the last page.
    rows = Gather([&](std::vector<data::ViewRow>& out) { return view_->ReadLast(n + 5, out); }, true, n, end);
    queue_ = std::move(rows);
    at_end_ = true;
    RestoreBuffers();
    Select(static_cast<int>(queue_.size()));
  } else {
    queue_ = std::move(rows);
    RestoreBuffers();
    Select(1);
  }
  TakeNewSelection();
  return 0;
}

// Changes, deletions and other requests need a selected row and are cancelled without one; an
// insert works on an empty list too.
int BrowseClass::Ask(int request) {
  if (request != kInsertRecord) {
    if (selection() < 1) return kRequestCancelled;
    LoadSelected();
  } else {
    primary_->Clear();
    for (const auto& r : ranges_)
      if (!r.order || r.order == order_) primary_->SetValue(r.field, r.value());
  }
  GLOBALREQUEST = request;
  int response = wm_->Run(FormNumber, request);
  if (response == kRequestCompleted) {
    ApplyFilter();
    // After an insert or change the page is read around whatever record the primary buffer then
    // holds; after a delete it is read from the start.
    ResetQueue(request != kDeleteRecord);
  } else {
    // An insert cleared the primary buffer, so an unfinished request loads the selected row's
    // records again.
    LoadSelected();
  }
  // The clerk goes on from the list, whichever control opened the form.
  wm_->window().Select(list_);
  return response;
}

int BrowseClass::TakeFieldEvent(const ui::Event& e) {
  using ui::EventKind;
  if (e.field == list_ && list_) {
    switch (e.kind) {
      case EventKind::kNewSelection:
        TakeNewSelection();
        return 0;
      case EventKind::kScrollUp:
      case EventKind::kScrollDown:
      case EventKind::kPageUp:
      case EventKind::kPageDown:
      case EventKind::kScrollTop:
      case EventKind::kScrollBottom:
        return TakeScroll(e.kind);
      case EventKind::kAccepted:
        // Accepting a row means choosing it in select mode and editing it otherwise. The choice is
        // posted to the select button, so both ways of choosing run the same code further down.
        if (Selecting && SelectControl) {
          wm_->window().Post(EventKind::kAccepted, SelectControl);
          return kLevelNotify;
        }
        if (ChangeControl && wm_->window().IsUsable(ChangeControl)) {
          Ask(kChangeRecord);
          return kLevelNotify;
        }
        return 0;
      default:
        return 0;
    }
  }
  if (e.kind == EventKind::kNewSelection && e.field && wm_->window()[e.field].kind == ui::ControlKind::kSheet) {
    // A change of tab re-reads only if ResetSort really switched order; conditions come first
    // because ranges may belong to the new order.
    if (ResetSort(false)) {
      ApplyFilter();
      ResetQueue(false);
    }
    return 0;
  }
  if (e.kind != EventKind::kAccepted || !e.field) return 0;
  if (e.field == InsertControl && InsertControl) {
    Ask(kInsertRecord);
    return kLevelNotify;
  }
  if (e.field == ChangeControl && ChangeControl) {
    Ask(kChangeRecord);
    return kLevelNotify;
  }
  if (e.field == DeleteControl && DeleteControl) {
    Ask(kDeleteRecord);
    return kLevelNotify;
  }
  if (e.field == SelectControl && SelectControl) {
    // With nothing selected the event is still taken, but the window stays open.
    if (selection() < 1) return kLevelNotify;
    // Loaded just before closing so the caller finds the chosen row in the buffers; Kill leaves
    // them alone once the response is kRequestCompleted.
    LoadSelected();
    wm_->Close(kRequestCompleted);
    return kLevelNotify;
  }
  // Only the current order's locator answers. An order without one holds 0, which can't match
  // because events without a field have already returned.
  if (order_ >= 1 && orders_[static_cast<std::size_t>(order_ - 1)].locator_feq == e.field) return TakeLocate(e.field);
  return 0;
}

int BrowseClass::TakeWindowEvent(const ui::Event& e) {
  if (e.kind == ui::EventKind::kAlertKey && e.keycode == ui::kMouseLeft2 && e.field == list_ && list_) {
    // Handled as if the list had been accepted, so this mouse key selects or edits by the same
    // rules.
    ui::Event accepted(ui::EventKind::kAccepted, list_);
    return TakeFieldEvent(accepted);
  }
  return 0;
}

std::string BrowseClass::Cell(std::size_t row, int column) const {
  if (row >= queue_.size() || column < 1) return {};
  const Row& r = queue_[row];
  int field = column;
  if (wm_ && list_ >= 1 && list_ <= wm_->window().count()) {
    const auto& format = wm_->window()[list_].format;
    if (format && static_cast<std::size_t>(column) <= format->columns.size()) {
      const ui::ListColumn& c = format->columns[static_cast<std::size_t>(column - 1)];
      // A list column may show a queue field from another position: column 2 with field_number 5
      // shows the fifth cell. Without a number, the column shows the field of its own position.
      if (c.field_number > 0) field = c.field_number;
    }
  }
  if (field < 1 || static_cast<std::size_t>(field) > r.cells.size()) return {};
  return r.cells[static_cast<std::size_t>(field - 1)];
}

ui::CellColors BrowseClass::Colors(std::size_t row, int column) const {
  if (row >= queue_.size() || column < 1) return {};
  const Row& r = queue_[row];
  // Colours go by the list column itself, without the field_number step that Cell takes; a column
  // never given colours gets the defaults.
  if (static_cast<std::size_t>(column) > r.colors.size()) return {};
  return r.colors[static_cast<std::size_t>(column - 1)];
}

}  // namespace kper::classlib
