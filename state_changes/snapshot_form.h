// The frame of the forms that keep a snapshot of an employee's situation on a
// day (his retirements, his employer substitutions): the coded fields checked
// against their catalogues, with the catalogue's lookup when a code is
// missing and a "..." button beside each; the payroll type with its class;
// the calendar buttons; OK closing a form opened for viewing; and the field
// history (the history key restores a field from the row saved last).
//
//   class FrmEmr : public SnapshotForm {
//     FrmEmr() : SnapshotForm(window_, EMR, &t_last_saved) {
//       ...
//       Coded(tab, "?EMR:REL_SINDICAL", "Relación Sindical :", EMR.REL_SINDICAL, "@s12", "?CALLLOOKUP",
//             1, RSI, RSI.RSILLAVE, "REL_SINDICAL");          // lookup 1 is GEN:BRWRSI
//       Procedures[1] = [] { CallSibling("GEN:BRWRSI"); };
//       SetPayroll(type_entry, type_button, 5, "TIPO_NOM", "CLASE_NOM");
//       AddCalendar(calendar_button, EMR.F_RETIRO);
//     }
//   };
//
// A code in its catalogue stands as typed; a code missing from it (or a blank
// one the field settings made required) opens the lookup, and a cancelled
// lookup keeps the typed code with the focus on it. The payroll stands when
// its type and the form's class name a payroll; the class is copied only
// from a payroll found or chosen, a blank type gives a blank class, and a
// cancelled lookup leaves both as they were. The class is never typed.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "frame/procedure_frame.h"
#include "platform/data/table.h"
#include "platform/runtime/date_time.h"
#include "platform/ui/use_var.h"
#include "platform/ui/window.h"

namespace kper {

class SnapshotForm : public ProcedureFrame {
 public:
  // `record`: the form's table; `last_saved`: the thread's image of the row
  // the form saved last, which the history key restores fields from.
  SnapshotForm(ui::Window& window, data::TableBuffer& record, std::string* last_saved);

 protected:
  // A coded field of the record and the catalogue its code belongs to.
  struct CodedField {
    int entry = 0;                     // the field's entry
    int button = 0;                    // its "..." button
    int number = 0;                    // the lookup the form numbers (Procedures)
    data::TableBuffer* table = nullptr;  // the catalogue
    data::KeyRef key{0};               // the catalogue's key on its code
    const char* field = "";            // the record's field, and the catalogue's code field
  };

  // Controls of the record's fields ("?EMR:SALARIO" shows EMR's SALARIO),
  // covered by the field history.
  int Entry(const std::string& name, ui::UseVar use, const std::string& picture, int parent);
  int Spin(const std::string& name, ui::UseVar use, const std::string& picture, int parent);
  int Check(const std::string& name, const std::string& text, ui::UseVar use, int parent);
  // A coded field on `tab`: its prompt, its entry, its "..." button and its
  // catalogue, whose code field has the record field's name.
  int Coded(int tab, const std::string& name, const std::string& prompt, ui::UseVar use, const std::string& picture,
            const std::string& button, int number, data::TableBuffer& table, data::KeyRef key, const char* code);
  // The payroll type's entry and its button, the payroll lookup's number and
  // the record's type and class fields.
  void SetPayroll(int entry, int button, int number, const char* type_field, const char* class_field);
  // A calendar button and the record's date it sets.
  void AddCalendar(int button, Date& date) { calendars_.emplace_back(button, &date); }

  int TakeAccepted() override;
  int TakeCompleted() override;

 private:
  int AcceptCode(const CodedField& c);
  void PressCode(const CodedField& c);
  int AcceptPayrollType();
  void PressPayroll();
  std::string Text(const char* field) const;
  void CopyCode(const CodedField& c);
  void PrimeCode(const CodedField& c);
  void PrimePayroll();
  void TakePayroll();
  int Refocus(int feq);
  int Keep(int feq);

  data::TableBuffer& record_;
  std::string* last_saved_;
  std::vector<CodedField> coded_;
  std::vector<std::pair<int, Date*>> calendars_;
  int payroll_entry_ = 0, payroll_button_ = 0, payroll_number_ = 0;
  const char* type_field_ = "";
  const char* class_field_ = "";
};

}  // namespace kper
