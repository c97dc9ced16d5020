/*
 * Shows a modal notice built from the caller's title and text, optionally headed by the current
 * employee, and passes the window's response on through GLOBALRESPONSE.
 */
#include "frame/not_available.h"

#include "platform/classlib/window_manager.h"
#include "platform/suite/globals.h"

namespace kper {
namespace {

class NotAvailable : public classlib::WindowManager {
 public:
  NotAvailable(const std::string& title, const std::string& text, bool shows_employee) : WindowManager(window_) {
    window_.SetTitle(title);
    if (shows_employee) {
      window_.AddPrompt("?GLO:E_D:PROMPT", "Empleado :");
      window_.AddString("?GLO:E_D", GLO.E_D, "@s20");
    }
    window_.AddText("?TEXTO", text);
    close_ = window_.AddButton("?Close", "&Salir", "Exits.ico");
  }
  int Init() override {
    int rc = WindowManager::Init();
    // A nonzero result from the base set-up ends here, before the window is opened.
    if (rc) return rc;
    // Makes the only button the cancelling one, so leaving through it counts as a cancel.
    CancelControl = close_;
    return Open();
  }

 private:
  ui::Window window_;
  int close_ = 0;
};

}  // namespace

void ShowNotAvailable(const std::string& title, const std::string& text, bool shows_employee) {
  NotAvailable window(title, text, shows_employee);
  GLOBALRESPONSE = window.Run();
}

}  // namespace kper
