#include "family/xper_brwgrf.h"

#include "frame/not_available.h"

namespace kper {

void XPER_BRWGRF() { ShowNotAvailable("Grupo Familiar", "El grupo familiar y los dependientes del empleado aún no están disponibles."); }

}  // namespace kper
