// XPER:SLREMR, "Consulta de Múltiples Retiros por Empleado": the employee's multiple retirements. The complementary-data menu opens it
// for the current employee (EMP buffer, GLO.EMPLEADO, GLO.E_D, GLO.NOMBRE).
//
//   XPER_SLREMR();
//   GLOBALRESPONSE;     // 2: nothing was changed
//
// Not built yet: the window says so and closes, changing nothing.
#pragma once

namespace kper {

void XPER_SLREMR();

}  // namespace kper
