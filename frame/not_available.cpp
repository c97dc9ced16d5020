#include "frame/not_available.h"

#include "platform/classlib/window_manager.h"

namespace kper {
namespace {

class NotAvailable : public classlib::WindowManager {
 public:
  NotAvailable(const std::string& title, const std::string& text) : WindowManager(window_) {
    window_.SetTitle(title);
    window_.AddText("?TEXTO", text);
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

void ShowNotAvailable(const std::string& title, const std::string& text) {
  NotAvailable window(title, text);
  GLOBALRESPONSE = window.Run();
}

}  // namespace kper
