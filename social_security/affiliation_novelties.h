// The novelty the affiliation form adds for the chosen period once it has
// written the affiliation: the enrolment (a new affiliation), the salary
// change (a changed one), the transfer-in (the new administrator's affiliation
// of a transfer) or the work-centre change. A deletion adds none.
//
//   // ESE: the affiliation as written; EMP: its employee; CAT: the period
//   // (GLO.ANO, GLO.MES); PSS: the parameter row; GLO.SALARIO: the reported
//   // salary as the form found it (change) or as entered (insert).
//   AffiliationNoveltyState s;
//   s.request = kInsertRecord;                   // with TIPO_NOVEDAD " ": the enrolment
//   if (GenerateAffiliationNovelties(s) != 0) ...   // stopped: roll back
//   s.novelty_added;                             // true: NVS holds the row as added
//
// The days of each, with the period 1-31 March 2025:
//   enrolment valid 20.03.2025       ING  12 days (to the period's end, at least 1)
//   salary change valid 20.03.2025   VSP  19 days (from the period's start, 0 on its first day)
//   work-centre change 20.03.2025    VCT  12 days (to the end, no lower bound)
//   transfer-in                      TDE  30 days from 01.04.2025, period 2025/04
// A period whose first day falls in February counts 30 days: an enrolment on
// the 28th gets 31 - 28 = 3, a salary change on the 15th 15 - 1 = 14.
#pragma once

#include <string>

namespace kper {

// The affiliation form's working state of the novelty generation.
struct AffiliationNoveltyState {
  int request = 0;                  // the form's request: insert or change add a novelty
  std::string former_work_centre;   // ESE.CODIGO_CT as the form found it
  std::string saved_work_centre;    // the work centre of the affiliation as the window opened
  bool novelty_added = false;       // a generator added its row (the form then logs it)
  bool february_period = false;     // the period's first day falls in February
  bool first_day_change = false;    // a work-centre change valid from the 1st of its month
  std::string novelty_work_centre;  // the centre the work-centre change novelty reports
  double work_centre_rate = 0;      // the rate ReadWorkCentreRate read last
};

// GenerateAffiliationNovelties: clears the NVS buffer and, by TIPO_NOVEDAD
// (trimmed, upper-cased), adds the transfer-in ("T"), the enrolment or salary
// change (blank) or the work-centre change ("C"); any other kind adds
// nothing. Each row takes the affiliation part and the employee snapshot
// (novelty_common.h), SAL_FIJO from the affiliation and VALOR = SALARIO:
//  - enrolment: PSS.NOVED_ING from ESE.F_VIGENCIA, salary ESE.SAL_REP, days to
//    the period's end (CAT.F_FIN - validity + 1; February: 31 - its day), 1 at least;
//  - salary change: PSS.NOVED_CSA from ESE.F_VIGENCIA, salary GLO.SALARIO (the
//    one before the change), days from the period's start (validity - CAT.F_INI;
//    February: the difference of the days of the month), no lower bound;
//  - transfer-in (any request): PSS.NOVED_TRE in the month after the period
//    (December goes to "01" of the next year, the month written as GLO.MES is:
//    " 4" blank-filled, "04" zero-filled, "4" plain), from its 1st, 30 days,
//    salary GLO.SALARIO;
//  - work-centre change: PSS.NOVED_CCT from ESE.F_VIGENCIA, salary ESE.SAL_REP,
//    days to the period's end with no lower bound, the centre the change
//    reports (from the 1st, the new one; later in the month, the former one when
//    the new one's rate is lower); a centre that did not change (trimmed, any
//    case) only tells "No cambio de Centro de Trabajo" ("Novedad No generada").
// Answers 0, or the error code of a failed add after the program stop the
// clerk carried on from.
[[nodiscard]] int GenerateAffiliationNovelties(AffiliationNoveltyState& state);

// The rate of a work centre (CTR.TARIFA): into state.work_centre_rate, 0 when
// the centre is not in CTR.
void ReadWorkCentreRate(AffiliationNoveltyState& state, const std::string& centre);

}  // namespace kper
