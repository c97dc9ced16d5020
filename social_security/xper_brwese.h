// XPER:BRWESE, "Empleado por Entidad Administradora": the employee's social-security affiliations. The complementary-data menu opens it
// for the current employee (EMP buffer, GLO.EMPLEADO, GLO.E_D, GLO.NOMBRE).
//
//   XPER_BRWESE();
//   GLOBALRESPONSE;     // 2: nothing was changed
//
// Not built yet: the window says so and closes, changing nothing.
#pragma once

namespace kper {

void XPER_BRWESE();

}  // namespace kper
