// Every window the program can open, on the Qt display, offscreen, in a
// process linked as the program is (libkper.so and the Qt display built
// against it), on an embedded database with the demo data: each opens, shows
// each of its tabs, closes, and its widgets say what its model says.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QWidget>
#include <filesystem>
#include <set>

#include "data/demo_data.h"
#include "frame/exports.h"
#include "platform/classlib/globals.h"
#include "platform/data/registry.h"
#include "platform/host/first_run.h"
#include "platform/host/login.h"
#include "platform/host/main_menu.h"
#include "platform/host/offscreen_display.h"
#include "platform/host/screenshot.h"
#include "platform/host/session.h"
#include "platform/qt/qt_display.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/stop.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/display.h"

namespace kper::host {
namespace {

namespace fs = std::filesystem;

// What the smoke test opens: the host's windows, every exported procedure
// and every lookup.

QWidget* TopLevel(const ui::Window& w) {
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowTitle() == QString::fromStdString(w.title())) return top;
  return nullptr;
}

// The widgets of a window against its model, as the Qt display promises them
// before each wait, and the window within a 1366x768 screen.
void ExpectWidgetsFollowTheModel(const ui::Window& w) {
  QWidget* top = TopLevel(w);
  ASSERT_NE(top, nullptr) << "no window «" << w.title() << "» on the display";
  EXPECT_LE(top->width(), ui::kWindowRoomWidth) << w.title();
  EXPECT_LE(top->height(), ui::kWindowRoomHeight) << w.title();
  for (const auto& c : w.controls()) {
    QString name = QString::fromStdString(c->name);
    std::string where = w.title() + " " + c->name;
    QWidget* widget = top->findChild<QWidget*>(name);
    ASSERT_NE(widget, nullptr) << where;
    if (c->kind == ui::ControlKind::kTab) {
      auto* tabs = top->findChild<QTabWidget*>(QString::fromStdString(w[c->parent].name));
      ASSERT_NE(tabs, nullptr) << where;
      int index = tabs->indexOf(widget);
      EXPECT_EQ(tabs->isTabVisible(index), !c->hidden) << where;
      EXPECT_EQ(tabs->isTabEnabled(index), !c->disabled) << where;
      continue;
    }
    EXPECT_EQ(widget->isHidden(), c->hidden) << where;
    bool choice = c->immediate();
    bool read_only = w.IsReadOnly(c->feq);
    EXPECT_EQ(widget->testAttribute(Qt::WA_ForceDisabled), c->disabled || (choice && read_only)) << where;
    switch (c->kind) {
      case ui::ControlKind::kEntry: {
        auto* edit = qobject_cast<QLineEdit*>(widget);
        ASSERT_NE(edit, nullptr) << where;
        EXPECT_EQ(edit->text().toStdString(), c->contents) << where;
        EXPECT_EQ(edit->isReadOnly(), read_only) << where;
        break;
      }
      case ui::ControlKind::kTextBox:
        ASSERT_NE(qobject_cast<QPlainTextEdit*>(widget), nullptr) << where;
        break;
      case ui::ControlKind::kList: {
        auto* table = qobject_cast<QTableView*>(widget);
        ASSERT_NE(table, nullptr) << where;
        if (c->source) {
          EXPECT_EQ(static_cast<std::size_t>(table->model()->rowCount()), c->source->Rows()) << where;
        }
        break;
      }
      case ui::ControlKind::kSheet: {
        auto* tabs = qobject_cast<QTabWidget*>(widget);
        ASSERT_NE(tabs, nullptr) << where;
        if (c->selection > 0 && tabs->isTabVisible(c->selection - 1)) {
          EXPECT_EQ(tabs->currentIndex(), c->selection - 1) << where;
        }
        break;
      }
      default:
        break;
    }
  }
  for (const auto& c : w.controls()) {
    if (!c->password) continue;
    if (auto* edit = top->findChild<QLineEdit*>(QString::fromStdString(c->name))) {
      EXPECT_EQ(edit->echoMode(), QLineEdit::Password) << w.title() << " shows " << c->name;
    }
  }
}

// A session as the program opens it: the embedded default in a folder of its
// own with the demo data, an administrator logged in, the module started.
class HostProcess : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ::setenv("QT_QPA_PLATFORM", "offscreen", 1); }

  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("kper-smoke-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    settings_.data_folder = folder_;
    settings_.settings_file = folder_ / "kper.ini";
    settings_.connection = EmbeddedConnection(folder_);
    settings_.default_database = true;
    std::string error;
    ASSERT_TRUE(OpenDatabase(settings_, &error)) << error;
    ASSERT_TRUE(PrepareDatabase(true, nullptr, &error)) << error;
    ASSERT_TRUE(CreateAdministrator("ADMIN", "Administrador", "clave de la prueba", &error)) << error;
    ASSERT_TRUE(StartSession("ADMIN", settings_, &error)) << error;
    StartModule(settings_);
    qt_ = std::make_unique<ui::QtDisplay>();
  }
  void TearDown() override {
    StopModule();
    qt_.reset();
    fs::remove_all(folder_);
  }

  fs::path folder_;
  HostSettings settings_;
  std::unique_ptr<ui::QtDisplay> qt_;
};

// The process holds the platform once: what the host calls is libkper.so's,
// and the display the module shows its messages on is the host's.
TEST_F(HostProcess, TheModuleSeesTheHostsDisplayAndItsGlobals) {
  auto library_of = [](void* address) {
    Dl_info info{};
    return dladdr(address, &info) && info.dli_fname ? fs::path(info.dli_fname).filename().string() : std::string();
  };
  EXPECT_EQ(library_of(reinterpret_cast<void*>(&ui::CurrentDisplay)), KPER_LIBRARY_FILE);
  EXPECT_EQ(library_of(reinterpret_cast<void*>(&ui::SetCurrentDisplay)), KPER_LIBRARY_FILE);
  EXPECT_EQ(library_of(reinterpret_cast<void*>(&GloInstance)), KPER_LIBRARY_FILE);
  EXPECT_EQ(library_of(reinterpret_cast<void*>(&KvfInstance)), KPER_LIBRARY_FILE);
  EXPECT_EQ(library_of(reinterpret_cast<void*>(&data::Connection::Main)), KPER_LIBRARY_FILE);
  EXPECT_EQ(library_of(reinterpret_cast<void*>(&SetDataFolder)), KPER_LIBRARY_FILE);
  EXPECT_EQ(library_of(reinterpret_cast<void*>(&STOP)), KPER_LIBRARY_FILE);
  EXPECT_EQ(library_of(reinterpret_cast<void*>(&ExportedProcedures)), KPER_LIBRARY_FILE);

  // One buffer per table and thread, whoever names it.
  EXPECT_EQ(data::Registry::Find("EMP"), static_cast<data::TableBuffer*>(&EMP));
  // The user context the host set is the module's.
  EXPECT_EQ(KVF.USUARIO, "ADMIN");

  OffscreenDisplay shots(*qt_);
  EXPECT_EQ(&ui::CurrentDisplay(), static_cast<ui::Display*>(&shots));
  // The module's own code shows its message on the host's display.
  EXPECT_EQ(CallSibling("NO:EXISTE"), kRequestCancelled);
  ASSERT_EQ(shots.messages().size(), 1u);
  EXPECT_NE(shots.messages()[0].find("NO:EXISTE no está disponible"), std::string::npos) << shots.messages()[0];
}

// A screenshot of a tab the window does not have is refused with the tabs it
// has, and nothing is drawn; the same with a tab it has draws it.
TEST_F(HostProcess, AScreenshotOfATabTheWindowLacksIsRefused) {
  HostOptions o;
  o.settings = settings_;
  o.screenshot_window = "XPER:FRMEMP";
  o.screenshot_file = (folder_ / "ficha.png").string();
  o.request = kChangeRecord;
  o.employee = "1004";
  o.tab = "Nada";
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(RunScreenshot(o, *qt_), kExitFailed);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("no tiene la pestaña «Nada» (sus pestañas: «"), std::string::npos) << said;
  EXPECT_NE(said.find("«Del Pago»"), std::string::npos) << said;
  EXPECT_FALSE(fs::exists(o.screenshot_file));

  o.tab = "Del Pago";
  EXPECT_EQ(RunScreenshot(o, *qt_), kExitOk);
  EXPECT_TRUE(fs::exists(o.screenshot_file));
}

// What the menu offers works as the menu opens it, with no employee chosen:
// each window opens, or one of the current employee says that there is none
// and opens nothing; no other complaint about a missing record.
TEST_F(HostProcess, EveryWindowTheMenuOffersOpensWithoutACurrentRecord) {
  int offered = 0;
  for (const ExportedProcedure& p : ExportedProcedures()) {
    if (p.use == MenuUse::kNeedsCurrentRecord) continue;
    SCOPED_TRACE(p.name);
    ++offered;
    EMP.Clear();
    GLO.EMPLEADO = "";
    GLO.NOMBRE = "";
    OffscreenDisplay shots(*qt_);
    GLOBALREQUEST = p.request();
    p.entry();
    std::vector<std::string> told = shots.messages();
    if (told == std::vector<std::string>{"Atencion: Empleado no encontrado"}) {
      EXPECT_TRUE(shots.titles().empty());
      continue;
    }
    EXPECT_FALSE(shots.titles().empty());
    for (const std::string& m : told) ADD_FAILURE() << "showed: " << m;
  }
  EXPECT_GT(offered, 0);
}

class EveryWindow : public HostProcess, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryWindow, OpensShowsItsTabsAndCloses) {
  const std::string name = GetParam();
  // A current employee for the windows that show one.
  EMP.Clear();
  EMP.EMPLEADO = "1004";
  ASSERT_EQ(EMP.TryFetch(EMP.EMPLLAVE), 0);
  GLO.EMPLEADO = EMP.EMPLEADO;
  GLO.E_D = EMP.EMPLEADO;
  GLO.NOMBRE = CLIP(EMP.APELLIDO.str()) + " " + CLIP(EMP.NOMBRE.str());

  OffscreenDisplay shots(*qt_);
  shots.plan().tour_tabs = true;
  shots.plan().png = (folder_ / "window.png").string();
  int inspected = 0;
  shots.inspect = [&](ui::Window& w) {
    ++inspected;
    ExpectWidgetsFollowTheModel(w);
  };
  try {
    GLOBALREQUEST = kNoRequest;
    if (name == "login") {
      EXPECT_EQ(Login(), std::nullopt);
    } else if (name == "admin") {
      EXPECT_FALSE(AskAdministrator());
    } else if (name == "menu") {
      MainMenu();
    } else if (name == "KVF045") {
      KVF.PROCESO = "KPER:MENU";
      KvfControlQueue controls;
      controls.buffer() = KvfControlRow();
      controls.NOMBRECONTROL = kMenuList;
      controls.Add();
      KvfFieldQueue fields;
      fields.buffer() = KvfFieldRow();
      fields.NOMBRECAMPO = "?EMP:APELLIDO";
      fields.ARCHIVO = "EMP";
      fields.Add();
      KVF045(controls, fields);
    } else if (const ExportedProcedure* p = FindExport(name)) {
      p->entry();
    } else {
      GLOBALREQUEST = kSelectRecord;
      CallSibling(name);
    }
  } catch (const std::exception& e) {
    ADD_FAILURE() << name << " threw: " << e.what();
  } catch (const ProgramStop& stop) {
    ClearStopping();
    ADD_FAILURE() << name << " stopped the program: " << stop.text;
  }
  EXPECT_TRUE(shots.stops().empty()) << name << " stopped: " << shots.stops().front();
  ASSERT_FALSE(shots.titles().empty()) << name << " opened no window";
  EXPECT_GT(inspected, 0);
  EXPECT_TRUE(shots.shot_taken()) << name;
  EXPECT_TRUE(fs::file_size(folder_ / "window.png") > 0);
  for (const std::string& m : shots.messages()) std::cout << name << " showed: " << m << "\n";
  for (const std::string& t : shots.tabs_chosen()) std::cout << name << " tab: " << t << "\n";
}

// Where a widget stands in its window, as the clerk sees it.
QRect Where(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }
bool SameRow(const QWidget* a, const QWidget* b) {
  QRect x = Where(a), y = Where(b);
  return x.top() < y.bottom() && y.top() < x.bottom();
}

TEST_F(HostProcess, TheEmployeeFormFitsTheScreenWithEachDescriptionBesideItsEntry) {
  EMP.Clear();
  EMP.EMPLEADO = "1004";
  ASSERT_EQ(EMP.TryFetch(EMP.EMPLLAVE), 0);
  OffscreenDisplay shots(*qt_);
  shots.plan().tour_tabs = true;
  std::set<int> tabs_seen;
  shots.inspect = [&](ui::Window& w) {
    if (w.title() != "Registro de Empleados") return;
    QWidget* top = TopLevel(w);
    ASSERT_NE(top, nullptr);
    int tab = w[w.Feq("?CURRENTTAB")].selection;
    tabs_seen.insert(tab);
    EXPECT_LE(top->width(), ui::kWindowRoomWidth) << "tab " << tab;
    EXPECT_LE(top->height(), ui::kWindowRoomHeight) << "tab " << tab;
    auto widget = [&](const std::string& name) {
      QWidget* found = top->findChild<QWidget*>(QString::fromStdString(name));
      EXPECT_NE(found, nullptr) << name;
      return found;
    };
    if (tab == 1) {
      const std::pair<const char*, const char*> beside[] = {{"?EMP:CIUDAD_N", "?LOS:DSCNACE"},
                                                            {"?EMP:CIUDAD", "?LOC:DSCCIUDAD"},
                                                            {"?EMP:BARRIO", "?LOC:DSCBARRIO"},
                                                            {"?EMP:TERCERO", "?LOC:DESCALOHA"}};
      for (const auto& [entry, description] : beside) {
        if (!w.IsVisible(w.Feq(entry))) continue;
        EXPECT_TRUE(SameRow(widget(entry), widget(description))) << description << " beside " << entry;
      }
      EXPECT_FALSE(SameRow(widget("?EMP:SEXO"), widget("?LOS:DSCNACE")));
      EXPECT_FALSE(SameRow(widget("?EMP:BARRIO"), widget("?LOC:DSCCIUDAD")));
    }
    if (tab == 6) {
      // Two columns of five.
      auto var = [&](int i) { return widget("?EMP:VAR_TRA_" + std::string(i < 10 ? "0" : "") + std::to_string(i)); };
      for (int i = 1; i <= 5; ++i) {
        EXPECT_TRUE(SameRow(var(i), var(i + 5))) << i;
        EXPECT_EQ(Where(var(i)).left(), Where(var(1)).left()) << i;
        EXPECT_EQ(Where(var(i + 5)).left(), Where(var(6)).left()) << i;
      }
      EXPECT_LT(Where(var(1)).right(), Where(var(6)).left());
    }
  };
  GLOBALREQUEST = kChangeRecord;
  FindExport("XPER:FRMEMP")->entry();
  EXPECT_EQ(tabs_seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(shots.stops().empty());
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string s;
  for (char c : info.param) s += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return s;
}

INSTANTIATE_TEST_SUITE_P(Host, EveryWindow, ::testing::ValuesIn(ScreenshotWindows()), TestName);

}  // namespace
}  // namespace kper::host
