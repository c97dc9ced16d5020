/*
 * Draws one named window to a PNG and lists the names it accepts. RunScreenshot wraps the Qt
 * display in an OffscreenDisplay, fills its plan with the file and tab, and then opens the window
 * through the same entry points the program uses elsewhere. The picture is made as a side effect
 * of that call, so success is read afterwards from what the display recorded, not from a return
 * value. Login and first-run windows run directly; the rest first need a session, then the
 * optional employee, then the started module, which is stopped again before the results are
 * judged.
 */
#include "platform/host/screenshot.h"

#include <algorithm>
#include <iostream>

#include "frame/exports.h"
#include "platform/classlib/globals.h"
#include "platform/host/first_run.h"
#include "platform/host/login.h"
#include "platform/host/main_menu.h"
#include "platform/host/offscreen_display.h"
#include "platform/host/session.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/emp.h"

namespace kper::host {
namespace {

// The procedure whose security the editor shows when none is named.
constexpr const char* kDefaultSecured = "XPER:BRWEMP";

int Fail(const std::string& why) {
  std::cerr << "kper: " << Replace(why, "|", " ") << "\n";
  return kExitFailed;
}

// Fetches the EMP record by its key and copies it into the GLO fields, so windows that work on a
// current employee find one. It needs an open database, which is why RunScreenshot calls it after
// OpenSessionFor. On a failed fetch GLO is left as it was.
bool LoadEmployee(const std::string& code, std::string* error) {
  EMP.Clear();
  EMP.EMPLEADO = CLIP(code);
  if (EMP.TryFetch(EMP.EMPLLAVE) != 0) {
    *error = "El empleado " + CLIP(code) + " no existe.";
    return false;
  }
  GLO.EMPLEADO = EMP.EMPLEADO;
  GLO.E_D = EMP.EMPLEADO;
  GLO.NOMBRE = CLIP(EMP.APELLIDO.str()) + " " + CLIP(EMP.NOMBRE.str());
  return true;
}

// The security editor over the main menu's controls (no procedure of the
// module is exported yet to open it from).
void EditorOfTheMenu() {
  KVF.PROCESO = "KPER:MENU";
  KvfControlQueue controls;
  for (const char* name : {kMenuList, "?Abrir", "?Salir"}) {
    // A fresh row for each control, so that no field of the row added before carries over into
    // this one.
    controls.buffer() = KvfControlRow();
    controls.NOMBRECONTROL = name;
    controls.Add();
  }
  KvfFieldQueue fields;
  KVF045(controls, fields);
}

}  // namespace

std::vector<std::string> ScreenshotWindows() {
  std::vector<std::string> out = {"login", "admin", "menu", "KVF045"};
  for (const ExportedProcedure& p : ExportedProcedures()) out.push_back(p.name);
  for (const std::string& n : LookupNames()) out.push_back(n);
  return out;
}

std::string ScreenshotHelp() {
  std::string out = "Ventanas de --screenshot:\n"
                    "  login                   el ingreso\n"
                    "  admin                   el primer ingreso (el administrador)\n"
                    "  menu                    el menú de los procedimientos\n"
                    "  KVF045                  la seguridad de un procedimiento (--procedure)\n";
  for (const ExportedProcedure& p : ExportedProcedures()) {
    std::string name = p.name;
    // Pads to 24 columns but keeps at least one space before the title: an 11-character name
    // becomes 24 wide, a 24-character one becomes 25.
    name.resize(std::max<std::size_t>(name.size() + 1, 24), ' ');
    out += "  " + name + p.title + "\n";
  }
  out += "  y las ventanas de consulta:";
  std::size_t column = 28;
  for (const std::string& n : LookupNames()) {
    // Wraps before a name that would pass column 100: at column 95 a 10-character name gives 106,
    // so it goes to a new line indented by three spaces.
    if (column + n.size() + 1 > 100) {
      out += "\n   ";
      column = 3;
    }
    out += " " + n;
    column += n.size() + 1;
  }
  return out + "\n";
}

int RunScreenshot(const HostOptions& o, ui::QtDisplay& qt) {
  OffscreenDisplay shots(qt);
  shots.plan().png = o.screenshot_file;
  shots.plan().tab = o.tab;
  std::string name = CLIP(o.screenshot_window);
  // The fixed names are matched without regard to case; exported procedures and lookups are
  // searched with the name as typed.
  std::string key = UPPER(name);

  if (key == "LOGIN") {
    (void)Login(DatabaseStatus(o.settings));
  } else if (key == "ADMIN") {
    (void)AskAdministrator();
  } else {
    std::string error;
    if (!OpenSessionFor(o.settings, o.user, &error)) return Fail(error);
    if (!o.employee.empty() && !LoadEmployee(o.employee, &error)) return Fail(error);
    StartModule(o.settings);
    if (key == "MENU") {
      MainMenu();
    } else if (key == "KVF045") {
      // Without --procedure the default is tried, and if it is not exported the menu's controls
      // are edited instead. A procedure that was named has no such fallback and fails.
      std::string secured = o.procedure.empty() ? kDefaultSecured : o.procedure;
      if (const ExportedProcedure* p = FindExport(secured)) {
        shots.plan().security_editor = true;
        GLOBALREQUEST = o.request;
        p->entry();
      } else if (!o.procedure.empty()) {
        StopModule();
        return Fail("No hay un procedimiento exportado " + o.procedure + ".");
      } else {
        EditorOfTheMenu();
      }
    } else if (const ExportedProcedure* p = FindExport(name)) {
      GLOBALREQUEST = o.request;
      p->entry();
    } else if (HasSibling(name)) {
      // Zero is also the value of an absent --request, so a lookup given --request 0 opens in
      // select mode too.
      GLOBALREQUEST = o.request ? o.request : kSelectRecord;
      (void)CallSibling(name);
    } else {
      StopModule();
      return Fail("No hay una ventana llamada " + name +
                  ": login, admin, menu, KVF045, un procedimiento exportado o una ventana de consulta.");
    }
    StopModule();
  }
  for (const std::string& m : shots.messages()) std::cerr << "kper: mensaje: " << m << "\n";
  // Tested before shot_taken because a missing tab also leaves no picture, and this reason is the
  // more precise one.
  if (!shots.tab_missing().empty()) return Fail(shots.tab_missing());
  if (!shots.shot_taken()) {
    std::string seen;
    for (const std::string& t : shots.titles()) seen += (seen.empty() ? "" : ", ") + ("«" + t + "»");
    return Fail("no se dibujó ninguna ventana" + (seen.empty() ? std::string(" (ninguna esperó al usuario)")
                                                                : " (se abrieron " + seen + ")"));
  }
  std::cout << o.screenshot_file << "\n";
  return kExitOk;
}

}  // namespace kper::host
