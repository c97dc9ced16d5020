// The preview dialog and the page renderer on the offscreen platform: pages
// made by the report engine, read back from the PDF by poppler's tools.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <regex>

#include "platform/qt/preview_dialog.h"
#include "platform/qt/qt_display.h"
#include "platform/qt/qt_page_renderer.h"
#include "platform/report/report.h"
#include "platform/report/testing/read_back.h"

namespace kper::ui {
namespace {

using testing::RunProgram;

// Two pages: a title, the page number and a check box on each.
std::unique_ptr<report::PageFiles> TwoPages(bool landscape = false) {
  // The field and the check are set up with this string while it is empty. The loop puts the row's
  // text in it before each Print, and the printed page shows that text.
  static std::string label;
  report::Report r;
  r.SetLandscape(landscape);
  r.SetDetailArea({365, 1406, 8115, 400});
  report::Band& h = r.PageHeader({365, 271, 8115, 1104});
  h.Text(3010, 281, "Documentación Requerida").SetSize(9).SetBold();
  h.PageNumber(6958, 21, "Página  ");
  report::Band& line = r.AddDetail(354);
  line.Field(292, 52, label, "@s30");
  line.Check(4719, 52, "Cumplido ?", label, "Cédula de ciudadanía");
  r.Open();
  for (const char* text : {"Cédula de ciudadanía", "Libreta militar"}) {
    label = text;
    r.Print(line);
  }
  std::string error;
  auto pages = r.Close(&error);
  // An ASSERT can't be used in a function that returns a value, so callers check the pointer
  // themselves.
  EXPECT_TRUE(pages) << error;
  return pages;
}

class PreviewTest : public ::testing::Test {
 protected:
  // The last argument, 0, keeps a platform already set in the environment, so the tests can also
  // run on a real screen. It is set before a test creates its display, because Qt reads it when
  // the application starts.
  static void SetUpTestSuite() { setenv("QT_QPA_PLATFORM", "offscreen", 0); }
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / "kper-qt-preview-XXXXXX";
    // mkdtemp replaces the X's inside dir_ itself, which from then on holds the real folder name.
    ASSERT_TRUE(mkdtemp(dir_.data()));
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string dir_;
};

// Prints the same two page report in both orientations and reads the PDF back with outside tools,
// which have to be installed.
TEST_F(PreviewTest, PdfHoldsThePagesTheirTextsAndTheCopies) {
  QtDisplay display;
  QtPageRenderer renderer;
  // The PDF repeats the pages for each copy: 2 pages in 2 copies make 4, in 1 copy 2. Letter is
  // 8.5 by 11 inches at 72 points, so 612 by 792, swapped for landscape.
  struct Case {
    bool landscape;
    int copies;
    const char* size;
    const char* pages;
  } cases[] = {{false, 2, "612 x 792 pts (letter)", "Pages:           4"},
               {true, 1, "792 x 612 pts (letter)", "Pages:           2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.landscape ? "landscape" : "portrait");
    auto pages = TwoPages(c.landscape);
    ASSERT_TRUE(pages);
    ASSERT_EQ(pages->files().size(), 2u);
    report::PrintJob job;
    job.title = "Documentación Requerida";
    // Both cases write the same file, so the second run also covers replacing an existing one.
    job.pdf_file = dir_ + "/informe.pdf";
    job.copies = c.copies;
    job.landscape = c.landscape;
    std::string error;
    ASSERT_TRUE(renderer.Print(pages->files(), job, &error)) << error;
    std::string info = RunProgram({"pdfinfo", job.pdf_file});
    EXPECT_NE(info.find(c.pages), std::string::npos) << info;
    EXPECT_NE(info.find(c.size), std::string::npos) << info;
    EXPECT_NE(info.find("Title:           Documentación Requerida"), std::string::npos) << info;
    std::string text = RunProgram({"pdftotext", "-layout", job.pdf_file, "-"});
    EXPECT_NE(text.find("Documentación Requerida"), std::string::npos) << text;
    // The layout option may pad with more than one space, so the pattern accepts several.
    EXPECT_TRUE(std::regex_search(text, std::regex("Página +2"))) << text;
    EXPECT_NE(text.find("Libreta militar"), std::string::npos) << text;
    // Texts stay texts, in the font with Arial's metrics.
    EXPECT_NE(RunProgram({"pdffonts", job.pdf_file}).find("LiberationSans"), std::string::npos);
  }
  // A page that cannot be read writes nothing and says which.
  report::PrintJob job;
  job.pdf_file = dir_ + "/otro.pdf";
  std::string error;
  EXPECT_FALSE(renderer.Print({dir_ + "/missing.svg"}, job, &error));
  EXPECT_NE(error.find("missing.svg"), std::string::npos);
  // A failed job must not leave a partial PDF behind.
  EXPECT_FALSE(std::filesystem::exists(job.pdf_file));
}

// Runs the dialog three times on one Preview, so each showing starts from what the one before
// wrote back. ShowPreview blocks until the dialog ends; the zero timer set before each call fires
// inside its event loop and plays the clerk.
TEST_F(PreviewTest, TheClerkZoomsPagesAndChoosesAnItemOrPrints) {
  QtDisplay display;
  auto pages = TwoPages();
  ASSERT_TRUE(pages);
  Preview p;
  p.title = "Documentación Requerida";
  p.pages = pages->files();
  p.items = {"Exportacion"};
  p.printers = {"Oficina", "Gerencia"};
  p.printer = "Gerencia";
  p.copies = 2;

  // First showing: the clerk goes to page 2, zooms to 150 % and chooses "Exportacion".
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<PreviewDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    // With this variable set, the dialog is also saved as a PNG under the name it holds. Settle
    // comes first so that the picture has the final layout.
    if (const char* shot = std::getenv("KPER_PREVIEW_SHOT")) {
      dialog->Settle();
      dialog->grab().save(QString::fromUtf8(shot), "PNG");
    }
    auto* printers = dialog->findChild<QComboBox*>("printers");
    ASSERT_TRUE(printers);
    EXPECT_EQ(printers->currentText(), "Gerencia");
    // Rows count from 0, so row 1 is page 2. Changing the row in code emits the same signal as a
    // click, and the label follows at once.
    dialog->findChild<QListWidget*>("pages")->setCurrentRow(1);
    EXPECT_EQ(dialog->findChild<QLabel*>("pageLabel")->text(), "Página 2 de 2");
    auto* zoom = dialog->findChild<QComboBox*>("zoom");
    // Looked up by the stored value rather than by the text shown.
    zoom->setCurrentIndex(zoom->findData(150));
    // This ends the dialog, so the page and the zoom have to be changed before it.
    dialog->findChild<QAction*>("item1")->trigger();
  });
  PreviewAction a = display.ShowPreview(p);
  EXPECT_EQ(a.kind, PreviewAction::Kind::kItem);
  EXPECT_EQ(a.item, 1);
  // The page and zoom come back through p itself, not through the returned action.
  EXPECT_EQ(p.zoom, 150);
  EXPECT_EQ(p.page, 2);
  EXPECT_TRUE(p.geometry.IsSet());

  // Shown again where the clerk left it: prints on the printer chosen there.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<PreviewDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->findChild<QLabel*>("pageLabel")->text(), "Página 2 de 2");
    auto* printers = dialog->findChild<QComboBox*>("printers");
    printers->setCurrentIndex(printers->findText("Oficina"));
    // The print action has no object name of its own, so it is found by its text, with the
    // mnemonic's ampersand.
    for (QAction* action : dialog->findChildren<QAction*>())
      if (action->text() == "&Imprimir") action->trigger();
  });
  a = display.ShowPreview(p);
  EXPECT_EQ(a.kind, PreviewAction::Kind::kPrint);
  EXPECT_EQ(a.printer, "Oficina");

  // Printing to a file shows the file instead of the printers; Esc closes.
  p.print_file = dir_ + "/informe.pdf";
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<PreviewDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(dialog);
    // Searched by name, because the zoom box is a QComboBox too and is still there.
    EXPECT_FALSE(dialog->findChild<QComboBox*>("printers"));
    EXPECT_TRUE(dialog->findChild<QLabel*>("printFile")->text().contains("informe.pdf"));
    // The same slot that Esc and the close entry reach; no action is stored on this path.
    dialog->reject();
  });
  a = display.ShowPreview(p);
  EXPECT_EQ(a.kind, PreviewAction::Kind::kClose);
}

}  // namespace
}  // namespace kper::ui

namespace kper::ui {
namespace {

// Nobody presses anything here, so the timer is what lets WaitAction return. The test stands
// outside the fixture and therefore sets the platform itself.
TEST(QtTimer, AWindowWithATimerGetsATimerActionWhenTheClerkDoesNothing) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QtDisplay display;
  Window w("Generando Reportes...");
  w.AddButton("?Progress:Cancel", "Cancel");
  w.SetTimer(1);
  display.Open(w);
  EXPECT_EQ(display.WaitAction(w).kind, ClerkAction::Kind::kTimer);
  display.Close(w);
}

}  // namespace
}  // namespace kper::ui
