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
// otherwise (always 2 for a view). The form writes no audit log: the browse
// that opened it does.
#pragma once

#include <string>

namespace kper {

// `mode`: the caller's mode character; "C" (any case, trailing blanks ignored)
// opens the re-entry registration, anything else the ordinary form.
void XPER_FRMEMP(const std::string& mode);

}  // namespace kper
