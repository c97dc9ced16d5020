/*
 * Drives the organisational fields of a form (division, cost centre, area and the like): which are
 * shown, whether a typed code is valid, which lookup opens, and what description stands beside it.
 * Attach finds the controls, then Prepare loads the levels in use and the parent and child pairs,
 * which LoadOrgHierarchyQueue must have queued beforehand. Accept and Press handle a typed value
 * and a button, and both end in RefreshAfterOrgField, which resolves the company, fills single
 * children and renews descriptions. The lists in GLO are shared by the process, so they are copied
 * out under a lock; table buffers such as DTS and DTX carry keys in and chosen rows out.
 */
#include "register/structure_fields.h"

#include <algorithm>

#include "frame/procedure_frame.h"
#include "platform/classlib/globals.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/display.h"
#include "platform/ui/message.h"

namespace kper {

// One row per field: level name, record field, button, description control, width of the
// description text, and whether the controls are shown by level. A row's position is the index i
// taken by Accept, Press, Get and Set. Oficio has false in the last place, so hiding and showing
// by level pass it over.
const std::vector<StructureFieldDef> kEmployeeStructureFields = {
    {"Division", "DIVISION", "?BUTTON20", "?LOC:DIVISION", 55, true},
    {"Depto", "DPTO", "?BUTTON45", "?LOC:DPTO", 55, true},
    {"Ccosto", "CCOSTO", "?BUTTON44", "?LOC:CCOSTO", 55, true},
    {"Proyecto", "PROYECTO", "?BUTTON22", "?LOC:PROYECTO", 55, true},
    {"Area", "AREA", "?BUTTON46", "?LOC:AREA", 55, true},
    {"Oficio", "OFICIO", "?CALLLOOKUP:24", "?LOC:OFICIO", 55, false},
    {"Ubicacion", "UBICACION", "?BUTTON13", "?LOC:EMPUBICACION", 60, true},
    {"Nivel", "NIVEL", "?BUTTON16", "?LOC:EMPNIVEL", 60, true},
    {"Grupo", "GRUPO", "?BUTTON14", "?LOC:EMPGRUPO", 60, true},
    {"Subgrupo", "SUBGRUPO", "?BUTTON15", "?LOC:EMPSUBGRUPO", 60, true},
    {"Seccion", "SECCION", "?BUTTON48", "?LOC:SECCION", 55, true},
    {"Sucursal", "SUC_CIA", "?BUTTON47", "?LOC:SUCURSAL", 55, true},
    {"ClaseEmpleado", "CLASE_EMP", "?BUTTON19", "?LOC:CLASE_EMP", 55, true},
    {"Subdivision", "SUBDIVISION", "?BUTTON21", "?LOC:SUBDIVISION", 55, true},
    {"Producto", "PRODUCTO", "?BTNPRODUCTO", "?LOC:PRODUCTO", 55, true},
};

// The order in which ShowDescriptions reads the descriptions. Rows are tied to the table above by
// record field, not by position, and names are compared without regard to case, so "SubGrupo" and
// "Subgrupo" meet.
const std::vector<StructureDescriptionDef> kEmployeeDescriptionOrder = {
    {"CCOSTO", "Ccosto"},     {"OFICIO", "Oficio"},         {"DPTO", "Depto"},
    {"AREA", "Area"},         {"SECCION", "Seccion"},       {"SUC_CIA", "Sucursal"},
    {"UBICACION", "Ubicacion"}, {"GRUPO", "Grupo"},         {"SUBGRUPO", "SubGrupo"},
    {"NIVEL", "Nivel"},       {"DIVISION", "Division"},     {"SUBDIVISION", "Subdivision"},
    {"CLASE_EMP", "ClaseEmpleado"}, {"PROYECTO", "Proyecto"}, {"PRODUCTO", "Producto"},
};

namespace {

// The dimensions an automatic project may be built from, by the names the
// installation lists them with.
struct Dimension {
  const char* name;
  const char* field;
};
// Left is the name used in the installation's list, right the record field that supplies the
// value: "Sucursal" reads SUC_CIA, "ContratoTrabajo" reads TP_CONTR.
constexpr Dimension kProjectDimensions[] = {
    {"Tercero", "TERCERO"},         {"Area", "AREA"},
    {"Ccosto", "CCOSTO"},           {"Depto", "DPTO"},
    {"Grupo", "GRUPO"},             {"Producto", "PRODUCTO"},
    {"Subgrupo", "SUBGRUPO"},       {"Seccion", "SECCION"},
    {"Sucursal", "SUC_CIA"},        {"Ubicacion", "UBICACION"},
    {"Nivel", "NIVEL"},             {"Oficio", "OFICIO"},
    {"TipoNomina", "TIPO_NOM"},     {"ClaseNomina", "CLASE_NOM"},
    {"RelacionSindical", "REL_SINDICAL"}, {"RelacionLaboral", "REL_LABORAL"},
    {"ClaseEmpleado", "CLASE_EMP"}, {"ContratoTrabajo", "TP_CONTR"},
    {"Division", "DIVISION"},       {"Subdivision", "SUBDIVISION"},
};

std::string Upper(const std::string& s) { return UPPER(CLIP(s)); }
// Trailing blanks and case do not count, so "Ccosto  " equals "CCOSTO".
bool SameText(const std::string& a, const std::string& b) { return Upper(a) == Upper(b); }

// GLO.QCL is one list for the whole process: a form copies it out whole
// before another form may build it again.
std::mutex& LevelListLock() {
  static std::mutex m;
  return m;
}

}  // namespace

// ---- the hierarchy pairs of the process

std::mutex& HierarchyQueueLock() {
  // Whoever reads or fills GLO.QDTUP takes this lock. As a local static it is built on first use,
  // even when two threads arrive together.
  static std::mutex m;
  return m;
}

void LoadOrgHierarchyQueue() {
  // Takes the pairs whose parent level is marked INDJERARQUIA = '1' in TRC for the same company.
  // The five columns arrive in CAMPO1 to CAMPO5 in this order, so a change here must be matched in
  // the loop below.
  const std::string statement =
      "SELECT DTUP.INDICEPAPA,DTUP.CODIGOPAPA,DTUP.INDICEHIJO,DTUP.CODIGOHIJO,TRC.COMPANIA FROM DTUP,TRC  WHERE "
      "TRC.COMPANIA = DTUP.COMPANIA    AND  TRC.INDICE   = DTUP.INDICEPAPA  AND  TRC.INDJERARQUIA = '1' ORDER BY "
      "DTUP.INDICEPAPA,DTUP.CODIGOPAPA,DTUP.INDICEHIJO";
  std::string refused;
  {
    // Two browses opening at once on two threads load the queue once; a form
    // reading it waits for the whole of it.
    std::lock_guard<std::mutex> lock(HierarchyQueueLock());
    // A filled queue is kept for the rest of the process. An empty one is not remembered as
    // loaded, so the next call runs the query again.
    if (GLO.QDTUP.Records() > 0) return;
    GLO.QDTUP.Free();
    if (WDUM.SQL(statement) != 0) refused = WDUM.FileError();
    // Orders by parent level, parent code and child level; the child code takes no part. Sorting
    // again here makes the order follow CompareText, whatever collation the database used for its
    // ORDER BY.
    auto by_pair = [](const QdtupRow& a, const QdtupRow& b) {
      for (auto field : {&QdtupRow::INDICEPAPA, &QdtupRow::CODIGOPAPA, &QdtupRow::INDICEHIJO}) {
        int c = CompareText((a.*field).raw(), (b.*field).raw());
        if (c != 0) return c < 0;
      }
      return false;
    };
    while (refused.empty() && WDUM.Next() == 0) {
      QdtupRow& row = GLO.QDTUP;
      // The row is the queue's own record buffer, blanked first so that nothing of the previous
      // pair is carried into the next.
      row = QdtupRow();
      row.INDICEPAPA = CLIP(WDUM.CAMPO1.str());
      row.CODIGOPAPA = CLIP(WDUM.CAMPO2.str());
      row.INDICEHIJO = CLIP(WDUM.CAMPO3.str());
      row.CODIGOHIJO = CLIP(WDUM.CAMPO4.str());
      row.COMPANIA = CLIP(WDUM.CAMPO5.str());
      GLO.QDTUP.AddSorted(by_pair);
    }
  }
  // The clerk reads the messages with no other window kept waiting.
  if (!refused.empty()) {
    ui::MESSAGE(refused);
    if (ui::HasDisplay()) ui::CurrentDisplay().SetClipboard(statement);
    ui::MESSAGE(statement);
  }
}

// ---- the engine

StructureFields::StructureFields(ProcedureFrame& form, data::TableBuffer& record, std::vector<StructureFieldDef> fields,
                                 std::vector<StructureDescriptionDef> descriptions)
    : form_(form),
      record_(record),
      fields_(std::move(fields)),
      description_order_(std::move(descriptions)),
      controls_(fields_.size()),
      texts_(fields_.size()),
      shown_(fields_.size()) {
  // Resolves each description to a field index once: CCOSTO gives 2, its position in the employee
  // table. A field the form does not have stays -1, and ShowDescriptions skips it.
  for (const StructureDescriptionDef& d : description_order_) {
    int field = -1;
    for (std::size_t k = 0; k < fields_.size(); ++k)
      if (SameText(fields_[k].field, d.field)) field = static_cast<int>(k);
    description_field_.push_back(field);
  }
}

std::string& StructureFields::DescriptionOf(const std::string& control) {
  // The caller gets the stored text itself, not a copy. texts_ takes its size in the constructor
  // and is not resized here, so the reference stays good as long as this object lives.
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (SameText(fields_[i].description, control)) return texts_[i];
  // A form names only the descriptions of its own table: anything else is a slip of its declaration.
  static thread_local std::string none;
  return none;
}

void StructureFields::Attach() {
  ui::Window& w = form_.window();
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    // Control names are built from the record's label: with EMP and DPTO the entry is "?EMP:DPTO"
    // and its prompt "?EMP:DPTO:PROMPT". The numbers are kept, and a 0 is treated as an absent
    // control by the code that hides, shows or tests them.
    std::string entry = "?" + record_.label() + ":" + fields_[i].field;
    controls_[i].entry = w.Feq(entry);
    controls_[i].prompt = w.Feq(entry + ":PROMPT");
    controls_[i].button = w.Feq(fields_[i].button);
    controls_[i].description = w.Feq(fields_[i].description);
  }
}

// ---- fields of the record, through its declaration

std::string StructureFields::FieldValue(const std::string& name) const {
  // Accepts a name with or without a table prefix: "EMP:CCOSTO" splits into label EMP and field
  // CCOSTO, while "CCOSTO" has no label to check. An unknown field and a blank one both give an
  // empty text, so callers cannot tell them apart.
  std::string n = CLIP(name);
  std::size_t colon = n.find(':');
  std::string label = colon == std::string::npos ? std::string() : n.substr(0, colon);
  std::string field = colon == std::string::npos ? n : n.substr(colon + 1);
  // The level list names the employee table's fields; a form of another
  // table keeps the same fields under the same names.
  if (!label.empty() && !SameText(label, record_.label()) && !SameText(label, "EMP")) return "";
  int f = record_.info().FieldIndex(CLIP(field));
  if (f < 0) return "";
  return CLIP(record_.FieldText(f));
}

bool StructureFields::SetField(const std::string& name, const std::string& value) {
  // Here the name is the bare field, without a prefix. The text is turned from UTF-8 into code
  // page 1252 before it is stored.
  int f = record_.info().FieldIndex(CLIP(name));
  if (f < 0) return false;
  record_.SetValue(f, data::Value::Text(Utf8ToCp1252(value)));
  return true;
}

std::string StructureFields::Get(std::size_t i) const { return FieldValue(fields_[i].field); }
void StructureFields::Set(std::size_t i, const std::string& value) { SetField(fields_[i].field, value); }

bool StructureFields::Inserting() const { return form_.Request == kInsertRecord; }

bool StructureFields::Required(std::size_t i) const {
  // The control's own mark decides; a field without an entry control is not required.
  int e = controls_[i].entry;
  return e && form_.window()[e].required;
}

// The company of per-company values: the employee form's structure company,
// or the user's for a form with a table of its own.
std::string StructureFields::Company() const { return CLIP((own_table_ ? GLO.CIAUSR : GLO.CIA_TRC).str()); }

// The structure lookups follow the form's dispatcher rules: a form opened for
// viewing opens none, and a clerk without rights only views them.
int StructureFields::OpenLookup(const std::string& name) {
  if (form_.RunRefusedInView && form_.Request == kViewRecord) return kRequestCancelled;
  // The request has to be in GLOBALREQUEST before the call. Callers take over a value only on
  // kRequestCompleted, so any other answer leaves the field as it was.
  GLOBALREQUEST = form_.RunViewsWithoutRights && form_.RightsSum == 0 ? kViewRecord : kSelectRecord;
  return CallSibling(name);
}

// ---- levels

const StructureFields::LevelDef& StructureFields::Definition(const std::string& level) {
  // The cache is keyed by the name in capitals without trailing blanks, so spellings that differ
  // in case share one entry.
  std::string name = Upper(level);
  auto it = definitions_.find(name);
  if (it != definitions_.end()) return it->second;
  // A level's definition does not change while the form is open: read once.
  LevelDef d;
  // VERDTR also leaves the level's row in DTR, which the next line reads, so the two must stay
  // together. Without a code that row is not consulted: the level counts as general and its own
  // name serves as key.
  std::string code = CLIP(VERDTR(level, 0));
  d.per_company = !code.empty() && DTR.IND_CIA != 0;
  d.key = code.empty() ? name : code;
  return definitions_.emplace(name, d).first->second;
}

std::string StructureFields::LevelKey(const std::string& level) { return Definition(level).key; }

bool StructureFields::SameLevel(const std::string& a, const std::string& b) {
  // Equal names settle it without reading definitions. Otherwise a blank name matches nothing, and
  // two different names are the same level when they resolve to the same key.
  if (SameText(a, b)) return true;
  if (CLIP(a).empty() || CLIP(b).empty()) return false;
  return Upper(LevelKey(a)) == Upper(LevelKey(b));
}

int StructureFields::FindLevel(const std::string& level) {
  // Two passes, so that a row bearing the very name wins over an earlier row that merely shares
  // its key. The result is a position in levels_, valid until that list is sorted or rebuilt; -1
  // means the level is not in use.
  for (std::size_t i = 0; i < levels_.size(); ++i)
    if (SameText(levels_[i].CLASIFICA, level)) return static_cast<int>(i);
  for (std::size_t i = 0; i < levels_.size(); ++i)
    if (SameLevel(levels_[i].CLASIFICA, level)) return static_cast<int>(i);
  return -1;
}

int StructureFields::FieldOfLevel(const std::string& level) const {
  // Comparing levels may add to the definitions cache, which a const method could not do directly.
  auto* self = const_cast<StructureFields*>(this);
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (SameText(fields_[i].level, level)) return static_cast<int>(i);
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (self->SameLevel(fields_[i].level, level)) return static_cast<int>(i);
  return -1;
}

bool StructureFields::IsOficio(std::size_t i) { return SameText(fields_[i].level, "Oficio"); }

// ---- the opening

void StructureFields::Prepare() {
  // The order matters: everything is hidden first because loading unhides the levels in use; the
  // rows are sorted before current_ can hold a position; the pairs need the finished rows to mark
  // children; and the company step comes last because it may hide the fields again.
  levels_.clear();
  pairs_.clear();
  current_ = -1;
  HideStructureFields();
  LoadStructureLevels();
  std::stable_sort(levels_.begin(), levels_.end(),
                   [](const Level& a, const Level& b) { return CompareText(a.CLASIFICA, b.CLASIFICA) < 0; });
  BuildHierarchyPairs();
  SetStructureCompany();
  form_.Reset(false);
}

void StructureFields::HideStructureFields() {
  ui::Window& w = form_.window();
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (!fields_[i].by_level) continue;
    for (int f : {controls_[i].prompt, controls_[i].entry, controls_[i].button})
      if (f) w.Hide(f);
  }
}

std::vector<StructureFields::Level> StructureFields::LevelsInUse(const std::vector<QclRow>& rows) {
  std::vector<Level> levels;
  for (const QclRow& q : rows) {
    // Rows that are not selected are left out, and a field whose level is missing from the result
    // stays hidden after Prepare.
    if (q.SELECCION == 0) continue;
    Level row;
    row.CLASIFICA = Cut(CLIP(q.CLASIFICA.str()), 60);
    row.CAMPO = CLIP(q.CAMPO.str());
    row.IND_CIA = q.IND_CIA != 0;
    levels.push_back(std::move(row));
  }
  return levels;
}

void StructureFields::LoadStructureLevels() {
  std::vector<QclRow> rows;
  {
    // The list is built, copied and emptied under one hold of the lock. The controls are touched
    // afterwards, on the form's own copy.
    std::lock_guard<std::mutex> lock(LevelListLock());
    O_CREARQCL("EMP");
    rows = GLO.QCL.rows();
    GLO.QCL.Free();
  }
  for (Level& row : LevelsInUse(rows)) {
    ShowStructureLevel(row);
    levels_.push_back(std::move(row));
  }
}

void StructureFields::BuildStructureLevels(const std::string& label) {
  // From here on Company answers with the user's company and ResolveStructureCompany does nothing.
  // With no pairs loaded, no level is a child and Oficio keeps its own table and lookup.
  own_table_ = true;
  levels_.clear();
  pairs_.clear();
  oficio_in_hierarchy_ = false;
  current_ = -1;
  std::vector<QclRow> rows;
  {
    // The form works on its own copy: another form may build the list again
    // while this one is open.
    std::lock_guard<std::mutex> lock(LevelListLock());
    GLO.QCL.Free();
    O_CREARQCL(label);
    rows = GLO.QCL.rows();
  }
  levels_ = LevelsInUse(rows);
}

void StructureFields::ShowStructureLevel(Level& row) {
  int i = -1;
  // Takes the first field shown by level that fits the row. Oficio can never be found here, and a
  // level without a field in this form leaves the row and the window unchanged.
  for (std::size_t k = 0; k < fields_.size(); ++k)
    if (fields_[k].by_level && SameLevel(fields_[k].level, row.CLASIFICA)) {
      i = static_cast<int>(k);
      break;
    }
  if (i < 0) return;
  row.DESDE = Cut(Get(static_cast<std::size_t>(i)), 20);
  ui::Window& w = form_.window();
  for (int f : {controls_[i].prompt, controls_[i].entry, controls_[i].button})
    if (f) w.Unhide(f);
}

void StructureFields::BuildHierarchyPairs() {
  std::vector<QdtupRow> rows;
  {
    std::lock_guard<std::mutex> lock(HierarchyQueueLock());
    rows = GLO.QDTUP.rows();
  }
  for (const QdtupRow& q : rows) {
    // A pair is known by company, parent level, parent code and child level; NRO counts its child
    // codes. If cost centre 100 has the single area A1, the pair keeps NRO 1 and CODIGOHIJO A1. A
    // second area A2 raises NRO to 2, leaves A1 in place, and marks Area as a child of Ccosto.
    Pair key;
    key.COMPANIA = CLIP(q.COMPANIA.str());
    key.INDICEPAPA = CLIP(q.INDICEPAPA.str());
    key.CODIGOPAPA = CLIP(q.CODIGOPAPA.str());
    key.INDICEHIJO = CLIP(q.INDICEHIJO.str());
    auto found = std::find_if(pairs_.begin(), pairs_.end(), [&key](const Pair& p) {
      return p.COMPANIA == key.COMPANIA && p.INDICEPAPA == key.INDICEPAPA && p.CODIGOPAPA == key.CODIGOPAPA &&
             p.INDICEHIJO == key.INDICEHIJO;
    });
    if (found == pairs_.end()) {
      key.NRO = 1;
      key.CODIGOHIJO = CLIP(q.CODIGOHIJO.str());
      pairs_.push_back(std::move(key));
      continue;
    }
    ++found->NRO;
    // A parent value that admits two or more values makes its child a level of the hierarchy.
    int row = FindLevel(key.INDICEHIJO);
    if (row >= 0) {
      levels_[row].ES_HIJO = true;
      levels_[row].INDICEPAPA = key.INDICEPAPA;
    }
  }
  std::sort(pairs_.begin(), pairs_.end(), [](const Pair& a, const Pair& b) {
    return std::tie(a.COMPANIA, a.INDICEPAPA, a.CODIGOPAPA, a.INDICEHIJO) <
           std::tie(b.COMPANIA, b.INDICEPAPA, b.CODIGOPAPA, b.INDICEHIJO);
  });
  oficio_in_hierarchy_ = false;
  // One pair naming Oficio on either side is enough: Accept and Press then treat it as an ordinary
  // level instead of going through the OFI table.
  for (Pair& p : pairs_) {
    if (SameLevel(p.INDICEPAPA, "Oficio") || SameLevel(p.INDICEHIJO, "Oficio")) oficio_in_hierarchy_ = true;
    int parent = FindLevel(p.INDICEPAPA);
    // A list field such as "EMP.CCOSTO" becomes "EMP:CCOSTO", the form in which FieldValue splits
    // off the table label.
    if (parent >= 0) p.CAMPO_INDICEPAPA = OCHGCAMPO(levels_[parent].CAMPO, ".", ":");
  }
}

void StructureFields::SetStructureCompany() {
  GLO.CIA_TRC = GLO.CIAUSR;
  // TRCINDICECIA names the level whose value serves as company. When it is blank, the user's
  // company set above stands and no field is hidden.
  if (CLIP(GLO.TRCINDICECIA.str()).empty()) return;
  GLO.CIA_TRC = "";
  if (Inserting()) {
    // A new employee shows only the company level until its value is known.
    HideStructureFields();
    for (Level& row : levels_)
      if (SameLevel(row.CLASIFICA, GLO.TRCINDICECIA.str())) ShowStructureLevel(row);
    return;
  }
  // For an existing record the company is read from the row that matches TRCINDICECIA; the other
  // rows return at once. Should no row match, CIA_TRC stays blank.
  for (std::size_t i = 0; i < levels_.size(); ++i) ResolveStructureCompany(static_cast<int>(i));
}

void StructureFields::ResolveStructureCompany(int row) {
  if (own_table_ || row < 0 || CLIP(GLO.TRCINDICECIA.str()).empty()) return;
  Level& level = levels_[static_cast<std::size_t>(row)];
  if (!SameLevel(level.CLASIFICA, GLO.TRCINDICECIA.str())) return;
  // Reads the record, not the row's DESDE, so the value must already have been written back with
  // Set when this runs.
  GLO.CIA_TRC = Cut(FieldValue(Cut(OCHGCAMPO(level.CAMPO, ".", ":"), 20)), 20);
  // With the company level still blank the user's company is used, and during an insert the other
  // levels stay hidden.
  if (CLIP(GLO.CIA_TRC.str()).empty()) {
    GLO.CIA_TRC = GLO.CIAUSR;
    return;
  }
  // Once a new record has its company, the remaining levels appear, and each row that has a field
  // takes its DESDE from the record again.
  if (Inserting())
    for (Level& l : levels_) ShowStructureLevel(l);
}

// ---- the clerk's actions

int StructureFields::Accept(std::size_t i) {
  if (IsOficio(i) && !oficio_in_hierarchy_) return AcceptOficio(i);
  std::string value = Get(i);
  current_ = FindLevel(fields_[i].level);
  // A blank value in an optional field, or a level not in use, skips validation but still
  // refreshes, so that clearing a code also clears its description.
  if ((!value.empty() || Required(i)) && current_ >= 0) {
    Level& row = levels_[static_cast<std::size_t>(current_)];
    row.DESDE = Cut(value, 20);
    if (!ValidateOrgField(row)) {
      // The value stays as typed and nothing below runs.
      form_.window().Select(controls_[i].entry);
      return kLevelNotify;
    }
    // Validation may have opened a lookup and put another code in the row, so the record takes the
    // row's value, cut to 20 characters.
    Set(i, CLIP(row.DESDE));
  }
  RefreshAfterOrgField(fields_[i].level, Get(i));
  // Inserting and OpenLookup both test Request, so it is put back to the form's original one
  // before work goes on.
  form_.Request = form_.OriginalRequest;
  form_.Reset(false);
  return kLevelBenign;
}

int StructureFields::Press(std::size_t i) {
  if (IsOficio(i) && !oficio_in_hierarchy_) return PressOficio(i);
  form_.Update();
  current_ = FindLevel(fields_[i].level);
  if (current_ >= 0) {
    Level& row = levels_[static_cast<std::size_t>(current_)];
    row.DESDE = Cut(Get(i), 20);
    // The button opens the list without checking the present value. After a cancelled lookup DESDE
    // still holds what was read above, and that goes back into the record.
    LookupOrgField(row);
    Set(i, CLIP(row.DESDE));
  }
  form_.Reset(false);
  RefreshAfterOrgField(fields_[i].level, Get(i));
  form_.Request = form_.OriginalRequest;
  form_.Reset(true);
  return kLevelBenign;
}

int StructureFields::AcceptOficio(std::size_t i) {
  std::string value = Get(i);
  if (!value.empty() || Required(i)) {
    OFI.Clear();
    OFI.OFICIO = value;
    // A code found in OFI is accepted at once. Otherwise the clerk has to choose one, and the
    // lookup's choice is read from the OFI buffer; a refusal returns the focus to the entry.
    if (OFI.TryFetch(OFI.OFILLAVE) != 0) {
      if (form_.Run(OficioLookup, kSelectRecord) != kRequestCompleted) {
        form_.window().Select(controls_[i].entry);
        return kLevelNotify;
      }
      Set(i, CLIP(OFI.OFICIO.str()));
    }
  }
  form_.Reset(false);
  // Set before the refresh, which resolves the company from the level at current_.
  current_ = FindLevel("Oficio");
  RefreshAfterOrgField("Oficio", Get(i));
  return kLevelBenign;
}

int StructureFields::PressOficio(std::size_t i) {
  form_.Update();
  OFI.Clear();
  OFI.OFICIO = Get(i);
  if (form_.Run(OficioLookup, kSelectRecord) == kRequestCompleted) Set(i, CLIP(OFI.OFICIO.str()));
  form_.Reset(true);
  current_ = FindLevel("Oficio");
  RefreshAfterOrgField("Oficio", Get(i));
  return kLevelBenign;
}

// ---- validation and lookup of one level's value

// The buffers a fetch and a lookup start from: the level's value, and for a
// level kept per company the company the form's values are sought in.
void StructureFields::PrimeCompanyValue(const Level& row) {
  // Clearing first keeps fields of an earlier row out of the key. The code is set to the row's
  // value so that the fetch tests it and a following lookup starts from it.
  DTX.Clear();
  DTX.COMPANIA = Company();
  DTX.INDICE = LevelKey(row.CLASIFICA);
  DTX.CODIGO = CLIP(row.DESDE);
}

void StructureFields::PrimeGeneralValue(const std::string& level, const std::string& value) {
  DTS.Clear();
  DTS.INDICE = LevelKey(level);
  DTS.CODIGO = CLIP(value);
}

bool StructureFields::ValidateOrgField(Level& row) {
  // The parent is taken into account only for general values; a level kept per company is checked
  // against its own values even when it is marked as a child.
  if (!row.IND_CIA && row.ES_HIJO) {
    GLO.INDICE = row.CLASIFICA;
    return ValidateChildValue(row);
  }
  return ValidateStructureValue(row);
}

bool StructureFields::ValidateStructureValue(Level& row) {
  GLO.INDICE = row.CLASIFICA;
  if (!row.IND_CIA) return ValidateGeneralValue(row);
  PrimeCompanyValue(row);
  // A fetched value is valid and no window opens. If it is unknown, the lookup decides: a
  // completed choice replaces DESDE, anything else returns false and Accept sends the clerk back
  // to the entry.
  if (DTX.TryFetch(DTX.DTXLLAVE) == 0) return true;
  if (OpenLookup("KORG0:BRWDTX") != kRequestCompleted) return false;
  row.DESDE = CLIP(DTX.CODIGO.str());
  return true;
}

bool StructureFields::ValidateGeneralValue(Level& row) {
  PrimeGeneralValue(row.CLASIFICA, row.DESDE);
  if (DTS.TryFetch(DTS.DTSLLAVE) == 0) return true;
  if (OpenLookup("KORG0:BRWDTS") != kRequestCompleted) return false;
  row.DESDE = CLIP(DTS.CODIGO.str());
  return true;
}

bool StructureFields::ValidateChildValue(Level& row) {
  std::string parent = FindParentValue(row);
  // A parent that is no general value of its level leaves the child to its own level's values.
  PrimeGeneralValue(row.INDICEPAPA, parent);
  if (DTS.TryFetch(DTS.DTSLLAVE) != 0) return ValidateGeneralValue(row);
  // The pairs are matched under the company the form's values are sought in,
  // as the filling of single children does.
  DTUP.Clear();
  DTUP.COMPANIA = Company();
  DTUP.INDICEPAPA = LevelKey(row.INDICEPAPA);
  DTUP.CODIGOPAPA = parent;
  DTUP.INDICEHIJO = LevelKey(row.CLASIFICA);
  DTUP.CODIGOHIJO = CLIP(row.DESDE);
  // The whole pair must exist: for area A1 under cost centre 100 that is the company, the key of
  // Ccosto, 100, the key of Area and A1. An A1 known as a general value but not paired with 100
  // still leads to the lookup.
  if (DTUP.TryFetch(DTUP.DTUPLLAVE) == 0) return true;
  GLO.FILTRO_OTRO = "INDICEHIJO = " + FNSQLFMT(LevelKey(row.CLASIFICA));
  int response = OpenLookup("KORG0:BRWDTUP");
  // The filter is global, so it is cleared before the answer is examined; a cancelled lookup would
  // otherwise leave it behind for the next list.
  GLO.FILTRO_OTRO = "";
  if (response != kRequestCompleted) return false;
  row.DESDE = CLIP(DTUP.CODIGOHIJO.str());
  return true;
}

void StructureFields::LookupOrgField(Level& row) {
  if (!row.IND_CIA && row.ES_HIJO) {
    GLO.INDICE = row.CLASIFICA;
    return LookupChildValue(row);
  }
  LookupStructureValue(row);
}

void StructureFields::LookupStructureValue(Level& row) {
  GLO.INDICE = row.CLASIFICA;
  if (!row.IND_CIA) return LookupGeneralValue(row);
  PrimeCompanyValue(row);
  if (OpenLookup("KORG0:BRWDTX") == kRequestCompleted) row.DESDE = CLIP(DTX.CODIGO.str());
}

void StructureFields::LookupGeneralValue(Level& row) {
  PrimeGeneralValue(row.CLASIFICA, row.DESDE);
  if (OpenLookup("KORG0:BRWDTS") == kRequestCompleted) row.DESDE = CLIP(DTS.CODIGO.str());
}

void StructureFields::LookupChildValue(Level& row) {
  PrimeGeneralValue(row.INDICEPAPA, FindParentValue(row));
  // The same fallback as in validation: without a known parent value the clerk sees the child
  // level's general list. This fetch must come before the filter is set, because the fallback
  // leaves without clearing one.
  if (DTS.TryFetch(DTS.DTSLLAVE) != 0) return LookupGeneralValue(row);
  GLO.FILTRO_OTRO = "INDICEHIJO = " + FNSQLFMT(LevelKey(row.CLASIFICA));
  // Nothing primed: the list opens at its start.
  DTUP.Clear();
  if (OpenLookup("KORG0:BRWDTUP") == kRequestCompleted) row.DESDE = CLIP(DTUP.CODIGOHIJO.str());
  GLO.FILTRO_OTRO = "";
}

std::string StructureFields::FindParentValue(const Level& row) {
  std::string value;
  std::string company = Company();
  for (const Pair& p : pairs_) {
    // Pairs with NRO 1 are passed over, since a single child is filled in automatically.
    // CODIGOPAPA is not compared: the pair merely tells which field holds the parent, and the
    // value is the one now in the record. If no pair fits, the result is blank.
    if (p.NRO == 1 || !SameText(p.COMPANIA, company)) continue;
    if (!SameLevel(p.INDICEPAPA, row.INDICEPAPA) || !SameLevel(p.INDICEHIJO, row.CLASIFICA)) continue;
    value = FieldValue(p.CAMPO_INDICEPAPA);
  }
  return value;
}

// ---- after a field

void StructureFields::RefreshAfterOrgField(const std::string& level, const std::string& value) {
  GLO.INDICE = level;
  // The company comes first, because descriptions and pairs kept per company are sought under it.
  // With current_ at -1 it is left unchanged.
  ResolveStructureCompany(current_);
  ShowDescriptions();
  if (!value.empty() && !pairs_.empty()) {
    FillOnlyChildValues(level, value);
    // Filling may have changed other fields, so descriptions are gone through again; those whose
    // key is unchanged are not read a second time.
    ShowDescriptions();
  }
  form_.Reset(false);
}

void StructureFields::FillOnlyChildValues(const std::string& level, const std::string& value) {
  std::string company = Company();
  for (const Pair& p : pairs_) {
    // With cost centre 100 entered and A1 its only area, the area field becomes A1, replacing what
    // it held. The children of A1 are not followed further in the same pass.
    if (p.NRO != 1 || !SameText(p.COMPANIA, company) || !SameText(p.CODIGOPAPA, value)) continue;
    if (!SameLevel(p.INDICEPAPA, level)) continue;
    // The accounting export of kind 5 keeps the groups of a cost centre to the clerk.
    if (NativaMCH == 5 && SameLevel(p.INDICEPAPA, "Ccosto") && SameLevel(p.INDICEHIJO, "Grupo")) continue;
    // The child level may have no field in this form, in which case there is nothing to fill.
    int child = FieldOfLevel(p.INDICEHIJO);
    if (child >= 0) Set(static_cast<std::size_t>(child), CLIP(p.CODIGOHIJO));
  }
}

// ---- descriptions

void StructureFields::ShowDescriptions() {
  for (std::size_t k = 0; k < description_order_.size(); ++k) {
    const StructureDescriptionDef& d = description_order_[k];
    if (description_field_[k] < 0) continue;
    std::size_t n = static_cast<std::size_t>(description_field_[k]);
    std::string code = Get(n);
    bool oficio = IsOficio(n) && !oficio_in_hierarchy_;
    // A description is read again only when what it depends on changed.
    std::string key = code + '\x1f' + (oficio ? "OFI" : Upper(d.level));
    // The company belongs to the key only for levels kept per company. Code 100 of Ccosto under
    // company 01 is then held as 100, CCOSTO and 01 joined by a separator, and a change of company
    // alone causes a new reading.
    if (!oficio && Definition(d.level).per_company) key += '\x1f' + Company();
    if (shown_[n].valid && shown_[n].key == key) continue;
    std::string description = oficio ? OficioDescription(code) : LookupLevelDescription(d.level, code);
    // Code and description share one text, cut to the field's width. If no description is found,
    // the code still stands there alone.
    texts_[n] = Cut(code + " " + description, fields_[n].width);
    shown_[n].valid = true;
    shown_[n].key = key;
  }
}

void StructureFields::ForgetDescription(const std::string& field) {
  // Needed when a description has changed while its code has not, since the key would look the
  // same. The text itself is replaced by the next ShowDescriptions.
  for (std::size_t i = 0; i < fields_.size(); ++i)
    if (SameText(fields_[i].field, field)) shown_[i].valid = false;
}

std::string StructureFields::LookupLevelDescription(const std::string& level, const std::string& value) {
  // The definition decides the table: DTX with company, level and code, or DTS with level and code
  // alone. A value that is not found gives a blank description.
  const LevelDef& d = Definition(level);
  if (d.per_company) {
    DTX.Clear();
    DTX.COMPANIA = Company();
    DTX.INDICE = d.key;
    DTX.CODIGO = CLIP(value);
    return DTX.TryFetch(DTX.DTXLLAVE) == 0 ? CLIP(DTX.DESCRIPCION.str()) : "";
  }
  PrimeGeneralValue(level, value);
  return DTS.TryFetch(DTS.DTSLLAVE) == 0 ? CLIP(DTS.DESCRIPCION.str()) : "";
}

std::string StructureFields::OficioDescription(const std::string& code) {
  OFI.Clear();
  OFI.OFICIO = code;
  return OFI.TryFetch(OFI.OFILLAVE) == 0 ? CLIP(OFI.DESCRIPCION.str()) : "";
}

// ---- the automatic project

void StructureFields::BuildAutomaticProject(const std::string& list, std::string& code, std::string& description) {
  // Both results are blanked first, so an empty list returns no project and nothing of the
  // caller's earlier values.
  code.clear();
  description.clear();
  std::vector<QtxRow> items;
  {
    // GLO.QTX is one queue for the process, filled and emptied here.
    std::lock_guard<std::mutex> lock(LevelListLock());
    GLO.QTX.Free();
    O_BUSCAGR("(" + CLIP(list) + ")", 99);
    items = GLO.QTX.rows();
    GLO.QTX.Free();
  }
  if (items.empty()) return;
  std::size_t count = 0;
  for (const QtxRow& item : items) {
    std::string text = CLIP(item.TEXTO.str());
    if (text.empty()) continue;
    std::string name = Cut(UPPER(text), 20);
    // An item naming none of the dimensions gives no value: a list the
    // installation mistyped builds no project rather than a wrong one.
    std::string value;
    // The item's name is looked up among the known dimensions and the value comes from the
    // matching record field. "Ccosto" with 100 in the record gives 100, which is then sought as a
    // general value of that level.
    for (const Dimension& d : kProjectDimensions)
      if (SameText(d.name, name)) value = FieldValue(d.field);
    if (value.empty()) continue;
    PrimeGeneralValue(name, value);
    std::string segment, segment_text;
    if (DTS.TryFetch(DTS.DTSLLAVE) == 0) {
      segment = CLIP(DTS.CODIGO.str());
      segment_text = CLIP(DTS.DESCRIPCION.str());
    }
    if (CLIP(code).empty()) {
      code = segment;
      description = segment_text;
    } else {
      // Segments are joined without a separator and the code is cut at 20 characters: 100 and A1
      // give 100A1. Descriptions are joined with a blank and are not cut here.
      code = Cut(CLIP(code) + segment, 20);
      description = CLIP(description) + " " + segment_text;
    }
    ++count;
  }
  // A project needs a value for every item of the list. With Ccosto and Area listed and the area
  // blank, one of two is counted and the code is emptied; a blank item in the list has the same
  // effect. The description keeps what was gathered.
  if (count < items.size()) code.clear();
  code = CLIP(code);
}

StructureFields::ProjectValue StructureFields::AddProjectValue(const std::string& code,
                                                              const std::string& description) {
  DTS.Clear();
  DTS.INDICE = LevelKey("Proyecto");
  DTS.CODIGO = code;
  if (DTS.TryFetch(DTS.DTSLLAVE) == 0) return ProjectValue::kExisting;
  // The buffer is cleared and filled again after the failed fetch, so the insert starts from these
  // fields alone.
  DTS.Clear();
  DTS.INDICE = LevelKey("Proyecto");
  DTS.CODIGO = code;
  DTS.DESCRIPCION = Cut(CLIP(description), 150);
  if (DTS.TryInsert() == 0) return ProjectValue::kAdded;
  // Another user may add the same code between the fetch and the insert. The duplicate key then
  // counts as an existing value, and other errors are reported as refused.
  return DTS.ErrorCode() == data::kDuplicateKey ? ProjectValue::kExisting : ProjectValue::kRefused;
}

}  // namespace kper
