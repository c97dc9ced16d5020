// XPER:FRMHSL, the update form of one salary-history row ("Registro de
// Historia Salarial"), opened by XPER:BRWHSL with the request in GLOBALREQUEST
// (1 insert, 2 change, 3 delete, 6 view) and, except on an insert, the row in
// the HSL buffer. It works on GLO.EMPLEADO and opens only when he is a stored
// employee or the one the open employee form is inserting ("Empleado no
// encontrado" otherwise), with his row in the EMP buffer; a row it inserts
// for the latter is noted for his form to take back if he is not saved. It
// expects the system settings row in the VSY buffer. Answers 1 when the row
// was written or deleted, 2 otherwise (always 2 in view).
//
//   HSL.Clear();  GLOBALREQUEST = kInsertRecord;
//   XPER_FRMHSL();      // the clerk types the date and the hourly amount, "Aceptar"
//   GLOBALRESPONSE;     // 1: the row is in HSL, HSL.CNSHSL as the database numbered it
#pragma once

namespace kper {

void XPER_FRMHSL();

}  // namespace kper
