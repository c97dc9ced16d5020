// XPER:BRWEMX, "Relaciones Nominas/Contratos": the employee's additional payroll and contract relations. The complementary-data menu opens it
// for the current employee (EMP buffer, GLO.EMPLEADO, GLO.E_D, GLO.NOMBRE).
//
//   XPER_BRWEMX();
//   GLOBALRESPONSE;     // 2: nothing was changed
//
// Not built yet: the window says so and closes, changing nothing.
#pragma once

namespace kper {

void XPER_BRWEMX();

}  // namespace kper
