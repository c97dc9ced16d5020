#include "social_security/xper_fecha.h"

#include "frame/module_globals.h"
#include "frame/not_available.h"

namespace kper {

void XPER_FECHA() {
  ShowNotAvailable("Fecha",
                   "Los traslados, los retiros de empresa y los cambios de centro de trabajo con novedad aún no "
                   "están disponibles.");
  // As a cancel: the affiliation was not ended, so no new one may follow it.
  TIPO_NOVEDAD = " ";
}

}  // namespace kper
