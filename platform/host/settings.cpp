/*
 * Turns the command line and the settings file into one HostOptions with its paths resolved and
 * its defaults filled in. ParseCommandLine first collects the raw option values, then resolves
 * them in a fixed order, because the data folder may come from a named settings file while the
 * default settings file lies in the data folder. Each candidate file is checked for readability
 * and form before the final settings are taken from it. Nothing is created or opened as a database
 * here; the session code acts on the result.
 */
#include "platform/host/settings.h"

#include <cstdlib>

#include "platform/data/connection_string.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/text.h"

namespace kper::host {
namespace {

namespace fs = std::filesystem;

// A folder or file named on the command line or in the settings file: "~/"
// is the home folder, and a relative name is taken from the working folder
// (never from the data folder, which it may be naming).
fs::path Absolute(const std::string& name) {
  std::string s = name;
  const char* home = std::getenv("HOME");
  // With HOME=/home/u, "~/kper" keeps "/kper" after substr(1) and becomes "/home/u/kper". A name
  // such as "~other/x" is not expanded and stays a relative name.
  if (home && (s == "~" || s.rfind("~/", 0) == 0)) s = std::string(home) + s.substr(1);
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(s), ec);
  // If the working folder cannot be read, the name is kept as given. The normalising is purely
  // textual: "/srv/a/../kper" becomes "/srv/kper" without looking at the disk or at symbolic
  // links.
  return (ec ? fs::path(s) : p).lexically_normal();
}

std::string Trimmed(const std::string& s) {
  // Strips spaces and tabs at both ends and keeps those inside: "  a b " has b = 2 and e = 4, so
  // three characters remain, "a b". Text with nothing else in it gives "".
  std::size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return "";
  std::size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

// Why the settings file cannot serve, or "": a file named by --settings must
// be there; either must read as a settings file. Names the line, never shows
// it (it may hold a password).
std::string SettingsFileProblem(const fs::path& file, bool named) {
  std::error_code ec;
  // Only the default file may be absent; one that exists goes through the same checks as a named
  // file.
  if (!named && !fs::exists(file, ec)) return "";
  int line = IniFile(file.string()).FirstInvalidLine();
  if (line == IniFile::kUnreadable) return "no se puede leer el archivo de configuración " + file.string();
  if (line > 0)
    return "el archivo de configuración " + file.string() + " no es un archivo de configuración: la línea " +
           std::to_string(line) + " no es «[sección]», «entrada=valor» ni un comentario";
  return "";
}

}  // namespace

// Compares the driver's name in upper case and ignores the path, so
// "Driver=sqlite3;Database=/tmp/x.db" is embedded although it is not the default database.
bool HostSettings::Embedded() const { return UPPER(data::ConnectionValue(connection, "Driver")) == "SQLITE3"; }

std::string Usage() {
  return "Uso: kper [opciones]\n"
         "  --data CARPETA          carpeta de datos (por omisión ~/.local/share/kper)\n"
         "  --settings ARCHIVO      archivo de configuración (por omisión <carpeta de datos>/kper.ini)\n"
         "  --connection CADENA     cadena de conexión ODBC (por omisión la base embebida\n"
         "                          Driver=SQLite3;Database=<carpeta de datos>/kper.db)\n"
         "  --init-db               crea las tablas y los datos de demostración y termina\n"
         "  --admin USUARIO         con --init-db: el administrador; la contraseña se lee de\n"
         "                          KPER_ADMIN_PASSWORD o de la entrada estándar\n"
         "  --screenshot VENTANA ARCHIVO.png\n"
         "                          dibuja una ventana fuera de pantalla: login, admin, menu,\n"
         "                          KVF045, un procedimiento exportado o una ventana de consulta\n"
         "  --request N             con --screenshot: la petición del procedimiento (1 agregar, 2 cambiar, 6 ver)\n"
         "  --tab NOMBRE            con --screenshot: la pestaña que se elige antes\n"
         "  --employee CODIGO       con --screenshot: el empleado actual\n"
         "  --procedure NOMBRE      con --screenshot KVF045: el procedimiento cuya seguridad se edita\n"
         "  --user USUARIO          con --screenshot: el usuario (por omisión el primer administrador)\n"
         "  --help                  esta ayuda\n";
}

fs::path DefaultDataFolder() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // A value that is not an absolute path is passed over, as if the variable were unset.
  if (xdg && *xdg == '/') return fs::path(xdg) / "kper";
  const char* home = std::getenv("HOME");
  // Without a usable HOME the folder is placed under the working folder, so there the default
  // depends on where the program was started.
  return (home && *home ? fs::path(home) : fs::current_path()) / ".local" / "share" / "kper";
}

std::string EmbeddedConnection(const fs::path& data_folder) {
  return "Driver=SQLite3;Database=" + (data_folder / "kper.db").string();
}

std::optional<HostOptions> ParseCommandLine(const std::vector<std::string>& args, std::string* error) {
  HostOptions o;
  std::string data, settings, connection;
  auto fail = [&](const std::string& why) -> std::optional<HostOptions> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Starts at 1 because args[0] is the program's name. An option given twice keeps its last value,
  // and --help does not end the loop: later options are still checked.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like, so "--tab --user" stores "--user" as the
    // tab. It moves `i` on to the value, while `a` still refers to the option for the messages
    // below.
    auto value = [&](std::string& into) {
      if (i + 1 >= args.size()) return false;
      into = args[++i];
      return true;
    };
    bool ok = true;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--data") {
      ok = value(data);
    } else if (a == "--settings") {
      ok = value(settings);
    } else if (a == "--connection") {
      ok = value(connection);
    } else if (a == "--init-db") {
      o.init_db = true;
    } else if (a == "--admin") {
      ok = value(o.admin);
    } else if (a == "--screenshot") {
      // The window comes first and the file second; with just one argument left the second call
      // fails and the option is reported as lacking its value.
      ok = value(o.screenshot_window) && value(o.screenshot_file);
    } else if (a == "--request") {
      std::string n;
      ok = value(n);
      // `ok` is tested first so that a missing number gets the general message below, and
      // IsNumeric before the conversions so that they see numbers only. "6" passes; "7" and "x"
      // are refused.
      if (ok && (!IsNumeric(n) || TextToLong(n) < 0 || TextToLong(n) > 6)) return fail("--request: " + n + " no es una petición (0 a 6)");
      if (ok) o.request = static_cast<int>(TextToLong(n));
    } else if (a == "--tab") {
      ok = value(o.tab);
    } else if (a == "--employee") {
      ok = value(o.employee);
    } else if (a == "--procedure") {
      ok = value(o.procedure);
    } else if (a == "--user") {
      ok = value(o.user);
    } else {
      return fail("opción desconocida: " + a);
    }
    // After value() `i` points at the value itself, so this refuses a blank one, as in --data " ".
    // Otherwise a blank path or connection would look like an option never given and quietly
    // select the default.
    if (ok && (a == "--data" || a == "--settings" || a == "--connection") && Trimmed(args[i]).empty()) ok = false;
    if (!ok) return fail("a la opción " + a + " le falta su valor");
  }

  HostSettings& s = o.settings;
  if (!settings.empty()) {
    s.settings_file = Absolute(settings);
    if (std::string why = SettingsFileProblem(s.settings_file, true); !why.empty()) return fail(why);
  }
  // Only a file named on the command line can name the data folder.
  std::string from_file;
  // At this point settings_file is set only if --settings named it, so the default file is never
  // asked for a data folder.
  if (!s.settings_file.empty()) from_file = Trimmed(IniFile(s.settings_file.string()).Get(kSettingsSection, "CarpetaDatos"));
  if (!data.empty())
    s.data_folder = Absolute(data);
  else if (!from_file.empty())
    s.data_folder = Absolute(from_file);
  else
    s.data_folder = DefaultDataFolder();
  // Has to wait until the data folder is settled, since the default file is found through it.
  if (s.settings_file.empty()) {
    s.settings_file = s.data_folder / "kper.ini";
    if (std::string why = SettingsFileProblem(s.settings_file, false); !why.empty()) return fail(why);
  }

  IniFile file(s.settings_file.string());
  s.connection = !connection.empty() ? connection : Trimmed(file.Get(kSettingsSection, "Conexion"));
  // Computed before the next line fills in the embedded connection, after which the two cases
  // could not be told apart. With --settings and no Conexion the connection is still <data
  // folder>/kper.db, but default_database is false, so the desktop will not create its tables.
  s.default_database = s.connection.empty() && settings.empty();
  if (s.connection.empty()) s.connection = EmbeddedConnection(s.data_folder);
  std::string application = Trimmed(file.Get(kSettingsSection, "Aplicacion"));
  // Assigned only when the entry has text, so a missing or blank one keeps kDefaultApplication.
  if (!application.empty()) s.application = application;
  s.company = Trimmed(file.Get(kSettingsSection, "Compania"));
  fs::path formats = Trimmed(file.Get(kSettingsSection, "CarpetaFormatos"));
  // Joining paths lets an absolute CarpetaFormatos replace the data folder: under /srv/kper, "fmt"
  // gives /srv/kper/fmt, while "/opt/fmt" stays /opt/fmt.
  s.formats_folder = (formats.empty() ? s.data_folder / "formatos" : s.data_folder / formats).lexically_normal();
  return o;
}

}  // namespace kper::host
