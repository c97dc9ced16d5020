// The module's own globals: shared by every thread, blank from load until a
// procedure sets them.
//
//   RehireResult = "1";                 // the employee browse's "Seguir" in re-entry review
//   if (RehireResult == "1") ...        // the state-change window reads it
//   GIN.TIPO_PLANILLA = "I";  GIN.ESTADO = "2";  GIN.ACCION = "1";
//   CallSibling("QA1:BRWCAT", {GinText()});   // the five characters of GIN as one text
//   TIPO_NOVEDAD = "T";  XPER_FECHA();  ...  TIPO_NOVEDAD = " ";   // the affiliation browse's transfer
#pragma once

#include <string>

#include "platform/runtime/text.h"

namespace kper {

// The re-entry review's answer: "1" when the clerk closed it with "Seguir",
// "0" after any other close by the Close button; blank until the first one.
extern String<1> RehireResult;

// The period-lookup group handed whole to the period catalogue.
struct GinGroup {
  String<3> TIPO_PLANILLA;
  String<1> ESTADO;
  String<1> ACCION;
};
extern GinGroup GIN;
// GIN's five characters as one text (UTF-8), blanks included.
std::string GinText();

// The novelty kind the affiliation browse hands to the windows it opens: blank
// (enrolment, salary change, deletion), "T" transfer to another administrator,
// "R" company retirement, "C" work-centre change. Blank but during one of them.
extern String<1> TIPO_NOVEDAD;
// CAT.IDPERIODO of the self-liquidation period the affiliation browse holds; 0: none.
extern long SelectedPeriodId;

// The name under which the module's report opens its text file: the whole
// path, never cut (a cut name would name another file).
extern std::string ReportFileName;
// The accounting export's connection (its owner text) and its options text.
extern String<255> ExportOwner;
extern String<255> ExportOptions;

// The employee variable whose value is the photo's file ("Emp:Foto", or the
// retirement history's "MEFT:Foto"), and whether the user may see photos
// ("S"; "N" until read). The browse that opened last sets them; the employee
// browse reads them.
extern String<60> PhotoVariableCode;
extern String<20> EmployeePhotoRight;

}  // namespace kper
