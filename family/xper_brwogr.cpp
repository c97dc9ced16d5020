#include "family/xper_brwogr.h"

#include "frame/not_available.h"

namespace kper {

void XPER_BRWOGR() { ShowNotAvailable("Agrupaciones del Empleado", "Las agrupaciones del empleado aún no están disponibles."); }

}  // namespace kper
