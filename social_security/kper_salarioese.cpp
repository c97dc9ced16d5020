#include "social_security/kper_salarioese.h"

#include "frame/system_settings.h"
#include "history/salary_amounts.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/ese.h"
#include "platform/suite/tables/hsl.h"
#include "platform/suite/tables/system_tables.h"
#include "platform/suite/tables/tnm.h"

namespace kper {
namespace {

// A blank integral relation in the settings marks no relation as integral:
// otherwise every employee without a labour relation would be reported so.
bool IntegralRelation() {
  std::string integral = UPPER(CLIP(VSY.REL_INTEGRAL.str()));
  return !integral.empty() && UPPER(CLIP(EMP.REL_LABORAL.str())) == integral;
}

}  // namespace

double KPER_SALARIOESE() {
  EnsureSystemSettings();
  TNM.HRS_DIA = O_CALCHRSDIA(EMP.TIPO_NOM.str(), "1", "KPER:SALARIOESE", 0);
  if (TNM.HRS_DIA <= 0) {
    TNM.Clear();
    TNM.HRS_DIA = 8.0;
    TNM.DIAS_P = 15.0;
  }
  const double working_day = O_FACTOR(EMP.JORNADA.str());
  if (O_CNSHSL() != 0) {
    STOP("ERROR HSL");
    HSL.Clear();
  }
  const double salary_row = O_FCTHSL(HSL.EMPLEADO.str(), HSL.CNSEMD.str(), HSL.TPSALARIO.str());
  // A payroll type without days per period has no hourly rate: 0, never an infinite salary.
  double salary = DivideOrZero(HSL.SALARIO.value(), TNM.DIAS_P.value() * TNM.HRS_DIA.value()) *
                  TNM.HORS_POR_MES.value() * working_day * salary_row;
  salary = RoundSalary(salary, "U");
  ESE.SAL_INT = "N";
  if (IntegralRelation()) {
    ESE.SAL_INT = "S";
    if (UPPER(CLIP(VSY.FACT_INTEGRAL.str())) == "S" && EMP.FACT_PREST > 0)
      salary = salary * (1 + EMP.FACT_PREST.value() / 100);
  }
  return salary;
}

}  // namespace kper
