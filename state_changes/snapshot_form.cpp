/*
 * Ties the controls of a form to the columns of one record and checks typed codes against their
 * catalogues. While the window is built, Coded and SetPayroll note which entry and button belong
 * to which catalogue; TakeAccepted later finds the accepted control in those notes. A check goes
 * through the catalogue's own buffer: it is primed from the record, fetched, and after a choice
 * from the list copied back. Controls must therefore be registered before their events arrive.
 */
#include "state_changes/snapshot_form.h"

#include "platform/classlib/globals.h"
#include "platform/runtime/text.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/ui/event.h"

namespace kper {

// Pointers to `record` and `last_saved` are kept, so both must outlive the form. With a null
// `last_saved`, TakeCompleted stores no image.
SnapshotForm::SnapshotForm(ui::Window& window, data::TableBuffer& record, std::string* last_saved)
    : ProcedureFrame(window), record_(record), last_saved_(last_saved) {
  Kind = WindowKind::kForm;
  FormTable = &record;
  AddHistoryFile(record, last_saved);
}

// ---- the window's fields

int SnapshotForm::Keep(int feq) {
  const std::string& name = window()[feq].name;
  std::size_t colon = name.find(':');
  // The column is what follows the colon: "?ECNC:CODIGO" gives CODIGO. Without a colon, npos + 1
  // wraps to 0 and the whole name is tried. A name that is no column gets no history; history
  // numbers start at 1, indexes at 0.
  int f = record_.info().FieldIndex(name.substr(colon + 1));
  if (f >= 0) AddHistoryField(feq, f + 1);
  return feq;
}

int SnapshotForm::Entry(const std::string& name, ui::UseVar use, const std::string& picture, int parent) {
  return Keep(window().AddEntry(name, use, picture, parent));
}

int SnapshotForm::Spin(const std::string& name, ui::UseVar use, const std::string& picture, int parent) {
  return Keep(window().AddSpin(name, use, picture, parent));
}

int SnapshotForm::Check(const std::string& name, const std::string& text, ui::UseVar use, int parent) {
  return Keep(window().AddCheck(name, text, use, "1", "0", parent));
}

// `code` must name the same column in the record and in the catalogue. Its pointer is kept, so
// pass a literal. `number` selects the list to run.
int SnapshotForm::Coded(int tab, const std::string& name, const std::string& prompt, ui::UseVar use,
                        const std::string& picture, const std::string& button, int number, data::TableBuffer& table,
                        data::KeyRef key, const char* code) {
  window().AddPrompt(name + ":PROMPT", prompt, tab);
  int entry = Entry(name, use, picture, tab);
  coded_.push_back({entry, window().AddButton(button, "...", "", tab), number, &table, key, code});
  return entry;
}

void SnapshotForm::SetPayroll(int entry, int button, int number, const char* type_field, const char* class_field) {
  payroll_entry_ = entry;
  payroll_button_ = button;
  payroll_number_ = number;
  type_field_ = type_field;
  class_field_ = class_field;
}

// ---- the clerk's actions

int SnapshotForm::TakeAccepted() {
  // The base class acts first and its level is the answer, unless a refused code turns it into
  // kLevelNotify.
  int level = ProcedureFrame::TakeAccepted();
  const int f = field();
  // OK on a viewed record only closes the window.
  if (f == OkButton && Request == kViewRecord && !BatchProcessing) {
    window().Post(ui::EventKind::kCloseWindow);
    return kLevelNotify;
  }
  for (const CodedField& c : coded_) {
    if (f == c.entry) return AcceptCode(c) == kLevelNotify ? kLevelNotify : level;
    if (f == c.button) {
      PressCode(c);
      return level;
    }
  }
  if (payroll_entry_ && f == payroll_entry_) return AcceptPayrollType() == kLevelNotify ? kLevelNotify : level;
  if (payroll_button_ && f == payroll_button_) {
    PressPayroll();
    return level;
  }
  for (const auto& [button, date] : calendars_) {
    if (f != button) continue;
    Update();
    *date = O_CALENDAR(*date);
    window().ShowValues();
  }
  return level;
}

int SnapshotForm::TakeCompleted() {
  int rc = ProcedureFrame::TakeCompleted();
  // Taken after the base class has completed the request, and not for a deletion.
  if (Response == kRequestCompleted && Request != kDeleteRecord && last_saved_) *last_saved_ = record_.Image();
  return rc;
}

std::string SnapshotForm::Text(const char* field) const {
  return CLIP(record_.FieldText(record_.info().FieldIndex(field)));
}

void SnapshotForm::PrimeCode(const CodedField& c) {
  c.table->Clear();
  c.table->SetValue(c.table->info().FieldIndex(c.field), record_.GetValue(record_.info().FieldIndex(c.field)));
}

void SnapshotForm::CopyCode(const CodedField& c) {
  record_.SetValue(record_.info().FieldIndex(c.field), c.table->GetValue(c.table->info().FieldIndex(c.field)));
}

int SnapshotForm::Refocus(int feq) {
  window().Select(feq);
  return kLevelNotify;
}

// A blank optional code passes unchecked. A blank required one is looked up like any other, so the
// list opens when the catalogue has no such row. Leaving the list without a choice returns the
// focus to the entry.
int SnapshotForm::AcceptCode(const CodedField& c) {
  if (!Text(c.field).empty() || window()[c.entry].required) {
    PrimeCode(c);
    if (c.table->TryFetch(c.key) != 0) {
      if (Run(c.number, kSelectRecord) != kRequestCompleted) return Refocus(c.entry);
      CopyCode(c);
    }
  }
  window().ShowValues();
  return kLevelBenign;
}

void SnapshotForm::PressCode(const CodedField& c) {
  Update();
  // `c` refers to an element of coded_, so no field may be added while the lookup runs.
  LookupButton(c.number, [this, &c] { PrimeCode(c); }, [this, &c] { CopyCode(c); });
}

// ---- the payroll

// The payroll named by the form's type and class: a valid pair stands and
// another payroll's class never comes in from what the buffer held before.
void SnapshotForm::PrimePayroll() {
  NOM.Clear();
  NOM.TIPO_NOM = Text(type_field_);
  NOM.CLASE_NOM = Text(class_field_);
}

int SnapshotForm::AcceptPayrollType() {
  // An optional type left blank empties the class too, so no class remains without its type.
  if (Text(type_field_).empty() && !window()[payroll_entry_].required) {
    record_.SetValue(record_.info().FieldIndex(class_field_), data::Value::Text(""));
  } else {
    PrimePayroll();
    // Type and class are fetched as a pair: a new type with the old class opens the list unless
    // NOM holds that combination.
    if (NOM.TryFetch(NOM.NOMLLAVE) != 0) {
      if (Run(payroll_number_, kSelectRecord) != kRequestCompleted) return Refocus(payroll_entry_);
      TakePayroll();
    }
  }
  window().ShowValues();
  return kLevelBenign;
}

void SnapshotForm::PressPayroll() {
  Update();
  LookupButton(payroll_number_, [this] { PrimePayroll(); }, [this] { TakePayroll(); });
}

// Both columns are taken from the same NOM row, which keeps the pair valid.
void SnapshotForm::TakePayroll() {
  record_.SetValue(record_.info().FieldIndex(type_field_), NOM.GetValue(NOM.info().FieldIndex("TIPO_NOM")));
  record_.SetValue(record_.info().FieldIndex(class_field_), NOM.GetValue(NOM.info().FieldIndex("CLASE_NOM")));
}

}  // namespace kper
