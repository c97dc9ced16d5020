#include "social_security/xper_winnvs.h"

#include "frame/not_available.h"

namespace kper {

void XPER_WINNVS() {
  ShowNotAvailable("Novedades de Autoliquidacion por Empleado",
                   "Las consultas de novedades de autoliquidación aún no están disponibles.");
}

}  // namespace kper
