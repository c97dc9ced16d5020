// XQE:FRMEMR, the update form of one retirement of the employee.
#include "state_changes/xqe_frmemr.h"

#include <string>

#include "frame/exports.h"
#include "platform/classlib/globals.h"
#include "platform/runtime/text.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/emr.h"
#include "platform/suite/tables/hsl.h"
#include "platform/suite/tables/org_catalogs.h"
#include "platform/suite/tables/structure.h"
#include "platform/ui/window.h"
#include "register/structure_fields.h"
#include "state_changes/snapshot_form.h"

namespace kper {

// Fills only the EMR buffer by plain assignment and saves nothing itself, so the EMP buffer must
// already hold the right employee. A field not assigned here keeps whatever EMR held before the
// call, so a caller that wants a blank motive has to clear the buffer first.
void PrimeRetirementRow() {
  EMR.EMPLEADO = EMP.EMPLEADO;
  EMR.F_RETIRO = EMP.F_RETIRO;
  EMR.F_ANTIGUEDAD = EMP.F_ANTIGUEDAD;
  EMR.REL_SINDICAL = EMP.REL_SINDICAL;
  EMR.REL_LABORAL = EMP.REL_LABORAL;
  EMR.TP_CONTR = EMP.TP_CONTR;
  EMR.DPTO = EMP.DPTO;
  EMR.OFICIO = EMP.OFICIO;
  EMR.CCOSTO = EMP.CCOSTO;
  // The return value tells which buffer received the description: 1 means DTS, and any other
  // result takes it from DTX. The call must come before either DESCRIPCION is read.
  if (O_TRAEDST_DTX("EMP", EMP.CCOSTO.str(), "Ccosto") == 1)
    EMR.NOMBRE = DTS.DESCRIPCION;
  else
    EMR.NOMBRE = DTX.DESCRIPCION;
  EMR.TIPO_NOM = EMP.TIPO_NOM;
  EMR.CLASE_NOM = EMP.CLASE_NOM;
  // The lookup runs first because it is what loads HSL. A result of 0 takes the salary found, and
  // any other result stores 0.0 instead of a salary left in HSL from an earlier read.
  EMR.SALARIO = O_CNSHSL() == 0 ? HSL.SALARIO.value() : 0.0;
  EMR.IDEMPLEADOOR = EMP.IDEMPLEADOOR;
  EMR.TURNO = EMP.TURNO;
  EMR.HORARIO = EMP.HORARIO;
  EMR.COMPANIA = EMP.COMPANIA;
  EMR.AREA = EMP.AREA;
  EMR.GRUPO = EMP.GRUPO;
  EMR.SUBGRUPO = EMP.SUBGRUPO;
  EMR.UBICACION = EMP.UBICACION;
  EMR.NIVEL = EMP.NIVEL;
  EMR.SECCION = EMP.SECCION;
  EMR.SUC_CIA = EMP.SUC_CIA;
  EMR.DIVISION = EMP.DIVISION;
  EMR.SUBDIVISION = EMP.SUBDIVISION;
  EMR.PROYECTO = EMP.PROYECTO;
  EMR.PRODUCTO = EMP.PRODUCTO;
  EMR.NROCONTRATO = EMP.NROCONTRATO;
  EMR.DOCTO_IDENT = EMP.DOCTO_IDENT;
  // The link is copied from the employee's record, not taken from the HSL row that gave the salary
  // above.
  EMR.CNSHSL = EMP.CNSHSL;
}

namespace {

// The row saved last in this form on this thread: the field-history key
// restores a field from it.
thread_local std::string t_last_saved;

// The department and the cost centre, checked against the structure levels
// the installation lists for the retirements' table.
const std::vector<StructureFieldDef> kRetirementStructureFields = {
    {"Depto", "DPTO", "?BUTTON12", "", 0, false},
    {"Ccosto", "CCOSTO", "?BUTTON13", "", 0, false},
};

// SnapshotForm carries the general form behaviour. This class supplies the controls, tables,
// lookups and priming, and passes the department and cost centre to structure_.
class FrmEmr : public SnapshotForm {
 public:
  FrmEmr() : SnapshotForm(window_, EMR, &t_last_saved), structure_(*this, EMR, kRetirementStructureFields, {}) {
    ui::Window& w = window_;
    w.SetTitle("Registro de Multiples Retiros");
    w.SetHelpKeyword("xqe:FrmEMR");
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
    w.AddString("?EMP:APELLIDO", EMP.APELLIDO, "@s25");
    w.AddString("?EMP:NOMBRE", EMP.NOMBRE, "@s25");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);

    w.AddPrompt("?EMR:F_RETIRO:PROMPT", "Fecha de Retiro :", tab);
    Spin("?EMR:F_RETIRO", EMR.F_RETIRO, "@d6.", tab);
    AddCalendar(w.AddButton("?BUTTON4", "C", "", tab), EMR.F_RETIRO);
    w.AddPrompt("?EMR:F_ANTIGUEDAD:PROMPT", "Fecha Antigüedad :", tab);
    Spin("?EMR:F_ANTIGUEDAD", EMR.F_ANTIGUEDAD, "@d6.", tab);
    AddCalendar(w.AddButton("?BUTTON5", "C", "", tab), EMR.F_ANTIGUEDAD);

    // The relations' codes are as long as the catalogues hold them.
    Coded(tab, "?EMR:REL_SINDICAL", "Relación Sindical :", EMR.REL_SINDICAL, "@s12", "?CALLLOOKUP", 1, RSI,
          RSI.RSILLAVE, "REL_SINDICAL");
    // The number after the button name is the index into Procedures, filled at the end of this
    // constructor. It need not match the button's suffix: OFICIO has the button ?CALLLOOKUP:5 but
    // uses 4, which opens GEN:BRWOFI.
    Coded(tab, "?EMR:REL_LABORAL", "Relación Laboral :", EMR.REL_LABORAL, "@s12", "?CALLLOOKUP:2", 2, REL,
          REL.RELLLAVE, "REL_LABORAL");
    Coded(tab, "?EMR:TP_CONTR", "Tipo de Contrato :", EMR.TP_CONTR, "@s2", "?CALLLOOKUP:3", 3, CTB, CTB.CTBLLAVE,
          "TP_CONTR");
    w.AddPrompt("?EMR:DPTO:PROMPT", "Departamento :", tab);
    // A plain entry and button rather than Coded, because structure_ handles this pair. Their
    // names must stay equal to those in kRetirementStructureFields, as must those of CCOSTO with
    // ?BUTTON13.
    Entry("?EMR:DPTO", EMR.DPTO, "@s3", tab);
    w.AddButton("?BUTTON12", "...", "", tab);
    Coded(tab, "?EMR:OFICIO", "Oficio :", EMR.OFICIO, "@s12", "?CALLLOOKUP:5", 4, OFI, OFI.OFILLAVE, "OFICIO");
    w.AddPrompt("?EMR:CCOSTO:PROMPT", "Centros de Costo :", tab);
    Entry("?EMR:CCOSTO", EMR.CCOSTO, "@s20", tab);
    w.AddButton("?BUTTON13", "...", "", tab);

    w.AddPrompt("?EMR:TIPO_NOM:PROMPT", "Nomina :", tab);
    int payroll = Entry("?EMR:TIPO_NOM", EMR.TIPO_NOM, "@s2", tab);
    w.AddString("?EMR:CLASE_NOM", EMR.CLASE_NOM, "@s2", tab);
    // One payroll choice covers two columns, TIPO_NOM and CLASE_NOM. The class is only displayed,
    // as a string control, so it is not typed by hand.
    SetPayroll(payroll, w.AddButton("?CALLLOOKUP:6", "...", "", tab), 5, "TIPO_NOM", "CLASE_NOM");

    w.AddPrompt("?EMR:SALARIO:PROMPT", "Salario :", tab);
    w[Entry("?EMR:SALARIO", EMR.SALARIO, "@n11", tab)].tip = "Salario Mes";
    w.AddPrompt("?EMR:SUBGRUPO:PROMPT", "Subgrupo :", tab);
    Entry("?EMR:SUBGRUPO", EMR.SUBGRUPO, "@s16", tab);
    w.AddPrompt("?EMR:NIVEL:PROMPT", "Nivel :", tab);
    w[Entry("?EMR:NIVEL", EMR.NIVEL, "@s16", tab)].tip = "Carné de la Empresa";
    Check("?EMR:EST_DTE", "Estado de la Dotación", EMR.EST_DTE, tab);
    Coded(tab, "?EMR:MOT_RETIRO", "Motivos de Retiro :", EMR.MOT_RETIRO, "@s2", "?CALLLOOKUP:7", 6, MTR,
          MTR.MTRLLAVE, "MOT_RETIRO");

    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?CANCEL", "Cancelar");
    help_ = w.AddButton("?HELP", "Ayuda");
    // Called after the entries and buttons of both structure fields have been added to the window.
    structure_.Attach();

    SecurityName = "xqe:FrmEMR";
    TableLabel = "EMR";
    // Opened with the window, closed with it: the catalogues, the employee, his
    // salary rows and the structure values.
    UseTable(EMR);
    UseTable(CCO);
    UseTable(CTB);
    UseTable(DPT);
    UseTable(MTR);
    UseTable(REL);
    UseTable(EMP);
    UseTable(RSI);
    UseTable(OFI);
    UseTable(NOM);
    UseTable(HSL);
    // DTX and DTS have no control on the form; priming a new row needs them for the cost centre's
    // description.
    UseTable(DTX);
    UseTable(DTS);
    // The two dates and the EST_DTE check box are not in this list, though they are on the form.
    Fields = {"?EMR:REL_SINDICAL", "?EMR:REL_LABORAL", "?EMR:TP_CONTR", "?EMR:DPTO",   "?EMR:OFICIO",    "?EMR:CCOSTO",
              "?EMR:TIPO_NOM",     "?EMR:SALARIO",     "?EMR:SUBGRUPO", "?EMR:NIVEL", "?EMR:MOT_RETIRO"};
    Controls = {"?Button4",      "?Button5",      "?EMR:REL_SINDICAL", "?CallLookup",    "?EMR:REL_LABORAL",
                "?CallLookup:2", "?EMR:TP_CONTR", "?CallLookup:3",     "?EMR:DPTO",      "?Button12",
                "?EMR:OFICIO",   "?CallLookup:5", "?EMR:CCOSTO",       "?Button13",      "?EMR:TIPO_NOM",
                "?CallLookup:6", "?EMR:SALARIO",  "?EMR:SUBGRUPO",     "?EMR:NIVEL",     "?EMR:MOT_RETIRO",
                "?CallLookup:7", "?OK",           "?Cancel",           "?Help"};
    InsertMessage = "Record Will Be Added";
    ChangeMessage = "Record Will Be Changed";
    // Each index must match the number given to Coded or SetPayroll above. Number 3, for example,
    // belongs to TP_CONTR and opens DCM:BRWCTB. Renumbering one side alone would open another
    // catalogue's list.
    Procedures[1] = [] { CallSibling("GEN:BRWRSI"); };
    Procedures[2] = [] { CallSibling("GEN:BRWREL"); };
    Procedures[3] = [] { CallSibling("DCM:BRWCTB"); };
    Procedures[4] = [] { CallSibling("GEN:BRWOFI"); };
    Procedures[5] = [] { CallSibling("PGO:BRWNOM"); };
    Procedures[6] = [] { CallSibling("TB3:BRWMTR"); };
  }

 protected:
  // Delegates to the free function so that a row primed by this form and one primed by a direct
  // call get the same values.
  void PrimeFields() override { PrimeRetirementRow(); }

  int AfterOpen() override {
    // The key "EMR" selects the levels listed for this table, against which the department and
    // cost centre are checked.
    structure_.BuildStructureLevels("EMR");
    return 0;
  }

  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

  // The base form handles the accepted control first, then the structure fields get their turn.
  // When the control belongs to one of them, the result of Accept or Press replaces the level
  // returned by the base.
  int TakeAccepted() override {
    int level = SnapshotForm::TakeAccepted();
    // A notify level from the base ends the handling here, so no structure check or list runs
    // after it.
    if (level == kLevelNotify) return level;
    for (std::size_t i = 0; i < structure_.size(); ++i) {
      // The index ties an entry to its button. With the definitions above, accepting ?EMR:DPTO
      // calls Accept(0), while pressing ?BUTTON13 calls Press(1).
      if (field() == structure_.entry(i)) return structure_.Accept(i);
      if (field() == structure_.button(i)) return structure_.Press(i);
    }
    return level;
  }

 private:
  // Members are constructed in declaration order, so window_ exists before structure_ and outlives
  // it on destruction.
  ui::Window window_;
  StructureFields structure_;
  int help_ = 0;
};

}  // namespace

// Takes no arguments and returns nothing: the request, the row and the response all pass through
// the global buffers, which the caller must set beforehand.
void XQE_FRMEMR() { RunProcedure<FrmEmr>(); }

KPER_EXPORT("XQE:FRMEMR", "Registro de Multiples Retiros", [] { XQE_FRMEMR(); });

}  // namespace kper
