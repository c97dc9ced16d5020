// XPER:FRMASE, "Registro de Asociaciones por Empleado": one association row
// of an employee, opened by XPER:BRWASE with the request in GLOBALREQUEST and
// the row in the ASE buffer. The association is typed or chosen in
// TB2:BRWASO, whose chosen pair also gives the row its concept; the concept
// is never typed. The period conditioner keeps to the data library's rule
// (0 to 10).
//
//   ASE.Clear();  ASE.EMPLEADO = EMP.EMPLEADO;  GLOBALREQUEST = kInsertRecord;
//   XPER_FRMASE();                      // GLOBALRESPONSE 1: the row was written
#pragma once

namespace kper {

void XPER_FRMASE();

}  // namespace kper
