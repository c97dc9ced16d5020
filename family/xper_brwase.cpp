#include "family/xper_brwase.h"

#include "frame/not_available.h"

namespace kper {

void XPER_BRWASE() { ShowNotAvailable("Asociaciones por Empleado", "Las asociaciones del empleado aún no están disponibles."); }

}  // namespace kper
