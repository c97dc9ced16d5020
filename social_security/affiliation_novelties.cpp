/*
 * Composes one novelty row in the global NVS buffer from the affiliation in ESE, the period in CAT
 * and the codes in PSS, and adds it. GenerateAffiliationNovelties picks one generator by the kind
 * of novelty, and a generator with something to report ends in AddTheNovelty. The state object
 * carries the request in and the result out, along with values the steps share.
 */
#include "social_security/affiliation_novelties.h"

#include <string>

#include "frame/module_globals.h"
#include "platform/classlib/globals.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/ese.h"
#include "platform/suite/tables/nvs.h"
#include "platform/suite/tables/social_security.h"
#include "platform/ui/message.h"
#include "social_security/novelty_common.h"

namespace kper {
namespace {

// A February period counts as a month of 30 days.
constexpr long kFebruaryEnd = 31;
constexpr long kMonthDays = 30;

long DaysToPeriodEnd(const AffiliationNoveltyState& s) {
  // Counts the validity day itself, as the + 1 below does: from the 1st it gives 31 - 1 = 30.
  if (s.february_period) return kFebruaryEnd - DAY(ESE.F_VIGENCIA);
  return CAT.F_FIN.day_number() - ESE.F_VIGENCIA.day_number() + 1;
}

long DaysFromPeriodStart(const AffiliationNoveltyState& s) {
  if (s.february_period) return DAY(ESE.F_VIGENCIA) - DAY(CAT.F_INI);
  return ESE.F_VIGENCIA.day_number() - CAT.F_INI.day_number();
}

// The month after the period's, written in the shape GLO.MES has.
std::string MonthInPeriodShape(long month) {
  const std::string shape = GLO.MES.str();
  auto blank = [&shape](long position) {
    std::string c = SUB(shape, position, 1);
    return c.empty() || c == " ";
  };
  // With month 5 to write, a GLO.MES of " 4" gives " 5", "04" gives "05" and "4" gives "5"; an
  // empty one is treated as blank-filled.
  if (blank(1)) return FORMAT(static_cast<double>(month), "@n_2");
  if (!blank(2)) return FORMAT(static_cast<double>(month), "@n02");
  return std::to_string(month);
}

int AddTheNovelty(AffiliationNoveltyState& s) {
  NVS.SAL_FIJO = ESE.SAL_FIJO;
  FillNoveltyCommonFields();
  if (int rc = AddNovelty()) return rc;
  // Set only after a successful add, so on an error the form does not take NVS for a stored row.
  s.novelty_added = true;
  return 0;
}

int GenerateEnrolmentOrSalaryNovelty(AffiliationNoveltyState& s) {
  FillNoveltyAffiliationPart();
  NVS.F_INI = ESE.F_VIGENCIA;
  NVS.CODIGO_CT = ESE.CODIGO_CT;
  if (s.request == kInsertRecord) {
    NVS.COD_NOVEDAD = PSS.NOVED_ING;
    NVS.SALARIO = ESE.SAL_REP;
    NVS.VALOR = NVS.SALARIO;
    long days = DaysToPeriodEnd(s);
    // A validity past the period's end would count zero or less: 02.04.2025 against 31.03.2025
    // gives -1, reported as 1.
    NVS.DIAS = static_cast<int32_t>(days <= 0 ? 1 : days);
    return AddTheNovelty(s);
  }
  if (s.request == kChangeRecord) {
    NVS.COD_NOVEDAD = PSS.NOVED_CSA;
    NVS.SALARIO = GLO.SALARIO;
    NVS.VALOR = NVS.SALARIO;
    NVS.DIAS = static_cast<int32_t>(DaysFromPeriodStart(s));
    return AddTheNovelty(s);
  }
  // Any other request, such as a deletion, leaves NVS partly filled but adds nothing.
  return 0;
}

int GenerateTransferInNovelty(AffiliationNoveltyState& s) {
  long year = TextToLong(GLO.ANO.str());
  long month = TextToLong(GLO.MES.str()) + 1;
  if (month > 12) {
    month = 1;
    ++year;
  }
  NVS.COD_NOVEDAD = PSS.NOVED_TRE;
  FillNoveltyAffiliationPart();
  NVS.ANO = std::to_string(year);
  NVS.MES = MonthInPeriodShape(month);
  NVS.F_INI = DATE(month, 1, year);
  NVS.DIAS = static_cast<int32_t>(kMonthDays);
  NVS.SALARIO = GLO.SALARIO;
  NVS.VALOR = NVS.SALARIO;
  NVS.CODIGO_CT = ESE.CODIGO_CT;
  return AddTheNovelty(s);
}

int WriteWorkCentreNovelty(AffiliationNoveltyState& s) {
  FillNoveltyAffiliationPart();
  NVS.COD_NOVEDAD = PSS.NOVED_CCT;
  NVS.SALARIO = ESE.SAL_REP;
  NVS.VALOR = NVS.SALARIO;
  NVS.F_INI = ESE.F_VIGENCIA;
  NVS.CODIGO_CT = s.novelty_work_centre;
  NVS.DIAS = static_cast<int32_t>(DaysToPeriodEnd(s));
  return AddTheNovelty(s);
}

int GenerateWorkCentreChangeNovelty(AffiliationNoveltyState& s) {
  if (UPPER(CLIP(s.former_work_centre)) == UPPER(CLIP(ESE.CODIGO_CT.str()))) {
    ui::MESSAGE("No cambio de Centro de Trabajo", "Novedad No generada", ui::Icon::kInformation);
    return 0;
  }
  s.first_day_change = DAY(ESE.F_VIGENCIA) == 1;
  s.novelty_work_centre = ESE.CODIGO_CT.str();
  if (!s.first_day_change) {
    // Within the month the period is reported at the higher of the two rates.
    ReadWorkCentreRate(s, s.saved_work_centre);
    // Copied before the second read, which overwrites work_centre_rate.
    const double former_rate = s.work_centre_rate;
    ReadWorkCentreRate(s, ESE.CODIGO_CT.str());
    // Equal rates keep the new centre. A centre missing from CTR has rate 0, so a missing new one
    // gives way to a former one with a positive rate.
    if (s.work_centre_rate < former_rate) s.novelty_work_centre = s.saved_work_centre;
  }
  return WriteWorkCentreNovelty(s);
}

}  // namespace

void ReadWorkCentreRate(AffiliationNoveltyState& state, const std::string& centre) {
  CTR.Clear();
  CTR.CODIGO_CT = centre;
  state.work_centre_rate = CTR.TryFetch(CTR.CTRLLAVE) == 0 ? CTR.TARIFA.value() : 0;
}

int GenerateAffiliationNovelties(AffiliationNoveltyState& state) {
  // Set before a generator runs, because both day counts depend on it.
  state.february_period = MONTH(CAT.F_INI) == 2;
  NVS.Clear();
  const std::string kind = UPPER(CLIP(TIPO_NOVEDAD.str()));
  if (kind == "T") return GenerateTransferInNovelty(state);
  if (kind.empty()) return GenerateEnrolmentOrSalaryNovelty(state);
  if (kind == "C") return GenerateWorkCentreChangeNovelty(state);
  return 0;
}

}  // namespace kper
