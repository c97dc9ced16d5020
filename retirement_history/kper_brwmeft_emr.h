// KPER:BRWMEFT_EMR, "Historia de retiros": the employee's retirement history. The complementary-data menu opens it
// for the current employee (EMP buffer, GLO.EMPLEADO, GLO.E_D, GLO.NOMBRE).
//
//   KPER_BRWMEFT_EMR();
//   GLOBALRESPONSE;     // 2: nothing was changed
//
// Not built yet: the window says so and closes, changing nothing.
#pragma once

namespace kper {

void KPER_BRWMEFT_EMR();

}  // namespace kper
