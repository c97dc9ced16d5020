// XPER:FRMEMM, "Registro de Relaciones": the update form of one line (EMM) of
// the multiple-relation header in the EMD buffer, opened by XPER:BRWEMD with
// GLOBALREQUEST 1, 2, 3 or 6 and the line in the EMM buffer. The header's
// relation kind (RMU) decides what shows: the second relation only for a kind
// with a second class, the value type, the value and the factor box by the
// kind's flags, and the factor whenever the line's box is ticked (then it is
// required). Each relation code is checked against the coded values (MTD) of
// its own class, the job title against OFI, and the area, department and cost
// centre against the structure levels of "EMM".
//
//   EMM.Clear();  EMM.EMPLEADO = EMD.EMPLEADO;  EMM.CNS = EMD.CNS;  GLOBALREQUEST = kInsertRecord;
//   XPER_FRMEMM();      // "Horas" chosen, the clerk types a code and presses "Aceptar"
//   GLOBALRESPONSE;     // 1: EMM.TIPO "H", the row saved
#pragma once

namespace kper {

void XPER_FRMEMM();

}  // namespace kper
