// The database as the kper program finds it, and its first run.
//
//   std::string error;
//   if (!OpenDatabase(settings, &error)) ...            // Connection::Main() open, or why not
//   DatabaseReport report;
//   if (!PrepareDatabase(settings.Embedded(), &report, &error)) ...
//   report.fresh;                 // no users and no employees: the demo data went in
//   if (!HasUsers() && !AskAdministrator()) ...        // the first-run window: cancelled
//
// Every start creates the tables the database lacks (a table declared since
// the database was made), so an older database keeps working. A fresh
// database (no users, no employees) gets the demo data when asked for; the
// administrator is never built in: the first run asks for one, and
// `kper --init-db --admin USER` takes the password from outside.
#pragma once

#include <string>
#include <vector>

#include "platform/host/settings.h"

namespace kper::host {

// A password the host accepts for a user: at least this many characters.
inline constexpr std::size_t kMinPasswordLength = 8;

// Opens the suite's database (Connection::Main()) on the settings'
// connection, creating the data folder first; the folder is made its owner's
// only (0700) whether or not it was there (it holds the embedded database and
// its password hashes). A missing embedded database file is created (for its
// owner only) when it is the settings' default database or `create` is set
// (kper --init-db); a named one that is missing is refused. False with the
// reason: the driver's text, the password masked in the connection string.
[[nodiscard]] bool OpenDatabase(const HostSettings& settings, std::string* error, bool create = false);

// Whether the database holds any of the tables the program declares.
bool HasSchema();

struct DatabaseReport {
  bool had_tables = false;           // some table existed before
  std::vector<std::string> created;  // the tables created now
  bool fresh = false;                // no users and no employees
  bool demo_loaded = false;          // the demo data went in
};

// Creates the missing tables; on a fresh database loads the demo data when
// `demo` is set. False, with the failing statement's text, when a table
// cannot be created or the demo data cannot be written (then none of it is).
[[nodiscard]] bool PrepareDatabase(bool demo, DatabaseReport* report, std::string* error);

// The first administrator: an active administrator of group "ADM" and the
// salted hash of the password. False, writing nothing, with the reason in
// `error`: a blank code, a code already kept, a password shorter than
// kMinPasswordLength or holding a NUL, or a refused write.
[[nodiscard]] bool CreateAdministrator(const std::string& code, const std::string& name,
                                       const std::string& password, std::string* error);

// The first-run window: the administrator's user, name and password, the
// password twice. True once the administrator is saved; false when the clerk
// cancelled.
bool AskAdministrator();

// The first-run window's title and the names of its controls.
inline constexpr const char* kAdminTitle = "Administrador del sistema";

}  // namespace kper::host
