// A window the module or this installation does not offer: it opens, says
// so in Spanish, and closes with the response cancelled.
//
//   // a window of the module that a later version builds
//   void XPER_WINNVS() { ShowNotAvailable("Novedades de Autoliquidacion por Empleado", "... aún no está disponible."); }
//   // a window of another library of the suite, for the current employee (GLO.E_D above the text)
//   ShowNotAvailable("Estudios Realizados", "Esta ventana pertenece a ...", true);
#pragma once

#include <string>

namespace kper {

void ShowNotAvailable(const std::string& title, const std::string& text, bool shows_employee = false);

}  // namespace kper
