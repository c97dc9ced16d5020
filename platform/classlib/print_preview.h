// The print preview: a report's page files shown on the display, printed
// from there as often as the clerk asks, with the report's own menu items.
//
//   PrintPreviewClass preview;
//   preview.Init(CurrentSettings(), "Kper:RptDOE");     // zoom and place kept in that section
//   preview.AllowUserZoom = true;
//   preview.Maximize = true;
//   int exporting = preview.AddItem("Exportacion");
//   preview.TakeItem = [&](int item) { if (item == exporting) ExportReportColumns(); };
//   preview.Job.copies = KVF.NCOPIAS;                     // where printing goes
//   preview.Job.pdf_file = "/home/ana/informe.pdf";       // a file instead of a printer
//   preview.Display(pages);                               // until the clerk closes it; answers the prints made
//
// The zoom and the window's place are read from the settings manager when
// the preview opens and written back when it closes (entries "PreviewZoom",
// "PreviewX", "PreviewY", "PreviewWidth", "PreviewHeight"). Printing goes
// through the process's page renderer (report/page_renderer.h): on the
// printer the clerk chose in the preview, or into the job's file; a failure
// is shown as a message and the preview stays open.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/classlib/support.h"
#include "platform/report/page_renderer.h"
#include "platform/ui/preview.h"

namespace kper::classlib {

class PrintPreviewClass {
 public:
  void Init(IniClass* settings, std::string section);
  // Adds an extra menu item; answers its number (1 for the first).
  int AddItem(const std::string& text);
  // Shows the pages until the clerk closes the preview; answers how many
  // times they were printed.
  int Display(const std::vector<std::string>& pages);

  std::string Title = "Vista previa";
  bool AllowUserZoom = true;
  bool Maximize = false;
  int Zoom = ui::kZoomPageWidth;   // before the settings are read
  report::PrintJob Job;            // copies, landscape, a file instead of a printer
  std::function<void(int)> TakeItem;  // runs the item chosen (its number)

 private:
  void Load(ui::Preview& p) const;
  void Save(const ui::Preview& p) const;
  bool PrintPages(const std::vector<std::string>& pages, const std::string& printer);

  IniClass* settings_ = nullptr;
  std::string section_;
  std::vector<std::string> items_;
};

}  // namespace kper::classlib
