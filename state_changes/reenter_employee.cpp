// "Reingresar" of the state-change window.
#include <string>
#include <vector>

#include "frame/module_globals.h"
#include "platform/classlib/globals.h"
#include "platform/data/transaction.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/agreements.h"
#include "platform/suite/tables/ase.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/ese.h"
#include "platform/suite/tables/incapacities.h"
#include "platform/suite/tables/social_security.h"
#include "platform/ui/message.h"
#include "register/xper_brwemp.h"
#include "social_security/kper_salarioese.h"
#include "state_changes/o_contratos.h"
#include "state_changes/state_change.h"

namespace kper {
namespace {

bool Says(const std::string& value, const char* what) { return UPPER(CLIP(value)) == what; }

std::string Of(const data::TableBuffer& table) {
  return " WHERE  " + table.info().sql_name + ".EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO.str());
}

void SetReentryFields() {
  EMP.F_RETIRO = Date(0);
  EMP.F_ANTIGUEDAD = MEM.F_D;
  EMP.CAMPO_49 = MEM.F_D;  // the re-entry date
  EMP.FCH_L50 = MEM.F_D;
  // Blank states are values, never NULL: the statements compare them.
  EMP.ESTADO = " ";
  EMP.SetNonNull(EMP.info().FieldIndex("ESTADO"));
  EMP.IND_P_LIQ = " ";
  EMP.SetNonNull(EMP.info().FieldIndex("IND_P_LIQ"));
  EMP.PROCEDIMTO = "1";
  EMP.PORC_RFTE = 0;
}

// The employee row as re-entered; false after the message.
bool WriteReenteredEmployee() {
  SetReentryFields();
  if (EMP.TryUpdate() == 0) return true;
  ui::MESSAGE(" EMPLEADO " + CLIP(EMP.EMPLEADO.str()) + " " + EMP.ErrorText() + " reingresando  " + EMP.FileError(),
              "Revise", ui::Icon::kQuestion);
  return false;
}

// The employee row written back as it was before the re-entry, over
// whatever the review left stored.
void WriteBackBeforeImage(const StateChange& s, const std::string& code) {
  EMP.Clear();
  EMP.EMPLEADO = code;
  if (EMP.TryFetch(EMP.EMPLLAVE) != 0) {
    TellFailedWrite(EMP);
    EMP.Restore(s.BeforeImage);
    return;
  }
  EMP.SetImage(s.BeforeImage.image);
  EMP.set_null_flags(s.BeforeImage.nulls);
  if (EMP.TryUpdate() != 0) TellFailedWrite(EMP);
}

int ReactivateAffiliation() {
  ESE.ESTADO = " ";
  ESE.SAL_ANT = ESE.SAL_REP;
  ESE.SAL_REP = KPER_SALARIOESE();
  ESE.F_VIGENCIA = MEM.F_D;
  return ESE.TryUpdate() != 0 ? TellFailedWrite(ESE) : 0;
}

int ReentryAffiliations(const StateChange& s) {
  if (s.SkipAffiliations) return 0;
  std::vector<data::BufferSnapshot> rows;
  if (int rc = RowsOf(ESE, "SELECT * FROM ESE " + Of(ESE), "  ", rows)) return rc;
  const std::string mode = s.Mode();
  const bool enrolment = CLIP(s.GENNVSRING.str()) == "1";
  const bool delete_in_q = CLIP(s.BORRA_MAT.str()) == "1";
  for (const data::BufferSnapshot& row : rows) {
    ESE.Restore(row);
    bool erase = false, reactivate = false;
    if (mode == "N") erase = true;
    if (mode == "C") erase = enrolment;
    if (mode == "S" || mode == "T") reactivate = true;
    if (mode == "Q") (delete_in_q ? erase : reactivate) = true;
    if (erase && ESE.TryDelete() != 0) return TellFailedWrite(ESE);
    if (!reactivate) continue;
    if (int rc = ReactivateAffiliation()) return rc;
    if (enrolment)
      if (int rc = AddReentryNovelty(s.f_novedad)) return rc;
  }
  return 0;
}

int DeleteRowsOf(data::TableBuffer& table, const std::string& between) {
  std::vector<data::BufferSnapshot> rows;
  if (int rc = RowsOf(table, "SELECT * FROM " + table.info().sql_name + " " + Of(table), between, rows)) return rc;
  for (const data::BufferSnapshot& row : rows) {
    table.Restore(row);
    if (table.TryDelete() != 0) return TellFailedWrite(table);
  }
  return 0;
}

// Every row of the employee in `table` dated (`date`) before the novelty
// date, changed by `change` and written; the others are left alone.
template <typename Dated, typename Change>
int ChangeRowsBefore(data::TableBuffer& table, Dated date, Change change) {
  std::vector<data::BufferSnapshot> rows;
  if (int rc = RowsOf(table, "SELECT * FROM " + table.info().sql_name + " " + Of(table), "  ", rows)) return rc;
  for (const data::BufferSnapshot& row : rows) {
    table.Restore(row);
    if (date() >= MEM.F_D) continue;
    change();
    if (table.TryUpdate() != 0) return TellFailedWrite(table);
  }
  return 0;
}

int ReentryIncapacities() {
  return ChangeRowsBefore(INE, [] { return INE.FECHA; }, [] {
    INE.ESTADO = "3";
    INE.VALOR = 99999999;
  });
}

int ReentryAbsences() {
  return ChangeRowsBefore(APE, [] { return APE.FECHA; }, [] { APE.VALOR_APLICADO = APE.VALOR; });
}

// The audit pair and the employee's other records; 0 or the failure's code.
int CarryReentry(const StateChange& s) {
  if (!LogEmpleado(s)) return -1;
  if (int rc = ReentryAffiliations(s)) return rc;
  if (!Says(s.borrar_ase, "N"))
    if (int rc = DeleteRowsOf(ASE, "  ")) return rc;
  if (!Says(s.borrar_ine, "N"))
    if (int rc = ReentryIncapacities()) return rc;
  if (!Says(s.borrar_ape, "N"))
    if (int rc = ReentryAbsences()) return rc;
  if (!Says(s.borrar_empv, "N"))
    if (int rc = DeleteRowsOf(EMPV, " EMPV ")) return rc;
  return 0;
}

void ReshowEmployeeBrowse(const StateChange& s) {
  if (Says(s.mnj_ctrol_emp, "S")) XPER_BRWEMP("");
}

// Steps 8 on in their own transaction after the confirmed review; false
// once the employee is back as before.
bool CarryAfterReview(StateChange& s, const std::string& code) {
  EMP.Clear();
  EMP.EMPLEADO = code;
  int rc = EMP.TryFetch(EMP.EMPLLAVE) != 0 ? TellFailedWrite(EMP) : 0;
  if (rc == 0) {
    data::Transaction tx;
    if (!BeginOrTell(tx)) {
      rc = -1;
    } else {
      rc = CarryReentry(s);
      if (rc == 0 && !CommitOrTell(tx)) rc = -1;
    }
  }
  if (rc == 0) return true;
  ui::MESSAGE("Registro del Empleado No Grabado " + code, "Atencion Porceso de Reingreso No Completado",
              ui::Icon::kQuestion);
  WriteBackBeforeImage(s, code);
  return false;
}

}  // namespace

void ReenterEmployee(StateChange& s) {
  if (!NoveltyDateInPeriod() || !SeniorityAllows(s)) return;
  if (EMP.ESTADO != "R") {
    ui::MESSAGE("Empleado activo", "Revise", ui::Icon::kQuestion);
    return;
  }
  CAT.Clear();
  CAT.ANO = GLO.ANO;
  CAT.MES = GLO.MES;
  CAT.TIPO_PLANILLA = GIN.TIPO_PLANILLA.str();
  if (CAT.TryFetch(CAT.CATLLAVE) != 0) {
    ui::MESSAGE("Revise Periodo de Autoliquidacion", "Atencion Escoja el Calendario", ui::Icon::kInformation);
    return;
  }
  // A closed period takes no more novelties: refused before anything changes, as the retirement does.
  if (!CAT.ESTADO.IsBlank()) {
    GLO.ANO = "";
    GLO.MES = "";
    ui::MESSAGE("Seleccione Periodo", "Revise", ui::Icon::kQuestion);
    return;
  }
  SelectedPeriodId = CAT.IDPERIODO;
  s.BeforeImage = EMP.Snapshot();
  const std::string code = CLIP(EMP.EMPLEADO.str());
  s.ReviewSwitch = false;
  if (Says(s.mnj_ctrol_emp, "S")) {
    // The review is a window: the employee row is written on its own before it.
    {
      data::Transaction tx;
      if (!BeginOrTell(tx)) return;
      if (!WriteReenteredEmployee() || !CommitOrTell(tx)) {
        tx.Rollback();
        EMP.Restore(s.BeforeImage);
        return;
      }
    }
    s.ReviewSwitch = true;
    // The employee row is committed already: a stop the clerk ends in the
    // review or in what follows it writes him back as he was.
    try {
      GLOBALREQUEST = kChangeRecord;
      XPER_BRWEMP("C" + code);
      if (RehireResult != "1") {
        ui::MESSAGE("Registro del Empleado No Grabado " + code, "Atencion Porceso de Reingreso No Completado",
                    ui::Icon::kQuestion);
        WriteBackBeforeImage(s, code);
        ReshowEmployeeBrowse(s);
        return;
      }
      if (!CarryAfterReview(s, code)) {
        ReshowEmployeeBrowse(s);
        return;
      }
    } catch (const ProgramStop&) {
      RunDuringStop([&] { WriteBackBeforeImage(s, code); });
      throw;
    }
  } else {
    data::Transaction tx;
    if (!BeginOrTell(tx)) return;
    int rc = WriteReenteredEmployee() ? CarryReentry(s) : -1;
    if (rc == 0 && !CommitOrTell(tx)) rc = -1;
    if (rc != 0) {
      tx.Rollback();
      EMP.Restore(s.BeforeImage);
      return;
    }
  }
  if (Says(s.mnj_ctrol_ecnc, "S")) s.ReviewSwitch = true;
  if (s.ReviewSwitch) O_CONTRATOS("R", 0, EMP.TP_CONTR.str(), EMP.ESTADO.str(), EMP.F_VCMT_CONTR);
  ReshowEmployeeBrowse(s);
}

}  // namespace kper
