// KPER:BRWVGSDDEE, "  Variables de Dependientes": the variables of the
// dependant in the DEE buffer (the values of the use "Dependientes" kept under
// his document), each with its definition's description and its value as
// shown (a date for a "Fecha" variable) and as stored. Only values whose
// definition exists are listed. "&Cambiar" and "&Borrar" open
// KPER:FRMVGSDDEE; nothing is added from here. The locator "Nombre de
// Variable :" moves the list to the first variable at or after the name typed.
//
//   DEE.DOCTO_IDENT = "1020304050";
//   GLOBALREQUEST = 0;
//   KPER_BRWVGSDDEE();  // GLOBALRESPONSE 2 when closed
#pragma once

namespace kper {

void KPER_BRWVGSDDEE();

}  // namespace kper
