// The desktop's page renderer: the report's SVG page files drawn by
// PageDrawing onto a printer (QPrinter, through the desktop's print system)
// or into a PDF (QPdfWriter). The preview draws the same files, so what the
// clerk saw is what is printed.
//
//   QtPageRenderer renderer;            // takes the process's QApplication, or makes one
//   report::SetCurrentPageRenderer(&renderer);
//   PrintJob job;  job.pdf_file = "/tmp/informe.pdf";  job.copies = 2;
//   renderer.Print(pages, job, &error);  // two collated copies in one PDF, letter paper
//
// A PDF is written beside its target and renamed over it when whole. Every
// call belongs on the thread that runs the QApplication. This header holds no
// Qt header.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/report/page_renderer.h"

namespace kper::ui {

class QtPageRenderer : public report::PageRenderer {
 public:
  QtPageRenderer();
  ~QtPageRenderer() override;
  QtPageRenderer(const QtPageRenderer&) = delete;
  QtPageRenderer& operator=(const QtPageRenderer&) = delete;

  std::vector<std::string> Printers() override;
  std::string DefaultPrinter() override;
  [[nodiscard]] bool Print(const std::vector<std::string>& pages, const report::PrintJob& job,
                           std::string* error) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace kper::ui
