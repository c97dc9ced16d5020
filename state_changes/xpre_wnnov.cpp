#include "state_changes/xpre_wnnov.h"

#include "platform/classlib/window_manager.h"

namespace kper {
namespace {

class WnNov : public classlib::WindowManager {
 public:
  WnNov() : WindowManager(window_) {
    window_.SetTitle("Novedades");
    window_.AddText("?TEXTO", "Las novedades del empleado (reingreso, retiro y jubilación) aún no están disponibles.");
    close_ = window_.AddButton("?Close", "&Salir", "Exits.ico");
  }
  int Init() override {
    int rc = WindowManager::Init();
    if (rc) return rc;
    CancelControl = close_;
    return Open();
  }

 private:
  ui::Window window_;
  int close_ = 0;
};

}  // namespace

void XPRE_WNNOV() {
  WnNov window;
  GLOBALRESPONSE = window.Run();
}

}  // namespace kper
