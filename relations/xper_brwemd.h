// XPER:BRWEMD, "Multiples Relaciones ": the multiple relations of the employee
// in the EMP buffer (his name in GLO.NOMBRE), as the complementary-data menu
// leaves them: on top the headers (EMD) through XPER:FRMEMD, below the lines
// (EMM) of the selected header through XPER:FRMEMM, each with the
// descriptions of its relation codes (MTD, blank when a code is not there).
//
// Only the headers of a kind with a single relation and all three flags set
// are listed (a header whose kind is blank or missing is not); the line list
// shows the columns of a single relation, or those of two when the kind read
// last has a second class.
//
//   EMP.EMPLEADO = "1234";  EMP.TryFetch(EMP.EMPLLAVE);
//   GLOBALREQUEST = 0;
//   XPER_BRWEMD();      // the clerk adds a header, then its lines
#pragma once

namespace kper {

void XPER_BRWEMD();

}  // namespace kper
