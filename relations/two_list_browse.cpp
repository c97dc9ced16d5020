/*
 * Builds a window of two lists and keeps the lower one in step with the row selected in the upper
 * one. A new selection above calls a hook that sorts, filters and refills the lower list; with no
 * row above, its filter matches nothing and its Insert is refused with a message. The frame
 * handles one set of update buttons, so the lower set is swapped in when the rights are applied.
 * After set-up, actions that are hidden or not granted are detached from both lists.
 */
#include "relations/two_list_browse.h"

#include <utility>

#include "platform/classlib/globals.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/tables/emp.h"
#include "platform/ui/message.h"

namespace kper {

int TwoListBrowse::List::ApplyFilter() {
  BrowseClass::ApplyFilter();
  // The buffers of the list above may hold a record it does not show.
  if (above && !above->HasSelection()) view().AddCondition("1 = 0", {});
  return 0;
}

void TwoListBrowse::List::SetQueueRecord() {
  if (prepare_row) prepare_row();
  BrowseClass::SetQueueRecord();
}

// The base class runs first, so the hook works from the new selection; its result is passed on
// unchanged.
int TwoListBrowse::List::TakeNewSelection() {
  int rc = BrowseClass::TakeNewSelection();
  if (on_selection) on_selection();
  return rc;
}

// Only an insert is checked, and a refusal answers kRequestCancelled before the base class sees
// the request. Change and Delete pass straight through.
int TwoListBrowse::List::Ask(int request) {
  if (request == kInsertRecord && may_insert && !may_insert()) return kRequestCancelled;
  return BrowseClass::Ask(request);
}

TwoListBrowse::TwoListBrowse(const Layout& layout)
    : ProcedureFrame(window_), lower_needs_upper_(layout.lower_needs_upper) {
  ui::Window& w = window_;
  w.SetTitle(layout.title);
  w.SetHelpKeyword(layout.security_name);
  w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
  w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
  int sheet = w.AddSheet("?CurrentTab");
  int tab = w.AddTab("?Tab:1", "Por &Empleado", sheet);
  upper_feq_ = w.AddList("?Browse:1", layout.upper_format, nullptr, tab);
  w[upper_feq_].tip = "Consultando ";
  select_ = w.AddButton("?Select:2", "&Seleccionar", "", tab);
  InsertButton = w.AddButton("?Insert:3", "&Insertar", "", tab);
  ChangeButton = w.AddButton("?Change:3", "&Cambiar", "", tab);
  DeleteButton = w.AddButton("?Delete:3", "&Borrar", "", tab);
  int sheet2 = w.AddSheet("?Sheet2");
  int tab2 = w.AddTab("?Tab2", layout.lower_tab, sheet2);
  lower_feq_ = w.AddList("?List", layout.lower_format, nullptr, tab2);
  w[lower_feq_].tip = "Browsing Records";
  lower_insert_ = w.AddButton("?Insert", "&Insertar", "", tab2);
  lower_change_ = w.AddButton("?Change", "&Cambiar", "", tab2);
  lower_delete_ = w.AddButton("?Delete", "&Borrar", "", tab2);
  CancelButton = w.AddButton("?Close", "Salir");
  help_ = w.AddButton("?Help", "Ayuda");

  SecurityName = layout.security_name;
  Kind = WindowKind::kBrowse;
  // The frame's update members stand for the upper list; WithLowerButtons points them at the lower
  // one for the length of a step.
  UpdateBrowse = &upper_;
  UseTable(EMP);
  Controls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Close",
              "?Help",     "?Insert",   "?Change",   "?Delete"};
}

// The frame shows the upper list's buttons by the rights; the lower list's
// follow the same rule.
int TwoListBrowse::AfterOpen() {
  WithLowerButtons([this] { ApplyUpdateRights(); });
  return 0;
}

int TwoListBrowse::SetUpLists() {
  DeclareLists();
  upper_.InsertControl = InsertButton;
  upper_.ChangeControl = ChangeButton;
  upper_.DeleteControl = DeleteButton;
  upper_.SelectControl = select_;
  upper_.FormNumber = 1;
  if (!upper_.Selecting) window_.Hide(select_);
  lower_.InsertControl = lower_insert_;
  lower_.ChangeControl = lower_change_;
  lower_.DeleteControl = lower_delete_;
  lower_.FormNumber = 2;
  upper_.on_selection = [this] { ReadLower(); };
  lower_.above = &upper_;
  lower_.may_insert = [this] {
    if (upper_.HasSelection()) return true;
    ui::MESSAGE(lower_needs_upper_, "Atención", ui::Icon::kExclamation);
    return false;
  };
  // Until this is set ReadLower returns at once, so a selection reported during set-up cannot read
  // a lower list that is not yet wired.
  lower_ready_ = true;
  toolbar().SetTarget(upper_feq_);
  toolbar().SetHelpControl(help_);
  return 0;
}

int TwoListBrowse::AfterSetUp() {
  DetachSharedControls();
  return 0;
}

void TwoListBrowse::ReadLower() {
  if (!lower_ready_) return;
  // The filter is applied anew because it depends on whether the upper list has a row at this
  // moment, and the queue is refilled last so that it follows that filter.
  lower_.ResetSort(false);
  lower_.ApplyFilter();
  lower_.ResetQueue(false);
}

// The first swaps park the upper list's values in the locals and the second ones put them back.
// Whatever the step itself assigns to these four members ends up in the locals and is dropped.
void TwoListBrowse::WithLowerButtons(const std::function<void()>& step) {
  classlib::BrowseClass* browse = &lower_;
  int insert = lower_insert_, change = lower_change_, erase = lower_delete_;
  std::swap(UpdateBrowse, browse);
  std::swap(InsertButton, insert);
  std::swap(ChangeButton, change);
  std::swap(DeleteButton, erase);
  step();
  std::swap(UpdateBrowse, browse);
  std::swap(InsertButton, insert);
  std::swap(ChangeButton, change);
  std::swap(DeleteButton, erase);
}

void TwoListBrowse::DetachSharedControls() {
  ui::Window& w = window_;
  // A control number of 0 means there is no such button: it counts as not hidden and is not looked
  // up in the window.
  auto hidden = [&w](int a, int b) { return (a && w[a].hidden) || (b && w[b].hidden); };
  const bool insert_hidden = hidden(InsertButton, lower_insert_);
  const bool change_hidden = hidden(ChangeButton, lower_change_);
  const bool delete_hidden = hidden(DeleteButton, lower_delete_);
  const bool any_missing = KVF.A_ADI == 0 || KVF.A_MOD == 0 || KVF.A_BOR == 0;
  for (List* list : {&upper_, &lower_}) {
    // Single rights detach controls only when RightsSum is above 0, but any_missing ignores the
    // sum. With RightsSum 0 and A_ADI 0, a visible Insert stays attached while both popup menus
    // still go.
    if (RightsSum > 0) {
      if (KVF.A_ADI == 0) list->InsertControl = 0;
      if (KVF.A_MOD == 0) list->ChangeControl = 0;
      if (KVF.A_BOR == 0) list->DeleteControl = 0;
    }
    if (insert_hidden || change_hidden || delete_hidden || any_missing) list->KillPopup();
    if (insert_hidden) list->InsertControl = 0;
    if (change_hidden) list->ChangeControl = 0;
    if (delete_hidden) list->DeleteControl = 0;
  }
}

}  // namespace kper
