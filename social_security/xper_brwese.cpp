// XPER:BRWESE, the social-security affiliations of the current employee.
#include "social_security/xper_brwese.h"

#include <string>

#include "frame/exports.h"
#include "frame/module_globals.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/browse.h"
#include "platform/data/view.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/ese.h"
#include "platform/suite/tables/hsl.h"
#include "platform/suite/tables/social_security.h"
#include "platform/suite/tables/tnm.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "social_security/xper_fecha.h"
#include "social_security/xper_frmese.h"
#include "social_security/xper_frmesen.h"
#include "social_security/xper_winnvs.h"

namespace kper {
namespace {

// The columns stand in the order of the first fifteen AddField calls in SetUpLists, and the cell
// constants below count in that same order: 0 is ESE.EMP_SS, 6 is ESE.ESTADO and 10 is SER.IND_CT.
// A column moved or inserted here must be moved there and in the constants too, or the button
// states read the wrong cell.
constexpr const char* kListFormat =
    "[20L(2)|M~Entidad~@s2@130L(2)|M~Descripción~@s30@](150)|M~Entidad Administradora~"
    "[56L(2)|M~Sucursal~@s12@130L(2)|M~Nombre Sucursal~@s30@](186)|M~Sucursal~"
    "[36L(2)|M~Servicio~@s2@130L(2)|M~Descripción~@s30@](166)|M~Servicio~"
    "28L(2)|M~Estado~@s1@"
    "44R(2)|M~Fecha~C(0)@d6.@"
    "72R(2)|M~Salario Reportado~C(0)@n13.2@"
    "40L(2)|M~Centro de Trabajo~@s7@"
    "40R(2)|M~Maneja Centro de Trabajo~C(0)@n1@"
    "72R(2)|M~Salario Anterior~C(0)@n13.2@"
    "60R(2)|M~Cotización Voluntaria Afiliado~C(0)@n10@"
    "60R(2)|M~Cotización Voluntaria Aportante~C(0)@n10@"
    "40R(2)|M~Salario Fijo~C(0)@n1@";

// The queue's fields the button states read (0-based).
constexpr std::size_t kAdministratorCell = 0, kStateCell = 6, kWorkCentresCell = 10;

// The restriction answer that bars the company retirement.
constexpr int kRetirementBarred = 2;

// Runs the browse as a frame whose overrides share global buffers. AfterTablesOpen settles the
// period and the employee, SetUpLists ties the list to that employee, and TakeAccepted hands each
// button to a private method. Those methods talk to the windows they open through GLOBALREQUEST,
// TIPO_NOVEDAD and the ESE buffer, so these must be set before the call.
class BrwEse : public ProcedureFrame {
 public:
  // A base is constructed before the members, so the frame receives a reference to a window_ that
  // does not exist yet; the controls are added in the body, once it does.
  BrwEse() : ProcedureFrame(window_), view_(ESE) {
    ui::Window& w = window_;
    w.SetTitle("Empleado por Entidad Administradora");
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
    w.AddString("?EMP:APELLIDO", EMP.APELLIDO, "@s25");
    w.AddString("?EMP:NOMBRE", EMP.NOMBRE, "@s25");
    w.AddPrompt("?GLO:ANO:PROMPT", "Periodo de Autoliquidacion :");
    year_ = w.AddEntry("?GLO:ANO", GLO.ANO, "@s4");
    w[year_].tip = "Periodo de Autoliquidacion";
    // The month comes only from the period row.
    month_ = w.AddEntry("?GLO:MES", GLO.MES, "@s2");
    w.SetReadOnly(month_, true);
    period_lookup_ = w.AddButton("?CallLookup", "...");
    browse_ = w.AddList("?Browse:1", kListFormat, nullptr);
    // Each label above its buttons.
    int with_novelties = w.AddGroup("?Group1", "");
    w.AddText("?String5", "|==== Operaciones Con Novedades ====|", with_novelties);
    InsertButton = w.AddButton("?Insert:3", "&Matricular", "A.ICO", with_novelties);
    ChangeButton = w.AddButton("?Change:3", "&Cambiar Salario", "c.ico", with_novelties);
    DeleteButton = w.AddButton("?Delete:3", "&Borrar", "b.ico", with_novelties);
    transfer_ = w.AddButton("?Button7", "Traslado", "", with_novelties);
    retire_ = w.AddButton("?Button8", "Retiro de Empresa", "b.ico", with_novelties);
    centre_ = w.AddButton("?Button13", "Cambios Centros de Trabajo", "", with_novelties);
    novelties_ = w.AddButton("?Button9", "Consultar Novedades ", "", with_novelties);
    int without_novelties = w.AddGroup("?Group2", "");
    w.AddText("?String4", "<=== Operaciones sin Generacion de Novedades ===>", without_novelties);
    change_ = w.AddButton("?Button11", "Cambiar", "c.ico", without_novelties);
    insert_ = w.AddButton("?Button12", "Insertar", "A.ICO", without_novelties);
    CancelButton = w.AddButton("?Close", "Salir", "Exits.ico");
    help_ = w.AddButton("?Help", "Ayuda", "Ayuda.ico");
    select_ = w.AddButton("?Select:2", "&Seleccionar", "select.ico");

    SecurityName = "Xper:BrwESE";
    Kind = WindowKind::kBrowse;
    UpdateBrowse = &list_;
    for (data::TableBuffer* t :
         std::initializer_list<data::TableBuffer*>{&CAT, &CTR, &EMP, &PSS, &ESE, &NPS, &ESS, &SUC, &SER, &HSL, &TNM})
      UseTable(*t);
    Controls = {"?GLO:ANO", "?GLO:MES", "?CallLookup", "?Insert:3", "?Change:3", "?Delete:3", "?Button7", "?Button8",
                "?Button13", "?Button9", "?Close", "?Help", "?Select:2", "?Button11", "?Button12"};
    // The index is the number by which a procedure is run: Run(1, ...) opens the period lookup,
    // and list_.FormNumber = 2 names the affiliation form.
    Procedures[1] = [] { CallSibling("QA1:BRWCAT", {GinText()}); };
    Procedures[2] = [] { XPER_FRMESE(); };
  }

  // The buttons as the row, the period and the restriction allow, before the
  // event and again after it, so the window shows them as they stand.
  int TakeEvent() override {
    SetButtonStates();
    int rc = ProcedureFrame::TakeEvent();
    if (!Dead) SetButtonStates();
    return rc;
  }

 protected:
  // The checks do not stop at the first failure: with a blank code and an unknown employee both
  // messages appear, and only the return value ends the procedure.
  int AfterTablesOpen() override {
    bool failed = false;
    // A failed query and an empty table both leave the PSS buffer cleared, so the test for blank
    // codes below catches either case.
    if (PSS.SQL("SELECT * FROM PSS ") != 0) {
      STOP(PSS.ErrorText() + " " + PSS.FileError());
      PSS.Clear();
    } else if (PSS.Next() != 0) {
      PSS.Clear();
    }
    // NOVED_CCT is not demanded here; ChangeWorkCentre tests it when it is needed.
    if (PSS.NOVED_ING.IsBlank() || PSS.NOVED_RET.IsBlank() || PSS.NOVED_CSA.IsBlank() || PSS.NOVED_TRS.IsBlank()) {
      ui::MESSAGE("Diligencie Parámetros de Seguridad Social", "Revise PSS", ui::Icon::kQuestion);
      failed = true;
    }
    // Set before the period is looked up, because SheetType reads GIN.TIPO_PLANILLA and the lookup
    // receives GinText().
    GIN.TIPO_PLANILLA = "I";
    GIN.ESTADO = "2";
    GIN.ACCION = "1";
    // The period kept from the last opening stands only while it is open.
    CAT.Clear();
    CAT.ANO = GLO.ANO;
    CAT.MES = GLO.MES;
    CAT.TIPO_PLANILLA = SheetType();
    // A non-blank ESTADO counts as closed. A period that is missing or closed empties CAT as well
    // as the two globals, so SelectedPeriodId below is taken from the cleared row and not from the
    // last opening.
    if (CAT.TryFetch(CAT.CATLLAVE) != 0 || !CAT.ESTADO.IsBlank()) {
      CAT.Clear();
      GLO.ANO = "";
      GLO.MES = "";
    }
    SelectedPeriodId = CAT.IDPERIODO;
    GLO.EMPLEADO = GLO.E_D;
    EMP.Clear();
    EMP.EMPLEADO = GLO.EMPLEADO;
    if (EMP.TryFetch(EMP.EMPLLAVE) != 0) {
      ui::MESSAGE("Empleado no encontrado", "Atencion", ui::Icon::kQuestion);
      failed = true;
    }
    // Needs the EMP row fetched just above, since it passes the document and the employee code.
    // The answer is asked for once and kept for the window's whole life.
    restriction_ = O_LISTARST("R", EMP.DOCTO_IDENT.str(), EMP.EMPLEADO.str(), "Restriccion", 0,
                              "Restriccion de Matricula N-N,S-S,M-Msj", "Alfanumerica", "N");
    return failed ? kLevelFatal : 0;
  }

  int SetUpLists() override {
    view_.Join(ESS, {{ESS.info().FieldIndex("EMP_SS"), &ESE, ESE.info().FieldIndex("EMP_SS")}});
    view_.Join(SUC, {{SUC.info().FieldIndex("SUCURSAL"), &ESE, ESE.info().FieldIndex("SUCURSAL")}});
    view_.Join(SER, {{SER.info().FieldIndex("SERVICIO"), &ESE, ESE.info().FieldIndex("SERVICIO")}});
    list_.Init(browse_, view_, ESE, *this);
    list_.AddField(ESE.EMP_SS);
    list_.AddField(ESS.DESCRIPCION);
    list_.AddField(ESE.SUCURSAL);
    list_.AddField(SUC.NOMBRE_SUC);
    list_.AddField(ESE.SERVICIO);
    list_.AddField(SER.DESCRIPCION);
    list_.AddField(ESE.ESTADO);
    list_.AddField(ESE.F_VIGENCIA);
    list_.AddField(ESE.SAL_REP);
    list_.AddField(ESE.CODIGO_CT);
    list_.AddField(SER.IND_CT);
    list_.AddField(ESE.SAL_ANT);
    list_.AddField(ESE.COT_VOLAF);
    list_.AddField(ESE.COT_VOLAP);
    list_.AddField(ESE.SAL_FIJO);
    // The sixteenth field has no column in kListFormat; it travels in the queue without being
    // shown.
    list_.AddField(ESE.EMPLEADO);
    // The key's order within the employee's range: the step locator works on the service.
    int order = list_.AddSortOrder(std::vector<data::OrderTerm>{
        {data::ColumnSql(ESE, ESE.info().FieldIndex("SERVICIO"))}});
    list_.AddLocator(order, 0, ESE.SERVICIO, classlib::BrowseClass::LocatorKind::kStep);
    const int employee = EMP.info().FieldIndex("EMPLEADO");
    // The lambda keeps only the field's index and reads EMP whenever it is called, so the range
    // follows the employee then in the buffer.
    list_.AddRange(ESE.info().FieldIndex("EMPLEADO"), [employee] { return EMP.GetValue(employee); });
    list_.InsertControl = InsertButton;
    list_.ChangeControl = ChangeButton;
    list_.DeleteControl = DeleteButton;
    list_.FormNumber = 2;
    // Never used to select.
    window_.Hide(select_);
    toolbar().SetTarget(browse_);
    toolbar().SetHelpControl(help_);
    return 0;
  }

  // The control is noted before the base class handles the event, so the reload afterwards depends
  // on the button that started the operation.
  int TakeFieldEvent() override {
    const bool accepted = EVENT() == ui::EventKind::kAccepted;
    const int f = field();
    // The list's own operations take the values on screen first; a salary
    // change and a deletion re-read the list whatever the form answered.
    const bool list_operation = accepted && f && (f == InsertButton || f == ChangeButton || f == DeleteButton);
    if (list_operation) Update();
    int rc = ProcedureFrame::TakeFieldEvent();
    if (list_operation && f != InsertButton) ReloadList();
    return rc;
  }

  int TakeAccepted() override {
    const int f = field();
    if (f == year_) return TakeYear();
    if (f == period_lookup_) {
      CAT.TIPO_PLANILLA = SheetType();
      CAT.ANO = GLO.ANO;
      // Only a completed lookup changes the year, but TakePeriodRow runs either way and takes the
      // month and the identifier from CAT as the lookup left it.
      if (Run(1, kSelectRecord) == kRequestCompleted) GLO.ANO = CAT.ANO;
      TakePeriodRow();
      return kLevelNotify;
    }
    if (f == transfer_ || f == retire_ || f == centre_ || f == novelties_ || f == change_ || f == insert_) {
      // The screen values go to the buffers first, then the selected row is read whole into ESE,
      // because the operations below take the service from ESE.SERVICIO.
      Update();
      ReloadSelected();
      if (f == transfer_) Transfer();
      if (f == retire_) RetireFromCompany();
      if (f == centre_) ChangeWorkCentre();
      if (f == novelties_) {
        XPER_WINNVS();
        Reset(false);
      }
      if (f == change_ || f == insert_) {
        // The two buttons share one form and differ only in this request, which must be set just
        // before the call.
        GLOBALREQUEST = f == change_ ? kChangeRecord : kInsertRecord;
        XPER_FRMESEN();
        Reset(false);
        ReloadList();
      }
      return kLevelNotify;
    }
    return ProcedureFrame::TakeAccepted();
  }

 private:
  static std::string SheetType() { return CLIP(GIN.TIPO_PLANILLA.str()); }

  // The year is a coded field: a row of the year with the month the buffer
  // holds is taken as it is, otherwise the period lookup opens.
  int TakeYear() {
    // CAT.MES is left untouched, so it completes the key: with "03" in the buffer, typing 2026
    // finds 2026-03 and no lookup opens. With a blank month the fetch fails and the clerk chooses.
    CAT.TIPO_PLANILLA = SheetType();
    if (!GLO.ANO.IsBlank() || window_[year_].required) {
      CAT.ANO = GLO.ANO;
      if (CAT.TryFetch(CAT.CATLLAVE) != 0) {
        if (Run(1, kSelectRecord) != kRequestCompleted) {
          // A cancelled lookup returns before TakePeriodRow, so the month and SelectedPeriodId
          // keep their former values while the typed year stays in the field.
          window_.Select(year_);
          return kLevelNotify;
        }
        GLO.ANO = CAT.ANO;
      }
    }
    // A blank year reaches this point without a fetch, so the month may remain; the blank year
    // alone is enough for SetButtonStates to treat the period as absent.
    TakePeriodRow();
    return kLevelNotify;
  }

  // The period as the CAT buffer holds it.
  void TakePeriodRow() {
    window_.ShowValues();
    SelectedPeriodId = CAT.IDPERIODO;
    GLO.MES = CAT.MES;
    window_.ShowValues();
  }

  // The selected affiliation, whole, into the buffers (none: ESE empty).
  void ReloadSelected() {
    // Selections count from 1; anything lower means no row, and clearing ESE keeps an earlier
    // affiliation from being acted on.
    if (list_.selection() >= 1)
      list_.TakeNewSelection();
    else
      ESE.Clear();
  }

  void ReloadList() {
    list_.ApplyFilter();
    list_.ResetQueue(true);
  }

  // Whether the service of the affiliation allows the novelty code.
  static bool ServiceAllows(const CString<4>& code) {
    // Only the existence of the row for service and code matters. Callers make sure the code is
    // not blank: the opening check does it for transfers, ChangeWorkCentre for its own code.
    NPS.Clear();
    NPS.SERVICIO = ESE.SERVICIO;
    NPS.COD_NOVEDAD = code;
    return NPS.TryFetch(NPS.NPSLLAVE) == 0;
  }

  void Transfer() {
    if (!ServiceAllows(PSS.NOVED_TRS)) {
      ui::MESSAGE("Novedad no definida para servicio", "", ui::Icon::kQuestion);
      return;
    }
    // Set before the date window opens, because that window's blanking of it is the only sign of a
    // cancel.
    TIPO_NOVEDAD = "T";
    XPER_FECHA();
    // The date window blanks the kind when the clerk cancels: no new administrator then.
    if (!TIPO_NOVEDAD.IsBlank()) {
      GLOBALREQUEST = kInsertRecord;
      XPER_FRMESE();
    }
    ReloadList();
    TIPO_NOVEDAD = " ";
  }

  // Unlike a transfer, it asks nothing of the selected service and opens no affiliation form after
  // the date window.
  void RetireFromCompany() {
    TIPO_NOVEDAD = "R";
    XPER_FECHA();
    ReloadList();
    TIPO_NOVEDAD = " ";
  }

  void ChangeWorkCentre() {
    // The service is read again instead of trusting the list, whose row may be older than the
    // table. A service not found is cleared, which gives IND_CT 0 and the same refusal.
    SER.Clear();
    SER.SERVICIO = ESE.SERVICIO;
    if (SER.TryFetch(SER.SERLLAVE) != 0) SER.Clear();
    if (SER.IND_CT == 0) {
      ui::MESSAGE("Servicio No Maneja Centro de Trabajo", "! Atencion", ui::Icon::kQuestion);
      return;
    }
    if (PSS.NOVED_CCT.IsBlank()) {
      ui::MESSAGE("Novedad no definida en Parametros", "!Atencion", ui::Icon::kQuestion);
      return;
    }
    if (!ServiceAllows(PSS.NOVED_CCT)) {
      ui::MESSAGE("Novedad no definida para servicio", "!Atencion", ui::Icon::kQuestion);
      return;
    }
    TIPO_NOVEDAD = "C";
    // A change request, not an insertion as in Transfer: the same affiliation stays and its
    // administrator cannot be edited.
    GLOBALREQUEST = kChangeRecord;
    XPER_FRMESE();
    ReloadList();
    TIPO_NOVEDAD = " ";
  }

  // Every button starts enabled and the rules then only disable, so nothing lingers from the
  // previous row and the order of the rules does not matter. An active row of a service with
  // IND_CT 0 and a valid period loses only centre_; without a period it also loses InsertButton,
  // ChangeButton, transfer_ and retire_.
  void SetButtonStates() {
    for (int b : {InsertButton, ChangeButton, DeleteButton, transfer_, retire_, novelties_, change_, insert_, centre_})
      window_.Enable(b);
    const classlib::BrowseClass::Row* row = nullptr;
    int selected = list_.selection();
    // The selection can lie outside the queue, so it is checked against both ends before the
    // 1-based number becomes an index: selection 1 reads element 0.
    if (selected >= 1 && static_cast<std::size_t>(selected) <= list_.Q().size())
      row = &list_.Q()[static_cast<std::size_t>(selected - 1)];
    // A missing row or a short one yields empty text, so the tests below need no null check of
    // their own.
    auto cell = [row](std::size_t i) { return row && i < row->cells.size() ? CLIP(row->cells[i]) : std::string(); };
    const bool no_row = cell(kAdministratorCell).empty();
    const bool no_period = CLIP(GLO.ANO.str()).empty() || CLIP(GLO.MES.str()).empty();
    const bool retired = !cell(kStateCell).empty();
    const bool no_work_centres = TextToLong(cell(kWorkCentresCell)) == 0;
    if (no_row)
      for (int b : {transfer_, retire_, centre_, change_, ChangeButton, DeleteButton}) window_.Disable(b);
    // DeleteButton, change_, insert_ and novelties_ are left out on purpose: they stay usable
    // without a period and on a retired affiliation.
    if (no_period || retired)
      for (int b : {InsertButton, ChangeButton, transfer_, retire_, centre_}) window_.Disable(b);
    if (no_work_centres) window_.Disable(centre_);
    if (restriction_ == kRetirementBarred) window_.Disable(retire_);
  }

  // Members are destroyed in reverse order, so list_ goes before the view_ and window_ it works
  // on.
  ui::Window window_;
  data::View view_;
  classlib::BrowseClass list_;
  int restriction_ = 0;
  // Control numbers as the window's Add calls return them; 0 stands for no control, which is why
  // TakeFieldEvent tests the field before comparing it.
  int year_ = 0, month_ = 0, period_lookup_ = 0, browse_ = 0, transfer_ = 0, retire_ = 0, centre_ = 0;
  int novelties_ = 0, change_ = 0, insert_ = 0, help_ = 0, select_ = 0;
};

}  // namespace

void XPER_BRWESE() { RunProcedure<BrwEse>(); }

KPER_EXPORT("XPER:BRWESE", "Empleado por Entidad Administradora", [] { XPER_BRWESE(); });

}  // namespace kper
