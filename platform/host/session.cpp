/*
 * Carries the program from a closed database to a running module and back, for the desktop, for
 * --init-db and for a screenshot. The three paths share one order: data folder, database, tables,
 * then users; the desktop and the screenshot go on to StartSession, and the module starts only
 * after that. They differ in what they may create and whom they ask: RunDesktop shows windows,
 * InitDatabase installs a console display and reads the password from the environment or a stream,
 * and OpenSessionFor hands its reason back to the caller. Failures are returned as exit codes or
 * false, with "|" marking line breaks in the longer messages.
 */
#include "platform/host/session.h"

#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <optional>

#include "frame/kper_init.h"
#include "platform/classlib/error.h"
#include "platform/classlib/support.h"
#include "platform/suite/security/kvf77_report.h"
#include "platform/host/first_run.h"
#include "platform/host/login.h"
#include "platform/host/main_menu.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/tables/security_tables.h"
#include "platform/ui/display.h"
#include "platform/ui/message.h"

namespace kper::host {
namespace {

// The host's own error object and settings manager, handed to KPER_INIT:
// they live as long as the process, since the module keeps both.
classlib::ErrorClass& HostErrors() {
  // Built on the first call and the same object afterwards, so the pointers StartModule hands over
  // stay valid after it returns.
  static classlib::ErrorClass errors;
  return errors;
}
classlib::IniClass& HostSettingsManager() {
  static classlib::IniClass settings;
  return settings;
}

// A failure before the menu: told in a message and on standard error.
int Fail(const std::string& text) {
  // The "|" that breaks lines in the message box becomes a space here, to keep standard error to
  // one line.
  std::cerr << "kper: " << Replace(text, "|", " ") << "\n";
  if (ui::HasDisplay()) ui::MESSAGE(text, "KPER", ui::Icon::kHand);
  return kExitFailed;
}

// Walks the users in the order of KVFUSRLLAVE and stops at the first who is both administrator and
// active, so "first" means first by key. The answer is "" when the table does not open or nobody
// qualifies; OpenSessionFor turns that into its own message.
std::string FirstAdministrator() {
  if (KVFUSR.Open() != 0) return "";
  std::string found;
  KVFUSR.Set(KVFUSR.KVFUSRLLAVE);
  while (KVFUSR.Next() == 0) {
    if (KVFUSR.ADMINISTRADOR != 0 && KVFUSR.ACTIVO != 0) {
      found = CLIP(KVFUSR.USUARIO.str());
      break;
    }
  }
  KVFUSR.Close();
  return found;
}

// One line of a terminal without echoing it.
std::optional<std::string> ReadHidden(std::istream& in, std::ostream& out, const std::string& prompt) {
  out << prompt << std::flush;
  termios saved{};
  // tcgetattr fails when standard input is not a terminal; the echo is then left alone and the
  // line is simply read.
  bool tty = ::tcgetattr(STDIN_FILENO, &saved) == 0;
  if (tty) {
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  }
  std::string line;
  // The result is kept instead of returned at once, because the terminal must get its saved mode
  // back even when the input ended; otherwise the shell would be left without echo.
  bool got = static_cast<bool>(std::getline(in, line));
  if (tty) {
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
    // The Enter that ended the line was not echoed, so the cursor is moved down here.
    out << "\n";
  }
  if (!got) return std::nullopt;
  // getline removes the "\n" only; input with "\r\n" endings would otherwise leave a "\r" as the
  // last character of the password.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// Tries three sources in turn: the environment variable, where an empty value counts as unset; a
// terminal, asked twice; and one line of the stream. Nullopt means that the input ended or that
// the two entries differ. An empty line from a stream is still a value, not nullopt.
std::optional<std::string> AdminPassword(std::istream& in, std::ostream& out) {
  if (const char* from_env = std::getenv(kAdminPasswordVariable); from_env && *from_env) return std::string(from_env);
  // The descriptor says something about `in` only when `in` is std::cin; any other stream, such as
  // a string stream, is read as plain lines.
  if (&in == &std::cin && ::isatty(STDIN_FILENO)) {
    auto first = ReadHidden(in, out, "Contraseña del administrador: ");
    if (!first) return std::nullopt;
    auto again = ReadHidden(in, out, "Repita la contraseña: ");
    if (!again || *again != *first) {
      out << "kper: las dos contraseñas no son iguales\n";
      return std::nullopt;
    }
    return first;
  }
  std::string line;
  if (!std::getline(in, line)) return std::nullopt;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

// The display of a run without windows (kper --init-db): messages go to
// standard error and are answered with their default button; a window that
// would wait is closed at once.
class ConsoleDisplay : public ui::Display {
 public:
  explicit ConsoleDisplay(std::ostream& out) : out_(out) {
    // The display found here is put back by the destructor, so this object must end before that
    // display does and before any display installed earlier is removed.
    previous_ = ui::HasDisplay() ? &ui::CurrentDisplay() : nullptr;
    ui::SetCurrentDisplay(this);
  }
  ~ConsoleDisplay() override { ui::SetCurrentDisplay(previous_); }
  // A copy would restore the previous display when it was destroyed, while the original was still
  // meant to be current.
  ConsoleDisplay(const ConsoleDisplay&) = delete;
  ConsoleDisplay& operator=(const ConsoleDisplay&) = delete;

  void Open(ui::Window&) override {}
  void Close(ui::Window&) override {}
  ui::ClerkAction WaitAction(ui::Window& w) override {
    out_ << "kper: la ventana «" << w.title() << "» no se muestra sin pantalla\n";
    return ui::ClerkAction{};
  }
  int Message(const ui::MessageBox& m) override {
    out_ << "kper: " << m.caption << ": " << ui::MessageLines(m.text, " ") << "\n";
    return m.default_button;
  }
  bool Stop(const std::string&) override { return true; }
  std::optional<Date> PickDate(Date) override { return std::nullopt; }
  std::optional<std::string> PickFile(const ui::FileRequest&) override { return std::nullopt; }
  void SetClipboard(const std::string& text) override { clipboard_ = text; }
  std::string Clipboard() override { return clipboard_; }
  ui::PreviewAction ShowPreview(ui::Preview&) override { return {}; }
  int OpenDocument(const std::string&) override { return 31; }
  bool StartProgram(const std::vector<std::string>&) override { return false; }

 private:
  std::ostream& out_;
  ui::Display* previous_ = nullptr;
  std::string clipboard_;
};

}  // namespace

void StartModule(const HostSettings& settings) {
  // Both objects are initialised before KPER_INIT receives their addresses, and the settings file
  // must be known by then.
  HostErrors().Init(&classlib::ThreadErrorStatus());
  HostSettingsManager().Init(settings.settings_file.string(), 0, 0);
  // The report's mail reads its server from the same file ([Correo]).
  SetSuiteSettingsFile(settings.settings_file.string());
  KPER_INIT(&HostErrors(), &HostSettingsManager());
}

void StopModule() { KPER_KILL(); }

int RunDesktop(const HostSettings& settings) {
  SetDataFolder(settings.data_folder);
  std::string error;
  if (!OpenDatabase(settings, &error)) return Fail(error);
  // The default database may lack its tables, since PrepareDatabase is told below to make them; a
  // database that was named is refused instead of being filled.
  if (!settings.default_database && !HasSchema())
    return Fail("La base de datos " + data::Connection::Main().Describe() +
                " no tiene las tablas del sistema.|Créelas con kper --init-db --admin USUARIO.");
  DatabaseReport report;
  if (!PrepareDatabase(settings.default_database, &report, &error)) return Fail(error);
  if (!HasUsers()) {
    // Embedded looks at the driver alone, so a named SQLite file with tables but no users also
    // gets the first-run window. Other databases are sent to --init-db.
    if (!settings.Embedded())
      return Fail("La base de datos no tiene usuarios.|Cree el administrador con kper --init-db --admin USUARIO.");
    if (!AskAdministrator()) return Fail("No se creó el administrador: el programa termina.");
  }
  std::optional<std::string> user = Login(DatabaseStatus(settings));
  if (!user) {
    std::cerr << "kper: ingreso no realizado\n";
    return kExitFailed;
  }
  if (!StartSession(*user, settings, &error)) return Fail(error);
  StartModule(settings);
  MainMenu();
  StopModule();
  return kExitOk;
}

int InitDatabase(const HostSettings& settings, const std::string& admin, std::istream& in, std::ostream& out) {
  // Installed before the database is touched, so a message raised by the calls below goes to
  // `out`; the previous display returns on every way out of the function.
  ConsoleDisplay console(out);
  SetDataFolder(settings.data_folder);
  std::string error;
  auto fail = [&](const std::string& why) {
    out << "kper: " << Replace(why, "|", " ") << "\n";
    return kExitFailed;
  };
  // The password first: a missing one leaves the database untouched.
  std::optional<std::string> password;
  if (!admin.empty()) {
    password = AdminPassword(in, out);
    if (!password)
      return fail("falta la contraseña del administrador (" + std::string(kAdminPasswordVariable) +
                  " o la entrada estándar)");
  }
  if (!OpenDatabase(settings, &error, true)) return fail(error);
  DatabaseReport report;
  // Passes true whatever the settings say, where the desktop passes default_database: here a named
  // database may be given its tables too.
  if (!PrepareDatabase(true, &report, &error)) return fail(error);
  out << "kper: " << data::Connection::Main().Describe() << ": " << report.created.size() << " tablas creadas";
  if (report.demo_loaded)
    out << ", datos de demostración cargados\n";
  else
    out << "; la base de datos ya tenía datos: no se cargan los de demostración\n";
  if (password) {
    bool ok = CreateAdministrator(admin, "", *password, &error);
    // Overwritten before `ok` is tested, so the failure path leaves through the same step.
    std::fill(password->begin(), password->end(), '\0');
    if (!ok) return fail(error);
    out << "kper: administrador " << UPPER(CLIP(admin)) << " creado\n";
  } else if (!HasUsers()) {
    out << "kper: la base de datos no tiene usuarios: créelos con --admin USUARIO"
        << (settings.Embedded() ? " o en el primer ingreso" : "") << "\n";
  }
  return kExitOk;
}

// Repeats the desktop's opening steps but never asks anything: a missing schema or administrator
// is a reason in `error`, not a window. No report is wanted, hence the nullptr.
bool OpenSessionFor(const HostSettings& settings, const std::string& user, std::string* error) {
  SetDataFolder(settings.data_folder);
  if (!OpenDatabase(settings, error)) return false;
  if (!settings.default_database && !HasSchema()) {
    if (error) *error = "La base de datos no tiene las tablas del sistema: créelas con kper --init-db.";
    return false;
  }
  if (!PrepareDatabase(settings.default_database, nullptr, error)) return false;
  // A blank or all-space user counts as none given and selects the first administrator.
  std::string who = CLIP(user).empty() ? FirstAdministrator() : CLIP(user);
  if (who.empty()) {
    if (error) *error = "La base de datos no tiene administradores: créelo con kper --init-db --admin USUARIO.";
    return false;
  }
  return StartSession(who, settings, error);
}

}  // namespace kper::host
