// kper --init-db, run as the program itself, on an empty database of each
// kind: SQLite through the embedded default of a data folder, PostgreSQL
// through --connection.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/demo_data.h"
#include "platform/data/testing/test_database.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/security/passwords.h"
#include "platform/suite/tables/all.h"

namespace {

namespace fs = std::filesystem;
using kper::testing::CountRows;

struct Outcome {
  // Stays -1 when the pipes cannot be made or the program ends by a signal, which no real exit
  // code can equal.
  int code = -1;
  std::string output;  // standard output and error
};

// Runs the program with its arguments, an optional KPER_ADMIN_PASSWORD and
// what it reads on standard input; never through a shell.
Outcome RunProgram(const std::vector<std::string>& args, const char* password, const std::string& input) {
  // Index 0 is the end to read from and 1 the end to write to. Each process closes the ends it
  // does not use, as a reader sees the end of input only when every writing end is closed.
  int in_pipe[2], out_pipe[2];
  if (::pipe(in_pipe) != 0 || ::pipe(out_pipe) != 0) return {};
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(in_pipe[0], 0);
    ::dup2(out_pipe[1], 1);
    ::dup2(out_pipe[1], 2);
    ::close(in_pipe[1]);
    ::close(out_pipe[0]);
    ::umask(022);
    // The variable is removed when no password is given, so one set in the environment of the test
    // run cannot reach the program.
    if (password)
      ::setenv("KPER_ADMIN_PASSWORD", password, 1);
    else
      ::unsetenv("KPER_ADMIN_PASSWORD");
    std::vector<char*> argv;
    std::string program = KPER_PROGRAM;
    argv.push_back(program.data());
    // execv takes pointers to non-const characters, so they point into copies, which have to live
    // until the call. The list must end with a null pointer.
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(program.c_str(), argv.data());
    ::_exit(127);
  }
  ::close(in_pipe[0]);
  ::close(out_pipe[1]);
  // The whole input goes in before any output is read, so it has to fit in the pipe; the tests
  // send one line at most. Closing the pipe next gives the program its end of input, also when
  // there is no text.
  if (!input.empty()) (void)!::write(in_pipe[1], input.data(), input.size());
  ::close(in_pipe[1]);
  Outcome o;
  char buffer[4096];
  // Reads until the program has closed its output, and only then waits for it: waiting first could
  // block for good on a program stuck writing to a full pipe.
  for (ssize_t n; (n = ::read(out_pipe[0], buffer, sizeof buffer)) > 0;) o.output.append(buffer, static_cast<std::size_t>(n));
  ::close(out_pipe[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  // The child exits with 127 when the program could not be started, so that code points at
  // KPER_PROGRAM and not at the test.
  o.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return o;
}

class InitDbTest : public kper::testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    folder_ = fs::temp_directory_path() / ("kper-init-db-" + std::to_string(::getpid()));
    // Clears what an interrupted run with the same process id may have left, so the program starts
    // without a data folder.
    fs::remove_all(folder_);
    if (kper::testing::TestDatabaseKind() == "sqlite") {
      // SQLite gets only the folder, so the program has to choose and make kper.db on its own;
      // connection_ is for this process to look at the result. On PostgreSQL both use the same
      // string.
      target_ = {"--data", folder_.string()};
      connection_ = "Driver=SQLite3;Database=" + (folder_ / "kper.db").string();
    } else {
      connection_ = kper::testing::SecondDatabase("kper_init_db");
      target_ = {"--data", folder_.string(), "--connection", connection_};
    }
  }
  void TearDown() override {
    fs::remove_all(folder_);
    DatabaseTest::TearDown();
  }

  Outcome Init(const std::vector<std::string>& more, const char* password, const std::string& input = "") {
    // target_ is copied because a test may call Init several times, each with its own options
    // after --init-db.
    std::vector<std::string> args = target_;
    args.push_back("--init-db");
    args.insert(args.end(), more.begin(), more.end());
    return RunProgram(args, password, input);
  }
  // Looks at the database the program made, from this process.
  void Attach() {
    ASSERT_TRUE(kper::data::Connection::Main().Open(connection_)) << kper::data::Connection::Main().error().message;
  }

  fs::path folder_;
  std::string connection_;
  std::vector<std::string> target_;
};

TEST_F(InitDbTest, BuildsTheSchemaTheDemoDataAndTheAdministratorFromTheEnvironment) {
  Outcome o = Init({"--admin", "admin"}, "clave del administrador");
  // The output is printed on failure, since the program's messages are the only clue to what went
  // wrong in the other process.
  ASSERT_EQ(o.code, 0) << o.output;
  EXPECT_NE(o.output.find("datos de demostración cargados"), std::string::npos) << o.output;
  EXPECT_NE(o.output.find("administrador ADMIN creado"), std::string::npos) << o.output;
  // The program folded its log back: the file alone holds what it made.
  if (kper::testing::TestDatabaseKind() == "sqlite") {
    EXPECT_FALSE(fs::exists(folder_ / "kper.db-wal"));
  }
  Attach();
  EXPECT_EQ(CountRows("EMP"), kper::demo::kEmployees + 1);
  EXPECT_EQ(CountRows("CIA"), 1);
  // Only the administrator asked for: the demo data brings no users of its own.
  EXPECT_EQ(CountRows("KVFUSR"), 1);
  EXPECT_TRUE(kper::CheckPassword("ADMIN", "clave del administrador"));
  EXPECT_TRUE(kper::FindUser("ADMIN")->administrator);
  if (kper::testing::TestDatabaseKind() == "sqlite") {
    // The password hashes are their owner's alone, whatever the umask.
    EXPECT_EQ(fs::status(folder_).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder_ / "kper.db").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  }

  // Again: nothing loaded twice, and the same administrator is refused.
  kper::data::Connection::Main().Close();
  // This process has let go of the database before the program opens it again. Without --admin no
  // password is needed, and a database that is already filled is not an error.
  o = Init({}, nullptr);
  ASSERT_EQ(o.code, 0) << o.output;
  EXPECT_NE(o.output.find("ya tenía datos"), std::string::npos) << o.output;
  // Exit code 1 is a run that was refused, while a wrong command line gives 2, as the last test
  // shows.
  o = Init({"--admin", "ADMIN"}, "otra clave larga");
  EXPECT_EQ(o.code, 1) << o.output;
  EXPECT_NE(o.output.find("El usuario ADMIN ya existe."), std::string::npos) << o.output;
  Attach();
  EXPECT_EQ(CountRows("EMP"), kper::demo::kEmployees + 1);
  // The refused run left the first password in force.
  EXPECT_TRUE(kper::CheckPassword("ADMIN", "clave del administrador"));
}

TEST_F(InitDbTest, ThePasswordMayComeOnStandardInputAndNeverFromTheProgram) {
  Outcome o = Init({"--admin", "ana"}, nullptr, "clave leída de la entrada\n");
  ASSERT_EQ(o.code, 0) << o.output;
  Attach();
  // The line break that ends the input is not part of the password.
  EXPECT_TRUE(kper::CheckPassword("ANA", "clave leída de la entrada"));
  EXPECT_EQ(o.output.find("clave leída"), std::string::npos);  // never echoed
}

TEST_F(InitDbTest, WithoutAPasswordNothingIsTouched) {
  Outcome o = Init({"--admin", "ana"}, nullptr, "");
  EXPECT_EQ(o.code, 1) << o.output;
  EXPECT_NE(o.output.find("falta la contraseña del administrador"), std::string::npos) << o.output;
  if (kper::testing::TestDatabaseKind() == "sqlite") {
    // With no password at all the program stops before it makes the database file.
    EXPECT_FALSE(fs::exists(folder_ / "kper.db"));
  }

  o = Init({"--admin", "ana"}, "corta");
  EXPECT_EQ(o.code, 1) << o.output;
  EXPECT_NE(o.output.find("al menos 8 caracteres"), std::string::npos) << o.output;
  Attach();
  // The short password is refused at a later point: KVFUSR is there to be counted, and it holds no
  // user.
  EXPECT_EQ(CountRows("KVFUSR"), 0);
}

TEST_F(InitDbTest, AWrongCommandLineIsAUsageError) {
  // --admin without the user's code after it. This goes through RunProgram and not Init, so no
  // data folder or connection is involved.
  Outcome o = RunProgram({"--init-db", "--admin"}, nullptr, "");
  EXPECT_EQ(o.code, 2) << o.output;
  EXPECT_NE(o.output.find("Uso: kper"), std::string::npos) << o.output;

  // A settings file that is not one stops the program by its name and line;
  // no database is made in its place.
  fs::create_directories(folder_);
  fs::path file = folder_ / "oficina.ini";
  std::ofstream(file) << "[KPER]\nConexion: la de la oficina, clave secreto\n";
  o = RunProgram({"--settings", file.string(), "--init-db"}, nullptr, "");
  EXPECT_EQ(o.code, 2) << o.output;
  EXPECT_NE(o.output.find(file.string() + " no es un archivo de configuración: la línea 2"), std::string::npos)
      << o.output;
  // The message gives the file and the line number but not the line's text, which may hold a
  // password.
  EXPECT_EQ(o.output.find("secreto"), std::string::npos) << o.output;
  // The folder holds the settings file and nothing else; {} is the end iterator that distance
  // counts up to.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), {}), 1);
}

}  // namespace
