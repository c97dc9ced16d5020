// The Aloha code against a real database: the first code, codes already held,
// an employee who keeps his, and two clerks on two connections at once.
#include "register/aloha_code.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "platform/data/testing/test_database.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/all.h"

namespace kper {
namespace {

using testing::CountRows;

// Held and Counter write rows directly, without the functions under test. An ASSERT that fails
// inside them ends the helper only; the calling test runs on.
class AlohaCodeTest : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    ResetGlobals();
  }
  // Another employee's code, stored under `variable`.
  static void Held(const std::string& employee, const std::string& code,
                   const std::string& variable = kAlohaVariable) {
    // The code under test uses this same buffer, so what it left there must go before a new row is
    // filled in.
    EMV.Clear();
    EMV.EMPLEADO = employee;
    EMV.VARIABLE_ = variable;
    EMV.DATO = code;
    ASSERT_EQ(EMV.Insert(), 0) << EMV.FileError();
  }
  static void Counter(long value) {
    CNS.Clear();
    CNS.MODULO_ = "ALOHA";
    CNS.CONSECUTIVO = static_cast<int32_t>(value);
    ASSERT_EQ(CNS.Insert(), 0) << CNS.FileError();
  }
};

TEST_F(AlohaCodeTest, TheCounterGivesTheFirstFreeCodeFrom1000) {
  struct Case {
    const char* name;
    // With 0 no row is inserted, so LockCounter finds none and NextAlohaCode creates it.
    long counter;                 // 0: no counter yet
    std::vector<std::pair<std::string, std::string>> held;  // code, variable
    const char* code;
    long counter_after;
  };
  // In the third case IsAlohaCodeFree answers 0 for 1000 and 1001, then 1 for 1002, which is
  // stored in the counter and given.
  const Case cases[] = {
      {"first use", 0, {}, "1000", 1000},
      {"the counter's value held", 1000, {{"1000", kAlohaVariable}}, "1001", 1001},
      {"the next one held too", 1000, {{"1000", kAlohaVariable}, {"1001", kAlohaVariable}}, "1002", 1002},
      {"a free value is given as it is", 1005, {}, "1005", 1005},
      {"held by the retirement form's variable", 1000, {{"1000", kAlohaVariableOfRetirements}}, "1001", 1001},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share employee 0007, who would keep his earlier code if the last case's rows
    // stayed.
    for (const char* table : {"EMV", "CNS", "VEP"}) {
      data::Statement st(data::Connection::Main());
      ASSERT_TRUE(st.Run(std::string("DELETE FROM ") + table));
    }
    if (c.counter) Counter(c.counter);
    int n = 0;
    // The holders are OTRO1, OTRO2 and so on, so 0007 himself still has no row and added comes out
    // true.
    for (const auto& [code, variable] : c.held) Held("OTRO" + std::to_string(++n), code, variable);
    AlohaAssignment a = AssignAlohaCodeTo("0007", "52123456");
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(a.code, c.code);
    EXPECT_TRUE(a.added);
    EXPECT_EQ(CountRows("EMV WHERE EMPLEADO = '0007' AND VARIABLE_ = 'Emp:CodigoAloha' AND DOCTO_IDENT = '52123456' "
                        "AND DATO = " + std::string("'") + c.code + "'"),
              1);
    EXPECT_EQ(CountRows("CNS WHERE MODULO_ = 'ALOHA' AND CONSECUTIVO = " + std::to_string(c.counter_after)), 1);
    EXPECT_EQ(CountRows("VEP WHERE VARIABLE_ = 'Emp:CodigoAloha' AND TIPO = 'Alfanumerica' AND "
                        "DESCRIPCION = 'Codigo Aloha'"),
              1);
  }
}

TEST_F(AlohaCodeTest, AnEmployeeWhoHasACodeKeepsIt) {
  Counter(1000);
  Held("0007", "1000");
  // NextAlohaCode runs before his row is read, so the counter moves from the held 1000 to 1001
  // even though he is given nothing new.
  AlohaAssignment a = AssignAlohaCodeTo("0007", "52123456");
  ASSERT_TRUE(a.ok);
  EXPECT_EQ(a.code, "1000");
  EXPECT_FALSE(a.added);
  // His code was the counter's: the counter moves past it for the next one.
  EXPECT_EQ(CountRows("CNS WHERE CONSECUTIVO = 1001"), 1);
  // Nobody holds 1001 yet, so it is given as the counter stands.
  EXPECT_EQ(AssignAlohaCodeTo("0008", "1").code, "1001");
  EXPECT_EQ(ReadAlohaCode("0007"), "1000");
  EXPECT_EQ(ReadAlohaCode("0009"), "");
}

TEST_F(AlohaCodeTest, AMovedOrRemovedRowTakesTheCodeWithIt) {
  ASSERT_TRUE(AssignAlohaCodeTo("0007", "1").ok);
  ASSERT_TRUE(MoveAlohaCode("0007", "0008"));
  EXPECT_EQ(ReadAlohaCode("0008"), "1000");
  EXPECT_EQ(ReadAlohaCode("0007"), "");
  ASSERT_TRUE(RemoveAlohaCode("0008"));
  EXPECT_EQ(CountRows("EMV"), 0);
  EXPECT_TRUE(RemoveAlohaCode("0008"));  // nothing to remove
  // A code given back is free again.
  EXPECT_EQ(AssignAlohaCodeTo("0009", "1").code, "1000");
}

// Two clerks on two connections give codes at the same moment, the counter
// not created yet: no code is given twice.
TEST_F(AlohaCodeTest, TwoClerksOnTwoConnectionsNeverGetOneCode) {
  constexpr int kEach = 15;
  data::Connection second;
  ASSERT_TRUE(second.Open(connection_string_)) << second.error().message;
  std::vector<std::string> codes[2];
  int failures[2] = {0, 0};
  auto run = [&](int clerk, data::Connection* connection) {
    // Null leaves the buffers on their present connection. The second clerk switches all three,
    // because one assignment uses them all within a single transaction.
    if (connection)
      for (data::TableBuffer* t : std::initializer_list<data::TableBuffer*>{&CNS, &EMV, &VEP}) t->SetConnection(connection);
    for (int i = 0; i < kEach; ++i) {
      AlohaAssignment a = AssignAlohaCodeTo("E" + std::to_string(clerk) + "-" + std::to_string(i), "1");
      // Each thread writes only to its own slot of failures and codes, so no lock is needed; the
      // checks wait for both joins.
      if (!a.ok) ++failures[clerk];
      codes[clerk].push_back(a.code);
    }
  };
  std::thread a(run, 0, nullptr);
  std::thread b(run, 1, &second);
  a.join();
  b.join();
  EXPECT_EQ(failures[0], 0);
  EXPECT_EQ(failures[1], 0);
  // A set drops duplicates, so a code given twice would leave fewer than 30.
  std::set<std::string> all(codes[0].begin(), codes[0].end());
  all.insert(codes[1].begin(), codes[1].end());
  EXPECT_EQ(all.size(), static_cast<std::size_t>(2 * kEach));
  EXPECT_EQ(CountRows("EMV"), 2 * kEach);
  // 1000 + 30 - 1 = 1029: the first assignment takes 1000, and each of the other 29 finds the
  // counter's value held and moves it on by one.
  EXPECT_EQ(CountRows("CNS WHERE CONSECUTIVO = " + std::to_string(1000 + 2 * kEach - 1)), 1);
}

}  // namespace
}  // namespace kper
