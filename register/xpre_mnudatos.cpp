#include "register/xpre_mnudatos.h"

#include "platform/classlib/window_manager.h"

namespace kper {

uint8_t EmployeeChangedFlag = 0;

namespace {

class MnuDatos : public classlib::WindowManager {
 public:
  MnuDatos() : WindowManager(window_) {
    window_.SetTitle("Datos Complementarios para Empleado");
    window_.AddText("?TEXTO", "Los datos complementarios del empleado aún no están disponibles.");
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

void XPRE_MNUDATOS() {
  EmployeeChangedFlag = 0;
  MnuDatos window;
  GLOBALRESPONSE = window.Run();
}

}  // namespace kper
