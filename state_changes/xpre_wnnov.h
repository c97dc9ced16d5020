// XPRE:WNNOV, "Novedades": the state-change window of an employee (re-entry,
// retirement, pension). The employee browse opens it from its "Novedades"
// button with the employee current (EMP buffer, GLO.EMPLEADO, GLO.E_D,
// GLO.NOMBRE).
//
//   XPRE_WNNOV();
//   GLOBALRESPONSE;     // 2: nothing was changed
//
// Not built yet: the window says so and closes, changing nothing.
#pragma once

namespace kper {

void XPRE_WNNOV();

}  // namespace kper
