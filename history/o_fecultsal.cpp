// O_FECULTSAL, the last-salary update.
#include "history/o_fecultsal.h"

#include <string>

#include "platform/data/table.h"
#include "platform/data/transaction.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/tables/agreements.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/hsl.h"
#include "platform/ui/display.h"
#include "platform/ui/message.h"

namespace kper {
namespace {

// The audit image of this update: the record's first 750 bytes, a shorter
// record followed by blanks.
constexpr std::size_t kLogImage750 = 750;

std::string LogImage(const std::string& image) {
  std::string out = image.substr(0, kLogImage750);
  out.resize(kLogImage750, ' ');
  return out;
}

// The audit pair of one changed row: the image before (9), then after (2).
void AuditRow(const data::TableBuffer& table, const std::string& settings_label, const std::string& log_label,
              const std::string& before) {
  std::string setting = SUB(LEERSFL(settings_label, 0), 1, 18);
  if (CLIP(setting).empty()) return;
  std::string after = table.Image();
  if (after == before) return;
  std::string user = GLO.USUARIO.str();
  MAKELOG(setting, log_label, LogImage(before), 9, user, TODAY(), CLOCK());
  MAKELOG(setting, log_label, LogImage(after), 2, user, TODAY(), CLOCK());
}

// "<error text> - <error code> - <file>": how a failed write is told.
std::string WriteFailure(const data::TableBuffer& table) {
  return table.ErrorText() + " - " + std::to_string(table.ErrorCode()) + " - " + table.info().sql_name;
}

// A refused agreement statement: copied for the clerk, then the program stops.
void StopOnStatement(const data::TableBuffer& table, const std::string& tag, const std::string& statement) {
  if (ui::HasDisplay()) ui::CurrentDisplay().SetClipboard(statement);
  STOP(table.ErrorText() + tag + table.FileError() + " " + statement);
}

// The detail rows of the agreement in the EMPV buffer take its values.
void UpdateEmpzSalaries() {
  std::string sql = " SELECT * FROM EMPZ  WHERE  EMPZ.EMPLEADO  = " + FNSQLFMT(EMP.EMPLEADO.str()) + " AND " +
                    " EMPZ.CONVENIO  = " + FNSQLFMT(EMPV.CONVENIO.str()) + " AND " + " EMPZ.ESTADO   <> " +
                    FNSQLFMT("R");
  std::string statement = CLIP(sql);
  if (EMPZ.SQL(statement) != 0) StopOnStatement(EMPZ, " EMPZ ", statement);
  const auto& fields = EMPZ.info().fields;
  while (EMPZ.Next() == 0) {
    if (UPPER(CLIP(EMPZ.ESTADO.str())) == "R") continue;
    std::string before = EMPZ.Image();
    // Every field with a namesake in EMPV; the row's own consecutive has none.
    for (std::size_t i = 0; i < fields.size(); ++i) {
      int source = EMPV.info().FieldIndex(fields[i].name);
      if (source >= 0) EMPZ.SetValue(static_cast<int>(i), EMPV.GetValue(source));
    }
    if (EMPZ.TryUpdate() != 0) {
      ui::MESSAGE(" tabla EMPz " + WriteFailure(EMPZ), "Revise ERROR ACTUALIZANDO SALARIO DE LOS CONVENIOS",
                  ui::Icon::kInformation, ui::kButtonOk);
      continue;
    }
    AuditRow(EMPZ, "EMPZ", "EMPZ", before);
  }
}

// The employee's current agreement rows take his salary; a row that cannot be
// written is told and skipped, with its detail rows.
void UpdateEmpvSalaries() {
  std::string sql = " SELECT * FROM EMPV  WHERE  EMPV.EMPLEADO  = " + FNSQLFMT(EMP.EMPLEADO.str()) + " AND " +
                    " EMPV.ESTADO   <> " + FNSQLFMT("R");
  std::string statement = CLIP(sql);
  if (EMPV.SQL(statement) != 0) StopOnStatement(EMPV, " EMPV ", statement);
  while (EMPV.Next() == 0) {
    if (UPPER(CLIP(EMPV.ESTADO.str())) == "R") continue;
    std::string before = EMPV.Image();
    EMPV.FACT_PREST = EMP.FACT_PREST.value();
    EMPV.JORNADA = EMP.JORNADA;
    EMPV.N_HRS_P = EMP.N_HRS_P.value();
    EMPV.F_ULT_SALAR = EMP.F_ULT_SALAR;
    EMPV.SALARIO = HSL.SALARIO.value();
    EMPV.CNSHSL = HSL.CNSHSL.value();
    EMPV.USUARIO = GLO.USUARIO;
    EMPV.F_ACTUALIZA = TODAY();
    if (EMPV.TryUpdate() != 0) {
      ui::MESSAGE(" tabla EMPV " + WriteFailure(EMPV), "Revise ERROR ACTUALIZANDO SALARIO DE LOS CONVENIOS",
                  ui::Icon::kInformation, ui::kButtonOk);
      continue;
    }
    AuditRow(EMPV, "EMPV", "EMPV", before);
    UpdateEmpzSalaries();
  }
}

// The employee row points at the latest salary row; then the agreement rows
// follow the current salary.
void StoreLastSalary(Date latest_date, int32_t latest_cns) {
  std::string before = EMP.Image();
  EMP.F_ULT_SALAR = latest_date;
  EMP.CNSHSL = latest_cns;
  if (EMP.TryUpdate() != 0) {
    ui::MESSAGE("ERROR ACTUALIZANDO FECHA DE ULTIMO SALARIO EN EL EMP " + WriteFailure(EMP), "Revise",
                ui::Icon::kInformation, ui::kButtonOk);
    return;
  }
  GLO.E_D = EMP.EMPLEADO;
  std::string code = EMP.EMPLEADO.str();
  EMP.Clear();
  EMP.EMPLEADO = code;
  if (EMP.TryFetch(EMP.EMPLLAVE) != 0)
    ui::MESSAGE("Empleado sin Salario definido", "------Revise Historia", ui::Icon::kInformation, ui::kButtonOk);
  AuditRow(EMP, "EMP", "emp", before);
  if (O_CNSHSL() != 0) {
    ui::MESSAGE("Empleado sin Salario definido", "Revise Historia", ui::Icon::kInformation, ui::kButtonOk);
    return;
  }
  UpdateEmpvSalaries();
}

}  // namespace

void O_FECULTSAL() {
  // One transaction for the whole cascade: a program stop in the middle rolls
  // back the employee row with the agreement rows, so they never disagree.
  // Failed writes the update carries on after are told and the rest is kept.
  data::Transaction tx;
  Date latest_date(0);
  int32_t latest_cns = 0;
  GLO.FILTRADO = " SELECT * FROM HSL  WHERE  HSL.EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO.str()) +
                     " ORDER BY HSL.F_AUMENTO ";
  if (HSL.SQL(CLIP(GLO.FILTRADO.str())) != 0)
    STOP(std::to_string(HSL.ErrorCode()) + " HSL " + HSL.FileError());
  while (HSL.Next() == 0) {
    if (!(HSL.EMPLEADO == EMP.EMPLEADO)) break;
    // Rows without a date come first in date order, whichever way the
    // database sorts its NULLs: such a row is never later than a dated one.
    if (HSL.F_AUMENTO < latest_date) continue;
    latest_date = HSL.F_AUMENTO;
    latest_cns = HSL.CNSHSL;
  }
  if (latest_date.day_number() > 0 && latest_cns > 0) StoreLastSalary(latest_date, latest_cns);
  if (tx.ok() && !tx.Commit())
    ui::MESSAGE("ERROR ACTUALIZANDO FECHA DE ULTIMO SALARIO EN EL EMP " + tx.error().message, "Revise",
                ui::Icon::kInformation, ui::kButtonOk);
}

}  // namespace kper
