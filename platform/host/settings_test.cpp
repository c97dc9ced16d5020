/*
 * Checks how an argument list becomes HostOptions, or is refused with a message. Tests put their
 * files under a temporary folder of the process, with HOME pointed inside it, and hand the
 * arguments to Parse, which expects success, or to Refused, which expects failure and returns the
 * reason. The cases follow the settings through their sources: command line, settings file, then
 * defaults derived from the data folder. The last test needs no folder, as it asks HostSettings
 * directly whether a connection is embedded.
 */
#include "platform/host/settings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kper::host {
namespace {

namespace fs = std::filesystem;

// The environment belongs to the whole process, so SetUp sets HOME and unsets XDG_DATA_HOME before
// each test; a value one test leaves behind does not reach the next.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side apart. Tests of one process share
    // the name, and depend on TearDown to remove what the previous one wrote.
    root_ = fs::temp_directory_path() / ("kper-settings-" + std::to_string(::getpid()));
    fs::create_directories(root_ / "home");
    ::setenv("HOME", (root_ / "home").c_str(), 1);
    ::unsetenv("XDG_DATA_HOME");
  }
  void TearDown() override { fs::remove_all(root_); }

  // The arguments come by value so that the program name can go in front, where argv[0] would be.
  // A refusal is recorded as a failure with its reason, and default options are returned, so the
  // calling test goes on without reading an empty optional.
  HostOptions Parse(std::vector<std::string> args) {
    args.insert(args.begin(), "kper");
    std::string error;
    auto o = ParseCommandLine(args, &error);
    EXPECT_TRUE(o.has_value()) << error;
    return o.value_or(HostOptions{});
  }
  // The counterpart of Parse: an accepted command line fails the test, and the message comes back
  // for the caller to compare.
  std::string Refused(std::vector<std::string> args) {
    args.insert(args.begin(), "kper");
    std::string error;
    EXPECT_FALSE(ParseCommandLine(args, &error).has_value());
    return error;
  }
  // Replaces a file that is already there. The stream is a temporary, closed at the end of its
  // statement, so the text is in the file before the parser opens it. The string's length decides
  // what is written, so NUL bytes inside it go through.
  void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  fs::path root_;
};

TEST_F(SettingsTest, DefaultsAreTheEmbeddedDatabaseInTheUsersDataFolder) {
  HostOptions o = Parse({});
  fs::path data = root_ / "home" / ".local" / "share" / "kper";
  EXPECT_EQ(o.settings.data_folder, data);
  EXPECT_EQ(o.settings.settings_file, data / "kper.ini");
  EXPECT_EQ(o.settings.connection, "Driver=SQLite3;Database=" + (data / "kper.db").string());
  EXPECT_TRUE(o.settings.Embedded());
  EXPECT_EQ(o.settings.application, "NOMINA");
  EXPECT_EQ(o.settings.company, "");
  EXPECT_EQ(o.settings.formats_folder, data / "formatos");

  ::setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
  // XDG_DATA_HOME stands in for HOME/.local/share as a whole: only the program's own folder is
  // added to it.
  EXPECT_EQ(Parse({}).settings.data_folder, root_ / "xdg" / "kper");
}

TEST_F(SettingsTest, TheCommandLineGoesBeforeTheSettingsFileWhichGoesBeforeTheDefaults) {
  fs::path data = root_ / "datos";
  // The value of Conexion holds '=' and ';' itself: only the first '=' parts name from value, and
  // the final ';' stays in the connection expected below.
  Write(data / "kper.ini",
        "[KPER]\nConexion=Driver=PostgreSQL Unicode;Server=db;Database=kper;\nAplicacion=RRHH\nCompania=02\n"
        "CarpetaFormatos=fmt/caja\n");
  HostOptions o = Parse({"--data", data.string()});
  EXPECT_EQ(o.settings.data_folder, data);
  EXPECT_EQ(o.settings.connection, "Driver=PostgreSQL Unicode;Server=db;Database=kper;");
  EXPECT_FALSE(o.settings.Embedded());
  EXPECT_EQ(o.settings.application, "RRHH");
  EXPECT_EQ(o.settings.company, "02");
  EXPECT_EQ(o.settings.formats_folder, data / "fmt" / "caja");  // relative to the data folder

  // The settings file is still in the data folder, so this shows the option winning over its
  // Conexion entry.
  o = Parse({"--data", data.string(), "--connection", "Driver=SQLite3;Database=/tmp/x.db"});
  EXPECT_EQ(o.settings.connection, "Driver=SQLite3;Database=/tmp/x.db");

  // A file named by --settings may name the data folder; the command line's still wins.
  fs::path file = root_ / "otro.ini";
  // Section and entry are in lower case here and in mixed case above: both spellings must be
  // found.
  Write(file, "[kper]\ncarpetadatos = " + (root_ / "desde-archivo").string() + "\n");
  o = Parse({"--settings", file.string()});
  EXPECT_EQ(o.settings.data_folder, root_ / "desde-archivo");
  EXPECT_EQ(o.settings.settings_file, file);
  // The default connection follows the data folder the file named, not the folder the file lies
  // in.
  EXPECT_EQ(o.settings.connection, "Driver=SQLite3;Database=" + (root_ / "desde-archivo" / "kper.db").string());
  EXPECT_EQ(Parse({"--settings", file.string(), "--data", data.string()}).settings.data_folder, data);
}

TEST_F(SettingsTest, RelativeAndHomeNamesAreTakenFromWhereTheProgramRuns) {
  // Moves the working directory of the whole process. The folder d does not exist, so "d/../e" has
  // to be reduced by name alone to come out as root_/e; "~" stands for the HOME that SetUp set.
  fs::current_path(root_);
  EXPECT_EQ(Parse({"--data", "d/../e"}).settings.data_folder, root_ / "e");
  EXPECT_EQ(Parse({"--data", "~/k"}).settings.data_folder, root_ / "home" / "k");
}

TEST_F(SettingsTest, ScreenshotAndInitOptions) {
  // --screenshot takes two values, the window and then the file; the other options here take one.
  HostOptions o = Parse({"--screenshot", "XPER:FRMEMP", "/tmp/f.png", "--request", "2", "--tab", "Del Pago",
                         "--employee", "1004", "--user", "ana", "--procedure", "XPER:BRWEMP"});
  EXPECT_EQ(o.screenshot_window, "XPER:FRMEMP");
  EXPECT_EQ(o.screenshot_file, "/tmp/f.png");
  EXPECT_EQ(o.request, 2);
  EXPECT_EQ(o.tab, "Del Pago");
  EXPECT_EQ(o.employee, "1004");
  EXPECT_EQ(o.user, "ana");
  EXPECT_EQ(o.procedure, "XPER:BRWEMP");
  // A new parse starts from fresh options, so nothing of the screenshot command line carries over.
  o = Parse({"--init-db", "--admin", "ADMIN"});
  EXPECT_TRUE(o.init_db);
  EXPECT_EQ(o.admin, "ADMIN");
}

TEST_F(SettingsTest, AWrongCommandLineIsRefusedWithItsReason) {
  struct Case {
    std::vector<std::string> args;
    const char* reason;
  };
  // An empty or blank value counts as missing, and --screenshot with a window but no file is short
  // of a value too. A request must be a number and within range: x fails the first condition, 9
  // the second.
  const Case cases[] = {
      {{"--bogus"}, "opción desconocida: --bogus"},
      {{"--data"}, "a la opción --data le falta su valor"},
      {{"--connection", " "}, "a la opción --connection le falta su valor"},
      {{"--settings", ""}, "a la opción --settings le falta su valor"},
      {{"--screenshot", "menu"}, "a la opción --screenshot le falta su valor"},
      {{"--request", "x"}, "--request: x no es una petición (0 a 6)"},
      {{"--request", "9"}, "--request: 9 no es una petición (0 a 6)"},
  };
  for (const Case& c : cases) EXPECT_EQ(Refused(c.args), c.reason);
}

// A settings file that cannot serve is named with the line at fault, and the
// line itself is never repeated (it may hold a password).
TEST_F(SettingsTest, ASettingsFileThatIsNotOneIsRefusedByNameAndLine) {
  fs::path file = root_ / "oficina.ini";
  // The contents with NUL bytes give their length, 26 and 17, because a string built from the
  // literal alone would end at the first NUL and lose the rest.
  const struct {
    const char* name;
    std::string content;
    int line;
  } cases[] = {
      {"a line of neither kind", "[KPER]\nConexion=Driver=SQLite3\nPwd secreto sin igual\n", 3},
      {"a section never closed", "; la oficina\n[KPER\nConexion=x\n", 2},
      {"an entry without a name", "[KPER]\n = secreto\n", 2},
      {"a NUL", std::string("[KPER]\nCompania=0\0secreto\n", 26), 2},
      {"a program", std::string("\x7f" "ELF\x02\x01\x01\0\0\0secreto", 17), 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Write(file, c.content);
    std::string error = Refused({"--settings", file.string()});
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_NE(error.find("la línea " + std::to_string(c.line) + " "), std::string::npos) << error;
    EXPECT_EQ(error.find("secreto"), std::string::npos) << error;
  }
  // The default file of the data folder too, when it is there.
  fs::path data = root_ / "datos";
  // A colon does not make an entry; without '=' the line is neither a section nor an entry.
  Write(data / "kper.ini", "[KPER]\nConexión: otra\n");
  EXPECT_NE(Refused({"--data", data.string()}).find((data / "kper.ini").string() + " no es un archivo de configuración"),
            std::string::npos);
  // One that cannot be read at all.
  for (const fs::path& unreadable : {root_ / "no-existe.ini", root_})
    EXPECT_EQ(Refused({"--settings", unreadable.string()}),
              "no se puede leer el archivo de configuración " + unreadable.string());
  // Comments, blank lines and entries before the first section are a settings file's.
  Write(file, "; oficina\n# segunda\n\nsuelta=1\n[KPER]\r\nCompania = 02 \n");
  // The section line ends in CR LF and the entry has blanks around its name and value; the company
  // must still come out as "02".
  EXPECT_EQ(Parse({"--settings", file.string()}).settings.company, "02");
}

// Only the embedded default of the data folder is the program's to make;
// a database named by the command line or a settings file is not.
TEST_F(SettingsTest, OnlyTheDefaultDatabaseMayBeMadeByTheProgram) {
  fs::path data = root_ / "datos";
  EXPECT_TRUE(Parse({}).settings.default_database);
  // Has to come before kper.ini is written into this folder below: the same arguments then give
  // false, because the file names a connection.
  EXPECT_TRUE(Parse({"--data", data.string()}).settings.default_database);
  EXPECT_FALSE(Parse({"--connection", "Driver=SQLite3;Database=/tmp/x.db"}).settings.default_database);
  fs::path file = root_ / "oficina.ini";
  Write(file, "[KPER]\nCarpetaDatos=" + data.string() + "\n");
  EXPECT_FALSE(Parse({"--settings", file.string()}).settings.default_database);  // even without Conexion
  Write(data / "kper.ini", "[KPER]\nConexion=Driver=SQLite3;Database=/tmp/x.db\n");
  EXPECT_FALSE(Parse({"--data", data.string()}).settings.default_database);
}

TEST(HostSettings, EmbeddedIsTheSQLiteDriverHoweverItIsWritten) {
  struct Case {
    const char* connection;
    bool embedded;
  };
  // The value of Driver decides, whatever its case, braces or surrounding blanks. "sqlite3" in the
  // database's file name does not count, and a connection with only a DSN is not embedded.
  const Case cases[] = {
      {"Driver=SQLite3;Database=/x/kper.db", true},
      {"DRIVER={SQLite3};DATABASE=/x/kper.db", true},
      {" driver = sqlite3 ;Database=/x", true},
      {"Database=/x/sqlite3.db;Driver=PostgreSQL Unicode", false},
      {"Driver=PostgreSQL Unicode;Server=127.0.0.1;Port=5432;Database=kper", false},
      {"DSN=kper", false},
  };
  for (const Case& c : cases) {
    HostSettings s;
    s.connection = c.connection;
    EXPECT_EQ(s.Embedded(), c.embedded) << c.connection;
  }
}

}  // namespace
}  // namespace kper::host
