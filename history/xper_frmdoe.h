// XPER:FRMDOE, "Registro Documentación Requerida": one required document of
// the employee in the EMP buffer, opened by XPER:BRWDOE with the request in
// GLOBALREQUEST (1 insert, 2 change, 3 delete, 6 view) and, but on an insert,
// the row in the DOE buffer. The clerk ticks "Cumplido ?" (stored "1", or "0"
// when left unticked) and names the document, one of those DOB requires for
// the row's contract type (DCM:BRWDOB when it is not).
//
//   GLOBALREQUEST = kInsertRecord;
//   XPER_FRMDOE();      // a new row of EMP.EMPLEADO and EMP.TP_CONTR
//   GLOBALRESPONSE;     // 1: written, and logged under "DOE" when the table is logged
#pragma once

namespace kper {

void XPER_FRMDOE();

}  // namespace kper
