// XPER:BRWASE, "Asociaciones por Empleado": the association rows of the
// current employee (the EMP buffer, as the complementary-data menu leaves it),
// each with its association's and concept's descriptions ("No existe" for one
// the catalogues lack), with Insert, Change and Delete through XPER:FRMASE.
//
//   EMP.EMPLEADO = "0001";
//   XPER_BRWASE();                       // GLOBALRESPONSE 2: closed with "Salir"
#pragma once

namespace kper {

void XPER_BRWASE();

}  // namespace kper
