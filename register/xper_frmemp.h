// XPER:FRMEMP, "Registro de Empleados": the update form of the employee master
// EMP. The employee browse opens it to insert, change or view the employee in
// the EMP buffer, with its own mode character; the complementary-data menu
// opens it with an empty mode on the current employee as a change.
//
//   EMP.Clear();
//   GLOBALREQUEST = kInsertRecord;      // 1 insert, 2 change, 6 view
//   XPER_FRMEMP("");
//   if (GLOBALRESPONSE == kRequestCompleted) ... EMP holds the row as written
//
//   GLOBALREQUEST = kChangeRecord;      // the row already in EMP
//   XPER_FRMEMP("C");                   // re-entry: entry and seniority dates locked,
//                                       // title "Registro de Empleado por Reingreso"
//
// On return GLOBALRESPONSE is 1 when the clerk completed the form and 2
// otherwise (always 2 for a view). The form writes no audit log of its own:
// the browse that opened it does, through an EmployeeAuditHandOver.
//
// What a completion writes (the salary row's hours, the employee) and what
// the closing writes after it (the last-salary update, the opener's audit
// pair) form one transaction, committed at the closing: all of it is stored,
// or none of it. When the commit fails the clerk is told and the answer is 2.
// An insert that ends unsaved gives GLO.EMPLEADO back as it was when the form
// opened: the code the clerk typed is nobody's.
//
// While an insert is open the new employee is current for his salary lookup
// before he is stored (EmployeeBeingInserted): the clerk may add his salary
// rows there. At the closing the rows added so under a code nobody is stored
// under (the insert given up, or the code changed afterwards) are deleted in
// one transaction, their deletes logged as the salary form logs its own; a
// saved employee keeps his.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "frame/audit_hand_over.h"

namespace kper {

// `mode`: the caller's mode character; "C" (any case, trailing blanks ignored)
// opens the re-entry registration, anything else the ordinary form.
void XPER_FRMEMP(const std::string& mode);

// The opener's audit pair of the employee the form saves (AuditHandOver on
// the table "EMP"): the next employee form that opens takes the writer and
// runs it at its closing, inside the form's transaction, just before the commit.
//
//   {
//     EmployeeAuditHandOver pair([&] { return WriteMyPair(); });
//     XPER_FRMEMP("");
//   }
class EmployeeAuditHandOver : public AuditHandOver {
 public:
  explicit EmployeeAuditHandOver(std::function<bool()> write_pair) : AuditHandOver("EMP", std::move(write_pair)) {}
  static std::function<bool()> Take() { return AuditHandOver::Take("EMP"); }
};

}  // namespace kper
