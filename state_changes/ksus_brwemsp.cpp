// KSUS:BRWEMSP, the employer substitutions of the current employee.
#include "state_changes/ksus_brwemsp.h"

#include <string>

#include "frame/exports.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/browse.h"
#include "platform/data/view.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/emsp.h"
#include "platform/ui/window.h"
#include "state_changes/ksus_frmemsp.h"

namespace kper {
namespace {

// Lists the EMSP rows of one employee by date and hands inserts, changes and deletes to
// KSUS_FRMEMSP. The constructor builds the window and names the tables; SetUpLists then ties the
// view to the list control and adds columns, order, range and buttons. The employee is taken from
// GLO.E_D, which the caller must set first.
constexpr const char* kListFormat =
    "[40R(2)|M~Sustitucion~@d6.@40R(2)|M~Antigüedad~@d6.@](89)|M~Fechas de~"
    "[26L(2)|M~De la compañia~@s2@8L(2)|M~A la Compania~@s2@](58)|M~Compañias~"
    "[24L(2)|M~Relación Sindical~@s12@23L(2)|M~Relación Laboral~@s12@14L(2)|M~Tipo de Contrato~@s2@"
    "51L(2)|M~Departamento~@s20@27L(2)|M~Oficio~@s12@80L(2)|M~Centros de Costo~@s20@](200)|M~Estructura~"
    "44L(2)|M~Salario~@n11@"
    "[20L(2)|M~Tipo~@s2@22L(2)|M~Clase~@s2@18L(2)|M~Tipo~@s2@8L(2)|M~Clase~@s2@](142)|M~De la Nomina~"
    "80L(2)|M~Empleado~@s20@";

class BrwEmsp : public ProcedureFrame {
 public:
  BrwEmsp() : ProcedureFrame(window_), view_(EMSP) {
    ui::Window& w = window_;
    w.SetTitle("Sustituciones Patronales");
    w.SetHelpKeyword("xper:slrEMR");
    w.AddString("?GLO:E_D", GLO.E_D, "@s20");
    w.AddString("?GLO:NOMBRE", GLO.NOMBRE, "@s35");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "Por &empleado", sheet);
    browse_ = w.AddList("?Browse:1", kListFormat, nullptr, tab);
    select_ = w.AddButton("?Select:2", "&Seleccionar");
    InsertButton = w.AddButton("?Insert", "&Insertar");
    ChangeButton = w.AddButton("?Change", "&Cambiar");
    DeleteButton = w.AddButton("?Delete", "&Borrar");
    CancelButton = w.AddButton("?Close", "Salir");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "Ksus:BrwEMSP";
    Kind = WindowKind::kBrowse;
    // Only the address is handed over here; the list is not usable until SetUpLists has called
    // Init.
    UpdateBrowse = &list_;
    UseTable(CTB);
    UseTable(EMP);
    UseTable(EMSP);
    Controls = {"?Select:2", "?Insert", "?Change", "?Delete", "?Close", "?Help"};
    UpdateForm = [] { KSUS_FRMEMSP(); };
  }

 protected:
  int SetUpLists() override {
    list_.Init(browse_, view_, EMSP, *this);
    // One field for each of the 16 columns of kListFormat, in the same order; the group headings
    // take none. SALARIO, for example, is the 11th call and the 11th column, shown with @n11. A
    // field added or moved here needs the same change in the format.
    list_.AddField(EMSP.F_SUSTITUCION);
    list_.AddField(EMSP.F_ANTIGUEDAD);
    list_.AddField(EMSP.DELACIA);
    list_.AddField(EMSP.ALACIA);
    list_.AddField(EMSP.REL_SINDICAL);
    list_.AddField(EMSP.REL_LABORAL);
    list_.AddField(EMSP.TP_CONTR);
    list_.AddField(EMSP.DPTO);
    list_.AddField(EMSP.OFICIO);
    list_.AddField(EMSP.CCOSTO);
    list_.AddField(EMSP.SALARIO);
    list_.AddField(EMSP.TIPO_NOM);
    list_.AddField(EMSP.CLASE_NOM);
    // This second payroll pair has the same column headings as the first, Tipo and Clase, so only
    // the order of the calls tells them apart on the screen. PrimeSubstitution does not fill it.
    list_.AddField(EMSP.TIPOH_NOM);
    list_.AddField(EMSP.CLASEH_NOM);
    list_.AddField(EMSP.EMPLEADO);
    // The key's order within the employee's range, so that the locator works on the date.
    int order = list_.AddSortOrder(std::vector<data::OrderTerm>{
        {data::ColumnSql(EMSP, EMSP.info().FieldIndex("F_SUSTITUCION")), false, "?", data::Value::Type::kDate}});
    list_.AddLocator(order, 0, EMSP.F_SUSTITUCION, classlib::BrowseClass::LocatorKind::kStep);
    // The employee is given as a function, so GLO.E_D is read when the range is evaluated instead
    // of being fixed here.
    list_.AddRange(EMSP.info().FieldIndex("EMPLEADO"), [] { return data::Value::Text(std::string(GLO.E_D.raw())); });
    // Opened for viewing, the three buttons open nothing.
    if (Request != kViewRecord) {
      list_.InsertControl = InsertButton;
      list_.ChangeControl = ChangeButton;
      list_.DeleteControl = DeleteButton;
    }
    list_.SelectControl = select_;
    // The select button is of use only when the browse was opened to pick a row, so otherwise it
    // is hidden.
    if (!list_.Selecting) window_.Hide(select_);
    toolbar().SetTarget(browse_);
    toolbar().SetHelpControl(help_);
    return 0;
  }

 private:
  ui::Window window_;
  data::View view_;
  // Declared after window_ and view_, which Init hands to it, so it is destroyed before both of
  // them.
  classlib::BrowseClass list_;
  int browse_ = 0, select_ = 0, help_ = 0;
};

}  // namespace

void KSUS_BRWEMSP() { RunProcedure<BrwEmsp>(); }

KPER_EXPORT("KSUS:BRWEMSP", "Sustituciones Patronales", [] { KSUS_BRWEMSP(); });

}  // namespace kper
