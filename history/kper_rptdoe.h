// KPER:RPTDOE, "Documentación Requerida": the report of the employee's required documents (the
// required-documents browse's "Imprimir"), for the employee in the EMP buffer.
//
//   KPER_RPTDOE();
//   GLOBALRESPONSE;     // 2: nothing was printed
//
// Not built yet: the window says so and closes.
#pragma once

namespace kper {

void KPER_RPTDOE();

}  // namespace kper
