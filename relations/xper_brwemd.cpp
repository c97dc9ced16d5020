#include "relations/xper_brwemd.h"

#include "frame/not_available.h"

namespace kper {

void XPER_BRWEMD() { ShowNotAvailable("Multiples Relaciones ", "Las relaciones múltiples del empleado aún no están disponibles."); }

}  // namespace kper
