// The complementary-data menu driven as the clerk drives it, on a fresh
// database: the employee it works on, the buttons it shows and enables, the
// window of each button, the employee form's flag, and the required
// documents brought up to date before their browse opens.
#include "register/xpre_mnudatos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "history/testing/temp_folder.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/stop.h"
#include "platform/suite/siblings/siblings.h"
#include "register/xper_frmemp_fixture.h"

namespace kper {
namespace {

namespace fs = std::filesystem;
using testing::CountRows;
using testing::SecuritySetup;
using ui::ScriptedDisplay;

constexpr const char* kMenu = "Datos Complementarios para Empleado";
constexpr const char* kDocuments = "Documentación Requerida para Empleado";

// Every button but "&Salir", as the control rights see them.
const std::vector<std::string> kAllButtons = {
    "?Button2",  "?Button8",  "?Button3",  "?Button9",  "?Button4",  "?Button5",  "?Button14",
    "?Button10", "?Button6",  "?Button7",  "?Button13", "?Button18", "?Button22", "?Button15",
    "?Button24", "?Button19", "?Button21", "?Button23", "?Button16", "?Button17", "?Button20",
    "?Btnexp",   "?Button26", "?Button27", "?Button26:2", "?Button29", "?Button25", "?Button12"};

class MnuDatosTest : public testing::FrmEmpTest {
 protected:
  void SetUp() override {
    FrmEmpTest::SetUp();
    SecuritySetup().Admin("ADMIN");
    ASSERT_FALSE(folder_.path().empty());
    SetDataFolder(folder_.path());
    EmployeeChangedFlag = 0;
    EmployeeFormRequest = kViewRecord;
    GLO.IND_CONVENIO = 0;
    AddEmployee("0001", "79123456", "Peña Gómez");
    EMP.CLASE_DOCTO = "C";
    EMP.TP_CONTR = "IN";
    EMP.FORMAPAGO = "EF";
    ASSERT_EQ(EMP.Update(), 0) << EMP.FileError();
    for (const auto& [code, type] : {std::pair{"01", "IN"}, std::pair{"02", "IN"}, std::pair{"01", "FI"},
                                     std::pair{"03", "FI"}}) {
      DOB.Clear();
      DOB.DOCTO = code;
      DOB.TP_CONTR = type;
      Put(DOB);
    }
    Current();
  }
  void TearDown() override {
    SetDataFolder("");
    FrmEmpTest::TearDown();
  }
  // The employee as the browse leaves him before it opens the menu.
  static void Current(const char* code = "0001") {
    Load(code);
    GLO.EMPLEADO = EMP.EMPLEADO;
    GLO.NOMBRE = CLIP(EMP.APELLIDO.str()) + " " + CLIP(EMP.NOMBRE.str());
  }
  static void RunMenu() {
    GLOBALREQUEST = 0;
    XPRE_MNUDATOS();
  }
  void WriteFile(const std::string& name, const std::string& text) const {
    fs::create_directories((folder_.path() / name).parent_path());
    std::ofstream(folder_.path() / name) << text;
  }
  static void SetPaymentIndicator(const char* indicator) {
    FPF.Clear();
    FPF.FORMAPAGO = "EF";
    ASSERT_EQ(FPF.Fetch(FPF.FPFLLAVE), 0);
    FPF.MULT_CTAS = indicator;
    ASSERT_EQ(FPF.Update(), 0);
  }
  static void SetEmployee(const std::function<void()>& change) {
    Load("0001");
    change();
    ASSERT_EQ(EMP.Update(), 0) << EMP.FileError();
    Current();
  }
  static void AddRequired(const char* type, const char* document, const char* state, const char* identity = "OLD") {
    DOE.Clear();
    DOE.EMPLEADO = "0001";
    DOE.TP_CONTR = type;
    DOE.DOCTO = document;
    DOE.ESTADO = state;
    DOE.DOCTO_IDENT = identity;
    Put(DOE);
  }
  // The employee's required documents, "type/document/state/identity" in key order.
  static std::string Required() {
    std::string out;
    DOE.Clear();
    DOE.EMPLEADO = "0001";
    DOE.SetFrom(DOE.DOELLAVE);
    while (DOE.Next() == 0 && DOE.EMPLEADO == "0001")
      out += (out.empty() ? "" : " ") + DOE.TP_CONTR.str() + "/" + DOE.DOCTO.str() + "/" + DOE.ESTADO.str() + "/" +
             DOE.DOCTO_IDENT.str();
    return out;
  }
  static std::vector<std::string> CallsSince(std::size_t from) {
    std::vector<std::string> out;
    auto calls = SiblingWindowCalls();
    for (std::size_t i = from; i < calls.size(); ++i) out.push_back(calls[i].name);
    return out;
  }

  testing::TempFolder folder_;
};

TEST_F(MnuDatosTest, ItOpensForTheBrowsesEmployeeAndWithoutHimSaysHeIsNotFound) {
  {
    ScriptedDisplay d;
    d.In(kMenu).Expect("?GLO:EMPLEADO", "0001").Expect("?GLO:NOMBRE", "Peña Gómez Ana").Press("?Close");
    RunMenu();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(GLO.E_D.str(), "0001");
    EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  }
  {
    // From the program's own menu: no employee in the buffer.
    EMP.Clear();
    ScriptedDisplay d;
    d.AnswerMessage(ui::kButtonOk, "Empleado no encontrado");
    RunMenu();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].caption, "Atencion");
    EXPECT_EQ(d.messages()[0].icon, ui::Icon::kQuestion);
    EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  }
  {
    // Gone while the menu is open: the next button says so and opens nothing.
    Current();
    ScriptedDisplay d;
    d.In(kMenu)
        .Check([](ui::Window&) {
          A_EMP.Clear();
          A_EMP.EMPLEADO = "0001";
          ASSERT_EQ(A_EMP.Fetch(A_EMP.EMPLLAVE), 0);
          ASSERT_EQ(A_EMP.Delete(), 0);
        })
        .Press("?Button3");
    d.AnswerMessage(ui::kButtonOk, "Empleado no encontrado");
    d.In(kMenu).Press("?Close");
    RunMenu();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(d.messages()[0].caption, "Revise EMP");
    EXPECT_EQ(d.windows().size(), 1u);  // the menu only
  }
}

TEST_F(MnuDatosTest, ARestrictedEmployeeKeepsFourButtonsUntilHisVariablesLiftTheRestriction) {
  Parameter("Restriccion", "S");
  RST.Clear();
  RST.TIPO = "R";
  RST.EMPLEADO = "0001";
  RST.RESTRICCION = 1;
  Put(RST);
  auto visible = [](ui::Window& w) {
    std::vector<std::string> out;
    for (const std::string& name : kAllButtons)
      if (w.IsVisible(w.Feq(name))) out.push_back(name);
    if (w.IsVisible(w.Feq("?Close"))) out.push_back("?Close");
    return out;
  };
  ScriptedDisplay d;
  d.In(kMenu)
      .Check([&](ui::Window& w) {
        EXPECT_EQ(visible(w), (std::vector<std::string>{"?Button15", "?Btnexp", "?Button29", "?Close"}));
      })
      .Press("?Button15");
  d.In("Variables para Empleado")
      .Check([](ui::Window&) {
        RST.Clear();
        RST.TIPO = "R";
        RST.EMPLEADO = "0001";
        ASSERT_EQ(RST.Fetch(RST.RSTLLAVE), 0);
        ASSERT_EQ(RST.Delete(), 0);
      })
      .Press("?Close");
  d.In(kMenu)
      .Check([&](ui::Window& w) { EXPECT_EQ(visible(w).size(), kAllButtons.size() + 1); })
      .Press("?Close");
  RunMenu();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(MnuDatosTest, WhatEnablesTheAccountsTheRelationsAndTheFingerprintButtons) {
  WriteFile("huellas/captura.sh", "#!/bin/sh\necho \"$@\" > argv.txt\n");
  const std::string script = (folder_.path() / "huellas" / "captura.sh").string();
  const struct {
    const char* name;
    std::function<void()> arrange;
    const char* accounts;     // "?Button24"
    const char* relations;    // "?Button18"
    const char* fingerprint;  // "?Btnexp"
    bool press = false;       // press "Registro de Huellas"
    std::vector<std::string> started = {};
    bool start_fails = false;
  } cases[] = {
      {"indicator 0", [] { SetPaymentIndicator("0"); }, "disabled", "enabled", "disabled"},
      {"indicator blank", [] { SetPaymentIndicator(""); }, "disabled", "enabled", "disabled"},
      {"a payment form FPF lacks", [] { SetEmployee([] { EMP.FORMAPAGO = "ZZ"; }); }, "disabled", "enabled",
       "disabled"},
      {"indicator 1", [] { SetPaymentIndicator("1"); }, "enabled", "enabled", "disabled"},
      {"a derived employee", [] { SetEmployee([] { EMP.IDEMPLEADOOR = "0009"; }); }, "disabled", "disabled",
       "disabled"},
      {"Huellero names a missing file", [this] { WriteFile("KVF.INI", "[DEFINIDOS]\nHuellero=huellas/otro.sh\n"); },
       "disabled", "enabled", "enabled", true},
      {"Huellero names a program", [this] { WriteFile("KVF.INI", "[definidos]\nhuellero = huellas/captura.sh\n"); },
       "disabled", "enabled", "enabled", true, {script, "0001"}},
      {"a program that will not start",
       [this] { WriteFile("KVF.INI", "[DEFINIDOS]\nHuellero=" + (folder_.path() / "huellas/captura.sh").string()); },
       "disabled", "enabled", "enabled", true, {script, "0001"}, true},
      {"the control rights disable it",
       [this] {
         WriteFile("KVF.INI", "[DEFINIDOS]\nHuellero=huellas/captura.sh\n");
         SecuritySetup().Admin("ADMIN", "G1").ControlRight("Xpre:MnuDatos", "?Btnexp", "G1", "1D");
       },
       "disabled", "enabled", "disabled"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    ScriptedDisplay d;
    d.set_start_program_result(!c.start_fails);
    d.In(kMenu)
        .ExpectState("?Button24", c.accounts)
        .ExpectState("?Button18", c.relations)
        .ExpectState("?Btnexp", c.fingerprint);
    if (c.press) d.In(kMenu).Press("?Btnexp");
    if (c.start_fails) d.AnswerMessage(ui::kButtonOk, "No se pudo iniciar el programa de huellas " + script);
    d.In(kMenu).Press("?Close");
    RunMenu();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    if (c.started.empty()) {
      EXPECT_TRUE(d.started_programs().empty());
    } else {
      EXPECT_EQ(d.started_programs(), (std::vector<std::vector<std::string>>{c.started}));
    }
    // Back to the fixture's employee and settings.
    SetPaymentIndicator("");
    SetEmployee([] {
      EMP.FORMAPAGO = "EF";
      EMP.IDEMPLEADOOR = "";
    });
    fs::remove(folder_.path() / "KVF.INI");
    SecuritySetup().Admin("ADMIN");
  }
}

TEST_F(MnuDatosTest, EachButtonOpensItsWindowForTheEmployee) {
  SetPaymentIndicator("1");
  const struct {
    const char* button;
    const char* window;   // the title of what opens
    const char* sibling;  // the sibling window called, or nullptr
    const char* message = nullptr;           // shown before it opens
    std::function<void()> before = nullptr;  // just before the press
  } cases[] = {
      {"?Button2", "Registro de Empleados", nullptr},
      {"?Button8", "Fondos de Cesantias", nullptr},
      {"?Button3", "Hístoria Salarial", nullptr},
      {"?Button9", "Asociaciones por Empleado", nullptr},
      {"?Button4", "Empleado por Entidad Administradora", nullptr, nullptr,
       [] {
         // The affiliations need the social-security parameter row.
         PSS.Clear();
         PSS.IDPSS = 1;
         PSS.NOVED_ING = "ING";
         PSS.NOVED_RET = "RET";
         PSS.NOVED_TRS = "TAE";
         PSS.NOVED_CSA = "VSP";
         ASSERT_EQ(PSS.Insert(), 0) << PSS.FileError();
       }},
      {"?Button5", "Agrupaciones del Empleado", nullptr},
      {"?Button14", "Impresión de Certificaciones", "DCM:CERTIFICADOS", "Empleado sin sueldo  0001"},
      {"?Button10", kDocuments, nullptr},
      {"?Button6", "Grupo Familiar", nullptr},
      {"?Button7", "Dotación", nullptr},
      {"?Button13", "Historia Laboral", nullptr},
      {"?Button18", "Relaciones Nominas/Contratos", nullptr},
      {"?Button22", "Asignaturas", "KTB2:BRWEMPH"},
      {"?Button15", "Variables para Empleado", nullptr},
      {"?Button24", "Multiples Cuentas Bancarias", "KPGO:BRWEMPT"},
      {"?Button19", "Multiples Relaciones ", nullptr},
      {"?Button21", "Convenios del Empleado", "KCNV:BRWEMPVCNV"},
      {"?Button21", "Convenios del Empleado por Detalle", "KCNV:BRWEMPVEMPZ", nullptr,
       [] { GLO.IND_CONVENIO = 1; }},
      {"?Button23", "Plantillas de Beneficios", "KTB2:BRWEMPB"},
      {"?Button16", "Consulta de Múltiples Retiros por Empleado", nullptr},
      {"?Button17", "Imagenes del Empleado", "IMG:IMAGENES"},
      {"?Button20", "Plantillas", nullptr},
      {"?Button26", "Documentos de Identidad", "KGEN:BRWEDCT"},
      {"?Button27", "Sustituciones Patronales", nullptr},
      {"?Button26:2", "Estudios Realizados", "TB4:BRWESR"},
      // The retirement history needs the vacation handling of the system settings.
      {"?Button29", "Historia de retiros", nullptr, nullptr,
       [] {
         data::BufferSnapshot settings = VSY.Snapshot();
         VSY.Clear();
         VSY.IDVSY = 1;
         VSY.MNJ_VACACIONES = "E";
         ASSERT_EQ(VSY.Insert(), 0) << VSY.FileError();
         VSY.Restore(settings);
       }},
      {"?Button25", "Contratos de Trabajo", "KDCM:BRWECNC"},
      {"?Button12", "Informe para Caja de Compensacion", nullptr, "Formato de Impresion no definido en CCF "},
  };
  ScriptedDisplay d;
  std::vector<std::string> siblings;
  for (const auto& c : cases) {
    if (c.before) {
      auto before = c.before;
      d.In(kMenu).Check([before](ui::Window&) { before(); });
    }
    d.In(kMenu).Press(c.button);
    if (c.message) d.AnswerMessage(ui::kButtonOk, c.message);
    d.In(c.window).Check([&c](ui::Window& w) { EXPECT_EQ(w.title(), c.window); }).Close();
    if (c.sibling) siblings.push_back(c.sibling);
  }
  d.In(kMenu).Press("?Close");
  const std::size_t calls = SiblingWindowCalls().size();
  RunMenu();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CallsSince(calls), siblings);
  // The identity-documents list got the employee's document, which now exists once.
  EXPECT_EQ(CountRows("EDCT WHERE DOCTO_IDENT = '79123456' AND CLASE_DOCTO = 'C'"), 1);
  auto all = SiblingWindowCalls();
  for (std::size_t i = calls; i < all.size(); ++i)
    if (all[i].name == "KGEN:BRWEDCT") {
      EXPECT_EQ(all[i].args, (SiblingArgs{"E", "79123456"}));
    }
}

// The employee form's flag: set once the form completed, whatever later
// openings of the form do, and the form changes only with the caller's right.
TEST_F(MnuDatosTest, ACompletedChangeIsKeptThroughALaterCancelledOpening) {
  {
    EmployeeFormRequest = kChangeRecord;
    ScriptedDisplay d;
    d.In(kMenu).Press("?Button2");
    d.In("Registro de Empleados").Type("?EMP:NOMBRE", "Ana María").Press("?OK");
    d.In(kMenu).Press("?Button2");
    d.In("Registro de Empleados").Press("?CANCEL");
    d.In(kMenu).Press("?Close");
    RunMenu();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(EmployeeChangedFlag, 1);
    EXPECT_EQ(EmployeeFormRequest, kViewRecord);  // the right was for that opening only
    ASSERT_TRUE(Stored("0001"));
    EXPECT_EQ(A_EMP.NOMBRE.str(), "Ana María");
  }
  {
    Current();
    ScriptedDisplay d;
    d.In(kMenu).Press("?Button2");
    d.In("Registro de Empleados").Press("?OK");  // a view takes no typing; OK closes it
    d.In(kMenu).Press("?Close");
    RunMenu();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(EmployeeChangedFlag, 0);
    ASSERT_TRUE(Stored("0001"));
    EXPECT_EQ(A_EMP.NOMBRE.str(), "Ana María");
  }
}

// The required documents are brought up to date before their browse opens:
// rows never confirmed follow what DOB requires, confirmed ones stay.
TEST_F(MnuDatosTest, TheRequiredDocumentsFollowTheContractType) {
  CTB.Clear();
  CTB.TP_CONTR = "XX";
  CTB.DESCRIPCION = "Sin documentos";
  Put(CTB);
  const struct {
    const char* name;
    const char* type;  // the employee's contract type
    std::function<void()> rows;
    const char* after;
    bool message;      // "No definidos documentos por Contrato"
  } cases[] = {
      {"a blank row comes back with today's identity document", "IN",
       [] {
         AddRequired("IN", "01", "1");
         AddRequired("IN", "02", "");
         AddRequired("IN", "05", "0");
       },
       "IN/01/1/OLD IN/02//79123456 IN/05/0/OLD", false},
      {"a type without documents and only blank rows", "XX",
       [] {
         AddRequired("XX", "01", "");
         AddRequired("XX", "02", "");
       },
       "", true},
      {"a type without documents and a confirmed row", "XX", [] { AddRequired("XX", "01", "1"); }, "XX/01/1/OLD",
       false},
      {"a new contract type", "FI", [] { AddRequired("IN", "02", ""); },
       "FI/01//79123456 FI/03//79123456 IN/02//OLD", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.rows();
    SetEmployee([&c] { EMP.TP_CONTR = c.type; });
    for (int press = 1; press <= 2; ++press) {  // pressing again changes nothing
      ScriptedDisplay d;
      d.In(kMenu).Press("?Button10");
      if (c.message) d.AnswerMessage(ui::kButtonOk, "No definidos documentos por Contrato");
      d.In(kDocuments).Press("?Close");
      d.In(kMenu).Press("?Close");
      RunMenu();
      EXPECT_TRUE(d.Done()) << d.Remaining();
      EXPECT_EQ(Required(), c.after);
      if (c.message) {
        EXPECT_EQ(d.messages().back().caption, "Revise");
        EXPECT_EQ(d.messages().back().icon, ui::Icon::kQuestion);
      }
    }
    DOE.Clear();
    DOE.EMPLEADO = "0001";
    DOE.SetFrom(DOE.DOELLAVE);
    while (DOE.Next() == 0) ASSERT_EQ(DOE.Delete(), 0);
  }
}

TEST_F(MnuDatosTest, ARowAddedByHandAndLeftUntickedSurvivesTheNextGeneration) {
  ScriptedDisplay d;
  d.In(kMenu).Press("?Button10");
  d.In(kDocuments).ChooseRow("?Browse:1", 2).Press("?Delete:2");
  d.AnswerMessage(ui::kButtonYes, "borrar");
  d.In(kDocuments).Press("?Insert:2");
  d.In("Registro Documentación Requerida").Type("?DOE:DOCTO", "02").Press("?OK");
  d.In(kDocuments).Press("?Close");
  d.In(kMenu).Press("?Button10");
  d.In(kDocuments).Press("?Close");
  d.In(kMenu).Press("?Close");
  RunMenu();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(Required(), "IN/01//79123456 IN/02/0/79123456");
}

// A stop while the documents are brought up to date undoes what was done.
TEST_F(MnuDatosTest, AStopInTheMiddleOfTheGenerationLeavesTheRowsAsTheyWere) {
  AddRequired("IN", "02", "");
  ScriptedDisplay d;
  d.In(kMenu)
      .Check([](ui::Window&) { ASSERT_EQ(WDUM.SQL("DROP TABLE DOB"), 0) << WDUM.FileError(); })
      .Press("?Button10");
  d.AnswerStop(true);
  bool stopped = false;
  try {
    RunMenu();
  } catch (const ProgramStop& stop) {
    stopped = true;
    EXPECT_NE(stop.text.find(" DOB "), std::string::npos) << stop.text;
  }
  ClearStopping();
  EXPECT_TRUE(stopped);
  EXPECT_EQ(Required(), "IN/02//OLD");
}

}  // namespace
}  // namespace kper
