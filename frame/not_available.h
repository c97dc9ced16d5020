// A window of the module that a later version builds: it opens, says in
// Spanish that it is not available yet, and closes with the response
// cancelled.
//
//   void XPRE_WNNOV() { ShowNotAvailable("Novedades", "Las novedades ... aún no están disponibles."); }
#pragma once

#include <string>

namespace kper {

void ShowNotAvailable(const std::string& title, const std::string& text);

}  // namespace kper
