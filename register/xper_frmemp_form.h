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

#include "frame/procedure_frame.h"
#include "platform/data/table.h"
#include "platform/data/transaction.h"
#include "platform/runtime/text.h"
#include "platform/ui/window.h"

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
  // A coded field: its entry and lookup button, the lookup it opens by number,
  // how its value reaches the looked-up table's key and comes back.
  struct CodedField {
    int entry = 0;
    int button = 0;
    int number = 0;
    std::function<bool()> blank;    // the field holds no code (0 for a number)
    std::function<void()> prime;    // the field into the table's key field
    std::function<bool()> found;    // the row of that key exists
    std::function<void()> take;     // the chosen row's key back into the field
    std::function<void()> before;   // runs first (after the button's Update)
    std::function<int()> follow_up; // kLevelNotify when it stopped
    std::function<void()> describe; // shows the description beside it, also when the code was refused
    std::function<bool()> active;   // empty: always; false: the controls do nothing
  };
  // A field of the organisational structure.
  struct StructureField {
    const char* level;       // the level's name ("Ccosto")
    int entry = 0;
    int button = 0;
    int description = 0;     // its description display
    std::function<std::string()> get;
    std::function<void(const std::string&)> set;
    std::size_t width = 55;  // characters of its description
    std::string* text = nullptr;  // the description shown
  };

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
  int AcceptCodedEntry(const CodedField& c);
  int PressLookupButton(const CodedField& c);
  int Stop(int feq);
  int Calendar(Date& date);
  void LoadCityRows();
  int EntryDateRules();
  int SeniorityDateRules(bool from_button);
  int ContractFollowUp();
  int PayrollDefaults();
  int EmployeeBankFollowUp();
  int CompanyBankFollowUp();
  int AcceptSalary(bool from_button);
  int AcceptOk();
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

  // ---- organisational structure (xper_frmemp_structure.cpp)
  void PrepareStructureFields();
  void ShowStructureDescriptions();
  void ApplyAutomaticProject();
  int AcceptStructureField(const StructureField& s);
  int PressStructureButton(const StructureField& s);
  bool ValidateOrgField(const StructureField& s, std::string& value);
  bool LookupOrgField(const StructureField& s, std::string& value);
  void RefreshAfterOrgField();
  std::string LookupLevelDescription(const std::string& level, const std::string& value);

  // ---- layout, bank, deactivation, Aloha (xper_frmemp_layout.cpp)
  void ReadRestrictionAnswer();
  void ApplyDocumentLock();
  void ApplyCodeChangeLock();
  void ApplySeniorityDateLocks();
  void ToggleHoursPerDay();
  void ApplyLabourRelationLayout();
  void ToggleVacationClass();
  void ApplyReducedLayout();
  void ApplyPaymentFormLayout();
  void TakeBranchFromBank();
  void CheckBranchDefined();
  void CheckDuplicateAccount();
  void CopyCompanyAccount();
  int TemporaryDeactivation();
  void AssignAlohaCode();

  ui::Window window_;
  std::string EmployeeFormMode;
  // The save under way from the completion to the closing, and the opener's
  // audit pair written in it.
  std::optional<data::Transaction> save_;
  std::function<bool()> audit_pair_;

  // Procedure variables shown by the window.
  String<25> DSCNACE;    // LOS:DSCNACE, the birth city
  String<25> DSCCIUDAD;  // LOC:DSCCIUDAD
  String<25> DSCBARRIO;  // LOC:DSCBARRIO
  CString<61> DESCALOHA;
  std::string loc_division_, loc_dpto_, loc_ccosto_, loc_proyecto_, loc_area_, loc_oficio_, loc_seccion_,
      loc_sucursal_, loc_clase_emp_, loc_subdivision_, loc_producto_, loc_ubicacion_, loc_nivel_, loc_grupo_,
      loc_subgrupo_;
  double SALARIOMES = 0;  // LOC:SALARIOMES

  CString<3> SavedContractType;
  double SavedHoursPerPeriod = 0;
  int RestrictionAnswer = 0;
  uint8_t BankCheckFailed = 0;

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

  std::vector<CodedField> coded_;
  std::vector<StructureField> structure_;
  std::map<int, std::function<int()>> handlers_;  // by control

  // Controls the routines name.
  int sheet_ = 0, tab_[7] = {};
  int ok_ = 0, cancel_ = 0, empleado_ = 0, f_nace_ = 0, button11_ = 0, docto_ident_ = 0, ciudad_ = 0,
      lookup_ciudad_ = 0, tercero_ = 0, lookup17_ = 0, f_ingreso_ = 0, button9_ = 0, f_antiguedad_ = 0,
      button10_ = 0, f_vcmt_contr_ = 0, button111_ = 0, tipo_nom_ = 0, button112_ = 0, jornada_ = 0, banco_ = 0,
      cta_bco_ = 0, banco_g_ = 0, cnshsl_ = 0;
  int var_tra_[11] = {};
};

}  // namespace kper
