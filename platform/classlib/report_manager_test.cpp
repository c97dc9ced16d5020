// A report over a table of its own, run from its progress window through the
// scripted display: the process's batches on the timer, completion and
// cancel, and the print preview with its settings and extra item.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/classlib/print_preview.h"
#include "platform/classlib/report_manager.h"
#include "platform/classlib/window_manager.h"
#include "platform/data/table_decl.h"
#include "platform/data/testing/test_database.h"
#include "platform/runtime/ini_file.h"
#include "platform/ui/scripted_display.h"

#define KPER_TREP_FIELDS(F) \
  F(CODIGO, CSTRING, 11)    \
  F(NOMBRE, CSTRING, 41)
#define KPER_TREP_KEYS(K) K(TREPLLAVE, UNIQUE, CODIGO)
KPER_DECLARE_TABLE(TREP, 11 + 41)
KPER_DECLARE_BUFFER(TREP, TREP)

namespace kper::classlib {
namespace {

using ui::ScriptedDisplay;

// Prints the band once for each record. The benign answer makes the manager go on to the next
// record; another level would end the run as completed.
class Rows : public ProcessClass {
 public:
  Rows(report::Report& r, report::Band& band) : r_(r), band_(band) {}
  int TakeRecord() override {
    r_.Print(band_);
    return kLevelBenign;
  }

 private:
  report::Report& r_;
  report::Band& band_;
};

// A report of every row of TREP: one line each.
class RowReport : public WindowManager {
 public:
  // The base class is built before window_ and only binds a reference to it. The progress controls
  // are added in the body, when the window exists.
  RowReport() : WindowManager(window_), view_(TREP), line_(report_.AddDetail(300)), process_(report_, line_) {
    progress_ = AddProgressWindow(window_);
    report_.SetDetailArea({500, 1000, 7500, 9000});
    report_.PageHeader({500, 300, 7500, 500}).PageNumber(0, 0, "Página  ");
    line_.Field(0, 0, TREP.CODIGO, "@s10");
  }
  // The order matters: CancelControl is set before the window opens, because Open marks that
  // control, and the process is ready before manager_.Open, which already asks it for its
  // percentage.
  int Init() override {
    int rc = WindowManager::Init();
    if (rc) return rc;
    CancelControl = progress_.cancel;
    view_.SetOrder(TREP.TREPLLAVE);
    process_.Init(view_, 7);
    manager_.Init(*this, process_, report_, progress_);
    manager_.Open();
    return Open();
  }
  int TakeWindowEvent() override {
    // The base class answers benign to a timer event and does nothing with it, so without this
    // line no record would be read.
    if (EVENT() == ui::EventKind::kTimer) return manager_.TakeTimer();
    return WindowManager::TakeWindowEvent();
  }
  int TakeAccepted() override {
    // The base class would also close the window as cancelled, but the manager's state would stay
    // at running.
    if (field() == progress_.cancel) {
      manager_.Cancel();
      return kLevelNotify;
    }
    return WindowManager::TakeAccepted();
  }

  // Members are built in the order declared, whatever the initialiser list says: line_ needs
  // report_, and process_ needs both, so they must stay after it.
  ui::Window window_;
  report::Report report_;
  data::View view_;
  report::Band& line_;
  Rows process_;
  ProgressControls progress_;
  ReportManager manager_;
};

class ReportManagerTest : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    for (int i = 1; i <= 60; ++i) {
      TREP.Clear();
      // The codes are text, so the leading zero makes key order follow the numbers; without it
      // "10" would sort before "2".
      TREP.CODIGO = (i < 10 ? "0" : "") + std::to_string(i);
      TREP.NOMBRE = "Fila " + std::to_string(i);
      ASSERT_EQ(TREP.Insert(), 0);
    }
  }
};

TEST_F(ReportManagerTest, TheTimerReadsEveryRecordInBatchesAndCompletes) {
  // The display comes before the report because opening the window asks for the current display;
  // declared first, it also outlives the report.
  ScriptedDisplay d;
  RowReport r;
  // No clerk action is scripted, so the timer alone has to bring the run to completed.
  EXPECT_EQ(r.Run(), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(r.process_.RecordsToProcess, 60);
  EXPECT_EQ(r.process_.RecordsProcessed, 60);
  EXPECT_EQ(r.window_[r.progress_.thermometer].progress, 100);
  EXPECT_EQ(r.window_[r.progress_.percent].text, "100%");
  ASSERT_EQ(d.windows().size(), 1u);
  EXPECT_EQ(d.windows()[0].title, "Generando Reportes...");
  ASSERT_TRUE(r.manager_.End());
  // 60 lines of 300 in 9,000: two pages.
  std::vector<std::string> pages = r.manager_.PageFileNames();
  ASSERT_EQ(pages.size(), 2u);
  // The folder is taken from the names now, since FreePages leaves the manager with none to ask
  // for.
  std::string folder = std::filesystem::path(pages[0]).parent_path();
  r.manager_.FreePages();
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(ReportManagerTest, CancelEndsTheRunWithoutPages) {
  ScriptedDisplay d;
  d.In("Generando Reportes...").Press("?Progress:Cancel");
  RowReport r;
  EXPECT_EQ(r.Run(), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // End answers false without a failure here: a cancelled run has no pages to keep.
  EXPECT_FALSE(r.manager_.End());
  EXPECT_TRUE(r.manager_.PageFileNames().empty());
  EXPECT_EQ(r.manager_.state(), ReportManager::State::kCancelled);
}

TEST_F(ReportManagerTest, PreviewKeepsItsZoomRunsItsItemAndTellsAFailedPrint) {
  std::string dir = std::filesystem::temp_directory_path() / "kper-preview-XXXXXX";
  // mkdtemp writes the unique suffix over the X's in place, so dir holds the real folder name from
  // here on.
  ASSERT_TRUE(mkdtemp(dir.data()));
  IniClass ini;
  ini.Init(dir + "/KPER.INI");
  // The page is only a name; the test never writes the file.
  std::vector<std::string> pages = {dir + "/page0001.svg"};
  std::vector<int> chosen;
  {
    // The block ends this display and preview before the next ones are built, so the second
    // preview can know the zoom only from the settings.
    ScriptedDisplay d;
    d.PreviewZoom(150).PreviewItem("Exportacion");
    d.PreviewPrint("Oficina");
    d.AnswerMessage(ui::kButtonOk, "No se puede imprimir");  // this process has no page renderer
    d.PreviewClose();
    PrintPreviewClass preview;
    preview.Init(&ini, "Kper:RptDOE");
    preview.Maximize = true;
    preview.Job.copies = 3;
    int item = preview.AddItem("Exportacion");
    preview.TakeItem = [&](int n) { chosen.push_back(n); };
    EXPECT_EQ(preview.Display(pages), 0);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(chosen, std::vector<int>{item});
    // One showing at the start, one after the item and one after the failed print make three.
    ASSERT_EQ(d.previews().size(), 3u);  // shown again after the item and after the print
    const ui::Preview& first = d.previews()[0].shown;
    EXPECT_EQ(first.pages, pages);
    EXPECT_EQ(first.items, std::vector<std::string>{"Exportacion"});
    EXPECT_TRUE(first.maximized);
    EXPECT_EQ(first.copies, 3);
    // Nothing is saved yet, so the first showing is at page width; the second already has the 150
    // set during the first.
    EXPECT_EQ(first.zoom, ui::kZoomPageWidth);
    EXPECT_EQ(d.previews()[1].shown.zoom, 150);
  }
  EXPECT_EQ(ini.Fetch("Kper:RptDOE", "PreviewZoom"), "150");
  {
    // The next preview opens at the zoom the clerk left.
    ScriptedDisplay d;
    d.PreviewClose();
    PrintPreviewClass preview;
    preview.Init(&ini, "Kper:RptDOE");
    preview.Display(pages);
    ASSERT_EQ(d.previews().size(), 1u);
    EXPECT_EQ(d.previews()[0].shown.zoom, 150);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kper::classlib
