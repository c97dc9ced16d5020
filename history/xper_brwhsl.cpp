// XPER:BRWHSL, the salary history of the current employee.
#include "history/xper_brwhsl.h"

#include <string>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "history/salary_amounts.h"
#include "history/xper_frmhsl.h"
#include "platform/classlib/browse.h"
#include "platform/data/view.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/expression.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/hsl.h"
#include "platform/suite/tables/salary_catalogs.h"
#include "platform/suite/tables/tnm.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// The list: consecutive and date, then the columns under their group headings.
constexpr const char* kListFormat =
    "56R(2)|M~Consecutivo~C(0)@n-14@"
    "44R(2)|M*~Fecha~C(0)@d6.@"
    "[64R(2)|M~Por Mes~C(0)@n15.2@56R(2)|M~Por Periodo~C(0)@n13@64R(2)|M~Por Hora~C(0)@n15.5@"
    "20L(2)|M~Tipo~@s1@](204)|M~Salario~"
    "[52L(2)|M~Salario~@s12@44R(2)|M~Factor Prestacional~C(0)@n9.2@](96)|M~Salario Intengral~"
    "[32R(2)|M~Jornada~C(0)@n6.2@52L(2)|M~Tipo~@s12@](84)|M~Jornada~"
    "[28L(2)|M~Codigo~@s2@124L(2)|M~Descripción~@s30@](152)|M~Motivo de Aumento~"
    "[28R(2)|M~Otra Moneda~C(0)@n2@24L(2)|M~Moneda~@s3@28L(2)|M~Politica~@s5@](80)|M~Otra Moneda~"
    "[52L(2)|M~Asignaturas~@s12@](52)|M~Hora Catedra~"
    "[52L(2)|M~Platilla de Beneficios~@s12@56R(2)|M~Factor de Desalarizacion~C(0)@n12.6@"
    "56R(2)|M~Plus~C(0)@n12.6@](164)|M~Flexible~"
    "56R(2)|M~Por Ciclo~C(0)@n13.2@"
    "20L(2)|M~Tipo~@s2@";

class BrwHsl;

// The list's rows: each worked out before it is filled.
class HslList : public classlib::BrowseClass {
 public:
  explicit HslList(BrwHsl& owner) : owner_(owner) {}
  void SetQueueRecord() override;

 private:
  // The list is itself a member of the BrwHsl it refers to, so the reference stays valid for as
  // long as the list exists.
  BrwHsl& owner_;
};

// BeforeOpen loads the name, checks the payroll type and reads the working-day parameter;
// SetUpLists then ties the list to the HSL rows of GLO.EMPLEADO. Each row filled passes through
// HslList::SetQueueRecord, which calls ComputeSalaryRowAmounts to leave its results in the members
// added as columns. TNM, TMT and MEM.SAL_H are shared buffers that this work overwrites row by
// row.
class BrwHsl : public ProcedureFrame {
 public:
  // The frame receives window_ before that member is constructed, so the base constructor may bind
  // the reference but must not use the window yet.
  BrwHsl() : ProcedureFrame(window_), view_(HSL), list_(*this) {
    ui::Window& w = window_;
    w.SetTitle("Hístoria Salarial");
    w.AddString("?GLO:EMPLEADO", GLO.EMPLEADO, "@s20");
    w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:2", "Por &Empleado", sheet);
    browse_ = w.AddList("?Browse:1", kListFormat, nullptr, tab);
    w.AddString("?TNM:DESCRIPCION", TNM.DESCRIPCION, "@s30");
    InsertButton = w.AddButton("?Insert:2", "&Insertar");
    ChangeButton = w.AddButton("?Change:2", "&Cambiar");
    DeleteButton = w.AddButton("?Delete:2", "&Borrar");
    select_ = w.AddButton("?Select", "&Seleccionar");
    CancelButton = w.AddButton("?Close", "Salir");
    w.AddButton("?Help", "Ayuda");

    SecurityName = "Xper:BrwHSL";
    Kind = WindowKind::kBrowse;
    WorksOnCurrentEmployee = true;  // the rows of GLO.EMPLEADO
    UpdateBrowse = &list_;
    UseTable(EMP);
    UseTable(TMT);
    UseTable(HSL);
    // Kept in use while the window is open: the forms it opens find them so.
    UseTable(TNM);
    UseTable(EMPH);
    UseTable(EMPM);
    UseTable(EMPB);
    UseTable(EMPC);
    Controls = {"?Insert:2", "?Change:2", "?Delete:2", "?Select", "?Close", "?Help"};
    UpdateForm = [] { XPER_FRMHSL(); };
  }

  // Takes back the name SetUpLists bound for the filter, then lets the frame close down.
  int Kill() override {
    UNBIND("GLO:EMPLEADO");
    return ProcedureFrame::Kill();
  }

  // The amounts of the row in the HSL buffer, each line's own.
  void ComputeSalaryRowAmounts() {
    // Clearing before and after a failed fetch keeps the previous row's payroll type from leaking
    // into this one.
    TNM.Clear();
    TNM.TIPO_NOM = HSL.TIPO_NOM;
    if (TNM.TryFetch(TNM.TNMLLAVE) != 0) TNM.Clear();
    // Replaces the hours a day in the buffer even when the fetch failed; DIAS_P is then 0, so p
    // below is still 0.
    TNM.HRS_DIA = O_CALCHRSDIA(HSL.TIPO_NOM.str(), "1", "XPER:BRWHSL", 0);

    TMT.Clear();
    TMT.COD_MOTIVO = HSL.COD_MOTIVO;
    if (TMT.TryFetch(TMT.TMTLLAVE) != 0) TMT.Clear();

    // A payroll type without hours or days gives amounts of 0, never a division by zero.
    double p = TNM.HRS_DIA * TNM.DIAS_P;
    factor_jornada_ = 1;
    // Only "S" or "s" matches; a longer text such as "SI" takes the other branch. With 8 hours and
    // 15 days, p is 120, and a row of 90 hours gets 90 / 120 = 0.75. A row without hours keeps 1.
    if (UPPER(CLIP(jornada_hsl_)) == "S") {
      if (HSL.N_HRS_P > 0) factor_jornada_ = DivideOrZero(HSL.N_HRS_P, p);
    } else {
      // Here the employee's working day scales the row, whatever hours the row holds.
      factor_jornada_ = O_FACTOR(EMP.JORNADA.str());
    }

    salario_ = HSL.FACT_PREST > 0 ? "Integral" : "Normal";
    jornada_ = HSL.N_HRS_P > 0 ? "Parcial" : "Normal";

    MEM.SAL_H = 0;
    factor_hsl_ = 0;
    salario_per_ = 0;
    vlr_mes_ = 0;
    // The hourly amount carries neither factor: 1,200,000 over 120 hours shows 10,000 even on a
    // part-time row.
    MEM.SAL_H = DivideOrZero(HSL.SALARIO, p);
    factor_hsl_ = O_FCTHSL(HSL.EMPLEADO.str(), HSL.CNSEMD.str(), HSL.TPSALARIO.str());
    // Multiplying by the hours again gives back the row's salary, now scaled by both factors: 120
    // * 10,000 with factors 1 and 0.75 is 900,000.
    salario_per_ = TNM.HRS_DIA * TNM.DIAS_P * (MEM.SAL_H * factor_hsl_) * factor_jornada_;
    // A whole number, rounded half away from zero.
    vlr_mes_ = DivideOrZero(salario_per_, p) * TNM.HORS_POR_MES;
  }

 protected:
  int BeforeOpen() override {
    HSL.EMPLEADO = GLO.EMPLEADO;
    // Taken from the EMP buffer, which must already hold the row of GLO.EMPLEADO.
    GLO.NOMBRE = CLIP(EMP.APELLIDO.str()) + " " + CLIP(EMP.NOMBRE.str());
    TNM.Clear();
    TNM.TIPO_NOM = EMP.TIPO_NOM;
    if (TNM.TryFetch(TNM.TNMLLAVE) != 0) {
      ui::MESSAGE("Defina NOMINA para empleado", "Atencion", ui::Icon::kQuestion, ui::kButtonOk);
      // The fatal level stops the opening, so no list is shown for an employee whose payroll type
      // is not stored.
      return kLevelFatal;
    }
    // Read once per opening, so all rows of the list are worked out under the same rule.
    jornada_hsl_ = SUB(LEERVSV("Kper:JornadaHSL", 0, "APLIQUE LA JORNADA DEL HSL", "Alfanumerica", ""), 1, 4);
    return 0;
  }

  int SetUpLists() override {
    // The filter below is text and finds GLO.EMPLEADO through this bound name.
    BIND("GLO:EMPLEADO", GLO.EMPLEADO);
    list_.Init(browse_, view_, HSL, *this);
    // Fields fill the columns of kListFormat by position, so a field added, removed or moved here
    // needs the same change there.
    list_.AddField(HSL.CNSHSL);
    list_.AddField(HSL.F_AUMENTO);
    list_.AddField(vlr_mes_);
    list_.AddField(salario_per_);
    list_.AddField(MEM.SAL_H);
    list_.AddField(HSL.TPSALARIO);
    list_.AddField(salario_);
    list_.AddField(HSL.FACT_PREST);
    list_.AddField(HSL.N_HRS_P);
    list_.AddField(jornada_);
    list_.AddField(HSL.COD_MOTIVO);
    list_.AddField(TMT.MOTIVO);
    list_.AddField(HSL.OTRAMND);
    list_.AddField(HSL.MONEDA);
    list_.AddField(HSL.POLITICA);
    list_.AddField(HSL.CNSEMD);
    list_.AddField(HSL.CNSEMPB);
    list_.AddField(HSL.PORCDESAL);
    list_.AddField(HSL.PLUS);
    list_.AddField(HSL.SALARIO);
    list_.AddField(HSL.TIPO_NOM);
    // The format has 21 columns and this is the 22nd field, so it travels with the row without
    // being displayed. A new visible column must be added ahead of it.
    list_.AddField(HSL.EMPLEADO);
    int order = list_.AddSortOrder(HSL.HSLLLAVE0);
    // A step locator: the clerk's keys move the list, no entry of its own.
    list_.AddLocator(order, 0, HSL.CNSHSL, classlib::BrowseClass::LocatorKind::kStep);
    list_.SetFilter("(HSL:EMPLEADO = GLO:EMPLEADO)");
    list_.InsertControl = InsertButton;
    list_.ChangeControl = ChangeButton;
    list_.DeleteControl = DeleteButton;
    list_.SelectControl = select_;
    // Choosing a row has a meaning just for a caller that asked for one.
    if (!list_.Selecting) window_.Hide(select_);
    return 0;
  }

 private:
  ui::Window window_;
  data::View view_;
  // Declared after window_ and view_, so it is destroyed before them.
  HslList list_;
  int browse_ = 0, select_ = 0;
  std::string jornada_hsl_;   // LOC:JornadaHSL: "S" applies each row's own hours
  double factor_jornada_ = 0;  // LOC:FactorJornada
  double factor_hsl_ = 0;      // LOC:FactorHSL
  double salario_per_ = 0;     // LOC:SALARIOPER
  Decimal<11, 0> vlr_mes_{};   // LOC:VLRMES
  CString<13> salario_{};      // LOC:SALARIO: "Normal" or "Integral"
  CString<13> jornada_{};      // LOC:JORNADA: "Normal" or "Parcial"
};

void HslList::SetQueueRecord() {
  // Must come before the base call, which fills the line from the fields; the other way round a
  // line would show the amounts of the row worked out before it.
  owner_.ComputeSalaryRowAmounts();
  BrowseClass::SetQueueRecord();
  SetColors(2, ui::CellColors{});
}

}  // namespace

void XPER_BRWHSL() { RunProcedure<BrwHsl>(); }

KPER_EXPORT_MENU("XPER:BRWHSL", "Hístoria Salarial", [] { XPER_BRWHSL(); });

}  // namespace kper
