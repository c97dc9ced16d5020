#include "family/xper_brwemv.h"

#include "frame/not_available.h"

namespace kper {

void XPER_BRWEMV() { ShowNotAvailable("Variables para Empleado", "Las variables del empleado aún no están disponibles."); }

}  // namespace kper
