#include "register/xpre_mnudatos.h"

#include "frame/not_available.h"

namespace kper {

uint8_t EmployeeChangedFlag = 0;

void XPRE_MNUDATOS() {
  EmployeeChangedFlag = 0;
  ShowNotAvailable("Datos Complementarios para Empleado",
                   "Los datos complementarios del empleado aún no están disponibles.");
}

}  // namespace kper
