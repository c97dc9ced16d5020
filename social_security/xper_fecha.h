// XPER:FECHA, "Fecha": the date of the novelty that ends the affiliation the
// affiliation browse selected, by the kind in TIPO_NOVEDAD: "T" a transfer to
// another administrator, "R" a company retirement ("C", a work-centre change,
// is only shown). The browse leaves the employee in EMP, the affiliation in
// ESE, the period in CAT (GLO.ANO, GLO.MES) and the parameter row in PSS.
//
//   TIPO_NOVEDAD = "R";
//   XPER_FECHA();       // proposes CAT.F_INI; "Aceptar": ESE.ESTADO "R" and the
//                       // retirement novelty with its additional periods
//   TIPO_NOVEDAD = "T";
//   XPER_FECHA();       // proposes CAT.F_FIN; "Aceptar": the transfer waits for
//   XPER_FRMESE();      // the new administrator's affiliation, whose completion
//                       // ends the old one: nothing changes when it is cancelled
//   TIPO_NOVEDAD;       // " " after "Cancelar" (or closing the window): no transfer
//
// The date is applied as typed, inside the period or not (the novelty counts
// its days from the period's first day, at most 30). A company retirement is
// written in one transaction: the affiliation marked retired and its novelties
// (none while a related code of the same person still holds the service, when
// "liq:MnjAlias" starts with "N" or "C": alias_affiliation_check.h). A failed
// write stops the program and leaves the affiliation as it was.
#pragma once

#include "platform/data/table.h"
#include "platform/runtime/date_time.h"

namespace kper {

void XPER_FECHA();

// A transfer the clerk confirmed in XPER:FECHA, waiting for the affiliation
// form that enrols the employee at the new administrator: the old affiliation
// as it was read, the novelty date, and the start of its day count.
struct PendingTransfer {
  data::BufferSnapshot affiliation;
  Date novelty_date;
  Date count_start;
};

// The transfer waiting on this thread; nullptr when there is none. It lasts
// until the next XPER:FECHA or DropPendingTransfer (the affiliation form drops
// it when it ends, completed or not).
const PendingTransfer* WaitingTransfer();
void DropPendingTransfer();

// The old affiliation's end, inside the affiliation form's transaction, before
// it inserts the new one: deletes the row the transfer holds and writes its
// transfer-out novelty (PSS.NOVED_TRS, dated on the novelty date) with its
// additional periods, from the old row. The ESE buffer is left holding the old
// row. Answers 0, or the error code after the program stop the clerk carried
// on from (the caller rolls back).
[[nodiscard]] int EndAffiliationByTransfer(const PendingTransfer& transfer);

}  // namespace kper
