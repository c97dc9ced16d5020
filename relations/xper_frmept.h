// XPER:FRMEPT, "Registro de  Plantillas": the form that assigns a template
// (a PLT entry, looked up through VAL:BRWPLT among the "Plantilla" entries) to
// the employee in the EMP buffer (his name in GLO.NOMBRE), opened by
// XPER:BRWEPT with GLOBALREQUEST 1, 2, 3 or 6 and the assignment in the EPT
// buffer. A new assignment is dated on the employee's seniority date and,
// when stored, gets its number from the counter "XPEREPT" and one empty value
// row per field of the template, all in one transaction: a refused attempt
// leaves no row behind. A change writes the assignment only; a delete takes
// its value rows with it.
//
//   EPT.Clear();  EPT.EMPLEADO = EMP.EMPLEADO;  GLOBALREQUEST = kInsertRecord;
//   XPER_FRMEPT();      // the clerk types "EVAL" and presses "Aceptar"
//   GLOBALRESPONSE;     // 1: EPT.CNS "202500000007", its EPX rows added
#pragma once

namespace kper {

void XPER_FRMEPT();

}  // namespace kper
