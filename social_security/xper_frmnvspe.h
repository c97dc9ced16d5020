// XPER:FRMNVSPE, "Registro de Novedades por Periodo": one novelty of the
// current employee with every field entered, opened by the period and the
// general novelty queries. Each coded field (month, administrator, code, work
// centre, contributor type) is checked against its table when accepted and
// opens its lookup when it is not there.
//
//   NVS.Clear();  NVS.EMPLEADO = EMP.EMPLEADO;     // the query's priming of a new row
//   GLOBALREQUEST = kInsertRecord;
//   XPER_FRMNVSPE();                               // GLOBALRESPONSE 1: written and logged
//
// The CAT buffer is left as the form found it: the month check reads other
// periods' rows through it.
#pragma once

namespace kper {

void XPER_FRMNVSPE();

}  // namespace kper
