#include "social_security/xper_brwese.h"

#include "frame/not_available.h"

namespace kper {

void XPER_BRWESE() { ShowNotAvailable("Empleado por Entidad Administradora", "Las afiliaciones del empleado a la seguridad social aún no están disponibles."); }

}  // namespace kper
