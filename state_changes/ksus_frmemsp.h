// KSUS:FRMEMSP, "Registro de Sustituciones Patronales": one employer
// substitution (EMSP) of the employee in the EMP buffer, opened by
// KSUS:BRWEMSP with the request in GLOBALREQUEST (1 insert, 2 change,
// 3 delete, 6 view) and, but on an insert, the row in the EMSP buffer.
// Completing it writes the row (and its audit pair under "EMSP" when the table
// is logged) and nothing else: the employee is not moved to the other
// company, and his record, payroll, structure and salary stay as they are.
//
//   EMSP.Clear();  EMSP.EMPLEADO = EMP.EMPLEADO;
//   GLOBALREQUEST = kInsertRecord;
//   KSUS_FRMEMSP();     // a new row: today, from the user's company, his situation (PrimeSubstitution)
//   GLOBALRESPONSE;     // 1: written
//
// The two companies are free codes and the cost centre is taken as typed;
// relations, contract type, department, oficio and payroll are checked
// against their catalogues (a missing code opens the catalogue's list). No
// date, company or state of the employee is compared.
#pragma once

namespace kper {

void KSUS_FRMEMSP();

// Fills the EMSP buffer for a new substitution of the employee in the EMP
// buffer: today's date, the user's company (GLO.CIAUSR) as the one he leaves,
// his seniority date, relations, contract type, structure, payroll, the other
// dimensions and contract number; NOMBRE the description of his cost centre
// in CCO (blank when it has none); SALARIO the salary of his current salary
// row. Without one the program stops with "ERROR HSL"; carried on, the salary
// is 0. The company he goes to and the second payroll pair stay blank.
void PrimeSubstitution();

}  // namespace kper
