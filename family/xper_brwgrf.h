// XPER:BRWGRF, "Grupo Familiar": the family groups of the employee in the EMP
// buffer (his code in GLO.EMPLEADO and his name in GLO.NOMBRE for the header)
// and, in a second list, the dependants of the group selected in the first.
// The groups list opens XPER:FRMGRF, the dependants list XPER:FRMDEE, each
// with its own Insert, Change and Delete; "Variables" gives the selected
// dependant his value rows (the definitions "Vgs:CiudadUPC" and
// "Vgs:PenCompartida" added when missing) and opens KPER:BRWVGSDDEE for him.
//
//   EMP.EMPLEADO = "0001";  EMP.TryFetch(EMP.EMPLLAVE);
//   GLOBALREQUEST = 0;
//   XPER_BRWGRF();      // GLOBALRESPONSE 2 when closed
//
// A new dependant needs a group to belong to: without a selected group the
// dependants list adds none, and "Variables" without a selected dependant does
// nothing.
#pragma once

namespace kper {

void XPER_BRWGRF();

}  // namespace kper
