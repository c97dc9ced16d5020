// XPER:BRWEMV, "Variables para Empleado": the variable values of the current
// employee (the EMP buffer, as the complementary-data menu leaves it), each
// with its definition's description (VEP) and, for a "Fecha" variable, the
// stored day number shown as a date, with Insert, Change and Delete through
// XPER:FRMEMV. Opened to select (GLOBALREQUEST 4), "&Seleccionar" leaves the
// chosen row in the EMV buffer.
//
//   EMP.EMPLEADO = "0001";
//   XPER_BRWEMV();                       // GLOBALRESPONSE 2: closed with "Salir"
#pragma once

namespace kper {

void XPER_BRWEMV();

}  // namespace kper
