// The relations browse and its form, driven as the clerk drives them, with
// the derived employee each relation brings.
#include "relations/xper_brwemx.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/classlib/globals.h"
#include "platform/ui/scripted_display.h"
#include "platform/ui/window.h"
#include "relations/testing/relations_fixture.h"
#include "relations/xper_frmemx.h"

namespace kper {
namespace {

using testing::CountRows;
using ui::ScriptedDisplay;

// A script names the window it expects next by its title, so these must match the titles the
// windows set; kBrowse is the one given in BrwEmx's constructor.
constexpr const char* kBrowse = "Relaciones Nominas/Contratos";
constexpr const char* kForm = "Registro Relaciones Nominas/Contratos";
constexpr const char* kPayrolls = "Consulta Nominas";
constexpr const char* kContractTypes = "Tipos de Contrato";

class BrwEmxTest : public testing::RelationsFixture {
 protected:
  static void RunBrowse() {
    GLOBALREQUEST = 0;
    XPER_BRWEMX();
  }
  static void RunForm(int request) {
    // An insert run without the browse has no list to supply the employee, so the cleared record
    // takes him from EMP here.
    if (request == kInsertRecord) {
      EMX.Clear();
      EMX.EMPLEADO = EMP.EMPLEADO;
    }
    GLOBALREQUEST = request;
    XPER_FRMEMX();
  }
  // The list's rows: every column, "|" between them.
  static std::vector<std::string> Rows(ui::Window& w) {
    const ui::Control& list = *w.Find("?Browse:1");
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < list.source->Rows(); ++r) {
      std::string row;
      // A blank cell still gets its bar, so a relation with neither final date nor state ends in
      // two bars: 1234NQNQ1|N|QNQ1|01.04.2024||.
      for (int col = 1; col <= 6; ++col) row += (col > 1 ? "|" : "") + ui::FormatCell(list, r, col);
      rows.push_back(row);
    }
    return rows;
  }
  static std::string Focused(ui::Window& w) { return w[w.focus()].name; }
};

// Follows one relation through its life: the insert, the comparison of the derived employee and
// his salary with the principal's, a raise, then the delete. Each step works on the rows the step
// before it left.
TEST_F(BrwEmxTest, APayrollRelationBringsItsDerivedEmployeeAndItsDeleteTakesAwayExactlyHisRows) {
  ASSERT_TRUE(ReadEmployee(kPrincipal));
  // Reference for the whole test: the principal's record must equal it after the insert and again
  // after the delete.
  const std::string principal = A_EMP.Image();
  {
    // The script is laid down first and played by RunBrowse. The block ends this display before
    // the delete below starts another.
    ScriptedDisplay d;
    d.In(kBrowse).Expect("?EMP:EMPLEADO", kPrincipal).Expect("?GLO:NOMBRE", "PEÑA GÓMEZ José").Press("?Insert:3");
    d.In(kForm)
        .Expect("?EMP:APELLIDO", "PEÑA GÓMEZ")
        .Expect("?EMX:TIPO_REL", "Nomina")
        .ExpectState("?EMX:N_CONTRATO", "hidden")
        .ExpectState("?EMX:N_CONTRATO:PROMPT", "hidden")
        .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "Record Will Be Added"); })
        .Type("?EMX:RELACION", "QNQ1")
        .Type("?EMX:F_INI", "01.04.2024")
        .Expect("?EMX:IDEMPLEADO", "")  // filled in only when the form completes
        .Press("?OK");
    d.In(kBrowse)
        .Check([](ui::Window& w) {
          EXPECT_EQ(Rows(w), (std::vector<std::string>{"1234NQNQ1|N|QNQ1|01.04.2024||"}));
        })
        .Press("?Close");
    RunBrowse();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_TRUE(d.messages().empty());
  }
  EXPECT_EQ(EMP.EMPLEADO.str(), kPrincipal);

  // The derived employee: the principal's record with its own code, document and payroll.
  ASSERT_TRUE(ReadEmployee("1234NQNQ1"));
  // Code and document are built alike, by adding the kind's letter and the relation: 1234 + N +
  // QNQ1 and 79123456 + N + QNQ1. The relation also splits into payroll type QN and class Q1.
  EXPECT_EQ(A_EMP.DOCTO_IDENT.str(), "79123456NQNQ1");
  EXPECT_EQ(A_EMP.IDEMPLEADOOR.str(), kPrincipal);
  EXPECT_EQ(A_EMP.TIPO_NOM.str(), "QN");
  EXPECT_EQ(A_EMP.CLASE_NOM.str(), "Q1");
  // Saved now because A_EMP gets the principal's link a few lines below, while the salary row must
  // be looked up by the derived one.
  const int32_t link = A_EMP.CNSHSL;
  // The six fields meant to differ are overwritten with the principal's values, so an empty
  // difference means the rest was copied unchanged. Another field that differs on purpose has to
  // be added here.
  EMP.SetImage(principal);
  A_EMP.EMPLEADO = EMP.EMPLEADO;
  A_EMP.DOCTO_IDENT = EMP.DOCTO_IDENT;
  A_EMP.IDEMPLEADOOR = EMP.IDEMPLEADOOR;
  A_EMP.TIPO_NOM = EMP.TIPO_NOM;
  A_EMP.CLASE_NOM = EMP.CLASE_NOM;
  A_EMP.CNSHSL = EMP.CNSHSL;
  EXPECT_EQ(testing::RecordDifferences(EMP, A_EMP), "");
  // Its one salary row, linked: the principal's current one carried to a fortnight.
  EXPECT_EQ(SalaryRows("1234NQNQ1"), 1);
  HSL.Clear();
  HSL.CNSHSL = link;
  ASSERT_EQ(HSL.TryFetch(HSL.HSLLLAVE0), 0);
  EXPECT_EQ(HSL.EMPLEADO.str(), "1234NQNQ1");
  // DATE takes month, day, year: this is 1 March 2024, the date of the raise carried over, not 1
  // April, when the relation starts.
  EXPECT_EQ(HSL.F_AUMENTO, DATE(3, 1, 2024));
  EXPECT_EQ(HSL.TIPO_NOM.str(), "QN");
  EXPECT_EQ(HSL.SALARIO, 750000);
  EXPECT_EQ(HSL.N_HRS_P, 4);
  EXPECT_EQ(HSL.FACT_PREST, 1.3);
  EXPECT_EQ(HSL.COD_MOTIVO.str(), "01");
  // The principal is as he was.
  ASSERT_TRUE(ReadEmployee(kPrincipal));
  EXPECT_EQ(A_EMP.Image(), principal);
  EXPECT_EQ(SalaryRows(kPrincipal), 2);

  // A later raise of the derived employee goes with him too.
  AddSalary("1234NQNQ1", DATE(6, 1, 2024), 800000, "QN");
  // The browse ranges its list on EMP, so the principal has to be in that buffer before it opens.
  LoadEmployee(kPrincipal);
  {
    ScriptedDisplay d;
    d.In(kBrowse).ChooseRow("?Browse:1", 1).Press("?Delete:3");
    d.AnswerMessage(ui::kButtonYes, "borrar");
    d.In(kBrowse).Check([](ui::Window& w) { EXPECT_TRUE(Rows(w).empty()); }).Press("?Close");
    RunBrowse();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  EXPECT_FALSE(ReadEmployee("1234NQNQ1"));
  // Two rows are gone, the one the insert made and the June raise, so the delete is not limited to
  // the row the employee was linked to.
  EXPECT_EQ(SalaryRows("1234NQNQ1"), 0);
  EXPECT_EQ(CountRows("EMX"), 0);
  ASSERT_TRUE(ReadEmployee(kPrincipal));
  EXPECT_EQ(A_EMP.Image(), principal);
  EXPECT_EQ(SalaryRows(kPrincipal), 2);
}

TEST_F(BrwEmxTest, TheDerivedCodeIsJoinedAndCutAndACodeAlreadyTakenIsRefused) {
  // With N and QNQ1 added the code would have 23 characters; cut to 20 it keeps only NQ of the
  // suffix. The document, 13 characters long, is not cut.
  const std::string kLong = "ABCDEFGHIJKLMNOPQR";  // 18 characters
  const std::string kOther = "ZYXWVUTSRQPONMLKJI";
  AddPrincipal(kLong, "MN", "M1");
  AddPrincipal(kOther, "MN", "M1");
  // A refused row leaves document, payroll and salary empty, because the loop goes on to the next
  // case before reading them. The two refusals have different texts: one for a code held by an
  // employee, one for a code held by another relation.
  const struct {
    const char* name;
    std::string principal;
    const char *kind, *relation, *contract;
    std::function<void()> before;
    const char* derived;   // the derived employee's code
    const char* document;  // its identity document; nullptr: refused
    const char* payroll;   // its type/class
    double salary;
    const char* refusal;   // the message of a refused code
  } cases[] = {
      {"a principal of 18 characters", kLong, "Nomina", "QNQ1", "", nullptr, "ABCDEFGHIJKLMNOPQRNQ", "79123456NQNQ1",
       "QN/Q1", 750000, nullptr},
      {"a contract relation keeps the payroll and the salary", kPrincipal, "Contrato", "IN", "C-2024-7", nullptr,
       "1234CIN", "79123456CIN", "MN/M1", kSalary, nullptr},
      {"the code of an unrelated employee", kPrincipal, "Nomina", "QNQ2", "",
       [] { AddPrincipal("1234NQNQ2", "QN", "Q2"); }, "1234NQNQ2", nullptr, nullptr, 0,
       "Ya existe el empleado 1234NQNQ2.|La relación daría ese código a su empleado derivado: revise el tipo de "
       "relación y la relación."},
      // QNQ1 and QNQ2 both cut to ...NQ: the second would name the first one's derived employee
      {"two relations cut to one code", kOther, "Nomina", "QNQ2", "", [kOther] { AddRelation("N", "QNQ1", kOther); },
       "ZYXWVUTSRQPONMLKJINQ", nullptr, nullptr, 0,
       "Otra relación ya tiene el empleado ZYXWVUTSRQPONMLKJINQ.|La relación daría ese código a su empleado "
       "derivado: revise el tipo de relación y la relación."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The preparation comes before the employee is loaded and the rows are counted: it may leave
    // another record in EMP, and the rows it adds must be part of both counts.
    if (c.before) c.before();
    LoadEmployee(c.principal);
    // The cases share one database and their rows stay, so a refusal is checked against the counts
    // taken here and not against fixed numbers.
    const long relations = CountRows("EMX");
    const long employees = CountRows("EMP");
    ScriptedDisplay d;
    d.In(kBrowse).Press("?Insert:3");
    d.In(kForm).Choose("?EMX:TIPO_REL", c.kind).Type("?EMX:RELACION", c.relation);
    // The contract number is typed only when the case has one, since the field is hidden for a
    // payroll relation.
    if (*c.contract) d.In(kForm).Type("?EMX:N_CONTRATO", c.contract);
    d.In(kForm).Press("?OK");
    // A refusal keeps the form open with the focus on the relation and the derived code still
    // blank; the clerk has to cancel to get back to the list.
    if (c.refusal) {
      d.AnswerMessage(ui::kButtonOk, c.refusal);
      d.In(kForm)
          .Check([](ui::Window& w) { EXPECT_EQ(Focused(w), "?EMX:RELACION"); })
          .Expect("?EMX:IDEMPLEADO", "")
          .Press("?Cancel");
    }
    d.In(kBrowse).Press("?Close");
    RunBrowse();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    if (c.refusal) {
      EXPECT_EQ(CountRows("EMX"), relations);
      EXPECT_EQ(CountRows("EMP"), employees);
      continue;
    }
    EXPECT_EQ(CountRows("EMX WHERE IDEMPLEADO = '" + std::string(c.derived) + "'"), 1);
    ASSERT_TRUE(ReadEmployee(c.derived));
    EXPECT_EQ(A_EMP.DOCTO_IDENT.str(), c.document);
    EXPECT_EQ(A_EMP.IDEMPLEADOOR.str(), c.principal);
    // A payroll relation gives its own type and class, QN/Q1 from QNQ1, while the contract
    // relation IN leaves the principal's MN/M1.
    EXPECT_EQ(A_EMP.TIPO_NOM.str() + "/" + A_EMP.CLASE_NOM.str(), c.payroll);
    HSL.Clear();
    HSL.CNSHSL = A_EMP.CNSHSL;
    ASSERT_EQ(HSL.TryFetch(HSL.HSLLLAVE0), 0);
    EXPECT_EQ(HSL.EMPLEADO.str(), c.derived);
    EXPECT_EQ(HSL.SALARIO, c.salary);
  }
  // Reads the contract relation back by employee, kind and code, to show that the number typed in
  // the form was stored with it.
  EMX.Clear();
  EMX.EMPLEADO = kPrincipal;
  EMX.TIPO_REL = "C";
  EMX.RELACION = "IN";
  ASSERT_EQ(EMX.Fetch(EMX.EMXLLAVE), 0);
  EXPECT_EQ(EMX.N_CONTRATO.str(), "C-2024-7");
}

// Switching to a payroll only hides the number: C-77 is there again when the kind goes back to
// contract. The form runs without the browse, and its cancel must store nothing.
TEST_F(BrwEmxTest, TheContractNumberShowsForAContractOnlyAndKeepsWhatWasTyped) {
  ScriptedDisplay d;
  d.In(kForm)
      .ExpectState("?EMX:N_CONTRATO", "hidden")
      .Choose("?EMX:TIPO_REL", "Contrato")
      .ExpectState("?EMX:N_CONTRATO", "visible")
      .ExpectState("?EMX:N_CONTRATO:PROMPT", "visible")
      .Type("?EMX:N_CONTRATO", "C-77")
      .Choose("?EMX:TIPO_REL", "Nomina")
      .ExpectState("?EMX:N_CONTRATO", "hidden")
      .Choose("?EMX:TIPO_REL", "Contrato")
      .Expect("?EMX:N_CONTRATO", "C-77")
      .Press("?Cancel");
  RunForm(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  EXPECT_EQ(CountRows("EMX"), 0);
}

// A code that names a payroll or contract type stays as typed (its first four
// characters compared); a missing one opens the lookup, whose choice replaces
// it; a cancelled lookup keeps it and the focus.
TEST_F(BrwEmxTest, TheRelationCodeIsLookedUpByItsKind) {
  // A null lookup means no window may open; a lookup with row 0 is closed without a choice. QN
  // alone does not match QNQ1 or QNQ2, so the list opens, whereas QNQ1X is compared as QNQ1 and
  // passes.
  const struct {
    const char* name;
    const char* kind;
    const char* typed;
    const char* lookup;  // the window that opens; nullptr: none
    int row;             // the row chosen there; 0: closed
    const char* code;    // the code afterwards
    bool button = false; // through "..." rather than typing
  } cases[] = {
      {"a payroll", "Nomina", "QNQ1", nullptr, 0, "QNQ1"},
      {"a type typed alone has a blank class", "Nomina", "QN", kPayrolls, 3, "QNQ2"},
      {"a fifth character stays", "Nomina", "QNQ1X", nullptr, 0, "QNQ1X"},
      {"a cancelled lookup keeps the code", "Nomina", "XX", kPayrolls, 0, "XX"},
      {"a contract type on its first four characters", "Contrato", "OBRAS", nullptr, 0, "OBRAS"},
      {"a missing contract type", "Contrato", "ZZ", kContractTypes, 1, "FI"},
      {"the button opens the list without a fetch", "Nomina", "QNQ1", kPayrolls, 1, "MNM1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDisplay d;
    d.In(kForm).Choose("?EMX:TIPO_REL", c.kind);
    // QNQ1 exists, so typing it would open nothing. The list opening here shows that the button
    // does not check the code first.
    if (c.button)
      d.In(kForm).TypeOnly("?EMX:RELACION", c.typed).Press("?Button4");
    else
      d.In(kForm).Type("?EMX:RELACION", c.typed);
    // The comparison is between pointers, not texts. It holds because the table's rows use the
    // kPayrolls constant itself; a literal with the same words might not match. The two lookups
    // name their select buttons differently.
    if (c.lookup && c.row)
      d.In(c.lookup).ChooseRow("?Browse:1", c.row).Press(c.lookup == kPayrolls ? "?Select:2" : "?Select");
    else if (c.lookup)
      d.In(c.lookup).Press("?Close");
    d.In(kForm).Expect("?EMX:RELACION", c.code);
    if (c.lookup && !c.row) d.In(kForm).Check([](ui::Window& w) { EXPECT_EQ(Focused(w), "?EMX:RELACION"); });
    d.In(kForm).Press("?Cancel");
    RunForm(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    // The form was cancelled, yet the code is still in the EMX buffer, which is where the final
    // value is read.
    EXPECT_EQ(EMX.RELACION.str(), c.code);
  }
}

TEST_F(BrwEmxTest, AChangeKeepsKindAndCodeAndTouchesNothingOutsideTheRelation) {
  AddRelation("N", "QNQ1");
  // Called directly with an insert request, as BrwEmx::Run does after a completed form, so that
  // the relation has its derived employee before the change.
  SyncDerivedEmployee(kInsertRecord);
  ASSERT_TRUE(ReadEmployee("1234NQNQ1"));
  const std::string derived = A_EMP.Image();
  ScriptedDisplay d;
  d.In(kBrowse).ChooseRow("?Browse:1", 1).Press("?Change:3");
  // Kind and relation are part of the derived employee's code, so changing them would leave him
  // under the old one; a change therefore has them disabled and accepts dates and state.
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "Record Will Be Changed"); })
      .ExpectState("?EMX:TIPO_REL", "disabled")
      .ExpectState("?EMX:RELACION", "disabled")
      .ExpectState("?Button4", "disabled")
      .ExpectState("?EMX:IDEMPLEADO", "disabled")
      .Expect("?EMX:IDEMPLEADO", "1234NQNQ1")
      .Type("?EMX:F_FIN", "31.12.2024")
      .Type("?EMX:ESTADO", "R")
      .Press("?OK");
  d.In(kBrowse)
      .Check([](ui::Window& w) {
        EXPECT_EQ(Rows(w), (std::vector<std::string>{"1234NQNQ1|N|QNQ1||31.12.2024|R"}));
      })
      .Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_TRUE(ReadEmployee("1234NQNQ1"));
  EXPECT_EQ(A_EMP.Image(), derived);
  // A completed change also reaches SyncDerivedEmployee, which must add no second salary row.
  EXPECT_EQ(SalaryRows("1234NQNQ1"), 1);
  EXPECT_EQ(CountRows("EMX WHERE IDEMPLEADO = '1234NQNQ1' AND ESTADO = 'R'"), 1);
}

}  // namespace
}  // namespace kper
