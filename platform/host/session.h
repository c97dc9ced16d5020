// What the kper program does, on whatever display is current (the Qt display
// on the desktop, the scripted display in tests).
//
//   QtDisplay display;
//   return RunDesktop(options.settings);      // database, first run, login, KPER_INIT, menu, KPER_KILL
//
//   return InitDatabase(options.settings, "ADMIN", std::cin, std::cerr);   // kper --init-db --admin ADMIN
//
// A program stop is not caught here: it unwinds to the program's main, which
// ends the module (KPER_KILL) and exits with kExitStopped.
#pragma once

#include <istream>
#include <ostream>
#include <string>

#include "platform/host/settings.h"

namespace kper::host {

// The program's exit codes.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;   // no database, cancelled first run, failed login, bad input
inline constexpr int kExitUsage = 2;    // a wrong command line
inline constexpr int kExitStopped = 3;  // the clerk ended the program from the stop window

// The name of the environment variable that hands --init-db the administrator's password.
inline constexpr const char* kAdminPasswordVariable = "KPER_ADMIN_PASSWORD";

// The desktop session: opens the database (a new embedded one gets its
// tables and the demo data), asks for the first administrator when there is
// none, logs the user in, sets the user context, starts the module with the
// host's error object and settings manager, shows the main menu, and stops
// the module. What fails before the menu is told in a message and on
// standard error; the answer is an exit code.
int RunDesktop(const HostSettings& settings);

// kper --init-db: the tables the database lacks and, on a fresh database,
// the demo data; with an administrator code, that administrator, the password
// taken from $KPER_ADMIN_PASSWORD, else from `in` (asked twice without echo
// when it is a terminal). Progress and failures go to `out`. Needs no display.
int InitDatabase(const HostSettings& settings, const std::string& admin, std::istream& in, std::ostream& out);

// Logs `user` in without a password (a screenshot, never the desktop) after
// opening and preparing the database as the desktop does; false with the
// reason. An empty user is the first active administrator.
[[nodiscard]] bool OpenSessionFor(const HostSettings& settings, const std::string& user, std::string* error);

// The module's start and stop, with the host's error object and its settings
// manager on the settings file; each acts once per process.
void StartModule(const HostSettings& settings);
void StopModule();

}  // namespace kper::host
