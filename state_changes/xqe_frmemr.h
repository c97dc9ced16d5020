// XQE:FRMEMR, "Registro de Multiples Retiros": one retirement row (EMR) of the
// employee in the EMP buffer, opened by XPER:SLREMR with the request in
// GLOBALREQUEST (1 insert, 2 change, 3 delete, 6 view) and, but on an insert,
// the row in the EMR buffer. Completing it writes the row (and its audit pair
// under "EMR" when the table is logged); the employee's record, his salary
// history and every other table stay as they are.
//
//   EMR.Clear();  EMR.EMPLEADO = EMP.EMPLEADO;
//   GLOBALREQUEST = kInsertRecord;
//   XQE_FRMEMR();       // a new row primed from the employee (PrimeRetirementRow)
//   GLOBALRESPONSE;     // 1: written
//
// The department and the cost centre are checked against the structure
// levels the installation lists for "EMR"; relations, contract type, oficio,
// payroll and motive against their catalogues (a missing code opens the
// catalogue's list). The row's dates are not checked: a retirement before
// the seniority date is stored as typed.
#pragma once

namespace kper {

void XQE_FRMEMR();

// Fills the EMR buffer for a new retirement of the employee in the EMP
// buffer: his code, retirement and seniority dates, relations, contract type,
// structure, payroll, the other dimensions, contract number, identity
// document and salary link; NOMBRE the description of his cost centre (DTS or
// DTX, as the liquidation library finds it); SALARIO the salary of his current
// salary row (0, without a word, when he has none; that row is left in the
// HSL buffer). The motive and the allotment state are left as they are. The
// retirement of the state-change window fills its row the same way.
void PrimeRetirementRow();

}  // namespace kper
