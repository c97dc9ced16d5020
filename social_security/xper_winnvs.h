// XPER:WINNVS, "Novedades de Autoliquidacion por Empleado": the chooser of
// the novelty queries of the employee the affiliation browse holds. The clerk
// picks a query (GLO.NV_AUT: "Periodo", "Especifica", "General" or "Ultimo
// Ingreso") and presses "Consultar"; the query opens, and when it closes the
// chooser is there for the next one. The choice outlives the window.
//
//   XPER_WINNVS();     // EMP, ESE, PSS, GLO.ANO and GLO.MES as the affiliation browse left them
#pragma once

namespace kper {

void XPER_WINNVS();

}  // namespace kper
