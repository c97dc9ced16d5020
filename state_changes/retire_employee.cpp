// "Retirar" and "Jubilar" of the state-change window.
#include <functional>
#include <string>
#include <vector>

#include "frame/module_globals.h"
#include "platform/data/transaction.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/emr.h"
#include "platform/suite/tables/ese.h"
#include "platform/suite/tables/nvs.h"
#include "platform/suite/tables/social_security.h"
#include "platform/ui/message.h"
#include "social_security/alias_affiliation_check.h"
#include "social_security/end_of_affiliation_novelty.h"
#include "state_changes/state_change.h"
#include "state_changes/xqe_frmemr.h"

namespace kper {
namespace {

// The period row of GLO.ANO and GLO.MES, open: false (the period emptied)
// after the message when it is missing or closed.
bool ReadOpenPeriod() {
  CAT.Clear();
  CAT.ANO = GLO.ANO;
  CAT.MES = GLO.MES;
  CAT.TIPO_PLANILLA = GIN.TIPO_PLANILLA.str();
  const bool found = CAT.TryFetch(CAT.CATLLAVE) == 0;
  if (found && CAT.IDPERIODO > 0) SelectedPeriodId = CAT.IDPERIODO;
  if (found && CAT.ESTADO.IsBlank()) return true;
  GLO.ANO = "";
  GLO.MES = "";
  ui::MESSAGE("Seleccione Periodo", "Revise", ui::Icon::kQuestion);
  return false;
}

// The retirement's writes after the employee's (steps that need the
// transaction): his affiliations with their novelties, the allotments, the
// retirement row and the agreement rows. Answers 0 or the code of the failure.
int RetireEmployeeRecords(const StateChange& s) {
  Date count_start = CAT.F_INI;
  if (EMP.F_ANTIGUEDAD > count_start) count_start = EMP.F_ANTIGUEDAD;
  std::vector<data::BufferSnapshot> affiliations;
  if (int rc = RowsOf(ESE, "SELECT * FROM ESE  WHERE  ESE.EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO.str()), "  ",
                      affiliations))
    return rc;
  for (const data::BufferSnapshot& row : affiliations) {
    ESE.Restore(row);
    if (ESE.ESTADO == "R") continue;
    ESE.ESTADO = "R";
    if (ESE.TryUpdate() != 0) return TellFailedWrite(ESE);
    bool held = false;
    if (int rc = AliasAffiliationCheck(s.mnj_alias, held)) return rc;
    if (held) continue;
    NVS.Clear();
    NVS.COD_NOVEDAD = PSS.NOVED_RET;
    if (int rc = WriteNoveltyDateNovelty(MEM.F_D, count_start)) return rc;
  }
  if (int rc = ReleaseAllotments(s.borrar_dte)) return rc;
  EMR.Clear();
  PrimeRetirementRow();
  if (EMR.TryInsert() != 0) return TellFailedWrite(EMR);
  return EndAgreementRows();
}

// The employee's row changed by `change`, written and logged, then `rest`,
// all in one transaction: when any of it fails nothing stays, and the EMP
// buffer is back as it was read.
void ChangeEmployee(StateChange& s, const std::function<void()>& change, const std::function<int()>& rest) {
  data::Transaction tx;
  if (!BeginOrTell(tx)) return;
  s.BeforeImage = EMP.Snapshot();
  change();
  int rc = EMP.TryUpdate() != 0 ? TellFailedWrite(EMP) : 0;
  if (rc == 0 && !LogEmpleado(s)) rc = -1;
  if (rc == 0) rc = rest();
  if (rc == 0 && CommitOrTell(tx)) return;
  tx.Rollback();
  EMP.Restore(s.BeforeImage);
}

}  // namespace

void RetireEmployee(StateChange& s) {
  if (!NoveltyDateInPeriod()) return;
  if (!ReadOpenPeriod()) return;
  if (EMP.ESTADO == "R") {
    ui::MESSAGE("Empleado ya retirado", "Revise", ui::Icon::kQuestion);
    return;
  }
  ChangeEmployee(
      s,
      [] {
        EMP.ESTADO = "R";
        EMP.F_RETIRO = MEM.F_D;
      },
      [&s] { return RetireEmployeeRecords(s); });
}

void PensionEmployee(StateChange& s) {
  if (!NoveltyDateInPeriod()) return;
  // A date in 1900 stands for none.
  if (EMP.F_JUBILADO.IsSet() && YEAR(EMP.F_JUBILADO) != 1900) {
    ui::MESSAGE("Empleado ya jubilado ", "", ui::Icon::kQuestion);
    return;
  }
  ChangeEmployee(
      s,
      [] {
        EMP.F_JUBILADO = MEM.F_D;
        EMP.TIPO_NOM = "";
        EMP.CLASE_NOM = "";
      },
      [&s] { return ReleaseAllotments(s.borrar_dte); });
}

}  // namespace kper
