// The query-by-example's conditions and saved queries: whatever the clerk
// types stays a bound value, and a saved query comes back as it was typed.
#include "platform/classlib/query_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/classlib/support.h"
#include "platform/data/table_decl.h"
#include "platform/data/testing/test_database.h"
#include "platform/runtime/paths.h"

#define KPER_TQBE_FIELDS(F) \
  F(CODIGO, CSTRING, 11)    \
  F(NOMBRE, CSTRING, 41)    \
  F(F_ALTA, DATE)
#define KPER_TQBE_KEYS(K) K(TQBELLAVE, UNIQUE, CODIGO)
// The record size is the sum of its fields, 11 + 41 for the two strings and 4 for the date, so a
// field added above needs its bytes added here.
KPER_DECLARE_TABLE(TQBE, 11 + 41 + 4)
KPER_DECLARE_BUFFER(TQBE, TQBE)

namespace kper::classlib {
namespace {

namespace fs = std::filesystem;

class QueryListTest : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // The process id keeps test processes running side by side out of each other's folder;
    // remove_all then clears what an earlier process with the same id may have left.
    folder_ = fs::temp_directory_path() / ("kper-qbe-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    SetDataFolder(folder_);
    settings_.Init("KPER.INI");
    query_.Init(view_, &settings_, "Prueba:BrwTQBE");
    // CODIGO gets no AddItem, and the refusal test below relies on that.
    query_.AddItem("TQBE:NOMBRE", "Nombre", "@s40");
    query_.AddItem("TQBE:F_ALTA", "Alta", "@d6.");
    for (const char* name : {"Ana", "ANABEL", "Luis"}) {
      TQBE.Clear();
      TQBE.CODIGO = name;
      TQBE.NOMBRE = name;
      TQBE.F_ALTA = DATE(3, 1, 2024);
      ASSERT_EQ(TQBE.Insert(), 0);
    }
  }
  void TearDown() override {
    SetDataFolder("");
    fs::remove_all(folder_);
    DatabaseTest::TearDown();
  }
  // Answers how many rows meet the criteria. The view's old conditions are cleared first, so
  // several calls in one test do not add up. The check is an EXPECT because an ASSERT cannot be
  // used in a function that returns a value.
  long Matching(const std::vector<QueryCriterion>& criteria) {
    std::string error;
    EXPECT_TRUE(query_.SetCriteria(criteria, &error)) << error;
    view_.ClearConditions();
    query_.ApplyTo(view_);
    return view_.Count();
  }
  fs::path folder_;
  IniClass settings_;
  data::View view_{TQBE};
  QueryListClass query_;
};

TEST_F(QueryListTest, ConditionsCompareWithoutCaseAndHoldEveryValueAsAParameter) {
  // Without case, "ana" begins both Ana and ANABEL but equals only Ana, hence 2 here and 1 on the
  // next line.
  EXPECT_EQ(Matching({{"TQBE:NOMBRE", "EMPIEZA", "ana"}}), 2);
  EXPECT_EQ(Matching({{"TQBE:NOMBRE", "=", "ana"}}), 1);
  EXPECT_EQ(Matching({{"TQBE:NOMBRE", "CONTIENE", "a_e"}}), 0);  // '_' is a character, not a wildcard
  // DATE takes the month first, so the three rows hold 1 March 2024, typed here day first. The
  // date keeps all three and "<>" drops Luis, which leaves 2.
  EXPECT_EQ(Matching({{"TQBE:F_ALTA", ">=", "01.03.2024"}, {"TQBE:NOMBRE", "<>", "luis"}}), 2);
  for (const auto& h : testing::HostileTexts()) {
    SCOPED_TRACE(h.name);
    std::string error;
    auto c = query_.Build({{"TQBE:NOMBRE", "CONTIENE", h.utf8}}, &error);
    ASSERT_TRUE(c) << error;
    // The SQL is the same for every text, so none of the typed value has reached it.
    EXPECT_EQ(c->sql, "(UPPER(TQBE.NOMBRE) LIKE UPPER(?) ESCAPE '\\')");
    EXPECT_EQ(Matching({{"TQBE:NOMBRE", "=", h.utf8}}), 0);
  }
}

TEST_F(QueryListTest, WhatIsNotAFieldAnOperatorOrAValueOfItsFieldIsRefused) {
  std::string error;
  EXPECT_FALSE(query_.Build({{"TQBE:CODIGO", "=", "x"}}, &error));  // not offered by the dialog
  // An operator becomes part of the SQL and cannot be bound like a value, so an unknown one has to
  // be refused.
  EXPECT_FALSE(query_.Build({{"TQBE:NOMBRE", "= '' OR 1 = 1 --", "x"}}, &error));
  // The text has the form of a date but February has no day 31. The message names the field by its
  // prompt, "Alta".
  EXPECT_FALSE(query_.Build({{"TQBE:F_ALTA", "=", "31.02.2024"}}, &error));
  EXPECT_EQ(error, "Valor no válido para Alta: 31.02.2024");
  EXPECT_FALSE(query_.Build({{"TQBE:F_ALTA", "CONTIENE", "2024"}}, &error));
}

TEST_F(QueryListTest, ASavedQueryComesBackAsTyped) {
  std::vector<std::string> names;
  for (const auto& h : testing::HostileTexts()) {
    std::vector<QueryCriterion> typed = {{"TQBE:NOMBRE", "CONTIENE", h.utf8}, {"TQBE:F_ALTA", ">", "01.01.2024"}};
    std::string name = std::string("q ") + h.name;
    ASSERT_TRUE(query_.Save(name, typed)) << h.name;
    auto loaded = query_.Load(name);
    ASSERT_TRUE(loaded) << h.name;
    EXPECT_EQ(*loaded, typed) << h.name;
    names.push_back(name);
  }
  // The names are expected in the order in which they were saved.
  EXPECT_EQ(query_.SavedNames(), names);
  EXPECT_FALSE(query_.Load("no such query"));
}

}  // namespace
}  // namespace kper::classlib
