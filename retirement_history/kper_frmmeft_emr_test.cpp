// The retirement-history form against a real database: who may open it, the
// settings and rights that shape its window, the entry modes, the row a new
// insert is primed with, the completion with the salary row's hours, the
// closing's last-salary update, and the routines its fields run.
#include "retirement_history/kper_frmmeft_emr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/runtime/paths.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"
#include "register/aloha_code.h"
#include "register/structure_fields.h"
#include "retirement_history/kper_frmmeft_emr_form.h"
#include "retirement_history/testing/retirement_fixture.h"

namespace kper {
namespace {

using testing::CountRows;
using testing::SecuritySetup;
using ui::ScriptedDisplay;

constexpr const char* kForm = "Registro de Historia de Retiro";

// The tests steer the form through the global buffers and a script. The steps are queued on a
// ScriptedDisplay before the form runs, the form consumes them while it runs, and Done afterwards
// tells whether any step was left over.
class FrmMeftTest : public testing::RetirementFixture {
 protected:
  // The buffer as the browse leaves it for the request: a new row of the
  // current employee, or the stored row `cnsmeft`.
  static void Prepare(int request, long cnsmeft = 1) {
    // Init sets GLOBALREQUEST back to 0, so each run of the form needs its own Prepare just before
    // it.
    GLOBALREQUEST = request;
    MEFT.Clear();
    if (request == kInsertRecord) {
      // The employee code is enough for an insert: PrimeFields copies the rest of the row from the
      // EMP buffer. A test that wants other values in the new row therefore sets them on EMP
      // first.
      MEFT.EMPLEADO = EMP.EMPLEADO;
      return;
    }
    // The tests count on stored rows being numbered in the order they are added: the first AddRow
    // of a test is row 1, the default here, and the second is row 2.
    MEFT.CNSMEFT = static_cast<int32_t>(cnsmeft);
    ASSERT_EQ(MEFT.TryFetch(MEFT.MEFTLLAVE0), 0);
  }
  // Runs the form on the object, so a test can read it and run its routines.
  static int Run(RetirementForm& form) {
    // Running the object instead of the entry keeps its public results, such as SALARIOMES or
    // BankCheckFailed, readable after the window has closed.
    int response = form.Run();
    GLOBALRESPONSE = response;
    return response;
  }
  static std::string Trace() {
    // The file in which the lines added through RRU are found. If it can't be opened nothing is
    // read and the result is an empty text, so a search in it fails rather than the read.
    std::ifstream in(ResolvePath(".\\RRU.TXT"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The HSL buffer stays on the new row, and the tests take its consecutive from HSL.CNSHSL right
  // after the call. A second call replaces it, so a consecutive needed later is copied out first.
  static void SalaryRow(double salary, double hours, Date raised) {
    HSL.Clear();
    HSL.EMPLEADO = "0001";
    HSL.TIPO_NOM = "01";
    HSL.SALARIO = salary;
    HSL.N_HRS_P = hours;
    HSL.F_AUMENTO = raised;
    HSL.TPSALARIO = "N";
    Put(HSL);
  }
};

// ---- who may open it

TEST_F(FrmMeftTest, AUserRefusedTheFormNeverSeesIt) {
  // The row exists only so that Prepare can fetch it for the change request.
  AddRow("0001", DATE(1, 1, 2021));
  SecuritySetup().User("ANA").Refuse("Kper:FrmMEFT_EMR");
  // No step is queued: ProcedureRightsCheck ends Init before Open, so a window appearing at all
  // would be the failure.
  ScriptedDisplay d;
  Prepare(kChangeRecord);
  KPER_FRMMEFT_EMR();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  EXPECT_TRUE(d.windows().empty());
}

TEST_F(FrmMeftTest, AViewShowsTheRowWritesNothingAndAnswersCancelled) {
  AddRow("0001", DATE(1, 1, 2021));
  // Taken while the buffer still holds the row just added, to compare byte for byte with what is
  // stored after the view.
  const std::string stored = MEFT.Image();
  ScriptedDisplay d;
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "View Record"); })
      .ExpectState("?MEFT:ESTADO", "disabled")
      .ExpectState("?MEFT:IND_P_LIQ", "disabled")
      .ExpectState("?MEFT:F_JUBILADO", "disabled")
      .ExpectState("?MEFT:F_RETIRO", "disabled")
      .Press("?Cancel");
  Prepare(kViewRecord);
  KPER_FRMMEFT_EMR();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  // No form runs after this one: Prepare is used only to read row 1 back from the table into MEFT.
  Prepare(kChangeRecord);
  EXPECT_EQ(MEFT.Image(), stored);
}

// The windows the form opens by number, and the rules it opens them under.
TEST_F(FrmMeftTest, TheLookupDispatcherOpensEachNumbersWindowUnderTheRights) {
  // The position in the list is the lookup number. Position 0 is a filler, because the numbers
  // start at 1, and 21 has no window here and is left out of the calls below.
  const std::vector<std::string> windows = {
      "",           "GEN:BRWCIU",   "GEN:BRWDCT", "GEN:BRWCIU",     "GEN:BRWCIU",   "GEN:BRWCIU",
      "KTB3:BRWTCOT", "GEN:BRWOFN", "DCM:BRWCTB", "GEN:BRWOFI",     "TB2:SLCEMP",   "GEN:BRWCCF",
      "PGO:BRWNOM", "TB3:BRWTUR",   "TB3:BRWHOR", "PGO:BRWTVA",     "GEN:BRWREL",   "GEN:BRWRSI",
      "KORG2:BRWFPF_G", "KORG2:BRWBCO", "KORG2:BRWBCO", "",         "PGO:SLCCPRN",  "TB3:BRWMTR",
      "QA1:SLCESV", "QA1:SLCESV",   "QA1:SLCESV", "QA1:BRWCTR",     "TB2:BRWFNC"};
  // Each is a window of the installation, which the host's tour of every window opens.
  const std::vector<std::string> listed = LookupNames();
  for (const std::string& name : windows)
    if (!name.empty()) {
      EXPECT_NE(std::find(listed.begin(), listed.end(), name), listed.end()) << name;
    }
  std::vector<std::pair<std::string, int>> opened;
  for (const std::string& name : windows)
    if (!name.empty())
      RegisterSibling(name, [&opened, name](const SiblingArgs&) {
        opened.emplace_back(name, GLOBALREQUEST);
        GLOBALRESPONSE = kRequestCompleted;
      });
  // The lookups are called from inside a Check because they need the form open. With 21 skipped,
  // the numbers 1 to 29 give 28 answers for each run.
  auto run_all = [&](int request) {
    RetirementForm form;
    std::vector<int> answers;
    ScriptedDisplay d;
    d.In(kForm).Check([&](ui::Window&) {
      for (int n = 1; n <= 29; ++n)
        if (n != 21) answers.push_back(form.Run(n, kSelectRecord));
    });
    d.In(kForm).Press("?Cancel");
    Prepare(request);
    Run(form);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    return answers;
  };
  AddRow("0001", DATE(1, 1, 2021));
  std::vector<int> answers = run_all(kChangeRecord);
  std::vector<std::pair<std::string, int>> expected;
  // The loop stops at 28 while the calls went to 29, so the equality below also proves that 29
  // opened no window.
  for (int n = 1; n <= 28; ++n)
    if (n != 21) expected.emplace_back(windows[static_cast<std::size_t>(n)], kSelectRecord);
  EXPECT_EQ(opened, expected);
  EXPECT_EQ(answers.back(), kRequestCompleted);  // 29 opens nothing: the last answer stands

  // A form opened for viewing opens none and answers cancelled.
  opened.clear();
  answers = run_all(kViewRecord);
  EXPECT_TRUE(opened.empty());
  // One cancelled answer for each call, number 29 included.
  EXPECT_EQ(answers, std::vector<int>(answers.size(), kRequestCancelled));

  // A clerk without rights on the form only views what the windows list.
  SecuritySetup().User("ANA").Grant("Kper:FrmMEFT_EMR", 0, 0, 0, 0);
  // The view run opened nothing, so the list is still empty here and holds only what this run
  // opens.
  run_all(kChangeRecord);
  // Without this the loop below would pass on an empty list and prove nothing.
  ASSERT_FALSE(opened.empty());
  for (const auto& [name, request] : opened) EXPECT_EQ(request, kViewRecord) << name;
}

TEST_F(FrmMeftTest, AltF11NamesTheFormToTheSecurityLibrary) {
  ScriptedDisplay d;
  // Init alerts this key after the table settings and the control rights have passed, so the form
  // must have opened fully for it to answer.
  d.In(kForm).Key(ui::kAltF11);
  d.AnswerMessage(ui::kButtonOk, "Procedimiento : Kper:FrmMEFT_EMR|Nombre : Kper_FrmMEFT_EMR");
  d.In(kForm).Press("?Cancel");
  Prepare(kInsertRecord);
  KPER_FRMMEFT_EMR();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// ---- the settings and rights that shape the window

TEST_F(FrmMeftTest, TheTableSettingsOfTheEmployeeTableRefuseOrShapeTheWindow) {
  // The three characters go to TableSettings. By the cases, only '1' in segc turns the settings on
  // ('S' does not), segu chooses between the blank group's rows and those of the user's group, and
  // '1' in segt refuses the window.
  struct Case {
    const char* name;
    char segc, segu, segt;
    bool refused;
    const char* prompt;  // the surname's prompt
    const char* state;   // the surname's entry
  };
  const Case cases[] = {
      {"no settings", ' ', ' ', ' ', false, "Apellido :", "enabled"},
      {"settings on, blank group", '1', '0', ' ', false, "De todos", "disabled"},
      {"settings on, the user's group", '1', '1', ' ', false, "Del grupo", "hidden"},
      {"settings not on", 'S', '1', ' ', false, "Apellido :", "enabled"},
      {"the window refused", '1', '1', '1', true, nullptr, nullptr},
  };
  // Two settings for the same field, told apart by prompt and by effect: the blank group's
  // disables the surname, the one of G1 hides it. Each case thus shows which of the two was
  // applied.
  SecuritySetup()
      .Admin("ADMIN", "G1")
      .FieldSetting("EMP", "?MEFT:APELLIDO", "", "De todos", "10000")
      .FieldSetting("EMP", "?MEFT:APELLIDO", "G1", "Del grupo", "00010");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SecuritySetup().Admin("ADMIN2", "G1").TableSettings("EMP", "", c.segc, c.segu, c.segt);
    RetirementForm form;
    ScriptedDisplay d;
    // A refused window gets no steps. The answer is cancelled both ways, by the refusal or by the
    // Cancel button, so one expectation below serves all the cases.
    if (!c.refused)
      d.In(kForm)
          .Check([&](ui::Window& w) { EXPECT_EQ(w[w.Feq("?MEFT:APELLIDO:PROMPT")].text, c.prompt); })
          .ExpectState("?MEFT:APELLIDO", c.state)
          .Press("?Cancel");
    Prepare(kInsertRecord);
    EXPECT_EQ(Run(form), kRequestCancelled);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    // Whatever the settings, the editor is offered every field under "EMP".
    ASSERT_EQ(form.KVFQUEUECMP.Records(), 103u);
    // The field queue is full even for the refused window because Init calls FillFieldQueue before
    // TableSettings. Swapping the two would leave the editor without fields exactly when the
    // settings lock the window.
    ASSERT_TRUE(form.KVFQUEUECMP.Get(103));
    EXPECT_EQ(CLIP(form.KVFQUEUECMP.NOMBRECAMPO.str()), "?MEFT:BENEF_PAI");
    EXPECT_EQ(CLIP(form.KVFQUEUECMP.ARCHIVO.str()), "EMP");
    // A refusal returns from Init at TableSettings, before ControlRightsPass, so the queue of
    // controls is looked at only when the window opened.
    if (!c.refused) {
      ASSERT_EQ(form.KVFQUEUECTL.Records(), 163u);
      ASSERT_TRUE(form.KVFQUEUECTL.Get(163));
      EXPECT_EQ(CLIP(form.KVFQUEUECTL.NOMBRECONTROL.str()), "?MEFT:EST_CIVIL");
    }
  }
}

TEST_F(FrmMeftTest, ControlRightsHideOrDisableByTheirAnswerAndTheRequest) {
  // The answer is a digit and a letter. In these rows 1 acts on both requests, 2 on the change
  // only and 3 on neither; D disables in either case of the letter, H hides, and a lone 1 hides.
  // So "2X" leaves the district enabled on an insert and disables it on a change, while "2 "
  // changes nothing.
  struct Right {
    const char* control;
    const char* answer;
    const char* on_insert;
    const char* on_change;
  };
  const Right rights[] = {
      {"?MEFT:APELLIDO", "1D", "disabled", "disabled"}, {"?MEFT:NOMBRE", "1d", "disabled", "disabled"},
      {"?MEFT:LIBRETA", "1H", "hidden", "hidden"},      {"?MEFT:DISTRITO", "2X", "enabled", "disabled"},
      {"?MEFT:CLASE", "3D", "enabled", "enabled"},      {"?MEFT:DIRECCION", "2 ", "enabled", "enabled"},
      {"?Button11", "1", "hidden", "hidden"},
  };
  SecuritySetup s;
  s.Admin("ADMIN", "G1");
  for (const Right& r : rights) s.ControlRight("Kper:FrmMEFT_EMR", r.control, "G1", r.answer);
  AddRow("0001", DATE(1, 1, 2021));
  for (int request : {kInsertRecord, kChangeRecord}) {
    SCOPED_TRACE(request);
    ScriptedDisplay d;
    for (const Right& r : rights)
      d.In(kForm).ExpectState(r.control, request == kInsertRecord ? r.on_insert : r.on_change);
    d.In(kForm).Press("?Cancel");
    Prepare(request);
    KPER_FRMMEFT_EMR();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

// Character 45 of GLO.BOTON: the tabs shown, and whether a row without a
// payroll can be saved.
TEST_F(FrmMeftTest, TheEntryModeHidesTabsAndSkipsThePayrollCheck) {
  // The expected result of one mode: the tabs it hides, and whether the completion stops at the
  // missing payroll.
  struct Case {
    char mode;
    std::vector<std::string> hidden_tabs;
    bool payroll_checked;
  };
  const Case cases[] = {
      {' ', {}, true},
      {'H', {"?Tab:2", "?Tab:4", "?Tab:5", "?Tab:6"}, false},
      {'o', {"?Tab:2", "?Tab:4", "?Tab:5", "?Tab:6"}, false},
      {'q', {"?Tab:4", "?Tab:5", "?Tab:6"}, false},
      {'X', {}, true},
  };
  // No payroll at all: a blank type is not looked up, so the completion's own check speaks.
  EMP.TIPO_NOM = "";
  EMP.CLASE_NOM = "";
  ASSERT_EQ(EMP.Update(), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.mode));
    // SUB counts from 1, so 44 blanks put the mode at character 45. The small 'o' and 'q' work
    // because EntryMode turns the character into upper case; 'X' is no known mode and behaves as a
    // blank.
    GLO.BOTON = std::string(44, ' ') + c.mode;
    // The rows saved by the earlier cases stay in the table, so each case measures the difference
    // and not the total.
    long before = CountRows("MEFT");
    ScriptedDisplay d;
    d.In(kForm).Check([&](ui::Window& w) {
      // Tabs 1, 3 and 7 are in the list though no mode hides them: a mode that hid too much would
      // fail here as well.
      for (const char* tab : {"?Tab:1", "?Tab:2", "?Tab:3", "?Tab:4", "?Tab:5", "?Tab:6", "?TAB7"}) {
        bool hidden = std::find(c.hidden_tabs.begin(), c.hidden_tabs.end(), tab) != c.hidden_tabs.end();
        EXPECT_EQ(w.IsVisible(w.Feq(tab)), !hidden) << tab;
      }
    });
    // The payment period of no payroll is none.
    d.In(kForm).Type("?MEFT:ANO", "").Press("?OK");
    // The refusal leaves the form open with the focus on the payroll type, so the script needs a
    // Cancel to end the run. In the reduced modes OK saves the row and closes the form.
    if (c.payroll_checked) {
      d.AnswerMessage(ui::kButtonOk, "Empleado sin nomina Definida");
      d.In(kForm)
          .Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?MEFT:TIPO_NOM")); })
          .Press("?Cancel");
    }
    Prepare(kInsertRecord);
    KPER_FRMMEFT_EMR();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(CountRows("MEFT") - before, c.payroll_checked ? 0 : 1);
  }
}

// ---- the opening's layout

TEST_F(FrmMeftTest, TheSeniorityControlLocksTheDatesOfAStoredRowOnly) {
  Parameter("Kper:MnjCtrol_Ant", "S");
  // The user's own parameter is read only because the general one is exactly "S". Its small "s"
  // still has to lock the dates of the stored row.
  Parameter("Kper:Ctrol_AntADMIN", "s");
  AddRow("0001", DATE(1, 1, 2021));
  for (int request : {kInsertRecord, kChangeRecord}) {
    SCOPED_TRACE(request);
    const char* state = request == kInsertRecord ? "enabled" : "disabled";
    ScriptedDisplay d;
    d.In(kForm)
        .ExpectState("?MEFT:F_INGRESO", state)
        .ExpectState("?Button9", state)
        .ExpectState("?MEFT:F_ANTIGUEDAD", state)
        .ExpectState("?Button10", state)
        .Press("?Cancel");
    Prepare(request);
    KPER_FRMMEFT_EMR();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

TEST_F(FrmMeftTest, ADerivedEmployeesDocumentStaysLockedWhateverTheDocumentControl) {
  Parameter("MEFT:CtrolDocto", "S");
  Parameter("MEFT:CtrolDoctoADMIN", "S");
  // The third argument makes row 1 a derived employee's. Both rows open under the same document
  // control, so the lock on row 1 can only come from the derivation.
  AddRow("0001", DATE(1, 1, 2021), "0009");
  AddRow("0001", DATE(1, 1, 2022));
  for (long row : {1, 2}) {
    ScriptedDisplay d;
    d.In(kForm).ExpectState("?MEFT:DOCTO_IDENT", row == 1 ? "disabled" : "enabled").Press("?Cancel");
    Prepare(kChangeRecord, row);
    KPER_FRMMEFT_EMR();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

TEST_F(FrmMeftTest, TheOpeningFillsTheFundTheVacationDateTheLabelsAndTheAlohaFields) {
  Parameter("Kper:Cdg_ccf", "12");
  Parameter("MEFT:CodigoAloha", "s");
  Put(DVT, {{"IDDVT", "1"}, {"ETIQUETA_01", "Bonificación"}, {"ETIQUETA_03", "Auxilio"}});
  AddRow("0001", DATE(1, 1, 2021));
  // Init gives the default fund only to a row whose own is blank, so this one must still show 07
  // and not 12.
  MEFT.CDG_CCF = "07";
  // DATE takes month, day, year: this is 1 February 2015. The row has no vacation date of its own,
  // so Init fills FINGRVAC from this seniority date and the form shows 01.02.2015.
  MEFT.F_ANTIGUEDAD = DATE(2, 1, 2015);
  ASSERT_EQ(MEFT.Update(), 0);
  ScriptedDisplay d;
  d.In(kForm)
      .Expect("?MEFT:CDG_CCF", "12")  // a new row without a fund takes the default
      .ExpectState("?MEFT:TERCERO", "visible")
      .ExpectState("?CallLookup:17", "visible")
      .Check([](ui::Window& w) {
        EXPECT_EQ(w[w.Feq("?MEFT:VAR_TRA_01:PROMPT")].text, "Bonificación");
        EXPECT_EQ(w[w.Feq("?MEFT:VAR_TRA_02:PROMPT")].text, "Variable del Trabajador 02 :");
        EXPECT_EQ(w[w.Feq("?MEFT:VAR_TRA_03:PROMPT")].text, "Auxilio");
      })
      .Press("?Cancel");
  // The second run of the form, on the stored row. Both runs are scripted on the same display
  // before the first one starts, each ending with its own Cancel.
  d.In(kForm).Expect("?MEFT:CDG_CCF", "07").Expect("?MEFT:FINGRVAC", "01.02.2015").Press("?Cancel");
  Prepare(kInsertRecord);
  KPER_FRMMEFT_EMR();
  Parameter("MEFT:CodigoAloha", "N");
  Prepare(kChangeRecord);
  KPER_FRMMEFT_EMR();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(FrmMeftTest, TheMonthlySalaryOfTheRowsSalaryConsecutive) {
  SalaryRow(1000000, 60, DATE(1, 1, 2020));  // half the fortnight's 120 hours
  AddRow("0001", DATE(1, 1, 2021));
  MEFT.CNSHSL = HSL.CNSHSL;
  ASSERT_EQ(MEFT.Update(), 0);
  AddRow("0001", DATE(1, 1, 2022));  // no salary consecutive
  for (long row : {1, 2}) {
    RetirementForm form;
    ScriptedDisplay d;
    d.In(kForm).Press("?Cancel");
    Prepare(kViewRecord, row);
    Run(form);
    // Row 1: the period has 8 × 15 = 120 hours and 60 of them are half, so the period amount is
    // 500,000; over 120 hours and times the month's 240 it is 1,000,000 again. Row 2 has no
    // consecutive, so ComputeMonthlySalary returns at once and leaves 0.
    EXPECT_DOUBLE_EQ(form.SALARIOMES, row == 1 ? 1000000 : 0);
  }
}

// Ctrl+' gives a field the value of the last row this thread saved.
TEST_F(FrmMeftTest, TheHistoryKeyOffersTheLastSavedRowsValues) {
  AddRow("0001", DATE(1, 1, 2021));
  ScriptedDisplay d;
  // Nothing has been saved yet, so the key brings a blank. The value typed next reaches the
  // history record only because the row is saved with OK.
  d.In(kForm).Key(ui::kHistoryKey, "?MEFT:LIBRETA").Expect("?MEFT:LIBRETA", "").Type("?MEFT:LIBRETA", "L-77")
      .Press("?OK");
  // This run is an insert, whose row is cleared and primed from the employee, so L-77 can only
  // come from the thread's copy of the saved row.
  d.In(kForm).Key(ui::kHistoryKey, "?MEFT:LIBRETA").Expect("?MEFT:LIBRETA", "L-77").Press("?Cancel");
  Prepare(kChangeRecord);
  KPER_FRMMEFT_EMR();
  Prepare(kInsertRecord);
  KPER_FRMMEFT_EMR();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// ---- the priming of a new row

// Whatever payroll row the buffer held before the form opened.
TEST_F(FrmMeftTest, TheFlightBonusIsAMonthOfTheEmployeesOwnPayrollType) {
  Parameter("CH033:Asociacion", "VUEL");
  Parameter("CH033:ConceptoASE", "PV");
  Put(ASE, {{"EMPLEADO", "0001"}, {"ASOCIACION", "VUEL"}, {"CONCEPTO", "PV"}, {"VR_FIJO", "100"}});
  // Put leaves this monthly type in the TNM buffer. Computed over it the bonus would be 100 × 240
  // / (8 × 30) = 100; over the employee's own type it is 100 × 240 / (8 × 15) = 200. The test
  // fails if ComputeFlightBonus stops loading the employee's type first.
  Put(TNM, {{"TIPO_NOM", "M"}, {"HORS_POR_MES", "240"}, {"HRS_DIA", "8"}, {"DIAS_P", "30"}});
  ScriptedDisplay d;
  d.In(kForm).Check([](ui::Window&) { EXPECT_DOUBLE_EQ(MEFT.PRIMA_VUELO, 200); }).Press("?Cancel");
  Prepare(kInsertRecord);
  KPER_FRMMEFT_EMR();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(FrmMeftTest, BenefitsAndSavingsAreComputedOnlyAsTheParametersSay) {
  Parameter("CH033:Asociacion", "VUEL");  // no concept: no bonus
  Parameter("Meft:MnjAFC", "s");          // only a capital S
  // A benefit parameter is not a yes or no: "N" switches the benefit off, and another value is
  // taken as the name of the employee variable to read. The variable counts only when it holds a
  // capital X.
  Parameter("Meft:BENEF_PPG", "BENPPG");
  Parameter("Meft:BENEF_PAI", "");        // the variable without a name
  Put(EMV, {{"EMPLEADO", "0001"}, {"VARIABLE_", "BENPPG"}, {"DATO", "x"}});
  Put(ASE, {{"EMPLEADO", "0001"}, {"ASOCIACION", "VUEL"}, {"CONCEPTO", ""}, {"VR_FIJO", "100"}});
  ScriptedDisplay d;
  d.In(kForm)
      .Check([](ui::Window&) {
        EXPECT_DOUBLE_EQ(MEFT.PRIMA_VUELO, 0);
        EXPECT_DOUBLE_EQ(MEFT.AFC, 0);
        EXPECT_DOUBLE_EQ(MEFT.BENEF_PPG, 0);  // a small x is not the mark
        EXPECT_DOUBLE_EQ(MEFT.BENEF_PAI, 0);
        EXPECT_TRUE(MEFT.EMP_EPS.IsBlank());  // no affiliations
        EXPECT_TRUE(MEFT.FONDO.IsBlank());
        EXPECT_TRUE(MEFT.MOT_RETIRO.IsBlank());
      })
      .Press("?Cancel");
  Prepare(kInsertRecord);
  KPER_FRMMEFT_EMR();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // LoadBenefit writes this line when the variable isn't found, and goes on with 0 instead of
  // stopping the insert.
  EXPECT_NE(Trace().find(" EMPLEADO 0001 SIN VARIABLE DE USUARIO BENEFICIO PAI "), std::string::npos);
  EXPECT_EQ(CountRows("MEFT"), 0);  // cancelled: nothing stored, the trace stays
}

// ---- the completion and the closing

TEST_F(FrmMeftTest, ChangedHoursReachTheSalaryRowOnlyWithTheRowItself) {
  SalaryRow(1200000, 120, DATE(1, 1, 2020));
  EMP.CNSHSL = HSL.CNSHSL;
  ASSERT_EQ(EMP.Update(), 0);
  AddRow("0001", DATE(1, 1, 2021));
  MEFT.JORNADA = "P";
  // The hours the form finds at the opening and keeps in HoursAtOpen. Typing 60 later makes them
  // differ, which is what sends them on to the salary row.
  MEFT.N_HRS_P = 120;
  ASSERT_EQ(MEFT.Update(), 0);
  // Reads the salary row again from the table on each call, since the HSL buffer may hold whatever
  // the form left in it.
  auto hours = [] {
    HSL.Clear();
    HSL.CNSHSL = EMP.CNSHSL;
    EXPECT_EQ(HSL.TryFetch(HSL.HSLLLAVE0), 0);
    return static_cast<double>(HSL.N_HRS_P);
  };
  // Another clerk changed the row meanwhile: it is not written, nor are the hours.
  ScriptedDisplay d;
  d.In(kForm)
      .ChooseTab("?Tab:4")
      .Type("?MEFT:N_HRS_P", "60")
      .Check([](ui::Window&) {
        // A direct statement changes the stored row while the form is open, leaving the form's
        // buffer as it was read.
        data::Statement st(data::Connection::Main());
        ASSERT_TRUE(st.Run("UPDATE MEFT SET LIBRETA = 'OTRA' WHERE CNSMEFT = 1"));
      })
      .Press("?OK");
  d.AnswerMessage(ui::kButtonOk);
  d.In(kForm).Press("?Cancel");
  Prepare(kChangeRecord);
  KPER_FRMMEFT_EMR();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // The hours of both tables are still 120: the row and the salary hours are written in one
  // transaction, so a refused row takes the hours back with it.
  EXPECT_DOUBLE_EQ(hours(), 120);
  EXPECT_EQ(CountRows("MEFT WHERE N_HRS_P = 120"), 1);

  ScriptedDisplay again;
  again.In(kForm).ChooseTab("?Tab:4").Type("?MEFT:N_HRS_P", "60").Press("?OK");
  // Fetches the row again, with the other clerk's change in it, so this time it matches the stored
  // one and the same typing is saved.
  Prepare(kChangeRecord);
  KPER_FRMMEFT_EMR();
  EXPECT_TRUE(again.Done()) << again.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
  EXPECT_DOUBLE_EQ(hours(), 60);
  EXPECT_EQ(CountRows("MEFT WHERE N_HRS_P = 60"), 1);
  // Checked before back() is called, which has no meaning on an empty list.
  ASSERT_FALSE(KliqRecorded().exports.empty());
  EXPECT_EQ(KliqRecorded().exports.back().employee, "0001");
  EXPECT_EQ(KliqRecorded().exports.back().request, kChangeRecord);
}

TEST_F(FrmMeftTest, ClosingASavedRowUpdatesTheLastSalaryWhenTheSalaryIsRequired) {
  SalaryRow(1000000, 0, DATE(1, 1, 2020));
  EMP.CNSHSL = HSL.CNSHSL;  // the row copies a salary consecutive, as a required one must be
  ASSERT_EQ(EMP.Update(), 0);
  SalaryRow(1100000, 0, DATE(6, 1, 2021));
  // Copied now because opening the form fetches other salary rows into the HSL buffer.
  const int32_t latest = HSL.CNSHSL;
  // The order matters: the required pass moves the employee to the latest salary for good, so run
  // first it would make the other pass find him there as well.
  for (bool required : {false, true}) {
    SCOPED_TRACE(required);
    SecuritySetup()
        .TableSettings("EMP", "", required ? '1' : ' ', ' ', ' ')
        .FieldSetting("EMP", "?MEFT:CNSHSL", "", "", "00100");
    ScriptedDisplay d;
    d.In(kForm).Press("?OK");
    Prepare(kInsertRecord);
    KPER_FRMMEFT_EMR();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(CountRows("EMP WHERE EMPLEADO = '0001' AND CNSHSL = " + std::to_string(latest)), required ? 1 : 0);
  }
}

// ---- the field table the structure engine reads the row through

TEST_F(FrmMeftTest, LevelFieldsNameTheRowsFieldsNeverTheEmployeeBuffer) {
  AddRow("0001", DATE(1, 1, 2021));
  MEFT.CCOSTO = "200";
  MEFT.SUC_CIA = "02";
  ASSERT_EQ(MEFT.Update(), 0);
  // Set in the buffer only and not stored. The row says 02 and the employee 01, so the company
  // read below tells which of the two the engine used.
  EMP.SUC_CIA = "01";  // the employee in the buffer, as the menu left him
  // The company-deciding level is read from the row being edited.
  GLO.TRCINDICECIA = "Sucursal";
  DTR.Clear();
  DTR.CLASIFICA = "Sucursal";
  DTR.INDICE = "SUCURSAL";
  Put(DTR);
  DTRT.Clear();
  DTRT.TABLA = "EMP";
  DTRT.CLASIFICA = "Sucursal";
  // The level names its field by the employee table, and the engine must still answer with the
  // field of the same name in the row being edited.
  DTRT.CAMPO = "EMP.SUC_CIA";
  DTRT.ORDEN = 1;
  DTRT.SELECCION = 1;
  Put(DTRT);
  RetirementForm form;
  ScriptedDisplay d;
  d.In(kForm)
      .Check([&form](ui::Window&) {
        StructureFields& s = form.structure();
        // The prefixes EMP and MEFT and no prefix at all lead to the same field of the row. An
        // unknown field or another table's prefix gives an empty text.
        EXPECT_EQ(s.FieldValue("EMP:CCOSTO"), "200");
        EXPECT_EQ(s.FieldValue("MEFT:CCOSTO"), "200");
        EXPECT_EQ(s.FieldValue("CCOSTO"), "200");
        EXPECT_EQ(s.FieldValue("EMP:NO_EXISTE"), "");
        EXPECT_EQ(s.FieldValue("TRC:CCOSTO"), "");
        EXPECT_EQ(CLIP(GLO.CIA_TRC.str()), "02");
      })
      .Press("?Cancel");
  Prepare(kChangeRecord);
  Run(form);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// ---- the routines the fields run, on the open form

TEST_F(FrmMeftTest, TheAgeCheckWarnsOutsideTheLimitsAndNeverForAMissingBirthDate) {
  // Ages are counted in years of 365 days: 18 years are 6,570 days, so 6,569 warns and 6,570
  // doesn't. At the other end 70 years are 25,550 days and 25,551 warns.
  struct Case {
    const char* name;
    long days_old;  // 0: no birth date
    const char* lower;
    const char* upper;
    bool warned;
  };
  const Case cases[] = {
      {"a day short of 18 years of 365 days", 18 * 365 - 1, "18", "0", true},
      {"exactly 18", 18 * 365, "18", "0", false},
      {"above the upper limit", 70 * 365 + 1, "0", "70", true},
      {"limits of 0: no check", 5, "0", "0", false},
      {"no birth date", 0, "18", "70", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Set before the run because the opening reads the limits once into the form, and
    // CheckAgeLimits works with those copies.
    Parameter("Kper:CtrolEdadInf", c.lower);
    Parameter("Kper:CtrolEdadSup", c.upper);
    RetirementForm form;
    ScriptedDisplay d;
    d.In(kForm).Check([&](ui::Window&) {
      MEFT.F_NACE = c.days_old ? Date(TODAY().day_number() - c.days_old) : Date(0);
      form.CheckAgeLimits();
    });
    // The message comes up while the Check above is running, so its answer must be queued after
    // that step and before the Cancel.
    if (c.warned) d.AnswerMessage(ui::kButtonOk, "Favor revisar fecha de nacimiento");
    d.In(kForm).Press("?Cancel");
    Prepare(kInsertRecord);
    Run(form);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    // Counts the messages too, so that a warning in a case that expects none fails here by itself.
    EXPECT_EQ(d.messages().size(), c.warned ? 1u : 0u);
  }
}

TEST_F(FrmMeftTest, ThePaymentFormLaysOutTheBanksAndABlankBranchNeedsItsRow) {
  Put(FPF, {{"FORMAPAGO", "BANCO"}, {"IND_BANCO", "S"}, {"MULT_CTAS", "0"}});
  Put(FPF, {{"FORMAPAGO", "MULTI"}, {"IND_BANCO", "S"}, {"MULT_CTAS", "1"}});
  Put(FPF, {{"FORMAPAGO", "CHEQUE"}, {"IND_BANCO", "N"}});
  Parameter("MEFT:Bco_Cheques", "S");
  Parameter("MEFT:FPG_Cheques", "cheque");
  RetirementForm form;
  ScriptedDisplay d;
  // Does what the acceptance of a payment form needs: the FPF buffer is put on the chosen form
  // before the layout runs, as Ask also loads it first.
  auto layout = [&form](const char* payment) {
    FPF.Clear();
    FPF.FORMAPAGO = payment;
    (void)FPF.TryFetch(FPF.FPFLLAVE);
    MEFT.FORMAPAGO = payment;
    form.ApplyPaymentFormLayout();
  };
  d.In(kForm).Check([&](ui::Window& w) {
    MEFT.TIPO_CTA = "";
    layout("BANCO");
    EXPECT_TRUE(w[w.Feq("?MEFT:BANCO")].required);
    EXPECT_TRUE(w[w.Feq("?MEFT:BANCO_G")].required);
    EXPECT_TRUE(w.IsVisible(w.Feq("?MEFT:TIPO_CTA")));
    EXPECT_EQ(MEFT.TIPO_CTA.str(), "A");
    EXPECT_EQ(MEFT.PROP_CTA.str(), "P");
    layout("MULTI");
    EXPECT_FALSE(w[w.Feq("?MEFT:BANCO")].required);
    EXPECT_FALSE(w.IsVisible(w.Feq("?GROUP5")));
    EXPECT_FALSE(w.IsVisible(w.Feq("?GROUP6")));
    // This form asks for no bank of the employee, yet the company's bank is required: the two
    // cheque parameters name it, and "cheque" matches "CHEQUE" whatever the case.
    layout("CHEQUE");
    EXPECT_FALSE(w[w.Feq("?MEFT:BANCO")].required);
    EXPECT_TRUE(w[w.Feq("?MEFT:BANCO_G")].required);
    EXPECT_FALSE(w.IsVisible(w.Feq("?GROUP5")));
    EXPECT_TRUE(w.IsVisible(w.Feq("?GROUP6")));

    layout("BANCO");
    MEFT.BANCO = "07";
    MEFT.SUCURSAL = "";
    form.CheckBankBranch();  // the bank has its row for no branch
    EXPECT_EQ(form.BankCheckFailed, 0);
    MEFT.SUCURSAL = "CENTRO";
    MEFT.BANCO = "09";
    form.CheckBankBranch();  // a branch is not checked here
    EXPECT_EQ(form.BankCheckFailed, 0);
    MEFT.SUCURSAL = "";
    // Bank 09 passed just above with a branch; without one it needs a row of its own, has none and
    // is refused.
    form.CheckBankBranch();
  });
  d.AnswerMessage(ui::kButtonOk, "Sucursal No definida");
  // The flag is read in a step of its own because the refusal first shows its message, which the
  // step before answers.
  d.In(kForm).Check([&form](ui::Window&) { EXPECT_EQ(form.BankCheckFailed, 1); }).Press("?Cancel");
  Prepare(kInsertRecord);
  Run(form);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(FrmMeftTest, TheEveryEventLayoutFollowsTheContractTheRelationAndTheWorkingDay) {
  Put(CTB, {{"TP_CONTR", "FIJO"}, {"VENCE", "S"}});
  Put(REL, {{"REL_LABORAL", "INT"}});
  Put(REL, {{"REL_LABORAL", "OTRA"}});
  // The values are stored on the employee because the insert copies its row from him. The test
  // then changes the contract, the relation and the working day one at a time.
  EMP.F_VCMT_CONTR = DATE(1, 1, 2030);
  EMP.REL_LABORAL = "L50";
  EMP.JORNADA = "P";
  ASSERT_EQ(EMP.Update(), 0);
  ScriptedDisplay d;
  // Each expectation is checked after the layout has followed the input before it. INT gives the
  // factor 70.00 and blanks the L50 date; OTRA takes the factor back to 0.00, so nothing lingers
  // from the previous relation.
  d.In(kForm)
      .Expect("?MEFT:F_VCMT_CONTR", "")  // a contract type without expiry has none
      .ExpectState("?MEFT:F_VCMT_CONTR", "hidden")
      .ExpectState("?MEFT:FCH_L50", "required")
      .Expect("?MEFT:FCH_L50", "14.04.2017")  // a new row: the seniority date
      .ExpectState("?MEFT:FACT_PREST", "hidden")
      .ExpectState("?MEFT:N_HRS_P", "visible")
      .ChooseTab("?Tab:2")
      .Type("?MEFT:TP_CONTR", "FIJO")
      .ExpectState("?MEFT:F_VCMT_CONTR", "visible")
      .ChooseTab("?Tab:4")
      .Type("?MEFT:REL_LABORAL", "INT")
      .Expect("?MEFT:FACT_PREST", "70.00")  // the settings' factor
      .Expect("?MEFT:FCH_L50", "")
      .Type("?MEFT:REL_LABORAL", "OTRA")
      .Expect("?MEFT:FACT_PREST", "0.00")
      .Choose("?MEFT:JORNADA:RADIO1")
      .ExpectState("?MEFT:N_HRS_P", "hidden")
      .Press("?Cancel");
  Prepare(kInsertRecord);
  KPER_FRMMEFT_EMR();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(FrmMeftTest, TrialDaysAreComputedOnTheRowAndTheEmployeeBufferIsLeftAlone) {
  Put(CTB, {{"TP_CONTR", "FIJO"}, {"VENCE", "S"}, {"DIAS_PRUEBA", "60"}});
  AddRow("0001", DATE(1, 1, 2021));
  MEFT.TP_CONTR = "INDF";
  MEFT.DIAS_PRUEBA = 30;
  ASSERT_EQ(MEFT.Update(), 0);
  // The employee buffer before the form, compared at the end: the routine must write its days to
  // MEFT and never to EMP.
  const std::string employee = EMP.Image();
  RetirementForm form;
  ScriptedDisplay d;
  d.In(kForm)
      .Check([&form](ui::Window&) {
        form.RecomputeTrialDays();  // the type it opened with and days set: kept
        EXPECT_EQ(MEFT.DIAS_PRUEBA, 30);
        // With no days set the routine works them out again, even though the contract type is
        // still the one found at the opening.
        MEFT.DIAS_PRUEBA = 0;
        form.RecomputeTrialDays();
        EXPECT_EQ(MEFT.DIAS_PRUEBA, 60);
        MEFT.TP_CONTR = "FIJO";  // another type: recomputed over the row's own dates
        // From 1 January to 30 March 2024, both days counted, is 31 + 29 + 30 = 90 days, and a
        // fifth of that is 18. The result is this and not the 60 days of the contract type's own
        // row.
        MEFT.F_INGRESO = DATE(1, 1, 2024);
        MEFT.F_VCMT_CONTR = DATE(3, 30, 2024);
        form.RecomputeTrialDays();
        EXPECT_EQ(MEFT.DIAS_PRUEBA, 18);  // a fifth of a term of 90 days
      })
      .Press("?Cancel");
  Prepare(kChangeRecord);
  Run(form);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(EMP.Image(), employee);
}

TEST_F(FrmMeftTest, TheAlohaCodeIsTheEmployeesOneCodeAndOffBlanksTheProfile) {
  Put(OFN, {{"PERFIL", "CAJA"}, {"DESCRIPCION", "Cajero"}});
  // A code kept under the retirement form's old name is taken.
  Put(EMV, {{"EMPLEADO", "0002"}, {"VARIABLE_", kAlohaVariableOfRetirements}, {"DATO", "1000"}});
  // "N" runs first and must assign no code. With "S" the highest code in use is 1000, employee
  // 0002's, so employee 0001 receives 1001.
  for (const char* on : {"N", "S"}) {
    SCOPED_TRACE(on);
    Parameter("MEFT:CodigoAloha", on);
    RetirementForm form;
    ScriptedDisplay d;
    d.In(kForm)
        .Check([&form, on](ui::Window& w) {
          MEFT.TERCERO = "CAJA";
          OFN.Clear();
          OFN.PERFIL = "CAJA";
          ASSERT_EQ(OFN.TryFetch(OFN.OFNLLAVE), 0);
          form.AssignAlohaCode();
          // The routine is called directly and not by accepting a field, so the window is
          // refreshed by hand before its contents are read.
          w.ShowValues();
          if (std::string(on) == "N") {
            EXPECT_TRUE(MEFT.TERCERO.IsBlank());
            EXPECT_EQ(CLIP(w[w.Feq("?LOC:DESCALOHA")].contents), "");
          } else {
            EXPECT_EQ(MEFT.TERCERO.str(), "CAJA");
            EXPECT_EQ(CLIP(w[w.Feq("?LOC:DESCALOHA")].contents), "Cajero 1001");
          }
        })
        .Press("?Cancel");
    Prepare(kInsertRecord);
    Run(form);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  // The code is stored although both runs ended with Cancel: AssignAlohaCode writes it at once,
  // apart from the retirement row.
  EXPECT_EQ(ReadAlohaCode("0001"), "1001");
  // One row under the current variable name: the code isn't also kept under the old one's name for
  // this employee, nor added twice.
  EXPECT_EQ(CountRows("EMV WHERE EMPLEADO = '0001' AND VARIABLE_ = 'Emp:CodigoAloha'"), 1);
}

}  // namespace
}  // namespace kper
