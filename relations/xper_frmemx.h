// XPER:FRMEMX, "Registro Relaciones Nominas/Contratos": the update form of one
// additional relation (EMX) of the employee in the EMP buffer, opened by
// XPER:BRWEMX with GLOBALREQUEST 1, 2, 3 or 6 and the relation in the EMX
// buffer. A payroll relation ("Nomina", kind "N") names a payroll (type and
// class, looked up in XPER:SLCNOM), a contract relation ("Contrato", "C") a
// contract type (DCM:BRWCTB) and a contract number. Completing computes the
// derived employee's code (EMX.IDEMPLEADO); a new relation whose code an
// employee or another relation already has is refused, the form staying open
// on the relation code. Kind and code cannot change once saved.
//
//   EMX.Clear();  EMX.EMPLEADO = EMP.EMPLEADO;  GLOBALREQUEST = kInsertRecord;
//   XPER_FRMEMX();      // the clerk types "QNQ1" and presses "Aceptar"
//   GLOBALRESPONSE;     // 1: EMX.IDEMPLEADO "1234NQNQ1", the row saved
#pragma once

namespace kper {

void XPER_FRMEMX();

}  // namespace kper
