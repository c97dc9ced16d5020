// KPER:FRMMEFT_EMR: the priming of a new retirement-history row. The row
// copies the current employee (the EMP buffer) and receives the retirement
// data worked out now from his other records: his social-security
// administrators, his severance fund, the flight bonus, the APV and AFC
// savings and the PPG and PAI benefit indicators.
#include <string>

#include "history/salary_amounts.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/all.h"
#include "retirement_history/kper_frmmeft_emr_form.h"

namespace kper {

double FlightBonus(double fixed_value, long conditioner, const PayrollTypeHours& tnm) {
  if (fixed_value <= 0) return 0;
  if (conditioner > 0) return fixed_value;
  // One payroll period's value times the periods of a month.
  return DivideOrZero(fixed_value * tnm.hours_per_month, tnm.hours_per_day * tnm.days_per_period);
}

void RetirementForm::PrimeFields() {
  LoadRetirementAffiliations();
  LoadSeveranceFund();
  ComputeRetirementAmounts();
  CopyEmployeeRecord();
  MEFT.EMP_EPS = retirement_.EMP_EPS;
  MEFT.SUC_EPS = retirement_.SUC_EPS;
  MEFT.SER_EPS = retirement_.SER_EPS;
  MEFT.EMP_AFP = retirement_.EMP_AFP;
  MEFT.SUC_AFP = retirement_.SUC_AFP;
  MEFT.SER_APF = retirement_.SER_APF;
  MEFT.EMP_ARL = retirement_.EMP_ARL;
  MEFT.SUC_ARL = retirement_.SUC_ARL;
  MEFT.SER_ARL = retirement_.SER_ARL;
  MEFT.CODIGO_CT = retirement_.CODIGO_CT;
  MEFT.FONDO = retirement_.FONDO;
  MEFT.PRIMA_VUELO = retirement_.PRIMA_VUELO;
  MEFT.AFV = retirement_.AFV;
  MEFT.AFC = retirement_.AFC;
  MEFT.BENEF_PPG = retirement_.BENEF_PPG;
  MEFT.BENEF_PAI = retirement_.BENEF_PAI;
  ProcedureFrame::PrimeFields();
}

// The row from the employee record, in the row's order: every field the
// employee record has under the same name, then what the row keeps of its
// own (the period of today, the module, the state, who made it, the stamp of
// the record it copies, its kind and the user's company).
void RetirementForm::CopyEmployeeRecord() {
  CopyEmployeeFields(MEFT, EMP);
  Date today = TODAY();
  MEFT.ANO = std::to_string(YEAR(today));
  MEFT.MES = std::to_string(MONTH(today));
  MEFT.PERIODO = std::to_string(DAY(today));
  MEFT.MODULO = "KPER";
  MEFT.ESTADO = "R";
  MEFT.USUARIO = GLO.USUARIO;
  MEFT.FECHA = EMP.F_ACTUALIZA_DATE;
  MEFT.HORA = EMP.F_ACTUALIZA_TIME;
  MEFT.TIPO = "ADDEMR";
  MEFT.COMPANIA = GLO.CIAUSR;
}

// The administrators of the employee's affiliations by the class of their
// service, the last of each class winning; the occupational-risk one also
// gives the work centre. Retired affiliations count too.
void RetirementForm::LoadRetirementAffiliations() {
  Asociacion = Cut(LEERVSV("CH033:Asociacion", 0, "Asociacion Pago Personal", "Alfanumerica", ""), 20);
  ConceptoASE = Cut(LEERVSV("CH033:ConceptoASE", 0, "Concepto Pago Personal", "Alfanumerica", ""), 20);
  MnjAPV = Cut(LEERVSV("Meft:MnjAPV", 0, "Maneja APV al crear MEFT", "Alfanumerica", "N"), 20);
  MnjAFC = Cut(LEERVSV("Meft:MnjAFC", 0, "Maneja AFC al crear MEFT", "Alfanumerica", "N"), 20);
  BenefPPG = Cut(LEERVSV("Meft:BENEF_PPG", 0, "Maneja BENEF_PPG al crear MEFT", "Alfanumerica", "N"), 20);
  BenefPAI = Cut(LEERVSV("Meft:BENEF_PAI", 0, "Maneja BENEF_PAI al crear MEFT", "Alfanumerica", "N"), 20);
  RetirementData& r = retirement_;
  r.EMP_EPS = r.SUC_EPS = r.SER_EPS = r.EMP_AFP = r.SUC_AFP = r.SER_APF = r.EMP_ARL = r.SUC_ARL = r.SER_ARL =
      r.CODIGO_CT = "";
  std::string statement = " SELECT * FROM ESE  WHERE  ESE.EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO.str());
  if (ESE.SQL(statement) != 0) {
    STOP(ESE.ErrorText() + "  " + std::to_string(ESE.ErrorCode()));
    return;
  }
  while (ESE.Next() == 0) {
    SER.Clear();
    SER.SERVICIO = ESE.SERVICIO;
    if (SER.TryFetch(SER.SERLLAVE) != 0) continue;
    std::string kind = UPPER(CLIP(SER.CLASE.str()));
    std::string administrator = ESE.EMP_SS.str(), branch = ESE.SUCURSAL.str(), service = ESE.SERVICIO.str();
    if (kind == "S") {
      r.EMP_EPS = administrator, r.SUC_EPS = branch, r.SER_EPS = service;
    } else if (kind == "P") {
      r.EMP_AFP = administrator, r.SUC_AFP = branch, r.SER_APF = service;
    } else {
      r.EMP_ARL = administrator, r.SUC_ARL = branch, r.SER_ARL = service;
      r.CODIGO_CT = ESE.CODIGO_CT.str();
    }
  }
}

void RetirementForm::LoadSeveranceFund() {
  retirement_.FONDO.clear();
  std::string statement = " SELECT * FROM FEM  WHERE  FEM.EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO.str());
  if (FEM.SQL(statement) != 0) {
    STOP(FEM.ErrorText() + "  " + std::to_string(FEM.ErrorCode()));
    return;
  }
  if (FEM.Next() == 0) retirement_.FONDO = CLIP(FEM.FONDO.str());
}

void RetirementForm::ComputeRetirementAmounts() {
  retirement_.PRIMA_VUELO = retirement_.AFV = retirement_.AFC = retirement_.BENEF_PPG = retirement_.BENEF_PAI = 0;
  ComputeFlightBonus();
  SumApvContributions();
  SumAfcContributions();
  LoadPpgBenefit();
  LoadPaiBenefit();
}

// The association row of the bonus named by the parameters, over the
// employee's own payroll type.
void RetirementForm::ComputeFlightBonus() {
  if (CLIP(Asociacion).empty() || CLIP(ConceptoASE).empty()) return;
  ASE.Clear();
  ASE.EMPLEADO = EMP.EMPLEADO;
  ASE.CONCEPTO = Cut(ConceptoASE, 4);
  ASE.ASOCIACION = Cut(Asociacion, 4);
  if (ASE.TryFetch(ASE.ASELLAVE) != 0) return;
  if (ASE.VR_FIJO <= 0) return;
  // The month of the employee's payroll type, not whatever payroll row the
  // buffer held before the form opened.
  TNM.HRS_DIA = O_CALCHRSDIA(EMP.TIPO_NOM.str(), "1", "KPER:FRMMEFT_EMR", 0);
  if (TNM.HRS_DIA <= 0) TNM.Clear();
  retirement_.PRIMA_VUELO = FlightBonus(ASE.VR_FIJO, ASE.COND_PER, {TNM.HORS_POR_MES, TNM.HRS_DIA, TNM.DIAS_P});
}

void RetirementForm::SumApvContributions() {
  if (CLIP(MnjAPV) == "S") retirement_.AFV = SumSavings("APV");
}

void RetirementForm::SumAfcContributions() {
  if (CLIP(MnjAFC) == "S") retirement_.AFC = SumSavings("AFC");
}

// The employee's associations whose concept has the short name: a value paid
// every payroll period (conditioner 0) counts twice.
double RetirementForm::SumSavings(const std::string& short_name) {
  std::string statement =
      " SELECT SUM(CASE WHEN ASE.COND_PER = 0 THEN ASE.VR_FIJO * 2 ELSE ASE.VR_FIJO END)  FROM ASE LEFT JOIN CPT ON "
      "ASE.CONCEPTO = CPT.CONCEPTO   WHERE  CPT.DES_CORTA = " +
      FNSQLFMT(short_name) + " AND ASE.EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO.str());
  if (WQBS.SQL(statement) != 0) {
    STOP(WQBS.ErrorText() + " WQBS " + std::to_string(WQBS.ErrorCode()));
    return 0;
  }
  if (WQBS.Next() != 0) return 0;
  return TextToNumber(CLIP(WQBS.CAMPO1.str()));
}

void RetirementForm::LoadPpgBenefit() { retirement_.BENEF_PPG = LoadBenefit(BenefPPG, "PPG"); }

void RetirementForm::LoadPaiBenefit() { retirement_.BENEF_PAI = LoadBenefit(BenefPAI, "PAI"); }

// 1 when the employee variable the parameter names holds "X"; a missing
// variable leaves a line in the trace.
double RetirementForm::LoadBenefit(const std::string& variable, const std::string& trace_name) {
  if (CLIP(variable) == "N") return 0;
  EMV.Clear();
  EMV.EMPLEADO = EMP.EMPLEADO;
  EMV.VARIABLE_ = CLIP(variable);
  if (EMV.TryFetch(EMV.EMVLLAVE) != 0) {
    RRU.LINEA = " EMPLEADO " + CLIP(EMP.EMPLEADO.str()) + " SIN VARIABLE DE USUARIO BENEFICIO " + trace_name + " " +
                EMV.ErrorText() + " " + std::to_string(EMV.ErrorCode());
    (void)RRU.Add();
    return 0;
  }
  return CLIP(SUB(EMV.DATO.str(), 1, 20)) == "X" ? 1.0 : 0.0;
}

}  // namespace kper
