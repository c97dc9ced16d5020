/*
 * Tests the first run with a scripted display, from single functions up to the whole of
 * RunDesktop. The fixture opens Connection::Main() on a second, empty database, which the
 * functions under test then use. Window tests queue their script in `d` first, in the order the
 * windows and messages will appear, and then make the blocking call that consumes it. Done()
 * afterwards shows that no expected step was left over. The RunDesktop tests hand it settings and
 * let it open the database itself.
 */
#include "platform/host/first_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "data/demo_data.h"
#include "platform/data/schema.h"
#include "platform/data/testing/test_database.h"
#include "platform/host/login.h"
#include "platform/host/main_menu.h"
#include "platform/host/session.h"
#include "platform/runtime/paths.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/security/passwords.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/scripted_display.h"

namespace kper::host {
namespace {

namespace fs = std::filesystem;
using kper::testing::CountRows;
using ui::kButtonOk;

// Each test starts on an empty database (no tables at all), as a first run does.
class FirstRunTest : public kper::testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    empty_ = kper::testing::SecondDatabase("kper_first_run");
    // ASSERT_ and not EXPECT_: without this connection the tests would go on against some other
    // database.
    ASSERT_TRUE(data::Connection::Main().Open(empty_)) << data::Connection::Main().error().message;
    ResetGlobals();
  }

  ui::ScriptedDisplay& Administrator(const std::string& user, const std::string& password,
                                     const std::string& again) {
    // Only queues the steps; nothing is typed until AskAdministrator or RunDesktop opens the
    // window.
    return d.In(kAdminTitle)
        .Type("?LOC:USUARIO", user)
        .Type("?LOC:NOMBRE", "Administradora")
        .Type("?LOC:CLAVE", password)
        .Type("?LOC:CLAVE2", again)
        .Press("?OK");
  }

  std::string empty_;
  ui::ScriptedDisplay d;
};

TEST_F(FirstRunTest, AnEmptyDatabaseGetsEveryTableAndTheDemoData) {
  ASSERT_FALSE(HasSchema());
  DatabaseReport r;
  std::string error;
  ASSERT_TRUE(PrepareDatabase(true, &r, &error)) << error;
  EXPECT_FALSE(r.had_tables);
  // Every declared table was missing, so the report lists as many as the registry holds.
  EXPECT_EQ(r.created.size(), data::Registry::Tables().size());
  EXPECT_TRUE(r.fresh);
  EXPECT_TRUE(r.demo_loaded);
  EXPECT_TRUE(HasSchema());
  EXPECT_EQ(CountRows("EMP"), demo::kEmployees + 1);
  EXPECT_EQ(CountRows("KVFUSR"), 0);  // no user is built in

  // The next start creates nothing and loads nothing again.
  ASSERT_TRUE(PrepareDatabase(true, &r, &error)) << error;
  EXPECT_TRUE(r.had_tables);
  EXPECT_TRUE(r.created.empty());
  // There is still no user, so it is the employees alone that stop the database from counting as
  // fresh and the demo data from going in twice.
  EXPECT_FALSE(r.fresh);
  EXPECT_FALSE(r.demo_loaded);
  EXPECT_EQ(CountRows("EMP"), demo::kEmployees + 1);
}

TEST_F(FirstRunTest, ATableDeclaredSinceTheDatabaseWasMadeIsAddedAndNothingElseChanges) {
  std::string error;
  ASSERT_TRUE(PrepareDatabase(true, nullptr, &error)) << error;
  // Dropping one table leaves the database as if PFS had been declared after it was made.
  ASSERT_TRUE(data::Connection::Main().Execute("DROP TABLE PFS"));
  DatabaseReport r;
  ASSERT_TRUE(PrepareDatabase(true, &r, &error)) << error;
  EXPECT_EQ(r.created, std::vector<std::string>{"PFS"});
  EXPECT_FALSE(r.demo_loaded);
  // The new table stays empty: demo data goes in only on a fresh database, and the employees
  // already there make this one not fresh.
  EXPECT_EQ(CountRows("PFS"), 0);
  EXPECT_EQ(CountRows("EMP"), demo::kEmployees + 1);
}

TEST_F(FirstRunTest, ADatabaseMadeBeforeTheListsSpanishOrderGetsItsCollationAndIndexes) {
  std::string error;
  ASSERT_TRUE(PrepareDatabase(true, nullptr, &error)) << error;
  data::Connection& db = data::Connection::Main();
  const bool pg = db.dialect() == data::Dialect::kPostgreSQL;
  // As an earlier version left it: no collated index (nor, on PostgreSQL, the collation).
  ASSERT_TRUE(db.Execute(pg ? "DROP COLLATION KPER_ES CASCADE" : "DROP INDEX EMP_EMPLLAVE5_ES")) << db.error().message;
  // PostgreSQL folds unquoted names to lower case, while sqlite_master keeps them as written,
  // hence the two spellings. The text goes after FROM in CountRows, so it can carry a WHERE.
  const std::string index = pg ? "pg_indexes WHERE indexname = 'emp_empllave5_es'"
                               : "sqlite_master WHERE name = 'EMP_EMPLLAVE5_ES'";
  // Shows that the index is really gone; otherwise the count of 1 below would prove nothing about
  // the second PrepareDatabase.
  ASSERT_EQ(CountRows(index), 0);
  ASSERT_TRUE(PrepareDatabase(true, nullptr, &error)) << error;
  EXPECT_EQ(CountRows(index), 1);
  // The statement itself fails when KPER_ES is not there, so this tests the collation as well as
  // the order: every surname sorts at or after 'a'.
  EXPECT_EQ(CountRows("EMP WHERE APELLIDO COLLATE KPER_ES >= 'a'"), demo::kEmployees + 1);
}

TEST_F(FirstRunTest, TheAdministratorIsAskedForWithThePasswordTwice) {
  std::string error;
  ASSERT_TRUE(PrepareDatabase(true, nullptr, &error)) << error;
  // Three rounds in one window: two different passwords, then two equal ones of 5 characters, then
  // a good pair. The user and name are typed only in the first round, because a refusal leaves
  // them in place.
  Administrator("admin", "una clave larga", "una clave larg");
  d.AnswerMessage(kButtonOk, "Las dos contraseñas no son iguales");
  // Both passwords are empty again after the mismatch, and the user is kept.
  d.In(kAdminTitle).Expect("?LOC:CLAVE", "").Expect("?LOC:CLAVE2", "").Expect("?LOC:USUARIO", "admin");
  d.In(kAdminTitle).Type("?LOC:CLAVE", "corta").Type("?LOC:CLAVE2", "corta").Press("?OK");
  d.AnswerMessage(kButtonOk, "al menos 8 caracteres");
  d.In(kAdminTitle).Type("?LOC:CLAVE", "una clave larga").Type("?LOC:CLAVE2", "una clave larga").Press("?OK");
  ASSERT_TRUE(AskAdministrator());
  EXPECT_TRUE(d.Done()) << d.Remaining();

  // Typed as "admin" and found as "ADMIN": the case of a code does not matter.
  std::optional<KvfUser> admin = FindUser("ADMIN");
  ASSERT_TRUE(admin);
  EXPECT_TRUE(admin->administrator);
  EXPECT_TRUE(admin->active);
  EXPECT_EQ(admin->name, "Administradora");
  EXPECT_TRUE(CheckPassword("admin", "una clave larga"));
  EXPECT_FALSE(CheckPassword("admin", "una clave larg"));
  // Only the salted hash is kept.
  EXPECT_EQ(CountRows("KVFUSR WHERE CLAVE LIKE '%una clave%'"), 0);
}

TEST_F(FirstRunTest, CancellingTheFirstRunWindowCreatesNoUser) {
  std::string error;
  ASSERT_TRUE(PrepareDatabase(true, nullptr, &error)) << error;
  // The user is filled in before Cancel, so the test shows that a typed field alone saves nothing.
  d.In(kAdminTitle).Type("?LOC:USUARIO", "admin").Press("?Cancel");
  EXPECT_FALSE(AskAdministrator());
  EXPECT_FALSE(HasUsers());
}

TEST_F(FirstRunTest, AnAdministratorIsRefusedWithItsReasonAndNothingWritten) {
  std::string error;
  // Tables only, without demo data: CreateAdministrator needs them to look the code up.
  ASSERT_TRUE(PrepareDatabase(false, nullptr, &error)) << error;
  struct Case {
    const char *code, *password, *reason;
  };
  // The empty code is refused before the character test, which would let it through. The password
  // cases use a valid code, so the password is what gets refused.
  const Case cases[] = {
      {"", "una clave larga", "Digite el código del usuario administrador."},
      {"ana maria", "una clave larga", "El código del usuario admite solo letras, dígitos, punto, guion y guion bajo."},
      {"Peña", "una clave larga", "El código del usuario admite solo letras, dígitos, punto, guion y guion bajo."},
      {"x' OR '1'='1", "una clave larga", "El código del usuario admite solo letras, dígitos, punto, guion y guion bajo."},
      {"admin", "ñandú12", "La contraseña debe tener al menos 8 caracteres."},  // 7 characters, 9 bytes
      {"admin", "", "La contraseña debe tener al menos 8 caracteres."},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(CreateAdministrator(c.code, "", c.password, &error)) << c.code;
    EXPECT_EQ(error, c.reason) << c.code;
  }
  // One character over the limit of 30.
  EXPECT_FALSE(CreateAdministrator(std::string(31, 'a'), "", "una clave larga", &error));
  // The explicit length of 15 (9 + the NUL + 5) keeps the NUL inside the string. Without it the
  // text would end after "una clave", whose 9 characters are enough to be accepted.
  EXPECT_FALSE(CreateAdministrator("admin", "", std::string("una clave\0larga", 15), &error));
  EXPECT_FALSE(HasUsers());

  // The blank name is no obstacle, as CreateAdministrator puts "Administrador" in its place.
  EXPECT_TRUE(CreateAdministrator("admin", "", "ñandú123", &error)) << error;  // 8 characters
  EXPECT_FALSE(CreateAdministrator("ADMIN", "", "otra clave larga", &error));
  EXPECT_EQ(error, "El usuario ADMIN ya existe.");
  // The refused second call did not replace the first password.
  EXPECT_TRUE(CheckPassword("ADMIN", "ñandú123"));
}

HostSettings Settings(std::vector<std::string> args) {
  // ParseCommandLine gets the arguments as main would, with the program's name first.
  args.insert(args.begin(), "kper");
  std::string error;
  std::optional<HostOptions> o = ParseCommandLine(args, &error);
  // ASSERT_ can only be used in a function returning void, so a refused command line is recorded
  // here and default settings are returned.
  EXPECT_TRUE(o) << error;
  return o ? o->settings : HostSettings{};
}

mode_t Mode(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  // The mask drops the file type bits, so a folder and a file can both be compared with plain
  // permissions such as 0700.
  return st.st_mode & 0777;
}

// The whole first run on the desktop's path: the embedded default in a data
// folder of its own (there already, open to all), the administrator asked
// for, the login, the menu.
TEST_F(FirstRunTest, TheDesktopsFirstRunGoesFromAnEmptyFolderToTheMenu) {
  if (kper::testing::TestDatabaseKind() != "sqlite") GTEST_SKIP() << "the embedded default is SQLite";
  // The process id keeps test runs going on at the same time out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("kper-first-run-" + std::to_string(::getpid())) / "datos";
  fs::remove_all(folder.parent_path());
  fs::create_directories(folder);
  // This is 0755, so the 0700 expected at the end can only come from the run itself.
  fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
  HostSettings s = Settings({"--data", folder.string()});

  // The queue follows the order of the run: administrator, login, menu. RunDesktop returns only
  // when the menu is left, so everything is queued before it is called.
  Administrator("admin", "una clave larga", "una clave larga");
  d.In(kLoginTitle).Check([&](ui::Window& w) {
    EXPECT_EQ(w.Status(1), "Base de datos: " + (folder / "kper.db").string() + " (SQLite3)");
  });
  d.In(kLoginTitle).Type("?LOC:USUARIO", "admin").Type("?LOC:CLAVE", "una clave larga").Press("?OK");
  d.In(kMenuTitle).Check([](ui::Window& w) {
    EXPECT_EQ(w.Status(1), "Usuario: ADMIN");
    EXPECT_EQ(w.Status(2), demo::kCompanyName);
  });
  d.In(kMenuTitle).Press("?Salir");
  EXPECT_EQ(RunDesktop(s), kExitOk);
  EXPECT_TRUE(d.Done()) << d.Remaining();

  // The folder with the password hashes, and the database, are their owner's alone.
  EXPECT_EQ(Mode(folder), 0700u);
  EXPECT_EQ(Mode(folder / "kper.db"), 0600u);
  EXPECT_EQ(CountRows("EMP"), demo::kEmployees + 1);
  EXPECT_EQ(KVF.USUARIO, "ADMIN");
  EXPECT_EQ(GLO.EMPRESA, demo::kCompanyName);
  // The module was started and stopped, the siblings with it.
  auto calls = SiblingEntryCalls();
  // front() and back() on an empty vector are undefined, so the test stops here if no call was
  // recorded.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().library, "QDB77");
  EXPECT_EQ(calls.front().entry, "INIT");
  EXPECT_NE(calls.front().errors, nullptr);
  EXPECT_NE(calls.front().settings, nullptr);
  EXPECT_EQ(calls.back().entry, "KILL");
  fs::remove_all(folder.parent_path());
}

// A database named by --connection or a settings file must be there with its
// tables: a mistyped name never becomes a new demo database.
TEST_F(FirstRunTest, ANamedEmbeddedDatabaseIsNeverMadeOrFilledByTheDesktop) {
  if (kper::testing::TestDatabaseKind() != "sqlite") GTEST_SKIP() << "an embedded database is SQLite";
  fs::path folder = DataFolder() / "datos";
  fs::create_directories(folder);
  fs::path settings_file = folder / "oficina.ini";
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // settings are read.
  std::ofstream(settings_file) << "[KPER]\nCarpetaDatos=" << folder.string() << "\n";
  const struct {
    const char* name;
    std::vector<std::string> args;
    fs::path database;
  } cases[] = {
      {"--connection", {"--connection", "Driver=SQLite3;Database=" + (folder / "kpr.db").string()}, folder / "kpr.db"},
      {"--settings without Conexion", {"--settings", settings_file.string()}, folder / "kper.db"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    d.AnswerMessage(kButtonOk, "No existe la base de datos " + c.database.string());
    EXPECT_EQ(RunDesktop(Settings(c.args)), kExitFailed);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_FALSE(fs::exists(c.database));
  }
  // There, but without the tables (an empty file): nothing is created in it.
  std::ofstream(folder / "kpr.db").close();
  d.AnswerMessage(kButtonOk, "no tiene las tablas del sistema");
  EXPECT_EQ(RunDesktop(Settings(cases[0].args)), kExitFailed);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_FALSE(HasSchema());
  // Still zero bytes, so not even a SQLite header was written.
  EXPECT_EQ(fs::file_size(folder / "kpr.db"), 0u);
}

TEST_F(FirstRunTest, AServerDatabaseWithoutTablesIsNotFilledByTheDesktop) {
  HostSettings s;
  s.data_folder = fs::temp_directory_path() / ("kper-server-" + std::to_string(::getpid()));
  // Nothing is expected to listen on port 1, so the open fails and this half needs no PostgreSQL
  // server.
  s.connection = "Driver=PostgreSQL Unicode;Server=127.0.0.1;Port=1;Database=nada;";
  d.AnswerMessage(kButtonOk, "No se pudo abrir la base de datos");
  EXPECT_EQ(RunDesktop(s), kExitFailed);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  fs::remove_all(s.data_folder);

  if (kper::testing::TestDatabaseKind() != "postgres") return;
  // This database does open, but it has no tables: the answer points to --init-db and nothing is
  // created.
  s.connection = empty_;
  d.AnswerMessage(kButtonOk, "kper --init-db");
  EXPECT_EQ(RunDesktop(s), kExitFailed);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_FALSE(HasSchema());
}

}  // namespace
}  // namespace kper::host
