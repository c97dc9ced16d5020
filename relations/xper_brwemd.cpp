// XPER:BRWEMD, the multiple relations of the current employee.
#include "relations/xper_brwemd.h"

#include <string>

#include "frame/exports.h"
#include "platform/data/view.h"
#include "platform/runtime/text.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/mtd.h"
#include "platform/suite/tables/multiple_relations.h"
#include "platform/ui/list_format.h"
#include "platform/ui/window.h"
#include "relations/relation_kind.h"
#include "relations/two_list_browse.h"
#include "relations/xper_frmemd.h"
#include "relations/xper_frmemm.h"

namespace kper {
namespace {

constexpr const char* kHeaderFormat =
    "48L(2)|M~Consecutivo~@s12@160L(2)|M~Descripcion~@s40@47R(2)|M~Fecha Inicial~L@d6.@48R(2)|M~Fecha "
    "Final~L@d6.@32L(2)|M~Referencia~@s8@17L(2)|M~Estado~@s1@";
constexpr const char* kTwoRelationsFormat =
    "[31L|M~Codigo~@s20@#1#120L|M~Descripcion~@s30@#2#](151)|M~Primera Relacion~[43L|M~Codigo~@s20@#3#120L|M~"
    "Descripcion~@s30@#4#](120)|M~Segunda Relacion~22L|M~Tipo~@s10@#5#52L|M~Valor~@n13.2@#6#80L|M~Empleado~@s20@#7#";
constexpr const char* kOneRelationFormat =
    "31L|M~Codigo~@s20@#1#120L|M~Descripcion~@s30@#2#22L|M~Tipo~@s10@#5#52L|M~Valor~@n13.2@#6#";

// The two line formats, read once for the process.
const ui::ListFormat& LineFormat(bool two_relations) {
  static const ui::ListFormat two = *ui::ListFormat::Parse(kTwoRelationsFormat, nullptr);
  static const ui::ListFormat one = *ui::ListFormat::Parse(kOneRelationFormat, nullptr);
  return two_relations ? two : one;
}

// The description of a coded value of a class, as a line shows it; blank
// when the code is not among the class's values.
std::string CodeDescription(const std::string& klass, const std::string& code) {
  MTD.Clear();
  MTD.INDICE = CLIP(klass);
  MTD.CODIGO = code;
  if (MTD.TryFetch(MTD.MTDLLAVE) != 0) return "";
  return Cut(MTD.DESCRIPCION.str(), 30);
}

class BrwEmd : public TwoListBrowse {
 public:
  BrwEmd()
      : TwoListBrowse({"Multiples Relaciones ", "Xper:brwEMD", kHeaderFormat, kOneRelationFormat, "Relacion",
                       "Para agregar una relación escoja primero su relación múltiple."}),
        headers_view_(EMD),
        lines_view_(EMM) {
    UseTable(EMD);
    UseTable(EMM);
    UseTable(MTD);
    UseTable(RMU);
    Procedures[1] = [] { XPER_FRMEMD(); };
    Procedures[2] = [] { XPER_FRMEMM(); };
  }

  // The line list's columns follow the kind read last, looked at before every event.
  int TakeEvent() override {
    SetRelationListFormat();
    return TwoListBrowse::TakeEvent();
  }

 protected:
  void DeclareLists() override {
    upper_.Init(upper_feq(), headers_view_, EMD, *this);
    for (ui::UseVar field : {ui::UseVar(EMD.CNS), ui::UseVar(EMD.DESCRIPCION), ui::UseVar(EMD.F_INI),
                             ui::UseVar(EMD.F_FIN), ui::UseVar(EMD.CNSRMU), ui::UseVar(EMD.ESTADO),
                             ui::UseVar(EMD.EMPLEADO)})
      upper_.AddField(field);
    upper_.AddSortOrder(EMD.EMDLLAVE1, 1);
    const int employee = EMP.info().FieldIndex("EMPLEADO");
    upper_.AddRange(EMD.info().FieldIndex("EMPLEADO"), [employee] { return EMP.GetValue(employee); });
    // A header is listed only under a kind of one relation that carries a
    // type, a value and a factor.
    upper_.validate = [] {
      FetchRelationKind();
      bool listed = RMU.INDICE2.IsBlank() && RMU.INDTIPO != 0 && RMU.INDVALOR != 0 && RMU.INDFACTOR != 0;
      // A header listed keeps its kind in the buffer for its row.
      return listed ? classlib::kRecordOk : classlib::kRecordFiltered;
    };

    lower_.Init(lower_feq(), lines_view_, EMM, *this);
    for (ui::UseVar field : {ui::UseVar(EMM.RELACION1), ui::UseVar(description1_), ui::UseVar(EMM.RELACION2),
                             ui::UseVar(description2_), ui::UseVar(EMM.TIPO), ui::UseVar(EMM.VALOR),
                             ui::UseVar(EMD.EMPLEADO), ui::UseVar(EMM.EMPLEADO), ui::UseVar(EMM.CNS)})
      lower_.AddField(field);
    int order = lower_.AddSortOrder(EMM.EMMLLAVE, 2);
    lower_.AddLocator(order, 0, EMM.RELACION1, classlib::BrowseClass::LocatorKind::kStep);
    // The relation from the header to its lines: its employee and number.
    for (const char* link : {"EMPLEADO", "CNS"}) {
      const int from = EMD.info().FieldIndex(link);
      lower_.AddRange(EMM.info().FieldIndex(link), [from] { return EMD.GetValue(from); });
    }
    lower_.prepare_row = [this] {
      // Every line is the selected header's: its kind is read for the first one.
      if (RMU.CNSRMU.IsBlank() || RMU.CNSRMU != EMD.CNSRMU) FetchRelationKind();
      description1_ = CodeDescription(RMU.INDICE1.str(), EMM.RELACION1.str());
      description2_ = CodeDescription(RMU.INDICE2.str(), EMM.RELACION2.str());
    };
  }

 private:
  // The columns of two relations when the kind in the buffer has a second
  // class, of one otherwise; set again only when that changes.
  void SetRelationListFormat() {
    const bool two = !RMU.INDICE2.IsBlank();
    if (format_set_ && two == two_relations_) return;
    window_[lower_feq()].format = LineFormat(two);
    window_.Touch();
    two_relations_ = two;
    format_set_ = true;
  }

  data::View headers_view_, lines_view_;
  std::string description1_, description2_;
  bool format_set_ = false, two_relations_ = false;
};

}  // namespace

void XPER_BRWEMD() { RunProcedure<BrwEmd>(); }

KPER_EXPORT("XPER:BRWEMD", "Multiples Relaciones ", [] { XPER_BRWEMD(); });

}  // namespace kper
