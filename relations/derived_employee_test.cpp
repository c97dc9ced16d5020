// The derived employee's creation and removal, on the relation in the EMX
// buffer, against the real database.
#include "relations/derived_employee.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/globals.h"
#include "platform/data/connection.h"
#include "platform/runtime/stop.h"
#include "platform/ui/scripted_display.h"
#include "relations/testing/relations_fixture.h"

namespace kper {
namespace {

using testing::CountRows;
using ui::ScriptedDisplay;

TEST(DerivedEmployeeCodeTest, CodesAreJoinedClippedAndCut) {
  const struct {
    const char *employee, *kind, *relation, *code;
  } codes[] = {
      {"1234", "N", "QNQ1", "1234NQNQ1"},
      {"1234  ", "C ", "IN   ", "1234CIN"},
      // 18 characters: only the kind and the relation's first character fit
      {"ABCDEFGHIJKLMNOPQR", "N", "QNQ1", "ABCDEFGHIJKLMNOPQRNQ"},
  };
  for (const auto& c : codes) EXPECT_EQ(DerivedEmployeeCode(c.employee, c.kind, c.relation), c.code);

  const struct {
    const char *type, *payroll_class, *joined, *type_back, *class_back;
  } payrolls[] = {
      {"QN", "Q1", "QNQ1", "QN", "Q1"},
      // one-character codes keep their places, or "Q1" would read back as a type
      {"Q", "1", "Q 1 ", "Q", "1"},
      {"QN", "", "QN  ", "QN", ""},
  };
  for (const auto& p : payrolls) {
    SCOPED_TRACE(p.joined);
    EXPECT_EQ(JoinPayrollCode(p.type, p.payroll_class), p.joined);
    EXPECT_EQ(PayrollTypeOf(p.joined), p.type_back);
    EXPECT_EQ(PayrollClassOf(p.joined), p.class_back);
  }
  EXPECT_EQ(PayrollTypeOf("QNQ1X"), "QN");
  EXPECT_EQ(PayrollClassOf("QN"), "");
}

class DerivedEmployeeTest : public testing::RelationsFixture {
 protected:
  // A derived employee as a relation left it: the principal's record under
  // the code, linked to the salary row `link`.
  static void AddDerived(const std::string& code, const std::string& principal, int32_t link) {
    ASSERT_TRUE(ReadEmployee(kPrincipal));
    A_EMP.EMPLEADO = code;
    A_EMP.IDEMPLEADOOR = principal;
    A_EMP.CNSHSL = link;
    ASSERT_EQ(A_EMP.Insert(), 0) << A_EMP.FileError();
  }
  static int32_t PrincipalLink() {
    EXPECT_TRUE(ReadEmployee(kPrincipal));
    return A_EMP.CNSHSL;
  }
  // Makes the database refuse one kind of write on a table, as a full disk or
  // a lost connection would, until AllowWrites.
  static void RefuseWrites(const std::string& operation, const std::string& table) {
    data::Connection& c = data::Connection::Main();
    const std::string when = "BEFORE " + operation + " ON " + table;
    if (c.dialect() == data::Dialect::kPostgreSQL) {
      ASSERT_TRUE(c.Execute("CREATE FUNCTION refuse_write() RETURNS trigger LANGUAGE plpgsql AS "
                            "'BEGIN RAISE EXCEPTION ''escritura rechazada''; END'"));
      ASSERT_TRUE(c.Execute("CREATE TRIGGER refuse_write " + when + " FOR EACH ROW EXECUTE FUNCTION refuse_write()"));
    } else {
      ASSERT_TRUE(c.Execute("CREATE TRIGGER refuse_write " + when +
                            " BEGIN SELECT RAISE(ABORT, 'escritura rechazada'); END"));
    }
  }
  static void AllowWrites(const std::string& table) {
    data::Connection& c = data::Connection::Main();
    if (c.dialect() == data::Dialect::kPostgreSQL) {
      ASSERT_TRUE(c.Execute("DROP TRIGGER refuse_write ON " + table));
      ASSERT_TRUE(c.Execute("DROP FUNCTION refuse_write()"));
    } else {
      ASSERT_TRUE(c.Execute("DROP TRIGGER refuse_write"));
    }
  }
};

TEST_F(DerivedEmployeeTest, APayrollTypeWithoutHoursCreatesNothingAndSaysWhichTypeItIs) {
  AddPrincipal("5678", "SH", "S1");
  const struct {
    const char *name, *principal, *relation, *derived, *message;
  } cases[] = {
      {"the principal's type", "5678", "QNQ1", "5678NQNQ1",
       "El tipo de nómina \"SH\" no tiene horas por día: no se creó el empleado 5678NQNQ1.|La relación quedó grabada."},
      {"the derived employee's type", kPrincipal, "SHS1", "1234NSHS1",
       "El tipo de nómina \"SH\" no tiene horas por día: no se creó el empleado 1234NSHS1.|La relación quedó grabada."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadEmployee(c.principal);
    const std::string principal = EMP.Image();
    AddRelation("N", c.relation, c.principal);
    ScriptedDisplay d;
    d.AnswerMessage(ui::kButtonOk, c.message);
    SyncDerivedEmployee(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_FALSE(ReadEmployee(c.derived));
    EXPECT_EQ(SalaryRows(c.derived), 0);
    EXPECT_EQ(CountRows("EMX WHERE IDEMPLEADO = '" + std::string(c.derived) + "'"), 1);
    EXPECT_EQ(EMP.Image(), principal);
  }
}

TEST_F(DerivedEmployeeTest, ADeleteRemovesOnlyTheRelationsOwnDerivedEmployeeAndItsRows) {
  const int32_t link = PrincipalLink();
  const struct {
    const char* name;
    const char* employee;      // the EMP row the relation names
    const char* principal;     // its IDEMPLEADOOR; nullptr: no such row
    int own_rows;              // salary rows of its own
    bool linked_to_principal;  // its link names the principal's row
    bool removed;
    const char* told;          // a message, or the stop's tag
  } cases[] = {
      {"linked to the principal's row", "1234NQNQ1", kPrincipal, 0, true, true, nullptr},
      {"with rows of its own", "1234NQNQ2", kPrincipal, 2, false, true, nullptr},
      {"the relation names a principal", "1234NMNM1", "", 1, false, false,
       "El empleado 1234NMNM1 no es un empleado derivado de 1234: no se borró."},
      {"another principal's derived employee", "1234NSHS1", "5678", 1, false, false,
       "El empleado 1234NSHS1 no es un empleado derivado de 1234: no se borró."},
      {"already gone", "1234CIN", nullptr, 0, false, true, " GET EMP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadEmployee(kPrincipal);
    const std::string principal = EMP.Image();
    if (c.principal) {
      AddDerived(c.employee, c.principal, c.linked_to_principal ? link : 0);
      for (int i = 0; i < c.own_rows; ++i) {
        int32_t cns = AddSalary(c.employee, DATE(4, 1 + i, 2024), 750000, "QN");
        if (i == 0) {
          ASSERT_TRUE(ReadEmployee(c.employee));
          A_EMP.CNSHSL = cns;
          ASSERT_EQ(A_EMP.Update(), 0);
        }
      }
    }
    EMX.Clear();
    EMX.EMPLEADO = kPrincipal;
    EMX.IDEMPLEADO = c.employee;
    ScriptedDisplay d;
    const bool stops = c.told && std::string(c.told) == " GET EMP";
    if (stops)
      d.AnswerStop(false);
    else if (c.told)
      d.AnswerMessage(ui::kButtonOk, c.told);
    SyncDerivedEmployee(kDeleteRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    if (stops) {
      ASSERT_EQ(d.stops().size(), 1u);
      EXPECT_EQ(d.stops()[0], "Record Not Found GET EMP");
    }
    EXPECT_EQ(ReadEmployee(c.employee), !c.removed);
    EXPECT_EQ(SalaryRows(c.employee), c.removed ? 0 : c.own_rows);
    EXPECT_EQ(SalaryRows(kPrincipal), 2);
    EXPECT_EQ(PrincipalLink(), link);
    EXPECT_EQ(EMP.Image(), principal);
  }
}

// Every write of the creation is one transaction: a stop after the derived
// employee was added leaves neither it nor its salary row, whether the clerk
// carries on or ends the program.
TEST_F(DerivedEmployeeTest, AStopInTheMiddleOfTheCreationLeavesNoDerivedRows) {
  const struct {
    const char* name;
    const char *operation, *table;  // the write the database refuses
    bool end_program;
    const char* tag;
  } cases[] = {
      {"the salary row's add", "INSERT", "HSL", false, " ADD HSL"},
      {"the link's write, the last before the commit", "UPDATE", "EMP", true, " PUT EMP"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RefuseWrites(c.operation, c.table);
    AddRelation("N", "QNQ1");
    const std::string principal = EMP.Image();
    ScriptedDisplay d;
    d.AnswerStop(c.end_program);
    bool ended = false;
    try {
      SyncDerivedEmployee(kInsertRecord);
    } catch (const ProgramStop&) {
      ended = true;
    }
    ClearStopping();
    EXPECT_EQ(ended, c.end_program);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    ASSERT_EQ(d.stops().size(), 1u);
    const std::string& stop = d.stops()[0];
    EXPECT_NE(stop.find("escritura rechazada"), std::string::npos) << stop;
    EXPECT_EQ(stop.substr(stop.size() - 8), c.tag) << stop;
    EXPECT_FALSE(ReadEmployee("1234NQNQ1"));
    EXPECT_EQ(SalaryRows("1234NQNQ1"), 0);
    EXPECT_EQ(SalaryRows(kPrincipal), 2);
    EXPECT_EQ(EMP.Image(), principal);
    AllowWrites(c.table);
    ASSERT_EQ(EMX.Delete(), 0);
  }
}

}  // namespace
}  // namespace kper
