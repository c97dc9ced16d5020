// XPER:BRWHLB, "Historia Laboral": the labour-history entries of the
// employee in the EMP buffer (oficio, area, date, change motive, time of
// service), in the order of oficio and date. Insert, Change and Delete open
// XPER:FRMHLB; opened to select (GLOBALREQUEST 4), "&Seleccionar" leaves
// the chosen entry in the HLB buffer and answers 1.
//
//   EMP.EMPLEADO = "1001";  EMP.TryFetch(EMP.EMPLLAVE);
//   GLOBALREQUEST = 0;
//   XPER_BRWHLB();      // the EMP buffer is left as it was
#pragma once

namespace kper {

void XPER_BRWHLB();

}  // namespace kper
