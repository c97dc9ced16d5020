// XPER:SLCNOM, "Consulta Nominas": the payrolls (NOM, one row per type and
// class) to choose one from, only those the user's data filter on "NOM" lets
// through. Opened with GLOBALREQUEST 4, "&Seleccionar" (or the list's own
// select) leaves the chosen payroll in the NOM buffer and answers 1; "Salir"
// answers 2. Typing a type in the entry "Nomina :" moves the list to the first
// payroll at or after it, comparing case and all.
//
//   GLOBALREQUEST = kSelectRecord;
//   XPER_SLCNOM();
//   if (GLOBALRESPONSE == kRequestCompleted) ... NOM.TIPO_NOM, NOM.CLASE_NOM ...
#pragma once

namespace kper {

void XPER_SLCNOM();

}  // namespace kper
