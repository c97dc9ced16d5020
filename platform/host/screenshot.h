// kper --screenshot NAME FILE.png: one window drawn offscreen to a PNG, so
// that anyone can look at any window without a display.
//
//   kper --screenshot login /tmp/login.png
//   kper --screenshot menu /tmp/menu.png
//   kper --screenshot KVF045 /tmp/kvf045.png --procedure XPER:BRWEMP
//   kper --screenshot XPER:FRMEMP /tmp/frmemp.png --request 2 --employee 1004 --tab "Del Pago"
//   kper --screenshot GEN:BRWCIU /tmp/ciudades.png
//
// NAME is "login", "admin" (the first-run window), "menu", "KVF045" (the
// security editor: of the exported procedure --procedure names, opened with
// Alt+F12 as a clerk would; without one, of the main menu's controls), an
// exported procedure or a sibling window (a lookup opens in select mode
// unless --request says otherwise). Every window but the login and the
// first-run one opens on the database of the settings (a new embedded one is
// made as on the desktop), as --user or the first administrator, without a
// password: the picture needs no login, the database's connection is the
// access. The window is drawn when it first waits for the clerk (after
// choosing --tab), then everything is closed.
#pragma once

#include <string>
#include <vector>

#include "platform/host/settings.h"
#include "platform/qt/qt_display.h"

namespace kper::host {

// Answers an exit code: kExitOk once the PNG is written. A --tab the window
// does not have is a failure that names the tabs it has; nothing is drawn.
int RunScreenshot(const HostOptions& options, ui::QtDisplay& qt);

// Every NAME --screenshot takes: "login", "admin", "menu", "KVF045", the
// exported procedures, the lookups.
std::vector<std::string> ScreenshotWindows();
// The same for --help: the host's windows and the procedures with their titles, then the lookups.
std::string ScreenshotHelp();

}  // namespace kper::host
