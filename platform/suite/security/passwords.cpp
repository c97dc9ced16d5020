/*
 * Hashes and verifies passwords through the system's crypt, and slows down repeated failed logins.
 * TryLogin reads the failure row of the user code and may refuse on the delay alone; otherwise
 * CheckPassword fetches the stored hash, PasswordMatches recomputes it, and the failure row is
 * then deleted or raised. SetPassword stores what HashPassword makes, and making and checking both
 * end in Crypt. The tables are shared objects with one current record, so a function that opens
 * one clears it, sets the key, fetches and closes it before returning.
 */
#include "platform/suite/security/passwords.h"

#include <crypt.h>

#include <algorithm>
#include <memory>
#include <random>

#include "platform/data/errors.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/text.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/tables/security_tables.h"
#include "platform/ui/message.h"

namespace kper {

namespace {

// crypt reads a C string: "abc", a NUL and "x" would hash just like "abc".
bool Hashable(const std::string& password) { return !password.empty() && password.find('\0') == std::string::npos; }

// crypt_r's work area is large (tens of kilobytes): on the heap, zeroed.
std::string Crypt(const std::string& password, const char* setting) {
  auto area = std::make_unique<crypt_data>();
  const char* out = crypt_r(password.c_str(), setting, area.get());
  // Failures answer a token starting with '*', never a hash.
  if (!out || out[0] != '$') return "";
  return out;
}

// Compares without stopping at the first difference.
bool SameText(const std::string& a, const std::string& b) {
  // Both texts are crypt hashes, so an early answer on length reveals nothing of the password
  // itself.
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  // Each differing pair leaves bits set in diff, and OR never clears them: 'a' ^ 'b' is 3, so diff
  // stays non-zero to the end.
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

// A hash of a random text, for spending on an unknown user the work a known one costs.
const std::string& DecoyHash() {
  // Made once, on the first call, and kept for the life of the process.
  static const std::string hash = [] {
    std::random_device rd;
    return HashPassword(std::to_string(rd()) + "-" + std::to_string(rd()));
  }();
  return hash;
}

}  // namespace

std::string HashPassword(const std::string& password) {
  if (!Hashable(password)) return "";
  // Tried in order of preference: a method the library does not offer yields no setting, or no
  // hash, and the loop moves on to the next.
  for (const char* prefix : {"$y$", "$6$"}) {
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    // No random bytes given: libcrypt takes them from the system.
    if (!crypt_gensalt_rn(prefix, 0, nullptr, 0, setting, sizeof setting)) continue;
    std::string hash = Crypt(password, setting);
    if (!hash.empty()) return hash;
  }
  return "";
}

bool PasswordMatches(const std::string& password, const std::string& hash) {
  if (!Hashable(password) || hash.size() < 4 || hash[0] != '$') return false;
  // A crypt hash begins with its own method, cost and salt, so the whole hash serves as the
  // setting, and the right password reproduces it exactly.
  std::string again = Crypt(password, hash.c_str());
  return !again.empty() && SameText(again, hash);
}

bool SetPassword(const std::string& user, const std::string& password) {
  std::string hash = HashPassword(password);
  // Decided before the table is opened, so a password that cannot be hashed touches no row.
  if (hash.empty()) return false;
  if (KVFUSR.Open() != 0) {
    ui::MESSAGE("No se pudo abrir la tabla de usuarios.|" + KVFUSR.ErrorText() + "|" + KVFUSR.FileError(),
                "Seguridad", ui::Icon::kExclamation);
    return false;
  }
  KVFUSR.Clear();
  KVFUSR.USUARIO = SecurityKey(user, 30);
  // A blank code is treated as an unknown user without a fetch. Not found returns false in
  // silence; other errors also show a message.
  int rc = CLIP(KVFUSR.USUARIO).empty() ? data::kRecordNotFound : KVFUSR.TryFetch(KVFUSR.KVFUSRLLAVE);
  if (rc == 0) {
    KVFUSR.CLAVE = hash;
    rc = KVFUSR.TryUpdate();
  }
  if (rc != 0 && rc != data::kRecordNotFound)
    ui::MESSAGE("No se pudo grabar la clave del usuario " + CLIP(user) + ".|" + KVFUSR.ErrorText() + "|" +
                    KVFUSR.FileError(),
                "Seguridad", ui::Icon::kExclamation);
  KVFUSR.Close();
  return rc == 0;
}

bool CheckPassword(const std::string& user, const std::string& password) {
  std::string hash;
  if (KVFUSR.Open() == 0) {
    KVFUSR.Clear();
    KVFUSR.USUARIO = SecurityKey(user, 30);
    if (!CLIP(KVFUSR.USUARIO).empty() && KVFUSR.TryFetch(KVFUSR.KVFUSRLLAVE) == 0 && KVFUSR.ACTIVO != 0)
      hash = CLIP(KVFUSR.CLAVE.str());
    KVFUSR.Close();
  }
  // An unknown or inactive user, or one without a password, ends up here with no hash.
  if (hash.empty()) {
    (void)PasswordMatches(password, DecoyHash());
    return false;
  }
  return PasswordMatches(password, hash);
}

long LoginDelay(long failures) {
  if (failures < kFreeLoginFailures) return 0;
  long delay = 30;
  // With 5 failures the loop does not run and the wait is 30 seconds; 6 give 60, 7 give 120, 9
  // give 480, and 10 reach 960, which is cut to 900. Stopping at 900 also keeps a huge count from
  // overflowing.
  for (long n = kFreeLoginFailures; n < failures && delay < 900; ++n) delay *= 2;
  return std::min(delay, 900L);
}

LoginAnswer TryLogin(const std::string& user, const std::string& password) {
  const std::string code = SecurityKey(user, 30);
  // Turns date and time into one count of seconds, so waits can cross midnight. Clock values are
  // hundredths of a second starting at 1: 09:00 is 3240001, which gives 32400.
  auto seconds = [](Date d, Time t) {
    return static_cast<long long>(d.day_number()) * 86400 + (t.IsSet() ? (t.clock_value() - 1) / 100 : 0);
  };
  const long long now = seconds(TODAY(), CLOCK());
  bool opened = KVFFAL.Open() == 0;
  long failures = 0;
  if (opened && !CLIP(code).empty()) {
    KVFFAL.Clear();
    KVFFAL.USUARIO = code;
    if (KVFFAL.TryFetch(KVFFAL.KVFFALLLAVE) == 0) {
      failures = KVFFAL.FALLOS;
      // A clock set back never shortens the wait below the whole delay.
      long long since = std::max(0LL, now - seconds(KVFFAL.ULTIMO_DATE, KVFFAL.ULTIMO_TIME));
      // Six failures with the last one 15 seconds ago leave 60 - 15 = 45 seconds. A try refused
      // here is not counted and does not restart the wait.
      long long left = LoginDelay(failures) - since;
      if (left > 0) {
        KVFFAL.Close();
        return LoginAnswer{false, static_cast<long>(left)};
      }
    }
  }
  LoginAnswer answer;
  answer.accepted = CheckPassword(user, password);
  if (opened && !CLIP(code).empty()) {
    // Read again: another desk may have counted a failure meanwhile.
    for (int attempt = 0; attempt < 3; ++attempt) {
      // Each round fetches the row afresh, so a write that failed because the row changed or
      // appeared is retried on its current state.
      KVFFAL.Clear();
      KVFFAL.USUARIO = code;
      bool kept = KVFFAL.TryFetch(KVFFAL.KVFFALLLAVE) == 0;
      int rc = 0;
      if (answer.accepted) {
        rc = kept ? KVFFAL.TryDelete() : 0;
      } else {
        // Without a row the count starts from 0 rather than from whatever the record buffer holds,
        // so a first failure stores 1.
        KVFFAL.FALLOS = (kept ? KVFFAL.FALLOS.value() : 0) + 1;
        KVFFAL.ULTIMO_DATE = TODAY();
        KVFFAL.ULTIMO_TIME = CLOCK();
        rc = kept ? KVFFAL.TryUpdate() : KVFFAL.TryInsert();
      }
      if (rc == 0) break;
    }
  }
  if (opened) KVFFAL.Close();
  return answer;
}

}  // namespace kper
