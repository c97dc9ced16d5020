// XPER:FRMGRF, "Registro Grupo Familiar": one family group of the employee in
// the EMP buffer, opened by XPER:BRWGRF with the request in GLOBALREQUEST (1
// insert, 2 change, 3 delete, 6 view) and, but on an insert, the group in the
// GRF buffer (on an insert the buffer holds the employee's code).
//
//   GRF.Clear();  GRF.EMPLEADO = EMP.EMPLEADO;
//   GLOBALREQUEST = kInsertRecord;
//   XPER_FRMGRF();      // the head of the group primed with the employee
//   GLOBALRESPONSE;     // 1: written, and logged under "GRF" when the table is logged
//
// A head left blank shows (and a completed change stores) the employee as
// head. A group that still has dependants is not deleted: the clerk is told,
// and the group and its dependants stay.
#pragma once

namespace kper {

void XPER_FRMGRF();

}  // namespace kper
