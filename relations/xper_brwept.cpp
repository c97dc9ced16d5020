#include "relations/xper_brwept.h"

#include "frame/not_available.h"

namespace kper {

void XPER_BRWEPT() { ShowNotAvailable("Plantillas", "Las variables por plantillas del empleado aún no están disponibles."); }

}  // namespace kper
