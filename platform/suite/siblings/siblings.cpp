#include "platform/suite/siblings/siblings.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>

#include "frame/not_available.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/browse.h"
#include "platform/classlib/globals.h"
#include "platform/data/registry.h"
#include "platform/data/view.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/siblings/kdcm_calcdiasprueba.h"
#include "platform/suite/siblings/qa1_windows.h"
#include "platform/suite/tables/agreements.h"
#include "platform/suite/tables/aso.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/cpr.h"
#include "platform/suite/tables/cdt.h"
#include "platform/suite/tables/documents.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/employee_records.h"
#include "platform/suite/tables/eqp.h"
#include "platform/suite/tables/family.h"
#include "platform/suite/tables/fem.h"
#include "platform/suite/tables/labour_history.h"
#include "platform/suite/tables/mtd.h"
#include "platform/suite/tables/multiple_relations.h"
#include "platform/suite/tables/ogr.h"
#include "platform/suite/tables/org_catalogs.h"
#include "platform/suite/tables/salary_catalogs.h"
#include "platform/ui/display.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// ---- start-up and shut-down record

std::mutex g_entries_mutex;
std::vector<SiblingEntryCall> g_entries;

void RecordEntry(const char* library, const char* entry, classlib::ErrorClass* errors, classlib::IniClass* settings) {
  std::lock_guard<std::mutex> lock(g_entries_mutex);
  g_entries.push_back(SiblingEntryCall{library, entry, errors, settings});
}

// ---- the registry of windows

struct WindowRegistry {
  std::mutex mutex;
  std::map<std::string, SiblingWindow> windows;  // by the name in upper case
  std::set<std::string> lookups;                 // the names of the generic lookups
  std::vector<SiblingWindowCall> calls;
};

WindowRegistry& Windows() {
  static WindowRegistry registry;
  return registry;
}

std::string Key(const std::string& name) { return UPPER(CLIP(LEFT(name))); }

// A window the installation lacks: said, never silently skipped.
void Unavailable(const std::string& name) {
  GLOBALRESPONSE = kRequestCancelled;
  if (ui::HasDisplay())
    ui::MESSAGE("La ventana " + CLIP(name) + " no está disponible en esta instalación", "Atencion",
                ui::Icon::kExclamation);
}

void AddWindow(const std::string& name, SiblingWindow window) {
  WindowRegistry& r = Windows();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.windows[Key(name)] = std::move(window);
}

// ---- the generic lookup

// A column's source: a field of the list's table or of a joined one.
struct ColumnSource {
  data::TableBuffer* table = nullptr;
  int field = -1;
};

// The list's rows: each column the text of its field in its buffer.
class LookupList : public classlib::BrowseClass {
 public:
  explicit LookupList(std::vector<ColumnSource> columns) : columns_(std::move(columns)) {}
  void SetQueueRecord() override {
    QueueRow().cells.clear();
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const ColumnSource& c = columns_[i];
      SetCell(static_cast<int>(i) + 1, c.table && c.field >= 0 ? c.table->FieldText(c.field) : std::string());
    }
  }

 private:
  std::vector<ColumnSource> columns_;
};

// "ASO:DESCRIPCION" names a joined table's field; a plain name, the list table's.
ColumnSource SourceOf(data::TableBuffer& table, const std::string& field) {
  std::size_t colon = field.find(':');
  data::TableBuffer* t = &table;
  std::string name = field;
  if (colon != std::string::npos) {
    t = data::Registry::Find(field.substr(0, colon));
    name = field.substr(colon + 1);
  }
  return t ? ColumnSource{t, t->info().FieldIndex(name)} : ColumnSource{};
}

std::vector<ColumnSource> ColumnSources(data::TableBuffer& table, const LookupDefinition& definition) {
  std::vector<ColumnSource> out;
  for (const auto& c : definition.columns) out.push_back(SourceOf(table, c.field));
  return out;
}

// "48L(2)|M~Código~@s10@..." from the columns: a column as wide as its header or its picture.
std::string ListFormatOf(const LookupDefinition& definition) {
  std::string format;
  for (const auto& c : definition.columns) {
    auto p = Picture::Parse(c.picture);
    long chars = std::max<long>(LEN(c.header), p ? p->width : 10);
    bool right = p && p->kind != Picture::Kind::kString;
    format += std::to_string(chars * 4 + 8) + (right ? "R(2)" : "L(2)") + "|M~" + c.header + "~";
    if (p) format += c.picture + "@";
  }
  return format;
}

class SiblingLookup : public ProcedureFrame {
 public:
  SiblingLookup(const std::string& name, const LookupDefinition& definition, data::TableBuffer& table)
      : ProcedureFrame(window_),
        definition_(definition),
        table_(table),
        view_(table),
        list_(ColumnSources(table, definition)) {
    window_.SetTitle(definition.title);
    for (const LookupJoin& j : definition.joins) {
      data::TableBuffer* joined = data::Registry::Find(j.table);
      if (!joined) continue;
      std::vector<data::JoinOn> on;
      for (const auto& [own, theirs] : j.on)
        on.push_back(data::JoinOn{joined->info().FieldIndex(own), &table, table.info().FieldIndex(theirs)});
      view_.Join(*joined, std::move(on));
      UseTable(*joined);
    }
    locator_prompt_ = window_.AddPrompt("?LOC:BUSCAR:PROMPT", "Buscar :");
    locator_ = window_.AddEntry("?LOC:BUSCAR", locate_, "@s20");
    browse_ = window_.AddList("?Browse:1", ListFormatOf(definition), nullptr);
    select_ = window_.AddButton("?Select", "&Seleccionar");
    close_ = window_.AddButton("?Close", "&Cerrar");
    SecurityName = name;
    CancelButton = close_;
    UseTable(table);
    Controls = {"?Browse:1", "?Select", "?Close"};
    // The values the caller primed, taken before the list reads anything.
    for (const std::string& field : definition.range) {
      int f = table.info().FieldIndex(field);
      if (f >= 0) ranges_.emplace_back(f, table.GetValue(f));
    }
    if (definition.start_at_primed) {
      // The primed values of the order's components (those the range fixes are not ordered by).
      int key = table.info().KeyIndex(definition.key);
      if (key < 0) key = table.info().unique_key;
      bool primed = false;
      for (const auto& c : table.info().keys[static_cast<std::size_t>(key)].components) {
        bool ranged = std::any_of(ranges_.begin(), ranges_.end(), [&c](const auto& r) { return r.first == c.field; });
        if (ranged) continue;
        data::Value v = table.GetValue(c.field);
        if (!v.IsNull() && !(v.type == data::Value::Type::kText && CLIP(v.s).empty())) primed = true;
        start_.push_back(std::move(v));
      }
      if (!primed) start_.clear();
    }
  }

 protected:
  int SetUpLists() override {
    list_.Init(browse_, view_, table_, *this);
    data::KeyRef key{table_.info().KeyIndex(definition_.key)};
    if (key.index < 0) key.index = table_.info().unique_key;
    // Within the range its fields are constant: the list orders (and locates)
    // by the key's remaining components.
    data::View probe(table_);
    probe.SetOrder(key, data::TextOrder::kSpanish);
    std::vector<data::OrderTerm> terms;
    for (std::size_t i = 0; i < probe.given_terms(); ++i) {
      const data::OrderTerm& t = probe.order()[i];
      bool ranged = std::any_of(ranges_.begin(), ranges_.end(),
                                [&](const auto& r) { return data::ColumnSql(table_, r.first) == t.sql; });
      if (!ranged) terms.push_back(t);
    }
    if (terms.empty())
      terms.assign(probe.order().begin(), probe.order().begin() + static_cast<long>(probe.given_terms()));
    bool text_first = !terms.empty() && terms.front().type == data::Value::Type::kText;
    int order = list_.AddSortOrder(std::move(terms));
    if (text_first) {
      list_.AddLocator(order, locator_, locate_);
    } else {
      window_.Hide(locator_prompt_);
      window_.Hide(locator_);
    }
    for (const auto& [field, value] : ranges_) {
      data::Value v = value;
      list_.AddRange(field, [v] { return v; });
    }
    if (!CLIP(definition_.filter).empty()) list_.SetFilter(definition_.filter);
    if (definition_.sql_filter) {
      std::string condition = definition_.sql_filter();
      if (!CLIP(condition).empty()) list_.SetSqlFilter(condition);
    }
    list_.SelectControl = select_;
    // Opened for viewing (the caller has no rights): nothing to choose.
    if (!list_.Selecting) window_.Hide(select_);
    if (!start_.empty()) {
      list_.ResetSort(false);
      list_.ApplyFilter();
      list_.ResetQueueAt(start_);
    }
    return 0;
  }

 private:
  ui::Window window_;
  LookupDefinition definition_;
  data::TableBuffer& table_;
  data::View view_;
  LookupList list_;
  std::vector<std::pair<int, data::Value>> ranges_;
  std::vector<data::Value> start_;  // where a primed list opens
  std::string locate_;
  int locator_prompt_ = 0, locator_ = 0, browse_ = 0, select_ = 0, close_ = 0;
};

// The window of a lookup: the list of its table in this thread.
SiblingWindow LookupWindow(const std::string& name, LookupDefinition definition) {
  std::string security_name = CLIP(name);
  return [security_name, definition = std::move(definition)](const SiblingArgs&) {
    data::TableBuffer* table = data::Registry::Find(definition.table);
    if (!table) return Unavailable(security_name);
    RunProcedure<SiblingLookup>(security_name, definition, *table);
  };
}

// ---- the suite's windows, one line each

// A window listed among the lookups: it opens without arguments.
void AddListedWindow(const std::string& name, SiblingWindow window) {
  AddWindow(name, std::move(window));
  WindowRegistry& r = Windows();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.lookups.insert(Key(name));
}

void AddLookup(const std::string& name, LookupDefinition definition) {
  AddListedWindow(name, LookupWindow(name, std::move(definition)));
}

// A list of another library's rows for one employee or document, only to
// look at: `prime` puts the values of the definition's range into the table's
// buffer (from the globals or the arguments), and the list opens for viewing
// whatever request its caller left.
void AddReadOnlyList(const std::string& name, LookupDefinition definition,
                     std::function<void(data::TableBuffer&, const SiblingArgs&)> prime) {
  std::string label = definition.table;
  AddLookup(name, definition);
  SiblingWindow list = LookupWindow(name, std::move(definition));
  AddWindow(name, [label, list, prime](const SiblingArgs& args) {
    data::TableBuffer* table = data::Registry::Find(label);
    if (table) {
      table->Clear();
      prime(*table, args);
    }
    GLOBALREQUEST = kViewRecord;
    list(args);
  });
}

// The employee the menu of his records works on.
void PrimeEmployee(data::TableBuffer& table, const SiblingArgs&) {
  table.SetValue(table.info().FieldIndex("EMPLEADO"), data::Value::Text(std::string(GLO.E_D.raw())));
}

// A window of another library of the suite that this installation does not
// run: it says so, for the employee it was opened for.
SiblingWindow ElsewhereWindow(std::string title, std::string text) {
  return [title = std::move(title), text = std::move(text)](const SiblingArgs&) {
    ShowNotAvailable(title, text, true);
  };
}

// ---- the documents library's contract form and the tables library's dimension change

// KDCM:FRMECNC as far as the contract-renewal check relies on it: opened with
// request 1 and its seven arguments ("E", the expiry to offer, the kind "" new
// or "2" renewal, the expiry it renews, the last renewal number, the last
// contract's code, the trace switch), it proposes the contract of the employee
// in the EMP buffer; "Aceptar" adds the ECNC row (the renewal numbered one
// more than the last) and answers 1, "Cancelar" adds nothing and answers 2.
// Any other request opens nothing and answers 2.
class ContractForm : public classlib::WindowManager {
 public:
  explicit ContractForm(const SiblingArgs& args) : WindowManager(window_) {
    auto arg = [&args](std::size_t i) { return i < args.size() ? args[i] : std::string(); };
    renewal_ = CLIP(arg(2)) == "2";
    expiry_ = Date(static_cast<int32_t>(TextToLong(arg(1))));
    previous_ = Date(static_cast<int32_t>(TextToLong(arg(3))));
    number_ = renewal_ ? TextToLong(arg(4)) + 1 : 0;
    code_ = renewal_ ? CLIP(arg(5)) : std::string();
    employee_ = EMP.EMPLEADO.str();
    type_ = EMP.TP_CONTR.str();
    kind_ = renewal_ ? "Renovación" : "Contrato nuevo";
    window_.SetTitle("Contrato de Trabajo");
    window_.AddPrompt("?EMPLEADO:PROMPT", "Empleado :");
    window_.AddString("?EMPLEADO", employee_, "@s20");
    window_.AddPrompt("?TP_CONTR:PROMPT", "Tipo de Contrato :");
    window_.AddString("?TP_CONTR", type_, "@s4");
    window_.AddString("?CLASE", kind_, "@s20");
    window_.AddPrompt("?ECNC:F_VCMT_CONTR:PROMPT", "Vencimiento :");
    window_.AddEntry("?ECNC:F_VCMT_CONTR", expiry_, "@d6.");
    window_.AddPrompt("?ECNC:CODIGO:PROMPT", "Código del Contrato :");
    window_.AddEntry("?ECNC:CODIGO", code_, "@s20");
    ok_ = window_.AddButton("?OK", "&Aceptar");
    cancel_ = window_.AddButton("?Cancel", "&Cancelar");
  }
  int Init() override {
    int rc = WindowManager::Init();
    if (rc) return rc;
    CancelControl = cancel_;
    if (Request != kInsertRecord) return kLevelFatal;
    return Open();
  }
  int TakeAccepted() override {
    if (field() != ok_) return WindowManager::TakeAccepted();
    Update();
    ECNC.Clear();
    ECNC.EMPLEADO = EMP.EMPLEADO;
    ECNC.TP_CONTR = EMP.TP_CONTR;
    ECNC.F_VCMT_CONTR = expiry_;
    ECNC.CODIGO = code_;
    ECNC.NRO_RENOVACION = static_cast<double>(number_);
    ECNC.F_INICIO = renewal_ && previous_.day_number() > 0 ? Date(previous_.day_number() + 1) : EMP.F_ANTIGUEDAD;
    ECNC.F_ANTERIOR = renewal_ ? previous_ : Date(0);
    ECNC.TIPO = renewal_ ? "2" : "";
    if (ECNC.TryInsert() != 0) {
      ui::MESSAGE("El contrato no se pudo grabar|" + ECNC.ErrorText() + " " + ECNC.FileError(), "Atencion",
                  ui::Icon::kExclamation);
      return kLevelNotify;
    }
    Close(kRequestCompleted);
    return kLevelNotify;
  }

 private:
  ui::Window window_;
  bool renewal_ = false;
  Date expiry_, previous_;
  long number_ = 0;
  std::string code_, employee_, type_, kind_;
  int ok_ = 0, cancel_ = 0;
};

// The catalogues of the dependants' records: kinship codes, types of
// studies, and the coded values of the class the caller put in GLO.INDICEMTD.
void RegisterFamilyLookups() {
  AddLookup("KTB4:BRWRFM", {"Parentescos", "RFM",
                            {{"Código", "PARENTESCO", "@s2"}, {"Descripción", "DESCRIPCION", "@s20"}}, "RFMLLAVE"});
  AddLookup("TB4:BRWTET", {"Tipos de Estudio", "TET",
                           {{"Código", "ESTUDIO", "@s12"}, {"Descripción", "DESCRIPCION", "@s40"}}, "TETLLAVE"});
  AddLookup("GEN:BRWMTD", {"Valores Codificados", "MTD",
                           {{"Código", "CODIGO", "@s20"}, {"Descripción", "DESCRIPCION", "@s60"}}, "MTDLLAVE", {}, "",
                           [] { return "MTD.INDICE = " + FNSQLFMT(GLO.INDICEMTD.str()); }});
}

// The catalogues of the retirement and substitution records: departments
// and retirement motives, each listed by its code.
void RegisterRetirementLookups() {
  AddLookup("GEN:BRWDPT", {"Departamentos", "DPT",
                           {{"Departamento", "DPTO", "@s20"}, {"Descripción", "DESCRIPCION", "@s60"}}, "DPTLLAVE"});
  AddLookup("TB3:BRWMTR", {"Motivos de Retiro", "MTR",
                           {{"Motivo", "MOT_RETIRO", "@s2"}, {"Descripción", "DESCRIPCION", "@s60"}}, "MTRLLAVE"});
}

// The lookups of the employee's other records (severance funds, associations,
// variables, groupings, allotments) and the equipment library's assignment
// window, whose callers rely on nothing it does: its call is recorded with
// its seven texts and nothing else happens.
void RegisterEmployeeRecordWindows() {
  AddLookup("TB2:BRWFNC", {"Fondos de Cesantías", "FNC",
                           {{"Fondo", "FONDO", "@s2"}, {"Descripción", "DESCRIPCION", "@s30"}}, "FNCLLAVE"});
  // Association and concept pairs: the choice leaves the pair in ASCP and its
  // association in ASO.
  AddLookup("TB2:BRWASO", {"Asociaciones", "ASCP",
                           {{"Asociación", "ASOCIACION", "@s4"}, {"Descripción", "ASO:DESCRIPCION", "@s30"},
                            {"Concepto", "CONCEPTO", "@s4"}, {"Descripción", "CPT:DESCRIPCION", "@s30"}},
                           "ASCPLLAVE", {}, "", {}, false,
                           {{"ASO", {{"ASOCIACION", "ASOCIACION"}}}, {"CPT", {{"CONCEPTO", "CONCEPTO"}}}}});
  // Groupings with their values: the choice leaves the value in AGD and its grouping in AGR.
  AddLookup("TB2:BRWAGR", {"Agrupaciones", "AGD",
                           {{"Agrupación", "AGRUPACION", "@s20"}, {"Descripción", "AGR:DESCRIPCION", "@s30"},
                            {"Dato", "DATO", "@s20"}, {"Descripción", "DESCRIPCION", "@s30"}},
                           "AGDLLAVE", {}, "", {}, false, {{"AGR", {{"AGRUPACION", "AGRUPACION"}}}}});
  AddLookup("TB3:BRWVEP", {"Variables de Empleado", "VEP",
                           {{"Variable", "VARIABLE_", "@s20"}, {"Tipo", "TIPO", "@s12"},
                            {"Descripción", "DESCRIPCION", "@s40"}}, "VEPLLAVE"});
  AddLookup("KTB9:BRWCDT", {"Clases de Dotación", "CDT",
                            {{"Clase", "CLASE_DOTA", "@s12"}, {"Descripción", "DESCRIPCION", "@s40"},
                             {"Modo", "MODO", "@s20"}}, "CDTLLAVE"});
  AddLookup("KTB9:SLCEQPSEX", {"Equipos", "EQP",
                               {{"Equipo", "EQUIPO", "@s12"}, {"Descripción", "DESCRIPCION", "@s40"},
                                {"Asignado a", "EMPLEADO", "@s12"}}, "EQPLLAVE"});
  AddWindow("KTB9:WINASIGLODTE", [](const SiblingArgs&) {});
}

// The relation kinds of the multiple relations, opened on the kind the
// caller primed.
void RegisterRelationLookups() {
  AddLookup("GEN:BRWRMU", {"Relaciones Multiples", "RMU",
                           {{"Referencia", "CNSRMU", "@s40"}, {"Descripción", "DESCRIPCION", "@s60"}}, "RMULLAVE", {},
                           "", {}, true});
}

// The retirement history's own catalogues: the payroll periods of the
// payroll type and class the caller primed, opened on the year it primed; and
// the employee list under the name that form calls it by (one window, two names).
void RegisterRetirementHistoryWindows() {
  AddLookup("PGO:SLCCPRN", {"Periodos de Nómina", "CPR",
                            {{"Año", "ANO", "@s4"}, {"Mes", "MES", "@s2"}, {"Periodo", "PERIODO", "@s2"},
                             {"Desde", "F_INICIAL", "@d6."}, {"Hasta", "F_FINAL", "@d6."}},
                            "CPRLLAVE", {"TIPO_NOM", "CLASE_NOM"}, "", {}, true});
  WindowRegistry& r = Windows();
  SiblingWindow employees;
  {
    std::lock_guard<std::mutex> lock(r.mutex);
    employees = r.windows.at(Key("TB2:SLCA_EMP"));
  }
  // Listed too, so that each name the form opens is a window the host can show.
  AddListedWindow("TB2:SLCEMP", employees);
}

void RegisterSuiteWindows() {
  // Organisational structure: the caller primes the level (and, per company,
  // the company) in the buffer; the list shows that level's values.
  AddLookup("KORG0:BRWDTS", {"Valores de la Estructura", "DTS",
                             {{"Código", "CODIGO", "@s20"}, {"Descripción", "DESCRIPCION", "@s60"}}, "DTSLLAVE",
                             {"INDICE"}});
  AddLookup("KORG0:BRWDTX", {"Valores de la Estructura por Compañía", "DTX",
                             {{"Código", "CODIGO", "@s20"}, {"Descripción", "DESCRIPCION", "@s60"}}, "DTXLLAVE",
                             {"COMPANIA", "INDICE"}});
  // The admitted pairs of the hierarchy: the caller's condition in
  // GLO.FILTRO_OTRO ("INDICEHIJO = 'GRUPO'", built through FNSQLFMT), the
  // list opened on the pair the caller primed.
  AddLookup("KORG0:BRWDTUP", {"Jerarquía de la Estructura", "DTUP",
                              {{"Nivel Padre", "INDICEPAPA", "@s20"}, {"Código Padre", "CODIGOPAPA", "@s20"},
                               {"Nivel Hijo", "INDICEHIJO", "@s20"}, {"Código Hijo", "CODIGOHIJO", "@s20"},
                               {"Compañía", "COMPANIA", "@s20"}},
                              "DTUPLLAVE", {}, "", [] { return CLIP(GLO.FILTRO_OTRO.str()); }, true});
  // The catalogues the employee record codes refer to; each lists its table
  // by its code (cities by name) and leaves the chosen row in its buffer.
  AddLookup("GEN:BRWCIU", {"Ciudades", "CIU",
                           {{"Nombre", "NOMBRE", "@s40"}, {"Código", "CIUDAD", "@s5"},
                            {"Departamento", "DEPARTAMENTO", "@s2"}}, "CIULLAVE1"});
  AddLookup("GEN:BRWDCT", {"Clases de Documento de Identidad", "DCT",
                           {{"Clase", "CLASE_DOCTO", "@s6"}, {"Descripción", "DESCRIPCION", "@s40"}}, "DCTLLAVE"});
  AddLookup("KTB3:BRWTCOT", {"Tipos de Cotizante", "TCOT",
                             {{"Tipo", "TIPO_COTIZANTE", "@s20"}, {"Descripción", "DESCRIPCION", "@s60"}}, "TCOTLLAVE"});
  AddLookup("GEN:BRWOFN", {"Perfiles Aloha", "OFN",
                           {{"Perfil", "PERFIL", "@s12"}, {"Descripción", "DESCRIPCION", "@s60"}}, "OFNLLAVE"});
  AddLookup("DCM:BRWCTB", {"Tipos de Contrato", "CTB",
                           {{"Tipo", "TP_CONTR", "@s4"}, {"Descripción", "DESCRIPCION", "@s30"},
                            {"Vence", "VENCE", "@s1"}, {"Días Prueba", "DIAS_PRUEBA", "@n3"}}, "CTBLLAVE"});
  AddLookup("GEN:BRWOFI", {"Oficios", "OFI",
                           {{"Oficio", "OFICIO", "@s20"}, {"Descripción", "DESCRIPCION", "@s60"}}, "OFILLAVE"});
  AddLookup("GEN:BRWCCF", {"Cajas de Compensación Familiar", "CCF",
                           {{"Código", "CDG_CCF", "@s4"}, {"Nombre", "NOMBRE", "@s60"}}, "CCFLLAVE"});
  AddLookup("PGO:BRWNOM", {"Nóminas", "NOM",
                           {{"Tipo", "TIPO_NOM", "@s4"}, {"Clase", "CLASE_NOM", "@s4"},
                            {"Descripción", "DESCRIPCION", "@s30"}}, "NOMLLAVE"});
  AddLookup("TB3:BRWTUR", {"Turnos", "TUR",
                           {{"Turno", "TURNO", "@s4"}, {"Descripción", "DESCRIPCION", "@s40"}}, "TURLLAVE"});
  AddLookup("TB3:BRWHOR", {"Horarios", "HOR",
                           {{"Horario", "HORARIO", "@s4"}, {"Descripción", "DESCRIPCION", "@s40"}}, "HORLLAVE"});
  AddLookup("PGO:BRWTVA", {"Clases de Vacaciones", "TVA",
                           {{"Clase", "CLASE_VAC", "@s4"}, {"Descripción", "DESCRIPCION", "@s40"}}, "TVALLAVE"});
  AddLookup("GEN:BRWREL", {"Relaciones Laborales", "REL",
                           {{"Relación", "REL_LABORAL", "@s20"}, {"Descripción", "DESCRIPCION", "@s40"}}, "RELLLAVE"});
  AddLookup("GEN:BRWRSI", {"Relaciones Sindicales", "RSI",
                           {{"Relación", "REL_SINDICAL", "@s20"}, {"Descripción", "DESCRIPCION", "@s40"}},
                           "RSILLAVE"});
  AddLookup("KORG2:BRWFPF_G", {"Formas de Pago", "FPF",
                               {{"Forma de Pago", "FORMAPAGO", "@s16"}, {"Descripción", "DESCRIPCION", "@s40"},
                                {"Banco", "IND_BANCO", "@s1"}}, "FPFLLAVE"});
  // Banks only: the branch (BCU) and the company account (BCT) that the caller
  // put into their buffers before the call come back as they were, so the
  // employee form keeps the branch and account already entered.
  AddLookup("KORG2:BRWBCO", {"Bancos", "BCO", {{"Banco", "BANCO", "@s4"}, {"Nombre", "NOMBRE", "@s40"}}, "BCOLLAVE"});
  // The employees, by surnames, through the second buffer: the record being
  // edited in EMP stays untouched and the choice is left in A_EMP.
  AddLookup("TB2:SLCA_EMP", {"Empleados", "A_EMP",
                             {{"Apellidos", "APELLIDO", "@s40"}, {"Nombres", "NOMBRE", "@s40"},
                              {"Código", "EMPLEADO", "@s20"}}, "EMPLLAVE5"});
  AddWindow("KDCM:CALCDIASPRUEBA",
            [](const SiblingArgs& args) { KDCM_CALCDIASPRUEBA(args.empty() ? std::string() : args[0]); });
  // The salary form's catalogues. The policies list shows the kind named in
  // GLO.TIPOPLT; the subjects and templates lists, the current employee's.
  AddLookup("TB2:BRWTMT", {"Motivos de Cambio", "TMT",
                           {{"Código", "COD_MOTIVO", "@s2"}, {"Motivo", "MOTIVO", "@s60"}}, "TMTLLAVE"});
  AddLookup("TB2:BRWMND", {"Monedas", "MND",
                           {{"Moneda", "MONEDA", "@s3"}, {"Descripción", "DESCRIPCION", "@s40"}}, "MNDLLAVE"});
  AddLookup("VAL:BRWPLT", {"Plantillas", "PLT",
                           {{"Código", "CODIGO", "@s8"}, {"Descripción", "DESCRIPCION", "@s60"}}, "PLTLLAVE", {}, "",
                           [] { return "PLT.TIPO = " + FNSQLFMT(GLO.TIPOPLT.str()); }});
  AddLookup("KTB2:BRWEMPH", {"Asignaturas", "EMPH",
                             {{"Código", "CNSEMD", "@s12"}, {"Descripción", "DESCRIPCION", "@s60"}}, "EMPHLLAVE", {},
                             "", [] { return "EMPH.EMPLEADO = " + FNSQLFMT(GLO.EMPLEADO.str()); }});
  AddLookup("KTB2:BRWEMPB", {"Plantillas de Beneficios", "EMPB",
                             {{"Código", "CNSEMPB", "@s12"}, {"Descripción", "DESCRIPCION", "@s60"}}, "EMPBLLAVE", {},
                             "", [] {
                               return "EMPB.EMPLEADO = " + FNSQLFMT(GLO.EMPLEADO.str()) +
                                      " AND EMPB.CLASE = " + FNSQLFMT("F");
                             }});
  AddLookup("KTB2:BRWEMPB_I", {"Plantillas de Indicadores", "EMPB",
                               {{"Código", "CNSEMPB", "@s12"}, {"Descripción", "DESCRIPCION", "@s60"}}, "EMPBLLAVE",
                               {}, "", [] {
                                 return "EMPB.EMPLEADO = " + FNSQLFMT(GLO.EMPLEADO.str()) +
                                        " AND EMPB.CLASE = " + FNSQLFMT("I");
                               }});
  // KDCM:FRMECNC: see ContractForm. KTB3:WINCHGDTRV (table label, employee,
  // name, dimension, previous value, new value, date): its callers rely on
  // nothing it does; the call is recorded with its arguments and nothing else
  // happens.
  AddWindow("KDCM:FRMECNC", [](const SiblingArgs& args) {
    ContractForm form(args);
    GLOBALRESPONSE = form.Run();
  });
  AddWindow("KTB3:WINCHGDTRV", [](const SiblingArgs&) {});

  // The required documents' form and the labour history's motives: the
  // documents of the contract type, and the values of the general table, the
  // caller primed.
  AddLookup("DCM:BRWDOB", {"Documentos por Tipo de Contrato", "DOB",
                           {{"Documento", "DOCTO", "@s2"}, {"Tipo de Contrato", "TP_CONTR", "@s4"}}, "DOBLLAVE1",
                           {"TP_CONTR"}});
  AddLookup("GEN:BRWWAD", {"Valores de Tabla General", "WAD",
                           {{"Código", "CODIGO", "@s40"}, {"Descripción", "DESCRIPCION", "@s60"}}, "WADLLAVE",
                           {"TABLA"}});
  // The employee's records that other libraries keep, opened from the menu
  // of his records to be looked at.
  AddReadOnlyList("KDCM:BRWECNC", {"Contratos de Trabajo", "ECNC",
                                   {{"Tipo", "TP_CONTR", "@s4"}, {"Vencimiento", "F_VCMT_CONTR", "@d6."},
                                    {"Código", "CODIGO", "@s20"}, {"Renovación", "NRO_RENOVACION", "@n3"},
                                    {"Inicio", "F_INICIO", "@d6."}}, "ECNCLLAVE", {"EMPLEADO"}},
                  PrimeEmployee);
  AddReadOnlyList("KCNV:BRWEMPVCNV", {"Convenios del Empleado", "EMPV",
                                      {{"Convenio", "CONVENIO", "@s10"}, {"Estado", "ESTADO", "@s1"},
                                       {"Salario", "SALARIO", "@n15.2"}, {"Cargo", "CARGO", "@s20"}}, "EMPVLLAVE",
                                      {"EMPLEADO"}},
                  PrimeEmployee);
  AddReadOnlyList("KCNV:BRWEMPVEMPZ", {"Convenios del Empleado por Detalle", "EMPZ",
                                       {{"Convenio", "CONVENIO", "@s10"}, {"Estado", "ESTADO", "@s1"},
                                        {"Salario", "SALARIO", "@n15.2"}, {"Fin", "F_FIN", "@d6."}}, "EMPZLLAVE",
                                       {"EMPLEADO"}},
                  PrimeEmployee);
  // Called with "E" (a person who is an employee) and the identity document.
  AddReadOnlyList("KGEN:BRWEDCT", {"Documentos de Identidad", "EDCT",
                                   {{"Documento", "DOCTO_IDENT", "@s20"}, {"Clase", "CLASE_DOCTO", "@s6"},
                                    {"Número", "NRO_DOCUMENTO", "@s20"}}, "EDCTLLAVE", {"DOCTO_IDENT"}},
                  [](data::TableBuffer& table, const SiblingArgs& args) {
                    std::string document = args.size() > 1 ? CLIP(args[1]) : std::string();
                    table.SetValue(table.info().FieldIndex("DOCTO_IDENT"), data::Value::Text(Utf8ToCp1252(document)));
                  });
  // The catalogues library's social-security windows: the periods, the
  // administrators by branch and service (qa1_windows.h) and the work centres.
  for (NamedSiblingWindow& w : Qa1SocialSecurityWindows()) AddListedWindow(w.name, std::move(w.window));
  AddLookup("QA1:BRWCTR", {"Centros de Trabajo", "CTR",
                           {{"Código", "CODIGO_CT", "@s7"}, {"Descripción", "DESCRIPCION", "@s50"},
                            {"Tarifa", "TARIFA", "@n8.3"}}, "CTRLLAVE"});
  AddWindow("DCM:CERTIFICADOS",
            ElsewhereWindow("Impresión de Certificaciones",
                            "Esta ventana pertenece a la biblioteca de documentos (KDCM) de la suite: las "
                            "certificaciones del empleado se imprimen allí."));
  AddWindow("KPGO:BRWEMPT",
            ElsewhereWindow("Multiples Cuentas Bancarias",
                            "Esta ventana pertenece a la biblioteca de pagos (KPGO) de la suite: las cuentas "
                            "bancarias del empleado se llevan allí."));
  AddWindow("IMG:IMAGENES",
            ElsewhereWindow("Imagenes del Empleado",
                            "Esta ventana pertenece a la biblioteca de imágenes (KIMG) de la suite: las imágenes "
                            "del empleado se llevan allí."));
  AddWindow("TB4:BRWESR",
            ElsewhereWindow("Estudios Realizados",
                            "Esta ventana pertenece a la biblioteca de tablas (KTB4) de la suite: los estudios del "
                            "empleado se llevan allí."));
  RegisterEmployeeRecordWindows();
  RegisterFamilyLookups();
  RegisterRetirementLookups();
  RegisterRelationLookups();
  RegisterRetirementHistoryWindows();
}

void EnsureSuiteWindows() {
  static std::once_flag once;
  std::call_once(once, RegisterSuiteWindows);
}

// The calls recorded so far go, and a window a caller replaced goes back to
// the one the process started with (the first reset runs before any test does).
const bool kSiblingsReset = AddStateReset([] {
  {
    std::lock_guard<std::mutex> lock(g_entries_mutex);
    g_entries.clear();
  }
  EnsureSuiteWindows();
  WindowRegistry& r = Windows();
  std::lock_guard<std::mutex> lock(r.mutex);
  static const std::map<std::string, SiblingWindow> initial_windows = r.windows;
  static const std::set<std::string> initial_lookups = r.lookups;
  r.windows = initial_windows;
  r.lookups = initial_lookups;
  r.calls.clear();
});

}  // namespace

// ---- start-up and shut-down

#define KPER_SIBLING_ENTRIES(LIB)                                         \
  namespace LIB {                                                         \
  void INIT(classlib::ErrorClass* errors, classlib::IniClass* settings) { \
    RecordEntry(#LIB, "INIT", errors, settings);                          \
  }                                                                       \
  void KILL() { RecordEntry(#LIB, "KILL", nullptr, nullptr); }            \
  }

KPER_SIBLING_ENTRIES(QDB77)
KPER_SIBLING_ENTRIES(KGEN)
KPER_SIBLING_ENTRIES(KPGO)
KPER_SIBLING_ENTRIES(KTB2)
KPER_SIBLING_ENTRIES(KTB3)
KPER_SIBLING_ENTRIES(KDCM)
KPER_SIBLING_ENTRIES(KIMG)
KPER_SIBLING_ENTRIES(KCNV)
KPER_SIBLING_ENTRIES(KVAL)
KPER_SIBLING_ENTRIES(KORG0)
KPER_SIBLING_ENTRIES(KTB4)
KPER_SIBLING_ENTRIES(KQA1)
KPER_SIBLING_ENTRIES(KTB9)
KPER_SIBLING_ENTRIES(KORG2)
#undef KPER_SIBLING_ENTRIES

namespace KLIQ {
void INIT(classlib::ErrorClass* errors, classlib::IniClass* settings) {
  RecordEntry("KLIQ", "INIT", errors, settings);
  KLIQ_INIT(errors, settings);
}
void KILL() {
  RecordEntry("KLIQ", "KILL", nullptr, nullptr);
  KLIQ_KILL();
}
}  // namespace KLIQ

std::vector<SiblingEntryCall> SiblingEntryCalls() {
  std::lock_guard<std::mutex> lock(g_entries_mutex);
  return g_entries;
}

// ---- windows

void RegisterSibling(const std::string& name, SiblingWindow window) {
  EnsureSuiteWindows();
  AddWindow(name, std::move(window));
}

std::vector<std::string> LookupNames() {
  EnsureSuiteWindows();
  WindowRegistry& r = Windows();
  std::lock_guard<std::mutex> lock(r.mutex);
  return std::vector<std::string>(r.lookups.begin(), r.lookups.end());
}

bool HasSibling(const std::string& name) {
  EnsureSuiteWindows();
  WindowRegistry& r = Windows();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.windows.count(Key(name)) > 0;
}

int CallSibling(const std::string& name, const SiblingArgs& args) {
  EnsureSuiteWindows();
  WindowRegistry& r = Windows();
  SiblingWindow window;
  {
    std::lock_guard<std::mutex> lock(r.mutex);
    auto it = r.windows.find(Key(name));
    if (it != r.windows.end()) window = it->second;
  }
  int request = GLOBALREQUEST;
  if (window) {
    // The window runs unlocked: it may open further sibling windows.
    window(args);
  } else {
    Unavailable(name);
  }
  std::lock_guard<std::mutex> lock(r.mutex);
  r.calls.push_back(SiblingWindowCall{name, args, request, GLOBALRESPONSE});
  return GLOBALRESPONSE;
}

std::vector<SiblingWindowCall> SiblingWindowCalls() {
  WindowRegistry& r = Windows();
  std::lock_guard<std::mutex> lock(r.mutex);
  return r.calls;
}

void RegisterLookup(const std::string& name, LookupDefinition definition) {
  EnsureSuiteWindows();
  AddLookup(name, std::move(definition));
}


// ---- the documents library's trial-period computation

void KDCM_CALCDIASPRUEBA(const std::string& table_label) {
  if (UPPER(CLIP(table_label)) != "EMP") {
    GLOBALRESPONSE = kRequestCancelled;
    return;
  }
  // The caller's CTB row stays: the employee form reads it for the expiry.
  std::string saved = CTB.Image();
  auto saved_nulls = CTB.null_flags();
  long days = 0;
  CTB.Clear();
  CTB.TP_CONTR = EMP.TP_CONTR;
  if (!CLIP(EMP.TP_CONTR.str()).empty() && CTB.TryFetch(CTB.CTBLLAVE) == 0) {
    days = std::max<long>(0, CTB.DIAS_PRUEBA);
    bool fixed_term = UPPER(CLIP(CTB.VENCE.str())) != "N";
    long start = EMP.F_INGRESO.day_number(), end = EMP.F_VCMT_CONTR.day_number();
    if (fixed_term && start > 0 && end >= start) {
      long term = end - start + 1;
      if (term < 365) days = std::min(days, term / 5);
    }
  }
  CTB.SetImage(saved);
  CTB.set_null_flags(saved_nulls);
  EMP.DIAS_PRUEBA = static_cast<int32_t>(days);
  GLOBALRESPONSE = kRequestCompleted;
}

}  // namespace kper
