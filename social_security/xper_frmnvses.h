// XPER:FRMNVSES, "Registro de Novedades por Empleado Especificas": one novelty
// of the affiliation selected in the affiliation browse (ESE) in the chosen
// period, opened by the specific-novelty query. The period, the employee and
// the affiliation are only shown; the code must be one the service allows.
//
//   NVS.Clear();  NVS.EMPLEADO = ESE.EMPLEADO;     // the query's priming of a new row
//   GLOBALREQUEST = kInsertRecord;
//   XPER_FRMNVSES();
#pragma once

namespace kper {

void XPER_FRMNVSES();

}  // namespace kper
