#include "register/xper_brwemp.h"

#include <algorithm>
#include <array>
#include <set>

#include "frame/kper_init.h"
#include "frame/exports.h"
#include "frame/module_globals.h"
#include "frame/procedure_frame.h"
#include "frame/system_settings.h"
#include "platform/classlib/browse.h"
#include "platform/classlib/header_sort.h"
#include "platform/classlib/query_list.h"
#include "platform/data/filter_sql.h"
#include "platform/runtime/expression.h"
#include "platform/runtime/stop.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/display.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/list_format.h"
#include "platform/ui/message.h"
#include "register/employee_post_update.h"
#include "register/structure_fields.h"
#include "register/xper_frmemp.h"
#include "register/xpre_mnudatos.h"
#include "state_changes/xpre_wnnov.h"

namespace kper {

namespace {

// ---- the window

// The list's columns: header, width (dialog units, 0 hidden), justification,
// picture, queue field, header justification, colours.
struct ColumnDef {
  const char* header;
  int width;
  char align;
  const char* picture;
  const char* field;
  char header_align;
  bool colors;
};
constexpr std::array<ColumnDef, 41> kColumns = {{
    {"Empleado", 43, 'L', "@s20", "EMP:EMPLEADO", 'L', false},
    {"Apellido", 0, 'L', "@s25", "EMP:APELLIDO", 'L', false},
    {"Nombre", 0, 'L', "@s25", "EMP:NOMBRE", 'L', false},
    {"Apellido         Nombre", 104, 'L', "@s35", "GLO:NOMBRE", 'L', false},
    {"Ingreso", 40, 'R', "@d6.", "EMP:F_INGRESO", 'C', false},
    {"Antigüedad", 40, 'R', "@d6.", "EMP:F_ANTIGUEDAD", 'C', false},
    {"Retiro", 40, 'R', "@d6.", "EMP:F_RETIRO", 'C', false},
    {"Jubilación", 40, 'L', "@d6.", "EMP:F_JUBILADO", 'C', false},
    {"Documento de Identidad", 42, 'L', "@s20", "EMP:DOCTO_IDENT", 'L', false},
    {"Oficio", 30, 'L', "@s12", "EMP:OFICIO", 'L', false},
    {"Estado", 19, 'L', "@s1", "EMP:ESTADO", 'L', false},
    {"Tipo Nomina", 16, 'L', "@s2", "EMP:TIPO_NOM", 'L', false},
    {"Clase", 8, 'L', "@s2", "EMP:CLASE_NOM", 'L', false},
    {"Area", 19, 'L', "@s4", "EMP:AREA", 'L', false},
    {"Departamento", 24, 'L', "@s3", "EMP:DPTO", 'L', false},
    {"Centro de Costo", 23, 'L', "@s6", "EMP:CCOSTO", 'L', false},
    {"Fecha", 40, 'L', "@d6.", "EMP:F_ULT_SALAR", 'L', false},
    {"Consecutivo", 56, 'R', "@n-14", "EMP:CNSHSL", 'L', false},
    {"Clase Documento de Identidad", 14, 'L', "@s1", "EMP:CLASE_DOCTO", 'L', false},
    {"Grupo", 64, 'L', "@s16", "EMP:GRUPO", 'L', false},
    {"Subgrupo", 64, 'L', "@s16", "EMP:SUBGRUPO", 'L', false},
    {"Horario", 8, 'L', "@s2", "EMP:HORARIO", 'L', false},
    {"Relación Laboral", 8, 'L', "@s2", "EMP:REL_LABORAL", 'L', false},
    {"Relación Sindical", 8, 'L', "@s2", "EMP:REL_SINDICAL", 'L', false},
    {"Ubicacion Geografica", 64, 'L', "@s16", "EMP:UBICACION", 'L', false},
    {"Nivel", 64, 'L', "@s16", "EMP:NIVEL", 'L', false},
    {"Seccion", 64, 'L', "@s16", "EMP:SECCION", 'L', false},
    {"Sucursal", 64, 'L', "@s16", "EMP:SUC_CIA", 'L', false},
    {"Clase de Empleado", 80, 'L', "@s20", "EMP:CLASE_EMP", 'L', false},
    {"Division", 80, 'L', "@s20", "EMP:DIVISION", 'L', false},
    {"Subdivision", 80, 'L', "@s20", "EMP:SUBDIVISION", 'L', false},
    {"Proyecto", 80, 'L', "@s20", "EMP:PROYECTO", 'L', false},
    {"Producto", 64, 'L', "@s16", "EMP:PRODUCTO", 'L', false},
    {"Tipo de Cotizante", 80, 'L', "@s20", "EMP:TIPO_COTIZANTE", 'L', false},
    {"Banco", 8, 'L', "@s2", "EMP:BANCO", 'L', false},
    {"Sucursal", 8, 'L', "@s2", "EMP:SUCURSAL", 'L', false},
    {"Cuenta Banco", 60, 'L', "@s15", "EMP:CTA_BCO", 'L', false},
    {"Tipo de Contrato", 8, 'L', "@s2", "EMP:TP_CONTR", 'L', false},
    {"Fecha Vencimiento del Contrato", 40, 'L', "@d6.", "EMP:F_VCMT_CONTR", 'L', false},
    {"Numero del Contrato :", 80, 'L', "@s20", "EMP:NROCONTRATO", 'L', false},
    {"Empleado Original", 80, 'L', "@s20", "EMP:IDEMPLEADOOR", 'L', true},
}};

std::string EmployeeListFormat() {
  std::vector<ui::ListColumnSpec> columns;
  for (const ColumnDef& c : kColumns) columns.push_back({c.header, c.width, c.align, c.picture, c.header_align, c.colors});
  return ui::ListFormatText(columns, {{5, 8, "Fecha de"}, {12, 13, "Nómina"}, {17, 18, "Ultimo Salario"}});
}

std::vector<std::string> ColumnFieldNames() {
  std::vector<std::string> names;
  for (const ColumnDef& c : kColumns) names.emplace_back(c.field);
  return names;
}

// The sort tabs: caption, the order each chooses (registered in this order
// number), the locator's prompt, picture and status text.
struct TabDef {
  const char* caption;
  const char* locator;
  const char* prompt;
  const char* picture;
  const char* status;
};
constexpr std::array<TabDef, 8> kTabs = {{
    {"Por Empleado", "?EMP:EMPLEADO", "Empleado :", "@s20", "Código Empleado"},
    {"Por Apellido", "?EMP:APELLIDO", "Apellido :", "@s25", "Apellido"},
    {"Por Oficio", "?EMP:OFICIO", "Oficio :", "@s8", "Oficio"},
    {"Por Nomina", "?EMP:TIPO_NOM", "Nómina :", "@s2", "Tipo de Nómina Quincenal \\ Mes"},
    {"Por Departamento", "?EMP:DPTO", "Departamento :", "@s3", "Departamento"},
    {"Por Centro Costo", "?EMP:CCOSTO", "Centro de Costo :", "@s6", "Centro de Costo"},
    {"Por Area", "?EMP:AREA", "Area :", "@s4", "Area"},
    {"Por Documento", "?EMP:DOCTO_IDENT", "Identidad :", "@s20", "Documento de Identidad"},
}};

// The order of a tab (1-based): tab 1 is the code order, registered last.
int OrderOfTab(int tab) { return tab >= 2 && tab <= 8 ? tab - 1 : 8; }

ui::UseVar TabVariable(int tab) {
  switch (tab) {
    case 2: return EMP.APELLIDO;
    case 3: return EMP.OFICIO;
    case 4: return EMP.TIPO_NOM;
    case 5: return EMP.DPTO;
    case 6: return EMP.CCOSTO;
    case 7: return EMP.AREA;
    case 8: return EMP.DOCTO_IDENT;
    default: return EMP.EMPLEADO;
  }
}

class BrwEmp;

// ---- the list

class EmpList : public classlib::BrowseClass {
 public:
  explicit EmpList(BrwEmp& owner) : owner_(owner) {}
  int ApplyFilter() override;
  int ValidateRecord() override;
  void BeforeValidateRecords(const std::vector<data::ViewRow>& rows) override;
  int ResetSort(bool force) override;
  void SetQueueRecord() override;
  int SetSort(int order, bool force) override;
  int TakeNewSelection() override;
  int TakeLocate(int entry_feq) override;

 private:
  BrwEmp& owner_;
  int last_order_ = 0;  // a fresh window counts as order 0
};

// The header sorter: the name column sorts by surname, then name, upper-cased.
class EmpSortHeader : public classlib::SortHeaderClass {
 public:
  explicit EmpSortHeader(BrwEmp& owner) : owner_(owner) {}

 protected:
  bool IsSortable(int column) override;
  std::string SortExpression(int column, const std::string& sign) override;
  void ApplySortExpression(const std::string& expression) override;

 private:
  BrwEmp& owner_;
};

// ---- the window manager

class BrwEmp : public ProcedureFrame {
 public:
  explicit BrwEmp(const std::string& argument);

  using ProcedureFrame::Run;
  int Run(int number, int request) override;
  int Init() override;
  int Kill() override;
  void Ask() override;
  int TakeEvent() override;
  int TakeFieldEvent() override;
  int TakeWindowEvent() override;
  void SetAlerts() override;

  // ---- what the list asks of its procedure
  void ApplySearchFilter();
  void AddFilterConditions();
  int RowFilter();
  void CheckSearchCondition(const std::vector<data::ViewRow>& rows);
  void ShowEmployeePhoto();
  int TabLocator(int tab) const { return locators_[static_cast<std::size_t>(tab - 1)]; }
  int CurrentTab() const {
    int t = window_[sheet_].selection;
    return t >= 1 && t <= 8 ? t : 1;
  }
  EmpList& list() { return list_; }
  void ClearHeaderSort() { sorter_.ClearSort(); }

 protected:
  void AfterBaseInit() override;
  int AfterTablesOpen() override;
  int SetUpLists() override;
  int AfterSetUp() override;

 private:
  void ReadListParameters();
  void ApplySelfServiceFilter();
  void ReentryReviewMode();
  void EnableSearchButton();
  void CheckRestrictedList();
  bool MatchSearchCondition();
  void ShiftClickReorder(int row, int column);
  // The accepted control's steps before and after the class library's handling.
  int BeforeAccepted(int feq);
  void AfterAccepted(int feq);
  // The employee of the current row into EMP; false (with the message) when he is gone.
  bool FetchCurrentEmployee();
  std::string CurrentRowCode() const;
  void LoadSelectedRow();
  bool ReentryReview() const { return UPPER(CLIP(in_solicitado_.str())) == "C"; }

  ui::Window window_;
  data::View view_;
  EmpList list_;
  EmpSortHeader sorter_;
  classlib::QueryListClass query_;
  EmployeeUpdateState state_;

  std::string argument_;
  String<1> in_solicitado_;
  String<20> in_empleado_;
  std::string search_condition_;     // up to 2,047 characters, from the configuration only
  // The codes of the rows being tested, and those among them that meet the
  // search condition, asked of the database in one statement.
  std::set<std::string> checked_codes_, matching_codes_;
  uint8_t usabsq_ = 0;               // the search switch
  uint8_t company_switch_ = 0;       // "EmpXCia"
  std::string retired_switch_ = "N"; // "EmpRet" + user
  std::string retired_control_;      // "Kper:ControlRet"
  std::string change_retired_ = "    ";  // "Kper:CambiaRet" + user
  std::string close_on_state_change_;    // "Kper:MnjCtrolEMP"
  int restricted_ = 0;
  int answer_ = 0;
  bool rru_open_ = false;
  bool bound_ = false;

  int image_ = 0, list_feq_ = 0, select_ = 0, insert_ = 0, change_ = 0, delete_ = 0, sheet_ = 0, close_ = 0,
      help_ = 0, button7_ = 0, button8_ = 0, usabsq_feq_ = 0, query_button_ = 0;
  std::array<int, 8> locators_{};
};

BrwEmp::BrwEmp(const std::string& argument)
    : ProcedureFrame(window_), view_(EMP), list_(*this), sorter_(*this), argument_(argument) {
  in_solicitado_.Clear();
  in_empleado_.Clear();
  window_.SetTitle("Empleados");
  image_ = window_.AddImage("?IMAGE1");
  list_feq_ = window_.AddList("?BROWSE:1", EmployeeListFormat(), nullptr);
  window_.AddString("?EMP:SUC_CIA", EMP.SUC_CIA, "@s16");
  select_ = window_.AddButton("?SELECT:2", "&Seleccionar", "select.ico");
  insert_ = window_.AddButton("?INSERT:3", "&Insertar", "A.ICO");
  change_ = window_.AddButton("?CHANGE:3", "&Cambiar", "c.ico");
  delete_ = window_.AddButton("?DELETE:3", "&Borrar", "b.ico");
  sheet_ = window_.AddSheet("?CURRENTTAB");
  for (std::size_t i = 0; i < kTabs.size(); ++i) {
    const TabDef& t = kTabs[i];
    const int tab_number = static_cast<int>(i) + 1;
    int tab = window_.AddTab("?TAB:" + std::to_string(tab_number), t.caption, sheet_);
    if (tab_number == 1) window_.AddString("?KVF:N_SPID", KVF.N_SPID, "@n-14", tab);
    window_.AddPrompt(std::string(t.locator) + ":PROMPT", t.prompt, tab);
    locators_[i] = window_.AddEntry(t.locator, TabVariable(tab_number), t.picture, tab);
    window_[locators_[i]].tip = t.status;
    if (tab_number == 4) {
      int clase = window_.AddEntry("?EMP:CLASE_NOM", EMP.CLASE_NOM, "@s2", tab);
      window_[clase].tip = "Clase de Nómina - Empleados - OB";
    }
  }
  close_ = window_.AddButton("?CLOSE", "Salir", "Exits.ico");
  help_ = window_.AddButton("?HELP", "Ayuda", "Ayuda.ico");
  button7_ = window_.AddButton("?BUTTON7", "Novedades");
  button8_ = window_.AddButton("?BUTTON8", "Datos Complementarios", "datosComplementarios.ico");
  usabsq_feq_ = window_.AddCheck("?LOC:USABSQ", "Utiliza Busquedad ?", usabsq_, "1", "0");
  query_button_ = window_.AddButton("?QUERY", "Bús&queda");

  SecurityName = "Xper:BrwEMP";
  Kind = WindowKind::kBrowse;
  InsertButton = insert_;
  ChangeButton = change_;
  DeleteButton = delete_;
  CancelButton = close_;
  UpdateBrowse = &list_;
  for (data::TableBuffer* t : std::initializer_list<data::TableBuffer*>{
           &A_EMP, &BCO, &CCF, &CDT, &CNS, &CTB, &ECNC, &EMPZ, &REL, &SCI, &SEC, &VSV, &VSY, &WDUM, &WQBS,
           &EMV, &RSI, &DCT, &BCT, &BCU, &HSL, &EMPV, &TNM, &EMPM, &VEP, &EDCT, &DTE, &DTS, &OFI, &PRO, &CNV,
           &LQE, &DTUP, &TRC, &EMP})
    UseTable(*t);
  Controls = {"?Select:2",     "?Insert:3",   "?Change:3",   "?Delete:3",     "?EMP:EMPLEADO", "?EMP:APELLIDO",
              "?EMP:OFICIO",   "?EMP:CLASE_NOM", "?EMP:TIPO_NOM", "?EMP:DPTO",  "?EMP:CCOSTO",   "?EMP:AREA",
              "?EMP:DOCTO_IDENT", "?Close",    "?Help",       "?Button7",      "?Button8",      "?Query"};
}

// ---- the opening

int BrwEmp::Init() {
  answer_ = 0;
  return ProcedureFrame::Init();
}

void BrwEmp::AfterBaseInit() {
  BIND("glo:nombre", GLO.NOMBRE);
  bound_ = true;
}

int BrwEmp::AfterTablesOpen() {
  in_solicitado_ = SUB(argument_, 1, 1);
  in_empleado_ = SUB(argument_, 2, 20);
  // The trace file stays open with the window, for the windows it opens.
  rru_open_ = RRU.Open() == kAsciiOk;

  // The system settings: a browse without the vacation handling set ends
  // after its set-up.
  ReadSystemSettings();
  if (CLIP(VSY.MNJ_VACACIONES.str()).empty()) {
    ui::MESSAGE("Defina Manejo de Vacaciones en Variables del sistema", "Revise Tabla Vsy", ui::Icon::kQuestion);
    answer_ = kLevelFatal;
  }

  usabsq_ = 0;
  LoadDimensionNameQueue(state_);
  state_.mode = in_solicitado_.str();
  const std::string user = CLIP(GLO.USUARIO.str());
  retired_control_ = Cut(LEERVSV("Kper:ControlRet", 0, "Maneja control de Retirados Retirados", "Alfanumerica", "N"), 4);
  if (CLIP(retired_control_) == "S")
    change_retired_ = PadRight(
        Cut(LEERVSV("Kper:CambiaRet" + user, 0, "Maneja control de Retirados Retirados", "Alfanumerica", "N"), 4), 4);
  close_on_state_change_ =
      Cut(LEERVSV("Kper:MnjCtrolEMP", 0, "Muestra BrwEMP en Reingreso de Empleados", "Alfanumerica", "S"), 1);
  LoadOrgHierarchyQueue();

  // The list's own set-up.
  list_.Init(list_feq_, view_, EMP, *this);
  list_.SelectControl = select_;
  if (!list_.Selecting) window_.Hide(select_);
  if (Request != kViewRecord) {
    list_.InsertControl = insert_;
    list_.ChangeControl = change_;
    list_.DeleteControl = delete_;
  }
  return 0;
}

int BrwEmp::SetUpLists() {
  query_.Init(view_, CurrentSettings(), "Xper:BrwEMP");
  query_.SetQuickQueries("QkQBE.ico", "QkLoad.ico");
  for (const ColumnDef& c : kColumns)
    if (std::string(c.field).rfind("EMP:", 0) == 0) query_.AddItem(c.field, c.header, c.picture);

  const data::KeyRef keys[] = {EMP.EMPLLAVE5, EMP.EMPLLAVE1, EMP.EMPLLAVE2, EMP.EMPLLAVE3,
                               EMP.EMPLLAVE4, EMP.EMPLLAVE6, EMP.EMPLLAVE7, EMP.EMPLLAVE};
  for (std::size_t i = 0; i < 8; ++i) {
    int order = list_.AddSortOrder(keys[i]);
    int tab = i == 7 ? 1 : static_cast<int>(i) + 2;
    list_.AddLocator(order, TabLocator(tab), TabVariable(tab));
  }
  for (ui::UseVar v : std::initializer_list<ui::UseVar>{
           EMP.EMPLEADO, EMP.APELLIDO, EMP.NOMBRE, GLO.NOMBRE, EMP.F_INGRESO, EMP.F_ANTIGUEDAD, EMP.F_RETIRO,
           EMP.F_JUBILADO, EMP.DOCTO_IDENT, EMP.OFICIO, EMP.ESTADO, EMP.TIPO_NOM, EMP.CLASE_NOM, EMP.AREA, EMP.DPTO,
           EMP.CCOSTO, EMP.F_ULT_SALAR, EMP.CNSHSL, EMP.CLASE_DOCTO, EMP.GRUPO, EMP.SUBGRUPO, EMP.HORARIO,
           EMP.REL_LABORAL, EMP.REL_SINDICAL, EMP.UBICACION, EMP.NIVEL, EMP.SECCION, EMP.SUC_CIA, EMP.CLASE_EMP,
           EMP.DIVISION, EMP.SUBDIVISION, EMP.PROYECTO, EMP.PRODUCTO, EMP.TIPO_COTIZANTE, EMP.BANCO, EMP.SUCURSAL,
           EMP.CTA_BCO, EMP.TP_CONTR, EMP.F_VCMT_CONTR, EMP.NROCONTRATO, EMP.IDEMPLEADOOR})
    list_.AddField(v);

  // The query control compares without regard to case; the toolbar acts on the list.
  query_.SetCaseBlind(true);
  toolbar().SetTarget(list_feq_);
  toolbar().SetHelpControl(help_);
  EnableSearchButton();
  return 0;
}

int BrwEmp::AfterSetUp() {
  ApplySelfServiceFilter();
  if (ReentryReview()) ReentryReviewMode();
  window_.ShowValues();
  sorter_.Init(*this, list_, list_feq_, ColumnFieldNames(), EMP.EMPLLAVE, CurrentSettings(), SecurityName);
  sorter_.SetAlerts();
  return answer_;
}

void BrwEmp::ApplySelfServiceFilter() {
  search_condition_.clear();
  KVF.SELFSV.Clear();
  KVF.SELFSV = "EMP";
  if (O_VERSELFSV(0, 9) == 0 && !CLIP(GLO.FILTRO_SELF.str()).empty())
    search_condition_ = Cut(CLIP(GLO.FILTRO_SELF.str()), 2047);
}

void BrwEmp::ReentryReviewMode() {
  for (int feq : {usabsq_feq_, insert_, delete_, button7_, button8_, query_button_}) window_.Hide(feq);
  // Hidden, so not reachable from the list either.
  list_.InsertControl = 0;
  list_.DeleteControl = 0;
  list_.KillPopup();
  window_.SetText(close_, "Seguir");
  window_.SetTitle("Registro de Empleado por Reingreso");
  const std::string code = "EMPLEADO = " + FNSQLFMT(in_empleado_.str());
  search_condition_ = Cut(CLIP(search_condition_).empty() ? code : CLIP(search_condition_) + " AND " + code, 2047);
}

void BrwEmp::EnableSearchButton() {
  window_.Disable(query_button_);
  if (usabsq_ == 1) window_.Enable(query_button_);
  window_.ShowValues();
}

// ---- the event loop

void BrwEmp::Ask() {
  ReadListParameters();
  ReadPostUpdateParameters(state_);
  ProcedureFrame::Ask();
}

void BrwEmp::ReadListParameters() {
  const std::string user = CLIP(GLO.USUARIO.str());
  PhotoVariableCode = Cut(LEERVSV("Emp:Foto", 0, "Foto del Empleado", "Alfanumerica", ""), 60);
  company_switch_ = static_cast<uint8_t>(
      static_cast<long>(TextToNumber(LEERVSV("EmpXCia", 0, "Empleados por Compania", "Numerica", "0"))));
  std::string retired = Cut(
      LEERVSV("EmpRet", 0, "Ver Empleados Retirados por Condicion del Usuario ", "Alfanumerica", ""), 20);
  (void)LEERVSV("Emp:SegCtl", 0, "Ver Empleados Selfservice por Condicion de Controles ", "Alfanumerica", "N");
  retired_switch_ = "N";
  EmployeePhotoRight = "N";
  if (!CLIP(PhotoVariableCode.str()).empty())
    EmployeePhotoRight =
        Cut(LEERVSV("Emp:Foto" + user, 0, "Verifica si el Usuario puede ver la foto", "Alfanumerica", "S"), 20);
  if (!CLIP(retired).empty())
    retired_switch_ = Cut(
        LEERVSV("EmpRet" + user, 0, "Verifica si el Usuario Ve o No  Empleados Retirados ", "Alfanumerica", "S"), 1);
}

int BrwEmp::TakeEvent() {
  // The header sorter sees every event first.
  if (sorter_.TakeEvents()) return kLevelNotify;
  return ProcedureFrame::TakeEvent();
}

void BrwEmp::SetAlerts() {
  sorter_.SetAlerts();
  ProcedureFrame::SetAlerts();
  window_.Alert(ui::kShiftMouseLeft);
}

int BrwEmp::TakeFieldEvent() {
  const ui::Event e = event();
  if (e.kind == ui::EventKind::kAccepted) {
    // Enter on the list changes the employee through the Change button, so
    // that its own checks run.
    if (e.field == list_feq_ && !list_.Selecting) {
      ShowEmployeePhoto();
      if (list_.ChangeControl && window_.IsUsable(list_.ChangeControl))
        window_.Post(ui::EventKind::kAccepted, list_.ChangeControl);
      return kLevelNotify;
    }
    int rc = BeforeAccepted(e.field);
    if (rc) return rc;
  }
  int rc = ProcedureFrame::TakeFieldEvent();
  if (e.kind == ui::EventKind::kAccepted) AfterAccepted(e.field);
  return rc;
}

int BrwEmp::TakeWindowEvent() {
  const ui::Event& e = event();
  if (e.kind == ui::EventKind::kAlertKey && e.field == list_feq_) {
    if (e.keycode == ui::kMouseLeft2 && !list_.Selecting) {
      if (list_.ChangeControl && window_.IsUsable(list_.ChangeControl))
        window_.Post(ui::EventKind::kAccepted, list_.ChangeControl);
      return kLevelNotify;
    }
    if (e.keycode == ui::kShiftMouseLeft) {
      ShiftClickReorder(e.row, e.column);
      return kLevelNotify;
    }
  }
  return ProcedureFrame::TakeWindowEvent();
}

int BrwEmp::BeforeAccepted(int feq) {
  if (feq == change_) {
    LoadSelectedRow();
    CheckRestrictedList();
    if (restricted_ == 1) return kLevelNotify;
    if (CLIP(change_retired_) == "N" && !EMP.ESTADO.IsBlank()) return kLevelNotify;
    return 0;
  }
  if (feq == delete_) {
    ui::MESSAGE("Empleados NO SE BORRAN ", "Atencion", ui::Icon::kInformation);
    return kLevelNotify;
  }
  if (feq == button7_) {
    if (!FetchCurrentEmployee()) return kLevelNotify;
    CheckRestrictedList();
    if (restricted_ == 1) return kLevelNotify;
    GLO.NOMBRE = CLIP(EMP.APELLIDO.str()) + " " + CLIP(EMP.NOMBRE.str());
    GLO.EMPLEADO = EMP.EMPLEADO;
    GLO.E_D = EMP.EMPLEADO;
    Update();
    if (UPPER(CLIP(close_on_state_change_)) == "S") {
      // The browse closes as soon as the state-change window returns.
      window_.Post(ui::EventKind::kCloseWindow);
      XPRE_WNNOV();
    } else {
      XPRE_WNNOV();
      Reset(true);
    }
    return kLevelNotify;
  }
  if (feq == button8_) {
    if (!FetchCurrentEmployee()) return kLevelNotify;
    GLO.NOMBRE = CLIP(EMP.APELLIDO.str()) + " " + CLIP(EMP.NOMBRE.str());
    GLO.EMPLEADO = EMP.EMPLEADO;
    Update();
    ReadEmployeeLogFlag(state_, false);
    // The menu's employee form changes him only where this browse's Change would.
    const bool retired_locked = CLIP(change_retired_) == "N" && !EMP.ESTADO.IsBlank();
    EmployeeFormRequest = RightsSum > 0 && ChangeRight != 0 && !retired_locked ? kChangeRecord : kViewRecord;
    XPRE_MNUDATOS();
    if (EmployeeChangedFlag == 1) {
      GLOBALRESPONSE = kRequestCompleted;
      state_.request = kChangeRecord;
      AfterEmployeeUpdate(state_);
      state_.request = 0;
    }
    Reset(true);
    return kLevelNotify;
  }
  return 0;
}

void BrwEmp::AfterAccepted(int feq) {
  if (feq == close_) {
    Update();
    RehireResult = ReentryReview() ? "1" : "0";
  } else if (feq == usabsq_feq_) {
    EnableSearchButton();
    view_.SetSqlFilter("");
    Reset(true);
  } else if (feq == query_button_) {
    Update();
    if (query_.Ask()) {
      list_.ApplyFilter();
      list_.ResetQueue(false);
    }
  }
}

// ---- the update call

int BrwEmp::Run(int number, int request) {
  request = LookupRequest(number, request);
  state_.request = request;
  ReadEmployeeLogFlag(state_, request == kInsertRecord);
  int answer = kRequestCancelled;
  if (Request == kViewRecord) {
    // A browse opened for viewing opens no form; the sequence sees a cancel.
    GLOBALRESPONSE = answer;
  } else {
    GLOBALREQUEST = request;
    // The form writes the employee's audit pair in the transaction of his record.
    EmployeeAuditHandOver pair([this] { return LogEmployeeUpdate(state_, true); });
    XPER_FRMEMP(in_solicitado_.str());
    answer = GLOBALRESPONSE;
  }
  AfterEmployeeUpdate(state_);
  return answer;
}

// ---- the closing

int BrwEmp::Kill() {
  const bool opened = tables_open();
  int rc = ProcedureFrame::Kill();
  if (rc) return rc;
  if (rru_open_) RRU.Close();
  rru_open_ = false;
  if (opened) sorter_.Kill();
  if (bound_) UNBIND("glo:nombre");
  bound_ = false;
  return 0;
}

// ---- routines

std::string BrwEmp::CurrentRowCode() const {
  int s = list_.selection();
  const auto& q = list_.Q();
  if (s < 1 || static_cast<std::size_t>(s) > q.size() || q[static_cast<std::size_t>(s - 1)].cells.empty()) return {};
  return q[static_cast<std::size_t>(s - 1)].cells[0];
}

void BrwEmp::LoadSelectedRow() {
  int s = list_.selection();
  const auto& q = list_.Q();
  if (s >= 1 && static_cast<std::size_t>(s) <= q.size()) view_.Load(q[static_cast<std::size_t>(s - 1)].position);
}

bool BrwEmp::FetchCurrentEmployee() {
  EMP.Clear();
  EMP.EMPLEADO = CurrentRowCode();
  if (EMP.TryFetch(EMP.EMPLLAVE) == 0) return true;
  ui::MESSAGE("Empleado no encontrado", "Atencion", ui::Icon::kQuestion);
  return false;
}

void BrwEmp::CheckRestrictedList() {
  restricted_ = O_LISTARST("R", EMP.DOCTO_IDENT.str(), EMP.EMPLEADO.str(), "Restriccion", 0,
                           "Restriccion de Matricula N-N,S-S,M-Msj", "Alfanumerica", "N");
}

void BrwEmp::ApplySearchFilter() {
  if (usabsq_ != 0 || CLIP(search_condition_).empty()) return;
  const std::string condition = CLIP(search_condition_);
  if (ui::HasDisplay()) ui::CurrentDisplay().SetClipboard(condition);
  view_.SetSqlFilter(condition);
  // Tried once against the table, so that a condition the database refuses
  // stops here rather than at every page.
  if (WQBS.SQL("SELECT COUNT(*) FROM EMP WHERE 1 = 0 AND (" + condition + ")") != 0) {
    view_.SetSqlFilter("");
    STOP(condition);
  }
}

void BrwEmp::AddFilterConditions() {
  // The row filter's company and retired tests, also stated to the database,
  // so that a page never reads rows the filter would only throw away.
  if (company_switch_ != 0) {
    std::string company = CLIP(GLO.COMPANIA.str());
    if (company.empty())
      view_.AddCondition("EMP.COMPANIA = ' ' OR EMP.COMPANIA IS NULL", {});
    else
      view_.AddCondition("EMP.COMPANIA = ?", {data::Value::Text(Utf8ToCp1252(company))});
  }
  if (UPPER(retired_switch_) == "S") view_.AddCondition("EMP.ESTADO = ' ' OR EMP.ESTADO IS NULL", {});
  // With the search switch on the condition is not the view's SQL filter; it
  // is still stated, since the row test drops every row outside it anyway.
  if (usabsq_ != 0 && !CLIP(search_condition_).empty()) view_.AddCondition(CLIP(search_condition_), {});
  query_.ApplyTo(view_);
}

int BrwEmp::RowFilter() {
  if (company_switch_ != 0 && !(EMP.COMPANIA == GLO.COMPANIA)) return classlib::kRecordFiltered;
  if (UPPER(retired_switch_) == "S" && !EMP.ESTADO.IsBlank()) return classlib::kRecordFiltered;
  return MatchSearchCondition() ? classlib::kRecordOk : classlib::kRecordFiltered;
}

// A code as it reaches the database: without its trailing blanks, a blank one as one blank.
std::string CodeAsStored(std::string_view field) {
  std::string code(field.substr(0, std::min(field.size(), field.find('\0'))));
  code.resize(detail::ClippedLength(code));
  return code.empty() ? " " : code;
}

void BrwEmp::CheckSearchCondition(const std::vector<data::ViewRow>& rows) {
  checked_codes_.clear();
  matching_codes_.clear();
  const std::string condition = CLIP(search_condition_);
  if (condition.empty() || rows.empty()) return;
  const data::FieldInfo& field = EMP.info().fields[static_cast<std::size_t>(EMP.info().FieldIndex("EMPLEADO"))];
  std::vector<data::Value> codes;
  for (const data::ViewRow& row : rows) {
    if (row.tables.empty() || row.tables[0].image.size() < field.offset + field.size) return;
    codes.push_back(data::Value::Text(CodeAsStored(std::string_view(row.tables[0].image).substr(field.offset, field.size))));
  }
  // Padded to a multiple of ten with the last code, so that a few texts serve every page.
  while (codes.size() % 10 != 0) codes.push_back(codes.back());
  std::string marks;
  for (std::size_t i = 0; i < codes.size(); ++i) marks += i ? ", ?" : "?";
  const std::string sql = "SELECT EMP.EMPLEADO FROM EMP WHERE EMP.EMPLEADO IN (" + marks + ") AND (" + condition + ")";
  data::Statement& st = EMP.connection().Cached(sql);
  // A statement the database refuses leaves each row to its own statement,
  // which stops with the driver's text as it always has.
  if (!st.RunOnce(sql, codes)) return;
  std::set<std::string> matching;
  while (st.Fetch()) matching.insert(st.Get(1, data::Value::Type::kText).s);
  bool failed = !st.error().ok();
  st.CloseCursor();
  if (failed) return;
  for (const data::Value& code : codes) checked_codes_.insert(code.s);
  matching_codes_ = std::move(matching);
}

bool BrwEmp::MatchSearchCondition() {
  if (CLIP(search_condition_).empty()) return true;
  const std::string code = CodeAsStored(std::string_view(EMP.EMPLEADO.raw()));
  if (checked_codes_.count(code)) return matching_codes_.count(code) > 0;
  const std::string statement =
      Cut(" SELECT * FROM EMP  WHERE  EMP.EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO.str()) + " AND " +
              CLIP(search_condition_),
          10039);
  if (WQBS.SQL(statement) != 0) {
    if (ui::HasDisplay()) ui::CurrentDisplay().SetClipboard(CLIP(statement));
    STOP(std::to_string(WQBS.ErrorCode()) + " WQBS " + WQBS.FileError());
    return false;
  }
  return WQBS.Next() == 0;
}

void BrwEmp::ShowEmployeePhoto() {
  if (CLIP(EmployeePhotoRight.str()) == "S") {
    EMV.Clear();
    EMV.EMPLEADO = CurrentRowCode();
    EMV.VARIABLE_ = CLIP(PhotoVariableCode.str());
    if (EMV.TryFetch(EMV.EMVLLAVE) != 0) EMV.Clear();
    window_[image_].image_file = CLIP(EMV.DATO.str());
    window_.Touch();
  }
  window_.ShowValues();
}

void BrwEmp::ShiftClickReorder(int row, int column) {
  // Only a click on the list's first row (the header is row 0).
  if (row != 1 || column < 1) return;
  std::string field = sorter_.FieldOfColumn(column);
  std::string error;
  auto terms = data::OrderToSql("+" + field, view_, &error);
  if (!terms) return;
  list_.Q().clear();
  view_.SetOrder(std::move(*terms));
  Reset(true);
}

// ---- the list's operations

int EmpList::ApplyFilter() {
  owner_.ApplySearchFilter();
  int rc = BrowseClass::ApplyFilter();
  owner_.AddFilterConditions();
  return rc;
}

void EmpList::BeforeValidateRecords(const std::vector<data::ViewRow>& rows) { owner_.CheckSearchCondition(rows); }

int EmpList::ValidateRecord() {
  int rc = BrowseClass::ValidateRecord();
  if (rc != classlib::kRecordOk) return rc;
  return owner_.RowFilter();
}

int EmpList::ResetSort(bool force) { return SetSort(OrderOfTab(owner_.CurrentTab()), force); }

int EmpList::SetSort(int order, bool force) {
  int rc = BrowseClass::SetSort(order, force);
  if (order != last_order_) owner_.ClearHeaderSort();
  last_order_ = order;
  return rc;
}

void EmpList::SetQueueRecord() {
  GLO.NOMBRE = Cut(CLIP(EMP.APELLIDO.str()) + " " + CLIP(EMP.NOMBRE.str()), 35);
  BrowseClass::SetQueueRecord();
  ui::CellColors colors;
  // A derived employee: only its original employee's cell is light yellow.
  if (!CLIP(EMP.IDEMPLEADOOR.str()).empty()) colors.background = 8454143;
  SetColors(41, colors);
}

int EmpList::TakeNewSelection() {
  BrowseClass::TakeNewSelection();
  int locator = owner_.TabLocator(owner_.CurrentTab());
  ui::Window& w = window_manager().window();
  w[locator].dirty = false;
  w.ShowValues(locator);
  owner_.ShowEmployeePhoto();
  return 0;
}

int EmpList::TakeLocate(int entry_feq) {
  // After a header sort on a number or a date the typed text cannot be
  // compared with the order's first term: the locator then stays still.
  if (current_order() >= 1) {
    const Order& o = orders()[static_cast<std::size_t>(current_order() - 1)];
    if (!view().order().empty() && o.locator_value.IsText() != (view().order()[0].type == data::Value::Type::kText))
      return 0;
  }
  return BrowseClass::TakeLocate(entry_feq);
}

// ---- the header sorter's operations

bool EmpSortHeader::IsSortable(int column) {
  if (UPPER(FieldOfColumn(column)) == "GLO:NOMBRE") return true;
  return SortHeaderClass::IsSortable(column);
}

std::string EmpSortHeader::SortExpression(int column, const std::string& sign) {
  if (UPPER(FieldOfColumn(column)) != "GLO:NOMBRE") return SortHeaderClass::SortExpression(column, sign);
  std::string s = sign == "+" ? "+" : "-";
  return s + "UPPER(EMP:APELLIDO)," + s + "UPPER(EMP:NOMBRE)";
}

void EmpSortHeader::ApplySortExpression(const std::string& expression) {
  if (CLIP(expression).empty()) {
    RestoreReplacedOrder();
    owner_.list().ResetSort(true);
    window_manager().Reset(true);
    return;
  }
  // The tab's order takes the expression and keeps its locator.
  if (!ReplaceCurrentOrder(expression)) return;
  window_manager().Reset(true);
}

}  // namespace

void XPER_BRWEMP(const std::string& argument) {
  // A review answers "1" only when its own "Seguir" closes it: the close box,
  // Esc, a refusal at set-up or a stop leave "0", never an earlier review's "1".
  if (UPPER(CLIP(argument.substr(0, 1))) == "C") RehireResult = "0";
  RunProcedure<BrwEmp>(argument);
}

KPER_EXPORT_MENU("XPER:BRWEMP", "Empleados", [] { XPER_BRWEMP(""); });

}  // namespace kper
