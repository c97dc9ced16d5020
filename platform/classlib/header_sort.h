// The column-header sorting of a browse's list: a click on a column's header
// orders the list by that column, a second click on it reverses the order,
// Shift+click adds the column as a further key, Ctrl+click gives the list its
// own order back.
//
//   SortHeaderClass sorter;
//   sorter.Init(wm, brw, list_feq, {"EMP:EMPLEADO", "EMP:APELLIDO", ...},   // the queue fields' names
//               EMP.EMPLLAVE, CurrentSettings(), "Xper:BrwEMP");
//   // the window manager hands it every event first:
//   int TakeEvent() override { return sorter.TakeEvents() ? kLevelNotify : WindowManager::TakeEvent(); }
//   void SetAlerts() override { sorter.SetAlerts(); WindowManager::SetAlerts(); }
//   // a click on the header of "EMP:APELLIDO": the current order becomes
//   // +EMP:APELLIDO (then the unique key), the list is read again from its start
//   sorter.expression();          // "+EMP:APELLIDO"
//   sorter.ClearSort();           // the order gets its own terms back (no re-read)
//   sorter.Kill();                // keeps the last sort in the settings under the procedure's name
//
// A column is sortable when its queue field is a field of a table of the
// browse's view ("EMP:APELLIDO"); a subclass decides otherwise for others
// (IsSortable), writes a column's order expression (SortExpression) and
// applies an expression (ApplySortExpression). The replaced order keeps its
// locator; its own terms come back when the sort is cleared.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/data/table_info.h"
#include "platform/data/view.h"

namespace kper::classlib {

class BrowseClass;
class IniClass;
class WindowManager;

class SortHeaderClass {
 public:
  SortHeaderClass() = default;
  virtual ~SortHeaderClass() = default;
  SortHeaderClass(const SortHeaderClass&) = delete;
  SortHeaderClass& operator=(const SortHeaderClass&) = delete;

  // `field_names`: the names of the browse's queue fields in order
  // ("EMP:APELLIDO", "GLO:NOMBRE"); the list's column c shows field c unless
  // its format names another (#n#). `default_key` ends every header sort.
  // `settings` (may be null) and `procedure` say where the sort is kept.
  void Init(WindowManager& wm, BrowseClass& browse, int list_feq, std::vector<std::string> field_names,
            data::KeyRef default_key, IniClass* settings, const std::string& procedure);
  // Keeps the sort in the settings; the object can be attached again.
  void Kill();

  // The event the window manager is handling: true when it was a header
  // click of the list and has been dealt with.
  virtual bool TakeEvents();
  // The modifier clicks it takes (Shift and Ctrl with the left button).
  void SetAlerts();

  // Forgets the header sort; the order it replaced gets its own terms back
  // (the list is not read again: the caller resets it).
  void ClearSort();
  bool active() const { return !columns_.empty(); }
  // The sort as an order expression: "" when none.
  const std::string& expression() const { return expression_; }
  // The sort kept by the last Kill of this procedure ("4+,1-": column and
  // direction); read by Init.
  const std::string& saved() const { return saved_; }

  // The queue field's name shown in a column (1-based); "" when none.
  std::string FieldOfColumn(int column) const;

 protected:
  // Whether a column can be sorted by: its field is one of the view's.
  virtual bool IsSortable(int column);
  // The order expression of one column, `sign` "+" or "-": sign and field name.
  virtual std::string SortExpression(int column, const std::string& sign);
  // Puts the expression into effect: "" gives the order its own terms back and
  // re-reads the list; anything else replaces the current order's terms and
  // re-reads it from the start.
  virtual void ApplySortExpression(const std::string& expression);

  // The order the sort replaced gets its terms back; answers whether it was
  // the current one.
  bool RestoreReplacedOrder();
  // Replaces the current order's terms (remembering its own the first time).
  bool ReplaceCurrentOrder(const std::string& expression);

  WindowManager& window_manager() { return *wm_; }
  BrowseClass& browse() { return *browse_; }
  int list_feq() const { return list_; }
  bool IsViewField(const std::string& name) const;

 private:
  void Click(int column, bool add, bool clear);
  // The list's header arrow from the sort.
  void ShowSort();
  std::string BuildExpression();

  WindowManager* wm_ = nullptr;
  BrowseClass* browse_ = nullptr;
  int list_ = 0;
  std::vector<std::string> fields_;
  std::vector<std::string> tail_;  // the default key's fields, "+EMP:EMPLEADO"
  IniClass* settings_ = nullptr;
  std::string procedure_;
  std::vector<std::pair<int, bool>> columns_;  // column, descending
  std::string expression_;
  std::string saved_;
  int replaced_order_ = 0;
  std::vector<data::OrderTerm> replaced_terms_;
};

}  // namespace kper::classlib
