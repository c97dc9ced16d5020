// Password entries shown masked on the Qt display. The window model has no
// password property of its own, so the host marks the entries it knows by
// name ("?LOC:CLAVE"): their text is drawn as dots, on the screen and in
// screenshots alike.
//
//   QtDisplay display;
//   MaskPasswordEntries({"?LOC:CLAVE", "?LOC:CLAVE2"});   // once, after the display made the QApplication
#pragma once

#include <string>
#include <vector>

namespace kper::host {

void MaskPasswordEntries(const std::vector<std::string>& control_names);

}  // namespace kper::host
