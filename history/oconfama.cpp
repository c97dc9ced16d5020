// Oconfama, the compensation fund's report window.
#include "history/oconfama.h"

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "frame/procedure_frame.h"
#include "history/format_library.h"
#include "platform/runtime/call_by_name.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/salary_catalogs.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace fs = std::filesystem;

namespace kper {
namespace {

constexpr const char* kNotDefined = "Formato de Impresion no definido ";
// The text that holds the library's name: a longer name would be cut into another one.
constexpr long kNameLength = 60;
constexpr long kCodeLength = 5;

bool PlainCode(const std::string& code) {
  if (code.empty() || LEN(code) > kCodeLength) return false;
  for (unsigned char c : code)
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

// A print format: a PLT row of the kind "Documento".
bool IsPrintFormat(const std::string& code) {
  PLT.Clear();
  PLT.CODIGO = code;
  return PLT.TryFetch(PLT.PLTLLAVE) == 0 && UPPER(CLIP(PLT.TIPO.str())) == "DOCUMENTO";
}

bool WritableByOthers(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return true;
  return (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// The library of a format code, or "" when it may not be loaded; `name`
// gets the file's name as the clerk is told it.
std::string FormatLibrary(const std::string& code, std::string* name) {
  const std::string folder = CLIP(GLO.PATHDLL.str());
  fs::path file = ResolvePath(folder) / (UPPER(code) + ".so");
  *name = file.string();
  if (!PlainCode(code) || !IsPrintFormat(code) || folder.empty() || LEN(*name) > kNameLength) return "";
  std::error_code ec;
  fs::path canonical_folder = fs::canonical(ResolvePath(folder), ec);
  if (ec || !fs::is_directory(canonical_folder, ec)) return "";
  fs::path canonical_file = fs::canonical(canonical_folder / file.filename(), ec);
  if (ec || canonical_file.parent_path() != canonical_folder || !fs::is_regular_file(canonical_file, ec)) return "";
  if (WritableByOthers(canonical_folder) || WritableByOthers(canonical_file)) return "";
  return canonical_file.string();
}

class WinConfama : public ProcedureFrame {
 public:
  WinConfama() : ProcedureFrame(window_) {
    ui::Window& w = window_;
    w.SetTitle("Informe para Caja de Compensacion");
    w.AddPrompt("?glo:fmto_ccf:PROMPT", "Formato de Impresión :");
    format_ = w.AddEntry("?glo:fmto_ccf", GLO.FMTO_CCF, "@s5");
    w[format_].tip = "Formato de Impresión";
    lookup_ = w.AddButton("?CallLookup", "...");
    print_ = w.AddButton("?Button3", "Imprimir");
    CancelButton = w.AddButton("?Close", "Salir");

    SecurityName = "Oconfama";
    UseTable(CCF);
    UseTable(PLT);
    Controls = {"?glo:fmto_ccf", "?CallLookup", "?Button3", "?Close"};
    Procedures[1] = [] { CallSibling("VAL:BRWPLT"); };
  }

  using ProcedureFrame::Run;
  // The lookup offers the print formats among the templates.
  int Run(int number, int request) override {
    GLO.TIPOPLT = "Documento";
    return ProcedureFrame::Run(number, request);
  }

 protected:
  int AfterTablesOpen() override {
    CCF.Clear();
    CCF.CDG_CCF = EMP.CDG_CCF;
    if (CCF.TryFetch(CCF.CCFLLAVE) != 0) CCF.Clear();
    return 0;
  }

  int BeforeOpen() override {
    if (CCF.FORMATO.IsBlank()) ui::MESSAGE("Formato de Impresion no definido en CCF ", "", ui::Icon::kQuestion);
    GLO.FMTO_CCF = SUB(CCF.FORMATO.str(), 1, kCodeLength);
    return 0;
  }

  int TakeAccepted() override {
    int level = ProcedureFrame::TakeAccepted();
    const int f = field();
    if (f == format_) {
      if (!GLO.FMTO_CCF.IsBlank() || window_[format_].required) {
        // Only a print format stands; any other code opens the list of them.
        if (!IsPrintFormat(CLIP(GLO.FMTO_CCF.str()))) {
          PLT.Clear();
          PLT.CODIGO = CLIP(GLO.FMTO_CCF.str());
          if (Run(1, kSelectRecord) != kRequestCompleted) {
            window_.Select(format_);
            return kLevelNotify;
          }
          GLO.FMTO_CCF = SUB(PLT.CODIGO.str(), 1, kCodeLength);
        }
      }
      window_.ShowValues();
    } else if (f == lookup_) {
      Update();
      LookupButton(
          1, [] { PLT.CODIGO = CLIP(GLO.FMTO_CCF.str()); },
          [] { GLO.FMTO_CCF = SUB(PLT.CODIGO.str(), 1, kCodeLength); });
    } else if (f == print_) {
      Update();
      PrintFormat();
    }
    return level;
  }

 private:
  // Calls the format's library; the window stays open either way.
  static void PrintFormat() {
    const std::string code = CLIP(GLO.FMTO_CCF.str());
    std::string name;
    std::string library = FormatLibrary(code, &name);
    if (library.empty() || CallByName(library, UPPER(code) + "_F") != 0)
      ui::MESSAGE(kNotDefined + name, "", ui::Icon::kQuestion);
  }

  ui::Window window_;
  int format_ = 0, lookup_ = 0, print_ = 0;
};

}  // namespace

void Oconfama() { RunProcedure<WinConfama>(); }

}  // namespace kper

// ---- what a print-format library may read

extern "C" const char* KPER_FORMAT_EMPLOYEE(void) {
  thread_local std::string employee;
  employee = kper::CLIP(EMP.EMPLEADO.str());
  return employee.c_str();
}
