#include "frame/module_globals.h"

#include "platform/runtime/state_reset.h"

namespace kper {
namespace {
// A text field starts as zero bytes; the module's globals start blank.
template <typename T>
T Blank() {
  T t;
  t.Clear();
  return t;
}
GinGroup BlankGin() {
  GinGroup g;
  g.TIPO_PLANILLA.Clear();
  g.ESTADO.Clear();
  g.ACCION.Clear();
  return g;
}
}  // namespace

String<1> RehireResult = Blank<String<1>>();
GinGroup GIN = BlankGin();
std::string ReportFileName;
String<255> ExportOwner = Blank<String<255>>();
String<255> ExportOptions = Blank<String<255>>();
String<1> TIPO_NOVEDAD = Blank<String<1>>();
long SelectedPeriodId = 0;

// As the module is loaded: a test starts from there whatever the one before left.
const bool kModuleGlobalsReset = AddStateReset([] {
  RehireResult.Clear();
  GIN = BlankGin();
  ReportFileName.clear();
  ExportOwner.Clear();
  ExportOptions.Clear();
  TIPO_NOVEDAD.Clear();
  SelectedPeriodId = 0;
});

String<60> PhotoVariableCode = Blank<String<60>>();
String<20> EmployeePhotoRight = [] {
  String<20> s;
  s = "N";
  return s;
}();
const bool kPhotoSettingsReset = AddStateReset([] {
  PhotoVariableCode.Clear();
  EmployeePhotoRight = "N";
});

std::string GinText() { return GIN.TIPO_PLANILLA.str() + GIN.ESTADO.str() + GIN.ACCION.str(); }

}  // namespace kper
