// KSUS:FRMEMSP, the update form of one employer substitution of the employee.
#include "state_changes/ksus_frmemsp.h"

#include <string>

#include "frame/exports.h"
#include "platform/classlib/globals.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/stop.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/emsp.h"
#include "platform/suite/tables/hsl.h"
#include "platform/suite/tables/org_catalogs.h"
#include "platform/ui/window.h"
#include "state_changes/snapshot_form.h"

namespace kper {

// Builds a new substitution from the employee in EMP and lets the clerk edit it in a form.
// PrimeSubstitution stands outside the form class, so it can run without a window; the form calls
// it from PrimeFields. It copies most values from EMP and reads the cost centre's name from CCO
// and the salary from HSL, replacing what those two buffers held. ALACIA, TIPOH_NOM and CLASEH_NOM
// are not set, so the caller must clear EMSP first or old values stay in them.
void PrimeSubstitution() {
  EMSP.EMPLEADO = EMP.EMPLEADO;
  EMSP.F_ANTIGUEDAD = EMP.F_ANTIGUEDAD;
  EMSP.F_SUSTITUCION = TODAY();
  // The company left comes from GLO.CIAUSR and not from EMP.COMPANIA, which goes to its own column
  // below. The company entered is for the clerk to type.
  EMSP.DELACIA = GLO.CIAUSR;
  EMSP.REL_SINDICAL = EMP.REL_SINDICAL;
  EMSP.REL_LABORAL = EMP.REL_LABORAL;
  EMSP.TP_CONTR = EMP.TP_CONTR;
  EMSP.DPTO = EMP.DPTO;
  EMSP.OFICIO = EMP.OFICIO;
  EMSP.CCOSTO = EMP.CCOSTO;
  CCO.Clear();
  CCO.CCOSTO = EMP.CCOSTO;
  // A cost centre missing from CCO is no error: code 999 with no row stays in CCOSTO while NOMBRE
  // becomes blank. The clear keeps the buffer of a failed fetch from being taken for a row.
  if (CCO.TryFetch(CCO.CCOLLAVE) != 0) CCO.Clear();
  EMSP.NOMBRE = CCO.DESCRIPCION;
  EMSP.TIPO_NOM = EMP.TIPO_NOM;
  EMSP.CLASE_NOM = EMP.CLASE_NOM;
  HSL.Clear();
  // O_CNSHSL takes no argument and returns 0 when it has read the employee's salary row into HSL.
  // Otherwise STOP asks: if the user carries on, the cleared buffer gives a salary of 0; if the
  // user ends the program, an exception leaves here and the fields below are not set.
  if (O_CNSHSL() != 0) {
    STOP("ERROR HSL");
    HSL.Clear();
  }
  EMSP.SALARIO = HSL.SALARIO;
  // The fields from here on have no control on the form, so the clerk does not see them; they are
  // filled with the employee's values at this moment.
  EMSP.IDEMPLEADOOR = EMP.IDEMPLEADOOR;
  EMSP.TURNO = EMP.TURNO;
  EMSP.HORARIO = EMP.HORARIO;
  EMSP.COMPANIA = EMP.COMPANIA;
  EMSP.AREA = EMP.AREA;
  EMSP.GRUPO = EMP.GRUPO;
  EMSP.SUBGRUPO = EMP.SUBGRUPO;
  EMSP.UBICACION = EMP.UBICACION;
  EMSP.NIVEL = EMP.NIVEL;
  EMSP.SECCION = EMP.SECCION;
  EMSP.SUC_CIA = EMP.SUC_CIA;
  EMSP.DIVISION = EMP.DIVISION;
  EMSP.SUBDIVISION = EMP.SUBDIVISION;
  EMSP.PROYECTO = EMP.PROYECTO;
  EMSP.PRODUCTO = EMP.PRODUCTO;
  EMSP.NROCONTRATO = EMP.NROCONTRATO;
}

namespace {

// The row saved last in this form on this thread: the field-history key
// restores a field from it.
thread_local std::string t_last_saved;

// Supplies the layout, tables and lookups on top of SnapshotForm, which gets EMSP as the row to
// edit and the address of t_last_saved. The saved row therefore outlives each form object and is
// there for the next form opened on the same thread.
class FrmEmsp : public SnapshotForm {
 public:
  FrmEmsp() : SnapshotForm(window_, EMSP, &t_last_saved) {
    ui::Window& w = window_;
    w.SetTitle("Registro de Sustituciones Patronales");
    w.SetHelpKeyword("xqe:FrmEMR");
    w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
    w.AddString("?EMP:APELLIDO", EMP.APELLIDO, "@s25");
    w.AddString("?EMP:NOMBRE", EMP.NOMBRE, "@s25");
    int sheet = w.AddSheet("?CurrentTab");
    int tab = w.AddTab("?Tab:1", "General", sheet);

    w.AddPrompt("?EMSP:DELACIA:PROMPT", "De la compañia :", tab);
    Entry("?EMSP:DELACIA", EMSP.DELACIA, "@s2", tab);
    w.AddPrompt("?EMSP:ALACIA:PROMPT", "A la Compania :", tab);
    Entry("?EMSP:ALACIA", EMSP.ALACIA, "@s2", tab);
    w.AddPrompt("?EMSP:F_SUSTITUCION:PROMPT", "Fecha de Sustitucion :", tab);
    Spin("?EMSP:F_SUSTITUCION", EMSP.F_SUSTITUCION, "@d6.", tab);
    AddCalendar(w.AddButton("?Button4", "C", "", tab), EMSP.F_SUSTITUCION);
    w.AddPrompt("?EMSP:F_ANTIGUEDAD:PROMPT", "Fecha Antigüedad :", tab);
    Spin("?EMSP:F_ANTIGUEDAD", EMSP.F_ANTIGUEDAD, "@d6.", tab);
    AddCalendar(w.AddButton("?Button5", "C", "", tab), EMSP.F_ANTIGUEDAD);
    // The relations' codes are as long as the catalogues hold them.
    Coded(tab, "?EMSP:REL_SINDICAL", "Relación Sindical :", EMSP.REL_SINDICAL, "@s12", "?CallLookup", 1, RSI,
          RSI.RSILLAVE, "REL_SINDICAL");
    Coded(tab, "?EMSP:REL_LABORAL", "Relación Laboral :", EMSP.REL_LABORAL, "@s12", "?CallLookup:2", 2, REL,
          REL.RELLLAVE, "REL_LABORAL");
    Coded(tab, "?EMSP:TP_CONTR", "Tipo de Contrato :", EMSP.TP_CONTR, "@s2", "?CallLookup:3", 3, CTB, CTB.CTBLLAVE,
          "TP_CONTR");
    Coded(tab, "?EMSP:DPTO", "Departamento :", EMSP.DPTO, "@s3", "?CallLookup:4", 4, DPT, DPT.DPTLLAVE, "DPTO");
    Coded(tab, "?EMSP:OFICIO", "Oficio :", EMSP.OFICIO, "@s12", "?CallLookup:5", 5, OFI, OFI.OFILLAVE, "OFICIO");
    w.AddPrompt("?EMSP:CCOSTO:PROMPT", "Centros de Costo :", tab);
    // A plain entry and not a coded one: any cost centre is accepted. Typing another does not
    // touch NOMBRE, which keeps the name found when the row was primed.
    Entry("?EMSP:CCOSTO", EMSP.CCOSTO, "@s20", tab);
    w.AddPrompt("?EMSP:TIPO_NOM:PROMPT", "Nomina :", tab);
    int payroll = Entry("?EMSP:TIPO_NOM", EMSP.TIPO_NOM, "@s2", tab);
    // The payroll class is only displayed. SetPayroll is given the names of both columns, since a
    // payroll is a pair of type and class.
    w.AddString("?EMSP:CLASE_NOM", EMSP.CLASE_NOM, "@s2", tab);
    SetPayroll(payroll, w.AddButton("?CallLookup:6", "...", "", tab), 6, "TIPO_NOM", "CLASE_NOM");
    w.AddPrompt("?EMSP:SALARIO:PROMPT", "Salario :", tab);
    Entry("?EMSP:SALARIO", EMSP.SALARIO, "@n11", tab);

    OkButton = w.AddButton("?OK", "Aceptar");
    CancelButton = w.AddButton("?Cancel", "Cancelar");
    help_ = w.AddButton("?Help", "Ayuda");

    SecurityName = "Ksus:FrmEMSP";
    TableLabel = "EMSP";
    // Opened with the window, closed with it: the catalogues, the employee, his
    // salary rows.
    UseTable(EMSP);
    UseTable(CCO);
    UseTable(CTB);
    UseTable(DPT);
    UseTable(REL);
    UseTable(EMP);
    UseTable(RSI);
    UseTable(OFI);
    UseTable(NOM);
    // HSL and CCO serve no lookup on this form; they are opened because PrimeSubstitution reads
    // them.
    UseTable(HSL);
    Fields = {"?EMSP:DELACIA", "?EMSP:ALACIA", "?EMSP:REL_SINDICAL", "?EMSP:REL_LABORAL", "?EMSP:TP_CONTR",
              "?EMSP:DPTO",    "?EMSP:OFICIO", "?EMSP:CCOSTO",       "?EMSP:TIPO_NOM",    "?EMSP:SALARIO"};
    Controls = {"?EMSP:DELACIA", "?EMSP:ALACIA",  "?Button4",      "?Button5",      "?EMSP:REL_SINDICAL",
                "?CallLookup",   "?EMSP:REL_LABORAL", "?CallLookup:2", "?EMSP:TP_CONTR", "?CallLookup:3",
                "?EMSP:DPTO",    "?CallLookup:4", "?EMSP:OFICIO",  "?CallLookup:5", "?EMSP:CCOSTO",
                "?EMSP:TIPO_NOM", "?CallLookup:6", "?EMSP:SALARIO", "?OK",           "?Cancel",
                "?Help"};
    InsertMessage = "Record Will Be Added";
    ChangeMessage = "Record Will Be Changed";
    // The index is the number given above to Coded, 1 to 5, and to SetPayroll, 6. A number changed
    // in one place only would open the list of another catalogue.
    Procedures[1] = [] { CallSibling("GEN:BRWRSI"); };
    Procedures[2] = [] { CallSibling("GEN:BRWREL"); };
    Procedures[3] = [] { CallSibling("DCM:BRWCTB"); };
    Procedures[4] = [] { CallSibling("GEN:BRWDPT"); };
    Procedures[5] = [] { CallSibling("GEN:BRWOFI"); };
    Procedures[6] = [] { CallSibling("PGO:BRWNOM"); };
  }

 protected:
  void PrimeFields() override { PrimeSubstitution(); }

  int AfterSetUp() override {
    toolbar().SetHelpControl(help_);
    return 0;
  }

 private:
  ui::Window window_;
  int help_ = 0;
};

}  // namespace

void KSUS_FRMEMSP() { RunProcedure<FrmEmsp>(); }

KPER_EXPORT("KSUS:FRMEMSP", "Registro de Sustituciones Patronales", [] { KSUS_FRMEMSP(); });

}  // namespace kper
