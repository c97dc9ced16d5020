// The login window and the user context of a session.
//
//   std::optional<std::string> user = Login();     // "ADMIN", or nullopt: cancelled or three failed tries
//   std::string error;
//   if (user && StartSession(*user, settings, &error)) ...   // KVF.USUARIO ... GLO.EMPRESA set
//
// A wrong password, an unknown user and an inactive one get the same message
// (kLoginFailed), so the window never tells which codes exist; after the
// third failure the window closes. Repeated failures for one code, over any
// number of starts, make its next tries wait (passwords.h).
#pragma once

#include <optional>
#include <string>

#include "platform/host/settings.h"

namespace kper::host {

inline constexpr const char* kLoginTitle = "Ingreso a KPER";
inline constexpr const char* kLoginFailed = "Usuario o contraseña incorrectos.";
// The start of the message of a try refused unchecked after repeated failures
// (TryLogin): the wait follows.
inline constexpr const char* kLoginWait = "Demasiados intentos fallidos con este usuario: espere";
inline constexpr int kLoginTries = 3;
// The version text the security editor's question shows (KVF.CNFOPCION).
inline constexpr const char* kVersionText = "1.0";

// Asks for user and password until TryLogin accepts them, the clerk cancels,
// or kLoginTries tries failed (a try refused for its wait among them);
// answers the user's code as kept. `where` goes to the status bar.
std::optional<std::string> Login(const std::string& where = "");
// The status bar of the login: the database and its driver, nothing else of
// the connection ("Base de datos: kper (PostgreSQL Unicode)").
std::string DatabaseStatus(const HostSettings& settings);

// The user context of the session: KVF.USUARIO, KVF.GRUPO and KVF.APLICACION
// (the settings' application), GLO.USUARIO, and the company: the settings'
// or else the first one kept, into GLO.COMPANIA, GLO.CIAUSR, KVF.COMPANIA and
// its name into GLO.EMPRESA; KVF.CNFOPCION the version, KVF.N_SPID the
// process. False, with the reason, for a user that is unknown or inactive or
// a company that is not kept.
[[nodiscard]] bool StartSession(const std::string& user, const HostSettings& settings, std::string* error);

}  // namespace kper::host
