// The employee browse driven through the scripted display against a real
// database: the filters of the installation, the tabs and locators, the
// header sort, the re-entry review, the buttons, and insert and change
// through the employee form with the post-update sequence behind them.
#include "register/xper_brwemp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "frame/module_globals.h"
#include "platform/data/testing/crash.h"
#include "platform/runtime/paths.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/ui/keycodes.h"
#include "register/xper_frmemp_fixture.h"
#include "register/xpre_mnudatos.h"

namespace kper {
namespace {

namespace fs = std::filesystem;
using testing::CountRows;
using testing::SecuritySetup;
using ui::ScriptedDisplay;

const char* kBrowse = "Empleados";
const char* kForm = "Registro de Empleados";

class BrwEmpTest : public testing::FrmEmpTest {
 protected:
  void SetUp() override {
    FrmEmpTest::SetUp();
    folder_ = fs::temp_directory_path() / ("kper-brwemp-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    SetDataFolder(folder_);
    VSY.Clear();
    VSY.IDVSY = 1;
    VSY.MNJ_VACACIONES = "E";
    Put(VSY);
    GLO.QDTUP.Free();
  }
  void TearDown() override {
    SetDataFolder("");
    fs::remove_all(folder_);
    FrmEmpTest::TearDown();
  }
  // An employee of the list: code, surname, name, company and state.
  static void Staff(const char* code, const char* surname, const char* name, const char* company = "01",
                    const char* state = " ") {
    AddEmployee(code, std::string("D") + code, surname);
    EMP.NOMBRE = name;
    EMP.COMPANIA = company;
    EMP.ESTADO = state;
    EMP.OFICIO = "25";
    EMP.CLASE_VAC = "G";  // each employee has his vacation class (the settings say "E")
    ASSERT_EQ(EMP.Update(), 0);
  }
  // The codes the list shows, in its order.
  static std::string Codes(ui::Window& w) {
    const ui::Control* list = w.Find("?BROWSE:1");
    std::string out;
    for (std::size_t r = 0; list && list->source && r < list->source->Rows(); ++r)
      out += (out.empty() ? "" : ",") + CLIP(list->source->Cell(r, 1));
    return out;
  }
  // Opens the ordinary browse and checks what its list shows, then closes it.
  static void ExpectList(const std::string& codes) {
    ScriptedDisplay d;
    d.In(kBrowse).Check([&](ui::Window& w) { EXPECT_EQ(Codes(w), codes); }).Press("?CLOSE");
    XPER_BRWEMP("");
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  fs::path folder_;
};

// ---- the list and its filters

struct FilterCase {
  const char* name;
  const char* emp_x_cia;     // nullptr: not set
  const char* emp_ret;       // nullptr: not set
  const char* emp_ret_user;  // nullptr: not set
  const char* user_filter;   // the user's data filter on EMP; nullptr: none
  const char* codes;
};

TEST_F(BrwEmpTest, EachParameterOfTheListFiltersAsTheInstallationSets) {
  const FilterCase cases[] = {
      {"defaults: every company, retired included", nullptr, nullptr, nullptr, nullptr, "0001,0002,0003,0004"},
      {"EmpXCia 1: the user's company only", "1", nullptr, nullptr, nullptr, "0001,0002"},
      {"EmpRet set, per user not yet: retired hidden", nullptr, "X", nullptr, nullptr, "0001,0003"},
      {"EmpRet set, per user s", nullptr, "X", "s", nullptr, "0001,0003"},
      {"EmpRet set, per user N: retired listed", nullptr, "X", "N", nullptr, "0001,0002,0003,0004"},
      {"EmpRet empty: the per-user value is not read", nullptr, " ", "S", nullptr, "0001,0002,0003,0004"},
      {"the user's data filter", nullptr, nullptr, nullptr, "OFICIO = '30'", "0003,0004"},
      {"all of them together", "1", "X", "S", "OFICIO = '25'", "0001"},
  };
  SecuritySetup().Admin("ADMIN");
  Staff("0001", "Alba", "Ana");
  Staff("0002", "Bravo", "Berta", "01", "R");
  Staff("0003", "Cruz", "Carla", "02");
  Staff("0004", "Díaz", "Dora", "02", "R");
  for (const char* code : {"0003", "0004"}) {
    Load(code);
    EMP.OFICIO = "30";
    ASSERT_EQ(EMP.Update(), 0);
  }
  for (const FilterCase& c : cases) {
    SCOPED_TRACE(c.name);
    data::Statement st(data::Connection::Main());
    ASSERT_TRUE(st.Run("DELETE FROM VSV WHERE VARIABLE IN ('EmpXCia', 'EmpRet', 'EmpRetADMIN')"));
    ASSERT_TRUE(st.Run("DELETE FROM FSV"));
    if (c.emp_x_cia) Parameter("EmpXCia", c.emp_x_cia);
    if (c.emp_ret) Parameter("EmpRet", c.emp_ret);
    if (c.emp_ret_user) Parameter("EmpRetADMIN", c.emp_ret_user);
    if (c.user_filter) {
      FSV.Clear();
      FSV.USUARIO = "ADMIN";
      FSV.TABLA = "EMP";
      FSV.FILTRO = c.user_filter;
      Put(FSV);
    }
    ExpectList(c.codes);
  }
}

// The user's condition is asked of the database once for a page's rows, not
// once per row, and still decides each row, with the search switch off (the
// condition filters the list too) and on (it is one of the list's conditions).
TEST_F(BrwEmpTest, TheUsersConditionIsAskedOncePerPageAndDecidesEachRow) {
  SecuritySetup().Admin("ADMIN");
  std::string odd;
  for (int i = 1; i <= 25; ++i) {
    char code[5];
    std::snprintf(code, sizeof code, "%04d", i);
    Staff(code, "Apellido", "Nombre");
    if (i % 2 == 0) continue;
    Load(code);
    EMP.OFICIO = "30";
    ASSERT_EQ(EMP.Update(), 0);
    odd += (odd.empty() ? "" : ",") + std::string(code);
  }
  FSV.Clear();
  FSV.USUARIO = "ADMIN";
  FSV.TABLA = "EMP";
  FSV.FILTRO = "OFICIO = '30'";
  Put(FSV);
  long sent = WQBS.StatementsSent();
  ExpectList(odd);
  EXPECT_EQ(WQBS.StatementsSent() - sent, 1);  // the condition tried once against the table, no row's own
  ScriptedDisplay d;
  d.In(kBrowse)
      .Choose("?LOC:USABSQ", "1")
      .Check([&](ui::Window& w) { EXPECT_EQ(Codes(w), odd); })
      .Press("?CLOSE");
  XPER_BRWEMP("");
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(BrwEmpTest, TheNameColumnAndTheDerivedEmployeesColour) {
  SecuritySetup().Admin("ADMIN");
  Staff("0001", std::string(30, 'A').c_str(), "Bernardo");
  Staff("0002", "Peña", "Ana");
  Load("0002");
  EMP.IDEMPLEADOOR = "0001";
  ASSERT_EQ(EMP.Update(), 0);
  ScriptedDisplay d;
  d.In(kBrowse).Check([](ui::Window& w) {
    const ui::Control* list = w.Find("?BROWSE:1");
    ASSERT_EQ(list->source->Rows(), 2u);
    // Surname, a blank and name, cut to 35 characters.
    EXPECT_EQ(CLIP(list->source->Cell(0, 4)), std::string(30, 'A') + " Bern");
    EXPECT_EQ(CLIP(list->source->Cell(1, 4)), "Peña Ana");
    EXPECT_EQ(list->source->Colors(0, 41).background, -1);
    EXPECT_EQ(list->source->Colors(1, 41).background, 8454143);
    EXPECT_EQ(list->source->Colors(1, 41).text, -1);
    EXPECT_EQ(list->source->Colors(1, 1).background, -1);  // only the original employee's cell
  });
  d.In(kBrowse).Press("?CLOSE");
  XPER_BRWEMP("");
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(BrwEmpTest, TabsOrderTheListAndTheirLocatorsPositionIt) {
  SecuritySetup().Admin("ADMIN");
  Staff("0003", "Alba", "Ana");
  Staff("0001", "Cruz", "Carla");
  Staff("0002", "Bravo", "Berta");
  ScriptedDisplay d;
  d.In(kBrowse)
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "0001,0002,0003"); })  // by code
      .Type("?EMP:EMPLEADO", "0002")
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "0002,0003"); })
      .ChooseTab("?TAB:2")
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "0003,0002,0001"); })  // by surname
      .Type("?EMP:APELLIDO", "Br")
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "0002,0001"); })
      .ChooseRow("?BROWSE:1", 2)
      .Expect("?EMP:APELLIDO", "Cruz")  // the tab's locator follows the selection
      .ChooseTab("?TAB:8")
      .Type("?EMP:DOCTO_IDENT", "D0003")
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "0003"); })
      .Press("?CLOSE");
  XPER_BRWEMP("");
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(BrwEmpTest, TheNameHeaderSortsBySurnameThenNameUpperCased) {
  SecuritySetup().Admin("ADMIN");
  Staff("0001", "Bernal", "Zoe");
  Staff("0002", "castro", "Ana");
  Staff("0003", "alvarez", "Luis");
  Staff("0004", "BERNAL", "ana");
  ScriptedDisplay d;
  d.In(kBrowse)
      .HeaderClick("?BROWSE:1", 4)
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "0003,0004,0001,0002"); })
      .HeaderClick("?BROWSE:1", 4)  // again: the other way
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "0002,0001,0004,0003"); })
      .ChooseTab("?TAB:3")
      .ChooseTab("?TAB:1")  // each change of order clears the header sort
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "0001,0002,0003,0004"); })
      .HeaderClick("?BROWSE:1", 4)
      .HeaderClick("?BROWSE:1", 4, ui::kCtrlMouseLeft)  // Ctrl: the list's own order back
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "0001,0002,0003,0004"); })
      .Press("?CLOSE");
  XPER_BRWEMP("");
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(BrwEmpTest, SurnamesListAndLocateAsASpanishReaderExpects) {
  SecuritySetup().Admin("ADMIN");
  Staff("0001", "Castro", "Ana");
  Staff("0002", "Cárdenas", "Luis");
  Staff("0003", "Gutiérrez", "Ana");
  Staff("0004", "GÓMEZ", "Zoe");
  Staff("0005", "gomez", "Ana");
  Staff("0006", "Nuñez", "Eva");
  Staff("0007", "Nunez", "Eva");
  Staff("0008", "Ñandú", "Pía");
  const char* spanish = "0002,0001,0005,0004,0003,0007,0006,0008";
  ScriptedDisplay d;
  d.In(kBrowse)
      .ChooseTab("?TAB:2")  // by surname
      .Check([&](ui::Window& w) { EXPECT_EQ(Codes(w), spanish); })
      .Type("?EMP:APELLIDO", "gómez")
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "0005,0004,0003,0007,0006,0008"); })
      .Type("?EMP:APELLIDO", "ñ")
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "0008"); })
      .ChooseTab("?TAB:1")
      .HeaderClick("?BROWSE:1", 4)  // surname and name
      .Check([&](ui::Window& w) { EXPECT_EQ(Codes(w), spanish); })
      .Press("?CLOSE");
  XPER_BRWEMP("");
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(BrwEmpTest, ShiftClickOnTheFirstRowOrdersByTheClickedColumn) {
  SecuritySetup().Admin("ADMIN");
  Staff("0001", "Bernal", "Zoe");
  Staff("0002", "Alba", "Ana");
  Staff("0003", "Castro", "Luis");
  ScriptedDisplay d;
  d.In(kBrowse)
      .ChooseTab("?TAB:1")  // by code
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "0001,0002,0003"); })
      .ClickRow("?BROWSE:1", 2, 2, ui::kShiftMouseLeft)  // not the first row: nothing
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "0001,0002,0003"); })
      .ClickRow("?BROWSE:1", 1, 2, ui::kShiftMouseLeft)  // the surname column
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "0002,0001,0003"); })
      .Press("?CLOSE");
  XPER_BRWEMP("");
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(BrwEmpTest, ThePhotoIsTheEmployeeVariableTheUserMaySee) {
  SecuritySetup().Admin("ADMIN");
  Staff("0001", "Alba", "Ana");
  Staff("0002", "Bravo", "Berta");
  Parameter("Emp:Foto", "FOTO");
  EMV.Clear();
  EMV.EMPLEADO = "0002";
  EMV.VARIABLE_ = "FOTO";
  EMV.DATO = "/fotos/0002.jpg";
  Put(EMV);
  {
    ScriptedDisplay d;
    d.In(kBrowse)
        .Check([](ui::Window& w) { EXPECT_EQ(w.Find("?IMAGE1")->image_file, ""); })  // 0001 has none
        .ChooseRow("?BROWSE:1", 2)
        .Check([](ui::Window& w) { EXPECT_EQ(w.Find("?IMAGE1")->image_file, "/fotos/0002.jpg"); })
        .Press("?CLOSE");
    XPER_BRWEMP("");
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  Parameter("Emp:FotoADMIN", "s");  // only an upper-case S shows it
  ScriptedDisplay d;
  d.In(kBrowse)
      .ChooseRow("?BROWSE:1", 2)
      .Check([](ui::Window& w) { EXPECT_EQ(w.Find("?IMAGE1")->image_file, ""); })
      .Press("?CLOSE");
  XPER_BRWEMP("");
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(BrwEmpTest, TheSearchSwitchEnablesTheQueryByExample) {
  SecuritySetup().Admin("ADMIN");
  Staff("0001", "Mora", "Ana");
  Staff("0002", "Bravo", "Berta");
  Staff("0003", "MORALES", "Carla");
  ScriptedDisplay d;
  d.In(kBrowse).ExpectState("?QUERY", "disabled").Choose("?LOC:USABSQ", "1").Press("?QUERY");
  // A hostile value travels as a parameter: it matches nothing and breaks nothing.
  d.In("Búsqueda").Choose("?QBE:CAMPO1", "EMP:APELLIDO").Choose("?QBE:OPERADOR1", "CONTIENE")
      .Type("?QBE:VALOR1", "x' OR '1' = '1").Press("?OK");
  d.In(kBrowse).Check([](ui::Window& w) { EXPECT_EQ(Codes(w), ""); }).Press("?QUERY");
  d.In("Búsqueda").Type("?QBE:VALOR1", "mora").Press("?OK");
  d.In(kBrowse)
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "0001,0003"); })
      .Choose("?LOC:USABSQ", "0")
      .ExpectState("?QUERY", "disabled")
      .Press("?CLOSE");
  XPER_BRWEMP("");
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(BrwEmpTest, WithoutTheVacationSettingTheBrowseEndsAfterItsMessage) {
  SecuritySetup().Admin("ADMIN");
  data::Statement st(data::Connection::Main());
  ASSERT_TRUE(st.Run("DELETE FROM VSY"));
  ScriptedDisplay d;
  d.AnswerMessage(ui::kButtonOk, "Defina Manejo de Vacaciones en Variables del sistema");
  XPER_BRWEMP("");
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(d.messages()[0].caption, "Revise Tabla Vsy");
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
}

// A refused read leaves no settings behind: what the buffer held before is
// not taken for the installation's.
TEST_F(BrwEmpTest, ARefusedSettingsReadEndsTheBrowseAsNoSettingsDo) {
  SecuritySetup().Admin("ADMIN");
  ASSERT_EQ(VSY.MNJ_VACACIONES.str(), "E");
  // Held open, the table is not looked for again when the browse opens it:
  // only the read of the row is refused.
  ASSERT_EQ(VSY.Open(), 0);
  ASSERT_TRUE(data::Statement(data::Connection::Main()).Run("DROP TABLE VSY"));
  ScriptedDisplay d;
  d.AnswerStop(false);
  d.AnswerMessage(ui::kButtonOk, "Defina Manejo de Vacaciones en Variables del sistema");
  XPER_BRWEMP("");
  VSY.Close();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
}

// ---- the buttons and the re-entry review

TEST_F(BrwEmpTest, ReentryReviewShowsTheOneEmployeeAndSeguirConfirmsIt) {
  SecuritySetup().Admin("ADMIN");
  Staff("0001", "Alba", "Ana");
  Staff("0002", "Bravo", "Berta");
  {
    ScriptedDisplay d;
    d.In("Registro de Empleado por Reingreso")
        .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "0002"); })
        .Expect("?CLOSE", "Seguir")
        .ExpectState("?INSERT:3", "hidden")
        .ExpectState("?DELETE:3", "hidden")
        .ExpectState("?BUTTON7", "hidden")
        .ExpectState("?BUTTON8", "hidden")
        .ExpectState("?LOC:USABSQ", "hidden")
        .ExpectState("?QUERY", "hidden")
        .ExpectState("?CHANGE:3", "visible")
        .Press("?CLOSE");
    XPER_BRWEMP("c0002");
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(RehireResult.str(), "1");
    EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  }
  {
    // The close box (Esc on the desktop) of a later review is a refusal,
    // whatever the earlier review answered.
    ScriptedDisplay d;
    d.In("Registro de Empleado por Reingreso").Close();
    XPER_BRWEMP("C0002");
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(RehireResult.str(), "0");
  }
  ExpectList("0001,0002");  // the ordinary browse's Salir
  EXPECT_EQ(RehireResult.str(), "0");
}

TEST_F(BrwEmpTest, ReentryReviewAddsTheCodeToTheUsersFilter) {
  SecuritySetup().Admin("ADMIN");
  Staff("0001", "Alba", "Ana");
  Staff("0002", "Bravo", "Berta");
  FSV.Clear();
  FSV.USUARIO = "ADMIN";
  FSV.TABLA = "EMP";
  FSV.FILTRO = "OFICIO = '99'";
  Put(FSV);
  ScriptedDisplay d;
  d.In("Registro de Empleado por Reingreso").Check([](ui::Window& w) { EXPECT_EQ(Codes(w), ""); }).Press("?CLOSE");
  XPER_BRWEMP("C0002");
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(d.Clipboard(), "(OFICIO = '99') AND EMPLEADO = '0002'");
}

TEST_F(BrwEmpTest, NoEmployeeIsDeleted) {
  SecuritySetup().Admin("ADMIN");
  Staff("0001", "Alba", "Ana");
  ScriptedDisplay d;
  d.In(kBrowse).Press("?DELETE:3");
  d.AnswerMessage(ui::kButtonOk, "Empleados NO SE BORRAN ");
  d.In(kBrowse).Press("?CLOSE");
  XPER_BRWEMP("");
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(d.messages()[0].text, "Empleados NO SE BORRAN ");
  EXPECT_EQ(d.messages()[0].caption, "Atencion");
  EXPECT_EQ(d.messages()[0].icon, ui::Icon::kInformation);
  EXPECT_EQ(CountRows("EMP"), 1);
}

TEST_F(BrwEmpTest, ChangeIsRefusedSilentlyForARestrictedOrARetiredEmployee) {
  SecuritySetup().Admin("ADMIN");
  Staff("0001", "Alba", "Ana");
  Staff("0002", "Bravo", "Berta", "01", "R");
  Parameter("Restriccion", "S");
  RST.Clear();
  RST.TIPO = "R";
  RST.EMPLEADO = "0001";
  RST.RESTRICCION = 1;
  Put(RST);
  Parameter("Kper:ControlRet", "S");
  Parameter("Kper:CambiaRetADMIN", "N");
  ScriptedDisplay d;
  d.In(kBrowse).Press("?CHANGE:3").DoubleClickRow("?BROWSE:1", 2).Press("?CLOSE");  // no form, no message
  XPER_BRWEMP("");
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_TRUE(d.messages().empty());
}

TEST_F(BrwEmpTest, NovedadesAndTheMenuOpenForTheCurrentEmployee) {
  SecuritySetup().Admin("ADMIN");
  Staff("0001", "Alba", "Ana");
  Staff("0002", "Bravo", "Berta");
  {
    // "Kper:MnjCtrolEMP" S (the default): the browse closes once the window returns.
    ScriptedDisplay d;
    d.In(kBrowse).ChooseRow("?BROWSE:1", 2).Press("?BUTTON7");
    d.AnswerMessage(ui::kButtonOk, "Diligencie Parámetros de Seguridad Social");  // no parameter row: it closes
    XPER_BRWEMP("");
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(GLO.EMPLEADO.str(), "0002");
    EXPECT_EQ(GLO.E_D.str(), "0002");
    EXPECT_EQ(GLO.NOMBRE.str(), "Bravo Berta");
  }
  Parameter("Kper:MnjCtrolEMP", "n");
  ScriptedDisplay d;
  d.In(kBrowse).ChooseRow("?BROWSE:1", 1).Press("?BUTTON7");
  d.AnswerMessage(ui::kButtonOk, "Diligencie Parámetros de Seguridad Social");
  d.In(kBrowse).Press("?BUTTON8");
  d.In("Datos Complementarios para Empleado").Press("?Close");
  d.In(kBrowse).Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "0001,0002"); }).Press("?CLOSE");
  XPER_BRWEMP("");
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLO.EMPLEADO.str(), "0001");
  EXPECT_EQ(EmployeeChangedFlag, 0);
}

// The menu's employee form changes the employee only with the browse's own
// change right; a completed change runs the post-update sequence.
TEST_F(BrwEmpTest, TheMenusEmployeeFormChangesOnlyWithTheBrowsesChangeRight) {
  const struct {
    const char* name;
    int change;  // the browse's change right
    const char* stored;
    long logged;
  } cases[] = {
      {"with the right", 1, "Ana María", 2},
      {"without it the form only shows him", 0, "Ana", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SecuritySetup()
        .User("ANA", "G1")
        .Grant("Xper:BrwEMP", 1, c.change, 0, 0)
        .Grant("Xpre:MnuDatos", 0, 0, 0, 1)
        .Grant("xper:frmEMP", 1, 1, 0, 0)
        .TableSettings("EMP", "LOGEMP", ' ', ' ', ' ');
    Staff("0001", "Alba", "Ana");
    ScriptedDisplay d;
    d.In(kBrowse).Press("?BUTTON8");
    d.In("Datos Complementarios para Empleado").Press("?Button2");
    if (c.change)
      d.In(kForm).Type("?EMP:NOMBRE", "Ana María").Press("?OK");
    else  // a view takes no typing: OK only closes it
      d.In(kForm).Press("?OK");
    d.In("Datos Complementarios para Empleado").Press("?Close");
    if (c.change) {  // the browse's post-update sequence, once the menu returned
      d.AnswerMessage(ui::kButtonOk, "Empleado sin sueldo");
      d.AnswerMessage(ui::kButtonOk, "Empleado sin matricula de seguridad social");
    }
    d.In(kBrowse).Press("?CLOSE");
    XPER_BRWEMP("");
    EXPECT_TRUE(d.Done()) << d.Remaining();
    ASSERT_TRUE(Stored("0001"));
    EXPECT_EQ(A_EMP.NOMBRE.str(), c.stored);
    EXPECT_EQ(CountRows("KVFLOG WHERE ARCHIVO = 'EMP'"), c.logged);
    EXPECT_EQ(EmployeeFormRequest, kViewRecord);
    ASSERT_EQ(WDUM.SQL("DELETE FROM EMP"), 0);
    ASSERT_EQ(WDUM.SQL("DELETE FROM KVFLOG"), 0);
  }
}

// ---- insert and change through the employee form

TEST_F(BrwEmpTest, AnInsertThroughTheFormRunsThePostUpdateSequence) {
  SecuritySetup().Admin("ADMIN").TableSettings("EMP", "LOGEMP", ' ', ' ', ' ');
  ScriptedDisplay d;
  d.In(kBrowse).Press("?INSERT:3");
  d.In(kForm)
      .Type("?EMP:EMPLEADO", "0007")
      .Type("?EMP:DOCTO_IDENT", "52000111")
      .Type("?EMP:APELLIDO", "Gómez Peña")
      .Type("?EMP:NOMBRE", "Luisa")
      .Type("?EMP:F_INGRESO", "05.03.2024")
      .Type("?EMP:CIUDAD", "11001");
  ChoosePayroll(d);
  d.In(kForm)
      .Type("?EMP:TP_CONTR", "FI")
      .Type("?EMP:F_VCMT_CONTR", "04.03.2025")
      .Type("?EMP:CLASE_VAC", "G")  // each employee has his vacation class
      .Press("?OK");
  d.In("Contrato de Trabajo").Press("?OK");  // the contract check offers the first contract
  d.AnswerMessage(ui::kButtonOk, "Empleado sin sueldo 0007");
  d.AnswerMessage(ui::kButtonOk, "Empleado sin matricula de seguridad social");
  d.In(kBrowse)
      .Check([](ui::Window& w) { EXPECT_EQ(Codes(w), "0007"); })
      .Press("?CLOSE");
  XPER_BRWEMP("");
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("KVFLOG WHERE ARCHIVO = 'EMP' AND ACCION = 9"), 1);
  EXPECT_EQ(CountRows("KVFLOG WHERE ARCHIVO = 'EMP' AND ACCION = 1"), 1);
  EXPECT_EQ(CountRows("PRO WHERE CODIGO = '52000111' AND APELLIDO1 = 'Gómez' AND CXP = '220501'"), 1);
  EXPECT_EQ(CountRows("EDCT WHERE DOCTO_IDENT = '52000111'"), 1);
  EXPECT_EQ(CountRows("ECNC WHERE EMPLEADO = '0007' AND TP_CONTR = 'FI'"), 1);
}

TEST_F(BrwEmpTest, AChangeThroughTheFormIsLoggedAndRewritesTheThirdParty) {
  SecuritySetup().Admin("ADMIN").TableSettings("EMP", "LOGEMP", ' ', ' ', ' ');
  Staff("0001", "Pérez", "Ana");
  Load("0001");
  EMP.CCOSTO = "100";
  ASSERT_EQ(EMP.Update(), 0);
  std::size_t calls_before = SiblingWindowCalls().size();
  ScriptedDisplay d;
  d.In(kBrowse).DoubleClickRow("?BROWSE:1", 1);
  d.In(kForm).Type("?EMP:APELLIDO", "Pérez Ruiz").Press("?OK");
  d.AnswerMessage(ui::kButtonOk, "Empleado sin sueldo 0001");
  d.AnswerMessage(ui::kButtonOk, "Empleado sin matricula de seguridad social");
  d.In(kBrowse).Press("?CHANGE:3");
  d.In(kForm).Press("?Cancel");  // nothing changed: no log, no message
  // Saved again without an edit: the stored row is the same, so no log and
  // no message either, though the form keeps the state as one blank.
  d.In(kBrowse).Press("?CHANGE:3");
  d.In(kForm).Press("?OK");
  d.In(kBrowse).Press("?CLOSE");
  XPER_BRWEMP("");
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("KVFLOG WHERE ARCHIVO = 'EMP' AND ACCION = 9"), 1);
  EXPECT_EQ(CountRows("KVFLOG WHERE ARCHIVO = 'EMP' AND ACCION = 2"), 1);
  EXPECT_EQ(CountRows("PRO WHERE CODIGO = 'D0001' AND NOMBRE = 'Pérez Ruiz Ana'"), 1);
  // The surname is no organisational dimension: nothing reported.
  auto calls = SiblingWindowCalls();
  for (std::size_t i = calls_before; i < calls.size(); ++i) EXPECT_NE(calls[i].name, "KTB3:WINCHGDTRV");
}

// A process killed while the employee is saved leaves him changed with both
// entries of his audit pair, or unchanged with none.
TEST_F(BrwEmpTest, AProcessKilledWhileTheEmployeeIsSavedLeavesHimWithHisPairOrUnchanged) {
  SecuritySetup().Admin("ADMIN").TableSettings("EMP", "LOGEMP", ' ', ' ', ' ');
  Staff("0001", "Pérez", "Ana");
  const struct {
    const char* name;
    const char* statement;  // it dies before this statement's nth execution; nullptr: it runs to its end
    int nth;
  } cases[] = {
      {"before the employee's row", "UPDATE EMP SET", 1},
      {"before the pair's first entry", "INSERT INTO KVFLOG", 1},
      {"before the pair's second entry", "INSERT INTO KVFLOG", 2},
      {"to its end", nullptr, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string how = testing::RunInChild(connection_string_, [&] {
      ScriptedDisplay d;
      d.In(kBrowse).DoubleClickRow("?BROWSE:1", 1);
      d.In(kForm).Type("?EMP:APELLIDO", "Pérez Ruiz").Press("?OK");
      d.AnswerMessage(ui::kButtonOk, "Empleado sin sueldo 0001");
      d.AnswerMessage(ui::kButtonOk, "Empleado sin matricula de seguridad social");
      d.In(kBrowse).Press("?CLOSE");
      if (c.statement) testing::KillBeforeStatement(c.statement, c.nth);
      XPER_BRWEMP("");
      if (!d.Done()) throw std::runtime_error(d.Remaining());
    });
    EXPECT_EQ(how, c.statement ? "killed" : "finished");
    const long saved = c.statement ? 0 : 1;
    EXPECT_EQ(CountRows("EMP WHERE EMPLEADO = '0001' AND APELLIDO = 'Pérez Ruiz'"), saved);
    EXPECT_EQ(CountRows("KVFLOG WHERE ARCHIVO = 'EMP'"), 2 * saved);
  }
}

// An audit pair that cannot be written undoes the employee's save, and the
// post-update sequence, which runs only after a save, writes nothing.
TEST_F(BrwEmpTest, WhenTheEmployeesPairCannotBeWrittenHisSaveIsUndone) {
  SecuritySetup().Admin("ADMIN").TableSettings("EMP", "LOGEMP", ' ', ' ', ' ');
  Staff("0001", "Pérez", "Ana");
  data::Connection& db = data::Connection::Main();
  ASSERT_TRUE(db.Execute("ALTER TABLE KVFLOG RENAME TO KVFLOG_FUERA")) << db.error().message;
  ScriptedDisplay d;
  d.In(kBrowse).DoubleClickRow("?BROWSE:1", 1);
  d.In(kForm).Type("?EMP:APELLIDO", "Pérez Ruiz").Press("?OK");
  d.AnswerMessage(ui::kButtonOk, "No se pudo grabar la bitácora de EMP");
  d.AnswerMessage(ui::kButtonOk, "No se pudo grabar la bitácora de EMP");
  d.In(kBrowse).Press("?CLOSE");
  XPER_BRWEMP("");
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("EMP WHERE EMPLEADO = '0001' AND APELLIDO = 'Pérez'"), 1);
  EXPECT_EQ(CountRows("PRO"), 0);
}

TEST_F(BrwEmpTest, WithoutActionRightsTheFormOpensForViewingAndTheSequenceWritesNothing) {
  SecuritySetup().User("ANA", "G1").Grant("Xper:BrwEMP", 0, 0, 0, 0).Grant("xper:frmEMP", 0, 0, 0, 0);
  GLO.USUARIO = "ANA";
  Staff("0001", "Pérez", "Ana");
  ScriptedDisplay d;
  d.In(kBrowse).Press("?CHANGE:3");
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_TRUE(w.IsReadOnly(w.Feq("?EMP:APELLIDO"))); })
      .Press("?OK");  // a view: OK only closes
  d.In(kBrowse)
      .Check([](ui::Window& w) { EXPECT_FALSE(w.view_only()); })  // the browse's locators still take text
      .Press("?CLOSE");
  XPER_BRWEMP("");
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_TRUE(d.messages().empty());
  EXPECT_EQ(CountRows("PRO"), 0);
  EXPECT_EQ(CountRows("EMP WHERE APELLIDO = 'Pérez'"), 1);
}

TEST_F(BrwEmpTest, TheListShowsWhichColumnItIsSortedByUntilTheOrderChanges) {
  SecuritySetup().Admin("ADMIN");
  Staff("0001", "Bernal", "Zoe");
  Staff("0002", "Alba", "Ana");
  // The list's arrow as the display draws it: column and direction.
  auto arrow = [](ui::Window& w) {
    const ui::Control& list = w[w.Feq("?BROWSE:1")];
    return std::to_string(list.sort_column) + (list.sort_descending ? "-" : "+");
  };
  ScriptedDisplay d;
  d.In(kBrowse)
      .Check([&](ui::Window& w) { EXPECT_EQ(arrow(w), "0+"); })
      .HeaderClick("?BROWSE:1", 4)
      .Check([&](ui::Window& w) { EXPECT_EQ(arrow(w), "4+"); })
      .HeaderClick("?BROWSE:1", 4)
      .Check([&](ui::Window& w) { EXPECT_EQ(arrow(w), "4-"); })
      .HeaderClick("?BROWSE:1", 5, ui::kShiftMouseLeft)  // a further key: the arrow stays on the first
      .Check([&](ui::Window& w) { EXPECT_EQ(arrow(w), "4-"); })
      .HeaderClick("?BROWSE:1", 4, ui::kCtrlMouseLeft)  // the list's own order: no arrow
      .Check([&](ui::Window& w) { EXPECT_EQ(arrow(w), "0+"); })
      .HeaderClick("?BROWSE:1", 1)
      .Check([&](ui::Window& w) { EXPECT_EQ(arrow(w), "1+"); })
      .ChooseTab("?TAB:3")  // another order clears the header sort and its arrow
      .Check([&](ui::Window& w) { EXPECT_EQ(arrow(w), "0+"); })
      .Press("?CLOSE");
  XPER_BRWEMP("");
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

}  // namespace
}  // namespace kper
