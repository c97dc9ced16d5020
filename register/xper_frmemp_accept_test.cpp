// The employee form's field acceptance through the scripted display against a
// real database: every coded field's lookup on accept and from its button,
// the duplicate, age and contract-type checks, the date rules, the payroll
// and company-bank defaults, the neighbourhood, and bad input.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/data/testing/test_database.h"
#include "platform/runtime/cp1252.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"
#include "register/xper_frmemp.h"
#include "register/xper_frmemp_fixture.h"

namespace kper {
namespace {

using testing::CountRows;
using testing::FrmEmpTest;
using testing::SecuritySetup;
using ui::ScriptedDisplay;

const char* kForm = "Registro de Empleados";

// ---- coded fields

// What a field needs before the clerk can reach it.
enum class Needs {
  kNothing,
  kAloha,          // the Aloha profile shows only with its switch on
  kVacationClass,  // the vacation class only where each employee has one
  kBankForm,       // the employee's bank only for a payment form into an account
  kChequeForm,     // the company's bank for the installation's cheque form
};

struct LookupCase {
  const char* entry;
  const char* button;
  const char* window;   // the lookup's title
  const char* missing;  // a code its table does not hold
  const char* chosen;   // the field after choosing the lookup's first row
  Needs needs = Needs::kNothing;
};

void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.entry; }

class FrmEmpLookupTest : public FrmEmpTest, public ::testing::WithParamInterface<LookupCase> {};

// A missing code opens the lookup, and a cancelled lookup returns to the
// field with the code as typed; the button opens it too, and its choice
// replaces the field.
TEST_P(FrmEmpLookupTest, AMissingCodeOpensTheLookupAndTheButtonChooses) {
  const LookupCase& c = GetParam();
  SecuritySetup().Admin("ADMIN");
  if (c.needs == Needs::kAloha) Parameter("Emp:CodigoAloha", "S");
  if (c.needs == Needs::kVacationClass) VSY.MNJ_VACACIONES = "E";
  if (c.needs == Needs::kChequeForm) {
    Parameter("Emp:Bco_Cheques", "S");
    Parameter("Emp:FPG_Cheques", "EF");
  }
  if (c.needs == Needs::kBankForm) {
    BCU.Clear();  // the bank as a whole, for an employee without a branch
    BCU.BANCO = "07";
    Put(BCU);
  }
  AddEmployee("0001", "111");  // the only employee the superior's lookup offers
  ScriptedDisplay d;
  if (c.needs == Needs::kBankForm) d.In(kForm).Type("?EMP:FORMAPAGO", "TR");
  if (c.needs == Needs::kChequeForm) d.In(kForm).Type("?EMP:FORMAPAGO", "EF");
  d.In(kForm).Type(c.entry, c.missing);
  d.In(c.window).Press("?Close");
  d.In(kForm)
      .Check([&c](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq(c.entry)); })
      .Expect(c.entry, c.missing)
      .Press(c.button);
  d.In(c.window).ChooseRow("?Browse:1", 1).Press("?Select");
  d.In(kForm).Expect(c.entry, c.chosen).Type(c.entry, c.chosen).Press("?CANCEL");  // a valid code opens nothing
  Open(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

INSTANTIATE_TEST_SUITE_P(
    CodedFields, FrmEmpLookupTest,
    ::testing::Values(
        LookupCase{"?EMP:CIUDAD_N", "?CALLLOOKUP:4", "Ciudades", "99999", "11001"},
        LookupCase{"?EMP:CLASE_DOCTO", "?CALLLOOKUP:2", "Clases de Documento de Identidad", "Z", "C"},
        LookupCase{"?EMP:EXPEDIDO_EN", "?CALLLOOKUP:3", "Ciudades", "99999", "11001"},
        LookupCase{"?EMP:CIUDAD", "?CALLLOOKUP", "Ciudades", "99999", "11001"},
        LookupCase{"?EMP:CIUDAD_TRABAJA", "?CALLLOOKUP:10", "Ciudades", "99999", "11001"},
        LookupCase{"?EMP:TIPO_COTIZANTE", "?CALLLOOKUP:6", "Tipos de Cotizante", "99", "01"},
        LookupCase{"?EMP:TERCERO", "?CALLLOOKUP:17", "Perfiles Aloha", "NADIE", "MESERO", Needs::kAloha},
        LookupCase{"?EMP:IDPROFESION", "?CALLLOOKUP:8", "Profesiones", "77", "12"},
        LookupCase{"?EMP:TP_CONTR", "?CALLLOOKUP:13", "Tipos de Contrato", "ZZ", "FI"},
        LookupCase{"?EMP:JEFE_INMEDIATO", "?CALLLOOKUP:5", "Empleados", "9999", "0001"},
        LookupCase{"?EMP:CDG_CCF", "?CALLLOOKUP:16", "Cajas de Compensación Familiar", "99", "10"},
        LookupCase{"?EMP:TIPO_NOM", "?CALLLOOKUP:7", "Nóminas", "Z", "Q"},
        LookupCase{"?EMP:TURNO", "?CALLLOOKUP:18", "Turnos", "Z", "D"},
        LookupCase{"?EMP:HORARIO", "?CALLLOOKUP:19", "Horarios", "Z", "N"},
        LookupCase{"?EMP:CLASE_VAC", "?CALLLOOKUP:15", "Clases de Vacaciones", "Z", "G", Needs::kVacationClass},
        LookupCase{"?EMP:REL_LABORAL", "?CALLLOOKUP:14", "Relaciones Laborales", "ZZ", "L50"},
        LookupCase{"?EMP:REL_SINDICAL", "?CALLLOOKUP:11", "Relaciones Sindicales", "ZZ", "NS"},
        LookupCase{"?EMP:FORMAPAGO", "?CALLLOOKUP:20", "Formas de Pago", "ZZ", "EF"},
        LookupCase{"?EMP:BANCO", "?CALLLOOKUP:21", "Bancos", "99", "07", Needs::kBankForm},
        LookupCase{"?EMP:BANCO_G", "?CALLLOOKUP:22", "Bancos", "99", "07", Needs::kChequeForm},
        LookupCase{"?EMP:CCOSTO", "?BUTTON44", "Valores de la Estructura", "999", "100"},
        LookupCase{"?EMP:DIVISION", "?BUTTON20", "Valores de la Estructura por Compañía", "ZZZ", "ADM"},
        LookupCase{"?EMP:OFICIO", "?CALLLOOKUP:24", "Oficios", "99", "25"}),
    [](const ::testing::TestParamInfo<LookupCase>& info) {
      std::string name;
      for (char ch : std::string(info.param.entry).substr(5))
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
      return name;
    });

TEST_F(FrmEmpTest, ABlankCodeIsAcceptedWithoutALookupUnlessASettingRequiresIt) {
  SecuritySetup().Admin("ADMIN").TableSettings("EMP", "", '1', '0', ' ').FieldSetting("EMP", "?EMP:TURNO", "", "",
                                                                                        "00100");
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?EMP:CIUDAD_N", "11001")
      .Expect("?LOS:DSCNACE", "Bogotá")
      .Type("?EMP:CIUDAD_N", "")  // no lookup; the descriptions follow
      .Expect("?LOS:DSCNACE", "")
      .Type("?EMP:IDPROFESION", "0")  // a profession 0 is blank
      .Type("?EMP:TURNO", "");        // required: looked up with a blank code
  d.In("Turnos").ChooseRow("?Browse:1", 1).Press("?Select");
  d.In(kForm).Expect("?EMP:TURNO", "D").Press("?CANCEL");
  Open(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(FrmEmpTest, TheSalaryLookupOffersOnlyThisEmployeesRows) {
  SecuritySetup().Admin("ADMIN");
  AddEmployee("0001", "111");
  AddEmployee("0002", "222");
  HSL.Clear();
  HSL.EMPLEADO = "0002";
  HSL.F_AUMENTO = DATE(1, 1, 2024);
  HSL.SALARIO = 900000;
  HSL.TIPO_NOM = "Q";
  Put(HSL);
  long others = HSL.CNSHSL;
  HSL.Clear();
  HSL.EMPLEADO = "0001";
  HSL.F_AUMENTO = DATE(1, 1, 2024);
  HSL.SALARIO = 1500000;
  HSL.TIPO_NOM = "Q";
  Put(HSL);
  long own = HSL.CNSHSL;
  Load("0001");
  ScriptedDisplay d;
  // Another employee's row is not his: the lookup of his own rows opens.
  d.In(kForm).Type("?EMP:CNSHSL", std::to_string(others));
  d.In("Hístoria Salarial").ChooseRow("?Browse:1", 1).Press("?Select");
  // The button opens it too, for an employee whose payroll type exists.
  d.In(kForm).Expect("?EMP:CNSHSL", std::to_string(own)).Press("?CALLLOOKUP:12");
  d.In("Hístoria Salarial").Check([](ui::Window& w) { EXPECT_EQ(w.Find("?Browse:1")->source->Rows(), 1u); });
  d.In("Hístoria Salarial").Press("?Close");
  d.In(kForm).Expect("?EMP:CNSHSL", std::to_string(own)).Press("?CANCEL");
  Open(kChangeRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_TRUE(d.messages().empty());
  EXPECT_EQ(GLO.EMPLEADO.str(), "0001");
}

TEST_F(FrmEmpTest, PayrollDefaultsFillOnlyTheCompanyBankLeftBlank) {
  SecuritySetup().Admin("ADMIN");
  Parameter("Emp:Bco_Cheques", "S");  // paid by cheque from the company's bank
  Parameter("Emp:FPG_Cheques", "EF");
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?EMP:FORMAPAGO", "EF")
      .Type("?EMP:BANCO_G", "07")
      .Type("?EMP:CTA_BCO_G", "555");
  ChoosePayroll(d);
  d.In(kForm)
      .Expect("?EMP:CLASE_NOM", "01")
      .Expect("?EMP:CTA_BCO_G", "555")  // kept
      .Expect("?EMP:SUCURSAL_G", "01")  // blank: the payroll's
      .Press("?CANCEL");
  Open(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(FrmEmpTest, ACancelledPayrollLookupLeavesTheClassAndTheCompanyBank) {
  SecuritySetup().Admin("ADMIN");
  ScriptedDisplay d;
  ChoosePayroll(d);
  d.In(kForm).Expect("?EMP:CLASE_NOM", "01").Check([](ui::Window&) {
    // What another read left in the payroll buffer.
    NOM.CLASE_NOM = "77";
    NOM.BANCO = "99";
  });
  d.In(kForm).Press("?CALLLOOKUP:7");
  d.In("Nóminas").Press("?Close");
  d.In(kForm)
      .Expect("?EMP:CLASE_NOM", "01")
      .Check([](ui::Window&) { EXPECT_NE(CLIP(EMP.BANCO_G.str()), "99"); })
      .Press("?CANCEL");
  Open(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(FrmEmpTest, CompanyBankOfABankPaymentFormNeedsItsBranchAndAccount) {
  SecuritySetup().Admin("ADMIN");
  FPF.Clear();
  FPF.FORMAPAGO = "CB";
  FPF.IND_BANCO = "S";
  Put(FPF);
  ScriptedDisplay d;
  d.In(kForm).Type("?EMP:FORMAPAGO", "CB").Type("?EMP:BANCO_G", "07");
  d.AnswerMessage(ui::kButtonOk, "Sucursal No definida");  // the bank has no branch row
  d.AnswerMessage(ui::kButtonOk, "Cuenta No definida");
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?EMP:BANCO_G")); })
      .Press("?CANCEL");
  Open(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(d.messages().size(), 2u);
  EXPECT_EQ(d.messages()[0].caption, "");
}

TEST_F(FrmEmpTest, ANeighbourhoodStaysOnlyForTheCityItBelongsTo) {
  SecuritySetup().Admin("ADMIN");
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?EMP:CIUDAD", "11001")
      .Type("?EMP:BARRIO", "CH")
      .Type("?EMP:CIUDAD", "11001")  // accepted again: the neighbourhood exists there
      .Expect("?EMP:BARRIO", "CH")
      .Expect("?LOC:DSCBARRIO", "Chapinero")
      .Type("?EMP:CIUDAD", "05001")  // typed: it does not exist for Medellín
      .Expect("?EMP:BARRIO", "")
      .Expect("?LOC:DSCBARRIO", "")
      .Expect("?LOC:DSCCIUDAD", "Medellín")
      .Press("?CANCEL");
  Open(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// A code whose lookup was cancelled stays as typed, and the description beside
// it is that code's: none, not the previous city's name.
TEST_F(FrmEmpTest, ACityWhoseLookupWasCancelledShowsNoDescription) {
  struct Case {
    const char* entry;
    const char* description;
  };
  SecuritySetup().Admin("ADMIN");
  for (Case c : {Case{"?EMP:CIUDAD_N", "?LOS:DSCNACE"}, Case{"?EMP:CIUDAD", "?LOC:DSCCIUDAD"}}) {
    SCOPED_TRACE(c.entry);
    ScriptedDisplay d;
    d.In(kForm)
        .Type("?EMP:CIUDAD", "11001")
        .Type("?EMP:BARRIO", "CH")
        .Type(c.entry, "11001")
        .Expect(c.description, "Bogotá")
        .Type(c.entry, "99999");
    d.In("Ciudades").Press("?Close");
    d.In(kForm).Expect(c.entry, "99999").Expect(c.description, "");
    if (std::string(c.entry) == "?EMP:CIUDAD") d.In(kForm).Expect("?LOC:DSCBARRIO", "");
    d.In(kForm).Press("?CANCEL");
    Open(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

// ---- duplicate, age and contract-type checks

TEST_F(FrmEmpTest, ANewEmployeesExistingCodeIsReportedWithHisPayrollDivisionAndState) {
  SecuritySetup().Admin("ADMIN");
  AddEmployee("0001", "111");
  ScriptedDisplay d;
  d.In(kForm).Type("?EMP:EMPLEADO", "0001");
  d.AnswerMessage(ui::kButtonOk);
  d.In(kForm).Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?EMP:EMPLEADO")); }).Press("?CANCEL");
  Open(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(d.messages().size(), 1u);
  EXPECT_EQ(d.messages()[0].text, "Empleado Ya Existe  | En la nomina Q01 | Divison ADM | Estado ");
  EXPECT_EQ(d.messages()[0].caption, "Atencion Revise");
  EXPECT_EQ(d.messages()[0].icon, ui::Icon::kInformation);
  EXPECT_EQ(d.messages()[0].buttons, ui::kButtonOk);
}

TEST_F(FrmEmpTest, AnExistingDocumentIsReportedAndHoldsTheFocusUnlessTheCodeSettingSaysOtherwise) {
  struct Case {
    const char* prefix;
    bool focus_back;
  };
  SecuritySetup().Admin("ADMIN");
  AddEmployee("0001", "111");
  for (Case c : {Case{"", true}, Case{"E", false}, Case{"m", false}}) {
    SCOPED_TRACE(c.prefix);
    Parameter("SELF:CnsEmpprefijo", c.prefix);
    ScriptedDisplay d;
    // With "E" the form proposes a code of its own: the clerk types over it.
    d.In(kForm).Type("?EMP:EMPLEADO", "0002").Type("?EMP:DOCTO_IDENT", "111");
    d.AnswerMessage(ui::kButtonOk, "Documento de Identiad Ya Existe");
    d.In(kForm)
        .Check([&c](ui::Window& w) { EXPECT_EQ(w.focus() == w.Feq("?EMP:DOCTO_IDENT"), c.focus_back); })
        .Press("?CANCEL");
    GLOBALREQUEST = kInsertRecord;
    EMP.Clear();
    XPER_FRMEMP("");
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(d.messages().back().caption, "Revise");
  }
}

// The duplicate check warns when the clerk accepts the code or the document;
// completing the form does not run it again, so a document already on file
// does not keep a new employee from being saved, while a code already on
// file is still refused by the write itself.
TEST_F(FrmEmpTest, TheDuplicateCheckDoesNotRunAgainWhenTheFormIsCompleted) {
  SecuritySetup().Admin("ADMIN");
  AddEmployee("0001", "111");
  {
    ScriptedDisplay d;
    d.In(kForm).Type("?EMP:EMPLEADO", "0002").Type("?EMP:DOCTO_IDENT", "111");
    d.AnswerMessage(ui::kButtonOk, "Documento de Identiad Ya Existe");
    d.In(kForm).Type("?EMP:F_INGRESO", "01.03.2024");
    ChoosePayroll(d);
    d.In(kForm).Press("?OK");
    EXPECT_EQ(Open(kInsertRecord), kRequestCompleted);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(d.messages().size(), 1u);
    ASSERT_TRUE(Stored("0002"));
    EXPECT_EQ(A_EMP.DOCTO_IDENT.str(), "111");
  }
  ScriptedDisplay d;
  d.In(kForm).Type("?EMP:EMPLEADO", "0001");
  d.AnswerMessage(ui::kButtonOk, "Empleado Ya Existe");
  d.In(kForm).Type("?EMP:F_INGRESO", "01.03.2024");
  ChoosePayroll(d);
  d.In(kForm).Type("?EMP:APELLIDO", "Otro").Press("?OK");
  d.AnswerMessage(ui::kButtonOk);  // the write refuses the code
  d.In(kForm).Press("?CANCEL");
  EXPECT_EQ(Open(kInsertRecord), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("EMP WHERE EMPLEADO = '0001'"), 1);
  ASSERT_TRUE(Stored("0001"));
  EXPECT_EQ(A_EMP.APELLIDO.str(), "Pérez");
}

TEST_F(FrmEmpTest, ACedulaSettingReplacesTheDocumentByTheCodeAndAChangeLooksNothingUp) {
  SecuritySetup().Admin("ADMIN");
  Parameter("Kper:ActCedula", "s");
  AddEmployee("0001", "111");
  {
    ScriptedDisplay d;
    d.In(kForm)
        .Type("?EMP:DOCTO_IDENT", "555")
        .Type("?EMP:EMPLEADO", "0002")
        .Expect("?EMP:DOCTO_IDENT", "0002")
        .Press("?CANCEL");
    Open(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  AddEmployee("0003", "333");
  Load("0003");
  ScriptedDisplay d;
  d.In(kForm).Type("?EMP:DOCTO_IDENT", "111").Expect("?EMP:DOCTO_IDENT", "111").Press("?CANCEL");
  Open(kChangeRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_TRUE(d.messages().empty());
}

TEST_F(FrmEmpTest, ABirthDateOutsideTheAgeLimitsIsReported) {
  struct Case {
    long lower, upper;
    long days_old;  // 0: no birth date
    bool reported;
  };
  const Case cases[] = {
      {18, 65, 18 * 365, false},      // exactly 18.0: in range
      {18, 65, 6534, true},           // 17.9
      {18, 65, 23798, true},          // 65.2
      {18, 65, 30 * 365, false},
      {0, 65, 0, true},               // no birth date: a very large age
      {0, 0, 6534, false},            // no limits
  };
  SecuritySetup().Admin("ADMIN");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.days_old));
    Parameter("Kper:CtrolEdadInf", std::to_string(c.lower));
    Parameter("Kper:CtrolEdadSup", std::to_string(c.upper));
    std::string typed = c.days_old ? Shown(TODAY() - c.days_old) : "";
    ScriptedDisplay d;
    d.In(kForm).Type("?EMP:F_NACE", typed.empty() ? " " : typed);
    if (c.reported) d.AnswerMessage(ui::kButtonOk, "Favor revisar fecha de nacimiento");
    d.In(kForm).Expect("?EMP:F_NACE", typed).Press("?CANCEL");  // the date stays as entered
    Open(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    if (c.reported) {
      EXPECT_EQ(d.messages().back().caption, "Revise");
    }
  }
}

TEST_F(FrmEmpTest, AContractTypeWithoutExpiryClearsAndHidesTheExpiryDate) {
  SecuritySetup().Admin("ADMIN");
  {
    ScriptedDisplay d;
    d.In(kForm)
        .Type("?EMP:F_INGRESO", "01.01.2024")
        .Type("?EMP:TP_CONTR", "FI")
        .Expect("?EMP:DIAS_PRUEBA", "60")
        .ExpectState("?EMP:F_VCMT_CONTR", "visible")
        .Type("?EMP:F_VCMT_CONTR", "30.03.2024")
        .Expect("?EMP:DIAS_PRUEBA", "18")  // a fifth of a 90-day term
        .Type("?EMP:TP_CONTR", "IN")
        .ExpectState("?EMP:F_VCMT_CONTR", "hidden")
        .ExpectState("?BUTTON111", "hidden")
        .Type("?EMP:TP_CONTR", "FI")
        .ExpectState("?EMP:F_VCMT_CONTR", "visible")
        .Expect("?EMP:F_VCMT_CONTR", "")  // shown again, empty
        .Press("?CANCEL");
    Open(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  // Days already set and the type the form opened with: the expiry date
  // alone does not recompute them.
  AddEmployee("0001", "111");
  EMP.TP_CONTR = "FI";
  EMP.DIAS_PRUEBA = 10;
  ASSERT_EQ(EMP.Update(), 0);
  Load("0001");
  ScriptedDisplay d;
  d.In(kForm).Type("?EMP:F_VCMT_CONTR", "30.03.2020").Expect("?EMP:DIAS_PRUEBA", "10").Press("?CANCEL");
  Open(kChangeRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// ---- dates

TEST_F(FrmEmpTest, TheSeniorityControlRefusesPastDatesOnANewEmployee) {
  SecuritySetup().Admin("ADMIN");
  Parameter("Kper:MnjCtrol_Ant", "S");
  Parameter("Kper:Ctrol_AntADMIN", "s");
  std::string yesterday = Shown(TODAY() - 1);
  ScriptedDisplay d;
  d.In(kForm).Type("?EMP:F_INGRESO", yesterday);
  d.AnswerMessage(ui::kButtonOk, "Fecha de Ingreso no puede ser anterior a la fecha Actual");
  d.In(kForm)
      .Expect("?EMP:F_INGRESO", Shown(TODAY()))
      .Expect("?EMP:F_ANTIGUEDAD", Shown(TODAY()))
      .Type("?EMP:F_ANTIGUEDAD", yesterday);
  d.AnswerMessage(ui::kButtonOk, "Fecha de antiguedad no puede ser anterior a la fecha Actual");
  d.In(kForm)
      .Expect("?EMP:F_ANTIGUEDAD", yesterday)  // stays as entered
      .Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?EMP:F_ANTIGUEDAD")); })
      .Type("?EMP:F_INGRESO", Shown(TODAY()))  // today passes
      .Press("?CANCEL");
  Open(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(d.messages().size(), 2u);
  EXPECT_EQ(d.messages()[0].caption, "Revise0");
}

TEST_F(FrmEmpTest, CalendarButtonsStoreTheChosenDate) {
  SecuritySetup().Admin("ADMIN");
  ScriptedDisplay d;
  d.In(kForm).Press("?BUTTON9");
  d.AnswerDate(DATE(6, 15, 2023));
  d.In(kForm).Expect("?EMP:F_INGRESO", "15.06.2023").Expect("?EMP:F_ANTIGUEDAD", "15.06.2023").Press("?BUTTON112");
  d.AnswerDate(std::nullopt);  // cancelled: the date stays
  d.In(kForm).Expect("?EMP:FINGRVAC", "15.06.2023").Press("?CANCEL");
  Open(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// ---- bad input

TEST_F(FrmEmpTest, BadInputNeverReachesTheRow) {
  SecuritySetup().Admin("ADMIN");
  ScriptedDisplay d;
  d.In(kForm).Type("?EMP:EMPLEADO", "0005").Type("?EMP:F_INGRESO", "01.03.2024");
  ChoosePayroll(d);
  d.In(kForm).Type("?EMP:F_NACE", "31.02.2000");  // not a date
  d.AnswerMessage(ui::kButtonOk, "no es una fecha");
  d.In(kForm).Type("?EMP:F_NACE", "01.02.2000").Type("?EMP:P_CARGO", "dos");  // not a number
  d.AnswerMessage(ui::kButtonOk, "no es un número");
  d.In(kForm).Type("?EMP:P_CARGO", "123");  // more than the entry's two digits
  d.AnswerMessage(ui::kButtonOk, "no es un número");
  d.In(kForm)
      .Type("?EMP:P_CARGO", "12")
      .Type("?EMP:IDPROFESION", "99999999999999");  // no more digits than the field holds
  d.In("Profesiones").Press("?Close");
  d.In(kForm)
      .Expect("?EMP:IDPROFESION", "999,999,999")
      .Type("?EMP:IDPROFESION", "12")
      .Type("?EMP:APELLIDO", std::string(200, 'x'))  // the entry takes 25
      .Press("?OK");
  EXPECT_EQ(Open(kInsertRecord), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_TRUE(Stored("0005"));
  EXPECT_EQ(A_EMP.F_NACE, DATE(2, 1, 2000));
  EXPECT_EQ(A_EMP.P_CARGO, 12);
  EXPECT_EQ(A_EMP.IDPROFESION, 12);
  EXPECT_EQ(A_EMP.APELLIDO.str(), std::string(25, 'x'));
}

// Leaving the form abandons a wrong value in the focused entry, whether or
// not it was refused before, and never refuses it again: Cancel closes the
// form (nothing was stored), the close box asks before the typing goes.
TEST_F(FrmEmpTest, AWrongValueInTheFocusedEntryDoesNotHoldTheFormOpen) {
  SecuritySetup().Admin("ADMIN");
  for (bool refused_before : {false, true}) {
    for (bool close_box : {false, true}) {
      SCOPED_TRACE(std::string(refused_before ? "refused before, " : "") + (close_box ? "close box" : "Cancel"));
      ScriptedDisplay d;
      d.In(kForm).TypeOnly("?EMP:F_NACE", "31.02.2000");
      if (refused_before) {
        d.In(kForm).Leave("?EMP:F_NACE");
        d.AnswerMessage(ui::kButtonOk, "no es una fecha válida");
      }
      if (close_box)
        d.In(kForm).Close();
      else
        d.In(kForm).Press("?CANCEL");
      if (close_box) d.AnswerMessage(ui::kButtonYes, "¿Desea salir sin grabarlos?");
      EXPECT_EQ(Open(kInsertRecord), kRequestCancelled);
      EXPECT_TRUE(d.Done()) << d.Remaining();
      EXPECT_EQ(d.messages().size(), (refused_before ? 1u : 0u) + (close_box ? 1u : 0u));
    }
  }
  EXPECT_EQ(CountRows("EMP"), 0);
}

TEST_F(FrmEmpTest, HostileTextsAreStoredAsTheFieldHoldsThemOrRefusedAtTheEntry) {
  SecuritySetup().Admin("ADMIN");
  int n = 0;
  for (const auto& h : testing::HostileTexts()) {
    SCOPED_TRACE(h.name);
    std::string code = "H" + std::to_string(++n);
    std::string typed = Cut(h.utf8, 25);
    // A one-line entry refuses what the record cannot hold and any control
    // character (a NUL, a tab, a line break), never cutting at a NUL.
    bool controls =
        std::any_of(typed.begin(), typed.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x20; });
    bool fits = FitsCp1252(typed) && !controls;
    ScriptedDisplay d;
    d.In(kForm).Type("?EMP:EMPLEADO", code).Type("?EMP:F_INGRESO", "01.03.2024");
    ChoosePayroll(d);
    d.In(kForm).Type("?EMP:APELLIDO", h.utf8);
    if (!fits) {
      d.AnswerMessage(ui::kButtonOk);
      d.In(kForm).Type("?EMP:APELLIDO", "Válido");
    }
    d.In(kForm).Press("?OK");
    EXPECT_EQ(Open(kInsertRecord), kRequestCompleted);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    ASSERT_TRUE(Stored(code));
    CString<161> expected;
    expected = fits ? typed : std::string("Válido");
    EXPECT_EQ(A_EMP.APELLIDO.str(), CLIP(expected.str()));  // stored without trailing blanks
  }
  EXPECT_EQ(CountRows("EMP"), n);
}

}  // namespace
}  // namespace kper
