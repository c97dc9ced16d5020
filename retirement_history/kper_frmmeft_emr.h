// KPER:FRMMEFT_EMR, "Registro de Historia de Retiro": the update form of one
// retirement-history row (MEFT). The retirement-history browse opens it; on an
// insert it copies the current employee (the EMP buffer) into the new row and
// adds his retirement data: social-security administrators, severance fund,
// flight bonus, voluntary-savings sums and benefit indicators.
//
//   MEFT.Clear();
//   GLOBALREQUEST = kInsertRecord;       // 1 insert, 2 change, 6 view
//   KPER_FRMMEFT_EMR();
//   if (GLOBALRESPONSE == kRequestCompleted) ... MEFT holds the row as written
//
// On return GLOBALRESPONSE is 1 when the clerk completed the form and 2
// otherwise (always 2 for a view). The form writes no audit log: the browse
// does. A completed change whose hours per period changed copies them into
// the employee's current salary row in the transaction of the row itself;
// closing a completed form brings the employee's last salary up to date.
#pragma once

namespace kper {

void KPER_FRMMEFT_EMR();

}  // namespace kper
