// The frame of the browses that keep an employee's records in two levels (the
// multiple-relation headers with their lines, the assigned templates with
// their values): the current employee on top, the upper list on the tab "Por
// &Empleado" with its own Insert, Change and Delete (form number 1), and the
// lower list on the tab of its own, holding the records of the row selected
// above, with its Insert, Change and Delete (form number 2).
//
//   class BrwEmd : public TwoListBrowse {
//     BrwEmd() : TwoListBrowse({"Multiples Relaciones ", "Xper:brwEMD", kHeaderFormat, kLineFormat,
//                               "Relacion", "Para agregar una relación escoja primero su encabezado."}) {
//       Procedures[1] = [] { XPER_FRMEMD(); };
//       Procedures[2] = [] { XPER_FRMEMM(); };
//     }
//     void DeclareLists() override { upper_.Init(upper_feq(), ...); lower_.Init(lower_feq(), ...); ... }
//   };
//
// The two lists share the rights and the control rights: the rights show each
// list's buttons alike, and either Insert button that is hidden takes the
// insert action away from both lists (Change and Delete alike); any hidden
// button or missing right takes both popup menus away. A new record of the
// lower list is added only under a selected row above: without one it would
// belong to no upper record and be listed nowhere.
#pragma once

#include <functional>
#include <string>

#include "frame/procedure_frame.h"
#include "platform/classlib/browse.h"
#include "platform/ui/window.h"

namespace kper {

class TwoListBrowse : public ProcedureFrame {
 public:
  struct Layout {
    const char* title;
    const char* security_name;
    const char* upper_format;
    const char* lower_format;
    const char* lower_tab;          // the lower list's tab
    const char* lower_needs_upper;  // told when the lower list's Insert finds no row above
  };

 protected:
  explicit TwoListBrowse(const Layout& layout);

  // A list of the window with the procedure's own per-row steps.
  class List : public classlib::BrowseClass {
   public:
    std::function<int()> validate;       // the row filter (ValidateRecord); empty: every row
    std::function<void()> prepare_row;   // before the row's queue fields are taken
    std::function<void()> on_selection;  // once the selected row is in the buffers
    std::function<bool()> may_insert;    // empty: always
    const List* above = nullptr;         // the lower list: shows nothing while this one has no row

    int ApplyFilter() override;
    int ValidateRecord() override { return validate ? validate() : classlib::kRecordOk; }
    void SetQueueRecord() override;
    int TakeNewSelection() override;
    int Ask(int request) override;
    bool HasSelection() const { return selection() >= 1 && !Q().empty(); }
  };

  // The lists' views, queue fields, orders and ranges (Init on upper_feq()
  // and lower_feq()); the buttons and form numbers are the frame's.
  virtual void DeclareLists() = 0;

  int AfterOpen() override;
  int SetUpLists() override;
  int AfterSetUp() override;

  int upper_feq() const { return upper_feq_; }
  int lower_feq() const { return lower_feq_; }

  ui::Window window_;
  List upper_, lower_;

 private:
  // The upper list's selection moved: the lower list is read for the new row.
  void ReadLower();
  // Runs one of the frame's steps for the lower list and its buttons.
  void WithLowerButtons(const std::function<void()>& step);
  void DetachSharedControls();

  int upper_feq_ = 0, lower_feq_ = 0, select_ = 0, help_ = 0;
  int lower_insert_ = 0, lower_change_ = 0, lower_delete_ = 0;
  std::string lower_needs_upper_;
  bool lower_ready_ = false;
};

}  // namespace kper
