// XPER:BRWEPT, the templates of the current employee and their values.
#include "relations/xper_brwept.h"

#include <string>

#include "frame/exports.h"
#include "platform/data/view.h"
#include "platform/runtime/text.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/salary_catalogs.h"
#include "platform/suite/tables/templates.h"
#include "platform/ui/window.h"
#include "relations/template_values.h"
#include "relations/two_list_browse.h"
#include "relations/xper_frmept.h"
#include "relations/xper_frmepx.h"

namespace kper {
namespace {

// Shows two linked lists: the assignments (EPT) of the employee in the EMP buffer, and under them
// the value rows (EPX) of the assignment in the EPT buffer. The constructor names the tables and
// the form behind each list; DeclareLists then binds columns, order and filters. The filters are
// functions that read the EMP and EPT buffers when called, so the employee must be fetched before
// the browse runs.
constexpr const char* kAssignmentFormat =
    "40R(2)|M~Fecha~L@d6.@32L(2)|M~Plantilla :~@s8@201L(2)|M~Descripcion~@s225@48L(2)|M~Consecutivo~@s12@";
// Columns pair with the lower list's AddField calls by position: ten columns for eleven fields, so
// the last one, EMPLEADO, has no column.
constexpr const char* kValueFormat =
    "25L(2)|M~CnsPlx :~@n3@[40L(2)|M~Nombre~@s20@160L(2)|M~Descripcion~@s40@](200)|M~Campo~93L(2)|M~Dato~@s255@"
    "38D(2)|M~Valor~L@n10.2@43R(2)|M~Fecha~L@D6.@20D(2)|M~Alfanumerico~L@s20@20R(2)|M~Memo~L@s20@"
    "45L(2)|M~Consecutivo~@s30@32L(2)|M~Plantilla :~@s8@";

class BrwEpt : public TwoListBrowse {
 public:
  BrwEpt()
      : TwoListBrowse({"Plantillas", "Xper:brwEPT", kAssignmentFormat, kValueFormat, "Relacion",
                       "Para agregar un valor escoja primero su plantilla."}),
        assignments_view_(EPT),
        values_view_(EPX) {
    UseTable(PLT);
    UseTable(PLX);
    UseTable(EPT);
    UseTable(EPX);
    Procedures[1] = [] { XPER_FRMEPT(); };
    Procedures[2] = [] { XPER_FRMEPX(); };
  }

 protected:
  void DeclareLists() override {
    upper_.Init(upper_feq(), assignments_view_, EPT, *this);
    for (ui::UseVar field : {ui::UseVar(EPT.FECHA), ui::UseVar(EPT.POLITICA), ui::UseVar(EPT.DESCRIPCION),
                             ui::UseVar(EPT.CNS), ui::UseVar(EPT.EMPLEADO)})
      upper_.AddField(field);
    upper_.AddSortOrder(EPT.EPTLLAVE1, 1);
    const int employee = EMP.info().FieldIndex("EMPLEADO");
    upper_.AddRange(EPT.info().FieldIndex("EMPLEADO"), [employee] { return EMP.GetValue(employee); });

    lower_.Init(lower_feq(), values_view_, EPX, *this);
    for (ui::UseVar field :
         {ui::UseVar(EPX.CNS_PLX), ui::UseVar(field_name_), ui::UseVar(field_description_), ui::UseVar(value_text_),
          ui::UseVar(EPX.VALOR), ui::UseVar(EPX.FECHA), ui::UseVar(EPX.ALFA), ui::UseVar(EPX.MEMOS),
          ui::UseVar(EPX.CNS), ui::UseVar(EPX.POLITICA), ui::UseVar(EPX.EMPLEADO)})
      lower_.AddField(field);
    // Within the assignment, by field number.
    int order = lower_.AddSortOrder(EPX.EPXLLAVE, 3);
    lower_.AddLocator(order, 0, EPX.CNS_PLX, classlib::BrowseClass::LocatorKind::kStep);
    // The relation from the assignment to its value rows.
    for (const char* link : {"EMPLEADO", "CNS", "POLITICA"}) {
      // A value row must match the assignment on all three links. Each function keeps its own copy
      // of the column index and reads EPT anew when called.
      const int from = EPT.info().FieldIndex(link);
      lower_.AddRange(EPX.info().FieldIndex(link), [from] { return EPT.GetValue(from); });
    }
    // ReadTemplateField must come first, since the name and description are then taken from the
    // PLX buffer. The cut to 40 fits the @s40 column: "Puntaje obtenido en la evaluación anual de
    // desempeño" shows up to "anual".
    lower_.prepare_row = [this] {
      ReadTemplateField();
      field_name_ = PLX.NOMBRE.str();
      field_description_ = Cut(PLX.DESCRIPCION.str(), 40);
      value_text_ = TemplateValueText();
    };
  }

 private:
  data::View assignments_view_, values_view_;
  // Bound to the lower list as fields and overwritten for each prepared row, so they are members
  // and not locals of prepare_row.
  std::string field_name_, field_description_, value_text_;
};

}  // namespace

void XPER_BRWEPT() { RunProcedure<BrwEpt>(); }

KPER_EXPORT("XPER:BRWEPT", "Plantillas", [] { XPER_BRWEPT(); });

}  // namespace kper
