// The kper program's settings and command line.
//
//   std::string error;
//   auto options = ParseCommandLine({"kper", "--data", "/srv/kper"}, &error);
//   options->settings.data_folder;     // "/srv/kper"
//   options->settings.connection;      // "Driver=SQLite3;Database=/srv/kper/kper.db" (the embedded default)
//   options->settings.settings_file;   // "/srv/kper/kper.ini"
//
// Where each setting comes from, the first that gives it:
//   data folder:  --data DIR; the settings file's [KPER] CarpetaDatos (only a
//                 file named by --settings can say it: the default file lives in
//                 the data folder); $XDG_DATA_HOME/kper; ~/.local/share/kper.
//   settings file: --settings FILE; <data folder>/kper.ini (it need not exist).
//   connection:   --connection STRING; [KPER] Conexion; the embedded default
//                 "Driver=SQLite3;Database=<data folder>/kper.db".
//   application:  [KPER] Aplicacion; "NOMINA" (the security library's rights are kept per application).
//   company:      [KPER] Compania; the first company of the database.
//   formats folder: [KPER] CarpetaFormatos (relative to the data folder);
//                 <data folder>/formatos. The print-format libraries (GLO.PATHDLL).
//
// The settings file is also the module's settings manager's (KPER_INIT is
// handed it), so the browses' saved queries live beside these entries.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kper::host {

inline constexpr const char* kSettingsSection = "KPER";
inline constexpr const char* kDefaultApplication = "NOMINA";

struct HostSettings {
  std::filesystem::path data_folder;
  std::filesystem::path settings_file;
  std::string connection;
  std::string application = kDefaultApplication;
  std::string company;  // blank: the first company of the database
  std::filesystem::path formats_folder;  // the print-format libraries
  // The embedded default of the data folder, named by neither --settings nor
  // a connection: the only database the program creates and fills with the
  // demo data on its own. A database that was named must be there already
  // (kper --init-db makes one).
  bool default_database = false;
  // Whether the connection is the embedded default's driver (a file database
  // that the first run may fill on its own).
  bool Embedded() const;
};

// What the command line asks for besides the settings.
struct HostOptions {
  HostSettings settings;
  bool help = false;
  // --init-db: the schema and the demo data, then the administrator
  // (--admin USER, the password from $KPER_ADMIN_PASSWORD or standard input).
  bool init_db = false;
  std::string admin;
  // --screenshot NAME FILE.png: one window rendered offscreen.
  std::string screenshot_window;
  std::string screenshot_file;
  int request = 0;            // --request N: GLOBALREQUEST for the procedure
  std::string tab;            // --tab NAME: the tab chosen first (its name "?TAB:2" or its text)
  std::string employee;       // --employee CODE: the current employee, loaded into EMP
  std::string procedure;      // --procedure NAME: the procedure whose security KVF045 edits
  std::string user;           // --user CODE: whom the screenshot runs as (default: the first administrator)
};

// The usage text of the program.
std::string Usage();

// Reads the command line (argv[0] included) and the settings file; nullopt
// with the reason in `error` when an option is unknown or lacks its value,
// when the settings file named by --settings cannot be read, or when the
// settings file (named or the default one, when it is there) is not a
// settings file (the reason names the file and the line).
std::optional<HostOptions> ParseCommandLine(const std::vector<std::string>& args, std::string* error);

// The default data folder: $XDG_DATA_HOME/kper, else $HOME/.local/share/kper.
std::filesystem::path DefaultDataFolder();
// "Driver=SQLite3;Database=<folder>/kper.db".
std::string EmbeddedConnection(const std::filesystem::path& data_folder);

}  // namespace kper::host
