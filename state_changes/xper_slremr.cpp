#include "state_changes/xper_slremr.h"

#include "frame/not_available.h"

namespace kper {

void XPER_SLREMR() { ShowNotAvailable("Consulta de Múltiples Retiros por Empleado", "La consulta de múltiples retiros del empleado aún no está disponible."); }

}  // namespace kper
