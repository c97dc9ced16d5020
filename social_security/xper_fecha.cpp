// XPER:FECHA, the novelty date that ends an affiliation.
#include "social_security/xper_fecha.h"

#include <optional>
#include <string>

#include "frame/exports.h"
#include "frame/module_globals.h"
#include "frame/procedure_frame.h"
#include "platform/data/transaction.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/emx.h"
#include "platform/suite/tables/ese.h"
#include "platform/suite/tables/nvs.h"
#include "platform/suite/tables/social_security.h"
#include "platform/suite/tables/work_tables.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "social_security/alias_affiliation_check.h"
#include "social_security/end_of_affiliation_novelty.h"
#include "social_security/novelty_common.h"

namespace kper {
namespace {

// One slot per thread: "Aceptar" fills it for kind "T", FrmEse::WriteRecord reads it through
// WaitingTransfer once the new affiliation is saved, and DropPendingTransfer empties it.
// Confirming a transfer writes nothing to the database.
thread_local std::optional<PendingTransfer> t_pending;
// The constant exists only for its initializer, which registers the reset during static
// initialization.
const bool kPendingReset = AddStateReset([] { t_pending.reset(); });

class Fecha : public ProcedureFrame {
 public:
  Fecha() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Fecha");
    w.AddString("?LOC:NOVEDAD", novelty_name_, "@s30");
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
    w.AddString("?EMP:APELLIDO", EMP.APELLIDO, "@s25");
    w.AddString("?EMP:NOMBRE", EMP.NOMBRE, "@s25");
    w.AddPrompt("?GLO:FECHA:PROMPT", "Fecha Novedad :");
    date_ = w.AddEntry("?GLO:FECHA", GLO.FECHA, "@d6.");
    w[date_].tip = "Fecha de la Novedad";
    calendar_ = w.AddButton("?Button3", "C");
    accept_ = w.AddButton("?Button1", "Aceptar", "Aceptar.ICO");
    CancelButton = w.AddButton("?Close", "Cancelar", "cancelar.ico");

    SecurityName = "Xper:Fecha";
    Kind = WindowKind::kWindow;
    for (data::TableBuffer* t : std::initializer_list<data::TableBuffer*>{&A_EMP, &EMP, &WDUM, &NVS, &ESE, &ESS, &EMX})
      UseTable(*t);
    Controls = {"?GLO:FECHA", "?Button3", "?Button1", "?Close"};
  }

 protected:
  int AfterTablesOpen() override {
    // A transfer confirmed before and never completed does not carry over.
    DropPendingTransfer();
    return 0;
  }

  int AfterOpen() override {
    const std::string kind = NoveltyKind();
    novelty_name_ = kind == "T" ? "Traslado" : kind == "R" ? "Retiro  " : kind == "C" ? "Cambio Centro de Trabajo" : "";
    // Replaces whatever date GLO.FECHA held. For March 2025 a transfer proposes 31.03.2025, the
    // other kinds 01.03.2025.
    GLO.FECHA = kind == "T" ? CAT.F_FIN : CAT.F_INI;
    // Only the first character is kept, and it is read once here: a retirement accepted later uses
    // the value from when the window opened.
    mnj_alias_ = SUB(LEERVSV("liq:MnjAlias", 0, "Manejo de Alias", "Alfanumerica", ""), 1, 1);
    window_.ShowValues();
    return 0;
  }

  int TakeAccepted() override {
    const int f = field();
    if (f == calendar_) {
      Update();
      GLO.FECHA = O_CALENDAR(GLO.FECHA);
      window_.ShowValues();
      return kLevelNotify;
    }
    if (f == accept_) {
      Update();
      ApplyNoveltyDateOperation();
      return kLevelNotify;
    }
    if (f == CancelButton) {
      Update();
      // The blank kind is how the caller learns of the cancel; the base class then handles the
      // button itself.
      TIPO_NOVEDAD = " ";
    }
    return ProcedureFrame::TakeAccepted();
  }

  // Closing the window any other way is a cancel too: no transfer may follow.
  int TakeCloseEvent() override {
    int rc = ProcedureFrame::TakeCloseEvent();
    // An accepted transfer must keep its "T": the affiliation form asks for the waiting transfer
    // only under that kind.
    if (Dead && ClerkCloses()) TIPO_NOVEDAD = " ";
    return rc;
  }

 private:
  // Trailing blanks and case do not count: "t " compares as "T", and a blank kind becomes "",
  // which matches no operation.
  static std::string NoveltyKind() { return UPPER(CLIP(TIPO_NOVEDAD.str())); }

  // Closes the window only when the operation went through. Any kind but "T" and "R" just clears
  // the NVS buffer and leaves the window open.
  void ApplyNoveltyDateOperation() {
    NVS.Clear();
    const std::string kind = NoveltyKind();
    if (kind == "T") {
      // Nothing is written yet: the old affiliation ends only when the new
      // one is saved, so a cancelled form leaves the employee affiliated.
      t_pending = PendingTransfer{ESE.Snapshot(), GLO.FECHA, CAT.F_INI};
      ESE.Clear();
      Close(kRequestCompleted);
    } else if (kind == "R") {
      if (RetireFromCompany()) Close(kRequestCompleted);
    }
  }

  // The affiliation retired and its novelty, all or nothing; false when
  // nothing was written (the window stays open).
  bool RetireFromCompany() {
    // Taken before ESTADO changes, because Rollback undoes the rows in the database and not the
    // record buffer.
    const data::BufferSnapshot as_read = ESE.Snapshot();
    data::Transaction tx(ESE.connection());
    if (!tx.ok()) {
      ui::MESSAGE("No se pudo grabar el registro: " + tx.error().message, "Atención", ui::Icon::kExclamation);
      return false;
    }
    ESE.ESTADO = "R";
    int rc = ESE.TryUpdate();
    // Comes back with the error code when the clerk carries on; a nonzero rc skips the remaining
    // writes and leads to the rollback.
    if (rc != 0) rc = StopOnFailedWrite(ESE);
    NVS.COD_NOVEDAD = PSS.NOVED_RET;
    bool held = false;
    if (rc == 0) rc = AliasAffiliationCheck(mnj_alias_, held);
    // A held novelty is no failure: rc stays 0, so the retired state is committed without one.
    if (rc == 0 && !held) rc = WriteNoveltyDateNovelty(GLO.FECHA, CAT.F_INI);
    if (rc == 0 && tx.Commit()) return true;
    // rc still 0 here means Commit itself failed, which the clerk has not been told yet.
    if (rc == 0)
      ui::MESSAGE("No se pudo grabar el registro: " + tx.error().message, "Atención", ui::Icon::kExclamation);
    tx.Rollback();
    ESE.Restore(as_read);
    return false;
  }

  ui::Window window_;
  CString<31> novelty_name_;
  std::string mnj_alias_;
  int date_ = 0, calendar_ = 0, accept_ = 0;
};

}  // namespace

// Points into the thread's slot, so it must not be used after DropPendingTransfer or a reset.
const PendingTransfer* WaitingTransfer() { return t_pending ? &*t_pending : nullptr; }
void DropPendingTransfer() { t_pending.reset(); }

int EndAffiliationByTransfer(const PendingTransfer& transfer) {
  // The buffer holds the new affiliation being saved, so the old row has to be put back before the
  // delete and the novelty, which work from it.
  ESE.Restore(transfer.affiliation);
  if (ESE.TryDelete() != 0) return StopOnFailedWrite(ESE);
  // Written from the old row: its administrator, branch and salary.
  NVS.Clear();
  NVS.COD_NOVEDAD = PSS.NOVED_TRS;
  // Counts both end days: 20.03.2025 from 01.03.2025 gives 20.
  return WriteNoveltyDateNovelty(transfer.novelty_date, transfer.count_start);
}

void XPER_FECHA() { RunProcedure<Fecha>(); }

KPER_EXPORT("XPER:FECHA", "Fecha", [] { XPER_FECHA(); });

}  // namespace kper
