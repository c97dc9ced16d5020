// XPER:FRMHLB, "Actualizar Historia laboral empleado": one labour-history
// entry of the employee in the EMP buffer, opened by XPER:BRWHLB with the
// request in GLOBALREQUEST (1 insert, 2 change, 3 delete, 6 view) and, but on
// an insert, the entry in the HLB buffer.
//
//   GLOBALREQUEST = kInsertRecord;
//   XPER_FRMHLB();      // a new entry: his code and area, today's date
//   GLOBALRESPONSE;     // 1: written, and logged under "HLB" when the table is logged
//
// The change motive is checked by the parameter "Kper:TipMotivo": "N" a code
// of TMT (the motives' list opens on every accepted code), "W" a value of the
// general table that "Tge:MotCam" names (its list opens for a code it lacks;
// a chosen value's text is recorded under "Motivo Retiro"), anything else not
// at all. The motive holds two characters: a longer value is refused.
#pragma once

namespace kper {

void XPER_FRMHLB();

}  // namespace kper
