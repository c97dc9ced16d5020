// O_FECULTSAL, the last-salary update: points the employee in the EMP buffer
// at his latest salary-history row by date (EMP.F_ULT_SALAR, EMP.CNSHSL),
// logs the change, and copies the salary into his current collective-agreement
// rows (EMPV) and their detail rows (EMPZ), logging each row it changes.
// EMP, HSL, EMPV and EMPZ must be open; it opens and closes none of them.
//
//   EMP.EMPLEADO = "0001";  EMP.TryFetch(EMP.EMPLLAVE);   // the form's buffer, as it closes
//   O_FECULTSAL();
//   EMP.CNSHSL;         // the consecutive of his latest row; EMP re-read, GLO.E_D == "0001"
//
// The whole cascade is one transaction: a program stop in the middle leaves
// neither the employee row nor any agreement row written. A failed write of
// an agreement row is told in a message and the rest goes on and is kept.
#pragma once

namespace kper {

void O_FECULTSAL();

}  // namespace kper
