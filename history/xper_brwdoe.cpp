// XPER:BRWDOE, the required documents of the current employee.
#include "history/xper_brwdoe.h"

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "history/kper_rptdoe.h"
#include "history/xper_frmdoe.h"
#include "platform/classlib/browse.h"
#include "platform/data/view.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/documents.h"
#include "platform/suite/tables/emp.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// The columns stand in the order of the AddField calls in SetUpLists, and nothing else ties the
// two together: a column moved here must be moved there as well. The contract type has room for
// two characters, so "IND" reads "IN".
constexpr const char* kListFormat =
    "41L(2)|M~Documento~@s2@"
    "134L(2)|M~Descripción~@s30@"
    "46L(2)|M~Cumplido ?~@s1@"
    "12L(2)|M~Tipo de Contrato~@s2@"
    "80L(2)|M~Empleado~@s20@";

// The list's rows, each with its document's description.
class DoeList : public classlib::BrowseClass {
 public:
  // DOC is not joined to the view, so its record is fetched here for the row being built. This has
  // to come before the base call, which fills the row from the buffers.
  void SetQueueRecord() override {
    DOC.Clear();
    DOC.DOCTO = DOE.DOCTO;
    // A failed fetch leaves the code sought in the buffer; clearing it gives the row a blank
    // description. Document 05, absent from the catalogue, is still listed, as "05", blank and its
    // state.
    if (DOC.TryFetch(DOC.DOCLLAVE) != 0) DOC.Clear();
    BrowseClass::SetQueueRecord();
  }
};

// AfterTablesOpen decides whether the employee has a usable contract type and keeps the answer in
// no_contract_. BeforeOpen and AfterSetUp act on it, so it must be set before either runs.
class BrwDoe : public ProcedureFrame {
 public:
  BrwDoe() : ProcedureFrame(window_), view_(DOE) {
    ui::Window& w = window_;
    w.SetTitle("Documentación Requerida para Empleado");
    w.AddString("?GLO:EMPLEADO", GLO.EMPLEADO, "@s20");
    w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
    w.AddPrompt("?EMP:TP_CONTR:PROMPT", "Tipo de Contrato :");
    // An entry only to be read: the description stands beside it.
    w.SetReadOnly(w.AddEntry("?EMP:TP_CONTR", EMP.TP_CONTR, "@s4"), true);
    w.AddString("?CTB:DESCRIPCION", CTB.DESCRIPCION, "@s30");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "Documentación ", sheet);
    browse_ = w.AddList("?Browse:1", kListFormat, nullptr, tab);
    InsertButton = w.AddButton("?Insert:2", "&Insertar");
    ChangeButton = w.AddButton("?Change:2", "&Cambiar");
    DeleteButton = w.AddButton("?Delete:2", "&Borrar");
    print_ = w.AddButton("?Button6", "Imprimir");
    CancelButton = w.AddButton("?Close", "Salir");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "Xper:BrwDOE";
    Kind = WindowKind::kBrowse;
    UpdateBrowse = &list_;
    // AfterTablesOpen reads CTB and the list reads DOE and DOC, so these must be in use before the
    // hooks below run.
    UseTable(CTB);
    UseTable(DOB);
    UseTable(DOC);
    UseTable(DOE);
    UseTable(EMP);
    // These are the names given to AddButton above; a button renamed there must be renamed here
    // too.
    Controls = {"?Insert:2", "?Change:2", "?Delete:2", "?Button6", "?Close", "?Help"};
    UpdateForm = [] { XPER_FRMDOE(); };
  }

 protected:
  int AfterTablesOpen() override {
    CTB.Clear();
    CTB.TP_CONTR = EMP.TP_CONTR;
    // Clearing on failure lets one blank test cover two cases. For an employee of type "XXX" that
    // CTB lacks, the fetch fails, the buffer is cleared and TP_CONTR is blank, just as for an
    // employee with no type.
    if (CTB.TryFetch(CTB.CTBLLAVE) != 0) CTB.Clear();
    no_contract_ = CTB.TP_CONTR.IsBlank();
    // Named even when there is no list: the windows opened after it show him.
    GLO.EMPLEADO = EMP.EMPLEADO;
    // CLIP drops the trailing blanks of the surname so that one blank parts the names. GLO.NOMBRE
    // keeps 35 characters: a surname of 25 and a name of 14 make 40 with the blank, and the last
    // five are cut.
    GLO.NOMBRE = CLIP(EMP.APELLIDO.str()) + " " + CLIP(EMP.NOMBRE.str());
    return 0;
  }

  // Gives the message and lets the opening go on; it is AfterSetUp that ends it.
  int BeforeOpen() override {
    if (no_contract_)
      ui::MESSAGE("Contrato no definido para Empleado", "Revise", ui::Icon::kQuestion, ui::kButtonOk);
    return 0;
  }

  int SetUpLists() override {
    list_.Init(browse_, view_, DOE, *this);
    // One call for each column of kListFormat, from left to right.
    list_.AddField(DOE.DOCTO);
    list_.AddField(DOC.DESCRIPCION);
    list_.AddField(DOE.ESTADO);
    list_.AddField(DOE.TP_CONTR);
    list_.AddField(DOE.EMPLEADO);
    // The key's order within the employee's range, so the step locator
    // works on the contract type.
    int order = list_.AddSortOrder(std::vector<data::OrderTerm>{
        {data::ColumnSql(DOE, DOE.info().FieldIndex("TP_CONTR"))},
        {data::ColumnSql(DOE, DOE.info().FieldIndex("DOCTO"))}});
    list_.AddLocator(order, 0, DOE.TP_CONTR, classlib::BrowseClass::LocatorKind::kStep);
    const int employee = EMP.info().FieldIndex("EMPLEADO");
    // The range asks for the employee through a function, so the value is read from EMP when the
    // list needs it. The index is captured by copy because the local is gone by then.
    list_.AddRange(DOE.info().FieldIndex("EMPLEADO"), [employee] { return EMP.GetValue(employee); });
    // Rows kept from a former contract type stay stored but are not listed: with EMP on "IND", a
    // "FIJ" row of the same employee is left out.
    list_.SetFilter("(DOE:TP_CONTR = EMP:TP_CONTR)");
    list_.InsertControl = InsertButton;
    list_.ChangeControl = ChangeButton;
    list_.DeleteControl = DeleteButton;
    toolbar().SetTarget(browse_);
    toolbar().SetHelpControl(help_);
    return 0;
  }

  // Without a contract type the opening ends here: the list never takes input.
  int AfterSetUp() override { return no_contract_ ? kLevelFatal : 0; }

  int TakeAccepted() override {
    // The report takes no arguments, so what it learns from this window lies in the shared buffers
    // and globals. Update therefore comes before it, and the list is reset after it because the
    // report may have moved those buffers.
    if (field() == print_) {
      Update();
      KPER_RPTDOE();
      Reset(true);
      return kLevelNotify;
    }
    return ProcedureFrame::TakeAccepted();
  }

 private:
  ui::Window window_;
  data::View view_;
  // Declared after the window and the view that Init hands it, so it is destroyed before them.
  DoeList list_;
  bool no_contract_ = false;
  int browse_ = 0, print_ = 0, help_ = 0;
};

}  // namespace

void XPER_BRWDOE() { RunProcedure<BrwDoe>(); }

KPER_EXPORT("XPER:BRWDOE", "Documentación Requerida para Empleado", [] { XPER_BRWDOE(); });

}  // namespace kper
