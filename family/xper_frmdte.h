// XPER:FRMDTE, "Registro Dotación": one allotment of an employee, opened by
// XPER:BRWDTE with the request in GLOBALREQUEST and the row in the DTE buffer.
//
// A class that is automatic (cdt.h) stands for an item of equipment: the size
// holds the item's code, the item must exist in EQP and be free or already
// this employee's, and saving the allotment assigns the item to the employee
// (his code cut to 12 characters) in the same transaction; a change to
// another item, or to a class that is not automatic, frees the former item,
// and a delete frees the row's item, each only while the item still reads
// this employee.
//
//   DTE.Clear();  DTE.EMPLEADO = EMP.EMPLEADO;  GLOBALREQUEST = kInsertRecord;
//   XPER_FRMDTE();                      // GLOBALRESPONSE 1: the row (and its item) written
#pragma once

namespace kper {

void XPER_FRMDTE();

}  // namespace kper
