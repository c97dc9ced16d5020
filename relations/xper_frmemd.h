// XPER:FRMEMD, "Registro de Multiples Relaciones": the update form of one
// multiple-relation header (EMD) of the employee in the EMP buffer (his name
// in GLO.NOMBRE), opened by XPER:BRWEMD with GLOBALREQUEST 1, 2, 3 or 6 and
// the header in the EMD buffer. The relation kind (GEN:BRWRMU) gives a blank
// description its first 40 characters; the kind shown is the one the RMU
// buffer holds. A new header gets its number from the counter "XPEREMD" when
// it is stored, and keeps it; a counter that no longer fits twelve digits
// refuses the insert. A header that has lines is not deleted.
//
//   EMD.Clear();  EMD.EMPLEADO = EMP.EMPLEADO;  GLOBALREQUEST = kInsertRecord;
//   XPER_FRMEMD();      // the clerk types the kind and presses "Aceptar"
//   GLOBALRESPONSE;     // 1: EMD.CNS "202500000124", the row saved
#pragma once

namespace kper {

void XPER_FRMEMD();

}  // namespace kper
