#include "family/xper_brwfem.h"

#include "frame/not_available.h"

namespace kper {

void XPER_BRWFEM() { ShowNotAvailable("Fondos de Cesantias", "Los fondos de cesantías del empleado aún no están disponibles."); }

}  // namespace kper
