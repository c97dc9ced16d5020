// O_ENVIARMAIL: a report's pages mailed as one PDF.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/classlib/globals.h"
#include "platform/classlib/window_manager.h"
#include "platform/report/page_renderer.h"
#include "platform/runtime/ascii_file.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77_report.h"
#include "platform/suite/security/mail.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// Guards g_settings_file, which is reached only through the setter and getter below.
std::mutex g_settings_mutex;
std::string g_settings_file;
// The initialiser registers the reset while the program's statics are built. An empty path means
// the default file again.
const bool kResetRegistered = AddStateReset([] { SetSuiteSettingsFile(""); });

constexpr const char* kCaption = "Enviar por Correo";

void Tell(const std::string& text) { ui::MESSAGE(text, kCaption, ui::Icon::kExclamation); }

// "Enviar por Correo": the recipients and the subject.
class MailDialog : public classlib::WindowManager {
 public:
  // The controls are added in the body because window_ is constructed only after the base class
  // that receives it.
  MailDialog(std::string to, std::string cc, std::string subject)
      : WindowManager(window_), to_(std::move(to)), cc_(std::move(cc)), subject_(std::move(subject)) {
    window_.SetTitle(kCaption);
    window_.AddPrompt("?Para:PROMPT", "Para :");
    to_control_ = window_.AddEntry("?Para", to_, "@s1024");
    window_.AddPrompt("?CC:PROMPT", "CC :");
    cc_control_ = window_.AddEntry("?CC", cc_, "@s1024");
    window_.AddPrompt("?Asunto:PROMPT", "Asunto :");
    window_.AddEntry("?Asunto", subject_, "@s120");
    send_ = window_.AddButton("?Enviar", "&Enviar");
    cancel_ = window_.AddButton("?Cancelar", "&Cancelar");
  }
  // A nonzero code from the base class ends the start at once. The cancel control, first field and
  // required mark are set before Open shows the window.
  int Init() override {
    int rc = WindowManager::Init();
    if (rc) return rc;
    CancelControl = cancel_;
    FirstField = to_control_;
    window_.SetRequired(to_control_, true);
    return Open();
  }
  // Handles only the send button; other controls go to the base class. The dialog sends nothing
  // itself: it closes with checked lists, and O_ENVIARMAIL does the rest.
  int TakeAccepted() override {
    if (field() == send_) {
      // Brings what was typed into to_ and cc_ before they are split; otherwise the lists could
      // hold older text.
      window_.Update();
      to_list_ = SplitAddresses(to_);
      cc_list_ = SplitAddresses(cc_);
      // The required mark on the entry is not enough: a text like " ; , " is not blank, yet it
      // splits into no address.
      if (to_list_.empty()) {
        ui::MESSAGE("Indique a quién se envía el reporte.", "Revise", ui::Icon::kExclamation);
        window_.Select(to_control_);
        return kLevelNotify;
      }
      // Checks "Para" before "CC" and stops at the first bad address, selecting the field it came
      // from so the user can correct it and send again.
      for (const auto& [list, control] : {std::pair{&to_list_, to_control_}, std::pair{&cc_list_, cc_control_}})
        for (const std::string& a : *list)
          if (!ValidAddress(a)) {
            ui::MESSAGE("La dirección \"" + a + "\" no es válida.", "Revise", ui::Icon::kExclamation);
            window_.Select(control);
            return kLevelNotify;
          }
      // Set only after every check has passed; the caller tells sending from cancelling by it.
      sent_ = true;
      Close(kRequestCompleted);
      return kLevelNotify;
    }
    return WindowManager::TakeAccepted();
  }

  bool sent() const { return sent_; }
  const std::vector<std::string>& to() const { return to_list_; }
  const std::vector<std::string>& cc() const { return cc_list_; }
  const std::string& subject() const { return subject_; }

 private:
  ui::Window window_;
  std::string to_, cc_, subject_;
  std::vector<std::string> to_list_, cc_list_;
  int to_control_ = 0, cc_control_ = 0, send_ = 0, cancel_ = 0;
  bool sent_ = false;
};

// A private folder for the PDF, removed with it.
struct TemporaryFolder {
  // Stays empty when the folder could not be created, which the caller must check before use.
  std::string path;
  TemporaryFolder() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    std::string pattern = ((ec ? std::filesystem::path("/tmp") : base) / "kper-mail-XXXXXX").string();
    // mkdtemp replaces the six X in place, hence the writable data(), and creates the folder with
    // mode 700.
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ec;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

}  // namespace

void SetSuiteSettingsFile(const std::string& path) {
  std::lock_guard<std::mutex> lock(g_settings_mutex);
  g_settings_file = path;
}

std::string SuiteSettingsFile() {
  std::lock_guard<std::mutex> lock(g_settings_mutex);
  // Returns a copy made under the lock, so a later change of the setting does not affect the
  // caller.
  return g_settings_file.empty() ? ResolvePath("kper.ini").string() : g_settings_file;
}

// Turns the description file into a list of pages, prints them to a temporary PDF and mails it.
// Everything that can fail without the user's input is checked before the dialog, so nobody types
// addresses in vain. Each failure is shown and ends the call; the unnamed parameters are ignored.
void O_ENVIARMAIL(int, const std::string& company, const std::string& to, const std::string& cc,
                  const std::string& subject, const std::string& description_file, const std::string& process, int,
                  const std::string&) {
  // The description: a layout line, then one page file per line.
  AsciiFile description(description_file);
  if (int rc = description.Open(); rc != kAsciiOk) {
    Tell("No se pudo leer la descripción del reporte " + description_file + ": " + AsciiErrorText(rc) + ".");
    return;
  }
  std::vector<std::string> pages;
  std::string line;
  bool first = true;
  while (description.Next(line) == kAsciiOk) {
    if (first) {
      first = false;
      continue;
    }
    // Blank lines name no page and are skipped, so they do not count in the page total of the body
    // either.
    if (!CLIP(line).empty()) pages.push_back(ResolvePath(CLIP(line)).string());
  }
  description.Close();
  if (pages.empty()) {
    Tell("La descripción del reporte " + description_file + " no nombra páginas: no se envía nada.");
    return;
  }

  MailSettings settings = ReadMailSettings(SuiteSettingsFile());
  std::string password;
  std::string error;
  if (!CheckMailSettings(settings, &error)) {
    Tell(error);
    return;
  }
  // Without a password file the password stays empty, as for a server that asks for no user.
  if (!settings.password_file.empty() && !ReadPasswordFile(settings.password_file, &password, &error)) {
    Tell(error);
    return;
  }
  report::PageRenderer* renderer = report::CurrentPageRenderer();
  if (!renderer) {
    Tell("No se puede preparar el PDF del reporte en este programa: no se envía nada.");
    return;
  }

  std::string name = CLIP(process).empty() ? "Reporte" : CLIP(process);
  MailDialog dialog(to, cc, CLIP(subject).empty() ? "Reporte " + name : subject);
  dialog.Run();
  // A cancelled dialog ends here without a message, before any file is written.
  if (!dialog.sent()) return;

  // Lives to the end of the function: the PDF must exist while SendMail reads it, and every return
  // from here on removes it.
  TemporaryFolder folder;
  if (folder.path.empty()) {
    Tell(std::string("No se pudo preparar el PDF del reporte: ") + std::strerror(errno) + ".");
    return;
  }
  // A process "Kper:RptDOE" gives "Kper_RptDOE.pdf", used both on disk and as the name the
  // recipient sees.
  std::string file_name = Replace(name, ":", "_") + ".pdf";
  report::PrintJob job;
  job.title = dialog.subject();
  job.pdf_file = folder.path + "/" + file_name;
  if (!renderer->Print(pages, job, &error)) {
    Tell("No se pudo preparar el PDF del reporte.|" + error);
    return;
  }
  MailMessage m;
  m.from = settings.sender;
  m.to = dialog.to();
  m.cc = dialog.cc();
  m.subject = dialog.subject();
  // With one page the body ends in "(1 página).", with three in "(3 páginas).". The company is
  // named only when it is not blank.
  m.body = "Se adjunta el reporte " + name + (CLIP(company).empty() ? "" : " de la compañía " + CLIP(company)) +
           " (" + std::to_string(pages.size()) + (pages.size() == 1 ? " página" : " páginas") + ").\n";
  m.attachment = job.pdf_file;
  m.attachment_name = file_name;
  if (!SendMail(settings, password, m, &error)) {
    Tell("No se pudo enviar el correo.|" + error);
    return;
  }
  // m.to[0] exists because the dialog accepts no empty list. Copies count for the ending: one
  // recipient and one copy already give "y a los demás".
  ui::MESSAGE("El reporte se envió a " + SUB(m.to[0], 1, 255) + (m.to.size() + m.cc.size() > 1 ? " y a los demás." : "."),
              kCaption, ui::Icon::kInformation);
}

}  // namespace kper
