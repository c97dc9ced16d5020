// XPER:FECHA, the novelty date of a transfer ("T"), a company retirement
// ("R") or a work-centre change ("C"), the kind in TIPO_NOVEDAD; accepted, it
// ends the affiliation in the ESE buffer and writes its novelties.
//
//   TIPO_NOVEDAD = "T";
//   XPER_FECHA();
//   TIPO_NOVEDAD;       // " ": cancelled, the transfer goes no further
//
// Not built yet: the window says so and closes as "Cancelar" does, setting
// TIPO_NOVEDAD blank and writing nothing.
#pragma once

namespace kper {

void XPER_FECHA();

}  // namespace kper
