// XPER:FRMESE, the affiliation form that writes the novelties of the chosen
// period (enrolment, salary change, transfer in, work-centre change). The
// affiliation browse opens it with GLOBALREQUEST 1, 2 or 3 and the novelty
// kind in TIPO_NOVEDAD.
//
//   GLOBALREQUEST = kInsertRecord;  TIPO_NOVEDAD = " ";
//   XPER_FRMESE();
//   GLOBALRESPONSE;     // 2: nothing was written
//
// Not built yet: the window says so and closes, writing nothing.
#pragma once

namespace kper {

void XPER_FRMESE();

}  // namespace kper
