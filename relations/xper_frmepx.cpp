// XPER:FRMEPX, the value of one field of an assigned template.
#include "relations/xper_frmepx.h"

#include <string>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/error.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/templates.h"
#include "platform/ui/window.h"
#include "relations/template_values.h"

namespace kper {
namespace {

// Lets the clerk edit the value in an existing EPX row, showing just the entry that suits the
// template field. Ask reads that field, hides the value controls, then lets Show label and reveal
// the group chosen by the field's kind before the base loop takes over. An insert request ends
// there instead. The entries are bound to the EPX buffer, and the calendar button puts its date
// into the same buffer.
class FrmEpx : public ProcedureFrame {
 public:
  FrmEpx() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Registro de  Plantillas");
    w.SetHelpKeyword("Xper:FrmEPX");
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
    w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);
    w.AddString("?EPX:CNS", EPX.CNS, "@s12", tab);
    w.AddString("?EPX:POLITICA", EPX.POLITICA, "@s8", tab);
    w.AddString("?EPX:CNS_PLX", EPX.CNS_PLX, "@n3", tab);
    // One place for the four value entries: the field's kind shows one of them.
    date_prompt_ = w.AddPrompt("?EPX:FECHA:PROMPT", "Fecha :", tab);
    date_ = w.AddEntry("?EPX:FECHA", EPX.FECHA, "@d6.", tab);
    calendar_ = w.AddButton("?BUTTON4", "C", "", tab);
    text_prompt_ = w.AddPrompt("?EPX:ALFA:PROMPT", "Alfanumerico :", tab);
    text_ = w.AddEntry("?EPX:ALFA", EPX.ALFA, "@s225", tab);
    number_prompt_ = w.AddPrompt("?EPX:VALOR:PROMPT", "Valor :", tab);
    number_ = w.AddEntry("?EPX:VALOR", EPX.VALOR, "@n10.2", tab);
    memo_prompt_ = w.AddPrompt("?EPX:MEMOS:PROMPT", "Memo :", tab);
    memo_ = w.AddTextBox("?EPX:MEMOS", EPX.MEMOS, tab);
    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?CANCEL", "Cancelar");
    help_ = w.AddButton("?HELP", "Ayuda");

    SecurityName = "Xper:FrmEPX";
    Kind = WindowKind::kForm;
    FormTable = &EPX;
    TableLabel = "EPX";
    UseTable(EMP);
    UseTable(PLX);
    UseTable(EPX);
    Fields = {"?EPX:FECHA", "?EPX:ALFA", "?EPX:VALOR"};
    Controls = {"?EPX:FECHA", "?Button4", "?EPX:ALFA", "?EPX:VALOR", "?OK", "?Cancel", "?Help"};
    ChangeMessage = "Cambiando Variables por Empleado";
  }

  void Ask() override {
    // Needed first: the prompt and the kind below are both read from the PLX buffer.
    ReadTemplateField();
    for (int f : {date_prompt_, date_, calendar_, text_prompt_, text_, number_prompt_, number_, memo_prompt_, memo_})
      window_.Hide(f);
    // The field's name is the prompt, whatever the field settings gave.
    const std::string prompt = CLIP(PLX.NOMBRE.str()) + " :";
    // A field named Peso gets the prompt "Peso :" and one group of controls. There is no default
    // case, so a kind added without one would leave the window with no value entry.
    switch (TemplateValueKind(PLX.TIPO.str())) {
      case TemplateKind::kNumber: Show(number_prompt_, number_, 0, prompt); break;
      case TemplateKind::kDate: Show(date_prompt_, date_, calendar_, prompt); break;
      case TemplateKind::kMemo: Show(memo_prompt_, memo_, 0, prompt); break;
      case TemplateKind::kText: Show(text_prompt_, text_, 0, prompt); break;
    }
    // A value row is born with its assignment; none is added here.
    if (Request == kInsertRecord) {
      // Errors may be null, so only the report depends on it; the refusal below holds in either
      // case.
      if (Errors) Errors->Throw(classlib::kMsgInsertIllegal);
      // Dead is set and the base Ask is not reached, so the form takes no input.
      Dead = true;
      return;
    }
    ProcedureFrame::Ask();
  }

 protected:
  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  int TakeAccepted() override {
    int level = ProcedureFrame::TakeAccepted();
    CloseViewOnOk();
    if (field() == calendar_) {
      // Update runs before EPX.FECHA is read, so that the calendar starts from the date in the
      // entry.
      Update();
      EPX.FECHA = O_CALENDAR(EPX.FECHA);
      window_.ShowValues();
    }
    return level;
  }

 private:
  void Show(int prompt, int entry, int button, const std::string& text) {
    window_.SetText(prompt, text);
    // A zero handle stands for no calendar button and is skipped, so number, text and memo pass 0.
    for (int f : {prompt, entry, button})
      if (f) window_.Unhide(f);
  }

  ui::Window window_;
  int date_prompt_ = 0, date_ = 0, calendar_ = 0, text_prompt_ = 0, text_ = 0;
  int number_prompt_ = 0, number_ = 0, memo_prompt_ = 0, memo_ = 0, help_ = 0;
};

}  // namespace

void XPER_FRMEPX() { RunProcedure<FrmEpx>(); }

KPER_EXPORT("XPER:FRMEPX", "Registro de  Plantillas", [] { XPER_FRMEPX(); });

}  // namespace kper
