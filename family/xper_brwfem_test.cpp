// The severance-fund browse and form: the one-fund rule on inserts, changes
// and deletes that are never counted, the fund lookup, and the count's stop.
#include "family/xper_brwfem.h"

#include <gtest/gtest.h>

#include "family/testing/records_fixture.h"
#include "family/xper_frmfem.h"
#include "frame/testing/audit_pair.h"
#include "platform/runtime/stop.h"
#include "platform/suite/tables/fem.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using testing::AuditPairIs;
using testing::CountRows;
using ui::ScriptedDisplay;

// The browse title has no accent, whereas the fund lookup is titled "Fondos de Cesantías". The
// accent alone tells the two windows apart in the scripts.
constexpr const char* kBrowse = "Fondos de Cesantias";
constexpr const char* kForm = "Registro de Fondos de Cesantias";

class BrwFemTest : public testing::RecordsFixture {
 protected:
  // Two catalogue funds, so that a change can move from one to the other and the lookup has a
  // second row to choose.
  void SetUp() override {
    RecordsFixture::SetUp();
    Fund("01", "Fondo Cesantías Andino");
    Fund("02", "Fondo Cesantías Pacífico");
  }
  static void Fund(const char* code, const char* name) {
    FNC.Clear();
    FNC.FONDO = code;
    FNC.DESCRIPCION = name;
    Put(FNC);
  }
  // Builds the row in the FEM buffer and returns its image, so each call overwrites whatever the
  // buffer held.
  static std::string Row(const char* employee, const char* fund) {
    FEM.Clear();
    FEM.EMPLEADO = employee;
    FEM.FONDO = fund;
    return FEM.Image();
  }
  static void AddRow(const char* employee, const char* fund) {
    // Called for its effect on the buffer; the returned image is not needed.
    Row(employee, fund);
    Put(FEM);
  }
};

// The first insert finds no fund for "0001" and saves "02". The second counts one, shows the
// message and opens the form as "View Record" with a blank fund, so pressing OK there must add
// nothing.
TEST_F(BrwFemTest, TheFirstFundIsSavedAndASecondInsertOnlyShowsTheNewRow) {
  Logged("FEM");
  AddRow("0002", "01");  // another employee's fund does not count
  ScriptedDisplay d;
  d.In(kBrowse).Expect("?GLO:NOMBRE", "PEÑA GÓMEZ José").Press("?Insert:2");
  d.In(kForm).Expect("?FEM:EMPLEADO", "0001").Expect("?FEM:FONDO", "").Type("?FEM:FONDO", "02").Press("?OK");
  d.In(kBrowse)
      .Check([](ui::Window& w) {
        EXPECT_EQ(Column(w, 1), std::vector<std::string>{"02"});
        EXPECT_EQ(Column(w, 2), std::vector<std::string>{"Fondo Cesantías Pacífico"});
      })
      .Press("?Insert:2");
  d.AnswerMessage(ui::kButtonOk, "Empleado Ya Tiene fondo");
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "View Record"); })
      .Expect("?FEM:FONDO", "")
      .Press("?OK");
  d.In(kBrowse).Press("?Close");
  XPER_BRWFEM();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  ASSERT_EQ(d.messages().size(), 1u);
  EXPECT_EQ(d.messages()[0].text, "Empleado Ya Tiene fondo 0001");
  EXPECT_EQ(d.messages()[0].caption, "Atencion ");  // the primed row's fund: blank
  EXPECT_EQ(d.messages()[0].icon, ui::Icon::kInformation);
  EXPECT_EQ(CountRows("FEM WHERE EMPLEADO = '0001'"), 1);
  // Row supplies the expected after-image; the before-image is empty because the row was inserted.
  EXPECT_TRUE(AuditPairIs("FEM", kInsertRecord, "", Row("0001", "02")));
}

// With one fund present, Change and Delete must open without the one-fund message. Once the row is
// gone the count is 0 again, and the status "Adding a FEM Record" shows that the insert was not
// turned into a view.
TEST_F(BrwFemTest, ChangesAndDeletesAreNeverCountedAndAfterADeleteAnInsertIsAllowed) {
  AddRow("0001", "01");
  ScriptedDisplay d;
  d.In(kBrowse).ChooseRow("?Browse:1", 1).Press("?Change:2");
  d.In(kForm).Type("?FEM:FONDO", "02").Press("?OK");
  d.In(kBrowse)
      .Check([](ui::Window& w) { EXPECT_EQ(Column(w, 1), std::vector<std::string>{"02"}); })
      .ChooseRow("?Browse:1", 1)
      .Press("?Delete:2");
  d.AnswerMessage(ui::kButtonYes, "borrar");
  d.In(kBrowse).Press("?Insert:2");
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "Adding a FEM Record"); })
      .Press("?Cancel");
  d.In(kBrowse).Press("?Close");
  XPER_BRWFEM();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(d.messages().size(), 1u);  // the delete's confirmation only
  EXPECT_EQ(CountRows("FEM"), 0);
}

TEST_F(BrwFemTest, AFundMissingFromTheCatalogueOpensItsLookup) {
  ScriptedDisplay d;
  // a blank fund, not required, is taken as it is
  d.In(kForm).Type("?FEM:FONDO", "").Type("?FEM:FONDO", "99");
  // Fund "99" is not in the catalogue, so leaving the field opens the lookup by itself. Closing it
  // without a choice keeps "99" and returns the focus to the field.
  d.In("Fondos de Cesantías").Press("?Close");
  d.In(kForm)
      .Expect("?FEM:FONDO", "99")
      .Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?FEM:FONDO")); })
      .Press("?CallLookup");
  // Row 2 is fund "02" from SetUp; it replaces the typed "99".
  d.In("Fondos de Cesantías").ChooseRow("?Browse:1", 2).Press("?Select");
  d.In(kForm).Expect("?FEM:FONDO", "02").Type("?FEM:FONDO", "01").Press("?OK");
  // The form is opened directly here, so the test fills in the employee that the browse would
  // otherwise have supplied.
  FEM.Clear();
  FEM.EMPLEADO = "0001";
  GLOBALREQUEST = kInsertRecord;
  XPER_FRMFEM();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
  EXPECT_EQ(CountRows("FEM WHERE EMPLEADO = '0001' AND FONDO = '01'"), 1);
}

TEST_F(BrwFemTest, ARefusedCountStopsWithItsStatementOnTheClipboard) {
  ScriptedDisplay d;
  // The table is dropped from inside the script, after the browse has opened, so that the insert's
  // count is what fails.
  d.In(kBrowse)
      .Check([](ui::Window&) { ASSERT_TRUE(data::Connection::Main().Execute("DROP TABLE FEM")); })
      .Press("?Insert:2");
  d.AnswerStop(true);
  bool stopped = false;
  try {
    XPER_BRWFEM();
  } catch (const ProgramStop&) {
    stopped = true;
  }
  // Resets the stopping state before the checks, since a failed ASSERT below would leave the test
  // early.
  ClearStopping();
  EXPECT_TRUE(stopped);
  // Spacing matters: the leading blank and the double blanks must match the statement built in
  // CountEmployeeFunds, which also appears whole in the stop text between the error's text and its
  // code.
  const std::string statement = " SELECT COUNT(*) FROM FEM  WHERE  FEM.EMPLEADO  = '0001'";
  EXPECT_EQ(d.Clipboard(), statement);
  ASSERT_EQ(d.stops().size(), 1u);
  EXPECT_EQ(d.stops()[0], "File System Error  " + statement + " 90");
}

}  // namespace
}  // namespace kper
