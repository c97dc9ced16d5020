// KSUS:BRWEMSP, "Sustituciones Patronales": the employee's employer substitutions. The complementary-data menu opens it
// for the current employee (EMP buffer, GLO.EMPLEADO, GLO.E_D, GLO.NOMBRE).
//
//   KSUS_BRWEMSP();
//   GLOBALRESPONSE;     // 2: nothing was changed
//
// Not built yet: the window says so and closes, changing nothing.
#pragma once

namespace kper {

void KSUS_BRWEMSP();

}  // namespace kper
