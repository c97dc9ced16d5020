/*
 * Builds the controls for one affiliation on a window and adjusts them to the affiliation's
 * service. Add comes first, since it stores the control numbers the other methods use.
 * ShowWorkCentre then reads the service into the shared SER buffer, and ShowContributions takes
 * the class from that buffer, so it must follow. The entries are bound to the global EMP and ESE
 * buffers; PrimeNewAffiliation fills ESE for a new row.
 */
#include "social_security/affiliation_entries.h"

#include <string>
#include <utility>

#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/ese.h"
#include "platform/suite/tables/social_security.h"
#include "social_security/kper_salarioese.h"

namespace kper {
namespace {

// Each label is followed by the value stored for it, marked with #, so picking "2 Variable" puts 2
// in ESE.SAL_FIJO.
constexpr const char* kSalaryTypes =
    "0 Normal|#0|1 Fijo|#1|2 Variable|#2|3 SemiFijo|#3|4 Compensacion|#4|5 Variable Esp.|#5|"
    "6 Semifijo Act|#6|7.Pensionado Especial|#7";

}  // namespace

void AffiliationEntries::Add(ui::Window& w, const Shape& shape) {
  w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
  w.AddString("?EMP:APELLIDO", EMP.APELLIDO, "@s25");
  w.AddString("?EMP:NOMBRE", EMP.NOMBRE, "@s25");
  int sheet = w.AddSheet("?CurrentTab");
  tab = w.AddTab("?Tab:1", "General", sheet);
  administrator_prompt = w.AddPrompt("?ESE:EMP_SS:PROMPT", "Entidad Administradora :", tab);
  administrator = w.AddEntry("?ESE:EMP_SS", ESE.EMP_SS, "@s2", tab);
  administrator_lookup = w.AddButton("?CallLookup", "...", "", tab);
  w.AddPrompt("?ESE:SUCURSAL:PROMPT", "Sucursal :", tab);
  branch = w.AddEntry("?ESE:SUCURSAL", ESE.SUCURSAL, "@s12", tab);
  w.AddPrompt("?ESE:SERVICIO:PROMPT", "Servicio :", tab);
  service = w.AddEntry("?ESE:SERVICIO", ESE.SERVICIO, "@s2", tab);
  validity_prompt = w.AddPrompt("?ESE:F_VIGENCIA:PROMPT", "Fecha de vigencia :", tab);
  validity = w.AddEntry("?ESE:F_VIGENCIA", ESE.F_VIGENCIA, "@d6.", tab);
  date_button = w.AddButton("?Button5", shape.date_button, "", tab);
  centre_prompt = w.AddPrompt("?ESE:CODIGO_CT:PROMPT", "Centro de Trabajo :", tab);
  centre = w.AddEntry("?ESE:CODIGO_CT", ESE.CODIGO_CT, "@s7", tab);
  centre_lookup = w.AddButton("?CallLookup:2", "...", "", tab);
  reported_prompt = w.AddPrompt("?ESE:SAL_REP:PROMPT", "Salario Reportado :", tab);
  reported = w.AddEntry("?ESE:SAL_REP", ESE.SAL_REP, "@n13.2", tab);
  w.AddPrompt("?ESE:SAL_FIJO:PROMPT", shape.salary_type_prompt, tab);
  salary_type = w.AddDropList("?ESE:SAL_FIJO", ESE.SAL_FIJO, kSalaryTypes, tab);
  if (*shape.salary_type_note) w.AddText("?String1", shape.salary_type_note, tab);
  integral = w.AddOption("?ESE:SAL_INT", "Salario Integral", ESE.SAL_INT, tab);
  w.AddRadio("?ESE:SAL_INT:RADIO1", "No", "N", integral);
  w.AddRadio("?ESE:SAL_INT:RADIO2", "Si", "S", integral);
  w.AddPrompt("?ESE:SAL_ANT:PROMPT", "Salario Anterior :", tab);
  previous = w.AddEntry("?ESE:SAL_ANT", ESE.SAL_ANT, "@n13.2", tab);
  w.AddPrompt("?ESE:NPRDMAS:PROMPT", "Periodos Adicionales :", tab);
  periods = w.AddEntry("?ESE:NPRDMAS", ESE.NPRDMAS, "@s4", tab);
  // The affiliate's entry has no hiding of its own: it comes and goes with this group, while the
  // contributor's is also switched singly.
  contributions = w.AddGroup("?GROUP1", "Cotizaciones Voluntarias", tab);
  w.AddPrompt("?ESE:COT_VOLAF:PROMPT", "del Afiliado :", contributions);
  affiliate = w.AddEntry("?ESE:COT_VOLAF", ESE.COT_VOLAF, shape.contribution_picture, contributions);
  contributor_prompt = w.AddPrompt("?ESE:COT_VOLAP:PROMPT", "Del Aportante :", contributions);
  contributor = w.AddEntry("?ESE:COT_VOLAP", ESE.COT_VOLAP, shape.contribution_picture, contributions);
}

void AffiliationEntries::AddHistory(classlib::WindowManager& form) const {
  const std::pair<int, const char*> history[] = {
      {administrator, "EMP_SS"}, {branch, "SUCURSAL"},  {service, "SERVICIO"},     {validity, "F_VIGENCIA"},
      {centre, "CODIGO_CT"},     {reported, "SAL_REP"}, {salary_type, "SAL_FIJO"}, {integral, "SAL_INT"},
      {previous, "SAL_ANT"},     {periods, "NPRDMAS"},  {affiliate, "COT_VOLAF"},  {contributor, "COT_VOLAP"}};
  // FieldIndex counts from 0 and the history fields from 1, so the column with index 0 is
  // registered as 1.
  for (const auto& [feq, name] : history) form.AddHistoryField(feq, ESE.info().FieldIndex(name) + 1);
}

void AffiliationEntries::ShowWorkCentre(ui::Window& w) const {
  SER.Clear();
  SER.SERVICIO = ESE.SERVICIO;
  // An unknown service ends as a blank SER row, so neither the work centre nor, later, the
  // contributions are shown.
  if (SER.TryFetch(SER.SERLLAVE) != 0) SER.Clear();
  // Hiding comes first so that a change of service leaves nothing of the former layout. The
  // required mark goes too, or the clerk would be held at an entry he cannot see.
  for (int feq : {centre, centre_lookup, centre_prompt}) w.Hide(feq);
  w.SetRequired(centre, false);
  if (SER.IND_CT != 1) return;
  for (int feq : {centre, centre_lookup, centre_prompt}) w.Unhide(feq);
  w.SetRequired(centre, true);
  // The affiliation's own branch, whatever branch a list left in the buffer.
  if (ESE.CODIGO_CT.IsBlank()) {
    SUC.Clear();
    SUC.SUCURSAL = ESE.SUCURSAL;
    if (SUC.TryFetch(SUC.SUCLLAVE) != 0) SUC.Clear();
    ESE.CODIGO_CT = SUC.SUCURSAL;
  }
}

void AffiliationEntries::ShowContributions(ui::Window& w, bool by_class) const {
  w.Hide(contributions);
  w.Hide(contributor);
  w.Hide(contributor_prompt);
  if (!by_class) return;
  const std::string service_class = UPPER(CLIP(SER.CLASE.str()));
  if (service_class == "P") {
    w.Unhide(contributions);
    // The title is set again because class "S" renames this same group, and the window may have
    // shown such a service before.
    w.SetText(contributions, "Cotizaciones Voluntarias");
    w.Unhide(contributor);
    w.Unhide(contributor_prompt);
  } else if (service_class == "S") {
    w.Unhide(contributions);
    w.SetText(contributions, "Upc Adicional ");
  }
}

void PrimeNewAffiliation() {
  ESE.F_VIGENCIA = EMP.F_ANTIGUEDAD;
  // The later date wins: with a period from 01.03.2025, a seniority date of 15.01.2025 gives
  // 01.03.2025, while 20.03.2025 stays as it is.
  if (EMP.F_ANTIGUEDAD.day_number() < CAT.F_INI.day_number()) ESE.F_VIGENCIA = CAT.F_INI;
  ESE.DOCTO_IDENT = EMP.DOCTO_IDENT;
  ESE.SAL_REP = KPER_SALARIOESE();
  ESE.SAL_ANT = ESE.SAL_REP;
  GLO.SALARIO = ESE.SAL_REP.value();
  ESE.ESTADO = " ";
  // Makes the blank state go to the database as a value and not as null, which an SQL comparison
  // with a blank would not match.
  ESE.SetNonNull(ESE.info().FieldIndex("ESTADO"));
  ESE.SAL_FIJO = 0;
  ESE.NROCONTRATO = EMP.NROCONTRATO;
  ESE.EMPLEADO = EMP.EMPLEADO;
}

}  // namespace kper
