// XPER:BRWHSL, the salary history of the current employee ("Hístoria
// Salarial"): one line per salary row with its monthly, period and hourly
// amounts worked out for display, and Insert, Change and Delete through
// XPER:FRMHSL. Works on GLO.EMPLEADO and opens only when he is a stored
// employee or the one the open employee form is inserting ("Empleado no
// encontrado" otherwise, nothing shown); his row is in the EMP buffer (read
// when the buffer holds another stored one). Opened to select
// (GLOBALREQUEST 4), "&Seleccionar" leaves the chosen row in the HSL buffer
// and answers 1.
//
//   EMP.EMPLEADO = "0001";  EMP.TryFetch(EMP.EMPLLAVE);  GLO.EMPLEADO = EMP.EMPLEADO;
//   GLOBALREQUEST = 0;
//   XPER_BRWHSL();      // the clerk adds a raise with "&Insertar", then "Salir"
#pragma once

namespace kper {

void XPER_BRWHSL();

}  // namespace kper
