#include "platform/classlib/print_preview.h"

#include "platform/runtime/text.h"
#include "platform/ui/display.h"
#include "platform/ui/message.h"

namespace kper::classlib {
namespace {

int Number(const std::string& text, int otherwise) {
  std::string t = CLIP(LEFT(text));
  if (t.empty() || !IsNumeric(t)) return otherwise;
  return static_cast<int>(TextToLong(t));
}

}  // namespace

void PrintPreviewClass::Init(IniClass* settings, std::string section) {
  settings_ = settings;
  section_ = std::move(section);
  items_.clear();
}

int PrintPreviewClass::AddItem(const std::string& text) {
  items_.push_back(text);
  return static_cast<int>(items_.size());
}

void PrintPreviewClass::Load(ui::Preview& p) const {
  p.zoom = ui::ValidZoom(Zoom);
  if (!settings_ || settings_->file().empty() || section_.empty()) return;
  p.zoom = ui::ValidZoom(Number(settings_->Fetch(section_, "PreviewZoom"), p.zoom));
  ui::Geometry g{Number(settings_->Fetch(section_, "PreviewX"), 0), Number(settings_->Fetch(section_, "PreviewY"), 0),
                 Number(settings_->Fetch(section_, "PreviewWidth"), 0),
                 Number(settings_->Fetch(section_, "PreviewHeight"), 0)};
  if (g.IsSet()) p.geometry = g;
}

void PrintPreviewClass::Save(const ui::Preview& p) const {
  if (!settings_ || settings_->file().empty() || section_.empty()) return;
  // A settings file that cannot be written only loses the clerk's zoom.
  (void)settings_->Update(section_, "PreviewZoom", std::to_string(p.zoom));
  if (!p.geometry.IsSet()) return;
  (void)settings_->Update(section_, "PreviewX", std::to_string(p.geometry.x));
  (void)settings_->Update(section_, "PreviewY", std::to_string(p.geometry.y));
  (void)settings_->Update(section_, "PreviewWidth", std::to_string(p.geometry.width));
  (void)settings_->Update(section_, "PreviewHeight", std::to_string(p.geometry.height));
}

bool PrintPreviewClass::PrintPages(const std::vector<std::string>& pages, const std::string& printer) {
  report::PageRenderer* renderer = report::CurrentPageRenderer();
  if (!renderer) {
    ui::MESSAGE("No se puede imprimir desde este programa: no tiene con qué dibujar las páginas.", "Atención",
                ui::Icon::kExclamation);
    return false;
  }
  report::PrintJob job = Job;
  if (job.title.empty()) job.title = Title;
  if (job.pdf_file.empty()) job.printer = printer;
  std::string error;
  if (!renderer->Print(pages, job, &error)) {
    ui::MESSAGE("No se pudo imprimir el reporte.|" + error, "Atención", ui::Icon::kExclamation);
    return false;
  }
  return true;
}

int PrintPreviewClass::Display(const std::vector<std::string>& pages) {
  if (!ui::HasDisplay()) return 0;
  ui::Preview p;
  p.title = Title;
  p.pages = pages;
  p.allow_zoom = AllowUserZoom;
  p.maximized = Maximize;
  p.items = items_;
  p.copies = Job.copies;
  p.landscape = Job.landscape;
  p.print_file = Job.pdf_file;
  if (report::PageRenderer* renderer = report::CurrentPageRenderer()) {
    p.printers = renderer->Printers();
    p.printer = Job.printer.empty() ? renderer->DefaultPrinter() : Job.printer;
  }
  Load(p);
  int printed = 0;
  while (true) {
    ui::PreviewAction a = ui::CurrentDisplay().ShowPreview(p);
    if (a.kind == ui::PreviewAction::Kind::kClose) break;
    if (a.kind == ui::PreviewAction::Kind::kPrint) {
      if (PrintPages(pages, a.printer)) ++printed;
      p.printer = a.printer;
    } else if (a.kind == ui::PreviewAction::Kind::kItem && TakeItem) {
      TakeItem(a.item);
    }
  }
  Save(p);
  return printed;
}

}  // namespace kper::classlib
