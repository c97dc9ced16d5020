// kper: the desktop program, the suite's host of the module. It reads its
// settings, opens the database, logs the user in, starts the module and
// offers its exported procedures in a menu (session.h); --init-db prepares a
// database without a display, --screenshot draws one window to a PNG.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "frame/kper_init.h"
#include "platform/data/connection.h"
#include "platform/host/login.h"
#include "platform/host/screenshot.h"
#include "platform/host/session.h"
#include "platform/host/settings.h"
#include "platform/qt/qt_display.h"
#include "platform/qt/qt_page_renderer.h"
#include "platform/runtime/stop.h"

int main(int argc, char** argv) {
  using namespace kper;
  using namespace kper::host;
  // However the program ends, the database is let go: the embedded one folds
  // its log back into its file, so that the file alone holds every save.
  struct CloseDatabase {
    ~CloseDatabase() { data::Connection::Main().Close(); }
  } close_database;
  std::vector<std::string> args(argv, argv + argc);
  std::string error;
  std::optional<HostOptions> options = ParseCommandLine(args, &error);
  if (!options) {
    std::cerr << "kper: " << error << "\n" << Usage();
    return kExitUsage;
  }
  if (options->help) {
    std::cout << Usage() << "\n" << ScreenshotHelp();
    return kExitOk;
  }
  try {
    if (options->init_db) return InitDatabase(options->settings, options->admin, std::cin, std::cerr);
    if (!options->screenshot_window.empty()) {
      // Drawn without a screen, whatever the desktop offers.
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
      ui::QtDisplay display;
      ui::QtPageRenderer pages;
      report::SetCurrentPageRenderer(&pages);
      return RunScreenshot(*options, display);
    }
    ui::QtDisplay display;
    // The report's pages go to the desktop's printers and PDFs through it.
    ui::QtPageRenderer pages;
    report::SetCurrentPageRenderer(&pages);
    return RunDesktop(options->settings);
  } catch (const ProgramStop&) {
    // The stop window's "end": its text is on standard error already; open
    // transactions rolled back on the way here.
    ClearStopping();
    KPER_KILL();
    return kExitStopped;
  } catch (const std::exception& e) {
    std::cerr << "kper: error interno: " << e.what() << "\n";
    KPER_KILL();
    return kExitFailed;
  } catch (...) {
    std::cerr << "kper: error interno desconocido\n";
    KPER_KILL();
    return kExitFailed;
  }
}
