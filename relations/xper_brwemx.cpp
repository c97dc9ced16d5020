#include "relations/xper_brwemx.h"

#include "frame/not_available.h"

namespace kper {

void XPER_BRWEMX() { ShowNotAvailable("Relaciones Nominas/Contratos", "Las nóminas y contratos adicionales del empleado aún no están disponibles."); }

}  // namespace kper
