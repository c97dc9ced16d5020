// The retirement-history browse: the system settings it needs, which rows it
// lists under the installation's filters, its orders, the audit pair it
// writes for the form, and the rights it opens the form under.
#include "retirement_history/kper_brwmeft_emr.h"

#include <gtest/gtest.h>

#include "frame/module_globals.h"
#include "frame/testing/audit_pair.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"
#include "retirement_history/testing/retirement_fixture.h"

namespace kper {
namespace {

using testing::AuditEntries;
using testing::SecuritySetup;
using ui::ScriptedDisplay;

// Drives the retirement browse, and the form it opens, through a scripted display against a real
// database connection. A test stores rows and parameters, queues its keystrokes and checks on a
// ScriptedDisplay, and only then calls KPER_BRWMEFT_EMR, which plays the script and returns once
// the window has closed. The script must therefore be complete before the call, and Done()
// afterwards shows that no step was left over. Results are read from captured columns, the audit
// entries, table counts and the globals the browse leaves behind.
constexpr const char* kBrowse = "Historia de retiros";
// In() picks a window by its title, so both titles must match, letter for letter, what the
// constructors of the browse and the form pass to SetTitle.
constexpr const char* kForm = "Registro de Historia de Retiro";
// Counted from 1: the third entry of the browse's kColumns shows MEFT:F_RETIRO.
constexpr int kRetiredColumn = 3;

class BrwMeftTest : public testing::RetirementFixture {
 protected:
  // The retirement dates the list shows, top to bottom.
  static std::vector<std::string> Listed() {
    std::vector<std::string> out;
    ScriptedDisplay d;
    // The check runs inside the call below, so out is filled before it is returned.
    d.In(kBrowse).Check([&out](ui::Window& w) { out = Column(w, kRetiredColumn); }).Press("?Close");
    KPER_BRWMEFT_EMR();
    // EXPECT and not ASSERT, because a function that returns a value cannot hold a fatal
    // assertion. It also tells a list that is really empty from a script that stopped before the
    // column was captured.
    EXPECT_TRUE(d.Done()) << d.Remaining();
    return out;
  }
};

TEST_F(BrwMeftTest, WithoutVacationHandlingTheBrowseSaysSoAndCloses) {
  data::Statement st(data::Connection::Main());
  ASSERT_TRUE(st.Run("DELETE FROM VSY"));
  ScriptedDisplay d;
  // No step names the browse window: AfterSetUp hands back answer 3, so the message is the one
  // thing to answer.
  d.AnswerMessage(ui::kButtonOk);
  KPER_BRWMEFT_EMR();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  ASSERT_EQ(d.messages().size(), 1u);
  EXPECT_EQ(d.messages()[0].text, "Defina Manejo de Vacaciones en Variables del sistema");
  EXPECT_EQ(d.messages()[0].caption, "Revise Tabla Vsy");
  EXPECT_EQ(d.messages()[0].icon, ui::Icon::kQuestion);
}

TEST_F(BrwMeftTest, TheInstallationsFiltersDropRowsAndTheUsersFilterAsksOncePerReading) {
  // A null pointer leaves that parameter unstored, so the browse falls back on the default it
  // passes to LEERVSV.
  struct Case {
    const char* name;
    const char* emp_x_cia;
    const char* emp_ret;
    const char* emp_ret_user;
    const char* user_filter;  // on EMP; nullptr: none
    std::vector<std::string> listed;
  };
  // EmpRet only decides whether the per-user value counts. With "X" the browse reads EmpRetADMIN;
  // its "s" passes the upper-case test in RowFilter, and rows with a filled ESTADO drop out. With
  // a blank EmpRet the switch stays "N", whatever EmpRetADMIN holds.
  const Case cases[] = {
      {"defaults: both companies", nullptr, nullptr, nullptr, nullptr, {"01.01.2021", "01.01.2022"}},
      {"EmpXCia 1: the user's company", "1", nullptr, nullptr, nullptr, {"01.01.2021"}},
      {"EmpXCia 256 is a byte's 0", "256", nullptr, nullptr, nullptr, {"01.01.2021", "01.01.2022"}},
      // Every row of the history is a retired one.
      {"EmpRet set, per user s", nullptr, "X", "s", nullptr, {}},
      {"EmpRet set, per user N", nullptr, "X", "N", nullptr, {"01.01.2021", "01.01.2022"}},
      {"EmpRet empty: the per-user value is not read", nullptr, " ", "S", nullptr, {"01.01.2021", "01.01.2022"}},
      {"the employee meets the user's filter", nullptr, nullptr, nullptr, "OFICIO = '30'",
       {"01.01.2021", "01.01.2022"}},
      {"the employee does not", nullptr, nullptr, nullptr, "OFICIO = '25'", {}},
  };
  // Saved and not just set in the buffer, because the row test asks the database for the employee:
  // OFICIO 30 meets the first user filter below and misses the second.
  EMP.OFICIO = "30";
  ASSERT_EQ(EMP.Update(), 0);
  // The row of company 02, the one that EmpXCia 1 drops.
  AddRow("0001", DATE(1, 1, 2022), "", "02");
  AddRow("0001", DATE(1, 1, 2021));
  AddRow("0002", DATE(1, 1, 2023));  // another employee's
  AddRow("0001", DATE(1, 1, 2024));
  // The buffer still holds the 2024 row just added, so the update turns that row into one the
  // list's filter on TIPO rejects.
  MEFT.TIPO = "OTRO";  // a row of another kind
  ASSERT_EQ(MEFT.Update(), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data::Statement st(data::Connection::Main());
    // Each case starts from unset parameters; a value left by the case before would filter this
    // one too.
    ASSERT_TRUE(st.Run("DELETE FROM VSV WHERE VARIABLE IN ('EmpXCia', 'EmpRet', 'EmpRetADMIN')"));
    ASSERT_TRUE(st.Run("DELETE FROM FSV"));
    if (c.emp_x_cia) Parameter("EmpXCia", c.emp_x_cia);
    if (c.emp_ret) Parameter("EmpRet", c.emp_ret);
    if (c.emp_ret_user) Parameter("EmpRetADMIN", c.emp_ret_user);
    if (c.user_filter) Put(FSV, {{"USUARIO", "ADMIN"}, {"TABLA", "EMP"}, {"FILTRO", c.user_filter}});
    // The counter runs on across the cases, so only the difference counts. Two listed rows of
    // employee 0001 cost one statement, since the first answer is kept until the filter is applied
    // again.
    long sent = WQBS.StatementsSent();
    EXPECT_EQ(Listed(), c.listed);
    // Rows of one employee: his record is asked about once per reading of the list.
    EXPECT_EQ(WQBS.StatementsSent() - sent, c.user_filter ? 1 : 0);
  }
}

TEST_F(BrwMeftTest, TheListFollowsTheStampAndHeaderOrShiftClicksReorderIt) {
  // Stamps in one order, retirements and surnames in others.
  AddRow("0001", DATE(1, 1, 2021));
  MEFT.FECHA = DATE(1, 1, 2030);
  MEFT.APELLIDO = "B";
  ASSERT_EQ(MEFT.Update(), 0);
  AddRow("0001", DATE(1, 1, 2022));
  MEFT.FECHA = DATE(1, 1, 2010);
  MEFT.APELLIDO = "C";
  ASSERT_EQ(MEFT.Update(), 0);
  AddRow("0001", DATE(1, 1, 2020));
  MEFT.FECHA = DATE(1, 1, 2020);
  MEFT.APELLIDO = "A";
  ASSERT_EQ(MEFT.Update(), 0);
  // The stamps 2010, 2020 and 2030 belong to the retirements of 2022, 2020 and 2021.
  const std::vector<std::string> by_stamp = {"01.01.2022", "01.01.2020", "01.01.2021"};
  ScriptedDisplay d;
  const std::vector<std::string> by_retirement = {"01.01.2020", "01.01.2021", "01.01.2022"};
  d.In(kBrowse)
      .Check([&](ui::Window& w) { EXPECT_EQ(Column(w, kRetiredColumn), by_stamp); })
      .HeaderClick("?BROWSE:1", kRetiredColumn)
      .Check([&](ui::Window& w) { EXPECT_EQ(Column(w, kRetiredColumn), by_retirement); })
      .HeaderClick("?BROWSE:1", kRetiredColumn, ui::kCtrlMouseLeft)  // the list's own order again
      .Check([&](ui::Window& w) { EXPECT_EQ(Column(w, kRetiredColumn), by_stamp); })
      .ClickRow("?BROWSE:1", 2, kRetiredColumn, ui::kShiftMouseLeft)  // not the first line: nothing
      .Check([&](ui::Window& w) { EXPECT_EQ(Column(w, kRetiredColumn), by_stamp); })
      .ClickRow("?BROWSE:1", 1, kRetiredColumn, ui::kShiftMouseLeft)
      .Check([&](ui::Window& w) { EXPECT_EQ(Column(w, kRetiredColumn), by_retirement); })
      .ClickRow("?BROWSE:1", 1, 2, ui::kShiftMouseLeft)  // the seniority column orders by surname
      .Check([](ui::Window& w) {
        // Surnames A, B and C belong to the retirements of 2020, 2021 and 2022.
        EXPECT_EQ(Column(w, kRetiredColumn), (std::vector<std::string>{"01.01.2020", "01.01.2021", "01.01.2022"}));
      })
      .ClickRow("?BROWSE:1", 1, 37, ui::kShiftMouseLeft)
      .Press("?Close");
  KPER_BRWMEFT_EMR();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(BrwMeftTest, AChangeIsLoggedWholeOrNotAtAllAndPastItsFirst1500BytesTwice) {
  Put(MTR, {{"MOT_RETIRO", "03"}});
  Put(MTR, {{"MOT_RETIRO", "04"}});
  AddRow("0001", DATE(1, 1, 2021));
  // Taken before the browse runs: it is the before image that the log must hold.
  const std::string stored = MEFT.Image();
  ScriptedDisplay d;
  // Unchanged: no entry.
  d.In(kBrowse).ChooseRow("?BROWSE:1", 1).Press("?Change:3");
  d.In(kForm).Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "Changing a MEFT Record"); }).Press("?OK");
  // The retirement motive lies past the logged bytes: two equal images.
  d.In(kBrowse).ChooseRow("?BROWSE:1", 1).Press("?Change:3");
  d.In(kForm).ChooseTab("?TAB7").Type("?MEFT:MOT_RETIRO", "03").Press("?OK");
  d.In(kBrowse).Press("?Close");
  Logged("MEFT");
  KPER_BRWMEFT_EMR();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  std::vector<testing::AuditEntry> log = AuditEntries("MEFT");
  // Fatal, because the lines below index both entries.
  ASSERT_EQ(log.size(), 2u);
  // WriteLogPair marks the before image with 9 and the after image with the request that opened
  // the form.
  EXPECT_EQ(log[0].action, 9);
  EXPECT_EQ(log[1].action, kChangeRecord);
  EXPECT_EQ(log[0].image, stored.substr(0, 1500));
  EXPECT_EQ(log[1].image, log[0].image);
  EXPECT_EQ(CLIP(log[0].setting), "LOGMEFT");

  // A blank log setting logs nothing.
  SecuritySetup().TableSettings("MEFT", "", ' ', ' ', ' ');
  ScriptedDisplay again;
  again.In(kBrowse).ChooseRow("?BROWSE:1", 1).Press("?Change:3");
  again.In(kForm).ChooseTab("?TAB7").Type("?MEFT:MOT_RETIRO", "04").Press("?OK");
  again.In(kBrowse).Press("?Close");
  KPER_BRWMEFT_EMR();
  EXPECT_TRUE(again.Done()) << again.Remaining();
  // Still the two entries of the first run. The count below shows that the second change was
  // saved, so the blank setting alone kept it out of the log.
  EXPECT_EQ(AuditEntries("MEFT").size(), 2u);
  EXPECT_EQ(testing::CountRows("MEFT WHERE MOT_RETIRO = '04'"), 1);
}

TEST_F(BrwMeftTest, WithoutRightsTheFormOnlyShowsTheRowAndDeletionIsRefusedToEveryone) {
  AddRow("0001", DATE(1, 1, 2021));
  Logged("MEFT");
  SecuritySetup()
      .User("ANA", "G1")
      .Grant("Kper:BrwMEFT_EMR", 0, 0, 0, 0)
      .Grant("Kper:FrmMEFT_EMR", 1, 1, 1, 0);
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Insert:3");
  // The form's own grants are not zero, yet it opens for viewing: the zeros granted on the browse
  // decide.
  d.In(kForm).Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "View Record"); }).Press("?Cancel");
  // TakeFieldEvent answers the button before the frame sees it, so the form never opens and
  // nothing is logged.
  d.In(kBrowse).ChooseRow("?BROWSE:1", 1).Press("?Delete:3");
  d.AnswerMessage(ui::kButtonOk, "Registro de los Retiros no se borran ");
  d.In(kBrowse).Press("?Close");
  KPER_BRWMEFT_EMR();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_TRUE(AuditEntries("MEFT").empty());
  EXPECT_EQ(testing::CountRows("MEFT"), 1);
}

TEST_F(BrwMeftTest, ItsParametersReachTheEmployeeBrowsesPhotoSettings) {
  Parameter("MEFT:Foto", "FOTO");
  Parameter("MEFT:FotoADMIN", "N");
  // Blanked first, so that a value left by an earlier run cannot satisfy the check below.
  PhotoVariableCode = "";
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Close");
  KPER_BRWMEFT_EMR();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CLIP(PhotoVariableCode.str()), "FOTO");
  EXPECT_EQ(CLIP(EmployeePhotoRight.str()), "N");
}

TEST_F(BrwMeftTest, AltF11NamesTheBrowseToTheSecurityLibrary) {
  ScriptedDisplay d;
  d.In(kBrowse).Key(ui::kAltF11);
  // The first name is the SecurityName set in the browse's constructor; the second is the same
  // with an underscore for the colon.
  d.AnswerMessage(ui::kButtonOk, "Procedimiento : Kper:BrwMEFT_EMR|Nombre : Kper_BrwMEFT_EMR");
  d.In(kBrowse).Press("?Close");
  KPER_BRWMEFT_EMR();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

}  // namespace
}  // namespace kper
