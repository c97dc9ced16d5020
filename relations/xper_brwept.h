// XPER:BRWEPT, "Plantillas": the templates assigned to the employee in the
// EMP buffer (his name in GLO.NOMBRE), as the complementary-data menu leaves
// them: on top the assignments (EPT) through XPER:FRMEPT, below the value rows
// (EPX) of the selected assignment, in field-number order, through
// XPER:FRMEPX. Each value row shows its field's name and description (PLX,
// blank when the field is gone) and, under "Dato", the value of the field's
// kind.
//
//   EMP.EMPLEADO = "1234";  EMP.TryFetch(EMP.EMPLLAVE);
//   GLOBALREQUEST = 0;
//   XPER_BRWEPT();      // the clerk assigns a template, then fills its values
#pragma once

namespace kper {

void XPER_BRWEPT();

}  // namespace kper
