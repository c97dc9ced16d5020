// The routines the three state changes share: the period check, the audit
// pair of the employee, the liquidation checks, the re-entry's enrolment
// novelty, the release of allotments and the end of the agreement rows.
#include "state_changes/state_change.h"

#include <string>
#include <vector>

#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/tables/agreements.h"
#include "platform/suite/tables/cdt.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/employee_records.h"
#include "platform/suite/tables/eqp.h"
#include "platform/suite/tables/ese.h"
#include "platform/suite/tables/nvs.h"
#include "platform/suite/tables/social_security.h"
#include "platform/ui/message.h"
#include "social_security/novelty_common.h"

namespace kper {
namespace {

// The audit log keeps the first 750 bytes of the employee's record.
constexpr std::size_t kEmployeeLogImage = 750;

// One digit gets a leading zero, so 3 becomes "03"; a longer number such as 12 passes unchanged
// and is not cut.
std::string TwoDigits(long n) {
  std::string digits = std::to_string(n);
  return digits.size() < 2 ? "0" + digits : digits;
}

}  // namespace

std::string StateChange::Mode() const { return UPPER(CLIP(GEN_NVSESE.str())); }

bool StateChange::SeniorityControl() const { return CLIP(mnj_ctrol_ant) == "S" && UPPER(CLIP(ctrol_ant)) == "S"; }

// Year and month are compared as one text: 20 March 2025 gives "202503". GLO.MES goes through a
// number first, so "3" and "03" both match it.
bool NoveltyDateInPeriod() {
  const std::string date = std::to_string(YEAR(MEM.F_D)) + TwoDigits(MONTH(MEM.F_D));
  if (date == CLIP(GLO.ANO.str()) + TwoDigits(TextToLong(GLO.MES.str()))) return true;
  ui::MESSAGE("Periodo de Autoliquidación no corresponde a la Fecha - Revise", "Cuidado", ui::Icon::kInformation);
  return false;
}

// The message needs all three at once: a retired employee, the control switched on and a date
// before today. Today's own date passes.
bool SeniorityAllows(const StateChange& s) {
  if (EMP.ESTADO != "R" || !s.SeniorityControl() || MEM.F_D >= TODAY()) return true;
  ui::MESSAGE("Fecha de antiguedad no puede ser anterior a la fecha Actual", "Revise0", ui::Icon::kInformation);
  return false;
}

// Reads the EMP buffer as it stands, so call it after the fields have been changed. The whole
// images are compared, not only the part logged: a change beyond that part still writes the pair.
// When the first entry is refused, the second is not tried.
bool LogEmpleado(const StateChange& s) {
  if (CLIP(s.LogSetting).empty()) return true;
  const std::string after = EMP.Image();
  if (after == s.BeforeImage.image) return true;
  const std::string user = GLO.USUARIO.str();
  return MAKELOG(s.LogSetting, "emp", s.BeforeImage.image.substr(0, kEmployeeLogImage), 9, user, TODAY(), CLOCK()) &&
         MAKELOG(s.LogSetting, "emp", after.substr(0, kEmployeeLogImage), 2, user, TODAY(), CLOCK());
}

// `date` is written only when a row is found, so the caller's value survives a false answer.
bool ValidarLQE(const std::string& validar_lqe, Date& date) {
  if (validar_lqe != "S") return false;
  // In date order, so that the date told is the latest.
  const std::string statement = "SELECT * FROM LQE  WHERE  LQE.EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO.str()) + " AND " +
                                " LQE.ESTADO NOT IN (" + FNSQLFMT("2") + "," + FNSQLFMT("D") + "," + FNSQLFMT("X") +
                                ")" + " ORDER BY LQE.F_LIQUIDACION";
  if (LQE.SQL(statement) != 0) {
    STOP(LQE.ErrorText() + " LQE " + std::to_string(LQE.ErrorCode()));
    return false;
  }
  bool found = false;
  while (LQE.Next() == 0) {
    found = true;
    date = LQE.F_LIQUIDACION;
  }
  return found;
}

// An early return leaves the matching row in LQE for the caller; when several share the date, the
// first one read is kept.
void FindRetirementLiquidation() {
  const std::string statement = "SELECT * FROM LQE  WHERE  LQE.EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO.str()) +
                                " ORDER BY LQE.F_LIQUIDACION";
  if (LQE.SQL(statement) != 0) {
    STOP(LQE.ErrorText() + " LQE " + std::to_string(LQE.ErrorCode()));
    LQE.Clear();
    return;
  }
  while (LQE.Next() == 0)
    if (LQE.F_LIQUIDACION == EMP.F_RETIRO) return;
  // The loop has left the last row read in the buffer, a liquidation of some other date, which the
  // caller must not take for the match.
  LQE.Clear();
}

// `rows` is emptied first, so after a refused statement the caller holds no rows from an earlier
// call. Each snapshot goes back into the buffer with Restore before its fields are used.
int RowsOf(data::TableBuffer& table, const std::string& statement, const std::string& between,
           std::vector<data::BufferSnapshot>& rows) {
  rows.clear();
  if (table.SQL(statement) != 0) {
    const int code = table.ErrorCode();
    STOP(table.ErrorText() + between + std::to_string(code));
    return code;
  }
  while (table.Next() == 0) rows.push_back(table.Snapshot());
  return 0;
}

bool BeginOrTell(data::Transaction& tx) {
  if (tx.ok()) return true;
  ui::MESSAGE("No se pudo grabar el registro: " + tx.error().message, "Revise", ui::Icon::kQuestion);
  return false;
}

bool CommitOrTell(data::Transaction& tx) {
  if (tx.Commit()) return true;
  ui::MESSAGE("No se pudo grabar el registro: " + tx.error().message, "Revise", ui::Icon::kQuestion);
  return false;
}

int TellFailedWrite(const data::TableBuffer& table) {
  ui::MESSAGE(table.ErrorText() + " " + table.info().sql_name + " " + table.FileError(), "Revise",
              ui::Icon::kQuestion);
  // Callers read 0 as success, so a refused write that carries no error code answers
  // kFileSystemError instead.
  return table.ErrorCode() != 0 ? table.ErrorCode() : data::kFileSystemError;
}

// Builds the row in NVS from buffers the caller must have filled: ESE, CAT, PSS and EMP, besides
// MEM.F_D.
int AddReentryNovelty(const std::string& f_novedad) {
  NVS.Clear();
  FillNoveltyAffiliationPart();
  NVS.CODIGO_CT = ESE.CODIGO_CT;
  NVS.SAL_FIJO = ESE.SAL_FIJO;
  Date start = MEM.F_D;
  if (UPPER(CLIP(f_novedad)) == "P") start = DATE(TextToLong(GLO.MES.str()), 1, TextToLong(GLO.ANO.str()));
  NVS.COD_NOVEDAD = PSS.NOVED_ING;
  NVS.SALARIO = ESE.SAL_REP;
  NVS.VALOR = NVS.SALARIO;
  // Months of 30 days: a 31st counts as the 30th, at the period's end and at the start.
  Date end = CAT.F_FIN;
  // Both ends move before the subtraction, so a full March counts (30 - 1) + 1 = 30 days and not
  // 31. F_INI is stored after the shift too.
  if (DAY(end) == 31) end -= 1;
  if (DAY(start) == 31) start -= 1;
  NVS.F_INI = start;
  // A start on 20 March with the period ending on the 31st gives (30 - 20) + 1 = 11. In February
  // the period's end plays no part: a start on the 1st gives 31 - 1 = 30, and on the 10th gives
  // 21.
  long days = MONTH(CAT.F_INI) == 2 ? 31 - DAY(start) : (end - start) + 1;
  // A start after the period's end would give zero or a negative count; it is stored as 1.
  NVS.DIAS = static_cast<int32_t>(days < 1 ? 1 : days);
  NVS.TIPO_COTIZANTE = EMP.TIPO_COTIZANTE;
  FillNoveltyCommonFields();
  return AddNovelty();
}

// Equipment is updated before its allotment is deleted, and the first refused write returns at
// once with earlier rows already written. The caller's transaction has to undo those.
int ReleaseAllotments(const std::string& borrar_dte) {
  std::vector<data::BufferSnapshot> rows;
  if (int rc = RowsOf(DTE, "SELECT * FROM DTE  WHERE  DTE.EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO.str()), "  ", rows))
    return rc;
  const bool delete_all = UPPER(CLIP(borrar_dte)) == "S";
  // The equipment field holds 12 characters of the holder's code.
  const std::string holder = CLIP(Cut(EMP.EMPLEADO.str(), 12));
  for (const data::BufferSnapshot& row : rows) {
    DTE.Restore(row);
    // The tests below run in rising precedence: the last one that applies wins, so an automatic
    // class stays kAutomatic even when everything is to be deleted. Both outcomes other than kKeep
    // delete the row; they differ only in whether missing equipment is told.
    enum { kKeep, kAutomatic, kDelete } decision = kKeep;
    CDT.Clear();
    CDT.CLASE_DOTA = DTE.CLASE_DOTA;
    if (CDT.TryFetch(CDT.CDTLLAVE) != 0) {
      decision = kDelete;
      // Blank class fields make the automatic test below fail, so an allotment whose class was not
      // found stays marked for deletion.
      CDT.Clear();
    }
    if (delete_all) decision = kDelete;
    if (UPPER(CLIP(CDT.MODO.str())) == "AUTOMATICA" && CDT.IND_AUTOMATICA == 1) decision = kAutomatic;
    if (decision == kKeep) continue;
    EQP.Clear();
    // The allotment's TALLA serves as the equipment code here; for ordinary clothing it may simply
    // be a size with no equipment row.
    EQP.EQUIPO = DTE.TALLA;
    if (EQP.TryFetch(EQP.EQPLLAVE) == 0) {
      // A size that happens to be another employee's equipment code leaves that equipment with him.
      if (CLIP(EQP.EMPLEADO.str()) == holder) {
        EQP.EMPLEADO = "";
        if (EQP.TryUpdate() != 0) return TellFailedWrite(EQP);
      }
    } else if (decision == kAutomatic) {
      // Only information: the allotment is still deleted below.
      ui::MESSAGE("Equipo no existente ", "Revise", ui::Icon::kInformation);
    }
    if (DTE.TryDelete() != 0) return TellFailedWrite(DTE);
  }
  return 0;
}

// EMP.F_RETIRO must already hold the retirement date, as it is copied into each row closed. The
// rows are gathered before the first update because reading and writing share the EMPV buffer.
int EndAgreementRows() {
  const std::string statement = "Select * FROM EMPV  WHERE  EMPV.EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO.str()) +
                                " ORDER BY EMPV.EMPLEADO";
  if (EMPV.SQL(statement) != 0) {
    const int code = EMPV.ErrorCode();
    STOP(std::to_string(code) + " EMPV 1 " + EMPV.FileError());
    return code;
  }
  std::vector<data::BufferSnapshot> rows;
  while (EMPV.Next() == 0) rows.push_back(EMPV.Snapshot());
  for (const data::BufferSnapshot& row : rows) {
    EMPV.Restore(row);
    // A blank ESTADO marks a row in force; any other value keeps its own state and end date.
    if (!EMPV.ESTADO.IsBlank()) continue;
    EMPV.ESTADO = "R";
    EMPV.F_FIN = EMP.F_RETIRO;
    if (EMPV.TryUpdate() != 0) return TellFailedWrite(EMPV);
  }
  return 0;
}

}  // namespace kper
