// XPER:BRWOGR, "Agrupaciones del Empleado": the grouping values of the
// current employee (the OGR rows of type "E" whose OFICIO is the code in the
// EMP buffer, as the complementary-data menu leaves it), with Insert, Change
// and Delete through XPER:FRMOGR.
//
//   EMP.EMPLEADO = "0001";
//   XPER_BRWOGR();                       // GLOBALRESPONSE 2: closed with "Salir"
#pragma once

namespace kper {

void XPER_BRWOGR();

}  // namespace kper
