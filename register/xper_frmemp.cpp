// XPER:FRMEMP: the entry and the window of the employee form, with the
// windows it opens by number. Its opening is in xper_frmemp_open.cpp, the
// acceptance of the fields, the completion and the other routines in the
// other xper_frmemp_*.cpp files.
#include "register/xper_frmemp.h"

#include <utility>

#include "frame/exports.h"
#include "history/kper_brwpfs.h"
#include "history/xper_brwhsl.h"
#include "platform/classlib/globals.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/keycodes.h"
#include "register/xper_frmemp_form.h"

namespace kper {

// Runs the employee form, the window that edits one EMP record. XPER_FRMEMP passes the mode to
// RunProcedure for an EmployeeForm, whose constructor blanks the descriptions, builds the window,
// declares the field and security lists and then tells the frame which table, buttons and windows
// to work with. The controls are bound straight to the fields of the shared EMP buffer, which is
// also the table the frame is given. DeclareWindow must run before anything that uses control
// numbers or walks the controls, as RegisterHistoryFields does. Control names tie the parts
// together: history, structure descriptions and security rights all go by them.
void XPER_FRMEMP(const std::string& mode) { RunProcedure<EmployeeForm>(mode); }

// Makes the form known under its procedure name and its title. Opened this way it gets an empty
// mode; a caller that needs another mode calls XPER_FRMEMP directly.
KPER_EXPORT_FORM("XPER:FRMEMP", "Registro de Empleados", [] { XPER_FRMEMP(""); });

std::string& EmployeeHistoryRecord() {
  // Per thread, and empty the first time the form runs in it.
  thread_local std::string record;
  // The caller gets a reference, not a copy, so whatever it assigns stays for the next call on the
  // same thread and outlives any one form object. Another thread sees its own record, so the
  // reference should not be handed across threads.
  return record;
}
// The constant exists so that its initializer runs and registers the reset during static
// initialization. The callback clears only the record of the thread that runs it, since
// EmployeeHistoryRecord is per thread.
const bool kHistoryRecordReset = AddStateReset([] { EmployeeHistoryRecord().clear(); });

// ---- the window

EmployeeForm::EmployeeForm(std::string mode)
    : ProcedureFrame(window_),
      EmployeeFormMode(std::move(mode)),
      structure_(*this, EMP, kEmployeeStructureFields, kEmployeeDescriptionOrder) {
  // The window binds displays to these descriptions, so they are blanked first; text left in them
  // would otherwise show beside a record it does not belong to.
  DSCNACE.Clear();
  DSCCIUDAD.Clear();
  DSCBARRIO.Clear();
  DESCALOHA.Clear();
  SavedContractType.Clear();
  // Comes before the steps below because it creates the controls and fills the members holding
  // their numbers. It relies in turn on structure_, already built in the initializer list, for the
  // description texts it binds.
  DeclareWindow();
  ResolveLayoutControls();
  DeclareCodedFields();
  DeclareStructureFields();
  DeclareSecurityLists();
  SecurityName = "xper:frmEMP";
  Kind = WindowKind::kForm;
  // The same buffer the entries are bound to, so what the user types is already in the record the
  // frame works on, with no copying between window and table.
  FormTable = &EMP;
  TableLabel = "EMP";
  // Copies of control numbers that DeclareWindow has just assigned. Set any earlier, they would
  // hold whatever the members held before the buttons existed.
  OkButton = ok_;
  CancelButton = cancel_;
  InsertMessage = "Adding a EMP Record";
  ChangeMessage = "Changing a EMP Record";
  // The employee browse logs the form's changes; the form has no resizer and
  // keeps its action text to itself.
  LogsChanges = false;
  UsesResizer = false;
  ShowsActionMessage = false;

  // EMPZ besides the form's own list: the last-salary update writes it.
  UseTable(EMP);
  // The element type is spelled out so that each address converts to the common base pointer. A
  // bare braced list in a range-for deduces its type only when all its elements have exactly the
  // same one.
  for (data::TableBuffer* t : std::initializer_list<data::TableBuffer*>{
           &A_EMP, &BCO, &BRR, &CCF, &CNM, &CNS, &CTB, &DVT, &HOR, &OFN, &PFS, &REL, &TCOT, &TUR, &TVA, &VSV,
           &CIU, &DCT, &HSL, &NOM, &DEP, &VEP, &EMV, &OFI, &BCT, &BCU, &DTR, &TRC, &DTS, &DTX, &DTUP, &RSI,
           &TNM, &EMPV, &FPF, &EMPZ, &VSY, &LQE, &WDUM})
    UseTable(*t);

  // The windows the form opens by number.
  Procedures[1] = [] { CallSibling("GEN:BRWCIU"); };
  // The index is the number by which the form asks for a window, so an entry must keep its slot.
  // The numbering has gaps: 3, 4, 5 and 21 are not set here. It is also separate from the numbers
  // in the button names: there is a ?CALLLOOKUP:24 but no slot 24.
  Procedures[2] = [] { CallSibling("GEN:BRWDCT"); };
  Procedures[6] = [] { CallSibling("KTB3:BRWTCOT"); };
  Procedures[7] = [] { CallSibling("GEN:BRWOFN"); };
  // Called directly, like XPER_BRWHSL in slot 22, through an included header, so the compiler
  // checks the name. The others go through CallSibling with a text name, where a misspelling
  // compiles and shows only when the window is asked for. The lambdas capture nothing, so they do
  // not depend on the form object.
  Procedures[8] = [] { KPER_BRWPFS(); };
  Procedures[9] = [] { CallSibling("DCM:BRWCTB"); };
  Procedures[10] = [] { CallSibling("GEN:BRWOFI"); };
  Procedures[11] = [] { CallSibling("TB2:SLCA_EMP"); };
  Procedures[12] = [] { CallSibling("GEN:BRWCCF"); };
  Procedures[13] = [] { CallSibling("PGO:BRWNOM"); };
  Procedures[14] = [] { CallSibling("TB3:BRWTUR"); };
  Procedures[15] = [] { CallSibling("TB3:BRWHOR"); };
  Procedures[16] = [] { CallSibling("PGO:BRWTVA"); };
  Procedures[17] = [] { CallSibling("GEN:BRWREL"); };
  Procedures[18] = [] { CallSibling("GEN:BRWRSI"); };
  Procedures[19] = [] { CallSibling("KORG2:BRWFPF_G"); };
  Procedures[20] = [] { CallSibling("KORG2:BRWBCO"); };
  Procedures[22] = [] { XPER_BRWHSL(); };
}

// Builds the window from the top down: the sheet, its tabs, then groups and controls. Each Add
// call returns a control number that serves as parent for what goes inside, so a container must be
// declared before its contents. The variable t holds the current tab and is reassigned at each
// section, so a line moved to another section lands on another tab. Numbers kept in members are
// those that code outside this method can reach that way.
void EmployeeForm::DeclareWindow() {
  ui::Window& w = window_;
  w.SetTitle("Registro de Empleados");
  sheet_ = w.AddSheet("?CURRENTTAB");
  const char* tab_titles[] = {"", "Datos del Empleado", "de la Empresa", "Subsidio", "De la Nómina", "Del Pago",
                              "Variables"};
  // The empty title at position 0 lets the index equal the tab number: i = 1 gives ?TAB:1 with
  // "Datos del Empleado", i = 6 gives ?TAB:6 with "Variables". A new tab needs a title, a higher
  // loop bound and room in tab_.
  for (int i = 1; i <= 6; ++i) tab_[i] = w.AddTab("?TAB:" + std::to_string(i), tab_titles[i], sheet_);

  // Adds the prompt and its entry in one call and returns the number of the entry, the one
  // SetRequired is given below. A width of 0 means that no explicit width is asked for.
  auto entry = [&w](int parent, const std::string& name, const std::string& prompt, ui::UseVar var,
                    const std::string& picture, int width = 0) {
    return w.AddPromptedEntry(name, prompt, std::move(var), picture, parent, width);
  };
  // The choices alternate the text shown and, after a #, the value kept in the field: with
  // "Masculino|#M|Femenino|#F", picking Masculino stores M.
  auto drop = [&w](int parent, const std::string& name, const std::string& prompt, ui::UseVar var,
                   const std::string& choices) { return w.AddPromptedDropList(name, prompt, std::move(var), choices, parent); };
  // This and calendar only place a button and do not tie it to an entry. Being declared right
  // after its entry is what puts it beside it.
  auto lookup = [&w](int parent, const std::string& name) { return w.AddButton(name, "...", "", parent); };
  auto calendar = [&w](int parent, const std::string& name) { return w.AddButton(name, "C", "", parent); };
  const std::string date = "@d6.";
  // A LONG takes at most nine typed digits: no typed number outgrows it.
  const int long_digits = 9;

  // Tab 1, "Datos del Empleado".
  int t = tab_[1];
  empleado_ = entry(t, "?EMP:EMPLEADO", "Empleado :", EMP.EMPLEADO, "@s20");
  // A record without its code cannot be told from another.
  w.SetRequired(empleado_, true);
  entry(t, "?EMP:APELLIDO", "Apellido :", EMP.APELLIDO, "@s25");
  entry(t, "?EMP:NOMBRE", "Nombre :", EMP.NOMBRE, "@s25");
  f_nace_ = entry(t, "?EMP:F_NACE", "Fecha de Nacimiento :", EMP.F_NACE, date);
  // The number of each calendar button is kept in a member; without that, other methods would have
  // no member through which to reach the button.
  button11_ = calendar(t, "?BUTTON11");
  // Each description is declared right after its entry (and its lookup
  // button): the display lays a window out in declaration order, and that is
  // what puts it beside its own entry.
  entry(t, "?EMP:CIUDAD_N", "Lugar de Nacimiento :", EMP.CIUDAD_N, "@s5");
  lookup(t, "?CALLLOOKUP:4");
  w.AddString("?LOS:DSCNACE", DSCNACE, "@s25", t);
  drop(t, "?EMP:SEXO", "Sexo :", EMP.SEXO, "Masculino|#M|Femenino|#F");
  // What belongs to the identity document takes g2 as its parent instead of t, so it sits inside
  // the group box.
  int g2 = w.AddGroup("?GROUP2", "Documento de Identidad ", t);
  docto_ident_ = entry(g2, "?EMP:DOCTO_IDENT", "No. :", EMP.DOCTO_IDENT, "@s20");
  entry(g2, "?EMP:CLASE_DOCTO", "Clase :", EMP.CLASE_DOCTO, "@s1");
  lookup(g2, "?CALLLOOKUP:2");
  entry(g2, "?EMP:EXPEDIDO_EN", "Expedido en :", EMP.EXPEDIDO_EN, "@s5");
  lookup(g2, "?CALLLOOKUP:3");
  // The shown and the stored text may differ: NI (VEL) stores NI-, SND-NoDfinido stores SND.
  // Records hold the stored value, so rewording the shown part is harmless, while changing a #
  // value leaves existing records with a code that no choice matches.
  drop(t, "?EMP:GRUPO_RH", "Grupo Sanguíneo :", EMP.GRUPO_RH,
       "O+|#O+|O-|#O-|A+|#A+|A-|#A-|B+|#B+|B-|#B-|AB+|#AB+|AB-|#AB-|NI (VEL)|#NI-|SND-NoDfinido|#SND");
  drop(t, "?EMP:EST_CIVIL", "Estado Civil :", EMP.EST_CIVIL,
       "Casado|#Ca|Soltero|#So|Separado|#Se|Viudo|#Vi|Union Libre|#Un|SND-NoDefindio|#SD");
  entry(t, "?EMP:P_CARGO", "Personas a Cargo :", EMP.P_CARGO, "@n2");
  entry(t, "?EMP:NRO_HIJOS", "Número de Hijos :", EMP.NRO_HIJOS, "@n2");
  entry(t, "?EMP:LIBRETA", "Libreta :", EMP.LIBRETA, "@s15");
  entry(t, "?EMP:DISTRITO", "Distrito :", EMP.DISTRITO, "@s4");
  entry(t, "?EMP:CLASE", "Clase :", EMP.CLASE, "@s2");
  entry(t, "?EMP:DIRECCION", "Dirección :", EMP.DIRECCION, "@s30");
  entry(t, "?EMP:TELEFONO", "Teléfono :", EMP.TELEFONO, "@s12");
  ciudad_ = entry(t, "?EMP:CIUDAD", "Ciudad :", EMP.CIUDAD, "@s5");
  lookup_ciudad_ = lookup(t, "?CALLLOOKUP");
  w.AddString("?LOC:DSCCIUDAD", DSCCIUDAD, "@s25", t);
  entry(t, "?EMP:BARRIO", "Barrio :", EMP.BARRIO, "@s2");
  w.AddString("?LOC:DSCBARRIO", DSCBARRIO, "@s25", t);
  entry(t, "?EMP:DIR_OFC", "Dir. Oficina :", EMP.DIR_OFC, "@s30");
  entry(t, "?EMP:TELE_OFC", "Telefono :", EMP.TELE_OFC, "@s12");
  entry(t, "?EMP:EXTENSION", "Extensión :", EMP.EXTENSION, "@s8");
  entry(t, "?EMP:CIUDAD_TRABAJA", "Ciudad Trabajo :", EMP.CIUDAD_TRABAJA, "@s5");
  lookup(t, "?CALLLOOKUP:10");
  entry(t, "?EMP:TIPO_COTIZANTE", "Tipo de Cotizante :", EMP.TIPO_COTIZANTE, "@s20");
  lookup(t, "?CALLLOOKUP:6");
  entry(t, "?EMP:E_MAIL", "E-mail :", EMP.E_MAIL, "@s80");
  // The prompt is added by hand because the entry and drop helpers pair a prompt only with their
  // own kind of control, not with a text box.
  w.AddPrompt("?EMP:E_MAIL2:PROMPT", "E-mail 2:", t);
  w.AddTextBox("?EMP:E_MAIL2", EMP.E_MAIL2, t);
  entry(t, "?EMP:CELULAR", "Celular :", EMP.CELULAR, "@s12");
  tercero_ = entry(t, "?EMP:TERCERO", "Maneja Perfil Aloha :", EMP.TERCERO, "@s10");
  lookup17_ = lookup(t, "?CALLLOOKUP:17");
  w.AddString("?LOC:DESCALOHA", DESCALOHA, "@s60", t);
  entry(t, "?EMP:CELULAR2", "Celular 2 :", EMP.CELULAR2, "@s12");
  // The picture has room for more digits than the number can hold, so the width limits typing to
  // nine. The largest entry is then 999,999,999, under the 2,147,483,647 of a signed 32-bit
  // integer, whereas ten digits could reach 9,999,999,999.
  entry(t, "?EMP:IDPROFESION", "Profesion :", EMP.IDPROFESION, "@n14B", long_digits);
  lookup(t, "?CALLLOOKUP:8");

  // Tab 2, "de la Empresa".
  t = tab_[2];
  int g1 = w.AddGroup("?GROUP1", "Fechas de ", t);
  f_ingreso_ = entry(g1, "?EMP:F_INGRESO", " Ingreso :", EMP.F_INGRESO, date);
  button9_ = calendar(g1, "?BUTTON9");
  f_antiguedad_ = entry(g1, "?EMP:F_ANTIGUEDAD", "Antigüedad :", EMP.F_ANTIGUEDAD, date);
  button10_ = calendar(g1, "?BUTTON10");
  int g3 = w.AddGroup("?GROUP3", "Contrato", t);
  entry(g3, "?EMP:TP_CONTR", "Tipo :", EMP.TP_CONTR, "@s2");
  lookup(g3, "?CALLLOOKUP:13");
  entry(g3, "?EMP:DIAS_PRUEBA", "Días Per. Prueba :", EMP.DIAS_PRUEBA, "@n3");
  f_vcmt_contr_ = entry(g3, "?EMP:F_VCMT_CONTR", "Vencimiento :", EMP.F_VCMT_CONTR, date);
  button111_ = calendar(g3, "?BUTTON111");
  // The structure fields: entry, lookup button and, beside them, the
  // description the structure engine keeps.
  struct Org {
    // The field name without its prefix: "DPTO" becomes the control ?EMP:DPTO, and
    // RegisterHistoryFields cuts the prefix off again to find the field in EMP.
    const char* field;
    const char* prompt;
    // Must be the field named in the first column. Nothing checks that the two agree: the entry
    // edits this variable, while history goes by the name.
    ui::UseVar var;
    const char* picture;
    const char* button;
    // Serves both as the control name and as the key given to structure_.DescriptionOf. It cannot
    // be derived from the field name: SUC_CIA uses ?LOC:SUCURSAL and UBICACION uses
    // ?LOC:EMPUBICACION.
    const char* display;
    const char* display_picture;
  };
  // The order of the rows is the order of declaration, and so the order in which the fields are
  // laid out on the tab.
  const Org orgs[] = {
      {"DIVISION", "Division :", EMP.DIVISION, "@s20", "?BUTTON20", "?LOC:DIVISION", "@s55"},
      {"DPTO", "Departamento :", EMP.DPTO, "@s12", "?BUTTON45", "?LOC:DPTO", "@s55"},
      {"CCOSTO", "Centro de Costo :", EMP.CCOSTO, "@s20", "?BUTTON44", "?LOC:CCOSTO", "@s55"},
      {"PROYECTO", "Proyecto :", EMP.PROYECTO, "@s20", "?BUTTON22", "?LOC:PROYECTO", "@s55"},
      {"AREA", "Area :", EMP.AREA, "@s12", "?BUTTON46", "?LOC:AREA", "@s55"},
      {"OFICIO", "Oficio :", EMP.OFICIO, "@s12", "?CALLLOOKUP:24", "?LOC:OFICIO", "@s55"},
      {"UBICACION", "Ubicación Geografica :", EMP.UBICACION, "@s16", "?BUTTON13", "?LOC:EMPUBICACION", "@s60"},
      {"NIVEL", "        Nivel :", EMP.NIVEL, "@s16", "?BUTTON16", "?LOC:EMPNIVEL", "@s60"},
      {"GRUPO", "        Grupo :", EMP.GRUPO, "@s16", "?BUTTON14", "?LOC:EMPGRUPO", "@s60"},
      {"SUBGRUPO", "Subgrupo :", EMP.SUBGRUPO, "@s16", "?BUTTON15", "?LOC:EMPSUBGRUPO", "@s60"},
      {"SECCION", "Seccion :", EMP.SECCION, "@s16", "?BUTTON48", "?LOC:SECCION", "@s55"},
      {"SUC_CIA", "Sucursal :", EMP.SUC_CIA, "@s16", "?BUTTON47", "?LOC:SUCURSAL", "@s55"},
      {"CLASE_EMP", "Clase de Empleado :", EMP.CLASE_EMP, "@s20", "?BUTTON19", "?LOC:CLASE_EMP", "@s55"},
      {"SUBDIVISION", "Subdivision :", EMP.SUBDIVISION, "@s20", "?BUTTON21", "?LOC:SUBDIVISION", "@s55"},
      {"PRODUCTO", "         Producto", EMP.PRODUCTO, "@s16", "?BTNPRODUCTO", "?LOC:PRODUCTO", "@s55"},
  };
  for (const Org& o : orgs) {
    // For the DPTO row this adds the entry ?EMP:DPTO, the button ?BUTTON45 and the display
    // ?LOC:DPTO. The display is bound to the text structure_ keeps under that key, so the form has
    // no description variable of its own for these fields.
    entry(t, std::string("?EMP:") + o.field, o.prompt, o.var, o.picture);
    lookup(t, o.button);
    w.AddString(o.display, structure_.DescriptionOf(o.display), o.display_picture, t);
  }
  entry(t, "?EMP:JEFE_INMEDIATO", "Jefe Inmediato", EMP.JEFE_INMEDIATO, "@s20");
  lookup(t, "?CALLLOOKUP:5");

  // Tab 3, "Subsidio".
  t = tab_[3];
  drop(t, "?EMP:CARNET_EMPR", "Carné de la Empresa :", EMP.CARNET_EMPR, "Si|#S|No|#N");
  entry(t, "?EMP:CDG_CCF", "Caja de Compensación :", EMP.CDG_CCF, "@s2");
  lookup(t, "?CALLLOOKUP:16");
  drop(t, "?EMP:EST_SBF", "Estado del Subsidio Familiar :", EMP.EST_SBF, "Normal|#Nor|Embargado|#Emb|Suspendido|#Sus");
  entry(t, "?EMP:SLD_CCF", "Saldo Caja de Compensación :", EMP.SLD_CCF, "@n-14");

  // Tab 4, "De la Nómina".
  t = tab_[4];
  tipo_nom_ = entry(t, "?EMP:TIPO_NOM", "Nómina :", EMP.TIPO_NOM, "@s2");
  // A display, so the user sees the value but cannot type it here. Its ?EMP: name still makes it
  // one of the controls that RegisterHistoryFields takes in.
  w.AddString("?EMP:CLASE_NOM", EMP.CLASE_NOM, "@s2", t);
  lookup(t, "?CALLLOOKUP:7");
  entry(t, "?EMP:TURNO", "Turno :", EMP.TURNO, "@s2");
  lookup(t, "?CALLLOOKUP:18");
  entry(t, "?EMP:HORARIO", "Horario:", EMP.HORARIO, "@s2");
  lookup(t, "?CALLLOOKUP:19");
  clase_vac_ = entry(t, "?EMP:CLASE_VAC", "Clase de Vacaciones :", EMP.CLASE_VAC, "@s2");
  lookup15_ = lookup(t, "?CALLLOOKUP:15");
  entry(t, "?EMP:FINGRVAC", "Ingreso a Vacaciones :", EMP.FINGRVAC, date);
  button112_ = calendar(t, "?BUTTON112");
  entry(t, "?EMP:REL_LABORAL", "Relación Laboral :", EMP.REL_LABORAL, "@s12");
  lookup(t, "?CALLLOOKUP:14");
  fch_l50_ = entry(t, "?EMP:FCH_L50", "Fecha Cambio Ley 50 :", EMP.FCH_L50, date);
  button101_ = calendar(t, "?BUTTON101");
  entry(t, "?EMP:REL_SINDICAL", "Relación Sindical :", EMP.REL_SINDICAL, "@s12");
  lookup(t, "?CALLLOOKUP:11");
  fact_prest_ = entry(t, "?EMP:FACT_PREST", "Factor Prestacional :", EMP.FACT_PREST, "@n6.2");
  // The option is bound to the field and the radios only supply its values: choosing Parcial puts
  // P in EMP.JORNADA. The option comes first because its number is the parent of both radios.
  jornada_ = w.AddOption("?EMP:JORNADA", "Jornada", EMP.JORNADA, t);
  w.AddRadio("?EMP:JORNADA:RADIO1", "Completa", "C", jornada_);
  w.AddRadio("?EMP:JORNADA:RADIO2", "Parcial", "P", jornada_);
  n_hrs_p_ = entry(t, "?EMP:N_HRS_P", " Horas Por Jornada :", EMP.N_HRS_P, "@n6.2");
  int g4 = w.AddGroup("?GROUP4", "Retención en la Fuente ", t);
  entry(g4, "?EMP:PROCEDIMTO", "Procedimiento :", EMP.PROCEDIMTO, "@s1");
  entry(g4, "?EMP:PORC_RFTE", "Porcentaje :", EMP.PORC_RFTE, "@n6.2");

  // Tab 5, "Del Pago".
  t = tab_[5];
  formapago_ = entry(t, "?EMP:FORMAPAGO", "Forma pago :", EMP.FORMAPAGO, "@s16");
  lookup(t, "?CALLLOOKUP:20");
  // The number goes into a member as well as the local, so the whole group can be addressed after
  // this method returns; groups 1 to 4 are kept only in locals.
  int g5 = group5_ = w.AddGroup("?GROUP5", "Del Empleado ", t);
  banco_ = entry(g5, "?EMP:BANCO", "Banco :", EMP.BANCO, "@s2");
  lookup(g5, "?CALLLOOKUP:21");
  entry(g5, "?EMP:SUCURSAL", "Sucursal :", EMP.SUCURSAL, "@s2");
  cta_bco_ = entry(g5, "?EMP:CTA_BCO", "Cuenta Banco :", EMP.CTA_BCO, "@s20");
  int g6 = group6_ = w.AddGroup("?GROUP6", "De la Empresa ", t);
  banco_g_ = entry(g6, "?EMP:BANCO_G", "Banco :", EMP.BANCO_G, "@s2");
  lookup(g6, "?CALLLOOKUP:22");
  entry(g6, "?EMP:SUCURSAL_G", "Sucursal :", EMP.SUCURSAL_G, "@s2");
  entry(g6, "?EMP:CTA_BCO_G", "Cuenta Banco :", EMP.CTA_BCO_G, "@s20");
  drop(t, "?EMP:TIPO_CTA", "Tipo de la Cuenta :", EMP.TIPO_CTA, "Ahorro|#A|Corriente|#C|HCash|#H|Daviplata|#V|Otro|#O");
  entry(t, "?EMP:ESTADO", "Temporalmente Inactivo :", EMP.ESTADO, "@s1");
  w.AddText("?STRING1", "Estado", t);
  entry(t, "?EMP:IND_P_LIQ", "Primera Liquidación :", EMP.IND_P_LIQ, "@s1");
  cnshsl_ = entry(t, "?EMP:CNSHSL", "Salario :", EMP.CNSHSL, "@n-14", long_digits);
  lookup(t, "?CALLLOOKUP:12");
  drop(t, "?EMP:PROP_CTA", "Propiedad de Cuenta :", EMP.PROP_CTA, "Propia|#P|Ajena|#A");
  w.AddText("?STRING22", "Salario Mensual :", t);
  // Bound to SALARIOMES and not to a field of EMP. The ?LOC: prefix therefore keeps it out of the
  // history fields.
  w.AddString("?LOC:SALARIOMES", SALARIOMES, "@n14.2", t);
  entry(t, "?EMP:F_JUBILADO", "Fecha Jubilación :", EMP.F_JUBILADO, date);
  entry(t, "?EMP:F_ULT_SALAR", "Fecha Ultimo Salario :", EMP.F_ULT_SALAR, date);
  entry(t, "?EMP:NROCONTRATO", "Numero del Contrato :", EMP.NROCONTRATO, "@s20");
  entry(t, "?EMP:F_RETIRO", "Fecha de Retiro :", EMP.F_RETIRO, date);

  // Tab 6, "Variables": two columns of five.
  t = tab_[6];
  // Must stay in numeric order, since the loop below pairs each variable with a control name by
  // position alone.
  ui::UseVar vars[] = {EMP.VAR_TRA_01, EMP.VAR_TRA_02, EMP.VAR_TRA_03, EMP.VAR_TRA_04, EMP.VAR_TRA_05,
                       EMP.VAR_TRA_06, EMP.VAR_TRA_07, EMP.VAR_TRA_08, EMP.VAR_TRA_09, EMP.VAR_TRA_10};
  for (int i = 1; i <= 10; ++i) {
    // Pads to two digits to match the field names: i = 1 gives "01" with vars[0], i = 10 gives
    // "10" with vars[9]. Without the zero, ?EMP:VAR_TRA_1 would match neither a field of EMP nor
    // the names in the security lists. var_tra_ is indexed from 1, like the names.
    std::string nn = (i < 10 ? "0" : "") + std::to_string(i);
    var_tra_[i] = entry(t, "?EMP:VAR_TRA_" + nn, "Variable del Trabajador " + nn + " :", vars[i - 1], "@n-15.2");
  }

  // No parent is passed to these three buttons, so they belong to the window itself and not to one
  // tab.
  ok_ = w.AddButton("?OK", "Aceptar", "Aceptar.ICO");
  cancel_ = w.AddButton("?CANCEL", "Cancelar", "cancelar.ico");
  w.AddButton("?HELP", "Ayuda", "Ayuda.ico");
}

// Every entry, drop list, text box, option and display bound to a field of
// EMP restores that field from the last saved record.
void EmployeeForm::RegisterHistoryFields() {
  // The match is made by name against the table's own field list, so a new entry named ?EMP: plus
  // its field is picked up without any change here.
  const data::TableInfo& info = EMP.info();
  for (const auto& c : window_.controls()) {
    // Prompts and radios can carry the ?EMP: prefix too, as ?EMP:E_MAIL2:PROMPT and
    // ?EMP:JORNADA:RADIO1 do. They are passed over because the control they belong to already
    // stands for the field.
    if (c->kind == ui::ControlKind::kPrompt || c->kind == ui::ControlKind::kRadio) continue;
    // The first test drops controls with no variable, such as buttons and groups. The second keeps
    // only names starting with ?EMP:, in upper or lower case, so ?LOC:DPTO is left out.
    if (!c->use.IsSet() || UPPER(SUB(c->name, 1, 5)) != "?EMP:") continue;
    // SUB counts from 1, so position 6 is the first character after ?EMP:. The length asked for is
    // more than what remains, and the result ends with the string: ?EMP:DPTO gives DPTO.
    int index = info.FieldIndex(SUB(c->name, 6, LEN(c->name)));
    // A negative index means that the name is no field of EMP, and the control is skipped.
    // FieldIndex counts from 0 and AddHistoryField from 1, so the first field, index 0, is
    // registered as 1.
    if (index >= 0) AddHistoryField(c->feq, index + 1);
  }
}

// Gives the security code the names of the controls it can hold rights on. Both lists are written
// out by hand and not taken from the window, so a control renamed in DeclareWindow has to be
// renamed here as well.
void EmployeeForm::DeclareSecurityLists() {
  // Holds typed entries only. Controls below repeats them all and adds buttons, tabs and three of
  // the drop lists, so a new entry that is to be subject to rights goes into both.
  Fields = {"?EMP:EMPLEADO", "?EMP:APELLIDO", "?EMP:NOMBRE", "?EMP:F_NACE", "?EMP:CIUDAD_N", "?EMP:DOCTO_IDENT",
            "?EMP:CLASE_DOCTO", "?EMP:EXPEDIDO_EN", "?EMP:P_CARGO", "?EMP:NRO_HIJOS", "?EMP:LIBRETA",
            "?EMP:DISTRITO", "?EMP:CLASE", "?EMP:DIRECCION", "?EMP:TELEFONO", "?EMP:CIUDAD", "?EMP:BARRIO",
            "?EMP:DIR_OFC", "?EMP:TELE_OFC", "?EMP:EXTENSION", "?EMP:CIUDAD_TRABAJA", "?EMP:TIPO_COTIZANTE",
            "?EMP:E_MAIL", "?EMP:CELULAR", "?EMP:TERCERO", "?EMP:CELULAR2", "?EMP:IDPROFESION", "?EMP:F_INGRESO",
            "?EMP:F_ANTIGUEDAD", "?EMP:TP_CONTR", "?EMP:DIAS_PRUEBA", "?EMP:F_VCMT_CONTR", "?EMP:DIVISION",
            "?EMP:DPTO", "?EMP:CCOSTO", "?EMP:PROYECTO", "?EMP:AREA", "?EMP:OFICIO", "?EMP:UBICACION",
            "?EMP:NIVEL", "?EMP:GRUPO", "?EMP:SUBGRUPO", "?EMP:SECCION", "?EMP:SUC_CIA", "?EMP:CLASE_EMP",
            "?EMP:SUBDIVISION", "?EMP:PRODUCTO", "?EMP:JEFE_INMEDIATO", "?EMP:CDG_CCF", "?EMP:SLD_CCF",
            "?EMP:TIPO_NOM", "?EMP:TURNO", "?EMP:HORARIO", "?EMP:FINGRVAC", "?EMP:FCH_L50", "?EMP:CLASE_VAC",
            "?EMP:REL_LABORAL", "?EMP:REL_SINDICAL", "?EMP:FACT_PREST", "?EMP:N_HRS_P", "?EMP:PROCEDIMTO",
            "?EMP:PORC_RFTE", "?EMP:FORMAPAGO", "?EMP:BANCO", "?EMP:SUCURSAL", "?EMP:CTA_BCO", "?EMP:BANCO_G",
            "?EMP:SUCURSAL_G", "?EMP:CTA_BCO_G", "?EMP:ESTADO", "?EMP:IND_P_LIQ", "?EMP:CNSHSL", "?EMP:F_JUBILADO",
            "?EMP:F_ULT_SALAR", "?EMP:NROCONTRATO", "?EMP:F_RETIRO", "?EMP:VAR_TRA_01", "?EMP:VAR_TRA_02",
            "?EMP:VAR_TRA_03", "?EMP:VAR_TRA_04", "?EMP:VAR_TRA_05", "?EMP:VAR_TRA_06", "?EMP:VAR_TRA_07",
            "?EMP:VAR_TRA_08", "?EMP:VAR_TRA_09", "?EMP:VAR_TRA_10"};
  // Spelled as the security library stores the rights.
  Controls = {"?EMP:EMPLEADO", "?EMP:APELLIDO", "?EMP:NOMBRE", "?EMP:F_NACE", "?Button11", "?EMP:CIUDAD_N",
              "?CallLookup:4", "?CallLookup:2", "?CallLookup:3", "?EMP:DOCTO_IDENT", "?EMP:CLASE_DOCTO",
              "?EMP:EXPEDIDO_EN", "?EMP:P_CARGO", "?EMP:NRO_HIJOS", "?EMP:LIBRETA", "?EMP:DISTRITO", "?EMP:CLASE",
              "?EMP:DIRECCION", "?EMP:TELEFONO", "?CallLookup", "?EMP:CIUDAD", "?EMP:BARRIO", "?EMP:DIR_OFC",
              "?EMP:TELE_OFC", "?EMP:EXTENSION", "?EMP:CIUDAD_TRABAJA", "?CallLookup:10", "?EMP:TIPO_COTIZANTE",
              "?CallLookup:6", "?EMP:E_MAIL", "?CallLookup:17", "?EMP:CELULAR", "?EMP:TERCERO", "?EMP:CELULAR2",
              "?CallLookup:8", "?EMP:IDPROFESION", "?EMP:F_INGRESO", "?Button9", "?Button10", "?EMP:F_ANTIGUEDAD",
              "?CallLookup:13", "?EMP:TP_CONTR", "?Button111", "?EMP:DIAS_PRUEBA", "?EMP:F_VCMT_CONTR",
              "?EMP:DIVISION", "?Button20", "?EMP:DPTO", "?Button45", "?EMP:CCOSTO", "?Button44", "?EMP:PROYECTO",
              "?Button22", "?EMP:AREA", "?Button46", "?EMP:OFICIO", "?CallLookup:24", "?EMP:UBICACION", "?Button13",
              "?EMP:NIVEL", "?Button16", "?EMP:GRUPO", "?Button14", "?EMP:SUBGRUPO", "?Button15", "?EMP:SECCION",
              "?Button48", "?EMP:SUC_CIA", "?Button47", "?EMP:CLASE_EMP", "?Button19", "?EMP:SUBDIVISION",
              "?Button21", "?CallLookup:5", "?EMP:PRODUCTO", "?btnproducto", "?EMP:JEFE_INMEDIATO", "?EMP:CDG_CCF",
              "?CallLookup:16", "?EMP:SLD_CCF", "?EMP:TIPO_NOM", "?CallLookup:7", "?EMP:TURNO", "?CallLookup:18",
              "?EMP:HORARIO", "?CallLookup:19", "?EMP:FINGRVAC", "?EMP:FCH_L50", "?EMP:CLASE_VAC", "?CallLookup:15",
              "?Button112", "?EMP:REL_LABORAL", "?CallLookup:14", "?Button101", "?CallLookup:11",
              "?EMP:REL_SINDICAL", "?EMP:FACT_PREST", "?EMP:N_HRS_P", "?EMP:PROCEDIMTO", "?EMP:PORC_RFTE",
              "?EMP:FORMAPAGO", "?CallLookup:20", "?EMP:BANCO", "?CallLookup:21", "?EMP:SUCURSAL", "?EMP:CTA_BCO",
              "?CallLookup:22", "?EMP:BANCO_G", "?EMP:SUCURSAL_G", "?EMP:CTA_BCO_G", "?EMP:ESTADO",
              "?EMP:IND_P_LIQ", "?EMP:CNSHSL", "?CallLookup:12", "?EMP:F_JUBILADO", "?EMP:F_ULT_SALAR",
              "?EMP:NROCONTRATO", "?EMP:F_RETIRO", "?EMP:VAR_TRA_01", "?EMP:VAR_TRA_02", "?EMP:VAR_TRA_03",
              "?EMP:VAR_TRA_04", "?EMP:VAR_TRA_05", "?EMP:VAR_TRA_06", "?EMP:VAR_TRA_07", "?EMP:VAR_TRA_08",
              "?EMP:VAR_TRA_09", "?EMP:VAR_TRA_10", "?OK", "?Cancel", "?Help", "?Tab:1", "?Tab:2", "?Tab:3",
              "?Tab:4", "?Tab:5", "?Tab:6", "?EMP:GRUPO_RH", "?EMP:SEXO", "?EMP:EST_CIVIL"};
}

}  // namespace kper
