// XPER:FRMFEM, "Registro de Fondos de Cesantias": one severance-fund row of
// an employee. Opened by XPER:BRWFEM with the request in GLOBALREQUEST (1
// insert, 2 change, 3 delete, 6 view) and the row in the FEM buffer (on an
// insert, the employee code primed); a fund that is not in FNC opens the
// lookup TB2:BRWFNC.
//
//   FEM.Clear();  FEM.EMPLEADO = EMP.EMPLEADO;  GLOBALREQUEST = kInsertRecord;
//   XPER_FRMFEM();                      // GLOBALRESPONSE 1: the row was written
#pragma once

namespace kper {

void XPER_FRMFEM();

}  // namespace kper
