#include "platform/host/main_menu.h"

#include <string>
#include <vector>

#include "frame/exports.h"
#include "platform/classlib/window_manager.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/ui/display.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper::host {
namespace {

std::vector<ExportedProcedure> Offered() {
  std::vector<ExportedProcedure> out;
  for (ExportedProcedure& p : ExportedProcedures())
    if (p.use != MenuUse::kNeedsCurrentRecord) out.push_back(std::move(p));
  return out;
}

class ProcedureList : public ui::ListSource {
 public:
  explicit ProcedureList(const std::vector<ExportedProcedure>& procedures) : procedures_(procedures) {}
  std::size_t Rows() const override { return procedures_.size(); }
  std::string Cell(std::size_t row, int column) const override {
    const ExportedProcedure& p = procedures_[row];
    return column == 1 ? p.title : p.name;
  }

 private:
  const std::vector<ExportedProcedure>& procedures_;
};

class MenuWindow : public classlib::WindowManager {
 public:
  MenuWindow() : WindowManager(window_), procedures_(Offered()), rows_(procedures_) {
    window_.SetTitle(kMenuTitle);
    if (procedures_.empty()) window_.AddText("?LOC:VACIO", "No hay procedimientos instalados.");
    list_ = window_.AddList(kMenuList, "220L(2)|M~Procedimiento~@s50@100L(2)|M~Nombre~@s25@", &rows_);
    window_[list_].items = 12;
    if (!procedures_.empty()) window_[list_].selection = 1;
    open_ = window_.AddButton("?Abrir", "&Abrir");
    exit_ = window_.AddButton("?Salir", "&Salir");
    window_.SetStatus(1, "Usuario: " + CLIP(KVF.USUARIO.str()));
    window_.SetStatus(2, CLIP(GLO.EMPRESA.str()));
    if (procedures_.empty()) window_.Disable(open_);
  }

  int Init() override {
    int rc = WindowManager::Init();
    if (rc) return rc;
    Request = kNoRequest;
    CancelControl = exit_;
    FirstField = list_;
    // Enter opens the chosen row, as a double click does (and presses the button that has the focus).
    window_.Alert(ui::kEnterKey);
    rc = Open();
    // The menu stays within reach while procedures run over it: a second one
    // opens over the first.
    if (rc == kLevelBenign && window_.display())
      window_.display()->KeepReachable(window_, [this](const ui::ClerkAction& a) { TakeClerkAction(a); });
    return rc;
  }

  int TakeCloseEvent() override {
    // The program cannot end under the procedures it runs.
    if (running_ > 0) {
      ui::MESSAGE("Cierre primero las ventanas abiertas.", kMenuTitle, ui::Icon::kInformation);
      return kLevelNotify;
    }
    // Esc or the close box ends the session only when the clerk says so.
    if (ClerkCloses() && ui::MESSAGE("¿Desea salir de KPER?", kMenuTitle, ui::Icon::kQuestion,
                                     ui::kButtonYes | ui::kButtonNo, ui::kButtonNo) != ui::kButtonYes)
      return kLevelNotify;
    return WindowManager::TakeCloseEvent();
  }

  int TakeWindowEvent() override {
    if (EVENT() == ui::EventKind::kAlertKey && keycode() == ui::kEnterKey) {
      if (field() == exit_)
        Close(kRequestCancelled);
      else
        RunChosen();
      return kLevelNotify;
    }
    return WindowManager::TakeWindowEvent();
  }

  int TakeAccepted() override {
    // A double click on a row accepts the list; "Abrir" opens the chosen row.
    if (field() == list_ || field() == open_) {
      RunChosen();
      return kLevelNotify;
    }
    return WindowManager::TakeAccepted();
  }

 private:
  void RunChosen() {
    int row = window_[list_].selection;
    if (row < 1 || static_cast<std::size_t>(row) > procedures_.size()) return;
    const ExportedProcedure& p = procedures_[static_cast<std::size_t>(row - 1)];
    GLOBALREQUEST = p.request();
    GLOBALRESPONSE = 0;
    ++running_;
    struct Done {
      int& n;
      ~Done() { --n; }
    } done{running_};
    p.entry();
    window_.Select(list_);
  }

  ui::Window window_;
  std::vector<ExportedProcedure> procedures_;
  ProcedureList rows_;
  int list_ = 0, open_ = 0, exit_ = 0;
  int running_ = 0;  // procedures opened from the menu and still open
};

}  // namespace

void MainMenu() {
  GLOBALREQUEST = kNoRequest;
  MenuWindow w;
  w.Run();
}

}  // namespace kper::host
