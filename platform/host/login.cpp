/*
 * Asks for a user and password and sets up the session of the user who got in. Login runs
 * LoginWindow, where Enter or the OK button leads to TakeCompleted, and returns the accepted code,
 * or nothing after a cancel or too many failures. StartSession is a separate step that takes such
 * a code, fills the shared records KVF, GLO and CIA and picks the company. It is called after
 * Login, with the database open.
 */
#include "platform/host/login.h"

#include <unistd.h>

#include <algorithm>

#include "platform/classlib/window_manager.h"
#include "platform/data/connection_string.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/security/passwords.h"
#include "platform/suite/tables/cia.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper::host {
namespace {

// After too many failures for a code: how long to wait, in whole minutes once it is more than one.
std::string WaitText(long seconds) {
  // Minutes are rounded up so that nobody is told to come back too early: 60 stays "60 segundos",
  // 61 gives (61 + 59) / 60 = 2 minutes and 121 gives 3. The result is at least 2, so the plural
  // fits.
  std::string wait = seconds > 60 ? std::to_string((seconds + 59) / 60) + " minutos" : std::to_string(seconds) + " segundos";
  return std::string(kLoginWait) + " " + wait + " antes de intentarlo de nuevo.";
}

class LoginWindow : public classlib::WindowManager {
 public:
  explicit LoginWindow(const std::string& where) : WindowManager(window_) {
    user_ = "";  // a record text starts as its bytes say: empty it
    window_.SetTitle(kLoginTitle);
    window_.AddPrompt("?LOC:USUARIO:PROMPT", "&Usuario :");
    user_feq_ = window_.AddEntry("?LOC:USUARIO", user_, "@s30");
    window_.AddPrompt("?LOC:CLAVE:PROMPT", "&Contraseña :");
    password_feq_ = window_.AddEntry("?LOC:CLAVE", password_, "@s128");
    window_[password_feq_].password = true;
    ok_ = window_.AddButton("?OK", "&Ingresar");
    cancel_ = window_.AddButton("?Cancel", "&Cancelar");
    window_.SetStatus(1, where);
  }
  // The members still exist while the destructor's body runs, so ClearPassword can use window_
  // here.
  ~LoginWindow() override { ClearPassword(); }

  int Init() override {
    int rc = WindowManager::Init();
    if (rc) return rc;
    Request = kNoRequest;  // not a record form: OK always completes
    OkControl = ok_;
    CancelControl = cancel_;
    FirstField = user_feq_;
    // Enter goes from the user to the password, and from the password logs in.
    window_.Alert(ui::kEnterKey);
    return Open();
  }

  int TakeWindowEvent() override {
    // An alerted key arrives as an event and does nothing by itself, so each case has to say what
    // Enter does. Returning kLevelNotify keeps the base class from handling the same key.
    if (EVENT() == ui::EventKind::kAlertKey && keycode() == ui::kEnterKey) {
      if (field() == user_feq_)
        window_.Select(password_feq_);
      else if (field() == password_feq_)
        PostCompleted();
      else if (field() && window_[field()].kind == ui::ControlKind::kButton)
        window_.Post(ui::EventKind::kAccepted, field());  // the button that has the keyboard
      return kLevelNotify;
    }
    return WindowManager::TakeWindowEvent();
  }

  int TakeCompleted() override {
    std::string user = CLIP(user_.str());
    // Empty fields return before TryLogin and are not counted in failures_.
    if (user.empty() || password_.empty()) {
      ui::MESSAGE("Digite el usuario y la contraseña.", "Ingreso", ui::Icon::kExclamation);
      window_.Select(user.empty() ? user_feq_ : password_feq_);
      return kLevelNotify;
    }
    LoginAnswer answer = TryLogin(user, password_);
    // Wiped whatever the answer was, before a message can keep the window waiting.
    ClearPassword();
    if (answer.accepted) {
      std::optional<KvfUser> kept = FindUser(user);
      // The code as it is kept in the user record, not as it was typed; "admin" becomes "ADMIN".
      accepted_ = kept ? kept->code : UPPER(user);
      Close(kRequestCompleted);
      return kLevelNotify;
    }
    ++failures_;
    if (answer.wait_seconds > 0)
      ui::MESSAGE(WaitText(answer.wait_seconds), "Ingreso", ui::Icon::kExclamation);
    else
      ui::MESSAGE(kLoginFailed, "Ingreso", ui::Icon::kExclamation);
    // The message for the last failure is shown before the window closes. accepted_ stays empty,
    // so Login returns nothing, as after a cancel.
    if (failures_ >= kLoginTries) {
      Close(kRequestCancelled);
      return kLevelNotify;
    }
    window_.Select(password_feq_);
    return kLevelNotify;
  }

  const std::optional<std::string>& accepted() const { return accepted_; }

 private:
  void ClearPassword() {
    std::fill(password_.begin(), password_.end(), '\0');
    password_.clear();
    if (password_feq_) {
      // The string was emptied in code, so the entry is marked unchanged and shown again to match
      // it.
      window_[password_feq_].dirty = false;
      window_.ShowValues(password_feq_);
    }
  }

  ui::Window window_;
  CString<31> user_;
  std::string password_;
  int user_feq_ = 0, password_feq_ = 0, ok_ = 0, cancel_ = 0;
  int failures_ = 0;
  std::optional<std::string> accepted_;
};

}  // namespace

std::string DatabaseStatus(const HostSettings& settings) {
  return "Base de datos: " + data::DatabaseSummary(settings.connection);
}

std::optional<std::string> Login(const std::string& where) {
  GLOBALREQUEST = kNoRequest;
  LoginWindow w(where);
  w.Run();
  // Whether the login worked is read from accepted() and not from the result of Run().
  return w.accepted();
}

bool StartSession(const std::string& user, const HostSettings& settings, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  if (!SetUserContext(user, settings.application))
    return fail("El usuario " + CLIP(user) + " no existe o no está activo.");
  // Copied after SetUserContext has accepted the user, so GLO and KVF name the same one.
  GLO.USUARIO = KVF.USUARIO;
  GLO.PATHDLL = settings.formats_folder.string();

  CIA.Clear();
  int rc = 0;
  if (!CLIP(settings.company).empty()) {
    CIA.COMPANIA = CLIP(settings.company);
    rc = CIA.TryFetch(CIA.CIALLAVE);
  } else {
    // With no company in the settings the first one in key order is taken; the record was cleared
    // above, so no earlier value decides where the reading starts.
    CIA.Set(CIA.CIALLAVE);
    rc = CIA.Next();
  }
  if (rc != 0)
    return fail(CLIP(settings.company).empty() ? std::string("La base de datos no tiene compañías.")
                                               : "La compañía " + CLIP(settings.company) + " no existe.");
  // Reached only with a company read. On a failure above, the user and the formats folder are
  // already set in GLO, but its company fields are not touched.
  GLO.COMPANIA = CIA.COMPANIA;
  GLO.CIAUSR = CIA.COMPANIA;
  GLO.EMPRESA = CIA.NOMBRE;
  KVF.COMPANIA = CIA.COMPANIA;
  KVF.CNFOPCION = kVersionText;
  KVF.N_SPID = static_cast<long>(::getpid());
  return true;
}

}  // namespace kper::host
