// KPER:BRWMEFT_EMR, "Historia de retiros": the retirement history of the
// current employee (the EMP buffer, as the complementary-data menu leaves it):
// his MEFT rows made by the retirement-history form, in the order of the
// stamp of the record each copies, under the installation's company,
// retired and per-user filters. Insert and Change open KPER:FRMMEFT_EMR; the
// browse writes the audit-log pair of every row the form saved. No row is
// ever deleted.
//
//   EMP.EMPLEADO = "0001";  EMP.TryFetch(EMP.EMPLLAVE);
//   GLO.E_D = "0001";  GLO.NOMBRE = "PEÑA GÓMEZ José";    // the header line
//   KPER_BRWMEFT_EMR();
//   GLOBALRESPONSE;     // 2: closed with "Salir"
//
// Without a vacation handling in the system settings (VSY) the browse says
// "Defina Manejo de Vacaciones en Variables del sistema" and closes.
#pragma once

namespace kper {

void KPER_BRWMEFT_EMR();

}  // namespace kper
