#include "retirement_history/kper_brwmeft_emr.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include "family/current_employee.h"
#include "frame/audit_hand_over.h"
#include "frame/exports.h"
#include "frame/module_globals.h"
#include "frame/procedure_frame.h"
#include "frame/system_settings.h"
#include "platform/classlib/browse.h"
#include "platform/classlib/header_sort.h"
#include "platform/data/filter_sql.h"
#include "platform/data/view.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/display.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/list_format.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"
#include "retirement_history/kper_frmmeft_emr.h"

namespace kper {
namespace {

// ---- the list's columns

struct ColumnDef {
  const char* header;
  int width;
  char align;
  const char* picture;
  const char* field;  // the queue field the column shows
  char header_align;
};
// The opening's answer when the system settings lack the vacation handling:
// the window closes before the clerk can act.
constexpr int kNoVacationHandling = 3;

// Column 36 carries the colours of a derived employee's original.
constexpr std::size_t kOriginalColumn = 36;
constexpr std::array<ColumnDef, 37> kColumns = {{
    {"Ingreso", 40, 'R', "@d6.", "MEFT:F_INGRESO", 'C'},
    {"Antigüedad", 40, 'R', "@d6.", "MEFT:F_ANTIGUEDAD", 'C'},
    {"Retiro", 40, 'R', "@d6.", "MEFT:F_RETIRO", 'C'},
    {"Jubilación", 40, 'L', "@d6.", "MEFT:F_JUBILADO", 'C'},
    {"Documento de Identidad", 42, 'L', "@s20", "MEFT:DOCTO_IDENT", 'L'},
    {"Oficio", 30, 'L', "@s12", "MEFT:OFICIO", 'L'},
    {"Estado", 19, 'L', "@s1", "MEFT:ESTADO", 'L'},
    {"Tipo Nomina", 16, 'L', "@s2", "MEFT:TIPO_NOM", 'L'},
    {"Clase", 8, 'L', "@s2", "MEFT:CLASE_NOM", 'L'},
    {"Area", 19, 'L', "@s4", "MEFT:AREA", 'L'},
    {"Departamento", 24, 'L', "@s3", "MEFT:DPTO", 'L'},
    {"Centro de Costo", 23, 'L', "@s6", "MEFT:CCOSTO", 'L'},
    {"Fecha", 40, 'L', "@d6.", "MEFT:F_ULT_SALAR", 'L'},
    {"Consecutivo", 56, 'R', "@n-14", "MEFT:CNSHSL", 'L'},
    {"Clase Documento de Identidad", 14, 'L', "@s1", "MEFT:CLASE_DOCTO", 'L'},
    {"Grupo", 64, 'L', "@s16", "MEFT:GRUPO", 'L'},
    {"Subgrupo", 64, 'L', "@s16", "MEFT:SUBGRUPO", 'L'},
    {"Horario", 8, 'L', "@s2", "MEFT:HORARIO", 'L'},
    {"Relación Laboral", 8, 'L', "@s2", "MEFT:REL_LABORAL", 'L'},
    {"Relación Sindical", 8, 'L', "@s2", "MEFT:REL_SINDICAL", 'L'},
    {"Ubicacion Geografica", 64, 'L', "@s16", "MEFT:UBICACION", 'L'},
    {"Nivel", 64, 'L', "@s16", "MEFT:NIVEL", 'L'},
    {"Seccion", 64, 'L', "@s16", "MEFT:SECCION", 'L'},
    {"Sucursal", 64, 'L', "@s16", "MEFT:SUC_CIA", 'L'},
    {"Clase de Empleado", 80, 'L', "@s20", "MEFT:CLASE_EMP", 'L'},
    {"Division", 80, 'L', "@s20", "MEFT:DIVISION", 'L'},
    {"Subdivision", 80, 'L', "@s20", "MEFT:SUBDIVISION", 'L'},
    {"Proyecto", 80, 'L', "@s20", "MEFT:PROYECTO", 'L'},
    {"Producto", 64, 'L', "@s16", "MEFT:PRODUCTO", 'L'},
    {"Tipo de Cotizante", 80, 'L', "@s20", "MEFT:TIPO_COTIZANTE", 'L'},
    {"Banco", 8, 'L', "@s2", "MEFT:BANCO", 'L'},
    {"Sucursal", 8, 'L', "@s2", "MEFT:SUCURSAL", 'L'},
    {"Cuenta Banco", 60, 'L', "@s15", "MEFT:CTA_BCO", 'L'},
    {"Tipo de Contrato", 8, 'L', "@s2", "MEFT:TP_CONTR", 'L'},
    {"Fecha Vencimiento del Contrato", 40, 'L', "@d6.", "MEFT:F_VCMT_CONTR", 'L'},
    {"Empleado Original", 80, 'L', "@s20", "MEFT:IDEMPLEADOOR", 'L'},
    {"Empleado", 43, 'L', "@s20", "MEFT:EMPLEADO", 'L'},
}};

std::string RetirementListFormat() {
  std::vector<ui::ListColumnSpec> columns;
  for (std::size_t i = 0; i < kColumns.size(); ++i) {
    const ColumnDef& c = kColumns[i];
    columns.push_back({c.header, c.width, c.align, c.picture, c.header_align, i + 1 == kOriginalColumn});
  }
  return ui::ListFormatText(columns, {{1, 4, "Fecha de", 164}, {8, 9, "Nómina", 38}, {13, 14, "Ultimo Salario", 72}});
}

// The queue fields: the columns', then the name and the row's number.
std::vector<std::string> QueueFieldNames() {
  std::vector<std::string> names;
  for (const ColumnDef& c : kColumns) names.emplace_back(c.field);
  for (const char* extra : {"MEFT:APELLIDO", "MEFT:NOMBRE", "MEFT:CNSMEFT"}) names.emplace_back(extra);
  return names;
}

class BrwMeft;

// ---- the list

class MeftList : public classlib::BrowseClass {
 public:
  explicit MeftList(BrwMeft& owner) : owner_(owner) {}
  int ApplyFilter() override;
  int ValidateRecord() override;
  void SetQueueRecord() override;
  int SetSort(int order, bool force) override;

 private:
  BrwMeft& owner_;
  int last_order_ = 0;  // a fresh window counts as order 0
};

// ---- the window manager

class BrwMeft : public ProcedureFrame {
 public:
  BrwMeft();

  using ProcedureFrame::Run;
  // The update dispatcher: opens the form and logs what it saved.
  int Run(int number, int request) override;
  int Kill() override;
  void Ask() override;
  int TakeEvent() override;
  int TakeFieldEvent() override;
  int TakeWindowEvent() override;
  void SetAlerts() override;

  // ---- what the list asks of its procedure
  int RowFilter();
  void ForgetSelfServiceAnswers() { self_service_.clear(); }
  void ClearHeaderSort() { sorter_.ClearSort(); }

 protected:
  int AfterTablesOpen() override;
  int SetUpLists() override;
  int AfterSetUp() override;

 private:
  void ReadListParameters();
  bool CheckSelfServiceRow();
  void ShiftClickReorder(int row, int column);
  void ReadRetirementLogFlag();
  void LogRetirementChange();
  bool WriteLogPair();

  ui::Window window_;
  data::View view_;
  MeftList list_;
  // A header sort replaces the list's order; clearing it gives the list its
  // own order back, read again with force.
  classlib::SortHeaderClass sorter_;

  uint8_t company_switch_ = 0;        // "EmpXCia"
  std::string retired_switch_;        // the first character of "EmpRet" + user
  std::map<std::string, bool> self_service_;  // per employee, whether his record meets the user's filter
  int answer_ = 0;                    // the opening's answer (3: no vacation handling)
  int logged_request_ = 0;
  bool pair_written_ = false;  // the form wrote the pair with the row

  int list_feq_ = 0, select_ = 0, help_ = 0;
};

BrwMeft::BrwMeft() : ProcedureFrame(window_), view_(MEFT), list_(*this) {
  ui::Window& w = window_;
  w.SetTitle("Historia de retiros");
  w.AddString("?GLO:E_D", GLO.E_D, "@s20");
  w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
  int sheet = w.AddSheet("?CURRENTTAB");
  int tab = w.AddTab("?TAB:1", "Por Fecha", sheet);
  list_feq_ = w.AddList("?BROWSE:1", RetirementListFormat(), nullptr, tab);
  w[list_feq_].tip = "Browsing Records";
  select_ = w.AddButton("?Select:2", "&Seleccionar", "select.ico");
  InsertButton = w.AddButton("?Insert:3", "&Insertar", "A.ICO");
  ChangeButton = w.AddButton("?Change:3", "&Cambiar", "c.ico");
  DeleteButton = w.AddButton("?Delete:3", "&Borrar", "b.ico");
  CancelButton = w.AddButton("?Close", "Salir", "Exits.ico");
  help_ = w.AddButton("?Help", "Ayuda", "Ayuda.ico");
  SecurityName = "Kper:BrwMEFT_EMR";
  Kind = WindowKind::kBrowse;
  UpdateBrowse = &list_;
  for (data::TableBuffer* t : std::initializer_list<data::TableBuffer*>{
           &ASE, &A_EMP, &BCO, &CCF, &CNS, &CTB, &ECNC, &EMPZ, &MEFT, &REL, &SCI, &SEC, &VSV, &VSY, &WDUM, &WQBS,
           &EMV, &RSI, &DCT, &BCT, &BCU, &HSL, &CDT, &EMPV, &TNM, &EMPM, &VEP, &EDCT, &DTE, &DTS, &OFI, &PRO, &CNV,
           &LQE, &EMP, &ESE, &SER, &FEM})
    UseTable(*t);
  Controls = {"?Select:2", "?Insert:3", "?Change:3", "?Delete:3", "?Close", "?Help"};
  UpdateForm = [] { KPER_FRMMEFT_EMR(); };
}

// ---- the opening

int BrwMeft::AfterTablesOpen() {
  // The trace the priming of a new row writes to, open while the browse is.
  if (RRU.Open() != 0) return kLevelFatal;
  answer_ = 0;
  ReadSystemSettings();
  if (VSY.MNJ_VACACIONES.IsBlank()) {
    ui::MESSAGE("Defina Manejo de Vacaciones en Variables del sistema", "Revise Tabla Vsy", ui::Icon::kQuestion);
    answer_ = kNoVacationHandling;
  }
  std::string control = LEERVSV("Kper:ControlRet", 0, "Maneja control de Retirados Retirados", "Alfanumerica", "N");
  if (CLIP(control) == "S")
    (void)LEERVSV("Kper:CambiaRet" + CLIP(GLO.USUARIO.str()), 0, "Maneja control de Retirados Retirados",
                  "Alfanumerica", "N");
  return 0;
}

int BrwMeft::SetUpLists() {
  list_.Init(list_feq_, view_, MEFT, *this);
  list_.SelectControl = select_;
  list_.HideSelect = true;
  if (!list_.Selecting) window_.Hide(select_);
  if (Request != kViewRecord) {
    list_.InsertControl = InsertButton;
    list_.ChangeControl = ChangeButton;
    list_.DeleteControl = DeleteButton;
  }
  list_.AddSortOrder(MEFT.MEFTLLAVE2);
  RangeOnCurrentEmployee(list_, MEFT, "EMPLEADO");
  list_.SetFilter("(MEFT:TIPO = 'ADDEMR')");
  for (ui::UseVar v : std::initializer_list<ui::UseVar>{
           MEFT.F_INGRESO, MEFT.F_ANTIGUEDAD, MEFT.F_RETIRO, MEFT.F_JUBILADO, MEFT.DOCTO_IDENT, MEFT.OFICIO,
           MEFT.ESTADO, MEFT.TIPO_NOM, MEFT.CLASE_NOM, MEFT.AREA, MEFT.DPTO, MEFT.CCOSTO, MEFT.F_ULT_SALAR,
           MEFT.CNSHSL, MEFT.CLASE_DOCTO, MEFT.GRUPO, MEFT.SUBGRUPO, MEFT.HORARIO, MEFT.REL_LABORAL,
           MEFT.REL_SINDICAL, MEFT.UBICACION, MEFT.NIVEL, MEFT.SECCION, MEFT.SUC_CIA, MEFT.CLASE_EMP, MEFT.DIVISION,
           MEFT.SUBDIVISION, MEFT.PROYECTO, MEFT.PRODUCTO, MEFT.TIPO_COTIZANTE, MEFT.BANCO, MEFT.SUCURSAL,
           MEFT.CTA_BCO, MEFT.TP_CONTR, MEFT.F_VCMT_CONTR, MEFT.IDEMPLEADOOR, MEFT.EMPLEADO, MEFT.APELLIDO,
           MEFT.NOMBRE, MEFT.CNSMEFT})
    list_.AddField(v);
  AddItem(list_);
  toolbar().SetTarget(list_feq_);
  toolbar().SetHelpControl(help_);
  return 0;
}

int BrwMeft::AfterSetUp() {
  // The per-user data filter on employees: what it leaves in GLO.FILTRO_SELF
  // is what the row test enforces.
  KVF.SELFSV.Clear();
  KVF.SELFSV = "EMP";
  (void)O_VERSELFSV(0, 9);
  // Neither restored when the window opens nor kept when it closes.
  sorter_.Init(*this, list_, list_feq_, QueueFieldNames(), MEFT.MEFTLLAVE0, nullptr, "");
  return answer_;
}

// ---- the event loop

void BrwMeft::Ask() {
  ReadListParameters();
  ProcedureFrame::Ask();
}

// The filter switches and the photo settings the employee browse reads; the
// values nothing here consults are read all the same.
void BrwMeft::ReadListParameters() {
  const std::string user = CLIP(GLO.USUARIO.str());
  PhotoVariableCode = Cut(LEERVSV("MEFT:Foto", 0, "Foto del Empleado", "Alfanumerica", ""), 60);
  company_switch_ = static_cast<uint8_t>(
      static_cast<long>(TextToNumber(LEERVSV("EmpXCia", 0, "Empleados por Compania", "Numerica", "0"))));
  std::string retired =
      Cut(LEERVSV("EmpRet", 0, "Ver Empleados Retirados por Condicion del Usuario ", "Alfanumerica", ""), 20);
  (void)LEERVSV("MEFT:SegCtl", 0, "Ver Empleados Selfservice por Condicion de Controles ", "Alfanumerica", "N");
  retired_switch_ = "N";
  EmployeePhotoRight = "N";
  if (!CLIP(PhotoVariableCode.str()).empty())
    EmployeePhotoRight =
        Cut(LEERVSV("MEFT:Foto" + user, 0, "Verifica si el Usuario puede ver la foto", "Alfanumerica", "S"), 20);
  if (!CLIP(retired).empty())
    retired_switch_ = Cut(
        LEERVSV("EmpRet" + user, 0, "Verifica si el Usuario Ve o No  Empleados Retirados ", "Alfanumerica", "S"), 1);
  (void)LEERVSV("MEFT:CuentaCXP", 0, "Cuenta por pagar empleado", "Alfanumerica", "220501");
  (void)LEERVSV("MEFT:CuentaCXC", 0, "Cuenta por cobrar empleado", "Alfanumerica", "130505");
  (void)LEERVSV("EmpXCont", 0, "Empleado por Contrato", "Alfanumerica", "S");
  (void)LEERVSV("Kexp:NativaMCH", 0, "Exportacion Nativa 1-Korvelan,2-GregPlain", "Numerica", "");
}

int BrwMeft::TakeEvent() {
  // The header sorter sees every event first.
  if (sorter_.TakeEvents()) return kLevelNotify;
  return ProcedureFrame::TakeEvent();
}

void BrwMeft::SetAlerts() {
  ProcedureFrame::SetAlerts();
  sorter_.SetAlerts();
  window_.Alert(ui::kShiftMouseLeft);
}

int BrwMeft::TakeFieldEvent() {
  const ui::Event& e = event();
  if (e.kind == ui::EventKind::kAccepted && e.field == DeleteButton && DeleteButton) {
    ui::MESSAGE("Registro de los Retiros no se borran ", "Atencion", ui::Icon::kInformation);
    return kLevelNotify;
  }
  return ProcedureFrame::TakeFieldEvent();
}

int BrwMeft::TakeWindowEvent() {
  const ui::Event& e = event();
  if (e.kind == ui::EventKind::kAlertKey && e.field == list_feq_ && e.keycode == ui::kShiftMouseLeft) {
    ShiftClickReorder(e.row, e.column);
    return kLevelNotify;
  }
  return ProcedureFrame::TakeWindowEvent();
}

// Shift and a click on the first visible line orders the list by the column
// under the pointer; the seniority column orders it by surname.
void BrwMeft::ShiftClickReorder(int row, int column) {
  if (row != 1 || column < 1) return;
  std::string field = sorter_.FieldOfColumn(column);
  if (UPPER(field) == "MEFT:F_ANTIGUEDAD") field = "MEFT:APELLIDO";
  if (field.empty()) return;
  auto terms = data::OrderToSql("+" + field, view_, nullptr);
  if (!terms) return;
  list_.Q().clear();
  view_.SetOrder(std::move(*terms));
  Reset(true);
}

// ---- the update dispatcher

int BrwMeft::Run(int number, int request) {
  request = LookupRequest(number, request);
  logged_request_ = request;
  pair_written_ = false;
  ReadRetirementLogFlag();
  int answer = kRequestCancelled;
  if (Request == kViewRecord) {
    // A browse opened for viewing opens no form.
    GLOBALRESPONSE = answer;
  } else {
    GLOBALREQUEST = request;
    // The form writes the pair in the transaction of the row.
    AuditHandOver pair("MEFT", [this] { return WriteLogPair(); });
    KPER_FRMMEFT_EMR();
    answer = GLOBALRESPONSE;
  }
  LogRetirementChange();
  return answer;
}

void BrwMeft::ReadRetirementLogFlag() {
  GLO.STRING = "";
  LogSetting = PadRight(SUB(LEERSFL("MEFT", 0), 1, 18), 18);
  BeforeImage = MEFT.Image();
  if (logged_request_ == kInsertRecord) BeforeImage.assign(MEFT.record_size(), ' ');
}

// The pair compares whole rows but logs each row's first 1,500 bytes, as
// every audit entry of the suite: a change past them logs two equal images.
bool BrwMeft::WriteLogPair() {
  if (CLIP(LogSetting).empty()) return true;
  AfterImage = MEFT.Image();
  if (BeforeImage == AfterImage && logged_request_ != kDeleteRecord) return true;
  pair_written_ = true;
  const std::string user = KVF.USUARIO.str();
  bool before = MAKELOG(LogSetting, "MEFT", LogImage(BeforeImage), 9, user, TODAY(), CLOCK());
  bool after = MAKELOG(LogSetting, "MEFT", LogImage(AfterImage), logged_request_, user, TODAY(), CLOCK());
  return before && after;
}

// After the form: the pair of a row it saved, unless it wrote it already.
void BrwMeft::LogRetirementChange() {
  if (CLIP(LogSetting).empty() || pair_written_) return;
  AfterImage = MEFT.Image();
  if (GLOBALRESPONSE != kRequestCompleted) return;
  (void)WriteLogPair();
}

// ---- the closing

int BrwMeft::Kill() {
  const bool opened = tables_open();
  int rc = ProcedureFrame::Kill();
  if (rc) return rc;
  if (opened) {
    RRU.Close();
    sorter_.Kill();
  }
  return 0;
}

// ---- the row test

int BrwMeft::RowFilter() {
  if (company_switch_ != 0 && !(MEFT.COMPANIA == GLO.COMPANIA)) return classlib::kRecordFiltered;
  if (UPPER(retired_switch_) == "S" && !MEFT.ESTADO.IsBlank()) return classlib::kRecordFiltered;
  return CheckSelfServiceRow() ? classlib::kRecordOk : classlib::kRecordFiltered;
}

// Whether the employee of the row, as his record stands now, meets the
// user's data filter. The list holds one employee's rows: the database is
// asked once per reading of the list, not once per row.
bool BrwMeft::CheckSelfServiceRow() {
  const std::string condition = CLIP(GLO.FILTRO_SELF.str());
  if (condition.empty()) return true;
  const std::string employee = CLIP(MEFT.EMPLEADO.str());
  auto known = self_service_.find(employee);
  if (known != self_service_.end()) return known->second;
  const std::string statement = Cut(
      " SELECT * FROM EMP  WHERE  EMP.EMPLEADO = " + FNSQLFMT(MEFT.EMPLEADO.str()) + " AND " + condition, 10039);
  if (WQBS.SQL(CLIP(statement)) != 0) {
    if (ui::HasDisplay()) ui::CurrentDisplay().SetClipboard(CLIP(statement));
    STOP(std::to_string(WQBS.ErrorCode()) + " WQBS " + WQBS.FileError());
    return false;
  }
  bool ok = WQBS.Next() == 0;
  self_service_[employee] = ok;
  return ok;
}

// ---- the list's operations

// The user's data filter is a condition on employees: it is enforced by the
// row test, never set on this view of retirement rows.
int MeftList::ApplyFilter() {
  owner_.ForgetSelfServiceAnswers();
  return BrowseClass::ApplyFilter();
}

int MeftList::ValidateRecord() {
  int rc = BrowseClass::ValidateRecord();
  if (rc != classlib::kRecordOk) return rc;
  return owner_.RowFilter();
}

int MeftList::SetSort(int order, bool force) {
  int rc = BrowseClass::SetSort(order, force);
  if (order != last_order_) owner_.ClearHeaderSort();
  last_order_ = order;
  return rc;
}

void MeftList::SetQueueRecord() {
  GLO.NOMBRE = Cut(CLIP(MEFT.APELLIDO.str()) + " " + CLIP(MEFT.NOMBRE.str()), 35);
  BrowseClass::SetQueueRecord();
  ui::CellColors colors;
  // A derived employee's row: the cell of his original is light yellow.
  if (!CLIP(MEFT.IDEMPLEADOOR.str()).empty()) colors.background = 0x0080FFFF;
  SetColors(static_cast<int>(kOriginalColumn), colors);
}

}  // namespace

void KPER_BRWMEFT_EMR() { RunProcedure<BrwMeft>(); }

KPER_EXPORT("KPER:BRWMEFT_EMR", "Historia de retiros", [] { KPER_BRWMEFT_EMR(); });

}  // namespace kper
