#include "family/xper_brwdte.h"

#include "frame/not_available.h"

namespace kper {

void XPER_BRWDTE() { ShowNotAvailable("Dotación", "La dotación del empleado aún no está disponible."); }

}  // namespace kper
