// The browse class: a list over a view, read a page at a time, with sort
// orders and their locators, ranges, filters, a per-row test, select mode and
// the buttons that open its update form.
//
//   class BrwHsl : public WindowManager {
//     ...
//     int Init() override {
//       ...
//       brw_.Init(list_, view_, HSL, *this);
//       brw_.AddField(HSL.F_AUMENTO);  brw_.AddField(HSL.SALARIO);      // the queue's columns
//       brw_.AddSortOrder(HSL.HSLLLAVE0);
//       brw_.SetFilter("(HSL:EMPLEADO = GLO:EMPLEADO)");
//       brw_.InsertControl = insert_;  brw_.ChangeControl = change_;  brw_.DeleteControl = delete_;
//       AddItem(brw_);
//       ...
//     }
//   };
//
// The queue holds only the rows the list shows; scrolling past them reads the
// next page through the view. A subclass may override ValidateRecord (0 keeps
// the row, 2 filters it out), SetQueueRecord (the row's columns and colours),
// ResetSort and SetSort (which order applies), ApplyFilter and TakeNewSelection.
// Ask(request) opens the update form through the window manager's Run(FormNumber, request):
// on an insert the primary buffer is cleared and primed with the range values first.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/data/view.h"
#include "platform/ui/use_var.h"
#include "platform/ui/window.h"

namespace kper::classlib {

class WindowManager;

inline constexpr int kRecordOk = 0;
inline constexpr int kRecordOutOfRange = 1;
inline constexpr int kRecordFiltered = 2;

class BrowseClass : public ui::ListSource {
 public:
  struct Row {
    std::vector<std::string> cells;       // one per queue field, as text
    std::vector<ui::CellColors> colors;   // one per column (default colours unless set)
    data::ViewRow position;               // where the row stands in the view
    uint8_t mark = 0;
  };
  enum class LocatorKind { kNone, kEntry, kStep };

  BrowseClass();
  ~BrowseClass() override;

  void Init(int list_feq, data::View& view, data::TableBuffer& primary, WindowManager& wm);
  // The window is closing (the window manager's Kill). A list opened to
  // select that ends without a choice gives its tables' buffers back as the
  // caller primed them, so no row it only showed passes for a chosen one.
  void Kill();

  // ---- queue fields, in the order of the list's columns (then unseen ones)
  void AddField(ui::UseVar source);
  // The row being built by SetQueueRecord (or the selected row).
  Row& QueueRow() { return building_; }
  // Sets a column's value (1-based) of the row being built.
  void SetCell(int column, const std::string& value);
  void SetColors(int column, ui::CellColors colors);

  // ---- sort orders (numbered from 1 in the order added)
  // A key's texts, and an expression's, order as a Spanish reader expects
  // (data/collation.h); a locator finds by the same rule.
  int AddSortOrder(data::KeyRef key);
  // An order by a key whose first `held` components a range keeps constant
  // (a satellite's employee code): the list orders, and its locator locates,
  // by the key's other components.
  int AddSortOrder(data::KeyRef key, std::size_t held);
  int AddSortOrder(std::vector<data::OrderTerm> terms);
  // An order expression ("+UPPER(EMP:APELLIDO),+UPPER(EMP:NOMBRE)"); 0 when it is not one.
  int AddSortOrder(const std::string& expression);
  // Replaces an order's terms (the header sorter does).
  void ReplaceSortOrder(int order, std::vector<data::OrderTerm> terms);
  // An entry locator: when the entry is accepted the list moves to the first
  // row at or after its variable's value in the order's first term. Enter in
  // the entry takes the keyboard to the list (Init comes first).
  void AddLocator(int order, int entry_feq, ui::UseVar value, LocatorKind kind = LocatorKind::kEntry);
  // A range: the primary's field equals a value taken at each reset (order 0: every order).
  void AddRange(int field, std::function<data::Value()> value, int order = 0);
  // A filter expression with bound names, translated to SQL at each reset.
  void SetFilter(const std::string& expression, const std::string& id = "default");
  void ClearFilter(const std::string& id = "default");
  // A condition of the installation's configuration, appended to the view's SQL as it stands.
  void SetSqlFilter(const std::string& raw_sql);

  int current_order() const { return order_; }
  std::size_t order_count() const { return orders_.size(); }
  // Makes an order current; answers 1 when it changed (the list is re-read).
  virtual int SetSort(int order, bool force = false);
  // Chooses the order to apply before the list is read (a subclass picks it from its tab).
  virtual int ResetSort(bool force = false);
  // Builds the view's conditions from the ranges and filters.
  virtual int ApplyFilter();
  // The per-row test of a record the view delivered, with its row in the buffers.
  virtual int ValidateRecord() { return kRecordOk; }
  // The rows the view delivered, before ValidateRecord tests them one by one:
  // a test that asks the database may ask once for all of them here.
  virtual void BeforeValidateRecords(const std::vector<data::ViewRow>& rows) { (void)rows; }
  // Builds the queue row from the buffers: by default each queue field from its variable.
  virtual void SetQueueRecord();
  // The selection moved: by default the selected row's records go into the buffers.
  virtual int TakeNewSelection();
  virtual int TakeScroll(ui::EventKind kind);
  virtual int TakeLocate(int entry_feq);
  // The values a locator looks from, one per leading term of the order: by
  // default the typed value alone. An order whose first terms are fixed within
  // the list answers those first and the typed value after them.
  virtual std::vector<data::Value> LocatorStart(const data::Value& typed) { return {typed}; }

  // Re-reads the list: from its start, or around the record in the primary
  // buffer when `around_buffer` (after an insert or a change).
  void ResetQueue(bool around_buffer);
  // Re-reads the list from the first row whose order values are at or after
  // `leading` (the values of the order's first terms), on the primary
  // buffer's row when it is among them; past the last row, the last page.
  // Empty: from the start.
  void ResetQueueAt(const std::vector<data::Value>& leading);
  // The window manager's reset: re-reads when forced or when nothing was read yet.
  void Reset(bool force);
  // Opens the update form with a request; answers its response.
  virtual int Ask(int request);
  // The number its window manager opens that form by (Run(FormNumber, request)):
  // a window with two lists numbers the second one's form 2, and a window whose
  // number 1 is a lookup numbers its form otherwise.
  int FormNumber = 1;

  // ---- events from the window manager; each answers a level (0: not taken)
  virtual int TakeFieldEvent(const ui::Event& e);
  virtual int TakeWindowEvent(const ui::Event& e);

  // ---- buttons and modes
  int InsertControl = 0, ChangeControl = 0, DeleteControl = 0, SelectControl = 0;
  bool Selecting = false;  // opened to select a row (request 4)
  bool HideSelect = false;
  // The list's popup menu (insert, change, delete, select): dropped by the frame
  // when a button is hidden or a right is missing.
  bool HasPopup() const { return popup_; }
  void UsePopup() { popup_ = true; }
  void KillPopup() { popup_ = false; }

  // ---- what the list shows
  std::vector<Row>& Q() { return queue_; }
  const std::vector<Row>& Q() const { return queue_; }
  // The selected row (1-based; 0 none) and moving it.
  int selection() const;
  void Select(int row);
  int list_feq() const { return list_; }
  data::View& view() { return *view_; }
  data::TableBuffer& primary() { return *primary_; }
  WindowManager& window_manager() { return *wm_; }
  std::size_t page_size() const;
  // Whether the view has rows before the first or after the last one shown.
  bool at_start() const { return at_start_; }
  bool at_end() const { return at_end_; }

  // ui::ListSource
  std::size_t Rows() const override { return queue_.size(); }
  std::string Cell(std::size_t row, int column) const override;
  ui::CellColors Colors(std::size_t row, int column) const override;

 protected:
  struct Order {
    std::vector<data::OrderTerm> terms;
    int locator_feq = 0;
    ui::UseVar locator_value;
    LocatorKind locator_kind = LocatorKind::kNone;
  };
  const std::vector<Order>& orders() const { return orders_; }

 private:
  struct Range {
    int field;
    std::function<data::Value()> value;
    int order;
  };
  // Reads rows through the view from a start, keeping those ValidateRecord
  // accepts, until `n` are kept or the view ends.
  std::vector<Row> Gather(const std::function<int(std::vector<data::ViewRow>&)>& first, bool backward,
                          std::size_t n, bool& reached_end);
  void LoadSelected();
  void SaveBuffers();
  void RestoreBuffers();

  WindowManager* wm_ = nullptr;
  data::View* view_ = nullptr;
  data::TableBuffer* primary_ = nullptr;
  int list_ = 0;
  std::vector<ui::UseVar> fields_;
  std::vector<Order> orders_;
  int order_ = 0;
  std::vector<Range> ranges_;
  std::vector<std::pair<std::string, std::string>> filters_;
  std::vector<Row> queue_;
  Row building_;
  bool loaded_ = false;
  bool at_start_ = true, at_end_ = true;
  bool popup_ = true;
  std::vector<data::BufferSnapshot> saved_;
  std::vector<data::BufferSnapshot> primed_;  // select mode: the buffers as the caller left them
};

}  // namespace kper::classlib
