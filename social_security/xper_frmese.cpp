#include "social_security/xper_frmese.h"

#include "frame/not_available.h"

namespace kper {

void XPER_FRMESE() {
  ShowNotAvailable("Registro de Empleados en Seguridad Social",
                   "Las afiliaciones con novedades de autoliquidación aún no están disponibles: use \"Insertar\" "
                   "y \"Cambiar\" de las operaciones sin generación de novedades.");
}

}  // namespace kper
