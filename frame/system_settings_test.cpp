// The system settings row read into its buffer: once when the buffer is
// blank, never over a row a caller already holds, blank when there is none
// or the read is refused.
#include "frame/system_settings.h"

#include <gtest/gtest.h>

#include "platform/data/connection.h"
#include "platform/data/testing/test_database.h"
#include "platform/suite/tables/system_tables.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

class SystemSettingsTest : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    VSY.Clear();
    VSY.IDVSY = 1;
    VSY.MNJ_VACACIONES = "E";
    VSY.REL_INTEGRAL = "INT";
    ASSERT_EQ(VSY.Insert(), 0) << VSY.FileError();
    VSY.Clear();
  }
};

TEST_F(SystemSettingsTest, ABlankBufferIsReadOnceAndAHeldRowIsKept) {
  EnsureSystemSettings();
  EXPECT_EQ(VSY.MNJ_VACACIONES.str(), "E");
  EXPECT_EQ(VSY.REL_INTEGRAL.str(), "INT");

  // What the caller holds stays, however little of the row it is.
  VSY.Clear();
  VSY.FACT_INTEGRAL = "S";
  EnsureSystemSettings();
  EXPECT_TRUE(VSY.MNJ_VACACIONES.IsBlank());
  EXPECT_EQ(VSY.FACT_INTEGRAL.str(), "S");

  ReadSystemSettings();  // the browse's read: always the stored row
  EXPECT_EQ(VSY.MNJ_VACACIONES.str(), "E");
  EXPECT_TRUE(VSY.FACT_INTEGRAL.IsBlank());
}

TEST_F(SystemSettingsTest, NoRowOrARefusedReadLeavesTheBufferBlank) {
  ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM VSY"));
  VSY.MNJ_VACACIONES = "E";
  ReadSystemSettings();
  EXPECT_TRUE(VSY.MNJ_VACACIONES.IsBlank());

  ASSERT_TRUE(data::Connection::Main().Execute("DROP TABLE VSY"));
  ui::ScriptedDisplay d;
  d.AnswerStop(false);
  VSY.IDVSY = 7;
  ReadSystemSettings();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(VSY.IDVSY, 0);
}

}  // namespace
}  // namespace kper
