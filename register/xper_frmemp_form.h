// The window manager of XPER:FRMEMP, shared by the files the form is split
// into: the window (xper_frmemp.cpp), its opening (xper_frmemp_open.cpp), the
// acceptance of its fields with their checks and lookups
// (xper_frmemp_accept.cpp), the priming,
// completion and close with the code generation (xper_frmemp_complete.cpp),
// the organisational-structure fields (xper_frmemp_structure.cpp), and the
// layout, bank, deactivation and Aloha routines (xper_frmemp_layout.cpp).
//
// Procedures use the entry XPER_FRMEMP (xper_frmemp.h); tests reach this
// class only through it and the scripted display.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/coded_fields.h"
#include "frame/procedure_frame.h"
#include "platform/data/table.h"
#include "platform/data/transaction.h"
#include "platform/runtime/text.h"
#include "platform/ui/window.h"
#include "register/structure_fields.h"

namespace kper {

// The last record this thread's form saved, for the restore-field key
// (Ctrl+'): kept between calls of the form, empty until the first save.
std::string& EmployeeHistoryRecord();

class EmployeeForm : public ProcedureFrame {
 public:
  explicit EmployeeForm(std::string mode);

  using ProcedureFrame::Run;
  int Run() override;
  int Init() override;
  int Kill() override;
  void Ask() override;
  int TakeEvent() override;
  int TakeWindowEvent() override;
  int TakeAccepted() override;
  int TakeCompleted() override;
  void PrimeFields() override;

 private:
  // ---- window (xper_frmemp.cpp)
  void DeclareWindow();
  void DeclareCodedFields();
  void DeclareStructureFields();
  void DeclareSecurityLists();
  void RegisterHistoryFields();
  void ReadParameters1To4();
  void ReadParameters6To11();
  void ReadParameters16To18();
  void FetchPayrollAndCity();
  void ComputeMonthlySalary();
  void ShowTabsByEntryMode();
  void ApplyReEntryMode();
  void ReadWorkerVariableLabels();
  int Prompt(const std::string& field) const;  // the prompt of a field control
  std::string EntryMode() const;               // character 45 of GLO.BOTON, clipped and upper case
  bool ReducedEntryMode() const;               // "H", "O" or "Q"

  // ---- acceptance (xper_frmemp_accept.cpp)
  int Handle(int feq);
  int Stop(int feq);
  int Calendar(Date& date);
  int ContractFollowUp();
  int PayrollDefaults();
  int EmployeeBankFollowUp();
  int CompanyBankFollowUp();
  int AcceptSalary(bool from_button);
  int NeighbourhoodRule();
  // Duplicate, age and contract-type checks, place descriptions.
  int CheckDuplicateEmployee();
  void CheckAgeLimits();
  void ToggleContractExpiry();
  void RecalculateTrialPeriod();
  void ShowPlaceDescriptions();

  // ---- completion (xper_frmemp_complete.cpp)
  void PrimeEmployeeCode();
  void GenerateEmployeeCode();
  void StampRecord();
  void WriteSalaryHours();
  // The closing's end of the save: the opener's audit pair, then the commit
  // (or, when either fails, the rollback, told, and the answer 2).
  void CommitSave();

  // ---- organisational structure and automatic project (xper_frmemp_structure.cpp)
  void PrepareStructureFields();
  void ShowStructureDescriptions();
  void ApplyAutomaticProject();
  bool BuildAutomaticProject(std::string& code, std::string& description);
  [[nodiscard]] bool SetProjectForCompletion();

  // ---- layout, bank, deactivation, Aloha (xper_frmemp_layout.cpp)
  void ReadRestrictionAnswer();
  void ApplyDocumentLock();
  void ApplyCodeChangeLock();
  void ApplySeniorityDateLocks();
  void ToggleHoursPerDay();
  void ApplyLabourRelationLayout();
  void ToggleVacationClass();
  void ApplyReducedLayout();
  void ResolveLayoutControls();
  void ApplyPaymentFormLayout();
  void TakeBranchFromBank();
  void CheckBranchDefined();
  void CheckDuplicateAccount();
  void CopyCompanyAccount();
  int TemporaryDeactivation();
  void CheckDefinitiveLiquidation();
  void AssignAlohaCode();
  [[nodiscard]] bool RekeyAlohaCode();
  void ReleaseAlohaCode();

  ui::Window window_;
  std::string EmployeeFormMode;
  StructureFields structure_;
  // The save under way from the completion to the closing, and the opener's
  // audit pair written in it.
  std::optional<data::Transaction> save_;
  std::function<bool()> audit_pair_;
  CString<21> employee_before_;  // GLO.EMPLEADO when the form opened: given back by an unsaved insert
  // The new employee of an insert, current for his salary lookup while the window is open.
  std::optional<EmployeeBeingInserted> inserting_;

  // Procedure variables shown by the window.
  String<25> DSCNACE;    // LOS:DSCNACE, the birth city
  String<25> DSCCIUDAD;  // LOC:DSCCIUDAD
  String<25> DSCBARRIO;  // LOC:DSCBARRIO
  CString<61> DESCALOHA;
  double SALARIOMES = 0;  // LOC:SALARIOMES

  CString<3> SavedContractType;
  double SavedHoursPerPeriod = 0;
  int RestrictionAnswer = 0;
  uint8_t BankCheckFailed = 0;
  // The definitive liquidation Ctrl+F10 found: 1 and its date.
  long LiquidationFound = 0;
  Date LiquidationDate;
  // The Aloha row this form added for a new employee, and the code it was
  // added under: a cancelled insert takes it back, a changed code moves it.
  bool AlohaRowAdded = false;
  std::string AlohaRowEmployee;
  std::string AlohaRowBeforeSave;  // the code it stood under when the save began

  // Parameters, held as the form reads them when it opens.
  std::string CnsEmpPrefijo;    // "SELF:CnsEmpprefijo", 12
  std::string MnjMulCtas;       // "KPER:MNJMULCTAS", 5
  std::string MnjCtrolAnt;      // "Kper:MnjCtrol_Ant", 5
  std::string CtrolAnt;         // "Kper:Ctrol_Ant" + user, 5; blank when not read
  std::string PermiteChgEmp;    // "Kper:PermiteChgEmp", 4
  std::string CdgCcf;           // "Kper:Cdg_ccf", 4
  std::string ActCedula;        // "Kper:ActCedula", 4
  long CtrolEdadInf = 0;        // "Kper:CtrolEdadInf"
  long CtrolEdadSup = 0;        // "Kper:CtrolEdadSup"
  std::string FrmEmp2;          // "Kper:FrmEmp2", 5
  std::string ValidarLQE;       // "Kper:ValidarLQE", 5
  std::string CodigoAloha;      // "Emp:CodigoAloha", 4
  std::string CtrolDocto;       // "Emp:CtrolDocto", 5
  std::string CtrolDoctoUser;   // "Emp:CtrolDocto" + user, 20
  uint8_t NativaMCH = 0;        // "Kexp:NativaMCH"
  std::string ValideCTA;        // "Emp:ValideCTA", 1
  std::string BcoCheques;       // "Emp:Bco_Cheques", 5
  std::string FpgCheques;       // "Emp:FPG_Cheques", 16

  CodedFields coded_{*this};
  std::map<int, std::function<int()>> handlers_;  // by control

  // Controls the routines name.
  int sheet_ = 0, tab_[7] = {};
  int ok_ = 0, cancel_ = 0, empleado_ = 0, f_nace_ = 0, button11_ = 0, docto_ident_ = 0, ciudad_ = 0,
      lookup_ciudad_ = 0, tercero_ = 0, lookup17_ = 0, f_ingreso_ = 0, button9_ = 0, f_antiguedad_ = 0,
      button10_ = 0, f_vcmt_contr_ = 0, button111_ = 0, tipo_nom_ = 0, button112_ = 0, jornada_ = 0, banco_ = 0,
      cta_bco_ = 0, banco_g_ = 0, cnshsl_ = 0, formapago_ = 0, group5_ = 0, group6_ = 0, fch_l50_ = 0,
      button101_ = 0, fact_prest_ = 0, n_hrs_p_ = 0, clase_vac_ = 0, lookup15_ = 0;
  int var_tra_[11] = {};
  // Controls the layout before every event names, found once.
  int n_hrs_p_prompt_ = 0, fch_l50_prompt_ = 0, fact_prest_prompt_ = 0, clase_vac_prompt_ = 0;
  std::vector<int> reduced_hidden_, reduced_optional_, employee_bank_, company_bank_, account_kind_;
};

}  // namespace kper
