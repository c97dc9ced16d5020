// The employee form's layout by parameters, settings and the employee's own
// values, its bank and account checks, Ctrl+F10 and the Aloha code, through
// the scripted display against a real database.
#include <gtest/gtest.h>

#include <functional>

#include "platform/data/testing/test_database.h"
#include "platform/suite/liquidation/kliq.h"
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

// A control's state as the clerk meets it: "visible", "hidden", "enabled",
// "disabled", "required" or "optional".
bool HasState(ui::Window& w, const std::string& control, const std::string& state) {
  int f = w.Feq(control);
  // A name that matches no control fails whatever the state asked for, so a misspelt control
  // cannot pass as "hidden" or "optional".
  if (!f) return false;
  if (state == "visible") return w.IsVisible(f);
  if (state == "hidden") return !w.IsVisible(f);
  if (state == "enabled") return w.IsUsable(f);
  // A hidden control does not count as disabled: this state asks for one the clerk can see but not
  // use.
  if (state == "disabled") return w.IsVisible(f) && !w.IsUsable(f);
  if (state == "required") return w[f].required;
  if (state == "optional") return !w[f].required;
  return false;
}

using States = std::vector<std::pair<const char*, const char*>>;

void ExpectStates(ScriptedDisplay& d, const States& states) {
  // The list is captured by value because the step runs only later, inside Open. Callers pass
  // braced temporaries that are gone by then; a captured reference would dangle.
  d.In(kForm).Check([states](ui::Window& w) {
    for (const auto& [control, state] : states) EXPECT_TRUE(HasState(w, control, state)) << control << " " << state;
  });
}

// The employee 0001 as stored, changed by `change`.
void Store(const std::function<void()>& change) {
  EMP.Clear();
  EMP.EMPLEADO = "0001";
  // ASSERT leaves only this helper, not the test that called it: if the row is not found, `change`
  // is not run and nothing is written, but the test goes on with the failure recorded. Fetching
  // first keeps the stored values of the fields `change` does not touch.
  ASSERT_EQ(EMP.TryFetch(EMP.EMPLLAVE), 0);
  change();
  ASSERT_EQ(EMP.Update(), 0) << EMP.FileError();
}

// ---- layout

TEST_F(FrmEmpTest, TheLayoutFollowsTheParametersTheSettingsAndTheEmployee) {
  struct Case {
    const char* name;
    int request;                  // an insert, or a change of employee 0001
    std::function<void()> setup;  // parameters, settings, the employee's stored values (EMP)
    States states;
  };
  // The entry mode is character 45 of GLO.BOTON, so 44 blanks go before it.
  auto boton = [](char mode) { GLO.BOTON = std::string(44, ' ') + mode; };
  const Case cases[] = {
      {"a full working day", kChangeRecord, [] {}, {{"?EMP:N_HRS_P", "hidden"}, {"?EMP:N_HRS_P:PROMPT", "hidden"}}},
      {"a part-time day", kChangeRecord, [] { EMP.JORNADA = "P"; }, {{"?EMP:N_HRS_P", "visible"}}},
      {"integral salary", kChangeRecord, [] { EMP.REL_LABORAL = "INT"; },
       {{"?EMP:FACT_PREST", "visible"}, {"?EMP:FACT_PREST", "required"}, {"?EMP:FCH_L50", "hidden"}}},
      {"the Law-50 relation", kChangeRecord, [] { EMP.REL_LABORAL = "L50"; },
       {{"?EMP:FCH_L50", "visible"}, {"?EMP:FCH_L50", "required"}, {"?BUTTON101", "visible"},
        {"?EMP:FACT_PREST", "hidden"}}},
      // A blank relation is neither, even when the settings leave both blank.
      {"a blank relation", kChangeRecord,
       [] {
         EMP.REL_LABORAL = "";
         // With both settings blank, a bare comparison would find "" equal to "" and take the
         // employee for integral, showing the factor and requiring it. The test for an empty
         // relation in ApplyLabourRelationLayout prevents that.
         VSY.REL_INTEGRAL = "";
         VSY.REL_LEY50 = "";
       },
       {{"?EMP:FACT_PREST", "hidden"}, {"?EMP:FACT_PREST", "optional"}, {"?EMP:FCH_L50", "hidden"}}},
      {"a vacation class per employee", kChangeRecord, [] { VSY.MNJ_VACACIONES = "E"; },
       {{"?EMP:CLASE_VAC", "visible"}, {"?EMP:CLASE_VAC", "required"}, {"?CALLLOOKUP:15", "visible"}}},
      {"no vacation class, whatever the field settings", kChangeRecord,
       [] { SecuritySetup().FieldSetting("EMP", "?EMP:CLASE_VAC", "", "", "00100"); },
       {{"?EMP:CLASE_VAC", "hidden"}, {"?EMP:CLASE_VAC", "optional"}}},
      {"entry mode H", kInsertRecord, [boton] { boton('H'); },
       {{"?EMP:TIPO_COTIZANTE", "hidden"}, {"?CALLLOOKUP:6", "hidden"}, {"?EMP:CIUDAD_TRABAJA", "hidden"},
        {"?CALLLOOKUP:10", "hidden"}, {"?EMP:F_INGRESO", "optional"}, {"?EMP:CNSHSL", "optional"}}},
      {"entry mode Q", kInsertRecord,
       [boton] {
         // ApplyReducedLayout returns for anything but H and O. In mode Q it therefore hides
         // nothing and leaves a required mark standing, where mode H would hide this same control
         // and make it optional.
         boton('Q');
         SecuritySetup().FieldSetting("EMP", "?EMP:TIPO_COTIZANTE", "", "", "00100");
       },
       {{"?EMP:TIPO_COTIZANTE", "visible"}, {"?EMP:TIPO_COTIZANTE", "required"}, {"?EMP:CIUDAD_TRABAJA", "visible"}}},
      {"the dates kept per user, on a change", kChangeRecord,
       [] {
         Parameter("Kper:MnjCtrol_Ant", "S");
         // The key is the parameter's name with the user joined on, here ADMIN. With "S",
         // ApplySeniorityDateLocks disables both dates and their buttons for a stored employee,
         // and returns without looking at the first liquidation.
         Parameter("Kper:Ctrol_AntADMIN", "S");
       },
       {{"?EMP:F_ANTIGUEDAD", "disabled"}, {"?BUTTON10", "disabled"}, {"?EMP:F_INGRESO", "disabled"},
        {"?BUTTON9", "disabled"}}},
      {"the dates kept per user, on an insert", kInsertRecord,
       [] {
         Parameter("Kper:MnjCtrol_Ant", "S");
         // The same parameters as in the case before, but on an insert the "S" branch disables
         // nothing: a new employee's dates still have to be typed.
         Parameter("Kper:Ctrol_AntADMIN", "S");
       },
       {{"?EMP:F_ANTIGUEDAD", "enabled"}, {"?EMP:F_INGRESO", "enabled"}}},
      {"a user whose dates are not kept", kChangeRecord,
       [] {
         Parameter("Kper:MnjCtrol_Ant", "S");
         // "N" for the user passes the first rule, and the second needs "N" in Kper:MnjCtrol_Ant,
         // which is "S" here, so neither locks the dates.
         Parameter("Kper:Ctrol_AntADMIN", "N");
       },
       {{"?EMP:F_ANTIGUEDAD", "enabled"}, {"?EMP:F_INGRESO", "enabled"}}},
      {"after the first liquidation", kChangeRecord, [] { EMP.IND_P_LIQ = "1"; },
       {{"?EMP:F_ANTIGUEDAD", "disabled"}, {"?BUTTON10", "disabled"}, {"?EMP:F_INGRESO", "enabled"}}},
      {"before the first liquidation", kChangeRecord, [] {},
       {{"?EMP:F_ANTIGUEDAD", "enabled"}, {"?EMP:F_INGRESO", "enabled"}}},
      {"the document kept from a user without his own value", kInsertRecord,
       [] { Parameter("Emp:CtrolDocto", "S"); }, {{"?EMP:DOCTO_IDENT", "disabled"}}},
  };
  SecuritySetup().Admin("ADMIN").TableSettings("EMP", "", '1', '0', ' ');
  AddEmployee("0001", "111");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The settings are globals and the parameters outlast a case, so they are put back before each
    // one. Otherwise the blank relation codes or the entry mode of one case would decide the
    // layout of the next.
    VSY.REL_INTEGRAL = "INT";
    VSY.REL_LEY50 = "L50";
    VSY.MNJ_VACACIONES = "";
    GLO.BOTON = "";
    // "N" is also what the first-liquidation cases need: only then does a filled IND_P_LIQ lock
    // the seniority date, and it leaves the entry date alone.
    Parameter("Kper:MnjCtrol_Ant", "N");
    Parameter("Emp:CtrolDocto", "N");
    Execute("DELETE FROM KVFSFC");
    // The setup runs between the fetch and the update, after the defaults, so what it sets in EMP
    // overrides them and is stored with the row. Capturing the case by reference is fine here
    // because Store calls the function at once.
    Store([&c] {
      EMP.JORNADA = "C";
      EMP.REL_LABORAL = "";
      EMP.IND_P_LIQ = "";
      c.setup();
    });
    if (c.request == kChangeRecord) Load("0001");
    ScriptedDisplay d;
    // The whole script is queued before Open, which plays it; the state checks must come before
    // the Cancel that closes the form.
    ExpectStates(d, c.states);
    d.In(kForm).Press("?CANCEL");
    Open(c.request);
    // A step the form never reached, a state check included, would otherwise go unnoticed; what is
    // left of the script names the place.
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

// The layout runs before every event: what the clerk changes shows at once.
TEST_F(FrmEmpTest, TheLayoutFollowsWhatTheClerkChanges) {
  SecuritySetup().Admin("ADMIN");
  REL.Clear();
  REL.REL_LABORAL = "INT";
  REL.DESCRIPCION = "Integral";
  Put(REL);
  ScriptedDisplay d;
  // On an insert the Law-50 branch copies F_ANTIGUEDAD into FCH_L50 at each event, so the date
  // goes from 05.03.2024 to 01.02.2020 with the seniority. The factor is filled from the settings
  // only while it is 0: it becomes 30.00 when the relation turns to INT, and the 12 typed
  // afterwards survives the later passes.
  d.In(kForm)
      .Type("?EMP:F_INGRESO", "05.03.2024")
      .Type("?EMP:NOMBRE", "Ana")             // the next event lays the form out again
      .Expect("?EMP:FCH_L50", "05.03.2024")  // a new Law-50 employee's date of change is his seniority
      .Type("?EMP:F_ANTIGUEDAD", "01.02.2020")
      .Type("?EMP:NOMBRE", "Ana María")
      .Expect("?EMP:FCH_L50", "01.02.2020")
      .ExpectState("?EMP:N_HRS_P", "hidden")
      .Choose("?EMP:JORNADA:RADIO2")
      .ExpectState("?EMP:N_HRS_P", "visible")
      .Type("?EMP:REL_LABORAL", "INT")
      .ExpectState("?EMP:FACT_PREST", "required")
      .Expect("?EMP:FACT_PREST", "30.00")  // the settings' default factor
      .ExpectState("?EMP:FCH_L50", "hidden")
      .Type("?EMP:FACT_PREST", "12")
      .Type("?EMP:APELLIDO", "Ruiz")
      .Expect("?EMP:FACT_PREST", "12.00")  // the clerk's factor stays
      .Press("?CANCEL");
  Open(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();

  // A stored Law-50 employee keeps his date of change.
  AddEmployee("0001", "111");
  Store([] {
    EMP.REL_LABORAL = "L50";
    EMP.FCH_L50 = DATE(1, 1, 2019);
  });
  Load("0001");
  ScriptedDisplay again;
  // Typing the surname gives the form further events, and so further layout passes. Because the
  // request is a change, none of them copies the seniority over the stored date.
  again.In(kForm).Type("?EMP:APELLIDO", "Otro").Expect("?EMP:FCH_L50", "01.01.2019").Press("?OK");
  EXPECT_EQ(Open(kChangeRecord), kRequestCompleted);
  EXPECT_TRUE(again.Done()) << again.Remaining();
  ASSERT_TRUE(Stored("0001"));
  EXPECT_EQ(A_EMP.FCH_L50, DATE(1, 1, 2019));
  // The Law-50 branch sets the factor to 0 on each pass, so that is what the save writes.
  EXPECT_EQ(A_EMP.FACT_PREST, 0);
}

// ToggleHoursPerDay calls Unhide on this control before every event, so hiding by rights has to
// outlast that call. The prompt, which the right does not name, is visible and shows that the
// layout did unhide the pair.
TEST_F(FrmEmpTest, WhatTheRightsHidStaysHiddenWhateverTheLayout) {
  SecuritySetup()
      .Admin("ADMIN", "G1")
      .TableSettings("EMP", "", '1', '0', ' ')
      .ControlRight("xper:frmEMP", "?EMP:N_HRS_P", "G1", "1 ");
  AddEmployee("0001", "111");
  // With a full day, "C", the layout would hide the hours itself and the test would prove nothing
  // about the rights.
  Store([] { EMP.JORNADA = "P"; });
  Load("0001");
  ScriptedDisplay d;
  d.In(kForm).ExpectState("?EMP:N_HRS_P", "hidden").ExpectState("?EMP:N_HRS_P:PROMPT", "visible").Press("?CANCEL");
  Open(kChangeRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// ---- banks and accounts

TEST_F(FrmEmpTest, TheBankGroupsFollowThePaymentForm) {
  struct Case {
    const char* name;
    const char* form;  // typed
    const char* several_accounts;  // "KPER:MNJMULCTAS"
    const char* cheques;           // "Emp:Bco_Cheques"
    States states;
  };
  // MC pays into a bank but has MULT_CTAS 1, so its groups show only when KPER:MNJMULCTAS is "S".
  // CH does not pay into a bank and falls to the cheque rule, where "s" and "ch" are compared in
  // upper case; it gets the company's group alone. EF fails that rule because the cheque form is
  // CH, although the cheque parameter is "S".
  const Case cases[] = {
      {"into one account", "TR", "N", "N",
       {{"?GROUP5", "visible"}, {"?GROUP6", "visible"}, {"?EMP:TIPO_CTA", "visible"}, {"?EMP:PROP_CTA", "visible"},
        {"?EMP:BANCO", "required"}, {"?EMP:BANCO_G", "required"}}},
      {"into several accounts kept elsewhere", "MC", "N", "N",
       {{"?GROUP5", "hidden"}, {"?GROUP6", "hidden"}, {"?EMP:TIPO_CTA", "hidden"}, {"?EMP:BANCO", "optional"}}},
      {"into several accounts kept here", "MC", "S", "N", {{"?GROUP5", "visible"}, {"?EMP:BANCO", "required"}}},
      {"the cheque form, named in other letters", "CH", "N", "s",
       {{"?GROUP5", "hidden"}, {"?GROUP6", "visible"}, {"?EMP:BANCO_G", "required"}, {"?EMP:TIPO_CTA", "hidden"}}},
      {"cash", "EF", "N", "S", {{"?GROUP5", "hidden"}, {"?GROUP6", "hidden"}, {"?EMP:BANCO_G", "optional"}}},
  };
  SecuritySetup().Admin("ADMIN");
  FPF.Clear();
  FPF.FORMAPAGO = "MC";
  FPF.IND_BANCO = "S";
  FPF.MULT_CTAS = "1";
  Put(FPF);
  FPF.Clear();
  FPF.FORMAPAGO = "CH";
  FPF.IND_BANCO = "N";
  Put(FPF);
  Parameter("Emp:FPG_Cheques", "ch");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Parameter("KPER:MNJMULCTAS", c.several_accounts);
    Parameter("Emp:Bco_Cheques", c.cheques);
    ScriptedDisplay d;
    d.In(kForm).Type("?EMP:FORMAPAGO", c.form);
    ExpectStates(d, c.states);
    d.In(kForm).Press("?CANCEL");
    Open(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

TEST_F(FrmEmpTest, AnAccountAnotherEmployeeHasIsRefusedButABlankOneIsNot) {
  SecuritySetup().Admin("ADMIN");
  // The bank is typed while the branch is still blank, and CheckBranchDefined then wants the
  // bank's row for no branch. Without the blank row the script would be stopped at the bank before
  // it reached the account.
  for (const char* branch : {"", "01"}) {
    BCU.Clear();
    BCU.BANCO = "07";
    BCU.SUCURSAL = branch;
    Put(BCU);
  }
  AddEmployee("0001", "111");
  Store([] {
    EMP.FORMAPAGO = "TR";
    EMP.BANCO = "07";
    EMP.SUCURSAL = "01";
    EMP.CTA_BCO = "123";
  });
  AddEmployee("0003", "333");  // same bank and branch, no account
  // This relies on AddEmployee leaving the new row in EMP, so that it can be changed and updated
  // without a fetch. Employee 0003 is there for the blank account typed below: if blanks were
  // compared, his row would match it.
  EMP.BANCO = "07";
  EMP.SUCURSAL = "01";
  ASSERT_EQ(EMP.Update(), 0);

  ScriptedDisplay d;
  d.In(kForm)
      .Type("?EMP:EMPLEADO", "0002")
      .Type("?EMP:FORMAPAGO", "TR")
      .Type("?EMP:BANCO", "07")
      .Type("?EMP:SUCURSAL", "01")
      .Type("?EMP:CTA_BCO", "123");
  d.AnswerMessage(ui::kButtonOk, "Cuenta YA indicada ");
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?EMP:CTA_BCO")); })
      .Type("?EMP:CTA_BCO", "")  // no account is nobody's account
      .Type("?EMP:CTA_BCO", "456")
      .Press("?CANCEL");
  Open(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // Exactly one message: neither the blank account nor 456 was refused.
  ASSERT_EQ(d.messages().size(), 1u);
  EXPECT_EQ(d.messages()[0].caption, "Revise");
  EXPECT_EQ(d.messages()[0].icon, ui::Icon::kInformation);

  // His own stored row is no other employee's, nor is his derived employee's
  // copy of it; without the check nothing is compared.
  AddEmployee("0001N01", "111");
  // When 0001 types his account again, three rows share bank 07 and branch 01. The count leaves
  // out his own by its code, 0001N01 because its IDEMPLEADOOR is 0001, and 0003 because its
  // account differs, so it is 0. No message is scripted, so none may appear.
  EMP.IDEMPLEADOOR = "0001";
  EMP.BANCO = "07";
  EMP.SUCURSAL = "01";
  EMP.CTA_BCO = "123";
  ASSERT_EQ(EMP.Update(), 0);
  // With "S" the query runs and finds nobody; with "N" CheckDuplicateAccount returns before it
  // asks the database.
  for (const char* validate : {"S", "N"}) {
    SCOPED_TRACE(validate);
    Parameter("Emp:ValideCTA", validate);
    Load("0001");
    ScriptedDisplay own;
    own.In(kForm).Type("?EMP:CTA_BCO", "123").Press("?CANCEL");
    Open(kChangeRecord);
    EXPECT_TRUE(own.Done()) << own.Remaining();
  }
}

TEST_F(FrmEmpTest, ABankWithoutItsRowForNoBranchIsRefused) {
  SecuritySetup().Admin("ADMIN");
  ScriptedDisplay d;
  d.In(kForm).Type("?EMP:FORMAPAGO", "TR").Type("?EMP:BANCO", "07");
  // BCU has no row for bank 07 with a blank branch, so the fetch in CheckBranchDefined fails. The
  // check sets BankCheckFailed, and the clerk is kept on the bank.
  d.AnswerMessage(ui::kButtonOk, "Sucursal No definida");
  d.In(kForm).Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?EMP:BANCO")); }).Press("?CANCEL");
  Open(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(d.messages()[0].caption, "Revise");
}

// A count the database refuses stops the program with the statement, which
// the clerk also finds on the clipboard.
TEST_F(FrmEmpTest, ARefusedAccountCountStopsWithItsStatement) {
  SecuritySetup().Admin("ADMIN");
  // A connection that was never opened makes the count fail. WDUM is switched to it only after the
  // payment form is accepted, so that the earlier steps run as usual.
  data::Connection closed;
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?EMP:EMPLEADO", "0002")
      .Type("?EMP:FORMAPAGO", "TR")
      .Check([&closed](ui::Window&) { WDUM.SetConnection(&closed); })
      .Type("?EMP:CTA_BCO", "123");
  // After the stop CheckDuplicateAccount returns with BankCheckFailed still 0, so no message about
  // a duplicate follows and the form goes on to the Cancel.
  d.AnswerStop(false);
  d.In(kForm).Check([](ui::Window&) { WDUM.SetConnection(nullptr); }).Press("?CANCEL");
  Open(kInsertRecord);
  // Repeated in case the script broke off before its own step put this back: WDUM is global and
  // would keep pointing at a local connection.
  WDUM.SetConnection(nullptr);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // Compared character by character, double blanks included: they come from joining " AND " to
  // pieces that start with a blank themselves. Bank and branch were not typed, and FNSQLFMT writes
  // a blank value as ' '.
  const std::string statement =
      "SELECT COUNT(*) FROM EMP  WHERE  EMP.EMPLEADO <> '0002' AND  EMP.BANCO = ' ' AND  EMP.SUCURSAL = ' ' AND  "
      "EMP.CTA_BCO  = '123' AND  (EMP.IDEMPLEADOOR IS NULL OR EMP.IDEMPLEADOOR <> '0002')";
  EXPECT_EQ(d.Clipboard(), statement);
  ASSERT_EQ(d.stops().size(), 1u);
  // The stop also carries the database's error text on both sides, so only the part this form
  // builds is looked for.
  EXPECT_NE(d.stops()[0].find(" EMP " + statement + " "), std::string::npos) << d.stops()[0];
}

// ---- Ctrl+F10

TEST_F(FrmEmpTest, CtrlF10UnlocksTheStandingUnlessAnUnauthorisedSettlementStands) {
  struct Settlement {
    Date date;
    const char* state;
  };
  struct Case {
    const char* name;
    const char* state;     // EMP.ESTADO
    const char* validate;  // "Kper:ValidarLQE"
    int restriction;
    std::vector<Settlement> settlements;
    int answer;
    const char* message;   // after the first one ("": none)
    bool unlocked;         // the first-liquidation indicator, pension date and contract number
    bool state_unlocked;   // the state and the retirement date
  };
  // DATE takes the month first, so DATE(1, 10, 2024) is shown as 10.01.2024. The case has an older
  // settlement too, of 5 March 2023; the rows are read in date order and the last one read is
  // kept, so the message gives the later date.
  const char* refused = "Empleado con liquidacion definitiva sin autorizar - Fecha de liquidación10.01.2024";
  // The settlement check needs ESTADO to be exactly "R", a settlement in a state other than "2",
  // "D" and "X", and the parameter at "S". The cases break these conditions one at a time, and
  // each time the fields unlock. The lower-case "r" passes because the state is compared without
  // changing its case.
  const Case cases[] = {
      {"cancel", " ", "S", 0, {}, ui::kButtonCancel, "", false, false},
      {"an active employee", " ", "S", 0, {}, ui::kButtonYes, "", true, true},
      {"a retired one with a settlement not authorised", "R", "S", 0,
       {{DATE(3, 5, 2023), "Q"}, {DATE(1, 10, 2024), "P"}}, ui::kButtonYes, refused, false, false},
      {"a retired one whose settlements are authorised", "R", "S", 0,
       {{DATE(1, 10, 2024), "2"}, {DATE(1, 11, 2024), "D"}, {DATE(1, 12, 2024), "X"}}, ui::kButtonYes, "", true, true},
      {"without the settlement check", "R", "N", 0, {{DATE(1, 10, 2024), "P"}}, ui::kButtonYes, "", true, true},
      {"a state r is not R", "r", "S", 0, {{DATE(1, 10, 2024), "P"}}, ui::kButtonYes, "", true, true},
      {"retirement barred", " ", "S", 2, {}, ui::kButtonYes, "", true, false},
  };
  SecuritySetup().Admin("ADMIN");
  Parameter("Restriccion", "S");
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Parameter("Kper:ValidarLQE", c.validate);
    // A fresh employee for each case, so that settlements and restrictions stored by earlier cases
    // do not count for him.
    std::string code = "C" + std::to_string(++n);
    AddEmployee(code, code);
    EMP.ESTADO = c.state;
    ASSERT_EQ(EMP.Update(), 0);
    for (const Settlement& s : c.settlements) {
      LQE.Clear();
      // The case number times 100 plus the settlement's place in its list: the third case stores
      // 300 and 301, the fourth 400 to 402, so no key repeats. The place is taken from the
      // element's address, which is why the loop must go by reference.
      LQE.IDLQE = 100 * n + static_cast<long>(&s - c.settlements.data());
      LQE.EMPLEADO = code;
      LQE.F_LIQUIDACION = s.date;
      LQE.ESTADO = s.state;
      Put(LQE);
    }
    if (c.restriction) {
      RST.Clear();
      RST.TIPO = "R";
      RST.EMPLEADO = code;
      RST.RESTRICCION = c.restriction;
      Put(RST);
    }
    Load(code);
    ScriptedDisplay d;
    d.In(kForm).Key(ui::kCtrlF10);
    d.AnswerMessage(c.answer, " Para Desactivar Temporalmente Indique en Estado = R");
    // Queued only where a refusal is expected; an answer to a message that never comes would leave
    // the script unfinished.
    if (*c.message) d.AnswerMessage(ui::kButtonOk, c.message);
    auto lock = [](bool unlocked) { return unlocked ? "enabled" : "disabled"; };
    // The state and the retirement date have their own flag because restriction 2 splits the
    // group: TemporaryDeactivation first enables all five fields with their prompts, then disables
    // these two again.
    ExpectStates(d, {{"?EMP:IND_P_LIQ", lock(c.unlocked)},
                     {"?EMP:IND_P_LIQ:PROMPT", lock(c.unlocked)},
                     {"?EMP:F_JUBILADO", lock(c.unlocked)},
                     {"?EMP:NROCONTRATO", lock(c.unlocked)},
                     {"?EMP:ESTADO", lock(c.state_unlocked)},
                     {"?EMP:F_RETIRO", lock(c.state_unlocked)},
                     {"?EMP:F_RETIRO:PROMPT", lock(c.state_unlocked)}});
    d.In(kForm).Press("?CANCEL");
    Open(kChangeRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    ASSERT_GE(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].text,
              " Para Desactivar Temporalmente Indique en Estado = R | Modere la Primera Liquidacion con Blanco o 1 "
              "Segun sea el caso |");
    EXPECT_EQ(d.messages()[0].caption, "- Ver Como desactivar Temporalmente ....| Continua : ? ");
    EXPECT_EQ(d.messages()[0].buttons, ui::kButtonYes | ui::kButtonCancel);
    if (*c.message) {
      ASSERT_EQ(d.messages().size(), 2u);
      EXPECT_EQ(d.messages()[1].text, c.message);
      EXPECT_EQ(d.messages()[1].caption, "Revise");
    }
  }
}

// ---- the Aloha code

TEST_F(FrmEmpTest, TheProfileGivesANewEmployeeHisCodeAndACancelledInsertGivesItBack) {
  SecuritySetup().Admin("ADMIN");
  Parameter("Emp:CodigoAloha", "S");
  ScriptedDisplay d;
  // The code is written as soon as the profile is accepted, so the rows are counted while the form
  // is still open. Clearing the profile empties only the description: AssignAlohaCode returns
  // early and AlohaRowAdded stays set.
  d.In(kForm)
      .Type("?EMP:EMPLEADO", "0007")
      .Type("?EMP:TERCERO", "MESERO")
      .Expect("?LOC:DESCALOHA", "Mesero 1000")
      .Check([](ui::Window&) {
        EXPECT_EQ(CountRows("EMV WHERE EMPLEADO = '0007' AND VARIABLE_ = 'Emp:CodigoAloha' AND DATO = '1000'"), 1);
        EXPECT_EQ(CountRows("VEP WHERE VARIABLE_ = 'Emp:CodigoAloha' AND TIPO = 'Alfanumerica'"), 1);
        EXPECT_EQ(CountRows("CNS WHERE MODULO_ = 'ALOHA' AND CONSECUTIVO = 1000"), 1);
      })
      .Type("?EMP:TERCERO", "")  // no profile: nothing more, the description empty
      .Expect("?LOC:DESCALOHA", "")
      .Press("?CANCEL");
  Open(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // ReleaseAlohaCode found AlohaRowAdded set and removed the row under 0007, although the profile
  // had been cleared before the Cancel.
  EXPECT_EQ(CountRows("EMV"), 0);
}

// The profile is chosen under 0007 and not typed again after the code becomes 0008. RekeyAlohaCode
// sees that the two codes differ and moves the row.
TEST_F(FrmEmpTest, ANewEmployeesCodeFollowsTheCodeHeIsSavedUnder) {
  SecuritySetup().Admin("ADMIN");
  Parameter("Emp:CodigoAloha", "S");
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?EMP:EMPLEADO", "0007")
      .Type("?EMP:TERCERO", "MESERO")
      .Type("?EMP:EMPLEADO", "0008")
      .Type("?EMP:F_INGRESO", "01.03.2024");
  // Adds the payroll steps to the same script, so its place between the entry date and OK matters.
  ChoosePayroll(d);
  d.In(kForm).Press("?OK");
  EXPECT_EQ(Open(kInsertRecord), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // The row keeps number 1000: it was moved, not given anew.
  EXPECT_EQ(CountRows("EMV WHERE EMPLEADO = '0008' AND DATO = '1000'"), 1);
  EXPECT_EQ(CountRows("EMV WHERE EMPLEADO = '0007'"), 0);
}

TEST_F(FrmEmpTest, AViewShowsTheCodeAndWritesNothing) {
  struct Case {
    const char* name;
    const char* code;  // the employee's stored code ("": none)
    const char* shown;
  };
  const Case cases[] = {{"with a code", "1004", "Mesero 1004"}, {"without one", "", "Mesero"}};
  SecuritySetup().Admin("ADMIN");
  Parameter("Emp:CodigoAloha", "S");
  AddEmployee("0001", "111");
  EMP.TERCERO = "MESERO";
  ASSERT_EQ(EMP.Update(), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case without codes, so the second does not find the 1004 of the first.
    Execute("DELETE FROM EMV");
    if (*c.code) {
      EMV.Clear();
      EMV.EMPLEADO = "0001";
      EMV.VARIABLE_ = "Emp:CodigoAloha";
      EMV.DATO = c.code;
      Put(EMV);
    }
    Load("0001");
    ScriptedDisplay d;
    // Its entries take nothing in a view; the profile's button shows the code.
    d.In(kForm).Press("?CALLLOOKUP:17").Expect("?LOC:DESCALOHA", c.shown).Press("?OK");
    Open(kViewRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    // The stored row, if there was one, is still the only one. The two counts below show that no
    // number was drawn and no variable defined, which the insert above does do.
    EXPECT_EQ(CountRows("EMV"), *c.code ? 1 : 0);
    EXPECT_EQ(CountRows("CNS WHERE MODULO_ = 'ALOHA'"), 0);
    EXPECT_EQ(CountRows("VEP"), 0);
  }
}

}  // namespace
}  // namespace kper
