#include "history/kper_rptdoe.h"

#include "frame/not_available.h"

namespace kper {

void KPER_RPTDOE() { ShowNotAvailable("Documentación Requerida", "El informe de la documentación requerida del empleado aún no está disponible."); }

}  // namespace kper
