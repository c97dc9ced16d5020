// Where the page files go to paper or to a PDF. The renderer draws the SVG
// page files (page.h); the desktop's (platform/qt) is set by the program, and a
// process without one cannot print.
//
//   PrintJob job;
//   job.pdf_file = "/home/ana/informe.pdf";     // or job.printer = "Oficina" (empty: the default printer)
//   job.copies = 2;
//   std::string error;
//   if (!CurrentPageRenderer() || !CurrentPageRenderer()->Print(pages->files(), job, &error)) ...
#pragma once

#include <string>
#include <vector>

namespace kper::report {

struct PrintJob {
  std::string title;      // the job's name in the printer's queue, the PDF's title
  std::string printer;    // a printer's name; empty: the default printer
  std::string pdf_file;   // not empty: a PDF written to this file instead of a printer
  int copies = 1;         // 1 to 99; a PDF holds the pages that many times, collated
  bool landscape = false;
};

class PageRenderer {
 public:
  virtual ~PageRenderer() = default;
  // The printers the desktop offers, and the default one ("" when none).
  virtual std::vector<std::string> Printers() = 0;
  virtual std::string DefaultPrinter() = 0;
  // Prints the page files in order; false, with the reason in `error`, when
  // a page cannot be read or the printer or the file refuses the job.
  [[nodiscard]] virtual bool Print(const std::vector<std::string>& pages, const PrintJob& job, std::string* error) = 0;
};

// The process's renderer (nullptr when none was set).
PageRenderer* CurrentPageRenderer();
void SetCurrentPageRenderer(PageRenderer* renderer);

}  // namespace kper::report
