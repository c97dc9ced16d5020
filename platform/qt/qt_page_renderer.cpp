/*
 * Turns page files into paper or a PDF. Print first loads every file into a PageDrawing, so one
 * that fails to load ends the job before an output file or printer is opened. It then builds a
 * Letter layout with zero margins and hands the drawings to Draw, which paints them the same way
 * on a QPdfWriter or a QPrinter. A non-empty pdf_file selects the PDF and the printer is then
 * ignored.
 */
#include "platform/qt/qt_page_renderer.h"

#include "platform/qt/page_drawing.h"

#include <QApplication>
#include <QSaveFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace kper::ui {
namespace {

QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }

// QApplication keeps references to argc and argv for its whole life, so these have static storage
// rather than being constructor locals.
int g_argc = 1;
char g_name[] = "kper";
char* g_argv[] = {g_name, nullptr};

// Draws the pages, each filling the paper, `copies` times over (collated).
bool Draw(QPagedPaintDevice& device, const std::vector<std::unique_ptr<PageDrawing>>& pages, int copies,
          std::string* error) {
  QPainter painter;
  if (!painter.begin(&device)) {
    if (error) *error = "La impresora no aceptó el trabajo.";
    return false;
  }
  bool first = true;
  for (int copy = 0; copy < copies; ++copy) {
    for (const auto& page : pages) {
      // A begun device already has its first page, so newPage runs only between pages: 2 copies of
      // 3 pages make 5 calls, in the order 1 2 3 1 2 3.
      if (!first && !device.newPage()) {
        painter.end();
        if (error) *error = "La impresora no aceptó una página nueva.";
        return false;
      }
      first = false;
      page->Paint(painter, QRectF(painter.viewport()));
    }
  }
  return painter.end();
}

}  // namespace

struct QtPageRenderer::Impl {
  // Stays null when an application already exists, so destroying the renderer never takes down one
  // it didn't create.
  std::unique_ptr<QApplication> owned_app;
};

QtPageRenderer::QtPageRenderer() : impl_(std::make_unique<Impl>()) {
  // Fonts and painting need a GUI application; the display's serves when there is one.
  if (!QCoreApplication::instance()) impl_->owned_app = std::make_unique<QApplication>(g_argc, g_argv);
}

QtPageRenderer::~QtPageRenderer() {
  // Unregisters only itself; a different renderer that is current by now stays registered.
  if (report::CurrentPageRenderer() == this) report::SetCurrentPageRenderer(nullptr);
}

std::vector<std::string> QtPageRenderer::Printers() {
  std::vector<std::string> out;
  for (const QString& name : QPrinterInfo::availablePrinterNames()) out.push_back(name.toStdString());
  return out;
}

std::string QtPageRenderer::DefaultPrinter() { return QPrinterInfo::defaultPrinterName().toStdString(); }

bool QtPageRenderer::Print(const std::vector<std::string>& pages, const report::PrintJob& job, std::string* error) {
  if (pages.empty()) {
    if (error) *error = "El reporte no tiene páginas.";
    return false;
  }
  std::vector<std::unique_ptr<PageDrawing>> renderers;
  for (const std::string& file : pages) {
    auto r = PageDrawing::Load(file, error);
    if (!r) return false;
    renderers.push_back(std::move(r));
  }
  // Zero or negative counts become 1, and 250 becomes 99.
  int copies = std::clamp(job.copies, 1, 99);
  QPageLayout::Orientation orientation = job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
  QPageLayout layout(QPageSize(QPageSize::Letter), orientation, QMarginsF(0, 0, 0, 0));

  if (!job.pdf_file.empty()) {
    // Written beside the target and renamed over it only when whole.
    QSaveFile file(Q(job.pdf_file));
    if (!file.open(QIODevice::WriteOnly)) {
      if (error) *error = "No se pudo crear el archivo " + job.pdf_file + ": " + file.errorString().toStdString();
      return false;
    }
    bool ok = false;
    {
      // The inner block destroys the writer before commit, so nothing can still write to the file
      // when it replaces the target.
      QPdfWriter pdf(&file);
      pdf.setTitle(Q(job.title));
      pdf.setCreator(QStringLiteral("kper"));
      pdf.setResolution(1200);
      pdf.setPageLayout(layout);
      ok = Draw(pdf, renderers, copies, error);
    }
    if (ok && !file.commit()) {
      if (error) *error = "No se pudo escribir el archivo " + job.pdf_file + ": " + file.errorString().toStdString();
      return false;
    }
    // Dropping the partial output leaves a previous file at the target path as it was.
    if (!ok) file.cancelWriting();
    return ok;
  }

  QPrinterInfo info = job.printer.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(Q(job.printer));
  if (info.isNull()) {
    if (error)
      *error = job.printer.empty() ? "No hay una impresora predeterminada." : "No se encontró la impresora " + job.printer + ".";
    return false;
  }
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(Q(job.title));
  // Puts the painter's origin at the paper's corner, not the printable area's, so the viewport
  // used by Draw spans the sheet.
  printer.setFullPage(true);
  printer.setPageLayout(layout);
  // The printer makes the copies when it can; otherwise they are drawn.
  int drawn = copies;
  // With 3 copies, a capable printer gets one drawn set and a count of 3; otherwise Draw paints
  // three sets.
  if (printer.supportsMultipleCopies()) {
    printer.setCopyCount(copies);
    printer.setCollateCopies(true);
    drawn = 1;
  }
  return Draw(printer, renderers, drawn, error);
}

}  // namespace kper::ui
