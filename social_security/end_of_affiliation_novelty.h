// The novelty that ends an affiliation in the chosen self-liquidation period
// (a company retirement or a transfer out), dated on the day it ends, with the
// novelties of the affiliation's additional periods after it. The novelty-date
// window writes it for the affiliation the clerk ends, the retirement of the
// state-change window for each affiliation it retires.
//
//   // ESE: the affiliation that ends; EMP: its employee; CAT: the period
//   // (GLO.ANO, GLO.MES); PSS: the parameter row.
//   NVS.Clear();
//   NVS.COD_NOVEDAD = PSS.NOVED_RET;                 // or PSS.NOVED_TRS for a transfer out
//   if (WriteNoveltyDateNovelty(GLO.FECHA, CAT.F_INI) != 0) ...   // stopped: roll back
//
// With ESE.SAL_REP 1,500,000, ESE.NPRDMAS "3", an administrator's cap
// (ESS.TOPE_SALARIO) of 1,000,000 and the period March 2024, a retirement on
// 20 March writes: RET 2024/03 from 20.03.2024, 20 days, salary and value
// 1,500,000; then, with the salary-change code (PSS.NOVED_CSA), 2024/03 from
// 30.03.2024, 30 days, 1,500,000 and 1,500,000 (the period's own month is not
// capped); 2024/04 from 30.04.2024, 1,000,000, value 1,500,000 (the value is
// the salary of the row before); 2024/05 from 30.05.2024, 1,000,000 and
// 1,000,000. So "N" additional periods are N rows: the period's own month and
// the N-1 months after it (February: its last day and its days, 28 or 29).
#pragma once

#include "platform/runtime/date_time.h"

namespace kper {

// Adds the novelty that ends the affiliation in the ESE buffer, then its
// additional periods (GenerateAdditionalPeriodNovelties). The caller leaves
// the NVS buffer cleared with NVS.COD_NOVEDAD set (the state-change window's
// retirement: PSS.NOVED_RET). The row: the affiliation part and the employee
// snapshot (social_security/novelty_common.h), F_INI := `novelty_date`,
// DIAS := the days from `count_start` to it, both counted (in a period whose
// first day falls in February, the difference of their days of the month
// plus 1), at most 30 and with no lower bound (a date before the start gives
// 0 or less); SALARIO and VALOR := ESE.SAL_REP; CODIGO_CT and SAL_FIJO := the
// affiliation's. Answers 0, or the error code of the add that failed after
// the program stop the clerk carried on from (AddNovelty): nothing after it
// was added, and the caller rolls back.
[[nodiscard]] int WriteNoveltyDateNovelty(Date novelty_date, Date count_start);

// The additional-period novelties of the affiliation in the ESE buffer, added
// into the NVS buffer as WriteNoveltyDateNovelty left it: none when
// ESE.NPRDMAS is blank or "0"; otherwise one for the period's own month at
// the reported salary, then one for each further month while fewer than N
// months have been reported (N: NPRDMAS read as a number, anything else 0;
// negative or 0: only the own month), at the reported salary lowered to the
// administrator's cap (ESS.TOPE_SALARIO above 0; none when the administrator
// is missing). Each: ANO and MES the month's ("2025", "01" after December),
// the salary-change code, F_INI its day 30 (or the last day of February),
// DIAS 30 (February 28 or 29), VALOR the salary of the row added before it.
// Answers as WriteNoveltyDateNovelty.
[[nodiscard]] int GenerateAdditionalPeriodNovelties();

}  // namespace kper
