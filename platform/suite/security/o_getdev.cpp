// O_GETDEV: the output-device dialog, and CONTEOPAGINAS, the page count.
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/classlib/globals.h"
#include "platform/classlib/window_manager.h"
#include "platform/report/page_renderer.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77_report.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// Whatever is not "Pantalla" counts as a file here, so a value added to kDestinations gets the
// file field and the file checks without further changes.
bool IsFileDestination(const std::string& d) { return d != "Pantalla"; }

// Works on its own copies of the KVF fields: Init loads them, the window edits them, and
// TakeAccepted writes them back only once Valid agrees. Leaving by any other way than Aceptar
// therefore changes none of those fields.
class DeviceDialog : public classlib::WindowManager {
 public:
  DeviceDialog() : WindowManager(window_) {
    window_.SetTitle("Dispositivo de Salida");
    // The radios below are tied to this option through its number, and each uses the same text as
    // label and value, so destination_ receives exactly one of the kDestinations strings.
    int option = window_.AddOption("?KVF:DESTINO", "Destino", destination_);
    for (const char* d : kDestinations) window_.AddRadio(std::string("?Destino:") + d, d, d, option);
    destination_control_ = option;
    window_.AddPrompt("?KVF:GENPRINT:PROMPT", "Impresora :");
    // Entries come in pairs, the text shown and then, after "#", the value kept in printer_. A
    // printer called Laser adds "|Laser|#Laser".
    std::string choices = "(Impresora predeterminada)|#";
    // Without a current renderer the list keeps just the default entry. Names holding "|" or
    // starting with "#" are left out, since either mark would be read as list syntax and shift the
    // pairs after it.
    if (report::PageRenderer* r = report::CurrentPageRenderer())
      for (const std::string& p : r->Printers())
        if (p.find('|') == std::string::npos && !p.empty() && p[0] != '#') choices += "|" + p + "|#" + p;
    printer_control_ = window_.AddDropList("?KVF:GENPRINT", printer_, choices);
    window_.AddPrompt("?KVF:TMPFILE:PROMPT", "Archivo :");
    // Wider than any name KVF.TMPFILE holds, so a longer one is refused, never cut.
    file_control_ = window_.AddEntry("?KVF:TMPFILE", file_, "@s1024");
    browse_ = window_.AddButton("?BuscarArchivo", "...");
    window_.AddPrompt("?KVF:NCOPIAS:PROMPT", "Copias :");
    copies_control_ = window_.AddSpin("?KVF:NCOPIAS", copies_, "@n2");
    ok_ = window_.AddButton("?Aceptar", "&Aceptar");
    cancel_ = window_.AddButton("?Cancelar", "&Cancelar");
  }

  int Init() override {
    int rc = WindowManager::Init();
    if (rc) return rc;
    destination_ = "Pantalla";
    // A stored destination is taken over only when it equals a known one; otherwise "Pantalla"
    // stays, so one radio always matches.
    for (const char* d : kDestinations)
      if (CLIP(KVF.DESTINO.str()) == d) destination_ = d;
    printer_ = KVF.GENPRINT.str();
    file_ = CLIP(KVF.TMPFILE.str());
    // With no stored name, one is proposed from the running process: "Xper:BrwEMP" becomes
    // "Xper_BrwEMP" in the data folder, because a colon has a meaning of its own in Windows paths.
    if (file_.empty()) {
      std::string name = Replace(CLIP(KVF.PROCESO.str()), ":", "_");
      file_ = (DataFolder() / (name.empty() ? std::string("REPORTE") : name)).string();
    }
    // A stored count outside 1 to 99, such as 0 or 150, opens as 1, a value Valid accepts.
    copies_ = KVF.NCOPIAS >= 1 && KVF.NCOPIAS <= 99 ? KVF.NCOPIAS : 1;
    CancelControl = cancel_;
    // Layout comes after the values are loaded and the window is open, so the file controls start
    // out matching the stored destination.
    if ((rc = Open()) != 0) return rc;
    Layout();
    return 0;
  }

  // Handles the destination, the browse button and Aceptar itself; other controls, Cancelar among
  // them, go on to the base class.
  int TakeAccepted() override {
    int f = field();
    if (f == destination_control_) {
      Layout();
      return kLevelNotify;
    }
    if (f == browse_) {
      ui::FileRequest request;
      request.title = "Archivo de salida";
      request.filters = "Todos los archivos|*.*";
      request.initial = file_;
      request.save = true;
      // When no file is chosen, file_ keeps what it had.
      if (auto chosen = ui::CurrentDisplay().PickFile(request)) {
        file_ = *chosen;
        window_[file_control_].dirty = false;
        window_.ShowValues(file_control_);
      }
      return kLevelNotify;
    }
    if (f == ok_) {
      // Brings what is on the screen into the bound variables first, so that Valid judges the
      // values the user sees.
      window_.Update();
      if (!Valid()) return kLevelNotify;
      KVF.DESTINO = destination_;
      KVF.GENPRINT = printer_;
      KVF.TMPFILE = CLIP(file_);
      KVF.NCOPIAS = copies_;
      GLOBALREQUEST = 0;
      accepted_ = true;
      Close(kRequestCompleted);
      return kLevelNotify;
    }
    return WindowManager::TakeAccepted();
  }

  bool accepted() const { return accepted_; }

 private:
  void Layout() {
    if (IsFileDestination(destination_)) {
      window_.Enable(file_control_);
      window_.Enable(browse_);
    } else {
      window_.Disable(file_control_);
      window_.Disable(browse_);
    }
  }

  // Stops at the first problem, shows it and selects the control to correct; the caller then
  // leaves the dialog open. The copies are checked for every destination, the file name only for
  // those that write one.
  bool Valid() {
    if (copies_ < 1 || copies_ > 99) {
      ui::MESSAGE("El número de copias va de 1 a 99.", "Revise", ui::Icon::kExclamation);
      window_.Select(copies_control_);
      return false;
    }
    if (!IsFileDestination(destination_)) return true;
    // Clipped just as when it is stored, so the length and character checks apply to the very text
    // KVF.TMPFILE will receive.
    std::string name = CLIP(file_);
    if (name.empty()) {
      ui::MESSAGE("Indique el nombre del archivo de salida.", "Revise", ui::Icon::kExclamation);
      window_.Select(file_control_);
      return false;
    }
    // A cut name would name another file: refuse it instead.
    if (LEN(name) > static_cast<long>(decltype(KVF.TMPFILE)::kCapacity) || !FitsCp1252(name)) {
      ui::MESSAGE("El nombre del archivo es demasiado largo o tiene caracteres que no se pueden guardar.", "Revise",
                  ui::Icon::kExclamation);
      window_.Select(file_control_);
      return false;
    }
    // Only the folder has to exist; the file itself may be new.
    std::filesystem::path folder = ResolvePath(name).parent_path();
    // With an error code, a folder that cannot be examined counts as missing instead of throwing
    // out of the dialog.
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
      ui::MESSAGE("No existe la carpeta " + folder.string() + ".", "Revise", ui::Icon::kExclamation);
      window_.Select(file_control_);
      return false;
    }
    return true;
  }

  ui::Window window_;
  std::string destination_ = "Pantalla", printer_, file_;
  long copies_ = 1;
  int destination_control_ = 0, printer_control_ = 0, file_control_ = 0, browse_ = 0, copies_control_ = 0;
  int ok_ = 0, cancel_ = 0;
  bool accepted_ = false;
};

// Guards g_counts; the functions that add, copy and clear hold it for their whole body.
std::mutex g_counts_mutex;
std::vector<PageCountRecord> g_counts;
// Initialised at program start for its side effect: it registers the clearing of the counts with
// the state reset.
const bool kCountsResetRegistered = AddStateReset([] { ClearPageCounts(); });

}  // namespace

void O_GETDEV() {
  DeviceDialog dialog;
  dialog.Run();
  // Callers learn the outcome from GLOBALREQUEST: 2 stands for a dialog left without accepting,
  // while the Aceptar branch sets 0 before closing.
  if (!dialog.accepted()) GLOBALREQUEST = 2;
}

void CONTEOPAGINAS(const std::string& file, long count, long number) {
  std::lock_guard<std::mutex> lock(g_counts_mutex);
  // User and process are read at this moment, so a record keeps those in force when the pages were
  // counted.
  g_counts.push_back({file, count, number, CLIP(KVF.USUARIO.str()), CLIP(KVF.PROCESO.str())});
}

std::vector<PageCountRecord> RecordedPageCounts() {
  std::lock_guard<std::mutex> lock(g_counts_mutex);
  // Hands out a copy, so the caller can walk it without the lock while new counts arrive.
  return g_counts;
}

void ClearPageCounts() {
  std::lock_guard<std::mutex> lock(g_counts_mutex);
  g_counts.clear();
}

}  // namespace kper
