// Users' passwords, kept only as salted hashes (yescrypt, or SHA-512 crypt
// where the system's libcrypt lacks it) in the user's row (KVFUSR.CLAVE). No
// password is built in anywhere: the first run asks for the administrator's.
//
//   SetPassword("ADMIN", "una clave larga");    // true: the user exists and its new hash was written
//   CheckPassword("admin", "una clave larga");  // true: user codes compare without regard to case
//   CheckPassword("ADMIN", "otra");             // false
//   CheckPassword("NADIE", "una clave larga");  // false: an unknown user answers as a wrong password does
#pragma once

#include <string>

namespace kper {

// Stores a fresh salted hash of the password for an existing user. False,
// storing nothing, for an unknown user, an empty password or one holding a
// NUL character (the hash would silently ignore what follows it), or when the
// write fails (shown as a message).
[[nodiscard]] bool SetPassword(const std::string& user, const std::string& password);
// True only when the user exists, is active, has a password and this is it.
// An unknown or inactive user costs the same hashing work as a wrong password,
// so the answer's time does not tell which codes exist.
[[nodiscard]] bool CheckPassword(const std::string& user, const std::string& password);

// Repeated failures for one user code slow the tries that follow, across
// restarts and desks: the count lives in the database (KVFFAL). After
// kFreeLoginFailures failures in a row, a try is answered without looking at
// the password until LoginDelay(failures) seconds have passed since the last
// failure; a success clears the count. Codes that no user has are counted as
// kept ones are, so the wait tells nothing about which codes exist.
//
//   LoginAnswer a = TryLogin("ana", "clave");
//   a.accepted;        // the password is ANA's and she is active
//   a.wait_seconds;    // > 0: refused unchecked; try again after that many seconds
inline constexpr long kFreeLoginFailures = 5;
struct LoginAnswer {
  bool accepted = false;
  long wait_seconds = 0;
};
[[nodiscard]] LoginAnswer TryLogin(const std::string& user, const std::string& password);
// The wait after that many failures in a row: none up to kFreeLoginFailures,
// then 30 seconds, doubling with each further failure up to 15 minutes.
long LoginDelay(long failures);

// The crypt hash of a password with a fresh random salt ("$y$..." or
// "$6$..."); "" when the password cannot be hashed (empty, a NUL inside) or
// the system offers neither method.
std::string HashPassword(const std::string& password);
// Whether the password is the one a hash was made of ("" and malformed hashes match nothing).
bool PasswordMatches(const std::string& password, const std::string& hash);

}  // namespace kper
