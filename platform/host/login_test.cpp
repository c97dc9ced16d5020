/*
 * Checks the login window, its status bar and the session's globals against a test database. The
 * window tests queue the clerk's actions and message answers on a scripted display before they
 * call Login or RunDesktop, which then work through them in order. The check of d.Done()
 * afterwards shows that no queued step was left over. The last test opens no window: it calls
 * StartSession and reads the globals it fills.
 */
#include "platform/host/login.h"

#include <gtest/gtest.h>

#include "platform/data/connection_string.h"
#include "platform/data/testing/test_database.h"
#include "platform/host/session.h"
#include "platform/runtime/paths.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/security/passwords.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/suite/tables/cia.h"
#include "platform/ui/scripted_display.h"

namespace kper::host {
namespace {

using ui::kButtonOk;

class LoginTest : public kper::testing::DatabaseTest {
 protected:
  // The base goes first, since the users and companies are written to the database it prepares.
  // ADMIN and ANA can log in; PEDRO has a valid password too, so that only his being inactive can
  // refuse him.
  void SetUp() override {
    DatabaseTest::SetUp();
    kper::testing::SecuritySetup().Admin("ADMIN").Password("clave del administrador");
    kper::testing::SecuritySetup().User("ANA", "NOM").Password("clave de ana 123");
    kper::testing::SecuritySetup().User("PEDRO", "NOM").Password("clave de pedro 1").Inactive();
    ResetGlobals();
    // "01" goes in before "02", and a session whose settings name no company is expected to take
    // "01". Clear keeps values of the first record out of the second.
    for (const auto& [code, name] : {std::pair{"01", "Manufacturas Andinas S.A.S."}, std::pair{"02", "Otra S.A."}}) {
      CIA.Clear();
      CIA.COMPANIA = code;
      CIA.NOMBRE = name;
      ASSERT_EQ(CIA.Insert(), 0);
    }
  }

  // Only queues one attempt; nothing happens until Login runs. An attempt that is to fail needs an
  // AnswerMessage queued right after it, for the message box that follows.
  ui::ScriptedDisplay& Try(const std::string& user, const std::string& password) {
    return d.In(kLoginTitle).Type("?LOC:USUARIO", user).Type("?LOC:CLAVE", password).Press("?OK");
  }

  // A member, so it exists before the test body starts; each test gets a fresh fixture and with it
  // an empty script and message list.
  ui::ScriptedDisplay d;
};

// The code is typed as "ana" and comes back as "ANA": callers get the code as kept, not as typed.
TEST_F(LoginTest, TheRightPasswordLogsTheUserInWhateverTheCaseOfHisCode) {
  Try("ana", "clave de ana 123");
  EXPECT_EQ(Login(), "ANA");
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_TRUE(d.messages().empty());
}

// A wrong password, an unknown user and an inactive one read the same, so
// the window never tells which codes exist; the third failure closes it.
TEST_F(LoginTest, EveryFailureGetsTheSameMessageAndTheThirdEndsTheLogin) {
  Try("ANA", "otra clave");
  d.AnswerMessage(kButtonOk, kLoginFailed);
  // NADIE is tried with ANA's valid password and PEDRO with his own, so the three refusals have
  // three different causes behind one message.
  Try("NADIE", "clave de ana 123");
  d.AnswerMessage(kButtonOk, kLoginFailed);
  Try("PEDRO", "clave de pedro 1");
  d.AnswerMessage(kButtonOk, kLoginFailed);
  EXPECT_EQ(Login(), std::nullopt);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(d.messages().size(), 3u);
  // Caption and icon are compared as well as the text, because a difference in any of them would
  // tell the cases apart.
  for (const auto& m : d.messages()) {
    EXPECT_EQ(m.text, d.messages()[0].text);
    EXPECT_EQ(m.caption, d.messages()[0].caption);
    EXPECT_EQ(m.icon, d.messages()[0].icon);
  }
  EXPECT_EQ(d.messages()[0].text, kLoginFailed);
}

TEST_F(LoginTest, AFailedTryLeavesNoPasswordBehindAndTheNextMayStillSucceed) {
  Try("ADMIN", "casi la clave");
  d.AnswerMessage(kButtonOk, kLoginFailed);
  d.In(kLoginTitle).Expect("?LOC:CLAVE", "").Expect("?LOC:USUARIO", "ADMIN");
  // Only the password is typed again; the login succeeds as ADMIN because the window kept the code
  // from the failed try.
  d.In(kLoginTitle).Type("?LOC:CLAVE", "clave del administrador").Press("?OK");
  EXPECT_EQ(Login(), "ADMIN");
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// After five failures for a code (in earlier starts, say), its next try is
// refused unchecked with the wait, and counts as one of the window's tries.
TEST_F(LoginTest, AfterRepeatedFailuresTheWindowTellsTheWait) {
  // These failures go straight to TryLogin, without a window, so they count against the code ANA
  // but not against the three tries of the window opened below. The password queued next is the
  // right one, and is still refused.
  for (int i = 0; i < kFreeLoginFailures; ++i) (void)TryLogin("ANA", "otra clave");
  Try("ANA", "clave de ana 123");
  d.AnswerMessage(kButtonOk, std::string(kLoginWait) + " ");
  Try("ADMIN", "clave del administrador");  // another code is not held up
  EXPECT_EQ(Login(), "ADMIN");
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_FALSE(d.messages().empty());
  // The number of seconds varies, so the test checks the wording on either side of it and not the
  // number.
  EXPECT_NE(d.messages()[0].text.find("segundos antes de intentarlo de nuevo."), std::string::npos)
      << d.messages()[0].text;
}

// The login's status bar names the database and its driver; no other part of
// the connection string, a password in braces least of all.
TEST_F(LoginTest, TheStatusBarShowsTheDatabaseNeverThePassword) {
  HostSettings s;
  s.data_folder = DataFolder();
  // The separator is added only where the string does not end in one. The password holds a
  // semicolon inside its braces: a reader that split at every semicolon would leave "creto}" as a
  // piece of its own, which is why the search below looks for "creto".
  s.connection = connection_string_ + (connection_string_.back() == ';' ? "" : ";") + "Pwd={se;creto};";
  std::string database = data::ConnectionValue(connection_string_, "Database");
  std::string driver = data::ConnectionValue(connection_string_, "Driver");
  EXPECT_EQ(DatabaseStatus(s), "Base de datos: " + database + " (" + driver + ")");
  d.In(kLoginTitle).Check([&](ui::Window& w) { EXPECT_EQ(w.Status(1), DatabaseStatus(s)); }).Press("?Cancel");
  EXPECT_EQ(RunDesktop(s), kExitFailed);  // the database as named, the login cancelled
  EXPECT_TRUE(d.Done()) << d.Remaining();
  for (const auto& w : d.windows())
    for (const auto& c : w.controls) EXPECT_EQ((c.text + c.contents).find("creto"), std::string::npos) << c.name;
}

// OK is pressed on blank fields kLoginTries times, that is 3. If these counted as tries, the
// window would be closed before ADMIN's attempt could be made.
TEST_F(LoginTest, BlankFieldsAreAskedForWithoutCountingAsATry) {
  for (int i = 0; i < kLoginTries; ++i) {
    d.In(kLoginTitle).Press("?OK");
    d.AnswerMessage(kButtonOk, "Digite el usuario y la contraseña.");
  }
  Try("ADMIN", "clave del administrador");
  EXPECT_EQ(Login(), "ADMIN");
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// Covers both ways out, the button and the close box, with one Login call for each.
TEST_F(LoginTest, CancellingEndsTheLogin) {
  d.In(kLoginTitle).Type("?LOC:USUARIO", "ADMIN").Press("?Cancel");
  EXPECT_EQ(Login(), std::nullopt);
  d.In(kLoginTitle).Close();
  EXPECT_EQ(Login(), std::nullopt);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// The first settings name neither company nor application, so the defaults show: company "01" and
// application "NOMINA". The later calls run without a reset in between, so a new session must
// replace the context of the one before.
TEST_F(LoginTest, TheSessionTakesTheUsersContextAndTheCompany) {
  HostSettings s;
  s.formats_folder = "/srv/kper/formatos";
  std::string error;
  ASSERT_TRUE(StartSession("ana", s, &error)) << error;
  EXPECT_EQ(KVF.USUARIO, "ANA");
  EXPECT_EQ(KVF.GRUPO, "NOM");
  EXPECT_EQ(KVF.APLICACION, "NOMINA");
  EXPECT_EQ(GLO.USUARIO, "ANA");
  EXPECT_EQ(GLO.COMPANIA, "01");  // the first one kept
  EXPECT_EQ(GLO.CIAUSR, "01");
  EXPECT_EQ(KVF.COMPANIA, "01");
  EXPECT_EQ(GLO.EMPRESA, "Manufacturas Andinas S.A.S.");
  EXPECT_FALSE(CLIP(KVF.CNFOPCION.str()).empty());
  EXPECT_EQ(GLO.PATHDLL, "/srv/kper/formatos");

  s.company = "02";
  s.application = "RRHH";
  ASSERT_TRUE(StartSession("ADMIN", s, &error)) << error;
  EXPECT_EQ(GLO.COMPANIA, "02");
  EXPECT_EQ(GLO.EMPRESA, "Otra S.A.");
  EXPECT_EQ(KVF.APLICACION, "RRHH");

  // ADMIN is a valid user, so the company is the only possible reason for the refusal. The two
  // calls after it use fresh settings, so that there the user is the reason and not company 99.
  s.company = "99";
  EXPECT_FALSE(StartSession("ADMIN", s, &error));
  EXPECT_EQ(error, "La compañía 99 no existe.");
  EXPECT_FALSE(StartSession("PEDRO", HostSettings{}, &error));  // inactive
  EXPECT_FALSE(StartSession("NADIE", HostSettings{}, &error));
}

}  // namespace
}  // namespace kper::host
