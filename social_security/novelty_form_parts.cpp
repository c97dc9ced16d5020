/*
 * Gives the novelty forms their common frame over the NVS buffer and moves the novelty code
 * between NVS and the code table's buffer NPS. A form loads the service and code rows from the
 * novelty's keys; the check and the lookup then copy the code into NPS and bring the chosen one
 * back. The window is shown again after a check or a picked date, because the buffers may have
 * changed.
 */
#include "social_security/novelty_form_parts.h"

#include "platform/classlib/globals.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/nvs.h"
#include "platform/suite/tables/social_security.h"

namespace kper {

void AddNoveltyFormHeader(ui::Window& w) {
  w.AddPrompt("?PeriodPrompt", "Período :");
  w.AddString("?GLO:ANO", GLO.ANO, "@s4");
  w.AddString("?GLO:MES", GLO.MES, "@s2");
  w.AddPrompt("?EmployeePrompt", "Empleado :");
  w.AddString("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
  w.AddString("?EMP:APELLIDO", EMP.APELLIDO, "@s25");
  w.AddString("?EMP:NOMBRE", EMP.NOMBRE, "@s25");
}

void LoadNoveltyService() {
  SER.Clear();
  SER.SERVICIO = NVS.SERVICIO;
  (void)SER.TryFetch(SER.SERLLAVE);
}

void LoadNoveltyCode() {
  NPS.Clear();
  NPS.SERVICIO = NVS.SERVICIO;
  NPS.COD_NOVEDAD = NVS.COD_NOVEDAD;
  (void)NPS.TryFetch(NPS.NPSLLAVE);
}

NoveltyForm::NoveltyForm(ui::Window& window) : ProcedureFrame(window) {
  Kind = WindowKind::kForm;
  FormTable = &NVS;
  TableLabel = "NVS";
  InsertMessage = kNoveltyInsertText;
  ChangeMessage = kNoveltyChangeText;
}

int NoveltyForm::CheckNoveltyCode(int feq, int number) {
  // Just the code is copied into NPS here; the service half of the key is the one LoadNoveltyCode
  // left there.
  if (CheckCode(feq, NVS.COD_NOVEDAD.IsBlank(), number, NPS, NPS.NPSLLAVE, [] { NPS.COD_NOVEDAD = NVS.COD_NOVEDAD; },
                [] { NVS.COD_NOVEDAD = NPS.COD_NOVEDAD; }) == CodeCheck::kCancelled)
    return kLevelNotify;
  window().ShowValues();
  return kLevelBenign;
}

void NoveltyForm::NoveltyCodeLookup(int number) {
  Update();
  LookupButton(number, [] { NPS.COD_NOVEDAD = NVS.COD_NOVEDAD; }, [] { NVS.COD_NOVEDAD = NPS.COD_NOVEDAD; });
}

void NoveltyForm::PickStartDate() {
  Update();
  NVS.F_INI = O_CALENDAR(NVS.F_INI);
  window().ShowValues();
}

}  // namespace kper
