/*
 * Opens the suite's database, brings its tables up to date and gets the first administrator into
 * it. The functions share one connection, Connection::Main(): OpenDatabase opens it and the others
 * work on whatever it is open on, so it comes first. PrepareDatabase must run before
 * CreateAdministrator, which needs the user tables. AskAdministrator runs AdminWindow, whose OK
 * button hands the typed fields to CreateAdministrator and keeps the window open until that
 * succeeds or the clerk cancels.
 */
#include "platform/host/first_run.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "data/demo_data.h"
#include "platform/classlib/window_manager.h"
#include "platform/data/connection.h"
#include "platform/data/connection_string.h"
#include "platform/data/registry.h"
#include "platform/data/schema.h"
#include "platform/data/transaction.h"
#include "platform/runtime/text.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/security/passwords.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper::host {
namespace {

namespace fs = std::filesystem;

// Characters, not bytes: an accented letter is one.
std::size_t Characters(const std::string& utf8) {
  // In UTF-8 every byte after a character's first has the form 10xxxxxx, so counting the bytes
  // without that form counts characters: "ñandú12" is 9 bytes and gives 7.
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

bool ValidUserCode(const std::string& code) {
  // The bytes of an accented letter fall outside these ASCII ranges, so "Peña" is refused, as are
  // blanks and quotes. An empty code passes, which is why CreateAdministrator tests for that
  // first.
  return std::all_of(code.begin(), code.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
  });
}

bool AnyEmployee() {
  data::Statement st(data::Connection::Main());
  // COUNT(*) gives one row even for an empty table, so the answer lies in the number and not in
  // whether a row came.
  if (!st.Run("SELECT COUNT(*) FROM EMP") || !st.Fetch()) return false;
  return st.Get(1, data::Value::Type::kInt).i > 0;
}

// Overwrites a password held in memory before it is let go.
void Wipe(std::string& s) {
  // The zeros go in while the string still has its length; after clear() there would be nothing
  // left for fill to cover.
  std::fill(s.begin(), s.end(), '\0');
  s.clear();
}

// ---- the first-run window

class AdminWindow : public classlib::WindowManager {
 public:
  AdminWindow() : WindowManager(window_) {
    user_ = "";  // record texts start as their bytes say: empty them
    name_ = "";
    window_.SetTitle(kAdminTitle);
    window_.AddText("?LOC:AVISO", "La base de datos no tiene usuarios: cree el administrador del sistema.");
    window_.AddPrompt("?LOC:USUARIO:PROMPT", "&Usuario :");
    user_feq_ = window_.AddEntry("?LOC:USUARIO", user_, "@s30");
    window_.AddPrompt("?LOC:NOMBRE:PROMPT", "&Nombre :");
    window_.AddEntry("?LOC:NOMBRE", name_, "@s60");
    window_.AddPrompt("?LOC:CLAVE:PROMPT", "&Contraseña :");
    password_feq_ = window_.AddEntry("?LOC:CLAVE", password_, "@s128");
    window_[password_feq_].password = true;
    window_.AddPrompt("?LOC:CLAVE2:PROMPT", "&Repita la contraseña :");
    again_feq_ = window_.AddEntry("?LOC:CLAVE2", again_, "@s128");
    window_[again_feq_].password = true;
    ok_ = window_.AddButton("?OK", "&Aceptar");
    cancel_ = window_.AddButton("?Cancel", "&Cancelar");
    window_[again_feq_].enter_target = ok_;  // Enter in the last field creates the administrator
    window_.SetRequired(user_feq_, true);
    window_.SetRequired(password_feq_, true);
    window_.SetRequired(again_feq_, true);
  }
  ~AdminWindow() override {
    // Covers the ways out that do not pass through ClearPasswords, such as Cancel with a password
    // already typed.
    Wipe(password_);
    Wipe(again_);
  }

  int Init() override {
    int rc = WindowManager::Init();
    if (rc) return rc;
    Request = kNoRequest;  // not a record form: OK always completes
    OkControl = ok_;
    CancelControl = cancel_;
    FirstField = user_feq_;
    return Open();
  }

  int TakeCompleted() override {
    // Compared before anything reaches the database. A refusal leaves the window open, since only
    // the successful path below calls Close.
    if (password_ != again_) {
      ui::MESSAGE("Las dos contraseñas no son iguales: escríbalas de nuevo.", "Revise", ui::Icon::kExclamation);
      ClearPasswords();
      return kLevelNotify;
    }
    std::string error;
    if (!CreateAdministrator(user_.str(), name_.str(), password_, &error)) {
      ui::MESSAGE(error, "Revise", ui::Icon::kExclamation);
      // A password that is too short is typed again from empty. After another refusal, such as a
      // code already taken, both passwords stay and the keyboard goes to the user.
      if (Characters(password_) < kMinPasswordLength)
        ClearPasswords();
      else
        window_.Select(user_feq_);
      return kLevelNotify;
    }
    ClearPasswords();
    // AskAdministrator looks for this value in the result of Run() to tell a saved administrator
    // from a cancelled window.
    Close(kRequestCompleted);
    return kLevelNotify;
  }

 private:
  void ClearPasswords() {
    Wipe(password_);
    Wipe(again_);
    // The strings were emptied in code and not through the entries, so the dirty marks are dropped
    // and the empty values shown to make the screen agree with the variables.
    window_[password_feq_].dirty = false;
    window_[again_feq_].dirty = false;
    window_.ShowValues(password_feq_);
    window_.ShowValues(again_feq_);
    window_.Select(password_feq_);
  }

  ui::Window window_;
  CString<31> user_;
  CString<61> name_;
  std::string password_, again_;
  int user_feq_ = 0, password_feq_ = 0, again_feq_ = 0, ok_ = 0, cancel_ = 0;
};

}  // namespace

bool OpenDatabase(const HostSettings& settings, std::string* error, bool create) {
  std::error_code ec;
  // is_directory may leave an error in ec for a folder that is not there; create_directories sets
  // ec afresh, so the test below sees only its result.
  if (!fs::is_directory(settings.data_folder, ec)) {
    fs::create_directories(settings.data_folder, ec);
    if (ec) {
      if (error) *error = "No se pudo crear la carpeta de datos " + settings.data_folder.string() + ": " + ec.message();
      return false;
    }
  }
  // Its owner's only, also when it was there already: it holds the embedded
  // database, the settings and the traces. Another user's folder stays as it is.
  struct stat st {};
  // 0755 & 077 is 055, so such a folder becomes 0700, while 0700 gives 0 and is left alone. The
  // owner's bits stay as found: 0550 becomes 0500.
  if (::stat(settings.data_folder.c_str(), &st) == 0 && st.st_uid == ::geteuid() && (st.st_mode & 077) != 0)
    ::chmod(settings.data_folder.c_str(), st.st_mode & 0700);
  // A database that was named is never made here: a mistyped name would
  // become a new, empty database beside the real one.
  if (settings.Embedded() && !create && !settings.default_database) {
    std::string file = data::ConnectionValue(settings.connection, "Database");
    // A connection string without a Database value names no file to look for and goes on to
    // Open().
    if (!file.empty() && !fs::exists(file, ec)) {
      if (error)
        *error = "No existe la base de datos " + file + ".|Créela con kper --init-db --admin USUARIO.";
      return false;
    }
  }
  data::Connection& db = data::Connection::Main();
  // Main() is shared, so a connection still open on another database is closed before it is opened
  // on these settings.
  if (db.IsOpen()) db.Close();
  if (!db.Open(settings.connection)) {
    if (error) *error = "No se pudo abrir la base de datos " + db.Describe() + ".|" + db.error().message;
    return false;
  }
  return true;
}

bool HasSchema() {
  // One table is enough: a database with only part of the tables counts as having a schema, and
  // PrepareDatabase adds the rest.
  for (const data::TableInfo* t : data::Registry::Tables())
    if (data::TableExists(data::Connection::Main(), *t)) return true;
  return false;
}

bool PrepareDatabase(bool demo, DatabaseReport* report, std::string* error) {
  // Filled in a local and copied out only at the end, so a failed call leaves the caller's report
  // as it was.
  DatabaseReport r;
  data::Connection& db = data::Connection::Main();
  std::vector<const data::TableInfo*> missing;
  for (const data::TableInfo* t : data::Registry::Tables()) {
    if (data::TableExists(db, *t))
      r.had_tables = true;
    else
      missing.push_back(t);
  }
  std::string why;
  if (!missing.empty() && !data::CreateTables(db, missing, &why)) {
    if (error) *error = "No se pudieron crear las tablas.|" + why;
    return false;
  }
  // Tables an earlier version made get the indexes (and the collation) declared since.
  if (r.had_tables && !data::CreateMissingIndexes(db, data::Registry::Tables(), &why)) {
    if (error) *error = "No se pudieron crear los índices de la base de datos.|" + why;
    return false;
  }
  for (const data::TableInfo* t : missing) r.created.push_back(t->label);
  // Asked once the tables exist, since both tests query them. Employees without users already make
  // it not fresh, so a first run cancelled at the administrator window does not load the demo data
  // again next time.
  r.fresh = !HasUsers() && !AnyEmployee();
  if (demo && r.fresh) {
    if (!demo::InsertDemoData(&why)) {
      if (error) *error = "No se pudieron grabar los datos de demostración.|" + why;
      return false;
    }
    r.demo_loaded = true;
  }
  if (report) *report = r;
  return true;
}

bool CreateAdministrator(const std::string& code, const std::string& name, const std::string& password,
                         std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // A code of blanks ends up empty and gets the first message; a blank inside, as in "ana maria",
  // is left for ValidUserCode to refuse.
  std::string user = CLIP(LEFT(code));
  if (user.empty()) return fail("Digite el código del usuario administrador.");
  if (!ValidUserCode(user)) return fail("El código del usuario admite solo letras, dígitos, punto, guion y guion bajo.");
  // Only ASCII gets past ValidUserCode, so bytes and characters are the same count here.
  if (user.size() > 30) return fail("El código del usuario admite hasta 30 caracteres.");
  if (password.find('\0') != std::string::npos) return fail("La contraseña no puede contener el carácter nulo.");
  if (Characters(password) < kMinPasswordLength)
    return fail("La contraseña debe tener al menos " + std::to_string(kMinPasswordLength) + " caracteres.");
  // Case does not make a new user: once "admin" is kept, "ADMIN" is refused.
  if (FindUser(user)) return fail("El usuario " + UPPER(user) + " ya existe.");
  // Refused input returns before a transaction is started. The user and the password are two
  // writes, committed together so that no administrator is kept without a password.
  data::Transaction tx;
  if (!tx.ok()) return fail("No se pudo iniciar la transacción.|" + tx.error().message);
  KvfUser admin;
  admin.code = user;
  admin.name = CLIP(name).empty() ? "Administrador" : CLIP(name);
  admin.group = "ADM";
  admin.administrator = true;
  admin.active = true;
  if (!SaveUser(admin) || !SetPassword(user, password)) return fail("No se pudo grabar el usuario " + UPPER(user) + ".");
  if (!tx.Commit()) return fail("No se pudo grabar el usuario " + UPPER(user) + ".|" + tx.error().message);
  return true;
}

bool AskAdministrator() {
  // Reset before the window is made, so a request left by an earlier window is not still set when
  // this one runs.
  GLOBALREQUEST = kNoRequest;
  AdminWindow w;
  return w.Run() == kRequestCompleted;
}

}  // namespace kper::host
