#include "state_changes/xpre_wnnov.h"

#include "frame/not_available.h"

namespace kper {

void XPRE_WNNOV() {
  ShowNotAvailable("Novedades", "Las novedades del empleado (reingreso, retiro y jubilación) aún no están disponibles.");
}

}  // namespace kper
