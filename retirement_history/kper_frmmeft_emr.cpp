// KPER:FRMMEFT_EMR: the entry and the window of the retirement-history form,
// with the windows it opens by number. Its opening is in
// kper_frmmeft_emr_open.cpp, the priming of a new row, the completion and the
// field routines in the other kper_frmmeft_emr_*.cpp files.
#include "retirement_history/kper_frmmeft_emr.h"

#include "frame/exports.h"
#include "history/xper_brwhsl.h"
#include "platform/classlib/globals.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/text.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/all.h"
#include "retirement_history/kper_frmmeft_emr_form.h"

namespace kper {

// Runs the form that edits one row of the retirement history in the shared MEFT buffer, where the
// browse that opened it finds the result. The constructor declares the window first, because the
// ids and names of its controls feed the steps after it: the structure engine, the OK and Cancel
// buttons, and the security lists that repeat those names by hand. Lookup windows sit in numbered
// slots of Procedures and are opened by slot number. The last saved row lives outside the form,
// one per thread, so it outlasts the window and can refill the fields of the next one.
void KPER_FRMMEFT_EMR() { RunProcedure<RetirementForm>(); }

KPER_EXPORT("KPER:FRMMEFT_EMR", "Registro de Historia de Retiro", [] { KPER_FRMMEFT_EMR(); });

// Handed out by reference, so whoever saves a row writes straight into the thread's copy. Its
// length is MEFT's record size both at first use and after a reset, and the fields restored from
// it rely on that layout.
std::string& RetirementHistoryRecord() {
  // Per thread; a cleared row until the first save on the thread.
  thread_local std::string record(MEFT.record_size(), '\0');
  return record;
}
// The constant exists for its initializer, which registers the reset while the program starts. The
// lambda asks MEFT for its size only when it runs, so nothing here depends on MEFT being
// constructed first. It clears the copy of the thread that runs it; the copies of other threads
// stay as they are.
const bool kRetirementHistoryReset =
    AddStateReset([] { RetirementHistoryRecord().assign(MEFT.record_size(), '\0'); });

// ---- the window

RetirementForm::RetirementForm() : ProcedureFrame(window_), structure_(*this, MEFT, kEmployeeStructureFields,
                                                                        kEmployeeDescriptionOrder) {
  // These texts are bound to the display strings beside the birthplace, the city, the barrio and
  // the Aloha profile; they start blank, so no description shows before one has been looked up.
  DSCNACE.Clear();
  DSCCIUDAD.Clear();
  DSCBARRIO.Clear();
  DESCALOHA.Clear();
  // Must come first: it sets ok_ and cancel_, copied further down, and creates the controls that
  // the other declarations refer to by name.
  DeclareWindow();
  DeclareSecurityLists();
  DeclareLookups();
  // Attached once the entries, buttons and description strings of the structure fields exist. The
  // lookup number set next is a slot of Procedures: slot 9 opens GEN:BRWOFI.
  structure_.Attach();
  // The oficios' lookup of this form.
  structure_.OficioLookup = 9;
  DeclareAcceptance();
  // Rights are granted under this name, apart from those of the browse, which has a name of its
  // own.
  SecurityName = "Kper:FrmMEFT_EMR";
  Kind = WindowKind::kForm;
  // The form works on the global buffer itself and not on a copy. The browse takes MEFT.Image()
  // before the form opens and again when the row is saved, and compares the two to decide whether
  // there is a change to log.
  FormTable = &MEFT;
  // Its field settings are the employee table's.
  TableLabel = "EMP";
  // Plain copies of control ids, so they have to follow DeclareWindow; taken earlier they would
  // not name the buttons.
  OkButton = ok_;
  CancelButton = cancel_;
  InsertMessage = "Adding a MEFT Record";
  ChangeMessage = "Changing a MEFT Record";
  // The browse logs the form's changes; the form has no resizer.
  LogsChanges = false;
  UsesResizer = false;

  // Opened when the form opens and closed when it closes; the others are
  // read through their buffers as they are needed. EMP, HSL, EMPV and EMPZ
  // for the last-salary update at the closing; the affiliations, the fund,
  // the associations and the variables for the priming of a new row.
  for (data::TableBuffer* t : std::initializer_list<data::TableBuffer*>{
           &A_EMP, &BCO, &BRR, &CCF, &CNM, &CNS, &CTB, &DTRV, &DVT, &FNC, &HOR, &MEFT, &OFN, &REL, &TCOT,
           &TUR, &TVA, &VSV, &CIU, &DCT, &HSL, &NOM, &DEP, &VEP, &EMV, &OFI, &BCT, &BCU, &DTR, &TRC, &DTS,
           &DTX, &DTUP, &WAD, &RSI, &TNM, &EMPV, &EMPZ, &FPF, &EMP, &CPR, &ESE, &FEM, &ASE, &CPT, &WQBS,
           &WDUM, &VSY, &SER, &ESV, &CTR, &MTR})
    UseTable(*t);
}

// Builds the tabs and binds their controls to the MEFT buffer. The control names are a contract:
// whatever follows "?MEFT:" must be the field's name in the table, because RegisterHistoryFields
// derives the field from it, and the security lists repeat the same names as literals. A control
// renamed here and not there drops out of both without any complaint from the compiler. Ids are
// kept in members only for the controls that need to be reached again later.
void RetirementForm::DeclareWindow() {
  ui::Window& w = window_;
  w.SetTitle("Registro de Historia de Retiro");
  int sheet = w.AddSheet("?CURRENTTAB");
  // The empty first title keeps the index equal to the tab's number, so tab_[1] is "?Tab:1" and
  // tab_[0] is never set here.
  const char* tab_titles[] = {"", "Datos del Empleado", "de la Empresa", "Subsidio", "De la Nómina", "Del Pago",
                              "Variables"};
  for (int i = 1; i <= 6; ++i) tab_[i] = w.AddTab("?Tab:" + std::to_string(i), tab_titles[i], sheet);
  // Named without the colon and held outside the tab_ array, so a loop over tab_ does not reach
  // it.
  tab7_ = w.AddTab("?TAB7", "Otros", sheet);

  // The number in a lookup button's name is not its slot in Procedures: the oficio's button is
  // "?CallLookup:24", while its window sits in slot 9. Both helpers return the new button's id,
  // which most callers drop.
  auto lookup = [&w](int parent, const std::string& name) { return w.AddButton(name, "...", "", parent); };
  auto calendar = [&w](int parent, const std::string& name) { return w.AddButton(name, "C", "", parent); };
  // The browse uses the same picture for its date columns; 1 January 2021 shows as 01.01.2021.
  const std::string date = "@d6.";
  // A LONG takes at most nine typed digits: no typed number outgrows it.
  const int long_digits = 9;

  // Tab 1, "Datos del Empleado". Each description is declared right after its
  // entry (and lookup button): the display lays a window out in declaration
  // order, and that puts it beside its own entry.
  int t = tab_[1];
  empleado_ = w.AddPromptedEntry("?MEFT:EMPLEADO", "Empleado :", MEFT.EMPLEADO, "@s20", t);
  w.AddPromptedEntry("?MEFT:APELLIDO", "Apellido :", MEFT.APELLIDO, "@s25", t);
  w.AddPromptedEntry("?MEFT:NOMBRE", "Nombre :", MEFT.NOMBRE, "@s25", t);
  // A spin box gets no prompt of its own, so the prompt is added by hand, under the name with
  // ":PROMPT" at the end that Prompt() looks for.
  w.AddPrompt("?MEFT:F_NACE:PROMPT", "Fecha de Nacimiento :", t);
  w.AddSpin("?MEFT:F_NACE", MEFT.F_NACE, date, t);
  calendar(t, "?Button11");
  w.AddPromptedEntry("?MEFT:CIUDAD_N", "Lugar de Nacimiento :", MEFT.CIUDAD_N, "@s5", t);
  lookup(t, "?CallLookup:4");
  w.AddString("?LOS:DSCNACE", DSCNACE, "@s25", t);
  // Drop lists alternate the text shown and, after the #, the value stored: choosing Masculino
  // puts M in the field. Changing a text is harmless to stored rows; changing a value is not, as
  // rows saved before would no longer match an entry of the list.
  w.AddPromptedDropList("?MEFT:SEXO", "Sexo :", MEFT.SEXO, "Masculino|#M|Femenino|#F", t);
  // The group's id serves as parent for the controls that follow, which places them inside its
  // frame and not directly on the tab.
  int g2 = w.AddGroup("?GROUP2", "Documento de Identidad ", t);
  docto_ident_ = w.AddPromptedEntry("?MEFT:DOCTO_IDENT", "No. :", MEFT.DOCTO_IDENT, "@s20", g2);
  w.AddPromptedEntry("?MEFT:CLASE_DOCTO", "Clase :", MEFT.CLASE_DOCTO, "@s6", g2);
  lookup(g2, "?CallLookup:2");
  w.AddPromptedEntry("?MEFT:EXPEDIDO_EN", "Expedido en :", MEFT.EXPEDIDO_EN, "@s5", g2);
  lookup(g2, "?CallLookup:3");
  w.AddPromptedDropList("?MEFT:GRUPO_RH", "Grupo Sanguíneo :", MEFT.GRUPO_RH, "O+|#O+|O-|#O-|A+|#A+|A-|#A-|B+|#B+|B-|#B-|AB+|#AB+|AB-|#AB-|SND-NoDfinido|#SND", t);
  w.AddPromptedDropList("?MEFT:EST_CIVIL", "Estado Civil :", MEFT.EST_CIVIL, "Casado|#Ca|Soltero|#So|Separado|#Se|Viudo|#Vi|Union Libre|#Un|SND-NoDefindio|#SD", t);
  w.AddPromptedEntry("?MEFT:P_CARGO", "Personas a Cargo :", MEFT.P_CARGO, "@n2", t);
  w.AddPromptedEntry("?MEFT:NRO_HIJOS", "Número de Hijos :", MEFT.NRO_HIJOS, "@n2", t);
  w.AddPromptedEntry("?MEFT:LIBRETA", "Libreta :", MEFT.LIBRETA, "@s15", t);
  w.AddPromptedEntry("?MEFT:DISTRITO", "Distrito :", MEFT.DISTRITO, "@s4", t);
  w.AddPromptedEntry("?MEFT:CLASE", "Clase :", MEFT.CLASE, "@s2", t);
  w.AddPromptedEntry("?MEFT:DIRECCION", "Dirección :", MEFT.DIRECCION, "@s30", t);
  w.AddPromptedEntry("?MEFT:TELEFONO", "Teléfono :", MEFT.TELEFONO, "@s12", t);
  w.AddPromptedEntry("?MEFT:CIUDAD", "Ciudad :", MEFT.CIUDAD, "@s5", t);
  lookup(t, "?CallLookup");
  w.AddString("?LOC:DSCCIUDAD", DSCCIUDAD, "@s25", t);
  w.AddPromptedEntry("?MEFT:BARRIO", "Barrio :", MEFT.BARRIO, "@s20", t);
  w.AddString("?LOC:DSCBARRIO", DSCBARRIO, "@s25", t);
  w.AddPromptedEntry("?MEFT:DIR_OFC", "Dir. Oficina :", MEFT.DIR_OFC, "@s30", t);
  w.AddPromptedEntry("?MEFT:TELE_OFC", "Telefono :", MEFT.TELE_OFC, "@s12", t);
  w.AddPromptedEntry("?MEFT:EXTENSION", "Extensión :", MEFT.EXTENSION, "@s8", t);
  w.AddPromptedEntry("?MEFT:CIUDAD_TRABAJA", "Ciudad Trabajo :", MEFT.CIUDAD_TRABAJA, "@s5", t);
  lookup(t, "?CallLookup:10");
  w.AddPromptedEntry("?MEFT:TIPO_COTIZANTE", "Tipo de Cotizante :", MEFT.TIPO_COTIZANTE, "@s20", t);
  lookup(t, "?CallLookup:6");
  w.AddPromptedEntry("?MEFT:E_MAIL", "E-mail :", MEFT.E_MAIL, "@s80", t);
  // As with the birth date, the text box needs its prompt declared separately and named to the
  // same pattern.
  w.AddPrompt("?MEFT:E_MAIL2:PROMPT", "E-mail 2:", t);
  w.AddTextBox("?MEFT:E_MAIL2", MEFT.E_MAIL2, t);
  w.AddPromptedEntry("?MEFT:CELULAR", "Celular :", MEFT.CELULAR, "@s12", t);
  tercero_ = w.AddPromptedEntry("?MEFT:TERCERO", "Maneja Perfil Aloha :", MEFT.TERCERO, "@s10", t);
  lookup17_ = lookup(t, "?CallLookup:17");
  descaloha_ = w.AddString("?LOC:DESCALOHA", DESCALOHA, "@s60", t);
  w.AddPromptedEntry("?MEFT:CELULAR2", "Celular 2 :", MEFT.CELULAR2, "@s12", t);

  // Tab 2, "de la Empresa".
  t = tab_[2];
  int g1 = w.AddGroup("?GROUP1", "Fechas de ", t);
  f_ingreso_ = w.AddPromptedEntry("?MEFT:F_INGRESO", " Ingreso :", MEFT.F_INGRESO, date, g1);
  button9_ = calendar(g1, "?Button9");
  f_antiguedad_ = w.AddPromptedEntry("?MEFT:F_ANTIGUEDAD", "Antigüedad :", MEFT.F_ANTIGUEDAD, date, g1);
  button10_ = calendar(g1, "?Button10");
  int g3 = w.AddGroup("?GROUP3", "Contrato", t);
  w.AddPromptedEntry("?MEFT:TP_CONTR", "Tipo :", MEFT.TP_CONTR, "@s4", g3);
  lookup(g3, "?CallLookup:13");
  w.AddPromptedEntry("?MEFT:DIAS_PRUEBA", "Días Per. Prueba :", MEFT.DIAS_PRUEBA, "@n3", g3);
  f_vcmt_contr_ = w.AddPromptedEntry("?MEFT:F_VCMT_CONTR", "Vencimiento :", MEFT.F_VCMT_CONTR, date, g3);
  button111_ = calendar(g3, "?Button111");
  // The structure fields: entry, lookup button and, beside them, the
  // description the structure engine keeps.
  struct Org {
    // Without the "?MEFT:" prefix, which the loop below adds.
    const char* field;
    const char* prompt;
    ui::UseVar var;
    const char* button;
    // Spelled out for each field because it does not follow from the field's name: SUC_CIA is
    // described in "?LOC:SUCURSAL" and NIVEL in "?LOC:EMPNIVEL".
    const char* display;
  };
  const Org orgs[] = {
      {"DIVISION", "Division :", MEFT.DIVISION, "?Button20", "?LOC:DIVISION"},
      {"DPTO", "Departamento :", MEFT.DPTO, "?Button45", "?LOC:DPTO"},
      {"CCOSTO", "Centro de Costo :", MEFT.CCOSTO, "?Button44", "?LOC:CCOSTO"},
      {"PROYECTO", "Proyecto :", MEFT.PROYECTO, "?Button22", "?LOC:PROYECTO"},
      {"AREA", "Area :", MEFT.AREA, "?Button46", "?LOC:AREA"},
      {"OFICIO", "Oficio :", MEFT.OFICIO, "?CallLookup:24", "?LOC:OFICIO"},
      {"UBICACION", "Ubicación Geografica :", MEFT.UBICACION, "?Button13", "?LOC:EMPUBICACION"},
      {"NIVEL", "        Nivel :", MEFT.NIVEL, "?Button16", "?LOC:EMPNIVEL"},
      {"GRUPO", "        Grupo :", MEFT.GRUPO, "?Button14", "?LOC:EMPGRUPO"},
      {"SUBGRUPO", "Subgrupo :", MEFT.SUBGRUPO, "?Button15", "?LOC:EMPSUBGRUPO"},
      {"SECCION", "Seccion :", MEFT.SECCION, "?Button48", "?LOC:SECCION"},
      {"SUC_CIA", "Sucursal :", MEFT.SUC_CIA, "?Button47", "?LOC:SUCURSAL"},
      {"CLASE_EMP", "Clase de Empleado :", MEFT.CLASE_EMP, "?Button19", "?LOC:CLASE_EMP"},
      {"SUBDIVISION", "Subdivision :", MEFT.SUBDIVISION, "?Button21", "?LOC:SUBDIVISION"},
      {"PRODUCTO", "         Producto", MEFT.PRODUCTO, "?btnproducto", "?LOC:PRODUCTO"},
  };
  // Entry, button and description are added in this order for each field, since declaration order
  // is what puts them side by side.
  for (const Org& o : orgs) {
    w.AddPromptedEntry(std::string("?MEFT:") + o.field, o.prompt, o.var, "@s20", t);
    lookup(t, o.button);
    // The display name is also the key by which the structure engine hands out the text it
    // maintains; a misspelt name would not reach the description of this field.
    w.AddString(o.display, structure_.DescriptionOf(o.display), "@s55", t);
  }
  w.AddPromptedEntry("?MEFT:JEFE_INMEDIATO", "Jefe Inmediato", MEFT.JEFE_INMEDIATO, "@s20", t);
  lookup(t, "?CallLookup:5");

  // Tab 3, "Subsidio".
  t = tab_[3];
  w.AddPromptedDropList("?MEFT:CARNET_EMPR", "Carné de la Empresa :", MEFT.CARNET_EMPR, "Si|#S|No|#N", t);
  w.AddPromptedEntry("?MEFT:CDG_CCF", "Caja de Compensación :", MEFT.CDG_CCF, "@s4", t);
  lookup(t, "?CallLookup:16");
  w.AddPromptedDropList("?MEFT:EST_SBF", "Estado del Subsidio Familiar :", MEFT.EST_SBF, "Normal|#Nor|Embargado|#Emb|Suspendido|#Sus", t);
  w.AddPromptedEntry("?MEFT:SLD_CCF", "Saldo Caja de Compensación :", MEFT.SLD_CCF, "@n-14", t);

  // Tab 4, "De la Nómina".
  t = tab_[4];
  tipo_nom_ = w.AddPromptedEntry("?MEFT:TIPO_NOM", "Nómina :", MEFT.TIPO_NOM, "@s4", t);
  // A display and not an entry: the payroll class is shown beside its type but cannot be typed. As
  // it is bound to a MEFT field and named after it, it is still restored from the last saved row.
  w.AddString("?MEFT:CLASE_NOM", MEFT.CLASE_NOM, "@s4", t);
  lookup(t, "?CallLookup:7");
  w.AddPromptedEntry("?MEFT:TURNO", "Turno :", MEFT.TURNO, "@s4", t);
  lookup(t, "?CallLookup:18");
  w.AddPromptedEntry("?MEFT:HORARIO", "Horario:", MEFT.HORARIO, "@s4", t);
  lookup(t, "?CallLookup:19");
  clase_vac_ = w.AddPromptedEntry("?MEFT:CLASE_VAC", "Clase de Vacaciones :", MEFT.CLASE_VAC, "@s4", t);
  lookup15_ = lookup(t, "?CallLookup:15");
  w.AddPromptedEntry("?MEFT:FINGRVAC", "Ingreso a Vacaciones :", MEFT.FINGRVAC, date, t);
  calendar(t, "?Button112");
  w.AddPromptedEntry("?MEFT:REL_LABORAL", "Relación Laboral :", MEFT.REL_LABORAL, "@s12", t);
  lookup(t, "?CallLookup:14");
  fch_l50_ = w.AddPromptedEntry("?MEFT:FCH_L50", "Fecha Cambio Ley 50 :", MEFT.FCH_L50, date, t);
  button101_ = calendar(t, "?Button101");
  w.AddPromptedEntry("?MEFT:REL_SINDICAL", "Relación Sindical :", MEFT.REL_SINDICAL, "@s12", t);
  lookup(t, "?CallLookup:11");
  fact_prest_ = w.AddPromptedEntry("?MEFT:FACT_PREST", "Factor Prestacional :", MEFT.FACT_PREST, "@n6.2", t);
  // The option holds the field and the radio buttons only supply its values, C or P.
  // RegisterHistoryFields therefore takes the option and passes over the radios, whose names match
  // no field.
  int jornada = w.AddOption("?MEFT:JORNADA", "Jornada", MEFT.JORNADA, t);
  w.AddRadio("?MEFT:JORNADA:RADIO1", "Completa", "C", jornada);
  w.AddRadio("?MEFT:JORNADA:RADIO2", "Parcial", "P", jornada);
  n_hrs_p_ = w.AddPromptedEntry("?MEFT:N_HRS_P", " Horas Por Jornada :", MEFT.N_HRS_P, "@n6.2", t);
  int g4 = w.AddGroup("?GROUP4", "Retención en la Fuente ", t);
  w.AddPromptedEntry("?MEFT:PROCEDIMTO", "Procedimiento :", MEFT.PROCEDIMTO, "@s1", g4);
  w.AddPromptedEntry("?MEFT:PORC_RFTE", "Porcentaje :", MEFT.PORC_RFTE, "@n6.2", g4);

  // Tab 5, "Del Pago".
  t = tab_[5];
  w.AddPromptedEntry("?MEFT:FORMAPAGO", "Forma pago :", MEFT.FORMAPAGO, "@s16", t);
  lookup(t, "?CallLookup:20");
  group5_ = w.AddGroup("?GROUP5", "Del Empleado ", t);
  banco_ = w.AddPromptedEntry("?MEFT:BANCO", "Banco :", MEFT.BANCO, "@s4", group5_);
  lookup(group5_, "?CallLookup:21");
  w.AddPromptedEntry("?MEFT:SUCURSAL", "Sucursal :", MEFT.SUCURSAL, "@s20", group5_);
  w.AddPromptedEntry("?MEFT:CTA_BCO", "Cuenta Banco :", MEFT.CTA_BCO, "@s20", group5_);
  group6_ = w.AddGroup("?GROUP6", "De la Empresa ", t);
  banco_g_ = w.AddPromptedEntry("?MEFT:BANCO_G", "Banco :", MEFT.BANCO_G, "@s4", group6_);
  lookup(group6_, "?CallLookup:22");
  w.AddPromptedEntry("?MEFT:SUCURSAL_G", "Sucursal :", MEFT.SUCURSAL_G, "@s20", group6_);
  w.AddPromptedEntry("?MEFT:CTA_BCO_G", "Cuenta Banco :", MEFT.CTA_BCO_G, "@s20", group6_);
  w.AddPromptedDropList("?MEFT:TIPO_CTA", "Tipo de la Cuenta :", MEFT.TIPO_CTA, "Ahorro|#A|Corriente|#C|HCash|#H|Otro|#O", t);
  // The browse's RowFilter tests this field: with the user's retired switch on S, a row with
  // anything in it is left out of the list.
  w.AddPromptedEntry("?MEFT:ESTADO", "Temporalmente Inactivo :", MEFT.ESTADO, "@s1", t);
  w.AddText("?STRING1", "Estado", t);
  w.AddPromptedEntry("?MEFT:IND_P_LIQ", "Primera Liquidación :", MEFT.IND_P_LIQ, "@s1", t);
  // The picture alone would let in more digits than the field can hold. Nine digits reach
  // 999,999,999 at most, below the 2,147,483,647 of a signed 32-bit number, while ten could pass
  // it.
  cnshsl_ = w.AddPromptedEntry("?MEFT:CNSHSL", "Salario :", MEFT.CNSHSL, "@n-14", t, long_digits);
  lookup(t, "?CallLookup:12");
  w.AddPromptedDropList("?MEFT:PROP_CTA", "Propiedad de Cuenta :", MEFT.PROP_CTA, "Propia|#P|Ajena|#A", t);
  w.AddText("?STRING22", "Salario Mensual :", t);
  // Not a column of MEFT: the "?LOC:" name keeps it out of the fields restored from the last saved
  // row.
  w.AddString("?LOC:SALARIOMES", SALARIOMES, "@n14.2", t);
  w.AddPromptedEntry("?MEFT:F_JUBILADO", "Fecha Jubilación :", MEFT.F_JUBILADO, date, t);
  w.AddPromptedEntry("?MEFT:F_ULT_SALAR", "Fecha Ultimo Salario :", MEFT.F_ULT_SALAR, date, t);
  w.AddPromptedEntry("?MEFT:F_RETIRO", "Fecha de Retiro :", MEFT.F_RETIRO, date, t);

  // Tab 6, "Variables".
  t = tab_[6];
  // Counted from 0, while the loop below and var_tra_ count from 1; hence vars[i - 1].
  ui::UseVar vars[] = {MEFT.VAR_TRA_01, MEFT.VAR_TRA_02, MEFT.VAR_TRA_03, MEFT.VAR_TRA_04, MEFT.VAR_TRA_05,
                       MEFT.VAR_TRA_06, MEFT.VAR_TRA_07, MEFT.VAR_TRA_08, MEFT.VAR_TRA_09, MEFT.VAR_TRA_10};
  for (int i = 1; i <= 10; ++i) {
    // Two digits, as in the field names: 1 gives "01" and 10 stays "10". Without the zero,
    // "?MEFT:VAR_TRA_1" would match neither a field nor the security lists.
    std::string nn = (i < 10 ? "0" : "") + std::to_string(i);
    var_tra_[i] = w.AddPromptedEntry("?MEFT:VAR_TRA_" + nn, "Variable del Trabajador " + nn + " :", vars[i - 1], "@n-15.2", t);
  }

  // Tab 7, "Otros": the retirement's own data.
  t = tab7_;
  // Year, month and period are three entries served by the one lookup button after them.
  w.AddPromptedEntry("?MEFT:ANO", "Periodo Pago :", MEFT.ANO, "@s4", t);
  w.AddPromptedEntry("?MEFT:MES", "Mes :", MEFT.MES, "@s2", t);
  w.AddPromptedEntry("?MEFT:PERIODO", "Periodo :", MEFT.PERIODO, "@s2", t);
  lookup(t, "?CallLookup:8");
  // This field lies past the first 1,500 bytes of the row, the part the audit log keeps. A change
  // to it alone is noticed, because whole rows are compared, but both images logged for it look
  // the same.
  w.AddPromptedEntry("?MEFT:MOT_RETIRO", "Motivos de Retiro :", MEFT.MOT_RETIRO, "@s2", t);
  lookup(t, "?CallLookup:9");
  // Entity, branch and service share the single lookup button that follows them; the pension and
  // ARL entries below are grouped the same way.
  w.AddPromptedEntry("?MEFT:EMP_EPS", "Salud:", MEFT.EMP_EPS, "@s6", t);
  w.AddPromptedEntry("?MEFT:SUC_EPS", "Sucursal EPS :", MEFT.SUC_EPS, "@s20", t);
  w.AddPromptedEntry("?MEFT:SER_EPS", "Serviciol EPS :", MEFT.SER_EPS, "@s2", t);
  lookup(t, "?CallLookup:23");
  w.AddPromptedEntry("?MEFT:EMP_AFP", "Pensión :", MEFT.EMP_AFP, "@s6", t);
  w.AddPromptedEntry("?MEFT:SUC_AFP", "Sucursal AFP:", MEFT.SUC_AFP, "@s20", t);
  // The column itself is spelled SER_APF, unlike its neighbours EMP_AFP and SUC_AFP. The control
  // has to keep that spelling, or FieldIndex will not find the field.
  w.AddPromptedEntry("?MEFT:SER_APF", "Serviciol AFP :", MEFT.SER_APF, "@s2", t);
  lookup(t, "?CallLookup:25");
  w.AddPromptedEntry("?MEFT:EMP_ARL", "ARL :", MEFT.EMP_ARL, "@s6", t);
  w.AddPromptedEntry("?MEFT:SUC_ARL", "Sucursal ARL:", MEFT.SUC_ARL, "@s20", t);
  w.AddPromptedEntry("?MEFT:SER_ARL", "Serviciol ARL :", MEFT.SER_ARL, "@s2", t);
  lookup(t, "?CallLookup:26");
  w.AddPromptedEntry("?MEFT:CODIGO_CT", "Centro de Trabajo :", MEFT.CODIGO_CT, "@s20", t);
  lookup(t, "?CallLookup:27");
  w.AddPromptedEntry("?MEFT:FONDO", "Fondo :", MEFT.FONDO, "@s2", t);
  lookup(t, "?CallLookup:28");
  w.AddPromptedEntry("?MEFT:PRIMA_VUELO", "Prima Vuelo", MEFT.PRIMA_VUELO, "@n15.2", t);
  w.AddPromptedEntry("?MEFT:AFV", "APV :", MEFT.AFV, "@n13.2", t);
  w.AddPromptedEntry("?MEFT:AFC", "AFC:", MEFT.AFC, "@n13.2", t);
  w.AddPromptedEntry("?MEFT:BENEF_PPG", "Beneficio PPG:", MEFT.BENEF_PPG, "@n13.2", t);
  w.AddPromptedEntry("?MEFT:BENEF_PAI", "Beneficio PAI :", MEFT.BENEF_PAI, "@n13.2", t);

  // Added without a parent, so the buttons belong to the window and stay in reach whichever tab is
  // open.
  ok_ = w.AddButton("?OK", "Aceptar", "Aceptar.ICO");
  cancel_ = w.AddButton("?Cancel", "Cancelar", "cancelar.ico");
  w.AddButton("?Help", "Ayuda", "Ayuda.ico");
}

// Every entry, drop list, spin box, text box, option and display bound to a
// field of the row restores that field from the last row saved.
void RetirementForm::RegisterHistoryFields() {
  const data::TableInfo& info = MEFT.info();
  for (const auto& c : window_.controls()) {
    // Prompts show fixed text and radios are covered by their option. Buttons, groups and tabs are
    // bound to no variable, so the last test drops them.
    if (c->kind == ui::ControlKind::kPrompt || c->kind == ui::ControlKind::kRadio || !c->use.IsSet()) continue;
    // Lets through only controls named after the table, in upper or lower case; the "?LOC:" and
    // "?LOS:" descriptions are bound to variables too, but those are not part of the row.
    if (UPPER(SUB(c->name, 1, 6)) != "?MEFT:") continue;
    // Positions count from 1 and the prefix takes six, so the field's name starts at the seventh:
    // "?MEFT:ANO" gives ANO. The length passed is the whole name's, more than what is left, which
    // simply takes the rest.
    int index = info.FieldIndex(SUB(c->name, 7, LEN(c->name)));
    // FieldIndex counts from 0 and is negative for a name the table lacks, while the history list
    // counts fields from 1. The first field of the table thus goes in as 1, and an unknown name is
    // skipped.
    if (index >= 0) AddHistoryField(c->feq, index + 1);
  }
}

// Takes the full control name: "?MEFT:EMPLEADO" leads to "?MEFT:EMPLEADO:PROMPT".
int RetirementForm::Prompt(const std::string& field) const { return window_.Feq(field + ":PROMPT"); }

// The windows the form opens by number; the accepted fields name them.
void RetirementForm::DeclareLookups() {
  // Slots 1, 3, 4 and 5 open the same city browse. The lambda captures nothing, so the window is
  // not told which slot it was opened from; only the caller's slot number tells the uses apart.
  // The numbers must stay put, since the accepted fields refer to them.
  for (int n : {1, 3, 4, 5}) Procedures[n] = [] { CallSibling("GEN:BRWCIU"); };
  Procedures[2] = [] { CallSibling("GEN:BRWDCT"); };
  Procedures[6] = [] { CallSibling("KTB3:BRWTCOT"); };
  Procedures[7] = [] { CallSibling("GEN:BRWOFN"); };
  Procedures[8] = [] { CallSibling("DCM:BRWCTB"); };
  // The slot that the constructor gives the structure engine as OficioLookup; moving this window
  // means changing that number as well.
  Procedures[9] = [] { CallSibling("GEN:BRWOFI"); };
  Procedures[10] = [] { CallSibling("TB2:SLCEMP"); };
  Procedures[11] = [] { CallSibling("GEN:BRWCCF"); };
  Procedures[12] = [] { CallSibling("PGO:BRWNOM"); };
  Procedures[13] = [] { CallSibling("TB3:BRWTUR"); };
  Procedures[14] = [] { CallSibling("TB3:BRWHOR"); };
  Procedures[15] = [] { CallSibling("PGO:BRWTVA"); };
  Procedures[16] = [] { CallSibling("GEN:BRWREL"); };
  Procedures[17] = [] { CallSibling("GEN:BRWRSI"); };
  Procedures[18] = [] { CallSibling("KORG2:BRWFPF_G"); };
  for (int n : {19, 20}) Procedures[n] = [] { CallSibling("KORG2:BRWBCO"); };
  // Called directly through its header, where the other slots go by name through CallSibling.
  Procedures[21] = [] { XPER_BRWHSL(); };
  Procedures[22] = [] { CallSibling("PGO:SLCCPRN"); };
  Procedures[23] = [] { CallSibling("TB3:BRWMTR"); };
  // One service browse for three slots, which keep the same window under a separate number for
  // each use.
  for (int n : {24, 25, 26}) Procedures[n] = [] { CallSibling("QA1:SLCESV"); };
  Procedures[27] = [] { CallSibling("QA1:BRWCTR"); };
  Procedures[28] = [] { CallSibling("TB2:BRWFNC"); };
}

// Both lists are typed out and not derived from the window, so a control added to DeclareWindow
// has to be added here by hand, with the same name.
void RetirementForm::DeclareSecurityLists() {
  // Holds the typed entries only; drop lists, the spin box, the text box and the option are not in
  // it. Controls, below, covers these entries too and adds buttons, the first six tabs and three
  // of the drop lists.
  Fields = {"?MEFT:EMPLEADO",     "?MEFT:APELLIDO",   "?MEFT:NOMBRE",        "?MEFT:CIUDAD_N",
            "?MEFT:DOCTO_IDENT",  "?MEFT:CLASE_DOCTO", "?MEFT:EXPEDIDO_EN",  "?MEFT:P_CARGO",
            "?MEFT:NRO_HIJOS",    "?MEFT:LIBRETA",    "?MEFT:DISTRITO",      "?MEFT:CLASE",
            "?MEFT:DIRECCION",    "?MEFT:TELEFONO",   "?MEFT:CIUDAD",        "?MEFT:BARRIO",
            "?MEFT:DIR_OFC",      "?MEFT:TELE_OFC",   "?MEFT:EXTENSION",     "?MEFT:CIUDAD_TRABAJA",
            "?MEFT:TIPO_COTIZANTE", "?MEFT:E_MAIL",   "?MEFT:CELULAR",       "?MEFT:TERCERO",
            "?MEFT:CELULAR2",     "?MEFT:F_INGRESO",  "?MEFT:F_ANTIGUEDAD",  "?MEFT:TP_CONTR",
            "?MEFT:DIAS_PRUEBA",  "?MEFT:F_VCMT_CONTR", "?MEFT:DIVISION",    "?MEFT:DPTO",
            "?MEFT:CCOSTO",       "?MEFT:PROYECTO",   "?MEFT:AREA",          "?MEFT:OFICIO",
            "?MEFT:UBICACION",    "?MEFT:NIVEL",      "?MEFT:GRUPO",         "?MEFT:SUBGRUPO",
            "?MEFT:SECCION",      "?MEFT:SUC_CIA",    "?MEFT:CLASE_EMP",     "?MEFT:SUBDIVISION",
            "?MEFT:PRODUCTO",     "?MEFT:JEFE_INMEDIATO", "?MEFT:CDG_CCF",   "?MEFT:SLD_CCF",
            "?MEFT:TIPO_NOM",     "?MEFT:TURNO",      "?MEFT:HORARIO",       "?MEFT:FINGRVAC",
            "?MEFT:FCH_L50",      "?MEFT:CLASE_VAC",  "?MEFT:REL_LABORAL",   "?MEFT:REL_SINDICAL",
            "?MEFT:FACT_PREST",   "?MEFT:N_HRS_P",    "?MEFT:PROCEDIMTO",    "?MEFT:PORC_RFTE",
            "?MEFT:FORMAPAGO",    "?MEFT:BANCO",      "?MEFT:SUCURSAL",      "?MEFT:CTA_BCO",
            "?MEFT:BANCO_G",      "?MEFT:SUCURSAL_G", "?MEFT:CTA_BCO_G",     "?MEFT:ESTADO",
            "?MEFT:IND_P_LIQ",    "?MEFT:CNSHSL",     "?MEFT:F_JUBILADO",    "?MEFT:F_ULT_SALAR",
            "?MEFT:F_RETIRO",     "?MEFT:VAR_TRA_01", "?MEFT:VAR_TRA_02",    "?MEFT:VAR_TRA_03",
            "?MEFT:VAR_TRA_04",   "?MEFT:VAR_TRA_05", "?MEFT:VAR_TRA_06",    "?MEFT:VAR_TRA_07",
            "?MEFT:VAR_TRA_08",   "?MEFT:VAR_TRA_09", "?MEFT:VAR_TRA_10",    "?MEFT:ANO",
            "?MEFT:MES",          "?MEFT:PERIODO",    "?MEFT:MOT_RETIRO",    "?MEFT:EMP_EPS",
            "?MEFT:SUC_EPS",      "?MEFT:SER_EPS",    "?MEFT:EMP_AFP",       "?MEFT:SUC_AFP",
            "?MEFT:SER_APF",      "?MEFT:EMP_ARL",    "?MEFT:SUC_ARL",       "?MEFT:SER_ARL",
            "?MEFT:CODIGO_CT",    "?MEFT:FONDO",      "?MEFT:PRIMA_VUELO",   "?MEFT:AFV",
            "?MEFT:AFC",          "?MEFT:BENEF_PPG",  "?MEFT:BENEF_PAI"};
  // Spelled as the security library keys the rights.
  Controls = {
      "?MEFT:EMPLEADO", "?MEFT:APELLIDO", "?MEFT:NOMBRE", "?Button11", "?MEFT:CIUDAD_N", "?CallLookup:4",
      "?CallLookup:2", "?CallLookup:3", "?MEFT:DOCTO_IDENT", "?MEFT:CLASE_DOCTO", "?MEFT:EXPEDIDO_EN",
      "?MEFT:P_CARGO", "?MEFT:NRO_HIJOS", "?MEFT:LIBRETA", "?MEFT:DISTRITO", "?MEFT:CLASE", "?MEFT:DIRECCION",
      "?MEFT:TELEFONO", "?CallLookup", "?MEFT:CIUDAD", "?MEFT:BARRIO", "?MEFT:DIR_OFC", "?MEFT:TELE_OFC",
      "?MEFT:EXTENSION", "?MEFT:CIUDAD_TRABAJA", "?CallLookup:10", "?MEFT:TIPO_COTIZANTE", "?CallLookup:6",
      "?MEFT:E_MAIL", "?CallLookup:17", "?MEFT:CELULAR", "?MEFT:TERCERO", "?MEFT:CELULAR2",
      // de la Empresa
      "?MEFT:F_INGRESO", "?Button9", "?Button10", "?MEFT:F_ANTIGUEDAD", "?CallLookup:13", "?MEFT:TP_CONTR",
      "?Button111", "?MEFT:DIAS_PRUEBA", "?MEFT:F_VCMT_CONTR", "?MEFT:DIVISION", "?Button20", "?MEFT:DPTO",
      "?Button45", "?MEFT:CCOSTO", "?Button44", "?MEFT:PROYECTO", "?Button22", "?MEFT:AREA", "?Button46",
      "?MEFT:OFICIO", "?CallLookup:24", "?MEFT:UBICACION", "?Button13", "?MEFT:NIVEL", "?Button16", "?MEFT:GRUPO",
      "?Button14", "?MEFT:SUBGRUPO", "?Button15", "?MEFT:SECCION", "?Button48", "?MEFT:SUC_CIA", "?Button47",
      "?MEFT:CLASE_EMP", "?Button19", "?MEFT:SUBDIVISION", "?Button21", "?CallLookup:5", "?MEFT:PRODUCTO",
      "?btnproducto", "?MEFT:JEFE_INMEDIATO",
      // Subsidio
      "?MEFT:CDG_CCF", "?CallLookup:16", "?MEFT:SLD_CCF",
      // De la Nómina
      "?MEFT:TIPO_NOM", "?CallLookup:7", "?MEFT:TURNO", "?CallLookup:18", "?MEFT:HORARIO", "?CallLookup:19",
      "?MEFT:FINGRVAC", "?MEFT:FCH_L50", "?MEFT:CLASE_VAC", "?CallLookup:15", "?Button112", "?MEFT:REL_LABORAL",
      "?CallLookup:14", "?Button101", "?CallLookup:11", "?MEFT:REL_SINDICAL", "?MEFT:FACT_PREST", "?MEFT:N_HRS_P",
      "?MEFT:PROCEDIMTO", "?MEFT:PORC_RFTE",
      // Del Pago
      "?MEFT:FORMAPAGO", "?CallLookup:20", "?MEFT:BANCO", "?CallLookup:21", "?MEFT:SUCURSAL", "?MEFT:CTA_BCO",
      "?CallLookup:22", "?MEFT:BANCO_G", "?MEFT:SUCURSAL_G", "?MEFT:CTA_BCO_G", "?MEFT:ESTADO", "?MEFT:IND_P_LIQ",
      "?MEFT:CNSHSL", "?CallLookup:12", "?MEFT:F_JUBILADO", "?MEFT:F_ULT_SALAR", "?MEFT:F_RETIRO",
      // Variables
      "?MEFT:VAR_TRA_01", "?MEFT:VAR_TRA_02", "?MEFT:VAR_TRA_03", "?MEFT:VAR_TRA_04", "?MEFT:VAR_TRA_05",
      "?MEFT:VAR_TRA_06", "?MEFT:VAR_TRA_07", "?MEFT:VAR_TRA_08", "?MEFT:VAR_TRA_09", "?MEFT:VAR_TRA_10",
      // Otros
      "?MEFT:ANO", "?MEFT:MES", "?MEFT:PERIODO", "?CallLookup:8", "?MEFT:MOT_RETIRO", "?CallLookup:9",
      "?MEFT:EMP_EPS", "?MEFT:SUC_EPS", "?MEFT:SER_EPS", "?CallLookup:23", "?CallLookup:25", "?MEFT:EMP_AFP",
      "?MEFT:SUC_AFP", "?MEFT:SER_APF", "?MEFT:EMP_ARL", "?MEFT:SUC_ARL", "?MEFT:SER_ARL", "?CallLookup:26",
      "?MEFT:CODIGO_CT", "?CallLookup:27", "?MEFT:FONDO", "?CallLookup:28", "?MEFT:PRIMA_VUELO", "?MEFT:AFV",
      "?MEFT:AFC", "?MEFT:BENEF_PPG", "?MEFT:BENEF_PAI",
      // under the sheet, the first six tabs and the first tab's lists
      "?OK", "?Cancel", "?Help", "?Tab:1", "?Tab:2", "?Tab:3", "?Tab:4", "?Tab:5", "?Tab:6", "?MEFT:GRUPO_RH",
      "?MEFT:SEXO", "?MEFT:EST_CIVIL"};
}

}  // namespace kper
