// KSUS:BRWEMSP, "Sustituciones Patronales": the employer substitutions (EMSP)
// of the employee GLO.E_D, by substitution date: dates, the two companies,
// his relations, contract type, structure, salary and both payroll pairs.
// Insert, Change and Delete open KSUS:FRMEMSP (for viewing when the user has
// none of the four rights) on the employee in the EMP buffer; opened for
// viewing (GLOBALREQUEST 6) it opens no form. The complementary-data menu
// opens it for its employee (GLO.E_D and GLO.NOMBRE head the window).
//
//   GLO.E_D = EMP.EMPLEADO;
//   GLOBALREQUEST = 0;
//   KSUS_BRWEMSP();
#pragma once

namespace kper {

void KSUS_BRWEMSP();

}  // namespace kper
