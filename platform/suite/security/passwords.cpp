#include "platform/suite/security/passwords.h"

#include <crypt.h>

#include <memory>
#include <random>

#include "platform/data/errors.h"
#include "platform/runtime/text.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/tables/security_tables.h"
#include "platform/ui/message.h"

namespace kper {

namespace {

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
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

// A hash of a random text, for spending on an unknown user the work a known one costs.
const std::string& DecoyHash() {
  static const std::string hash = [] {
    std::random_device rd;
    return HashPassword(std::to_string(rd()) + "-" + std::to_string(rd()));
  }();
  return hash;
}

}  // namespace

std::string HashPassword(const std::string& password) {
  if (!Hashable(password)) return "";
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
  std::string again = Crypt(password, hash.c_str());
  return !again.empty() && SameText(again, hash);
}

bool SetPassword(const std::string& user, const std::string& password) {
  std::string hash = HashPassword(password);
  if (hash.empty()) return false;
  if (KVFUSR.Open() != 0) {
    ui::MESSAGE("No se pudo abrir la tabla de usuarios.|" + KVFUSR.ErrorText() + "|" + KVFUSR.FileError(),
                "Seguridad", ui::Icon::kExclamation);
    return false;
  }
  KVFUSR.Clear();
  KVFUSR.USUARIO = SecurityKey(user, 30);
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
  if (hash.empty()) {
    (void)PasswordMatches(password, DecoyHash());
    return false;
  }
  return PasswordMatches(password, hash);
}

}  // namespace kper
