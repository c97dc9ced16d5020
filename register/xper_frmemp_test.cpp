// The employee form's main paths through the scripted display against a real
// database: insert, change, view and cancel; the completion's defaults,
// stamps and NULLs; code generation; the opening's parameters, monthly salary
// and re-entry mode; the field and control settings; the restore-field key.
#include "register/xper_frmemp.h"

#include <gtest/gtest.h>

#include "frame/exports.h"
#include "history/xper_brwhsl.h"
#include "platform/data/testing/test_database.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"
#include "register/xper_frmemp_fixture.h"

namespace kper {
namespace {

using testing::CountRows;
using testing::FrmEmpTest;
using testing::SecuritySetup;
using ui::ScriptedDisplay;

const char* kForm = "Registro de Empleados";

// The field numbers the restore-field support binds the form's controls to.
TEST(EmpRecord, FieldNumbersFollowTheRecordOrder) {
  struct Case {
    const char* field;
    int number;
  };
  const Case cases[] = {{"EMPLEADO", 1},           {"F_INGRESO", 5},        {"DOCTO_IDENT", 19},
                        {"ESTADO", 33},            {"TP_CONTR", 45},        {"VAR_TRA_10", 82},
                        {"COMPANIA", 83},          {"IDPROFESION", 98},     {"USUARIO", 108},
                        {"CNSHSL", 109},           {"F_ACTUALIZA", 110},    {"F_ACTUALIZA_GROUP", 111},
                        {"F_ACTUALIZA_DATE", 112}, {"F_ACTUALIZA_TIME", 113}, {"NROCONTRATO", 114},
                        {"CAMPO_116", 116}};
  for (const Case& c : cases) EXPECT_EQ(EMP.info().FieldIndex(c.field) + 1, c.number) << c.field;
  EXPECT_EQ(EMP.record_size(), 2265u);
}

// ---- insert, change, view, cancel

TEST_F(FrmEmpTest, InsertWritesTheRowWithItsDefaultsStampsAndDerivedValues) {
  SecuritySetup().Admin("ADMIN");
  ScriptedDisplay d;
  d.In(kForm)
      .Expect("?EMP:SEXO", "Masculino")
      .Expect("?EMP:EST_CIVIL", "Casado")
      .Expect("?EMP:REL_LABORAL", "L50")  // the Law-50 relation of the system settings
      .ExpectState("?EMP:ESTADO", "disabled")
      .ExpectState("?EMP:F_RETIRO", "disabled")
      .Type("?EMP:EMPLEADO", "0007")
      .Expect("?EMP:DOCTO_IDENT", "0007")  // no document: the code
      .Type("?EMP:APELLIDO", "Gómez Peña")
      .Type("?EMP:NOMBRE", "Luisa")
      .Type("?EMP:F_INGRESO", "05.03.2024")
      .Expect("?EMP:F_ANTIGUEDAD", "05.03.2024")  // follows the entry date on an insert
      .Expect("?EMP:FINGRVAC", "05.03.2024")
      .Type("?EMP:CIUDAD", "11001")
      .Expect("?LOC:DSCCIUDAD", "Bogotá");
  ChoosePayroll(d);
  d.In(kForm)
      .Expect("?EMP:CLASE_NOM", "01")           // taken from the payroll
      .Expect("?EMP:BANCO_G", "07")             // the payroll's company bank
      .Expect("?EMP:CTA_BCO_G", "900123")
      .Type("?EMP:TP_CONTR", "FI")
      .Expect("?EMP:DIAS_PRUEBA", "60")         // the documents library's trial period
      .Press("?OK");
  EXPECT_EQ(Open(kInsertRecord), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_TRUE(Stored("0007"));
  EXPECT_EQ(A_EMP.APELLIDO.str(), "Gómez Peña");
  EXPECT_EQ(A_EMP.SEXO.str(), "M");
  EXPECT_EQ(A_EMP.GRUPO_RH.str(), "O+");
  EXPECT_EQ(A_EMP.PROCEDIMTO.str(), "1");
  EXPECT_EQ(A_EMP.JORNADA.str(), "C");
  EXPECT_EQ(A_EMP.CARNET_EMPR.str(), "S");
  EXPECT_EQ(A_EMP.COMPANIA.str(), "01");
  EXPECT_EQ(A_EMP.EST_SBF.str(), "Nor");
  EXPECT_EQ(A_EMP.CLASE_DOCTO.str(), "C");
  EXPECT_EQ(A_EMP.TIPO_CTA.str(), "A");
  EXPECT_EQ(A_EMP.PROP_CTA.str(), "P");
  EXPECT_EQ(A_EMP.SUCURSAL_G.str(), "01");
  EXPECT_EQ(A_EMP.F_ANTIGUEDAD, DATE(3, 5, 2024));
  EXPECT_EQ(A_EMP.DIAS_PRUEBA, 60);
  // The stamps and derived values reach the row with the insert itself.
  EXPECT_EQ(A_EMP.NROCONTRATO.str(), "20240305");
  EXPECT_EQ(A_EMP.USUARIO.str(), "ADMIN");
  EXPECT_EQ(A_EMP.F_ACTUALIZA_DATE, TODAY());
  EXPECT_EQ(CountRows("EMP WHERE EMPLEADO = '0007' AND ESTADO = ' ' AND F_RETIRO IS NULL AND F_JUBILADO IS NULL"),
            1);
  auto exports = KliqRecorded().exports;
  ASSERT_FALSE(exports.empty());
  EXPECT_EQ(exports.back().employee, "0007");
  EXPECT_EQ(exports.back().request, kInsertRecord);
  EXPECT_EQ(GLO.EMPLEADO.str(), "0007");
}

// The completion accepts every field again to check it; the rules that copy a
// value into another field must not undo what the clerk typed after them.
TEST_F(FrmEmpTest, ASeniorityDateOrTrialDaysTypedAfterTheirRulesSurviveTheSave) {
  SecuritySetup().Admin("ADMIN");
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?EMP:EMPLEADO", "0008")
      .Type("?EMP:APELLIDO", "Ruiz")
      .Type("?EMP:NOMBRE", "Ana")
      .Type("?EMP:F_INGRESO", "05.03.2024")
      .Type("?EMP:F_ANTIGUEDAD", "01.02.2020");
  ChoosePayroll(d);
  d.In(kForm).Type("?EMP:TP_CONTR", "FI").Type("?EMP:DIAS_PRUEBA", "45").Press("?OK");
  EXPECT_EQ(Open(kInsertRecord), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_TRUE(Stored("0008"));
  EXPECT_EQ(A_EMP.F_INGRESO, DATE(3, 5, 2024));
  EXPECT_EQ(A_EMP.F_ANTIGUEDAD, DATE(2, 1, 2020));
  EXPECT_EQ(A_EMP.DIAS_PRUEBA, 45);
}

// A menu opens the form as its export says: to add an employee, who is saved.
TEST_F(FrmEmpTest, FromAMenuTheFormAddsAnEmployee) {
  SecuritySetup().Admin("ADMIN");
  const ExportedProcedure* form = FindExport("XPER:FRMEMP");
  ASSERT_NE(form, nullptr);
  ScriptedDisplay d;
  d.In(kForm).Type("?EMP:EMPLEADO", "0008").Type("?EMP:APELLIDO", "Rojas").Type("?EMP:F_INGRESO", "05.03.2024");
  ChoosePayroll(d);
  d.In(kForm).Press("?OK");
  EMP.Clear();
  GLOBALREQUEST = form->request();
  form->entry();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
  ASSERT_TRUE(Stored("0008"));
  EXPECT_EQ(A_EMP.APELLIDO.str(), "Rojas");
}

TEST_F(FrmEmpTest, ChangeUpdatesTheRowAndLocksTheCode) {
  SecuritySetup().Admin("ADMIN");
  AddEmployee("0001", "111");
  Load("0001");
  ScriptedDisplay d;
  d.In(kForm)
      .ExpectState("?EMP:EMPLEADO", "disabled")
      .Expect("?EMP:APELLIDO", "Pérez")
      .Type("?EMP:APELLIDO", "Pérez Ruiz")
      .Type("?EMP:F_INGRESO", "01.02.2021")
      .Expect("?EMP:F_ANTIGUEDAD", "10.01.2020")  // a change no longer copies the entry date
      .Press("?OK");
  EXPECT_EQ(Open(kChangeRecord), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_TRUE(Stored("0001"));
  EXPECT_EQ(A_EMP.APELLIDO.str(), "Pérez Ruiz");
  EXPECT_EQ(A_EMP.F_INGRESO, DATE(2, 1, 2021));
  EXPECT_EQ(A_EMP.NROCONTRATO.str(), "20200110");
  EXPECT_EQ(KliqRecorded().exports.back().request, kChangeRecord);
}

// Two clerks change the same employee: the later save finds the row changed
// since his form read it, writes nothing and says so, and the form stays open
// with what he typed.
TEST_F(FrmEmpTest, ASaveNeverOverwritesWhatAnotherClerkSavedMeanwhile) {
  SecuritySetup().Admin("ADMIN");
  AddEmployee("0001", "111");
  Load("0001");
  data::Connection other;
  ASSERT_TRUE(other.Open(connection_string_)) << other.error().message;
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?EMP:APELLIDO", "Pérez Ruiz")
      .Check([&](ui::Window&) {
        // The other clerk's form saves first, on his own connection.
        A_EMP.SetConnection(&other);
        A_EMP.Clear();
        A_EMP.EMPLEADO = "0001";
        ASSERT_EQ(A_EMP.Fetch(A_EMP.EMPLLAVE), 0) << A_EMP.FileError();
        A_EMP.NOMBRE = "Beatriz";
        ASSERT_EQ(A_EMP.Update(), 0) << A_EMP.FileError();
        A_EMP.SetConnection(nullptr);
      })
      .Press("?OK");
  d.AnswerMessage(ui::kButtonOk, "Otro usuario cambió o borró este registro");
  d.In(kForm).Expect("?EMP:APELLIDO", "Pérez Ruiz").Press("?CANCEL");
  EXPECT_EQ(Open(kChangeRecord), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(d.messages().size(), 1u);
  EXPECT_EQ(d.messages()[0].text,
            "Otro usuario cambió o borró este registro después de que usted lo leyó: no se grabó nada."
            "|Tabla EMP, cambiar: Record Changed By Another User (89)");
  EXPECT_EQ(d.messages()[0].icon, ui::Icon::kExclamation);
  ASSERT_TRUE(Stored("0001"));
  EXPECT_EQ(A_EMP.NOMBRE.str(), "Beatriz");
  EXPECT_EQ(A_EMP.APELLIDO.str(), "Pérez");
}

TEST_F(FrmEmpTest, ViewOpensNoLookupSavesNothingAndAnswersCancelled) {
  SecuritySetup().Admin("ADMIN");
  AddEmployee("0001", "111");
  Load("0001");
  std::size_t calls = SiblingWindowCalls().size();
  ScriptedDisplay d;
  d.In(kForm)
      .Check([](ui::Window& w) {
        // A view takes no value: nothing typed to look up or to save.
        EXPECT_TRUE(w.view_only());
        for (const char* f : {"?EMP:CIUDAD", "?EMP:APELLIDO", "?EMP:SEXO", "?EMP:E_MAIL2", "?EMP:JORNADA"})
          EXPECT_TRUE(w.IsReadOnly(w.Feq(f))) << f;
      })
      .Press("?OK");  // OK closes a form opened for viewing
  EXPECT_EQ(Open(kViewRecord), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(SiblingWindowCalls().size(), calls);
  ASSERT_TRUE(Stored("0001"));
  EXPECT_EQ(A_EMP.APELLIDO.str(), "Pérez");
}

// A new employee given up, by Cancel or by closing the form, writes nothing
// and leaves the current employee as he was (the typed code pointed at nobody).
TEST_F(FrmEmpTest, CancelWritesNothingAndKeepsTheCurrentEmployee) {
  SecuritySetup().Admin("ADMIN");
  for (bool close : {false, true}) {
    SCOPED_TRACE(close ? "closed" : "cancelled");
    GLO.EMPLEADO = "0001";
    ScriptedDisplay d;
    d.In(kForm).Type("?EMP:EMPLEADO", "0009").Type("?EMP:APELLIDO", "Nadie");
    if (close)
      d.In(kForm).Close().AnswerMessage(ui::kButtonYes, "¿Desea salir sin grabarlos?");
    else
      d.In(kForm).Press("?CANCEL");
    EMP.Clear();
    EXPECT_EQ(Open(kInsertRecord), kRequestCancelled);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(CountRows("EMP"), 0);
    EXPECT_EQ(GLO.EMPLEADO.str(), "0001");
  }
}

TEST_F(FrmEmpTest, AFormWithoutPayrollOrCodeIsNotSaved) {
  SecuritySetup().Admin("ADMIN");
  ScriptedDisplay d;
  d.In(kForm).Type("?EMP:EMPLEADO", "0003").Press("?OK");
  d.AnswerMessage(ui::kButtonOk, "Empleado sin nomina Definida");
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?EMP:TIPO_NOM")); })
      .Type("?EMP:EMPLEADO", "");
  ChoosePayroll(d);
  d.In(kForm).Press("?OK");
  d.AnswerMessage(ui::kButtonOk);  // the code is required
  d.In(kForm).Press("?CANCEL");
  EXPECT_EQ(Open(kInsertRecord), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(d.messages()[0].caption, "Revise");
  EXPECT_EQ(d.messages()[0].icon, ui::Icon::kInformation);
  EXPECT_EQ(CountRows("EMP"), 0);
}

// A cancelled payroll lookup chose nothing: the row its list showed is not
// taken for the payroll, by the button, the entry or the completion.
TEST_F(FrmEmpTest, ACancelledPayrollLookupLeavesTheEmployeeWithoutPayroll) {
  SecuritySetup().Admin("ADMIN");
  ScriptedDisplay d;
  d.In(kForm).Type("?EMP:EMPLEADO", "0007").Type("?EMP:APELLIDO", "Gómez").Type("?EMP:TIPO_NOM", "Q");
  d.In("Nóminas").Press("?Close");
  d.In(kForm).Expect("?EMP:CLASE_NOM", "").Press("?CALLLOOKUP:7");
  d.In("Nóminas").Press("?Close");
  d.In(kForm).Expect("?EMP:CLASE_NOM", "").Expect("?EMP:BANCO_G", "").Press("?OK");
  d.In("Nóminas").Press("?Close");  // the completion checks the type again and stops there
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?EMP:TIPO_NOM")); })
      .Type("?EMP:TIPO_NOM", "")
      .Press("?OK");
  d.AnswerMessage(ui::kButtonOk, "Empleado sin nomina Definida");
  d.In(kForm).Press("?CANCEL");
  EXPECT_EQ(Open(kInsertRecord), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("EMP"), 0);
}

TEST_F(FrmEmpTest, InTheEntryModesHOAndQAMissingPayrollDoesNotStopTheSave) {
  struct Case {
    char mode;
    bool dated;       // "H": today as entry and seniority date
    bool tab2_shown;  // "Q" keeps tab 2
  };
  SecuritySetup().Admin("ADMIN");
  for (Case c : {Case{'h', true, false}, Case{'O', false, false}, Case{'Q', false, true}}) {
    SCOPED_TRACE(std::string(1, c.mode));
    std::string boton(44, ' ');
    GLO.BOTON = boton + c.mode;
    std::string code = std::string("M") + c.mode;
    ScriptedDisplay d;
    d.In(kForm)
        .ExpectState("?Tab:2", c.tab2_shown ? "visible" : "hidden")
        .ExpectState("?Tab:4", "hidden")
        .Type("?EMP:EMPLEADO", code)
        .Press("?OK");
    EXPECT_EQ(Open(kInsertRecord), kRequestCompleted);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    ASSERT_TRUE(Stored(code));
    EXPECT_EQ(A_EMP.F_INGRESO, c.dated ? TODAY() : Date(0));
  }
}

// With the salary required and none chosen, OK warns only on a form that
// saves in the full entry mode: a view only closes, the mode "Q" only saves.
TEST_F(FrmEmpTest, OkClosesAViewAndSavesInModeQWithoutTheSalaryWarning) {
  struct Case {
    const char* name;
    int request;
    char mode;
    int response;
  };
  SecuritySetup()
      .User("ANA", "G1")
      .Grant("xper:frmEMP", 1, 1, 0, 0)
      .TableSettings("EMP", "", '1', '1', ' ')
      .FieldSetting("EMP", "?EMP:CNSHSL", "G1", "", "00100");
  GLO.USUARIO = "ANA";
  AddEmployee("0001", "111");
  for (Case c : {Case{"view", kViewRecord, ' ', kRequestCancelled}, Case{"Q", kChangeRecord, 'Q', kRequestCompleted}}) {
    SCOPED_TRACE(c.name);
    GLO.BOTON = std::string(44, ' ') + c.mode;
    Load("0001");
    ScriptedDisplay d;
    d.In(kForm).Press("?OK");
    EXPECT_EQ(Open(c.request), c.response);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_TRUE(d.messages().empty());
  }
  GLO.BOTON = "";
}

TEST_F(FrmEmpTest, ARestrictedEmployeeCannotBeSaved) {
  SecuritySetup().Admin("ADMIN");
  Parameter("Restriccion", "S");
  RST.Clear();
  RST.TIPO = "R";
  RST.EMPLEADO = "0001";
  RST.RESTRICCION = 1;
  Put(RST);
  AddEmployee("0001", "111");
  Load("0001");
  ScriptedDisplay d;
  d.In(kForm).Type("?EMP:APELLIDO", "Cambio").Press("?OK").Press("?CANCEL");  // OK does nothing visible
  EXPECT_EQ(Open(kChangeRecord), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_TRUE(d.messages().empty());
  ASSERT_TRUE(Stored("0001"));
  EXPECT_EQ(A_EMP.APELLIDO.str(), "Pérez");
}

// ---- code generation

TEST_F(FrmEmpTest, TheInstallationsCounterGivesNewCodesOfAtLeastFourDigits) {
  SecuritySetup().Admin("ADMIN");
  Parameter("SELF:CnsEmpprefijo", "e ");  // any case, trailing blanks ignored
  GLO.MODULO = "XPEREMD";
  {
    ScriptedDisplay d;
    d.In(kForm).Expect("?EMP:EMPLEADO", "0001").Press("?CANCEL");  // the number stays consumed
    Open(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  {
    ScriptedDisplay d;
    d.In(kForm).Expect("?EMP:EMPLEADO", "0002").Press("?CANCEL");
    Open(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  EXPECT_EQ(GLO.MODULO.str(), "XPEREMD");
  // Past four digits the code takes as many as the number has.
  ASSERT_EQ(CountRows("CNS WHERE MODULO_ = 'CNSEMP'"), 1);
  CNS.Clear();
  CNS.MODULO_ = "CNSEMP";
  ASSERT_EQ(CNS.TryFetch(CNS.CNSLLAVE), 0);
  CNS.CONSECUTIVO = 9999;
  ASSERT_EQ(CNS.Update(), 0);
  {
    ScriptedDisplay d;
    d.In(kForm).Expect("?EMP:EMPLEADO", "10000").Press("?CANCEL");
    Open(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  // A change never advances the counter.
  AddEmployee("0001", "111");
  Load("0001");
  {
    ScriptedDisplay d;
    d.In(kForm).Expect("?EMP:EMPLEADO", "0001").Press("?CANCEL");
    Open(kChangeRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  CNS.Clear();
  CNS.MODULO_ = "CNSEMP";
  ASSERT_EQ(CNS.TryFetch(CNS.CNSLLAVE), 0);
  EXPECT_EQ(CNS.CONSECUTIVO, 10000);
}

TEST_F(FrmEmpTest, WithoutTheSettingTheCodeIsTyped) {
  SecuritySetup().Admin("ADMIN");
  for (const char* value : {"D", "M", "", "X"}) {
    SCOPED_TRACE(value);
    Parameter("SELF:CnsEmpprefijo", value);
    ScriptedDisplay d;
    d.In(kForm).Expect("?EMP:EMPLEADO", "").Press("?CANCEL");
    Open(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(CountRows("CNS"), 0);
  }
}

// ---- opening

TEST_F(FrmEmpTest, ReEntryModeLocksTheDatesAndRetitlesTheWindow) {
  SecuritySetup().Admin("ADMIN");
  int n = 0;
  for (const char* mode : {"C", "c", "C  "}) {
    SCOPED_TRACE(mode);
    std::string code = "R" + std::to_string(++n);
    AddEmployee(code, code);
    Load(code);
    ScriptedDisplay d;
    d.In("Registro de Empleado por Reingreso")
        .ExpectState("?EMP:F_ANTIGUEDAD", "disabled")
        .ExpectState("?BUTTON10", "disabled")
        .ExpectState("?EMP:F_INGRESO", "disabled")
        .ExpectState("?BUTTON9", "disabled")
        .Press("?CANCEL");
    Open(kChangeRecord, mode);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  ScriptedDisplay d;
  d.In(kForm).ExpectState("?EMP:F_INGRESO", "enabled").Press("?CANCEL");
  Load("R1");
  Open(kChangeRecord, "X");
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(d.windows().back().title, kForm);
}

TEST_F(FrmEmpTest, OpeningFillsTheDefaultFundTheVacationDateAndTheWorkerVariableLabels) {
  SecuritySetup().Admin("ADMIN");
  Parameter("Kper:Cdg_ccf", "10");
  DVT.Clear();
  DVT.IDDVT = "1";
  DVT.ETIQUETA_02 = "Bono Anual";
  Put(DVT);
  AddEmployee("0001", "111");  // no fund, no vacation date
  AddEmployee("0002", "222");
  EMP.CDG_CCF = "20";
  ASSERT_EQ(EMP.Update(), 0);
  for (const char* code : {"0001", "0002"}) {
    SCOPED_TRACE(code);
    Load(code);
    ScriptedDisplay d;
    d.In(kForm)
        .Expect("?EMP:CDG_CCF", std::string(code) == "0001" ? "10" : "20")
        .Expect("?EMP:FINGRVAC", "10.01.2020")  // the seniority date, also on a view
        .ExpectState("?EMP:TERCERO", "hidden")   // no Aloha profile without its switch
        .ExpectState("?CALLLOOKUP:17", "hidden")
        .Check([](ui::Window& w) {
          EXPECT_EQ(w[w.Feq("?EMP:VAR_TRA_02:PROMPT")].text, "Bono Anual");
          EXPECT_EQ(w[w.Feq("?EMP:VAR_TRA_01:PROMPT")].text, "Variable del Trabajador 01 :");
        })
        .Press("?CANCEL");
    Open(kViewRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

TEST_F(FrmEmpTest, TheMonthlySalaryOfTheCurrentSalaryRow) {
  SecuritySetup().Admin("ADMIN");
  struct Case {
    const char* payroll;
    double hours;  // of a part-time row; 0 counts as full time
    const char* shown;
  };
  // 15 days of 8 hours, 240 hours a month: 1,500,000 a period is 3,000,000 a
  // month, and 4 of the period's 120 hours a thirtieth of it; a payroll type
  // without a row shows 0 (no division by zero).
  for (Case c : {Case{"Q", 0, "3,000,000.00"}, Case{"Q", 4, "100,000.00"}, Case{"X", 0, "0.00"}}) {
    SCOPED_TRACE(c.payroll);
    HSL.Clear();
    HSL.EMPLEADO = "0001";
    HSL.F_AUMENTO = DATE(1, 1, 2024);
    HSL.SALARIO = 1500000;
    HSL.TIPO_NOM = c.payroll;
    HSL.N_HRS_P = c.hours;
    Put(HSL);
    if (!Stored("0001")) AddEmployee("0001", "111");
    Load("0001");
    EMP.CNSHSL = HSL.CNSHSL;
    ScriptedDisplay d;
    d.In(kForm).Expect("?LOC:SALARIOMES", c.shown).Press("?CANCEL");
    Open(kViewRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

// ---- completion and close

TEST_F(FrmEmpTest, ChangedHoursReachTheCurrentSalaryRowAndTheCloseUpdatesTheLastSalary) {
  // The salary consecutive required: the last-salary update runs on close.
  SecuritySetup().Admin("ADMIN").TableSettings("EMP", "", '1', '0', ' ').FieldSetting("EMP", "?EMP:CNSHSL", "", "",
                                                                                        "00100");
  AddEmployee("0001", "111");
  HSL.Clear();
  HSL.EMPLEADO = "0001";
  HSL.F_AUMENTO = DATE(1, 1, 2023);
  HSL.SALARIO = 1000000;
  HSL.TIPO_NOM = "Q";
  HSL.N_HRS_P = 8;
  Put(HSL);
  long first = HSL.CNSHSL;
  HSL.Clear();
  HSL.EMPLEADO = "0001";
  HSL.F_AUMENTO = DATE(1, 1, 2024);
  HSL.SALARIO = 1200000;
  HSL.TIPO_NOM = "Q";
  HSL.N_HRS_P = 8;
  Put(HSL);
  long latest = HSL.CNSHSL;
  Load("0001");
  EMP.CNSHSL = static_cast<int32_t>(first);
  EMP.JORNADA = "P";
  EMP.N_HRS_P = 8;
  ASSERT_EQ(EMP.Update(), 0);
  ScriptedDisplay d;
  d.In(kForm).ExpectState("?EMP:CNSHSL", "required").Type("?EMP:N_HRS_P", "6").Press("?OK");
  EXPECT_EQ(Open(kChangeRecord), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  A_HSL.Clear();
  A_HSL.CNSHSL = static_cast<int32_t>(first);
  ASSERT_EQ(A_HSL.TryFetch(A_HSL.HSLLLAVE0), 0);
  EXPECT_EQ(A_HSL.N_HRS_P, 6);
  ASSERT_TRUE(Stored("0001"));
  EXPECT_EQ(A_EMP.N_HRS_P, 6);
  EXPECT_EQ(A_EMP.CNSHSL, latest);  // the last-salary update on close
  EXPECT_EQ(A_EMP.F_ULT_SALAR, DATE(1, 1, 2024));
}

// The salary lookup of a new employee: in the history he opens through it
// the clerk adds a raise for someone not stored yet, chooses it, and the saved
// employee points at it. A row added under a code he was then not saved
// under goes with the close.
TEST_F(FrmEmpTest, ANewEmployeeGetsHisRequiredSalaryThroughTheLookup) {
  SecuritySetup().Admin("ADMIN").TableSettings("EMP", "", '1', '0', ' ').FieldSetting("EMP", "?EMP:CNSHSL", "", "",
                                                                                        "00100");
  auto add_raise = [](ScriptedDisplay& d, const char* date) {
    d.In(kForm).Press("?CALLLOOKUP:12");
    d.In("Hístoria Salarial").Press("?Insert:2");
    d.In("Registro de Historia Salarial").Type("?HSL:F_AUMENTO", date).Type("?MEM:SAL_H", "10000").Press("?OK");
  };
  ScriptedDisplay d;
  d.In(kForm).Type("?EMP:EMPLEADO", "0008").Type("?EMP:APELLIDO", "Nuevo").Type("?EMP:F_INGRESO", "01.03.2024");
  ChoosePayroll(d);
  add_raise(d, "01.02.2024");
  d.In("Hístoria Salarial").Press("?Close");  // none chosen
  d.In(kForm).Type("?EMP:EMPLEADO", "0009");
  add_raise(d, "01.03.2024");
  d.In("Hístoria Salarial")
      .Expect("?GLO:EMPLEADO", "0009")
      .Expect("?GLO:NOMBRE", "Nuevo")
      .ChooseRow("?Browse:1", 1)
      .Press("?Select");
  d.In(kForm)
      .Check([](ui::Window&) { EXPECT_GT(EMP.CNSHSL, 0); })
      .Press("?OK");
  EMP.Clear();
  EXPECT_EQ(Open(kInsertRecord), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_TRUE(Stored("0009"));
  A_HSL.Clear();
  A_HSL.CNSHSL = A_EMP.CNSHSL;
  ASSERT_EQ(A_HSL.TryFetch(A_HSL.HSLLLAVE0), 0);
  EXPECT_EQ(CLIP(A_HSL.EMPLEADO.str()), "0009");
  EXPECT_EQ(A_EMP.F_ULT_SALAR, DATE(3, 1, 2024));  // the last-salary update on close
  EXPECT_EQ(CountRows("HSL"), 1);                   // 0008's went with the close
}

// A new employee given up after salary rows were added for him leaves
// neither: the rows written under his code during the insert are deleted
// (the log shows their deletes beside their inserts), an older row under that
// code is not, the current employee is as before, and the salary history of
// the abandoned code no longer opens.
TEST_F(FrmEmpTest, AnAbandonedInsertTakesBackTheSalaryRowsItWrote) {
  SecuritySetup().Admin("ADMIN").TableSettings("HSL", "LOGHSL", '0', '0', ' ');
  HSL.Clear();
  HSL.EMPLEADO = "0009";
  HSL.F_AUMENTO = DATE(1, 1, 2020);
  HSL.SALARIO = 800000;
  HSL.TIPO_NOM = "Q";
  Put(HSL);
  const long older = HSL.CNSHSL;
  int rounds = 0;
  for (bool close : {false, true}) {
    SCOPED_TRACE(close ? "closed" : "cancelled");
    ++rounds;
    GLO.EMPLEADO = "0001";
    {
      ScriptedDisplay d;
      d.In(kForm).Type("?EMP:EMPLEADO", "0009").Type("?EMP:APELLIDO", "Nadie");
      ChoosePayroll(d);
      d.In(kForm).Press("?CALLLOOKUP:12");
      for (const char* date : {"01.02.2024", "01.03.2024"}) {
        d.In("Hístoria Salarial").Press("?Insert:2");
        d.In("Registro de Historia Salarial").Type("?HSL:F_AUMENTO", date).Type("?MEM:SAL_H", "10000").Press("?OK");
      }
      d.In("Hístoria Salarial")
          .Check([](ui::Window&) { EXPECT_EQ(CountRows("HSL WHERE EMPLEADO = '0009'"), 3); })
          .ChooseRow("?Browse:1", 3)
          .Press("?Select");
      if (close)
        d.In(kForm).Close().AnswerMessage(ui::kButtonYes, "¿Desea salir sin grabarlos?");
      else
        d.In(kForm).Press("?CANCEL");
      EMP.Clear();
      EXPECT_EQ(Open(kInsertRecord), kRequestCancelled);
      EXPECT_TRUE(d.Done()) << d.Remaining();
    }
    EXPECT_EQ(CountRows("EMP"), 0);
    EXPECT_EQ(CountRows("HSL"), 1);
    EXPECT_EQ(CountRows("HSL WHERE CNSHSL = " + std::to_string(older)), 1);
    EXPECT_EQ(CountRows("KVFLOG WHERE ARCHIVO = 'HSL' AND ACCION = 1"), 2 * rounds);
    EXPECT_EQ(CountRows("KVFLOG WHERE ARCHIVO = 'HSL' AND ACCION = 3"), 2 * rounds);
    EXPECT_EQ(GLO.EMPLEADO.str(), "0001");

    // Opened afterwards from the menu for the abandoned code: refused.
    GLO.EMPLEADO = "0009";
    ScriptedDisplay d;
    d.AnswerMessage(ui::kButtonOk, "Empleado no encontrado");
    GLOBALREQUEST = 0;
    XPER_BRWHSL();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_TRUE(d.windows().empty());
    EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  }
}

// Regression: the salary row's new hours were kept when the employee's own
// write then failed.
TEST_F(FrmEmpTest, ARefusedEmployeeWriteLeavesTheSalaryRowsHoursAsTheyWere) {
  SecuritySetup().Admin("ADMIN");
  AddEmployee("0001", "111");
  HSL.Clear();
  HSL.EMPLEADO = "0001";
  HSL.F_AUMENTO = DATE(1, 1, 2024);
  HSL.SALARIO = 1000000;
  HSL.TIPO_NOM = "Q";
  HSL.N_HRS_P = 8;
  Put(HSL);
  long row = HSL.CNSHSL;
  Load("0001");
  EMP.CNSHSL = static_cast<int32_t>(row);
  EMP.JORNADA = "P";
  EMP.N_HRS_P = 8;
  ASSERT_EQ(EMP.Update(), 0);
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?EMP:N_HRS_P", "6")
      .Check([](ui::Window&) {
        // Another clerk's change in the meantime: the row the form read is gone.
        A_EMP.Clear();
        A_EMP.EMPLEADO = "0001";
        ASSERT_EQ(A_EMP.TryFetch(A_EMP.EMPLLAVE), 0);
        ASSERT_EQ(A_EMP.TryDelete(), 0);
      })
      .Press("?OK");
  d.AnswerMessage(ui::kButtonOk);  // the write refused
  d.In(kForm).Press("?CANCEL");
  EXPECT_EQ(Open(kChangeRecord), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  A_HSL.Clear();
  A_HSL.CNSHSL = static_cast<int32_t>(row);
  ASSERT_EQ(A_HSL.TryFetch(A_HSL.HSLLLAVE0), 0);
  EXPECT_EQ(A_HSL.N_HRS_P, 8);
}

TEST_F(FrmEmpTest, WithTheSalaryNotRequiredOrACancelTheLastSalaryIsNotUpdated) {
  SecuritySetup().Admin("ADMIN");
  AddEmployee("0001", "111");
  HSL.Clear();
  HSL.EMPLEADO = "0001";
  HSL.F_AUMENTO = DATE(1, 1, 2024);
  HSL.SALARIO = 1200000;
  HSL.TIPO_NOM = "Q";
  Put(HSL);
  Load("0001");
  ScriptedDisplay d;
  d.In(kForm).Press("?OK");
  EXPECT_EQ(Open(kChangeRecord), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_TRUE(Stored("0001"));
  EXPECT_EQ(A_EMP.CNSHSL, 0);
}

TEST_F(FrmEmpTest, TheRestoreKeyGivesAFieldTheValueOfTheLastSavedRecord) {
  SecuritySetup().Admin("ADMIN");
  {
    ScriptedDisplay d;
    d.In(kForm).Type("?EMP:EMPLEADO", "0001").Type("?EMP:APELLIDO", "Ramírez").Type("?EMP:F_INGRESO", "01.03.2024");
    ChoosePayroll(d);
    d.In(kForm).Press("?OK");
    ASSERT_EQ(Open(kInsertRecord), kRequestCompleted);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  ScriptedDisplay d;
  d.In(kForm)
      .Check([](ui::Window& w) {
        // Every entry, drop list, text box, option and display of an EMP field.
        int bound = 0;
        for (const auto& c : w.controls())
          if (c->use.IsSet() && c->kind != ui::ControlKind::kPrompt && c->name.rfind("?EMP:", 0) == 0) ++bound;
        EXPECT_EQ(bound, 96);
      })
      .Expect("?EMP:APELLIDO", "")
      .Key(ui::kHistoryKey, "?EMP:APELLIDO")
      .Expect("?EMP:APELLIDO", "Ramírez")
      .Key(ui::kHistoryKey, "?EMP:CLASE_NOM")  // a display bound to a field restores too
      .Expect("?EMP:CLASE_NOM", "01")
      .Press("?CANCEL");
  Open(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(FrmEmpTest, TheCodeAndTheDocumentLocks) {
  struct Case {
    const char* permite;  // "Kper:PermiteChgEmp"
    int request;
    bool derived;
    const char* code, *document;
  };
  const Case cases[] = {
      {"N", kChangeRecord, false, "disabled", "enabled"},
      {"s", kChangeRecord, false, "enabled", "enabled"},
      {"N", kInsertRecord, false, "enabled", "enabled"},
      {"N", kChangeRecord, true, "disabled", "disabled"},  // a derived employee keeps the principal's document
  };
  SecuritySetup().Admin("ADMIN");
  AddEmployee("0001", "111");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.permite) + " " + std::to_string(c.request) + (c.derived ? " derived" : ""));
    Parameter("Kper:PermiteChgEmp", c.permite);
    Load("0001");
    if (c.derived) EMP.IDEMPLEADOOR = "0009";
    ScriptedDisplay d;
    d.In(kForm).ExpectState("?EMP:EMPLEADO", c.code).ExpectState("?EMP:DOCTO_IDENT", c.document).Press("?CANCEL");
    GLOBALREQUEST = c.request;
    XPER_FRMEMP("");
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

// ---- settings

TEST_F(FrmEmpTest, FieldSettingsRelabelHideDisableAndRequire) {
  SecuritySetup()
      .User("ANA", "G1")
      .Grant("xper:frmEMP", 1, 1, 0, 0)
      .TableSettings("EMP", "", '1', '1', ' ')
      .FieldSetting("EMP", "?EMP:APELLIDO", "G1", "Apellidos", "00000")
      .FieldSetting("EMP", "?EMP:LIBRETA", "G1", "", "10010")   // hidden, not disabled
      .FieldSetting("EMP", "?EMP:DISTRITO", "G1", "", "10000")  // disabled
      .FieldSetting("EMP", "?EMP:TURNO", "G1", "", "00100")     // required
      .FieldSetting("EMP", "?EMP:CELULAR", "G1", "", "00001");  // not changeable on a change
  AddEmployee("0001", "111");
  auto expect = [](ScriptedDisplay& d, const char* celular) {
    d.In(kForm)
        .Check([](ui::Window& w) { EXPECT_EQ(w[w.Feq("?EMP:APELLIDO:PROMPT")].text, "Apellidos"); })
        .ExpectState("?EMP:LIBRETA", "hidden")
        .ExpectState("?EMP:DISTRITO", "disabled")
        .ExpectState("?EMP:TURNO", "required")
        .ExpectState("?EMP:CELULAR", celular)
        .Press("?CANCEL");
  };
  {
    ScriptedDisplay d;
    expect(d, "enabled");
    Open(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  Load("0001");
  ScriptedDisplay d;
  expect(d, "disabled");
  Open(kChangeRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(FrmEmpTest, ControlRightsHideOrDisableByTheNamesTheLibraryKeeps) {
  SecuritySetup()
      .User("ANA", "G1")
      .Grant("xper:frmEMP", 1, 1, 0, 0)
      .ControlRight("xper:frmEMP", "?CallLookup:4", "G1", "1 ")  // hidden
      .ControlRight("xper:frmEMP", "?Button11", "G1", "1D")      // disabled
      .ControlRight("xper:frmEMP", "?Tab:5", "G1", "1 ")
      .ControlRight("xper:frmEMP", "?EMP:NOMBRE", "G1", "2X");   // disabled on a change only
  AddEmployee("0001", "111");
  {
    ScriptedDisplay d;
    d.In(kForm)
        .ExpectState("?CALLLOOKUP:4", "hidden")
        .ExpectState("?BUTTON11", "disabled")
        .ExpectState("?TAB:5", "hidden")
        .ExpectState("?EMP:NOMBRE", "enabled")
        .Press("?CANCEL");
    Open(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  Load("0001");
  ScriptedDisplay d;
  d.In(kForm).ExpectState("?EMP:NOMBRE", "disabled").ExpectState("?TAB:5", "hidden").Press("?CANCEL");
  Open(kChangeRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(FrmEmpTest, TheSecurityEditorKeyNamesTheForm) {
  SecuritySetup().Admin("ADMIN");
  ScriptedDisplay d;
  d.In(kForm).Key(ui::kAltF12);
  d.AnswerMessage(ui::kButtonCancel, "Define Seguridad en KPER| para el Procedimiento :| ? xper:frmEMP");
  d.In(kForm).Press("?CANCEL");
  Open(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(d.messages()[0].caption.substr(0, 13), "KPER VERSION ");
}

TEST_F(FrmEmpTest, TableSettingsCanRefuseTheFormAndRightsCanRefuseIt) {
  SecuritySetup().Admin("ADMIN").TableSettings("EMP", "", ' ', ' ', '1');
  ScriptedDisplay d;
  EXPECT_NE(Open(kInsertRecord), kRequestCompleted);
  EXPECT_TRUE(d.messages().empty());
  EXPECT_EQ(EMP.use_count(), 0);
  SecuritySetup().User("ANA", "G1").Refuse("xper:frmEMP");
  EXPECT_NE(Open(kInsertRecord), kRequestCompleted);
  EXPECT_EQ(d.windows().size(), 1u);  // only the first opening showed its window
}

}  // namespace
}  // namespace kper
