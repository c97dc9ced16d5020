// The state-change window driven through the scripted display on a fresh
// database: its opening checks, the buttons it offers, and the re-entry,
// retirement and pension with every record they carry, including a refused
// write and a program stop in the middle of each.
#include "state_changes/xpre_wnnov.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/module_globals.h"
#include "platform/classlib/globals.h"
#include "platform/data/connection.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/tables/ase.h"
#include "platform/suite/tables/cdt.h"
#include "platform/suite/tables/employee_records.h"
#include "platform/suite/tables/emr.h"
#include "platform/suite/tables/emx.h"
#include "platform/suite/tables/eqp.h"
#include "platform/suite/tables/incapacities.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"
#include "social_security/testing/novelty_fixture.h"
#include "register/xper_brwemp.h"
#include "state_changes/state_change.h"

namespace kper {
namespace {

using testing::CountRows;
using testing::SecuritySetup;
using ui::ScriptedDisplay;
using Rows = std::vector<std::string>;

// Title by which the scripted steps address the novelty window; `kReview` does the same for the
// review. A step is consumed by the window with that title, so these strings must match the screen
// text to the letter.
const char* kWindow = "Novedades";
const char* kReview = "Registro de Empleado por Reingreso";

// Each test starts from employee "0001" active in March 2025 with the novelty date on 20 March,
// then adds its own records and parameters. `EMP` is the buffer the window and its actions work
// on; `A_EMP` is the second buffer on the same table, filled by `ReadEmployee()`, so that checks
// see the stored row and not what an action left in `EMP`. `GLO`, `MEM` and the table buffers are
// shared globals: a test that changes one for a part of its run has to put it back itself.
class WnNovTest : public testing::NoveltyFixture {
 protected:
  // The base `SetUp` has to run first: the `EMP.Update()` below fetches nothing and relies on the
  // employee row already being in `EMP`.
  void SetUp() override {
    NoveltyFixture::SetUp();
    // The employee browse's review needs the vacation settings and the employee's class.
    VSY.Clear();
    // The settings row is fetched and updated, not inserted, so it must already exist under key 1.
    VSY.IDVSY = 1;
    ASSERT_EQ(VSY.TryFetch(VSY.VSYLLAVE), 0);
    VSY.MNJ_VACACIONES = "E";
    ASSERT_EQ(VSY.Update(), 0);
    EMP.CLASE_VAC = "G";
    EMP.CLASE_NOM = "01";
    EMP.TP_CONTR = "IN";
    ASSERT_EQ(EMP.Update(), 0) << EMP.FileError();
    GLO.E_D = "0001";
    GLO.EMPLEADO = "0001";
    GLO.NOMBRE = "PEÑA GÓMEZ José";
    // The period and the date the clerk chose the last time.
    GLO.ANO = "2025";
    // Period and date belong together: 20 March lies in 2025/03. A test that moves one without the
    // other meets the message that the period does not correspond to the date.
    GLO.MES = "03";
    MEM.F_D = DATE(3, 20, 2025);
    // With "N" the re-entry runs without the review window. Tests that want the review set this
    // key to "S" and must then script its steps as well.
    Parameter("Kper:MnjCtrolEMP", "N");
    Parameter("Kper:MnjCtrolECNC", "N");
    SecuritySetup().TableSettings("emp", "BITACORA-EMP", '0', '0', '0');
  }

  // Inserts the parameter or, when the key is already stored, updates it, so a loop can set the
  // same key again and again. The value goes into the buffer after the fetch, which would
  // overwrite it otherwise. A failed `ASSERT` here leaves just this helper; the calling test goes
  // on with its next line.
  static void Parameter(const char* key, const char* value) {
    VSV.Clear();
    VSV.VARIABLE = key;
    bool stored = VSV.TryFetch(VSV.VSVLLAVE) == 0;
    VSV.VALOR = value;
    VSV.TIPO = "Alfanumerica";
    ASSERT_EQ(stored ? VSV.Update() : VSV.Insert(), 0) << VSV.FileError();
  }
  static void Exec(const std::string& sql) { ASSERT_TRUE(data::Connection::Main().Execute(sql)) << sql; }

  // The employee as the browse leaves him: read into EMP.
  static void Current() {
    // Every later `EMP.Update()` writes the whole buffer, so the row is read afresh before fields
    // are changed; leftovers of an earlier action would be stored otherwise.
    EMP.Clear();
    EMP.EMPLEADO = "0001";
    ASSERT_EQ(EMP.TryFetch(EMP.EMPLLAVE), 0);
  }
  // The default date, 28 February, lies before the usual novelty date of 20 March, so a re-entry
  // follows the retirement in time. The retired row stays in `EMP` afterwards.
  static void Retired(Date on = DATE(2, 28, 2025)) {
    Current();
    EMP.ESTADO = "R";
    EMP.F_RETIRO = on;
    ASSERT_EQ(EMP.Update(), 0) << EMP.FileError();
  }

  // Opens the window on the employee and presses `button` once it shows.
  static void Press(ScriptedDisplay& d, const char* button) { d.In(kWindow).Press(button); }
  // The steps must be queued on a `ScriptedDisplay` before this call, since it returns only when
  // the window has closed. The test then asks `Done()` whether every step was used; a step left
  // over means that a window or message did not appear.
  static void Run() {
    Current();
    XPRE_WNNOV();
  }
  // For runs in which a failure ends the program: the stop is answered with "end", which arrives
  // here as `ProgramStop`. The stopping mark is cleared after the catch so that the checks that
  // follow can work on the database, and a run that ends without a stop fails the test.
  static void RunStopped(ScriptedDisplay& d) {
    d.AnswerStop(true);
    bool stopped = false;
    try {
      Run();
    } catch (const ProgramStop&) {
      stopped = true;
    }
    ClearStopping();
    EXPECT_TRUE(stopped);
  }

  // Affiliations as one string in order of service, with "-" for a blank state and a space after
  // each entry: an active 01 and a retired 02 give "01:- 02:R ". Without any row the result is "",
  // which is how the tests recognise deleted affiliations.
  static std::string States() {
    std::string out;
    EXPECT_EQ(ESE.SQL("SELECT * FROM ESE WHERE EMPLEADO = '0001' ORDER BY SERVICIO"), 0);
    while (ESE.Next() == 0) out += CLIP(ESE.SERVICIO.str()) + ":" + (ESE.ESTADO.IsBlank() ? "-" : ESE.ESTADO.str()) + " ";
    return out;
  }
  // Lets a test compare several novelties without depending on the order in which they come back.
  static Rows Sorted(Rows rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
  }
  static void AddAgreement(const char* agreement, const char* state) {
    EMPV.Clear();
    EMPV.EMPLEADO = "0001";
    EMPV.CONVENIO = agreement;
    EMPV.ESTADO = state;
    ASSERT_EQ(EMPV.Insert(), 0) << EMPV.FileError();
  }
  static void AddAssociation() {
    ASE.Clear();
    ASE.EMPLEADO = "0001";
    ASE.ASOCIACION = "FEMP";
    ASE.CONCEPTO = "D310";
    ASSERT_EQ(ASE.Insert(), 0) << ASE.FileError();
  }
  static void AddClass(const char* code, const char* mode, int16_t automatic) {
    CDT.Clear();
    CDT.CLASE_DOTA = code;
    CDT.MODO = mode;
    CDT.IND_AUTOMATICA = automatic;
    ASSERT_EQ(CDT.Insert(), 0) << CDT.FileError();
  }
  // `size` has two uses. For a plain class it is a size such as "M"; for an automatic class it
  // carries the code of the equipment handed out, so "EQ1" under RADIO points to the `EQP` row
  // EQ1.
  static void AddAllotment(const char* cls, const char* size) {
    DTE.Clear();
    DTE.EMPLEADO = "0001";
    DTE.CLASE_DOTA = cls;
    DTE.TALLA = size;
    ASSERT_EQ(DTE.Insert(), 0) << DTE.FileError();
  }
  static void AddEquipment(const char* code, const char* holder) {
    EQP.Clear();
    EQP.EQUIPO = code;
    EQP.EMPLEADO = holder;
    ASSERT_EQ(EQP.Insert(), 0) << EQP.FileError();
  }
  // An empty result means that the equipment exists and nobody holds it; an equipment that is not
  // stored fails the expectation instead.
  static std::string Holder(const char* code) {
    EQP.Clear();
    EQP.EQUIPO = code;
    EXPECT_EQ(EQP.TryFetch(EQP.EQPLLAVE), 0);
    return CLIP(EQP.EMPLEADO.str());
  }
  static void AddLiquidation(int32_t id, Date date, const char* state, const char* indicator = "D") {
    LQE.Clear();
    LQE.IDLQE = id;
    LQE.EMPLEADO = "0001";
    LQE.F_LIQUIDACION = date;
    LQE.ESTADO = state;
    LQE.INDICADOR = indicator;
    ASSERT_EQ(LQE.Insert(), 0) << LQE.FileError();
  }
  // What a retirement would write, for the tests that look for it all undone.
  void RetirementRecords() {
    // The third affiliation is retired already and the second agreement is in state "X"; a
    // retirement must pass over both. `ExpectNothingRetired()` spells out this same set as
    // literals ("01:- 02:- 03:R ", one allotment), so a change here needs the matching change
    // there.
    AddAffiliation("01", "01", "11");
    AddAffiliation("02", "02", "11");
    AddAffiliation("03", "07", "11", "R", "11");
    AddAgreement("CONV1", " ");
    AddAgreement("CONV2", "X");
    AddClass("OVEROL", "Manual", 0);
    AddAllotment("OVEROL", "M");
  }
  // Valid only after `RetirementRecords()`. It looks at every table the retirement writes to, the
  // log included, because a partial rollback would show in just one of them.
  void ExpectNothingRetired() {
    ReadEmployee();
    EXPECT_TRUE(A_EMP.ESTADO.IsBlank());
    EXPECT_FALSE(A_EMP.F_RETIRO.IsSet());
    EXPECT_EQ(States(), "01:- 02:- 03:R ");
    EXPECT_EQ(CountRows("NVS"), 0);
    EXPECT_EQ(CountRows("EMR"), 0);
    EXPECT_EQ(CountRows("DTE"), 1);
    EXPECT_EQ(CountRows("EMPV WHERE ESTADO = 'R'"), 0);
    EXPECT_TRUE(Log().empty());
  }
};

// ---- the opening

TEST_F(WnNovTest, EachFailedOpeningCheckSaysSoInTurnAndTheWindowCloses) {
  // One blank code among the six is enough for the first message. The second comes from `GLO.E_D`:
  // `Run()` still loads "0001" into `EMP`, so the employee check evidently goes by "0099" in the
  // global. No step addresses the window, as it closes before taking input.
  SetParameters({"ING", "", "TAE", "TDE", "VSP", "VCT"});
  GLO.E_D = "0099";
  ScriptedDisplay d;
  d.AnswerMessage(ui::kButtonOk, "Diligencie Parámetros de Seguridad Social");
  d.AnswerMessage(ui::kButtonOk, "Empleado no encontrado");
  Run();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(d.messages().size(), 2u);
  EXPECT_EQ(d.messages()[0].caption, "Revise PSS");
  EXPECT_EQ(d.messages()[1].caption, "Atencion");
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
}

// Only a retired employee's liquidations are looked at, only those not
// authorised count, and the date told is the latest; "s" is not "S".
TEST_F(WnNovTest, ARetiredEmployeesUnauthorisedSettlementClosesTheWindow) {
  // Three liquidations that tell the rules apart: states "1" and "0" count as not authorised, "2"
  // does not. The latest date of all is 1 April, but it belongs to the "2", so the message must
  // name 5 March and not 28 February either.
  AddLiquidation(1, DATE(3, 5, 2025), "1");
  AddLiquidation(2, DATE(2, 28, 2025), "0");
  AddLiquidation(3, DATE(4, 1, 2025), "2");
  {
    ScriptedDisplay d;  // active: no check
    d.In(kWindow).Press("?Close");
    Run();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  Retired();
  {
    ScriptedDisplay d;
    d.AnswerMessage(ui::kButtonOk, "Empleado con liquidacion definitiva sin autorizar - Fecha de liquidación 05.03.2025");
    Run();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(d.messages()[0].caption, "Revise");
  }
  Parameter("Kper:ValidarLQE", "s");
  ScriptedDisplay d;
  d.In(kWindow).Press("?Close");
  Run();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// The buttons and checks by the employee's state, his pension date, the
// re-entry mode, his restriction and the user's rights.
TEST_F(WnNovTest, TheWindowOffersWhatAppliesToTheEmployee) {
  // `reenter`, `retire` and `pension_button` are the expected states of `?Button1`, `?Button2` and
  // `?Button3`; `entry_check` is that of the check for the entry novelty. The numbers of the
  // buttons recur in all the tests below: 1 re-enters, 2 retires, 3 pensions.
  struct Case {
    const char* name;
    const char* state;
    Date pension;
    const char* mode;
    int restriction;
    const char *reenter, *retire, *pension_button, *entry_check;
  } cases[] = {
      {"active", " ", Date(0), "N", 0, "hidden", "visible", "visible", "enabled"},
      {"retired", "R", Date(0), "N", 0, "visible", "hidden", "visible", "disabled"},
      {"pensioned", " ", DATE(1, 10, 2024), "N", 0, "hidden", "visible", "hidden", "enabled"},
      {"a pension date in 1900 is none", " ", DATE(1, 10, 1900), "N", 0, "hidden", "visible", "visible", "enabled"},
      {"retirement barred", " ", Date(0), "N", 2, "hidden", "hidden", "visible", "enabled"},
      {"retired, mode T: the entry novelty offered", "R", Date(0), "t", 0, "visible", "hidden", "visible", "enabled"},
      {"retired, mode S: offered", "R", Date(0), "S", 0, "visible", "hidden", "visible", "enabled"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Current();
    // State, pension date, mode and restriction are all written for every case, so no case
    // inherits a value from the one before it.
    EMP.ESTADO = c.state;
    EMP.F_JUBILADO = c.pension;
    ASSERT_EQ(EMP.Update(), 0);
    // The mode is read without regard to case: the table gives "t" and expects what mode T offers.
    Parameter("KPER:GEN_NVSESE", c.mode);
    SetRestriction(c.restriction);
    ScriptedDisplay d;
    d.In(kWindow)
        .ExpectState("?Button1", c.reenter)
        .ExpectState("?Button2", c.retire)
        .ExpectState("?Button3", c.pension_button)
        .ExpectState("?LOC:GENNVSRING", c.entry_check)
        .ExpectState("?LOC:BORRA_MAT", "hidden")
        .Press("?Close");
    Run();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  SetRestriction(0);
  {
    SCOPED_TRACE("mode Q: both checks; deleting the enrolment hides the novelty");
    // The employee is still the retired one of the last case, so the re-entry checks apply to him.
    // In mode Q the deletion is ticked as the window opens and hides the novelty check; setting it
    // to "0" brings that check out, unticked.
    Parameter("KPER:GEN_NVSESE", "Q");
    ScriptedDisplay d;
    d.In(kWindow)
        .ExpectState("?LOC:BORRA_MAT", "visible")
        .ExpectState("?LOC:GENNVSRING", "hidden")
        .Choose("?LOC:BORRA_MAT", "0")
        .ExpectState("?LOC:GENNVSRING", "visible")
        .Expect("?LOC:GENNVSRING", "0")
        .Press("?Close");
    Run();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  {
    SCOPED_TRACE("no period: nothing offered");
    // The month is put back at the end of the block, because the global outlives the window and
    // the next blocks need a period again. `?Button3` is the telling one here: with a period, this
    // employee without a pension date would be offered it.
    GLO.MES = "";
    ScriptedDisplay d;
    d.In(kWindow).ExpectState("?Button2", "hidden").ExpectState("?Button3", "hidden").Press("?Close");
    Run();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    GLO.MES = "03";
  }
  {
    SCOPED_TRACE("a period without its catalogue row");
    GLO.MES = "07";
    ScriptedDisplay d;
    // Once as the window opens, once as it starts taking input.
    d.AnswerMessage(ui::kButtonOk, "Revise Periodo de Autoliquidacion");
    d.AnswerMessage(ui::kButtonOk, "Revise Periodo de Autoliquidacion");
    d.In(kWindow).ExpectState("?Button2", "hidden").Press("?Close");
    Run();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    GLO.MES = "03";
  }
  {
    SCOPED_TRACE("a user who may only look changes no state");
    // The three zeros withhold the rights to insert, change and delete, and the 1 leaves the right
    // to look. This block stands last because the user stays in force for the rest of the test and
    // would hide the buttons from any block after it.
    SecuritySetup().User("CONSULTA").Grant("Xpre:WnNov", 0, 0, 0, 1);
    ScriptedDisplay d;
    d.In(kWindow)
        .ExpectState("?Button1", "hidden")
        .ExpectState("?Button2", "hidden")
        .ExpectState("?Button3", "hidden")
        .Press("?Close");
    Run();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

// A date outside the chosen period is refused on accept; a date typed in
// March with the period set to April afterwards stops "Retirar" before any change.
TEST_F(WnNovTest, ANoveltyDateOutsideThePeriodChangesNothing) {
  // The records are there to be spared: without them the check at the end would have nothing that
  // a wrongly started retirement could change.
  RetirementRecords();
  {
    ScriptedDisplay d;
    // 15 April against the period of March: refused as soon as the field is accepted. The window
    // stays open and the buttons stay on offer.
    d.In(kWindow).Type("?Mem:F_d", "15.04.2025");
    d.AnswerMessage(ui::kButtonOk, "Periodo de Autoliquidación no corresponde a la Fecha - Revise");
    d.In(kWindow).ExpectState("?Button2", "visible").Press("?Close");
    Run();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(d.messages()[0].caption, "Cuidado");
  }
  // The date is a global that the first window may have altered, so it is set anew before the
  // second part.
  MEM.F_D = DATE(3, 20, 2025);
  // February as period with the date still on 20 March. No field is accepted in this run, so the
  // refusal comes from the check the button makes before it changes anything.
  GLO.MES = "02";
  ScriptedDisplay d;
  Press(d, "?Button2");
  d.AnswerMessage(ui::kButtonOk, "Periodo de Autoliquidación no corresponde a la Fecha - Revise");
  Run();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ExpectNothingRetired();
}

// With the seniority control on ("s" of the per-user key counts), a retired
// employee's novelty date may not lie before today: refused on accept and by
// the re-entry alike.
TEST_F(WnNovTest, TheSeniorityControlRefusesAPastDateForARetiredEmployee) {
  // The control needs two keys, a general one and one whose name ends in the user, here ADMIN. The
  // lower-case "s" in the second counts as well, unlike in "Kper:ValidarLQE".
  Parameter("Kper:MnjCtrol_Ant", "S");
  Parameter("Kper:Ctrol_AntADMIN", "s");
  AddAffiliation("01", "01", "11", "R");
  Retired();
  ScriptedDisplay d;
  // 21 March lies in the chosen period, so the period check lets it through and the refusal can
  // come from the seniority control alone. The same message is then expected a second time, from
  // the button.
  d.In(kWindow).Type("?Mem:F_d", "21.03.2025");
  d.AnswerMessage(ui::kButtonOk, "Fecha de antiguedad no puede ser anterior a la fecha Actual");
  d.In(kWindow).Press("?Button1");
  d.AnswerMessage(ui::kButtonOk, "Fecha de antiguedad no puede ser anterior a la fecha Actual");
  Run();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(d.messages()[0].caption, "Revise0");
  ReadEmployee();
  EXPECT_EQ(A_EMP.ESTADO.str(), "R");
  EXPECT_EQ(States(), "01:R ");
}

// ---- the retirement

TEST_F(WnNovTest, RetirementRetiresTheAffiliationsAndCarriesEveryRecord) {
  RetirementRecords();
  ScriptedDisplay d;
  Press(d, "?Button2");
  Run();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_TRUE(d.messages().empty());
  ReadEmployee();
  EXPECT_EQ(A_EMP.ESTADO.str(), "R");
  EXPECT_EQ(A_EMP.F_RETIRO, DATE(3, 20, 2025));
  // Services 01 and 02 change; 03 was "R" before. That is why the novelties below number two and
  // not three. Their 20 days are 1 to 20 March with both ends counted, and the closing "01/11/01"
  // is `EMP_SS`, `SUCURSAL` and `SERVICIO`.
  EXPECT_EQ(States(), "01:R 02:R 03:R ");
  // Counted from the period's first day; none for the affiliation retired before.
  EXPECT_EQ(Sorted(Novelties()), (Rows{"RET 2025/03 20.03.2025 20 3000000 3000000 01/11/01 ",
                                       "RET 2025/03 20.03.2025 20 3000000 3000000 02/11/02 "}));
  ASSERT_EQ(EMR.SQL("SELECT * FROM EMR WHERE EMPLEADO = '0001'"), 0);
  ASSERT_EQ(EMR.Next(), 0);
  EXPECT_EQ(EMR.F_RETIRO, DATE(3, 20, 2025));
  EXPECT_EQ(EMR.SALARIO, 1500000);
  // A second row must not exist: one retirement leaves one `EMR` record, however many affiliations
  // it retires.
  EXPECT_NE(EMR.Next(), 0);
  EMPV.Clear();
  EMPV.EMPLEADO = "0001";
  EMPV.CONVENIO = "CONV1";
  ASSERT_EQ(EMPV.TryFetch(EMPV.EMPVLLAVE), 0);
  EXPECT_EQ(EMPV.ESTADO.str(), "R");
  EXPECT_EQ(EMPV.F_FIN, DATE(3, 20, 2025));
  // An agreement whose state is not blank keeps both its state and its empty end date.
  EXPECT_EQ(CountRows("EMPV WHERE CONVENIO = 'CONV2' AND ESTADO = 'X' AND F_FIN IS NULL"), 1);
  EXPECT_EQ(CountRows("DTE"), 0);  // "KPER:BorrarDTE" S by default
  auto log = Log();
  // One change of the employee leaves two log rows, in this order. The image is cut at 750
  // characters, and the second one equals the start of the row as it is stored after the
  // retirement, since `A_EMP` was read after the run.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].action, 9);
  EXPECT_EQ(log[1].action, 2);
  EXPECT_EQ(UPPER(log[0].table), "EMP");
  EXPECT_EQ(log[1].image.size(), 750u);
  EXPECT_EQ(log[1].image, A_EMP.Image().substr(0, 750));
}

// "0001-1" is a second code of the same person, tied to "0001" by an `EMX` row, and still has
// service 02 active. Retiring "0001" therefore retires both of its affiliations but reports `RET`
// for service 01 alone.
TEST_F(WnNovTest, RetirementHoldsBackTheNoveltyOfAServiceARelatedCodeStillHolds) {
  Parameter("liq:MnjAlias", "N");
  AddAffiliation("01", "01", "11");
  AddAffiliation("02", "02", "11");
  // The related employee is inserted through `A_EMP`, which leaves the `EMP` buffer out of it.
  A_EMP.Clear();
  A_EMP.EMPLEADO = "0001-1";
  A_EMP.IDEMPLEADOOR = "0001";
  ASSERT_EQ(A_EMP.Insert(), 0);
  EMX.Clear();
  EMX.EMPLEADO = "0001";
  EMX.TIPO_REL = "N";
  EMX.RELACION = "R1";
  EMX.IDEMPLEADO = "0001-1";
  EMX.ESTADO = " ";
  ASSERT_EQ(EMX.Insert(), 0);
  // Same service, `EMP_SS` and branch as the affiliation 02 of "0001", with a blank state, which
  // is what makes it count as still held.
  ESE.Clear();
  ESE.EMP_SS = "02";
  ESE.SUCURSAL = "11";
  ESE.SERVICIO = "02";
  ESE.EMPLEADO = "0001-1";
  ESE.ESTADO = " ";
  ASSERT_EQ(ESE.Insert(), 0);
  ScriptedDisplay d;
  Press(d, "?Button2");
  Run();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(States(), "01:R 02:R ");
  EXPECT_EQ(Novelties(), (Rows{"RET 2025/03 20.03.2025 20 3000000 3000000 01/11/01 "}));
}

TEST_F(WnNovTest, RetirementRefusesARetiredEmployeeAndAClosedPeriod) {
  RetirementRecords();
  GLO.ANO = "2025";
  // January is the closed period. The date moves to January too; with 20 March the run would end
  // at the period check and not reach this refusal.
  GLO.MES = "01";
  MEM.F_D = DATE(1, 20, 2025);
  {
    ScriptedDisplay d;
    Press(d, "?Button2");
    d.AnswerMessage(ui::kButtonOk, "Seleccione Periodo");
    Run();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    // The refusal also empties the chosen year and month, so the next window starts without a
    // period.
    EXPECT_TRUE(GLO.ANO.IsBlank());
    EXPECT_TRUE(GLO.MES.IsBlank());
  }
  ExpectNothingRetired();
}

// A refused write anywhere in the retirement, or a stop the clerk ends,
// leaves nothing of it.
TEST_F(WnNovTest, ARetirementThatFailsHalfWayLeavesNothing) {
  RetirementRecords();
  // Refuses just the update that closes an agreement; inserting or reading agreements still works.
  // The failure is reported in a message that names the table, and the retirement is rolled back.
  RefuseWrites("UPDATE", "EMPV", "NEW.ESTADO = 'R'");
  {
    ScriptedDisplay d;
    Press(d, "?Button2");
    d.AnswerMessage(ui::kButtonOk);
    Run();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(d.messages()[0].caption, "Revise");
    EXPECT_NE(d.messages()[0].text.find("EMPV"), std::string::npos) << d.messages()[0].text;
  }
  ExpectNothingRetired();
  // The first refusal is lifted so that the second run can fail at the novelty insert and nowhere
  // else. That failure ends in a program stop rather than a message, hence `RunStopped`.
  AllowWrites("EMPV");
  RefuseWrites("INSERT", "NVS", "1 = 1");
  ScriptedDisplay d;
  Press(d, "?Button2");
  RunStopped(d);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ExpectNothingRetired();
}

// ---- the pension and the allotments

TEST_F(WnNovTest, PensionTakesTheEmployeeOffThePayrollAndReleasesHisEquipment) {
  // "N" keeps the allotments of plain classes. Those of an automatic class go all the same, as
  // does the one whose class no longer exists, so of the four rows below only OVEROL remains.
  Parameter("KPER:BorrarDTE", "N");
  AddClass("OVEROL", "Manual", 0);
  AddClass("RADIO", "Automatica", 1);
  AddClass("CELULAR", "AUTOMATICA", 1);
  AddAllotment("OVEROL", "M");
  AddAllotment("RADIO", "EQ1");
  // Gives the one message of this run. The missing equipment does not hold up the pension, and the
  // allotment row is deleted like the others.
  AddAllotment("CELULAR", "EQ9");   // no such equipment
  AddAllotment("BORRADA", "EQ2");   // its class is gone; EQ2 is another employee's
  AddEquipment("EQ1", "0001");
  AddEquipment("EQ2", "0002");
  ScriptedDisplay d;
  Press(d, "?Button3");
  d.AnswerMessage(ui::kButtonOk, "Equipo no existente ");
  Run();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(d.messages()[0].caption, "Revise");
  ReadEmployee();
  EXPECT_EQ(A_EMP.F_JUBILADO, DATE(3, 20, 2025));
  // Type and class are blanked, which takes him off the payroll, while `ESTADO` stays blank: a
  // pension is not a retirement, and he can still be retired later.
  EXPECT_TRUE(A_EMP.TIPO_NOM.IsBlank());
  EXPECT_TRUE(A_EMP.CLASE_NOM.IsBlank());
  EXPECT_TRUE(A_EMP.ESTADO.IsBlank());
  EXPECT_EQ(CountRows("DTE"), 1);
  EXPECT_EQ(CountRows("DTE WHERE CLASE_DOTA = 'OVEROL'"), 1);
  EXPECT_EQ(Holder("EQ1"), "");
  // EQ2 appears in an allotment of "0001" but is held by "0002", so it must not be released.
  EXPECT_EQ(Holder("EQ2"), "0002");
  EXPECT_EQ(Log().size(), 2u);
}

TEST_F(WnNovTest, APensionedEmployeeIsNotPensionedAgainAndAFailedPensionLeavesNothing) {
  AddClass("OVEROL", "Manual", 0);
  AddAllotment("OVEROL", "M");
  Current();
  EMP.F_JUBILADO = DATE(1, 10, 2024);
  ASSERT_EQ(EMP.Update(), 0);
  {
    // The button shows no more; the action refuses all the same.
    StateChange s;
    // The action is called directly because the window hides the button for a pensioned employee.
    // It tests the pension date itself and does not rely on the window having done so.
    ScriptedDisplay d;
    d.AnswerMessage(ui::kButtonOk, "Empleado ya jubilado ");
    Current();
    PensionEmployee(s);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(d.messages()[0].caption, "");
  }
  // The pension date is removed by plain SQL so that the button shows again for the two failing
  // runs.
  Exec("UPDATE EMP SET F_JUBILADO = NULL");
  RefuseWrites("DELETE", "DTE", "1 = 1");
  {
    ScriptedDisplay d;
    Press(d, "?Button3");
    d.AnswerMessage(ui::kButtonOk);
    Run();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(d.messages()[0].caption, "Revise");
  }
  AllowWrites("DTE");
  {
    // The allotments' statement refused: the stop the clerk ends leaves the employee as he was.
    ScriptedDisplay d;
    // The table is dropped from inside the open window, after the opening and before the button.
    // The opening checks thus still run on a complete database, and the first thing to fail is the
    // action's own statement.
    d.In(kWindow).Check([](ui::Window&) { ASSERT_TRUE(data::Connection::Main().Execute("DROP TABLE DTE")); });
    Press(d, "?Button3");
    RunStopped(d);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  // Read once for both failures: if either had kept part of its work, the pension date would be
  // set or "QUI" would be blank.
  ReadEmployee();
  EXPECT_FALSE(A_EMP.F_JUBILADO.IsSet());
  EXPECT_EQ(A_EMP.TIPO_NOM.str(), "QUI");
  EXPECT_TRUE(Log().empty());
}

// ---- the re-entry

TEST_F(WnNovTest, TheReentryNoveltyCountsItsDaysOnMonthsOfThirty) {
  // `AddReentryNovelty` is called without the window here, so the parameters that an opening would
  // have loaded must be loaded by hand.
  LoadParameters();
  // Days run from the entry to the 30th, both counted, in any month: 30 - 15 + 1 = 16, and 30 - 20
  // + 1 = 11 for February too. The 31st is taken as the 30th, which gives 1 day and not 0. With
  // "p" the novelty is dated on the first, hence 30.
  const struct {
    const char* name;
    const char *year, *month;
    Date date;
    const char* f_novedad;
    const char* expected;
  } cases[] = {
      {"the 15th of March", "2025", "03", DATE(3, 15, 2025), "I", "ING 2025/03 15.03.2025 16 3000000 3000000 02/11/02 "},
      {"the 31st counts as the 30th", "2025", "03", DATE(3, 31, 2025), "I",
       "ING 2025/03 30.03.2025 1 3000000 3000000 02/11/02 "},
      {"dated on the period's first day", "2025", "03", DATE(3, 15, 2025), "p",
       "ING 2025/03 01.03.2025 30 3000000 3000000 02/11/02 "},
      {"February", "2024", "02", DATE(2, 20, 2024), "I", "ING 2024/02 20.02.2024 11 3000000 3000000 02/11/02 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM NVS");
    HoldPeriod(c.year, c.month);
    MEM.F_D = c.date;
    // The affiliation is filled into the `ESE` buffer and not inserted: the function takes
    // service, branch and salary from the buffer its caller left current.
    ESE.Clear();
    ESE.EMP_SS = "02";
    ESE.SUCURSAL = "11";
    ESE.SERVICIO = "02";
    ESE.EMPLEADO = "0001";
    ESE.SAL_REP = 3000000;
    Current();
    ASSERT_EQ(AddReentryNovelty(c.f_novedad), 0);
    EXPECT_EQ(Novelties(), (Rows{c.expected}));
  }
}

// What each mode does with the affiliations, with and without the enrolment novelty.
TEST_F(WnNovTest, ReentryTreatsTheAffiliationsByTheMode) {
  // `borra_mat` and `gennvsring` are what the clerk chooses in the two checks; `nullptr` leaves
  // them as the mode presets them. That is how the table tells a preset (T ticks the novelty by
  // itself) from a choice (S does not). An empty `states` means that the affiliations were
  // deleted.
  const struct {
    const char* name;
    const char* mode;
    const char* borra_mat;   // nullptr: as the window opens
    const char* gennvsring;  // nullptr: as the window opens
    const char* states;
    int novelties;
  } cases[] = {
      {"N: deleted", "N", nullptr, nullptr, "", 0},
      {"C without the novelty: kept", "C", nullptr, nullptr, "01:R 02:R ", 0},
      {"C with it: deleted", "C", nullptr, "1", "", 0},
      {"S: reactivated", "S", nullptr, nullptr, "01:- 02:- ", 0},
      {"S with the novelty", "S", nullptr, "1", "01:- 02:- ", 2},
      {"T: the novelty starts on", "T", nullptr, nullptr, "01:- 02:- ", 2},
      {"Q: deleted", "Q", nullptr, nullptr, "", 0},
      {"any other value: left alone", "X", nullptr, nullptr, "01:R 02:R ", 0},
      {"Q keeping them, with the novelty", "Q", "0", "1", "01:- 02:- ", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM ESE");
    Exec("DELETE FROM NVS");
    AddAffiliation("01", "01", "11", "R");
    // The second affiliation starts with a reported salary of 2,000,000, unlike the employee's
    // 3,000,000, so that the checks after the loop can see the salary being reported anew.
    AddAffiliation("02", "02", "11", "R", "", 2000000);
    Retired();
    Parameter("KPER:GEN_NVSESE", c.mode);
    ScriptedDisplay d;
    d.In(kWindow);
    // The order matters: in mode Q the novelty check is hidden until the deletion is set to "0",
    // so it can be chosen only after that.
    if (c.borra_mat) d.Choose("?LOC:BORRA_MAT", c.borra_mat);
    if (c.gennvsring) d.Choose("?LOC:GENNVSRING", c.gennvsring);
    d.Press("?Button1");
    Run();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_TRUE(d.messages().empty());
    EXPECT_EQ(States(), c.states);
    // 11 days are those from 20 March to the 30th, both counted. A novelty with another number of
    // days would not be counted and would fail the case.
    EXPECT_EQ(CountRows("NVS WHERE COD_NOVEDAD = 'ING' AND DIAS = 11"), c.novelties);
  }
  // A reactivated affiliation reports the salary again from the novelty date.
  ASSERT_TRUE(FetchAffiliation("02"));
  EXPECT_EQ(ESE.SAL_ANT, 2000000);
  EXPECT_EQ(ESE.SAL_REP, 3000000);
  EXPECT_EQ(ESE.F_VIGENCIA, DATE(3, 20, 2025));
}

// Mode S would reactivate the affiliations, but the settlement dated on the retirement day carries
// the indicator "n", in lower case here, which leaves them retired and disables the novelty check.
// Its state "2" is needed to get past the opening check on unauthorised settlements.
TEST_F(WnNovTest, ReentryInModeSLeavesTheAffiliationsOfASettlementMarkedN) {
  Parameter("KPER:GEN_NVSESE", "S");
  AddAffiliation("01", "01", "11", "R");
  Retired();
  AddLiquidation(1, DATE(2, 28, 2025), "2", "n");
  ScriptedDisplay d;
  d.In(kWindow).ExpectState("?LOC:GENNVSRING", "disabled").Press("?Button1");
  Run();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(States(), "01:R ");
  EXPECT_EQ(CountRows("NVS"), 0);
}

TEST_F(WnNovTest, ReentryMakesTheEmployeeActiveAndCarriesHisOtherRecords) {
  for (const char* key : {"KPER:BorrarINE", "KPER:BorrarAPE", "KPER:BorrarEMPV"}) Parameter(key, "S");
  Parameter("KPER:BorrarASE", " ");  // only "N" keeps them
  Retired();
  Current();
  // Values that differ from what a re-entry sets, so the reset to "1" and 0 can be seen.
  EMP.PROCEDIMTO = "2";
  EMP.PORC_RFTE = 4.5;
  ASSERT_EQ(EMP.Update(), 0);
  AddAssociation();
  // One row before the novelty date and one exactly on it, which tests the boundary: the row of 20
  // March must stay open.
  for (Date date : {DATE(3, 1, 2025), DATE(3, 20, 2025)}) {
    INE.Clear();
    INE.EMPLEADO = "0001";
    INE.FECHA = date;
    INE.ESTADO = "1";
    INE.VALOR = 100;
    ASSERT_EQ(INE.Insert(), 0) << INE.FileError();
    APE.Clear();
    APE.EMPLEADO = "0001";
    APE.FECHA = date;
    APE.VALOR = 250;
    ASSERT_EQ(APE.Insert(), 0) << APE.FileError();
  }
  AddAgreement("CONV1", "R");
  ScriptedDisplay d;
  Press(d, "?Button1");
  Run();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ReadEmployee();
  EXPECT_TRUE(A_EMP.ESTADO.IsBlank());
  EXPECT_FALSE(A_EMP.F_RETIRO.IsSet());
  EXPECT_EQ(A_EMP.F_ANTIGUEDAD, DATE(3, 20, 2025));
  EXPECT_EQ(A_EMP.CAMPO_49, DATE(3, 20, 2025));
  EXPECT_EQ(A_EMP.FCH_L50, DATE(3, 20, 2025));
  EXPECT_EQ(A_EMP.PROCEDIMTO.str(), "1");
  EXPECT_EQ(A_EMP.PORC_RFTE, 0);
  // Asked in SQL because a NULL would not match `= ' '`: the two columns must hold a stored blank.
  EXPECT_EQ(CountRows("EMP WHERE ESTADO = ' ' AND IND_P_LIQ = ' '"), 1);
  EXPECT_EQ(CountRows("ASE"), 0);
  // Only what lies before the novelty date is closed.
  EXPECT_EQ(CountRows("INE WHERE ESTADO = '3' AND VALOR = 99999999"), 1);
  EXPECT_EQ(CountRows("INE WHERE ESTADO = '1' AND VALOR = 100"), 1);
  EXPECT_EQ(CountRows("APE WHERE VALOR_APLICADO = 250"), 1);
  EXPECT_EQ(CountRows("EMPV"), 0);
  EXPECT_EQ(Log().size(), 2u);
}

TEST_F(WnNovTest, ReentryRefusesAnActiveEmployeeAndAClosedPeriod) {
  {
    StateChange s;
    ScriptedDisplay d;
    d.AnswerMessage(ui::kButtonOk, "Empleado activo");
    // Called directly, as the window does not offer the re-entry to an active employee; the action
    // refuses him on its own account.
    Current();
    ReenterEmployee(s);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  Retired();
  AddAffiliation("01", "01", "11", "R");
  // January is closed, and the date goes with it so that the period check passes. The employee
  // must remain retired, and his affiliation with him.
  GLO.MES = "01";
  MEM.F_D = DATE(1, 20, 2025);
  ScriptedDisplay d;
  Press(d, "?Button1");
  d.AnswerMessage(ui::kButtonOk, "Seleccione Periodo");
  Run();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ReadEmployee();
  EXPECT_EQ(A_EMP.ESTADO.str(), "R");
  EXPECT_EQ(States(), "01:R ");
}

TEST_F(WnNovTest, ReentryThroughTheReviewWritesWhatTheClerkConfirmed) {
  Parameter("Kper:MnjCtrolEMP", "S");
  Parameter("KPER:GEN_NVSESE", "T");
  AddAffiliation("01", "01", "11", "R");
  Retired();
  ScriptedDisplay d;
  Press(d, "?Button1");
  // `?CLOSE` is the button that confirms the review. The employee browse in which the review runs
  // then comes to the front and needs its own closing step before the re-entry goes on.
  d.In(kReview).Press("?CLOSE");
  d.In("Empleados").Press("?CLOSE");
  Run();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ReadEmployee();
  EXPECT_TRUE(A_EMP.ESTADO.IsBlank());
  EXPECT_EQ(States(), "01:- ");
  EXPECT_EQ(CountRows("NVS"), 1);
  EXPECT_EQ(Log().size(), 2u);
}

TEST_F(WnNovTest, AReviewNotConfirmedPutsTheEmployeeBackAndDoesNothingElse) {
  Parameter("Kper:MnjCtrolEMP", "S");
  Parameter("KPER:GEN_NVSESE", "T");
  AddAffiliation("01", "01", "11", "R");
  AddAssociation();
  Retired();
  ReadEmployee();
  // The whole row is kept for comparison, not just the state: the re-entry also changes dates and
  // withholding fields, and all of them have to come back.
  const std::string before = A_EMP.Image();
  ScriptedDisplay d;
  Press(d, "?Button1");
  // `Close()` shuts the window without its button, which counts as not confirmed. The message
  // names the employee, and the associations, affiliations and novelties are left alone.
  d.In(kReview).Close();
  d.AnswerMessage(ui::kButtonOk, "Registro del Empleado No Grabado 0001");
  d.In("Empleados").Press("?CLOSE");
  Run();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(d.messages()[0].caption, "Atencion Porceso de Reingreso No Completado");
  ReadEmployee();
  EXPECT_EQ(A_EMP.Image(), before);
  EXPECT_EQ(States(), "01:R ");
  EXPECT_EQ(CountRows("ASE"), 1);
  EXPECT_EQ(CountRows("NVS"), 0);
  EXPECT_TRUE(Log().empty());
}

// A refused write after the confirmed review: what followed it is rolled
// back and the employee is written back as he was; without the review the
// whole re-entry is one transaction, which a stop the clerk ends undoes.
TEST_F(WnNovTest, AReentryThatFailsHalfWayLeavesTheEmployeeRetired) {
  Parameter("KPER:GEN_NVSESE", "T");
  AddAffiliation("01", "01", "11", "R");
  AddAssociation();
  Retired();
  ReadEmployee();
  const std::string before = A_EMP.Image();
  // Shared by all four failures below, so each must lead back to the same state: equal row image,
  // affiliation retired, association kept, no novelty and no log row.
  auto expect_untouched = [&] {
    ReadEmployee();
    EXPECT_EQ(A_EMP.Image(), before);
    EXPECT_EQ(States(), "01:R ");
    EXPECT_EQ(CountRows("ASE"), 1);
    EXPECT_EQ(CountRows("NVS"), 0);
    EXPECT_TRUE(Log().empty());
  };
  // The deletion of the associations comes after the review, so the employee row is already
  // written when this fails.
  RefuseWrites("DELETE", "ASE", "1 = 1");
  {
    Parameter("Kper:MnjCtrolEMP", "S");
    ScriptedDisplay d;
    Press(d, "?Button1");
    d.In(kReview).Press("?CLOSE");
    d.AnswerMessage(ui::kButtonOk);
    // The second message belongs to the path with the review, where the row is written back. The
    // run without it, further down, expects a single message.
    d.AnswerMessage(ui::kButtonOk, "Registro del Empleado No Grabado 0001");
    d.In("Empleados").Press("?CLOSE");
    Run();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(d.messages()[0].caption, "Revise");
    expect_untouched();
  }
  {
    Parameter("Kper:MnjCtrolEMP", "N");
    ScriptedDisplay d;
    Press(d, "?Button1");
    d.AnswerMessage(ui::kButtonOk);
    Run();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    expect_untouched();
  }
  AllowWrites("ASE");
  // This refusal stays in force for both remaining runs, without and with the review; in each the
  // failed novelty ends in a stop.
  RefuseWrites("INSERT", "NVS", "1 = 1");
  {
    ScriptedDisplay d;
    Press(d, "?Button1");
    RunStopped(d);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    expect_untouched();
  }
  // After a confirmed review the employee row is committed already; the stop
  // writes it back.
  Parameter("Kper:MnjCtrolEMP", "S");
  ScriptedDisplay d;
  Press(d, "?Button1");
  d.In(kReview).Press("?CLOSE");
  RunStopped(d);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  expect_untouched();
}

// The statements the window and its actions send, each on one employee and
// served by an index of his table.
TEST_F(WnNovTest, TheStatementsOnOneEmployeeAreServedByAnIndex) {
  data::Connection& c = data::Connection::Main();
  const bool pg = c.dialect() == data::Dialect::kPostgreSQL;
  // On tables of a few rows PostgreSQL would choose a sequential scan even with a usable index.
  // With the setting off it falls back to one only where no index serves, which is what the test
  // wants to find out.
  if (pg) Exec("SET enable_seqscan = off");
  AddLiquidation(1, DATE(2, 28, 2025), "1");
  AddLiquidation(2, DATE(3, 1, 2025), "1");
  GIN.TIPO_PLANILLA = "I";  // as the window leaves it
  AddAffiliation("01", "01", "11");
  Retired();
  Date when;
  ASSERT_TRUE(ValidarLQE("S", when));
  // Taken at once: the next query on `LQE` replaces its last statement. The same holds for `EMPV`
  // below, which the re-entry and the retirement both use, so its statement is collected after
  // each of them.
  const std::string validation = LQE.LastStatement();
  FindRetirementLiquidation();
  const std::string liquidation = LQE.LastStatement();
  StateChange s;
  // Filled by hand in place of the window. The "S" values make the re-entry send the statements on
  // incapacities, absences and agreements that are examined below.
  s.mnj_ctrol_emp = "N";
  s.mnj_ctrol_ecnc = "N";
  s.borrar_ine = s.borrar_ape = s.borrar_empv = "S";
  s.GEN_NVSESE = "S";
  {
    ScriptedDisplay d;
    ReenterEmployee(s);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  std::vector<std::pair<const char*, std::string>> statements = {
      {"the liquidations not authorised", validation}, {"the liquidations", liquidation},
      {"the associations", ASE.LastStatement()},        {"the incapacities", INE.LastStatement()},
      {"the absences", APE.LastStatement()},            {"the agreement rows deleted", EMPV.LastStatement()}};
  {
    ScriptedDisplay d;
    // Reads the employee again after the re-entry, so that the retirement finds him active.
    Current();
    RetireEmployee(s);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  statements.push_back({"the allotments", DTE.LastStatement()});
  statements.push_back({"the agreement rows closed", EMPV.LastStatement()});
  EXPECT_EQ(States(), "01:R ");
  for (const auto& [what, sql] : statements) {
    SCOPED_TRACE(what);
    // The employee must stand in the text as a literal, both to show that the statement is limited
    // to him and because the text is run again below without parameters.
    ASSERT_NE(sql.find("EMPLEADO = '0001'"), std::string::npos) << sql;
    data::Statement st(c);
    ASSERT_TRUE(st.Run((pg ? "EXPLAIN " : "EXPLAIN QUERY PLAN ") + sql)) << sql << st.error().message;
    std::string plan;
    while (st.Fetch()) plan += st.Get(pg ? 1 : 4, data::Value::Type::kText).s + "\n";
    if (pg) {
      // PostgreSQL names an index access "Index" and a full read "Seq Scan"; SQLite uses "SEARCH"
      // and "SCAN" for the same two. Both halves are checked because a plan with several steps
      // could contain the two together.
      EXPECT_NE(plan.find("Index"), std::string::npos) << sql << "\n" << plan;
      EXPECT_EQ(plan.find("Seq Scan"), std::string::npos) << sql << "\n" << plan;
    } else {
      EXPECT_NE(plan.find("SEARCH"), std::string::npos) << sql << "\n" << plan;
      EXPECT_EQ(plan.find("SCAN"), std::string::npos) << sql << "\n" << plan;
    }
  }
  // The setting belongs to the session, which is the main connection, and would otherwise remain
  // after this test.
  if (pg) Exec("RESET enable_seqscan");
}

// From the employee browse: a clerk retires the employee, re-enters him
// through the review and pensions him.
TEST_F(WnNovTest, FromTheEmployeeBrowseAClerkRetiresReentersAndPensions) {
  Parameter("Kper:MnjCtrolEMP", "S");
  Parameter("KPER:GEN_NVSESE", "S");
  AddAffiliation("01", "01", "11");
  {
    ScriptedDisplay d;
    d.In("Empleados").ChooseRow("?BROWSE:1", 1).Press("?BUTTON7");
    d.In(kWindow).Press("?Button2");
    XPER_BRWEMP("");
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  ReadEmployee();
  EXPECT_EQ(A_EMP.ESTADO.str(), "R");
  EXPECT_EQ(States(), "01:R ");
  {
    ScriptedDisplay d;
    d.In("Empleados").ChooseRow("?BROWSE:1", 1).Press("?BUTTON7");
    // Mode S leaves the novelty unticked, so the clerk ticks it here; the single `ING` counted at
    // the end comes from this choice.
    d.In(kWindow).Choose("?LOC:GENNVSRING", "1").Press("?Button1");
    d.In(kReview).Press("?CLOSE");
    d.In("Empleados").Press("?CLOSE");
    XPER_BRWEMP("");
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  ReadEmployee();
  EXPECT_TRUE(A_EMP.ESTADO.IsBlank());
  EXPECT_EQ(States(), "01:- ");
  {
    ScriptedDisplay d;
    d.In("Empleados").ChooseRow("?BROWSE:1", 1).Press("?BUTTON7");
    // After the re-entry he is active again, so `?Button1` is hidden while the pension is still on
    // offer.
    d.In(kWindow).ExpectState("?Button1", "hidden").Press("?Button3");
    XPER_BRWEMP("");
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  ReadEmployee();
  EXPECT_EQ(A_EMP.F_JUBILADO, DATE(3, 20, 2025));
  EXPECT_EQ(CountRows("NVS WHERE COD_NOVEDAD = 'RET'"), 1);
  EXPECT_EQ(CountRows("NVS WHERE COD_NOVEDAD = 'ING'"), 1);
  EXPECT_EQ(CountRows("EMR"), 1);
  // Three changes of state at two log rows each. The review adds none of its own.
  EXPECT_EQ(Log().size(), 6u);
}

}  // namespace
}  // namespace kper
