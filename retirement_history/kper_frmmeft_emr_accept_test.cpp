// The retirement-history form's field acceptance through the scripted display
// against a real database: every coded field's check and lookup, the city and
// its barrio, the dates under the seniority control, the banks, the salary,
// the payment period, the administrators OK leaves alone, the structure
// fields through the employee form's engine, and the Aloha code.
#include <gtest/gtest.h>

#include <cctype>

#include "platform/runtime/picture.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"
#include "register/aloha_code.h"
#include "register/structure_fields.h"
#include "retirement_history/kper_frmmeft_emr.h"
#include "retirement_history/testing/retirement_fixture.h"

namespace kper {
namespace {

using testing::CountRows;
using ui::ScriptedDisplay;

constexpr const char* kForm = "Registro de Historia de Retiro";

std::string Shown(Date d) { return CLIP(FORMAT(d, "@d6.")); }

class AcceptTest : public testing::RetirementFixture {
 protected:
  void SetUp() override {
    RetirementFixture::SetUp();
    HSL.Clear();
    HSL.EMPLEADO = "0001";
    HSL.TIPO_NOM = "01";
    HSL.SALARIO = 1000000;
    HSL.F_AUMENTO = DATE(1, 1, 2024);
    HSL.TPSALARIO = "N";
    Put(HSL);
  }

  // A new row of the current employee, as the browse opens the form for it.
  static void Insert() {
    MEFT.Clear();
    MEFT.EMPLEADO = EMP.EMPLEADO;
    GLOBALREQUEST = kInsertRecord;
    KPER_FRMMEFT_EMR();
  }
  static void Change() {
    AddRow("0001", DATE(1, 1, 2021));
    GLOBALREQUEST = kChangeRecord;
    KPER_FRMMEFT_EMR();
  }
  static void Focused(ScriptedDisplay& d, const std::string& entry) {
    d.In(kForm).Check([entry](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq(entry)) << entry; });
  }
  // A structure level in use for the employee table: its name, code, and
  // the employee field the installation lists it under.
  static void Level(const std::string& name, const std::string& code, const std::string& field, int per_company = 0) {
    static int order = 0;
    Put(DTR, {{"CLASIFICA", name}, {"INDICE", code}, {"IND_CIA", std::to_string(per_company)}});
    Put(DTRT, {{"TABLA", "EMP"},
               {"CLASIFICA", name},
               {"CAMPO", "EMP." + field},
               {"ORDEN", std::to_string(++order)},
               {"SELECCION", "1"}});
  }
  static void Execute(const std::string& sql) {
    data::Statement st(data::Connection::Main());
    ASSERT_TRUE(st.Run(sql)) << sql << ": " << st.error().message;
  }
  static void Value(const std::string& level, const std::string& code, const std::string& description) {
    Put(DTS, {{"INDICE", level}, {"CODIGO", code}, {"DESCRIPCION", description}});
  }
};

// ---- the coded fields

// What a field needs before the clerk can reach it.
enum class Needs { kNothing, kAloha, kBankForm, kChequeForm };

struct CodedCase {
  const char* entry;
  const char* button;
  const char* window;   // the lookup's title
  const char* missing;  // a code its table does not hold
  const char* chosen;   // the field after choosing the lookup's first row
  bool required = false;  // the layout marks it required
  Needs needs = Needs::kNothing;
};

void PrintTo(const CodedCase& c, std::ostream* os) { *os << c.entry; }

class CodedFieldTest : public AcceptTest, public ::testing::WithParamInterface<CodedCase> {};

// A blank code opens nothing unless its control is required; a missing code
// opens the lookup, whose cancel puts the focus back with the code as typed;
// the button's choice replaces the field, and a valid code opens nothing.
TEST_P(CodedFieldTest, ABlankOrMissingCodeAndTheButton) {
  const CodedCase& c = GetParam();
  if (c.needs == Needs::kAloha) Parameter("MEFT:CodigoAloha", "S");
  if (c.needs == Needs::kChequeForm) {
    Parameter("MEFT:Bco_Cheques", "S");
    Parameter("MEFT:FPG_Cheques", "EF");
  }
  ScriptedDisplay d;
  if (c.needs == Needs::kBankForm) d.In(kForm).Type("?MEFT:FORMAPAGO", "TR");
  if (c.needs == Needs::kChequeForm) d.In(kForm).Type("?MEFT:FORMAPAGO", "EF");
  std::string entry = c.entry;
  d.In(kForm).Type(c.entry, "");
  if (!c.required) {
    // Nothing opened; now the settings require it.
    d.In(kForm).Check([entry](ui::Window& w) { w.SetRequired(w.Feq(entry), true); }).Type(c.entry, "");
  }
  d.In(c.window).Press("?Close");
  Focused(d, c.entry);
  d.In(kForm).Type(c.entry, c.missing);
  d.In(c.window).Press("?Close");
  Focused(d, c.entry);
  d.In(kForm).Expect(c.entry, c.missing).Press(c.button);
  d.In(c.window).ChooseRow("?Browse:1", 1).Press("?Select");
  d.In(kForm).Expect(c.entry, c.chosen).Type(c.entry, c.chosen).Press("?Cancel");
  Insert();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

INSTANTIATE_TEST_SUITE_P(
    Fields, CodedFieldTest,
    ::testing::Values(
        CodedCase{"?MEFT:CIUDAD_N", "?CallLookup:4", "Ciudades", "99999", "11001"},
        CodedCase{"?MEFT:CLASE_DOCTO", "?CallLookup:2", "Clases de Documento de Identidad", "Z", "C"},
        CodedCase{"?MEFT:EXPEDIDO_EN", "?CallLookup:3", "Ciudades", "99999", "11001"},
        CodedCase{"?MEFT:CIUDAD", "?CallLookup", "Ciudades", "99999", "11001"},
        CodedCase{"?MEFT:CIUDAD_TRABAJA", "?CallLookup:10", "Ciudades", "99999", "11001"},
        CodedCase{"?MEFT:TIPO_COTIZANTE", "?CallLookup:6", "Tipos de Cotizante", "99", "01"},
        CodedCase{"?MEFT:TERCERO", "?CallLookup:17", "Perfiles Aloha", "NADIE", "MESERO", false, Needs::kAloha},
        CodedCase{"?MEFT:TP_CONTR", "?CallLookup:13", "Tipos de Contrato", "ZZ", "INDF"},
        CodedCase{"?MEFT:OFICIO", "?CallLookup:24", "Oficios", "99", "25"},
        CodedCase{"?MEFT:JEFE_INMEDIATO", "?CallLookup:5", "Empleados", "9999", "0001"},
        CodedCase{"?MEFT:CDG_CCF", "?CallLookup:16", "Cajas de Compensación Familiar", "99", "10"},
        CodedCase{"?MEFT:TIPO_NOM", "?CallLookup:7", "Nóminas", "ZZ", "01"},
        CodedCase{"?MEFT:TURNO", "?CallLookup:18", "Turnos", "Z", "D"},
        CodedCase{"?MEFT:HORARIO", "?CallLookup:19", "Horarios", "Z", "N"},
        CodedCase{"?MEFT:CLASE_VAC", "?CallLookup:15", "Clases de Vacaciones", "Z", "01", true},
        CodedCase{"?MEFT:REL_LABORAL", "?CallLookup:14", "Relaciones Laborales", "ZZ", "L50"},
        CodedCase{"?MEFT:REL_SINDICAL", "?CallLookup:11", "Relaciones Sindicales", "ZZ", "NS"},
        CodedCase{"?MEFT:FORMAPAGO", "?CallLookup:20", "Formas de Pago", "ZZ", "EF"},
        CodedCase{"?MEFT:BANCO", "?CallLookup:21", "Bancos", "99", "07", true, Needs::kBankForm},
        CodedCase{"?MEFT:BANCO_G", "?CallLookup:22", "Bancos", "99", "07", true, Needs::kChequeForm},
        CodedCase{"?MEFT:CNSHSL", "?CallLookup:12", "Hístoria Salarial", "999", "1"},
        CodedCase{"?MEFT:ANO", "?CallLookup:8", "Periodos de Nómina", "1999", "2024"},
        CodedCase{"?MEFT:MOT_RETIRO", "?CallLookup:9", "Motivos de Retiro", "ZZ", "01"},
        CodedCase{"?MEFT:EMP_EPS", "?CallLookup:23", "Administradoras, Sucursales y Servicios", "ZZZ", "ADM01"},
        CodedCase{"?MEFT:EMP_AFP", "?CallLookup:25", "Administradoras, Sucursales y Servicios", "ZZZ", "ADM01"},
        CodedCase{"?MEFT:EMP_ARL", "?CallLookup:26", "Administradoras, Sucursales y Servicios", "ZZZ", "ADM01"},
        CodedCase{"?MEFT:CODIGO_CT", "?CallLookup:27", "Centros de Trabajo", "ZZ", "1"},
        CodedCase{"?MEFT:FONDO", "?CallLookup:28", "Fondos de Cesantías", "ZZ", "01"}),
    [](const ::testing::TestParamInfo<CodedCase>& info) {
      std::string name;
      for (char ch : std::string(info.param.entry).substr(6))
        if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
      return name;
    });

// OK accepts every field again: an unknown code opens its lookup once more and
// a cancel there stops the save; the administrators are not checked again.
TEST_F(AcceptTest, OkStopsAtAnUnknownCodeAndLeavesTheAdministratorsAlone) {
  ScriptedDisplay d;
  d.In(kForm).Type("?MEFT:EMP_EPS", "ZZZ");
  d.In("Administradoras, Sucursales y Servicios").Press("?Close");
  d.In(kForm).Expect("?MEFT:EMP_EPS", "ZZZ").Expect("?MEFT:SUC_EPS", "").Type("?MEFT:TURNO", "Z");
  d.In("Turnos").Press("?Close");
  d.In(kForm).Press("?OK");
  d.In("Turnos").Press("?Close");  // the administrator opened nothing before it
  Focused(d, "?MEFT:TURNO");
  d.In(kForm).Type("?MEFT:TURNO", "D").Press("?OK");
  Insert();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
  EXPECT_EQ(CountRows("MEFT WHERE EMP_EPS = 'ZZZ' AND TURNO = 'D'"), 1);
}

// The retired employee in EMP, whom the closing brings up to date, is the
// same after every check and lookup: the boss is another employee, read
// through the second buffer.
TEST_F(AcceptTest, TheRetiredEmployeesBufferNeverChanges) {
  AddEmployee("0002", "ALBA", "Ana", "52111222");
  CurrentEmployee("0001");
  const std::string employee = EMP.Image();
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?MEFT:JEFE_INMEDIATO", "0002")
      .Type("?MEFT:TP_CONTR", "INDF")
      .Expect("?MEFT:DIAS_PRUEBA", "60")  // computed again for the contract type
      .Type("?MEFT:CNSHSL", "1")
      .Type("?MEFT:JEFE_INMEDIATO", "9999");
  d.In("Empleados").ChooseRow("?Browse:1", 1).Press("?Select");  // ALBA comes first
  d.In(kForm).Expect("?MEFT:JEFE_INMEDIATO", "0002").Press("?CallLookup:12");
  d.In("Hístoria Salarial").ChooseRow("?Browse:1", 1).Press("?Select");
  d.In(kForm)
      .Expect("?MEFT:CNSHSL", "1")
      .Check([&employee](ui::Window&) { EXPECT_EQ(EMP.Image(), employee); })
      .Press("?Cancel");
  Insert();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(EMP.Image(), employee);
}

// ---- city and barrio

TEST_F(AcceptTest, TheBarrioStaysOnlyForTheCityItBelongsTo) {
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?MEFT:CIUDAD", "11001")
      .Type("?MEFT:BARRIO", "CH")
      .Press("?CallLookup");
  d.In("Ciudades").ChooseRow("?Browse:1", 2).Press("?Select");  // Medellín, the second by name
  d.In(kForm)
      .Expect("?MEFT:CIUDAD", "05001")
      .Expect("?MEFT:BARRIO", "CH")  // it exists for Bogotá, the city before the lookup
      .Expect("?LOC:DSCCIUDAD", "Medellín")
      .Expect("?LOC:DSCBARRIO", "")
      .Press("?CallLookup");
  d.In("Ciudades").ChooseRow("?Browse:1", 1).Press("?Select");
  d.In(kForm)
      .Expect("?MEFT:CIUDAD", "11001")
      .Expect("?MEFT:BARRIO", "")  // not a barrio of Medellín
      .Type("?MEFT:BARRIO", "CH")
      .Type("?MEFT:CIUDAD", "11001")
      .Expect("?MEFT:BARRIO", "CH")
      .Expect("?LOC:DSCBARRIO", "Chapinero")
      .Press("?Cancel");
  Insert();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// ---- dates

TEST_F(AcceptTest, DatesOnAnInsertFollowEachOtherAndTheSeniorityControlRefusesThePast) {
  for (const char* control : {"N", "S"}) {
    SCOPED_TRACE(control);
    Parameter("Kper:MnjCtrol_Ant", control);
    Parameter("Kper:Ctrol_AntADMIN", "s");
    const std::string yesterday = Shown(TODAY() - 1);
    ScriptedDisplay d;
    d.In(kForm).Type("?MEFT:F_INGRESO", yesterday);
    if (std::string(control) == "N") {
      d.In(kForm)
          .Expect("?MEFT:F_INGRESO", yesterday)
          .Expect("?MEFT:F_ANTIGUEDAD", yesterday)  // the seniority date follows
          .Press("?Cancel");
    } else {
      d.AnswerMessage(ui::kButtonOk, "Fecha de Ingreso no puede ser anterior a la fecha Actual");
      Focused(d, "?MEFT:F_INGRESO");
      d.In(kForm)
          .Expect("?MEFT:F_INGRESO", Shown(TODAY()))
          .Expect("?MEFT:F_ANTIGUEDAD", Shown(TODAY()))
          .Type("?MEFT:F_ANTIGUEDAD", yesterday);
      d.AnswerMessage(ui::kButtonOk, "Fecha de antiguedad no puede ser anterior a la fecha Actual");
      Focused(d, "?MEFT:F_ANTIGUEDAD");
      d.In(kForm).Expect("?MEFT:F_ANTIGUEDAD", yesterday).Press("?Cancel");  // kept as typed
    }
    Insert();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    for (const auto& m : d.messages()) EXPECT_EQ(m.caption, "Revise0");
  }
}

TEST_F(AcceptTest, ABirthDateBelowTheAgeLimitIsOnlyWarned) {
  Parameter("Kper:CtrolEdadInf", "18");
  const std::string young = Shown(TODAY() - 17 * 365);
  ScriptedDisplay d;
  d.In(kForm).Type("?MEFT:F_NACE", young);
  d.AnswerMessage(ui::kButtonOk, "Favor revisar fecha de nacimiento");
  d.In(kForm).Expect("?MEFT:F_NACE", young).Press("?Cancel");
  Insert();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(AcceptTest, OnAChangeTheDatesAreNeitherComparedNorCopied) {
  Parameter("Kper:MnjCtrol_Ant", "N");
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?MEFT:F_INGRESO", "01.03.2020")
      .Expect("?MEFT:F_ANTIGUEDAD", "")  // the stored row's, none
      .Press("?Cancel");
  Change();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// A form opened for viewing opens no lookup and its OK only closes it.
TEST_F(AcceptTest, AViewOpensNoLookupAndOkClosesIt) {
  AddRow("0001", DATE(1, 1, 2021));
  ScriptedDisplay d;
  d.In(kForm).Press("?CallLookup:7").Press("?CallLookup:23").Press("?OK");
  GLOBALREQUEST = kViewRecord;
  KPER_FRMMEFT_EMR();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  EXPECT_TRUE(d.messages().empty());
}

// ---- banks

TEST_F(AcceptTest, TheCompanysBankOfABankPaymentNeedsItsBranchAndAccount) {
  struct Case {
    const char* name;
    const char* flag;  // the payment form's bank flag
    const char* branch_row;  // the bank's row for no branch exists ("") or not (nullptr)
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"a bank payment, nothing defined", "S", nullptr, {"Sucursal No definida", "Cuenta No definida"}},
      {"a bank payment, the bank as a whole", "S", "", {"Cuenta No definida"}},
      {"a small s asks for nothing", "s", nullptr, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Execute("DELETE FROM BCU");
    Execute("DELETE FROM FPF");
    Put(FPF, {{"FORMAPAGO", "CB"}, {"IND_BANCO", c.flag}, {"MULT_CTAS", "0"}});
    if (c.branch_row) Put(BCU, {{"BANCO", "07"}, {"SUCURSAL", c.branch_row}});
    Parameter("MEFT:Bco_Cheques", "S");
    Parameter("MEFT:FPG_Cheques", "CB");  // the company's bank shows for either flag
    ScriptedDisplay d;
    d.In(kForm).Type("?MEFT:FORMAPAGO", "CB").Type("?MEFT:BANCO_G", "07");
    for (const std::string& m : c.messages) d.AnswerMessage(ui::kButtonOk, m);
    if (!c.messages.empty()) Focused(d, "?MEFT:BANCO_G");
    d.In(kForm).Press("?Cancel");
    Insert();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    ASSERT_EQ(d.messages().size(), c.messages.size());
    for (const auto& m : d.messages()) EXPECT_EQ(m.caption, "");
  }
}

TEST_F(AcceptTest, TheEmployeesBankTakesItsBranchAndABlankBranchNeedsTheBanksRow) {
  Put(BCO, {{"BANCO", "09"}, {"NOMBRE", "Davivienda"}});
  ScriptedDisplay d;
  d.In(kForm).Type("?MEFT:FORMAPAGO", "TR").Type("?MEFT:BANCO", "07").Expect("?MEFT:SUCURSAL", "").Type(
      "?MEFT:BANCO", "09");
  d.AnswerMessage(ui::kButtonOk, "Sucursal No definida");
  Focused(d, "?MEFT:BANCO");
  d.In(kForm).Type("?MEFT:SUCURSAL", "CENTRO").Type("?MEFT:BANCO", "09").Press("?Cancel");  // a branch passes
  Insert();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(d.messages().size(), 1u);
  EXPECT_EQ(d.messages()[0].caption, "Revise");
}

// ---- salary, payroll, payment period

TEST_F(AcceptTest, OkRefusesARowWithoutTheSalaryItRequires) {
  ScriptedDisplay d;
  d.In(kForm).Check([](ui::Window& w) { w.SetRequired(w.Feq("?MEFT:CNSHSL"), true); }).Press("?OK");
  d.AnswerMessage(ui::kButtonOk, "Empleado sin Salario");
  Focused(d, "?MEFT:CNSHSL");
  d.In(kForm).Press("?Cancel");
  Insert();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  EXPECT_EQ(CountRows("MEFT"), 0);
  EXPECT_EQ(d.messages()[0].caption, "Revise");
}

TEST_F(AcceptTest, ThePayrollClassFollowsOnlyAPayrollRowFoundOrChosen) {
  Put(NOM, {{"TIPO_NOM", "Q"}, {"CLASE_NOM", "02"}, {"DESCRIPCION", "Quincenal"}});
  ScriptedDisplay d;
  d.In(kForm).Type("?MEFT:TIPO_NOM", "Q");  // Q has no class 01: looked up
  d.In("Nóminas").ChooseRow("?Browse:1", 2).Press("?Select");
  d.In(kForm)
      .Expect("?MEFT:TIPO_NOM", "Q")
      .Expect("?MEFT:CLASE_NOM", "02")
      .Type("?MEFT:TIPO_NOM", "")  // blank and not required: the class stays
      .Expect("?MEFT:CLASE_NOM", "02")
      .Press("?CallLookup:7");
  d.In("Nóminas").Press("?Close");
  d.In(kForm).Expect("?MEFT:CLASE_NOM", "02").Press("?Cancel");
  Insert();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(AcceptTest, ThePaymentPeriodComesWholeFromAChosenRowAndACancelChangesNothing) {
  // A new row is primed with today's year, month and day.
  const std::string year = std::to_string(YEAR(TODAY())), month = std::to_string(MONTH(TODAY())),
                    day = std::to_string(DAY(TODAY()));
  ScriptedDisplay d;
  d.In(kForm).Press("?CallLookup:8");
  d.In("Periodos de Nómina").Press("?Close");
  d.In(kForm)
      .Expect("?MEFT:ANO", year)
      .Expect("?MEFT:MES", month)
      .Expect("?MEFT:PERIODO", day)
      .Type("?MEFT:ANO", "1999");  // no period of the payroll in 1999
  d.In("Periodos de Nómina").ChooseRow("?Browse:1", 1).Press("?Select");
  d.In(kForm)
      .Expect("?MEFT:ANO", "2024")
      .Expect("?MEFT:MES", "7")
      .Expect("?MEFT:PERIODO", "1")
      .Type("?MEFT:ANO", "2024")  // a year with periods: nothing opens
      .Press("?Cancel");
  Insert();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// ---- the structure fields, through the employee form's engine

TEST_F(AcceptTest, TheCompanyLevelOfANewRowShowsTheOtherLevelsOnceItHasAValue) {
  Level("Sucursal", "SUCURSAL", "SUC_CIA");
  Level("Ccosto", "CCOSTO", "CCOSTO");
  Value("SUCURSAL", "02", "Medellín");
  Value("CCOSTO", "100", "Administración");
  GLO.TRCINDICECIA = "Sucursal";
  EMP.SUC_CIA = "";
  ASSERT_EQ(EMP.Update(), 0);
  ScriptedDisplay d;
  d.In(kForm)
      .ExpectState("?MEFT:SUC_CIA", "visible")
      .ExpectState("?MEFT:CCOSTO", "hidden")
      .Type("?MEFT:SUC_CIA", "")
      .ExpectState("?MEFT:CCOSTO", "hidden")
      .Type("?MEFT:SUC_CIA", "02")
      .ExpectState("?MEFT:CCOSTO", "visible")
      .ExpectState("?Button44", "visible")
      .Expect("?LOC:SUCURSAL", "02 Medellín")
      .Check([](ui::Window&) { EXPECT_EQ(CLIP(GLO.CIA_TRC.str()), "02"); })
      .Press("?Cancel");
  Insert();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(AcceptTest, AParentWithOneChildFillsItUnlessTheExportKeepsCostCentreGroups) {
  Level("Ccosto", "CCOSTO", "CCOSTO");
  Level("Grupo", "GRUPO", "GRUPO");
  Level("Area", "AREA", "AREA");
  Value("CCOSTO", "200", "Planta");
  Value("GRUPO", "G1", "Grupo uno");
  Value("AREA", "A1", "Dirección");
  Put(TRC, {{"COMPANIA", "01"}, {"INDICE", "CCOSTO"}, {"INDJERARQUIA", "1"}});
  Put(DTUP, {{"COMPANIA", "01"}, {"INDICEPAPA", "CCOSTO"}, {"CODIGOPAPA", "200"}, {"INDICEHIJO", "GRUPO"},
             {"CODIGOHIJO", "G1"}});
  Put(DTUP, {{"COMPANIA", "01"}, {"INDICEPAPA", "CCOSTO"}, {"CODIGOPAPA", "200"}, {"INDICEHIJO", "AREA"},
             {"CODIGOHIJO", "A1"}});
  LoadOrgHierarchyQueue();
  for (const char* nativa : {"0", "5"}) {
    SCOPED_TRACE(nativa);
    Parameter("Kexp:NativaMCH", nativa);
    const bool grouped = std::string(nativa) == "0";
    ScriptedDisplay d;
    d.In(kForm)
        .Type("?MEFT:CCOSTO", "200")
        .Expect("?MEFT:AREA", "A1")
        .Expect("?LOC:AREA", "A1 Dirección")
        .Expect("?MEFT:GRUPO", grouped ? "G1" : "")
        .Expect("?LOC:EMPGRUPO", grouped ? "G1 Grupo uno" : "")
        .Press("?Cancel");
    Insert();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

// Division and subdivision are described under their own level names.
TEST_F(AcceptTest, DivisionAndSubdivisionShowTheirDescriptions) {
  Level("Division", "DIVISION", "DIVISION");
  Level("Subdivision", "SUBDIVISION", "SUBDIVISION");
  Value("DIVISION", "D1", "Ventas");
  Value("SUBDIVISION", "S1", "Ventas norte");
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?MEFT:DIVISION", "D1")
      .Type("?MEFT:SUBDIVISION", "S1")
      .Expect("?LOC:DIVISION", "D1 Ventas")
      .Expect("?LOC:SUBDIVISION", "S1 Ventas norte")
      .Press("?Cancel");
  Insert();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// ---- Aloha

TEST_F(AcceptTest, TheAlohaCodeIsGivenWhenTheProfileIsAcceptedAndKeptWhenTheFormIsCancelled) {
  Parameter("MEFT:CodigoAloha", "S");
  ScriptedDisplay d;
  d.In(kForm).Type("?MEFT:TERCERO", "MESERO").Expect("?LOC:DESCALOHA", "Mesero 1000").Press("?Cancel");
  Insert();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  EXPECT_EQ(ReadAlohaCode("0001"), "1000");
}

}  // namespace
}  // namespace kper
