// XPER:BRWDTE, "Dotación": the work-clothing allotments of the current
// employee (the EMP buffer, as the complementary-data menu leaves it), with
// Insert, Change and Delete through XPER:FRMDTE. "Asignar" hands the
// employee to KTB9:WINASIGLODTE, the assignment by administrative structure;
// it shows only when "Kdot:MnjEstrucADM" and "Kdot:EstrucADM" both have a value.
//
//   EMP.EMPLEADO = "0001";
//   XPER_BRWDTE();                       // GLOBALRESPONSE 2: closed with "Salir"
#pragma once

namespace kper {

void XPER_BRWDTE();

}  // namespace kper
