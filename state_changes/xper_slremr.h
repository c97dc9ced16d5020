// XPER:SLREMR, "Consulta de Múltiples Retiros por Empleado": the retirement
// rows (EMR) of the employee in the EMP buffer, by retirement date, each with
// the length of the service it closes in calendar days and in the 360-day
// commercial count, its union relation's and contract type's descriptions.
// Insert, Change and Delete open XQE:FRMEMR (for viewing when the user has
// none of the four rights); opened for viewing (GLOBALREQUEST 6) it opens no
// form. The complementary-data menu opens it for its employee (GLO.E_D and
// GLO.NOMBRE head the window).
//
//   GLOBALREQUEST = 0;
//   XPER_SLREMR();
//   ServiceDays365(DATE(1, 1, 2020), DATE(12, 31, 2020));   // 366
//   ServiceDays360(DATE(1, 1, 2020), DATE(12, 31, 2020));   // 361
#pragma once

#include "platform/runtime/date_time.h"

namespace kper {

void XPER_SLREMR();

// Calendar days from the seniority date to the retirement date, both
// counted: retirement - seniority + 1 on day numbers. Not limited: a
// retirement before the seniority date gives 0 or less.
long ServiceDays365(Date seniority, Date retirement);
// Commercial days: 360 a year and 30 a month, the days of the month entering
// as they are (a 31st stays the 31st, the end of February is not the 30th),
// plus 1. Not limited: it can be 0 or negative. An empty date enters with the
// year, month and day the date library gives day 0.
long ServiceDays360(Date seniority, Date retirement);

}  // namespace kper
