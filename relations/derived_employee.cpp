// The derived employee of an additional relation.
#include "relations/derived_employee.h"

#include <cstdint>
#include <string>
#include <vector>

#include "history/salary_amounts.h"
#include "platform/classlib/globals.h"
#include "platform/data/errors.h"
#include "platform/data/table.h"
#include "platform/data/transaction.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/emx.h"
#include "platform/suite/tables/hsl.h"
#include "platform/suite/tables/tnm.h"
#include "platform/ui/message.h"

namespace kper {

std::string DerivedEmployeeCode(const std::string& employee, const std::string& kind, const std::string& relation) {
  return Cut(CLIP(employee) + CLIP(kind) + CLIP(relation), 20);
}

std::string JoinPayrollCode(const std::string& type, const std::string& payroll_class) {
  return PadRight(CLIP(type), 2) + PadRight(CLIP(payroll_class), 2);
}

std::string PayrollTypeOf(const std::string& relation) { return CLIP(SUB(relation, 1, 2)); }
std::string PayrollClassOf(const std::string& relation) { return CLIP(SUB(relation, 3, 2)); }

namespace {

constexpr const char* kCaller = "XPER:BrwEMX";

// The EMP buffer as the call found it (the principal's record), put back when
// the call ends, by any path.
class KeepEmployee {
 public:
  KeepEmployee() : saved_(EMP.Snapshot()) {}
  ~KeepEmployee() { EMP.Restore(saved_); }
  KeepEmployee(const KeepEmployee&) = delete;
  KeepEmployee& operator=(const KeepEmployee&) = delete;

 private:
  data::BufferSnapshot saved_;
};

// The text of a buffer's last file error, with the driver's reason when it
// gave one; a lookup that found nothing without asking says so too.
std::string FileErrorOf(const data::TableBuffer& table) {
  if (table.ErrorCode() == data::kNoError) return data::ErrorText(data::kRecordNotFound);
  std::string text = table.ErrorText();
  if (table.ErrorCode() == data::kFileSystemError && !table.FileError().empty()) text += " " + table.FileError();
  return text;
}

// The hours of a payroll type as O_CALCHRSDIA answers them; hours_per_day 0
// or less: the type has none.
PayrollHours HoursOf(const std::string& payroll_type) {
  PayrollHours h;
  h.hours_per_day = O_CALCHRSDIA(payroll_type, "1", kCaller, 0);
  h.hours_per_month = TNM.HORS_POR_MES;
  h.days_per_period = TNM.DIAS_P;
  return h;
}

void TellNoHours(const std::string& payroll_type, const std::string& derived) {
  ui::MESSAGE("El tipo de nómina \"" + CLIP(payroll_type) + "\" no tiene horas por día: no se creó el empleado " +
                  derived + ".|La relación quedó grabada.",
              "Atencion", ui::Icon::kExclamation, ui::kButtonOk);
}

void CreateDerivedEmployee() {
  const std::string derived = CLIP(EMX.IDEMPLEADO.str());
  EMP.Clear();
  EMP.EMPLEADO = EMX.EMPLEADO;
  if (EMP.TryFetch(EMP.EMPLLAVE) != 0) {
    STOP(FileErrorOf(EMP) + " GET EMP");
    return;
  }
  const bool payroll = UPPER(CLIP(EMX.TIPO_REL.str())) == "N";
  const std::string principal_type = CLIP(EMP.TIPO_NOM.str());
  const std::string derived_type = payroll ? PayrollTypeOf(EMX.RELACION.str()) : principal_type;
  const std::string derived_class = payroll ? PayrollClassOf(EMX.RELACION.str()) : CLIP(EMP.CLASE_NOM.str());
  // Both payroll types are checked before anything is written: a derived
  // employee without a salary row would keep the principal's link.
  const PayrollHours principal_hours = HoursOf(principal_type);
  if (principal_hours.hours_per_day <= 0) return TellNoHours(principal_type, derived);
  const PayrollHours derived_hours = HoursOf(derived_type);
  if (derived_hours.hours_per_day <= 0) return TellNoHours(derived_type, derived);

  // The principal's current salary row, read while his record is the employee record.
  HSL.Clear();
  if (O_CNSHSL() != 0) {
    STOP(FileErrorOf(HSL) + " GET HSL");
    return;
  }
  const data::BufferSnapshot salary = HSL.Snapshot();

  // The derived record: the principal's, every field included, under its own
  // code, document and payroll.
  EMP.EMPLEADO = derived;
  EMP.DOCTO_IDENT = Cut(CLIP(EMP.DOCTO_IDENT.str()) + CLIP(EMX.TIPO_REL.str()) + CLIP(EMX.RELACION.str()), 20);
  EMP.IDEMPLEADOOR = EMX.EMPLEADO;
  if (payroll) {
    EMP.TIPO_NOM = derived_type;
    EMP.CLASE_NOM = derived_class;
  }

  data::Transaction tx(EMP.connection());
  if (!tx.ok()) {
    STOP(tx.error().message + " ADD EMP");
    return;
  }
  if (EMP.TryInsert() != 0) {
    STOP(FileErrorOf(EMP) + " ADD EMP");
    return;
  }
  HSL.Restore(salary);
  HSL.EMPLEADO = derived;
  HSL.F_AUMENTO = EMP.F_ULT_SALAR;
  HSL.TIPO_NOM = EMP.TIPO_NOM;
  HSL.N_HRS_P = EMP.N_HRS_P;
  HSL.FACT_PREST = EMP.FACT_PREST;
  HSL.SALARIO = CarrySalary(HSL.SALARIO, principal_hours, derived_hours);
  if (HSL.TryInsert() != 0) {
    STOP(FileErrorOf(HSL) + " ADD HSL");
    return;
  }
  const int32_t consecutive = HSL.CNSHSL;
  EMP.Clear();
  EMP.EMPLEADO = derived;
  if (EMP.TryFetch(EMP.EMPLLAVE) == 0) {
    EMP.CNSHSL = consecutive;
    if (EMP.TryUpdate() != 0) {
      STOP(FileErrorOf(EMP) + " PUT EMP");
      return;
    }
  }
  if (!tx.Commit()) STOP(tx.error().message + " ADD EMP");
}

void RemoveDerivedEmployee() {
  const std::string derived = CLIP(EMX.IDEMPLEADO.str());
  EMP.Clear();
  EMP.EMPLEADO = EMX.IDEMPLEADO;
  if (EMP.TryFetch(EMP.EMPLLAVE) != 0) {
    STOP(FileErrorOf(EMP) + " GET EMP");
    return;
  }
  // The module's only deletion of an employee: never one that is not this
  // relation's derived employee (a principal has no IDEMPLEADOOR).
  if (CLIP(EMP.IDEMPLEADOOR.str()) != CLIP(EMX.EMPLEADO.str())) {
    ui::MESSAGE("El empleado " + derived + " no es un empleado derivado de " + CLIP(EMX.EMPLEADO.str()) +
                    ": no se borró.",
                "Atencion", ui::Icon::kExclamation, ui::kButtonOk);
    return;
  }
  // Every salary row of the derived code goes with it, or a derived employee
  // created again under the same code would find them; a link to another
  // employee's row (a derived employee whose own row was never added) is left alone.
  if (HSL.SQL("SELECT * FROM HSL WHERE HSL.EMPLEADO = " + FNSQLFMT(derived)) != 0) {
    STOP(FileErrorOf(HSL) + " GET HSL");
    return;
  }
  std::vector<int32_t> rows;
  while (HSL.Next() == 0) rows.push_back(HSL.CNSHSL);

  data::Transaction tx(EMP.connection());
  if (!tx.ok()) {
    STOP(tx.error().message + " DEL EMP");
    return;
  }
  if (EMP.TryDelete() != 0) {
    STOP(FileErrorOf(EMP) + " DEL EMP");
    return;
  }
  for (int32_t consecutive : rows) {
    HSL.Clear();
    HSL.CNSHSL = consecutive;
    if (HSL.TryFetch(HSL.HSLLLAVE0) != 0 || CLIP(HSL.EMPLEADO.str()) != derived) continue;
    if (HSL.TryDelete() != 0) {
      STOP(FileErrorOf(HSL) + " DEL HSL");
      return;
    }
  }
  if (!tx.Commit()) STOP(tx.error().message + " DEL EMP");
}

}  // namespace

void SyncDerivedEmployee(int request) {
  KeepEmployee keep;
  if (request == kInsertRecord)
    CreateDerivedEmployee();
  else if (request == kDeleteRecord)
    RemoveDerivedEmployee();
}

}  // namespace kper
