// XPER:BRWFEM, "Fondos de Cesantias": the severance fund of the current
// employee (the EMP buffer, as the complementary-data menu leaves it, and
// GLO.EMPLEADO, the same employee), with Insert, Change and Delete through
// XPER:FRMFEM. An employee keeps one fund: an insert for an employee who
// already has one says "Empleado Ya Tiene fondo " and opens the form only
// for viewing.
//
//   EMP.EMPLEADO = "0001";  GLO.EMPLEADO = "0001";
//   XPER_BRWFEM();                       // GLOBALRESPONSE 2: closed with "Salir"
#pragma once

namespace kper {

void XPER_BRWFEM();

}  // namespace kper
