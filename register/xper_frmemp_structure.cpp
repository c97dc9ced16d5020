// XPER:FRMEMP: the fifteen organisational-structure fields of the tab "de la
// Empresa" (division, department, cost centre, project, area, oficio,
// location, level, group, subgroup, section, branch, employee class,
// subdivision, product), run by the structure engine (structure_fields.h),
// and the automatic project built from the employee's dimensions.
#include "platform/classlib/globals.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/all.h"
#include "register/xper_frmemp_form.h"

namespace kper {

void EmployeeForm::DeclareStructureFields() {
  structure_.Attach();
  for (std::size_t i = 0; i < structure_.size(); ++i) {
    handlers_[structure_.entry(i)] = [this, i] { return structure_.Accept(i); };
    handlers_[structure_.button(i)] = [this, i] { return structure_.Press(i); };
  }
}

void EmployeeForm::PrepareStructureFields() {
  structure_.NativaMCH = NativaMCH;
  structure_.Prepare();
}

void EmployeeForm::ShowStructureDescriptions() { structure_.ShowDescriptions(); }

// The project code and description of the employee's dimensions, when the
// installation builds projects; false when it does not or nothing is built.
bool EmployeeForm::BuildAutomaticProject(std::string& code, std::string& description) {
  std::string on = LEERVSV("Emp:ProyectoAutomatico", 0, "Maneja Proyecto Automatico", "Alfanumerica", "");
  if (SUB(on, 1, 1) != "S") return false;
  std::string list = Cut(LEERVSV("Emp:ProyectoAutomaticoIndices", 0, "Indices para el Manejo de Proyecto Automatico",
                                 "Alfanumerica", "Ccosto,Oficio"),
                         254);
  structure_.BuildAutomaticProject(list, code, description);
  return !code.empty();
}

// At the opening: the project follows the dimensions the form opened with. A
// form opened for viewing writes nothing and changes nothing.
void EmployeeForm::ApplyAutomaticProject() {
  if (OriginalRequest == kViewRecord) return;
  std::string code, description;
  if (!BuildAutomaticProject(code, description)) return;
  if (structure_.AddProjectValue(code, description) != StructureFields::ProjectValue::kAdded) {
    if (CLIP(EMP.PROYECTO.str()) != code) EMP.PROYECTO = code;
    return;
  }
  EMP.PROYECTO = code;
  // A stored employee takes his project at once; a new one with his first save.
  if (Request == kChangeRecord) (void)EMP.TryUpdate();
  structure_.ForgetDescription("PROYECTO");
  structure_.DescriptionOf("?LOC:PROYECTO") = Cut(CLIP(DTS.DESCRIPCION.str()), 55);
}

// At the completion, before the record is written and in its transaction:
// the project of the dimensions the clerk saves, and its structure value when
// it is new (another clerk's value of the same code serves). False when the
// database refused the value.
bool EmployeeForm::SetProjectForCompletion() {
  std::string code, description;
  if (!BuildAutomaticProject(code, description)) return true;
  if (structure_.AddProjectValue(code, description) == StructureFields::ProjectValue::kRefused) return false;
  EMP.PROYECTO = code;
  return true;
}

}  // namespace kper
