// The window manager of KPER:FRMMEFT_EMR, shared by the files the form is
// split into: the window and its lookups (kper_frmmeft_emr.cpp), its opening
// and the step before the event loop (kper_frmmeft_emr_open.cpp), the priming
// of a new row with the retirement data (kper_frmmeft_emr_prime.cpp), the
// every-event layout, the completion and the closing
// (kper_frmmeft_emr_complete.cpp), and the routines of the fields outside the
// organisational structure (kper_frmmeft_emr_fields.cpp).
//
// Procedures use the entry KPER_FRMMEFT_EMR (kper_frmmeft_emr.h). The routines
// that the acceptance of a field runs are public, so that it and the tests can
// run them on the open form.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/coded_fields.h"
#include "frame/procedure_frame.h"
#include "platform/data/transaction.h"
#include "platform/runtime/text.h"
#include "platform/ui/window.h"
#include "register/structure_fields.h"

namespace kper {

// This thread's copy of the last row the form saved, for the restore-field key
// (Ctrl+'): a cleared row the first time the form runs on the thread.
std::string& RetirementHistoryRecord();

// The retirement data a new row receives besides the employee's record.
struct RetirementData {
  std::string EMP_EPS, SUC_EPS, SER_EPS;  // health administrator, branch, service
  std::string EMP_AFP, SUC_AFP, SER_APF;  // pension
  std::string EMP_ARL, SUC_ARL, SER_ARL;  // occupational risks
  std::string CODIGO_CT;                  // the occupational-risk affiliation's work centre
  std::string FONDO;                      // severance fund
  double PRIMA_VUELO = 0, AFV = 0, AFC = 0, BENEF_PPG = 0, BENEF_PAI = 0;
};

// The flight bonus of an association row: its fixed value when it is paid
// once (conditioner above 0), else the fixed value of one payroll period
// turned into a month of the payroll type; 0 for a value of 0 or less and
// for a payroll type without hours in its period.
//   FlightBonus(100, 0, {240, 8, 15}) == 200;  FlightBonus(100, 1, {240, 8, 15}) == 100
struct PayrollTypeHours {
  double hours_per_month = 0, hours_per_day = 0, days_per_period = 0;
};
double FlightBonus(double fixed_value, long conditioner, const PayrollTypeHours& tnm);

// The monthly salary of a salary row shown beside it: the period amount
// (salary × factor × the part of the period worked, `hours` of the row over
// the period's hours when it has any) over a month of the payroll type; 0
// for a payroll type without hours in its period.
//   MonthlySalary(1000000, 60, 1, {240, 8, 15}) == 1000000   // half the period: 500,000 a fortnight
double MonthlySalary(double salary, double hours, double factor, const PayrollTypeHours& tnm);

class RetirementForm : public ProcedureFrame {
 public:
  RetirementForm();

  using ProcedureFrame::Run;
  int Run() override;
  int Init() override;
  int Kill() override;
  void Ask() override;
  int TakeEvent() override;
  int TakeAccepted() override;
  int TakeCompleted() override;
  void PrimeFields() override;

  // ---- routines of the fields outside the structure (kper_frmmeft_emr_fields.cpp)
  // At the opening. ApplySeniorityDateControl is also known as
  // ApplySeniorityControl, ShowCityDescriptions as LoadPlaceDescriptions.
  void ApplySeniorityDateControl();
  void ApplyDocumentControl();
  void ShowCityDescriptions();
  // Before every event.
  void ShowContractExpiry();
  void ApplyVacationClassLayout();
  void ApplyLabourRelationLayout();
  void ShowHoursPerPeriod();
  void ApplyReducedLayout();
  // Before the event loop and when the payment form is accepted.
  void ApplyPaymentFormLayout();
  // When a field is accepted.
  void RecomputeTrialDays();
  void CopyBankBranch();
  void CheckBankBranch();
  void CopySecondBankAccount();
  void AssignAlohaCode();
  void CheckAgeLimits();

  // ---- the structure fields (the employee form's engine over this row).
  // Also known as ApplyStructureLevels, LoadStructureDescriptions and
  // AssignAutomaticProject.
  void PrepareStructureFields();
  void ShowStructureDescriptions();
  void ApplyAutomaticProject();
  StructureFields& structure() { return structure_; }

  // ---- what the acceptance and the tests read
  uint8_t BankCheckFailed = 0;     // 1: the last bank check refused the branch
  std::string ContractTypeAtOpen;  // MEFT.TP_CONTR as the opening found it, whole
  double HoursAtOpen = 0;          // MEFT.N_HRS_P before the event loop
  double SALARIOMES = 0;           // LOC:SALARIOMES
  // The character of the entry mode (45 of GLO.BOTON), clipped and in upper case.
  std::string EntryMode() const;
  // "H", "O" or "Q": the payroll and salary checks and the last-salary update are skipped.
  bool ReducedEntryMode() const;

  // Parameters, held as the opening reads them.
  std::string MnjCtrolAnt, CtrolAnt, PermiteChgEmp, CdgCcf, ActCedula, FrmEmp2, CodigoAloha, CtrolDocto,
      CtrolDoctoUser, ValideCTA, BcoCheques, FpgCheques;
  long CtrolEdadInf = 0, CtrolEdadSup = 0;
  uint8_t NativaMCH = 0;

 protected:
  // The row and, on a change, the salary row's hours, in one transaction.
  int WriteRecord() override;

 private:
  // ---- window (kper_frmmeft_emr.cpp)
  void DeclareWindow();
  void DeclareSecurityLists();
  void DeclareLookups();
  void RegisterHistoryFields();
  int Prompt(const std::string& field) const;  // the prompt of a field control

  // ---- opening (kper_frmmeft_emr_open.cpp)
  void ReadSeniorityParameters();
  void FetchPayrollAndCity();
  void ComputeMonthlySalary();
  void ShowTabsByEntryMode();
  void ReadFundAndAgeParameters();
  void ShowAlohaControls();
  void ReadWorkerVariableLabels();

  // ---- priming (kper_frmmeft_emr_prime.cpp)
  void LoadRetirementAffiliations();
  void LoadSeveranceFund();
  void ComputeRetirementAmounts();
  void ComputeFlightBonus();
  void SumApvContributions();
  void SumAfcContributions();
  double SumSavings(const std::string& short_name);
  void LoadPpgBenefit();
  void LoadPaiBenefit();
  double LoadBenefit(const std::string& variable, const std::string& trace_name);
  void CopyEmployeeRecord();

  // ---- acceptance (kper_frmmeft_emr_accept.cpp)
  // An administrator of the row: its entry and button, and its three fields.
  struct Administrator {
    int entry = 0, button = 0;
    CString<7>* code;
    CString<21>* branch;
    CString<3>* service;
  };
  void DeclareAcceptance();
  void DeclareCodedFields();
  void DeclareAdministrators();
  int Stop(int feq);
  void Calendar(Date& date);
  int ContractFollowUp();
  int EmployeeBankFollowUp();
  int CompanyBankFollowUp();
  void PrimeAdministrator(const Administrator& a);
  void TakeAdministrator(const Administrator& a);
  int AcceptAdministrator(const Administrator& a);
  int PressAdministrator(const Administrator& a);

  // ---- completion (kper_frmmeft_emr_complete.cpp)
  void WriteSalaryHours();

  ui::Window window_;
  StructureFields structure_;
  CodedFields coded_{*this};
  std::vector<Administrator> administrators_;
  std::map<int, std::function<int()>> handlers_;  // the other controls with a rule, by control
  // The browse's audit pair, written in the transaction of the row.
  std::function<bool()> audit_pair_;
  RetirementData retirement_;
  // The priming's parameters.
  std::string Asociacion, ConceptoASE, MnjAPV, MnjAFC, BenefPPG, BenefPAI;
  bool derived_ = false;  // a derived employee's row: his document stays locked

  // Procedure variables shown by the window.
  String<25> DSCNACE;    // LOS:DSCNACE, the birth city
  String<25> DSCCIUDAD;  // LOC:DSCCIUDAD
  String<25> DSCBARRIO;  // LOC:DSCBARRIO
  CString<61> DESCALOHA;

  // Controls the routines name.
  int tab_[7] = {}, tab7_ = 0;
  int ok_ = 0, cancel_ = 0, empleado_ = 0, docto_ident_ = 0, tercero_ = 0, lookup17_ = 0, descaloha_ = 0,
      f_ingreso_ = 0, button9_ = 0, f_antiguedad_ = 0, button10_ = 0, f_vcmt_contr_ = 0, button111_ = 0,
      tipo_nom_ = 0, cnshsl_ = 0, banco_ = 0, banco_g_ = 0, group5_ = 0, group6_ = 0, fch_l50_ = 0, button101_ = 0,
      fact_prest_ = 0, n_hrs_p_ = 0, clase_vac_ = 0, lookup15_ = 0, ciudad_ = 0, lookup_ciudad_ = 0;
  int var_tra_[11] = {};
  std::vector<int> reduced_hidden_, reduced_optional_, account_kind_;
};

}  // namespace kper
