// XPER:BRWEPT, "Plantillas": the employee's templates and their values. The complementary-data menu opens it
// for the current employee (EMP buffer, GLO.EMPLEADO, GLO.E_D, GLO.NOMBRE).
//
//   XPER_BRWEPT();
//   GLOBALRESPONSE;     // 2: nothing was changed
//
// Not built yet: the window says so and closes, changing nothing.
#pragma once

namespace kper {

void XPER_BRWEPT();

}  // namespace kper
