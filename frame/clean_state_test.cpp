// Every test starts from the process state the program starts with, whatever
// the test before it left (the test main resets it). The first test leaves
// something of each kind behind; the second, run after it in the same process
// when the program runs whole, finds none of it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "frame/kper_init.h"
#include "platform/classlib/error.h"
#include "platform/classlib/globals.h"
#include "platform/data/testing/test_database.h"
#include "platform/runtime/expression.h"
#include "platform/runtime/paths.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/all.h"

namespace kper {
namespace {

class CleanStateTest : public testing::DatabaseTest {};

long g_bound = 7;

TEST_F(CleanStateTest, ATestLeavesStateBehind) {
  GLO.E_D = "0001";
  GLO.BOTON = "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxS";
  KVF.USUARIO = "ANA";
  MEM.SAL_H = 12.5;
  GLOBALREQUEST = kChangeRecord;
  GLOBALRESPONSE = kRequestCompleted;
  classlib::ThreadErrorStatus().error_number = 35;
  BIND("LOC:CUALQUIERA", g_bound);
  ASSERT_EQ(EMP.Open(), 0);
  EMP.EMPLEADO = "0001";
  RegisterSibling("PRUEBA:VENTANA", [](const SiblingArgs&) {});
  (void)CallSibling("PRUEBA:VENTANA");
  classlib::ErrorClass errors;
  KPER_INIT(&errors, nullptr);
  KPER_KILL();
  std::ofstream(DataFolder() / "RRU.TXT") << "rastro\n";
  SUCCEED();
}

TEST_F(CleanStateTest, TheNextFindsNoneOfIt) {
  EXPECT_TRUE(GLO.E_D.IsBlank());
  EXPECT_TRUE(GLO.BOTON.IsBlank());
  EXPECT_TRUE(KVF.USUARIO.IsBlank());
  EXPECT_EQ(MEM.SAL_H, 0);
  EXPECT_EQ(GLOBALREQUEST, 0);
  EXPECT_EQ(GLOBALRESPONSE, 0);
  EXPECT_EQ(classlib::ThreadErrorStatus().error_number, 0);
  EXPECT_FALSE(BoundValue("LOC:CUALQUIERA").has_value());
  EXPECT_FALSE(EMP.IsOpen());
  EXPECT_TRUE(EMP.EMPLEADO.IsBlank());
  EXPECT_EQ(EMP.errors(), nullptr);
  EXPECT_FALSE(HasSibling("PRUEBA:VENTANA"));
  EXPECT_TRUE(SiblingWindowCalls().empty());
  EXPECT_TRUE(SiblingEntryCalls().empty());
  EXPECT_EQ(KliqRecorded().init_calls, 0);
  EXPECT_EQ(CurrentErrors(), &GlobalErrors());
  // The module starts again, as in a new process.
  KPER_INIT(nullptr, nullptr);
  EXPECT_FALSE(SiblingEntryCalls().empty());
  // The data folder is the test's own, empty.
  EXPECT_TRUE(std::filesystem::is_empty(DataFolder()));
}

}  // namespace
}  // namespace kper
