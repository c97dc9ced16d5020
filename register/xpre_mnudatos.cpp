// XPRE:MNUDATOS, the complementary-data menu of the current employee.
#include "register/xpre_mnudatos.h"

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "family/xper_brwase.h"
#include "family/xper_brwdte.h"
#include "family/xper_brwemv.h"
#include "family/xper_brwfem.h"
#include "family/xper_brwgrf.h"
#include "family/xper_brwogr.h"
#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "history/oconfama.h"
#include "history/xper_brwdoe.h"
#include "history/xper_brwhlb.h"
#include "history/xper_brwhsl.h"
#include "platform/data/transaction.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/agreements.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/documents.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/emsp.h"
#include "platform/ui/display.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "register/identity_document.h"
#include "register/xper_frmemp.h"
#include "relations/xper_brwemd.h"
#include "relations/xper_brwemx.h"
#include "relations/xper_brwept.h"
#include "retirement_history/kper_brwmeft_emr.h"
#include "social_security/xper_brwese.h"
#include "state_changes/ksus_brwemsp.h"
#include "state_changes/xper_slremr.h"

namespace kper {

uint8_t EmployeeChangedFlag = 0;
int EmployeeFormRequest = kViewRecord;

namespace {

// The buttons in the order they are offered to the control rights; `place`
// is the column (L, R) and row (1 to 14) of the menu.
struct MenuButton {
  const char* name;
  const char* caption;
  const char* place;
};
constexpr MenuButton kButtons[] = {
    {"?Button2", "Datos del Empleado", "L1"},
    {"?Button8", "Fondos de Cesantias", "R1"},
    {"?Button3", "Historia Salarial", "L2"},
    {"?Button9", "Asociaciones", "R2"},
    {"?Button4", "Seguridad Social", "L3"},
    {"?Button5", "Agrupaciones", "L4"},
    {"?Button14", "Impresión de Certificaciones", "R4"},
    {"?Button10", "Documentación Requerida", "R3"},
    {"?Button6", "Dependientes", "L5"},
    {"?Button7", "Dotación", "L6"},
    {"?Button13", "Historia Laboral", "R6"},
    {"?Button18", "Nominas/Contratos Adicionales", "L7"},
    {"?Button22", "Asignaturas", "R7"},
    {"?Button15", "Variables de Empleado", "L9"},
    {"?Button24", "Multiples Cuentas Bancarias", "R9"},
    {"?Button19", "Relaciones Multiples", "R10"},
    {"?Button21", "Convenios", "L8"},
    {"?Button23", "Plantilla de Beneficios", "R8"},
    {"?Button16", "Multiples Retiros", "L11"},
    {"?Button17", "&Imagenes", "L10"},
    {"?Button20", "Variables por Plantillas", "R11"},
    {"?Btnexp", "Registro de Huellas", "R12"},
    {"?Button26", "Identificaciones", "L13"},
    {"?Button27", "Sustituciones Patronales", "R13"},
    {"?Button26:2", "Estudios Realizados", "L14"},
    {"?Button29", "Historico de Retiros", "R14"},
    {"?Button25", "Contratos de Trabajo", "L12"},
    {"?Button12", "Informe Caja de Compensación", "R5"},
};
constexpr int kRows = 14;

// What a restricted employee keeps besides "&Salir".
bool KeptWhenRestricted(const std::string& name) {
  return name == "?Button15" || name == "?Btnexp" || name == "?Button29";
}

// The menu's place of a button: L1, R1, L2, ... as the window declares them.
int PlaceIndex(const char* place) {
  int row = std::stoi(place + 1);
  return (row - 1) * 2 + (place[0] == 'R' ? 1 : 0);
}

class MnuDatos : public ProcedureFrame {
 public:
  MnuDatos() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Datos Complementarios para Empleado");
    w.AddString("?GLO:EMPLEADO", GLO.EMPLEADO, "@s20");
    w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
    int group = w.AddGroup("?MENU", "");
    w[group].columns = 2;
    const MenuButton* by_place[kRows * 2] = {};
    for (const MenuButton& b : kButtons) by_place[PlaceIndex(b.place)] = &b;
    for (const MenuButton* b : by_place) w.AddButton(b->name, b->caption, "", group);
    CancelButton = w.AddButton("?Close", "&Salir", "Exits.ico");

    SecurityName = "Xpre:MnuDatos";
    UseTable(CTB);
    UseTable(DOB);
    UseTable(DOE);
    UseTable(EMSP);
    UseTable(EMPV);
    UseTable(FPF);
    for (const MenuButton& b : kButtons) Controls.push_back(b.name);
    Controls.push_back("?Close");
  }

  int Kill() override {
    // A change right is the caller's for one opening.
    EmployeeFormRequest = kViewRecord;
    return ProcedureFrame::Kill();
  }

 protected:
  int AfterOpen() override {
    EmployeeChangedFlag = 0;
    GLO.E_D = EMP.EMPLEADO;
    employee_ = EMP.EMPLEADO.str();

    int accounts = window_.Feq("?Button24");
    window_.Enable(accounts);
    FPF.Clear();
    FPF.FORMAPAGO = EMP.FORMAPAGO;
    if (FPF.TryFetch(FPF.FPFLLAVE) != 0) FPF.Clear();
    if (TextToNumber(FPF.MULT_CTAS.str()) == 0) window_.Disable(accounts);

    int relations = window_.Feq("?Button18");
    window_.Enable(relations);
    if (!EMP.IDEMPLEADOOR.IsBlank()) window_.Disable(relations);

    missing_ = !ReadEmployee();
    if (missing_) ui::MESSAGE("Empleado no encontrado", "Atencion", ui::Icon::kQuestion, ui::kButtonOk);
    CheckRestrictedList();
    return 0;
  }

  int AfterSetUp() override {
    int fingerprint = window_.Feq("?Btnexp");
    window_.Disable(fingerprint);
    fingerprint_program_ = CLIP(GETINI("DEFINIDOS", "Huellero", "", ".\\KVF.INI"));
    if (!fingerprint_program_.empty()) window_.Enable(fingerprint);
    window_.ShowValues();
    // The employee is gone: the window closes as soon as its opening is over.
    return missing_ ? kLevelFatal : 0;
  }

  int TakeAccepted() override {
    const std::string name = window_[field()].name;
    if (field() == CancelButton || !IsMenuButton(name)) return ProcedureFrame::TakeAccepted();
    int level = ProcedureFrame::TakeAccepted();
    Update();
    // Every window works on the employee in the buffer: read him again first.
    if (!ReadEmployee()) {
      ui::MESSAGE("Empleado no encontrado", "Revise EMP", ui::Icon::kInformation, ui::kButtonOk);
      return kLevelNotify;
    }
    if (name == "?Button2") {
      OpenEmployeeForm();
    } else if (name == "?Btnexp") {
      StartFingerprintProgram();
    } else {
      OpenSatellite(name);
      Reset(false);
    }
    return level;
  }

 private:
  static bool IsMenuButton(const std::string& name) {
    for (const MenuButton& b : kButtons)
      if (name == b.name) return true;
    return false;
  }

  bool ReadEmployee() {
    GLO.E_D = employee_;
    EMP.Clear();
    EMP.EMPLEADO = employee_;
    return EMP.TryFetch(EMP.EMPLLAVE) == 0;
  }

  // Restricted (answer 1): only the buttons a restricted employee keeps.
  void CheckRestrictedList() {
    int answer = O_LISTARST("R", EMP.DOCTO_IDENT.str(), EMP.EMPLEADO.str(), "Restriccion", 0,
                            "Restriccion de Matricula N-N,S-S,M-Msj", "Alfanumerica", "N");
    for (const MenuButton& b : kButtons) {
      if (KeptWhenRestricted(b.name)) continue;
      if (answer == 1)
        window_.Hide(b.name);
      else
        window_.Unhide(b.name);
    }
    window_.ShowValues();
  }

  void OpenEmployeeForm() {
    GLOBALREQUEST = EmployeeFormRequest == kChangeRecord ? kChangeRecord : kViewRecord;
    XPER_FRMEMP("");
    Response = GLOBALRESPONSE;
    if (GLOBALRESPONSE == kRequestCompleted) EmployeeChangedFlag = 1;
    GLOBALREQUEST = OriginalRequest;
    Reset(false);
  }

  void StartFingerprintProgram() {
    if (fingerprint_program_.empty()) return;
    const std::string program = ResolvePath(fingerprint_program_).string();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(program, ec)) return;
    if (!ui::CurrentDisplay().StartProgram({program, CLIP(EMP.EMPLEADO.str())}))
      ui::MESSAGE("No se pudo iniciar el programa de huellas " + program, "Atencion", ui::Icon::kExclamation,
                  ui::kButtonOk);
  }

  void OpenSatellite(const std::string& name) {
    if (name == "?Button8") {
      XPER_BRWFEM();
    } else if (name == "?Button3") {
      XPER_BRWHSL();
    } else if (name == "?Button9") {
      XPER_BRWASE();
    } else if (name == "?Button4") {
      XPER_BRWESE();
    } else if (name == "?Button5") {
      XPER_BRWOGR();
    } else if (name == "?Button14") {
      if (EMP.F_ULT_SALAR.day_number() <= 0 || EMP.CNSHSL <= 0)
        ui::MESSAGE("Empleado sin sueldo  " + CLIP(EMP.EMPLEADO.str()), " - Revise historia salarial",
                    ui::Icon::kInformation, ui::kButtonOk);
      CallSibling("DCM:CERTIFICADOS");
    } else if (name == "?Button10") {
      GenerateRequiredDocuments();
      XPER_BRWDOE();
    } else if (name == "?Button6") {
      XPER_BRWGRF();
    } else if (name == "?Button7") {
      XPER_BRWDTE();
    } else if (name == "?Button13") {
      XPER_BRWHLB();
    } else if (name == "?Button18") {
      XPER_BRWEMX();
    } else if (name == "?Button22") {
      CallSibling("KTB2:BRWEMPH");
    } else if (name == "?Button15") {
      XPER_BRWEMV();
      CheckRestrictedList();
    } else if (name == "?Button24") {
      CallSibling("KPGO:BRWEMPT");
    } else if (name == "?Button19") {
      XPER_BRWEMD();
    } else if (name == "?Button21") {
      // 0 is the agreement mode's "off", as blank is.
      CallSibling(GLO.IND_CONVENIO != 0 ? "KCNV:BRWEMPVEMPZ" : "KCNV:BRWEMPVCNV");
    } else if (name == "?Button23") {
      CallSibling("KTB2:BRWEMPB");
    } else if (name == "?Button16") {
      XPER_SLREMR();
    } else if (name == "?Button17") {
      CallSibling("IMG:IMAGENES");
    } else if (name == "?Button20") {
      XPER_BRWEPT();
    } else if (name == "?Button26") {
      EnsureIdentityDocument();
      CallSibling("KGEN:BRWEDCT", {"E", EMP.DOCTO_IDENT.str()});
    } else if (name == "?Button27") {
      KSUS_BRWEMSP();
    } else if (name == "?Button26:2") {
      CallSibling("TB4:BRWESR");
    } else if (name == "?Button29") {
      KPER_BRWMEFT_EMR();
    } else if (name == "?Button25") {
      CallSibling("KDCM:BRWECNC");
    } else if (name == "?Button12") {
      Oconfama();
    }
  }

  void GenerateRequiredDocuments();

  ui::Window window_;
  std::string employee_;             // the employee the menu was opened for
  std::string fingerprint_program_;  // LOC:Huellero, as ".\KVF.INI" names it
  bool missing_ = false;
  long count_ = 0;                   // the employee's rows of his contract type
  CString<10040> statement_;
};

// ---- routines

// The employee's required documents of his contract type brought up to date
// with what DOB requires: the rows never confirmed (blank state) are made
// again, the confirmed ones stay. One transaction: a stop midway leaves the
// rows as they were.
void MnuDatos::GenerateRequiredDocuments() {
  count_ = 0;
  {
    data::Transaction tx;
    statement_ = " SELECT * FROM DOE  WHERE  DOE.EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO.str()) + " AND " +
                 " DOE.TP_CONTR = " + FNSQLFMT(EMP.TP_CONTR.str());
    if (DOE.SQL(CLIP(statement_.str())) != 0) STOP(DOE.ErrorText() + " DOE " + DOE.FileError());
    while (DOE.Next() == 0) {
      if (!DOE.ESTADO.IsBlank())
        ++count_;
      else
        (void)DOE.TryDelete();
    }
    statement_ = " SELECT * FROM DOB  WHERE  DOB.TP_CONTR = " + FNSQLFMT(EMP.TP_CONTR.str());
    if (DOB.SQL(statement_.str()) != 0) STOP(DOB.ErrorText() + " DOB " + DOB.FileError());
    while (DOB.Next() == 0) {
      DOE.Clear();
      DOE.EMPLEADO = EMP.EMPLEADO;
      DOE.TP_CONTR = DOB.TP_CONTR;
      DOE.DOCTO = DOB.DOCTO;
      if (DOE.TryFetch(DOE.DOELLAVE) == 0) continue;
      DOE.Clear();
      DOE.EMPLEADO = EMP.EMPLEADO;
      DOE.TP_CONTR = DOB.TP_CONTR;
      DOE.DOCTO = DOB.DOCTO;
      DOE.DOCTO_IDENT = EMP.DOCTO_IDENT;
      ++count_;
      (void)DOE.TryInsert();
    }
    if (tx.ok() && !tx.Commit())
      ui::MESSAGE("La documentación requerida no se pudo actualizar|" + tx.error().message, "Atencion",
                  ui::Icon::kExclamation, ui::kButtonOk);
  }
  if (count_ == 0) ui::MESSAGE("No definidos documentos por Contrato", "Revise", ui::Icon::kQuestion, ui::kButtonOk);
  CTB.Clear();
  CTB.TP_CONTR = EMP.TP_CONTR;
  (void)CTB.TryFetch(CTB.CTBLLAVE);
}

}  // namespace

void XPRE_MNUDATOS() { RunProcedure<MnuDatos>(); }

KPER_EXPORT("XPRE:MNUDATOS", "Datos Complementarios para Empleado", [] { XPRE_MNUDATOS(); });

}  // namespace kper
