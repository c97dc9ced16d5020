// XPER:BRWEMX, "Relaciones Nominas/Contratos": the additional payroll and
// contract relations of the employee in the EMP buffer (his name in
// GLO.NOMBRE), as the complementary-data menu leaves them, with Insert, Change
// and Delete through XPER:FRMEMX. A relation inserted brings its derived
// employee with a salary row; a relation deleted takes them away
// (SyncDerivedEmployee); a change touches nothing outside EMX.
//
//   EMP.EMPLEADO = "1234";  EMP.TryFetch(EMP.EMPLLAVE);
//   GLOBALREQUEST = 0;
//   XPER_BRWEMX();      // the clerk adds payroll QNQ1: employee 1234NQNQ1 appears
#pragma once

namespace kper {

void XPER_BRWEMX();

}  // namespace kper
