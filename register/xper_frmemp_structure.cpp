// XPER:FRMEMP: the fifteen organisational-structure fields of the tab "de la
// Empresa" (division, department, cost centre, project, area, oficio,
// location, level, group, subgroup, section, branch, employee class,
// subdivision, product).
//
// Until the structure levels of the employee table, the company level, the
// hierarchy of levels and the automatic project are built, every level counts
// as in use: each field is shown and its code must exist as a value of its
// level (in DTX under GLO.CIA_TRC for a level kept per company, otherwise in
// DTS), or be chosen from the level's lookup; the oficio is a code of OFI.
#include "platform/classlib/globals.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/all.h"
#include "register/xper_frmemp_form.h"

namespace kper {
namespace {

constexpr int kOficioLookup = 10;

// The code under which a level's values are kept: its definition's, or its
// name when it has none.
std::string LevelCode(const std::string& level) {
  std::string code = CLIP(VERDTR(level, 0));
  return code.empty() ? level : code;
}

}  // namespace

void EmployeeForm::DeclareStructureFields() {
  struct Row {
    const char* level;
    const char* field;
    CString<21> EMP_Record::*member;
    const char* button;
    const char* description;
    std::string* text;
    std::size_t width;
  };
  const Row rows[] = {
      {"Division", "DIVISION", &EMP_Record::DIVISION, "?BUTTON20", "?LOC:DIVISION", &loc_division_, 55},
      {"Depto", "DPTO", &EMP_Record::DPTO, "?BUTTON45", "?LOC:DPTO", &loc_dpto_, 55},
      {"Ccosto", "CCOSTO", &EMP_Record::CCOSTO, "?BUTTON44", "?LOC:CCOSTO", &loc_ccosto_, 55},
      {"Proyecto", "PROYECTO", &EMP_Record::PROYECTO, "?BUTTON22", "?LOC:PROYECTO", &loc_proyecto_, 55},
      {"Area", "AREA", &EMP_Record::AREA, "?BUTTON46", "?LOC:AREA", &loc_area_, 55},
      {"Oficio", "OFICIO", &EMP_Record::OFICIO, "?CALLLOOKUP:24", "?LOC:OFICIO", &loc_oficio_, 55},
      {"Ubicacion", "UBICACION", &EMP_Record::UBICACION, "?BUTTON13", "?LOC:EMPUBICACION", &loc_ubicacion_, 60},
      {"Nivel", "NIVEL", &EMP_Record::NIVEL, "?BUTTON16", "?LOC:EMPNIVEL", &loc_nivel_, 60},
      {"Grupo", "GRUPO", &EMP_Record::GRUPO, "?BUTTON14", "?LOC:EMPGRUPO", &loc_grupo_, 60},
      {"Subgrupo", "SUBGRUPO", &EMP_Record::SUBGRUPO, "?BUTTON15", "?LOC:EMPSUBGRUPO", &loc_subgrupo_, 60},
      {"Seccion", "SECCION", &EMP_Record::SECCION, "?BUTTON48", "?LOC:SECCION", &loc_seccion_, 55},
      {"Sucursal", "SUC_CIA", &EMP_Record::SUC_CIA, "?BUTTON47", "?LOC:SUCURSAL", &loc_sucursal_, 55},
      {"ClaseEmpleado", "CLASE_EMP", &EMP_Record::CLASE_EMP, "?BUTTON19", "?LOC:CLASE_EMP", &loc_clase_emp_, 55},
      {"Subdivision", "SUBDIVISION", &EMP_Record::SUBDIVISION, "?BUTTON21", "?LOC:SUBDIVISION", &loc_subdivision_, 55},
      {"Producto", "PRODUCTO", &EMP_Record::PRODUCTO, "?BTNPRODUCTO", "?LOC:PRODUCTO", &loc_producto_, 55},
  };
  for (const Row& r : rows) {
    StructureField s;
    s.level = r.level;
    s.entry = window_.Feq(std::string("?EMP:") + r.field);
    s.button = window_.Feq(r.button);
    s.description = window_.Feq(r.description);
    CString<21> EMP_Record::*member = r.member;
    s.get = [member] { return CLIP((EMP.*member).str()); };
    s.set = [member](const std::string& v) { EMP.*member = v; };
    s.width = r.width;
    s.text = r.text;
    structure_.push_back(std::move(s));
  }
  for (std::size_t i = 0; i < structure_.size(); ++i) {
    handlers_[structure_[i].entry] = [this, i] { return AcceptStructureField(structure_[i]); };
    handlers_[structure_[i].button] = [this, i] { return PressStructureButton(structure_[i]); };
  }
}

// Least behaviour until the structure levels are built: every field shown,
// the company the user's.
void EmployeeForm::PrepareStructureFields() {
  for (const StructureField& s : structure_)
    for (int f : {Prompt(window_[s.entry].name), s.entry, s.button}) window_.Unhide(f);
  GLO.CIA_TRC = GLO.CIAUSR;
  Reset(false);
}

void EmployeeForm::ShowStructureDescriptions() {
  for (const StructureField& s : structure_) {
    std::string code = s.get();
    std::string description;
    if (std::string(s.level) == "Oficio") {
      OFI.Clear();
      OFI.OFICIO = code;
      description = OFI.TryFetch(OFI.OFILLAVE) == 0 ? CLIP(OFI.DESCRIPCION.str()) : "";
    } else {
      description = LookupLevelDescription(s.level, code);
    }
    *s.text = Cut(code + " " + description, s.width);
  }
}

std::string EmployeeForm::LookupLevelDescription(const std::string& level, const std::string& value) {
  std::string code = CLIP(VERDTR(level, 0));
  if (code.empty()) return "";
  if (DTR.IND_CIA) {
    DTX.Clear();
    DTX.COMPANIA = GLO.CIA_TRC;
    DTX.INDICE = code;
    DTX.CODIGO = value;
    return DTX.TryFetch(DTX.DTXLLAVE) == 0 ? CLIP(DTX.DESCRIPCION.str()) : "";
  }
  DTS.Clear();
  DTS.INDICE = code;
  DTS.CODIGO = value;
  return DTS.TryFetch(DTS.DTSLLAVE) == 0 ? CLIP(DTS.DESCRIPCION.str()) : "";
}

// Least behaviour until the automatic project is built: the project is the
// clerk's.
void EmployeeForm::ApplyAutomaticProject() {}

int EmployeeForm::AcceptStructureField(const StructureField& s) {
  std::string value = s.get();
  if (!value.empty() || window_[s.entry].required) {
    if (!ValidateOrgField(s, value)) return Stop(s.entry);
    s.set(value);
  }
  GLO.INDICE = s.level;
  RefreshAfterOrgField();
  Reset(false);
  return kLevelBenign;
}

int EmployeeForm::PressStructureButton(const StructureField& s) {
  Update();
  std::string value = s.get();
  if (LookupOrgField(s, value)) s.set(value);
  GLO.INDICE = s.level;
  RefreshAfterOrgField();
  Reset(true);
  return kLevelBenign;
}

// Least behaviour until the structure levels are built: the value must exist
// for its level; a missing one opens the level's lookup. The lookup's answer
// is the form's to read, never the window's own response.
bool EmployeeForm::ValidateOrgField(const StructureField& s, std::string& value) {
  GLO.INDICE = s.level;
  if (std::string(s.level) == "Oficio") {
    OFI.Clear();
    OFI.OFICIO = value;
    if (OFI.TryFetch(OFI.OFILLAVE) == 0) return true;
    if (Run(kOficioLookup, kSelectRecord) != kRequestCompleted) return false;
    value = CLIP(OFI.OFICIO.str());
    return true;
  }
  std::string code = LevelCode(s.level);
  if (DTR.IND_CIA) {
    DTX.Clear();
    DTX.COMPANIA = GLO.CIA_TRC;
    DTX.INDICE = code;
    DTX.CODIGO = value;
    if (DTX.TryFetch(DTX.DTXLLAVE) == 0) return true;
    GLOBALREQUEST = kSelectRecord;
    if (CallSibling("KORG0:BRWDTX") != kRequestCompleted) return false;
    value = CLIP(DTX.CODIGO.str());
    return true;
  }
  DTS.Clear();
  DTS.INDICE = code;
  DTS.CODIGO = value;
  if (DTS.TryFetch(DTS.DTSLLAVE) == 0) return true;
  GLOBALREQUEST = kSelectRecord;
  if (CallSibling("KORG0:BRWDTS") != kRequestCompleted) return false;
  value = CLIP(DTS.CODIGO.str());
  return true;
}

bool EmployeeForm::LookupOrgField(const StructureField& s, std::string& value) {
  GLO.INDICE = s.level;
  if (std::string(s.level) == "Oficio") {
    OFI.Clear();
    OFI.OFICIO = value;
    if (Run(kOficioLookup, kSelectRecord) != kRequestCompleted) return false;
    value = CLIP(OFI.OFICIO.str());
    return true;
  }
  std::string code = LevelCode(s.level);
  bool per_company = DTR.IND_CIA != 0;
  GLOBALREQUEST = kSelectRecord;
  if (per_company) {
    DTX.Clear();
    DTX.COMPANIA = GLO.CIA_TRC;
    DTX.INDICE = code;
    DTX.CODIGO = value;
    if (CallSibling("KORG0:BRWDTX") != kRequestCompleted) return false;
    value = CLIP(DTX.CODIGO.str());
    return true;
  }
  DTS.Clear();
  DTS.INDICE = code;
  DTS.CODIGO = value;
  if (CallSibling("KORG0:BRWDTS") != kRequestCompleted) return false;
  value = CLIP(DTS.CODIGO.str());
  return true;
}

// Least behaviour until the company level and the hierarchy are built: the
// descriptions follow the fields.
void EmployeeForm::RefreshAfterOrgField() {
  ShowStructureDescriptions();
  Reset(false);
}

}  // namespace kper
