#include "state_changes/ksus_brwemsp.h"

#include "frame/not_available.h"

namespace kper {

void KSUS_BRWEMSP() { ShowNotAvailable("Sustituciones Patronales", "Las sustituciones patronales del empleado aún no están disponibles."); }

}  // namespace kper
