// KPER:SALARIOESE: the monthly salary an affiliation reports to its
// administrator, from the employee's current salary-history row, and whether
// he earns an integral salary (ESE.SAL_INT, "S" or "N", left in the buffer for
// the form that writes the affiliation). Reads the buffers the caller holds:
// the employee in EMP, the settings row in VSY (read once when the buffer holds
// none); fills TNM with his payroll type and HSL with his current salary row.
// Writes nothing to the database.
//
//   // a period salary of 1,500,000 on 15 days of 8 hours, 240 hours a month
//   double reported = KPER_SALARIOESE();   // 3,000,000; ESE.SAL_INT "N"
//   // integral relation, VSY.FACT_INTEGRAL "S", EMP.FACT_PREST 30: 3,900,000, ESE.SAL_INT "S"
//
// The salary is HSL.SALARIO / (TNM.DIAS_P × TNM.HRS_DIA) × TNM.HORS_POR_MES ×
// the working-day factor × the salary-row factor, rounded to the unit (a half
// away from zero); an integral salary raised by the benefit factor is not
// rounded again. A payroll type without hours per day, or without days per
// period, reports 0. No current salary row stops the program with
// "ERROR HSL"; going on, the salary is that of an empty row, 0.
#pragma once

namespace kper {

double KPER_SALARIOESE();

}  // namespace kper
