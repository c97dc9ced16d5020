#include "retirement_history/kper_brwmeft_emr.h"

#include "frame/not_available.h"

namespace kper {

void KPER_BRWMEFT_EMR() { ShowNotAvailable("Historia de retiros", "La historia de retiros del empleado aún no está disponible."); }

}  // namespace kper
