// XPRE:MNUDATOS, "Datos Complementarios para Empleado": the menu of every
// record that hangs off the current employee. The employee browse opens it for
// the employee of its current row (EMP buffer, GLO.EMPLEADO, GLO.NOMBRE) and,
// when the menu's employee form was completed (EmployeeChangedFlag 1), runs its
// post-update sequence as a change.
//
//   XPRE_MNUDATOS();
//   if (EmployeeChangedFlag == 1) ...   // the employee form completed inside the menu
//
// Not built yet: the window says so and closes; the flag stays 0.
#pragma once

#include <cstdint>

namespace kper {

void XPRE_MNUDATOS();

// 1 when the employee form opened from the menu completed; set to 0 each time
// the menu opens. Shared by every thread.
extern uint8_t EmployeeChangedFlag;

}  // namespace kper
