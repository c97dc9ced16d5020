// The desktop through its real windows: whole procedures driven on the Qt
// display, offscreen, with the keyboard and the mouse as a clerk uses them
// (keys go where the keyboard is, clicks land where the widget stands), in a
// process linked as the program is, over a fresh demo database. These guard
// the way the Qt display turns what the clerk does into the procedures'
// events; the procedures' own rules are the scenario tests'.
#define QTEST_QPA_MOUSE_HANDLING  // clicks go through the window system, as a real one's do
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>

#include "platform/host/first_run.h"
#include "platform/host/login.h"
#include "platform/host/main_menu.h"
#include "platform/host/session.h"
#include "platform/qt/qt_display.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/tables/all.h"

namespace kper::host {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPassword = "clave de la prueba";

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The window the keyboard is in (a message box among them), as the window
// system has it; nullptr when none has it.
QWidget* KeyboardWindow() {
  QWindow* focus = QGuiApplication::focusWindow();
  if (!focus) return nullptr;
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->windowHandle() == focus) return top;
  return nullptr;
}

std::string Describe(QWidget* w) {
  if (!w) return "(no window has the keyboard)";
  if (auto* box = qobject_cast<QMessageBox*>(w))
    return "message «" + box->windowTitle().toStdString() + ": " + box->text().toStdString() + "»";
  std::string out = "window «" + w->windowTitle().toStdString() + "»";
  if (QWidget* f = QApplication::focusWidget()) out += ", keyboard on " + f->objectName().toStdString();
  return out;
}

// A clerk at the keyboard: each step waits until its window has the keyboard
// (and nothing modal stands over it), then acts. The steps run inside the
// program's own event loops, from a timer, as real input arrives; a step
// that never becomes possible fails the test with what was on the screen.
class Clerk {
 public:
  Clerk() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Tick(); });
  }
  ~Clerk() { timer_.stop(); }

  // The next steps act in the window of that title.
  Clerk& In(const std::string& title) {
    title_ = title;
    box_.clear();
    return *this;
  }
  // The next step acts in the window of that title, wherever the keyboard is
  // (a click on another window of the desktop).
  Clerk& Reach(const std::string& title) {
    reach_ = title;
    return *this;
  }
  // The next step acts on a message box whose text holds `text`.
  Clerk& Message(const std::string& text) {
    box_ = text;
    return *this;
  }

  // Keys, typed where the keyboard is.
  Clerk& Type(const std::string& text) {
    return Step("type «" + text + "»", [text] {
      for (QChar c : Q(text)) {
        QTest::sendKeyEvent(QTest::Click, QGuiApplication::focusWindow(), static_cast<Qt::Key>(c.toUpper().unicode()),
                            QString(c), Qt::NoModifier);
      }
    });
  }
  Clerk& Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    return Step("key " + QKeySequence(key | mods).toString().toStdString(), [key, mods] {
      QTest::keyClick(QGuiApplication::focusWindow(), key, mods);
    });
  }
  // A mouse click on the widget of that control name, where it stands.
  Clerk& Click(const std::string& control) {
    return Step("click " + control, [this, control] {
      QWidget* w = Find(control);
      if (!w) return;
      QTest::mouseClick(w, Qt::LeftButton);
    });
  }
  // A click (or a double click) on the first row of a list showing `text` in a cell.
  Clerk& ClickRow(const std::string& list, const std::string& text, bool twice = false) {
    return Step("click the row «" + text + "» of " + list, [this, list, text, twice] {
      auto* table = qobject_cast<QTableView*>(Find(list));
      if (!table) return;
      QModelIndex found = RowCell(table, text);
      EXPECT_TRUE(found.isValid()) << list << " shows no «" << text << "»";
      if (!found.isValid()) return;
      table->scrollTo(found);  // a long list shows the row first, as a clerk would scroll to it
      QPoint at = table->visualRect(found).center();
      if (twice)
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
      else
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    });
  }
  // A click on a tab of a sheet.
  Clerk& ClickTab(const std::string& sheet, const std::string& text) {
    return Step("click the tab «" + text + "»", [this, sheet, text] {
      auto* tabs = qobject_cast<QTabWidget*>(Find(sheet));
      if (!tabs) return;
      for (int i = 0; i < tabs->count(); ++i) {
        if (tabs->tabText(i).remove(QLatin1Char('&')) != Q(text)) continue;
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
        return;
      }
      ADD_FAILURE() << "no tab «" << text << "»";
    });
  }
  // A look at the window as it stands.
  Clerk& Check(std::function<void(QWidget* window)> look) {
    return Step("check", [look = std::move(look)] { look(KeyboardWindow()); });
  }
  // Where the keyboard is: the control of that name.
  Clerk& ExpectKeyboardOn(const std::string& control) {
    return Check([control](QWidget* window) {
      QWidget* f = QApplication::focusWidget();
      EXPECT_TRUE(f && f->window() == window && f->objectName() == Q(control))
          << "the keyboard is not on " << control << ": " << Describe(window);
    });
  }

  // Starts acting once the program's loops run.
  void Start() {
    last_progress_ = std::chrono::steady_clock::now();
    timer_.start();
  }
  bool Done() const { return steps_.empty(); }
  std::string Remaining() const { return steps_.empty() ? "" : steps_.front().what; }

  // The cell of the first row of a list that shows `text`, invalid when none does.
  static QModelIndex RowCell(QTableView* table, const std::string& text) {
    QAbstractItemModel* m = table->model();
    for (int r = 0; r < m->rowCount(); ++r)
      for (int c = 0; c < m->columnCount(); ++c)
        if (!table->isColumnHidden(c) && m->index(r, c).data().toString() == Q(text)) return m->index(r, c);
    return {};
  }

  // A control of the window the keyboard is in.
  QWidget* Find(const std::string& control) const {
    QWidget* window = acting_in_.empty() ? KeyboardWindow() : TopLevel(acting_in_);
    QWidget* w = window ? window->findChild<QWidget*>(Q(control)) : nullptr;
    EXPECT_NE(w, nullptr) << "no " << control << " in " << Describe(window);
    return w;
  }

 private:
  struct Pending {
    std::string what;
    std::string title;   // the window it waits for
    std::string box;     // or a message box holding this text
    std::string reach;   // the window it acts in, when not the keyboard's
    std::function<void()> act;
  };

  Clerk& Step(std::string what, std::function<void()> act) {
    steps_.push_back({std::move(what), title_, box_, reach_, std::move(act)});
    box_.clear();
    reach_.clear();
    return *this;
  }

  static QWidget* TopLevel(const std::string& title) {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->windowTitle() == Q(title)) return top;
    return nullptr;
  }

  bool Ready(const Pending& p) const {
    QWidget* window = KeyboardWindow();
    if (!window) return false;
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window) return false;
    if (!p.box.empty()) {
      auto* box = qobject_cast<QMessageBox*>(window);
      return box && box->text().contains(Q(p.box));
    }
    return !qobject_cast<QMessageBox*>(window) && window->windowTitle() == Q(p.title);
  }

  void Tick() {
    if (busy_ || steps_.empty()) return;
    // Once on two ticks in a row: what the last step set off has settled.
    if (!Ready(steps_.front())) {
      steady_ = 0;
      if (std::chrono::steady_clock::now() - last_progress_ > std::chrono::seconds(30)) GiveUp();
      return;
    }
    if (++steady_ < 2) return;
    steady_ = 0;
    busy_ = true;
    Pending p = std::move(steps_.front());
    steps_.pop_front();
    acting_in_ = p.reach;
    p.act();
    acting_in_.clear();
    busy_ = false;
    last_progress_ = std::chrono::steady_clock::now();
  }

  // A step that never became possible: the program waits for something else.
  [[noreturn]] void GiveUp() {
    ADD_FAILURE() << "the clerk could not " << steps_.front().what << " in «"
                  << (steps_.front().box.empty() ? steps_.front().title : steps_.front().box) << "»; on the screen: "
                  << Describe(KeyboardWindow());
    std::fflush(nullptr);
    std::_Exit(1);
  }

  QTimer timer_;
  std::deque<Pending> steps_;
  std::string title_;
  std::string box_;
  std::string reach_;
  std::string acting_in_;
  int steady_ = 0;
  bool busy_ = false;
  std::chrono::steady_clock::time_point last_progress_;
};

// A program as it starts on a fresh embedded database with the demo data and
// an administrator; the clerk logs in.
class Desktop : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ::setenv("QT_QPA_PLATFORM", "offscreen", 1); }

  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("kper-desktop-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    settings_.data_folder = folder_;
    settings_.settings_file = folder_ / "kper.ini";
    settings_.connection = EmbeddedConnection(folder_);
    settings_.default_database = true;
    std::string error;
    ASSERT_TRUE(OpenDatabase(settings_, &error)) << error;
    ASSERT_TRUE(PrepareDatabase(true, nullptr, &error)) << error;
    if (with_administrator_) {
      ASSERT_TRUE(CreateAdministrator("ADMIN", "Administrador", kPassword, &error)) << error;
    }
    // The globals a session starts from, whatever ran before in this process.
    GLO.EMPLEADO = "";
    GLO.E_D = "";
    GLO.NOMBRE = "";
    qt_ = std::make_unique<ui::QtDisplay>();
  }
  void TearDown() override {
    qt_.reset();
    fs::remove_all(folder_);
  }

  // Runs the program with the clerk's steps; answers its exit code.
  int Run() {
    clerk_.Start();
    int rc = -1;
    try {
      rc = RunDesktop(settings_);
    } catch (const ProgramStop& stop) {
      ClearStopping();
      ADD_FAILURE() << "the program stopped: " << stop.text;
    }
    EXPECT_TRUE(clerk_.Done()) << "the program ended before the clerk could " << clerk_.Remaining();
    return rc;
  }

  // The login, the right password typed after a wrong one.
  void LogIn() {
    clerk_.In(kLoginTitle).ExpectKeyboardOn("?LOC:USUARIO").Type("admin").Key(Qt::Key_Tab).Type("no es la clave").Key(Qt::Key_Return);
    clerk_.Message(kLoginFailed).Key(Qt::Key_Return);
    clerk_.In(kLoginTitle).ExpectKeyboardOn("?LOC:CLAVE").Type(kPassword).Key(Qt::Key_Return);
  }

  bool with_administrator_ = true;
  fs::path folder_;
  HostSettings settings_;
  std::unique_ptr<ui::QtDisplay> qt_;
  Clerk clerk_;
};

// The text a list shows in a column (1-based) of its chosen row.
std::string ChosenCell(QWidget* window, const std::string& list, int column) {
  auto* table = window ? window->findChild<QTableView*>(Q(list)) : nullptr;
  if (!table || !table->currentIndex().isValid()) return "(no row chosen)";
  return table->model()->index(table->currentIndex().row(), column - 1).data().toString().toStdString();
}

std::string Text(QWidget* window, const std::string& control) {
  QWidget* w = window ? window->findChild<QWidget*>(Q(control)) : nullptr;
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
  return "(no " + control + ")";
}

// Where a widget stands in its window, as the clerk sees it.
bool SameRow(QWidget* window, const std::string& a, const std::string& b) {
  QWidget* x = window ? window->findChild<QWidget*>(Q(a)) : nullptr;
  QWidget* y = window ? window->findChild<QWidget*>(Q(b)) : nullptr;
  if (!x || !y) return false;
  QRect p(x->mapTo(window, QPoint(0, 0)), x->size()), q(y->mapTo(window, QPoint(0, 0)), y->size());
  return p.top() < q.bottom() && q.top() < p.bottom();
}

// The stored row of an employee, read after the program ended.
bool StoredEmployee(const std::string& code) {
  if (EMP.Open() != 0) return false;
  EMP.Clear();
  EMP.EMPLEADO = code;
  bool found = EMP.TryFetch(EMP.EMPLLAVE) == 0;
  EMP.Close();
  return found;
}

// Rows of the salary history of an employee.
int SalaryRows(const std::string& code) {
  if (HSL.SQL("SELECT COUNT(*) FROM HSL WHERE EMPLEADO = " + FNSQLFMT(code)) != 0 || HSL.Next() != 0) return -1;
  return static_cast<int>(HSL.CNSHSL);
}

// A database without users: the first-run window asks for the administrator,
// and Return in its last field creates him as its OK does.
class FirstRunDesktop : public Desktop {
 protected:
  FirstRunDesktop() { with_administrator_ = false; }
};

TEST_F(FirstRunDesktop, ReturnInTheLastFieldCreatesTheAdministrator) {
  clerk_.In(kAdminTitle)
      .ExpectKeyboardOn("?LOC:USUARIO")
      .Type("jefe")
      .Key(Qt::Key_Return)
      .ExpectKeyboardOn("?LOC:NOMBRE")
      .Type("Jefe de Personal")
      .Key(Qt::Key_Tab)
      .Type(kPassword)
      .Key(Qt::Key_Tab)
      .Type(kPassword)
      .Key(Qt::Key_Return);
  clerk_.In(kLoginTitle).Type("jefe").Key(Qt::Key_Tab).Type(kPassword).Key(Qt::Key_Return);
  clerk_.In(kMenuTitle).Click("?Salir");
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(CLIP(KVF.USUARIO.str()), "JEFE");
}

// Return in the password logs in; the menu has the keyboard on its list; a
// window on the current employee refuses to open without one; Esc and the
// close box end the program only when the clerk says so.
TEST_F(Desktop, LogsInWithReturnAndEndsOnlyWhenTheClerkSaysSo) {
  LogIn();
  clerk_.In(kMenuTitle).ExpectKeyboardOn(kMenuList).ClickRow(kMenuList, "Hístoria Salarial", true);
  clerk_.Message("Empleado no encontrado").Key(Qt::Key_Return);
  clerk_.In(kMenuTitle).ExpectKeyboardOn(kMenuList).Key(Qt::Key_Escape);
  clerk_.Message("¿Desea salir de KPER?").Key(Qt::Key_N);
  clerk_.In(kMenuTitle).ExpectKeyboardOn(kMenuList).Check([](QWidget* w) { w->windowHandle()->close(); });
  clerk_.Message("¿Desea salir de KPER?").Key(Qt::Key_S);
  EXPECT_EQ(Run(), kExitOk);
}

// A form opens with the keyboard in its first field that can be typed into;
// once it closes, the list has the keyboard again and its buttons' keys act
// on the row the clerk moves to.
TEST_F(Desktop, ChangesATelephoneFoundBySurnameAndGoesOnFromTheList) {
  LogIn();
  clerk_.In(kMenuTitle).ClickRow(kMenuList, "Empleados", true);
  clerk_.In("Empleados")
      .ExpectKeyboardOn("?BROWSE:1")
      .ClickTab("?CURRENTTAB", "Por Apellido")
      .Click("?EMP:APELLIDO")
      .Key(Qt::Key_A, Qt::ControlModifier)
      .Type("Peña")
      .Key(Qt::Key_Return)  // the locator finds her and hands the keyboard to the list
      .ExpectKeyboardOn("?BROWSE:1")
      .Check([](QWidget* w) { EXPECT_EQ(ChosenCell(w, "?BROWSE:1", 1), "1004"); })
      .Key(Qt::Key_Return);  // on the list: her row, not the browse's close
  clerk_.In("Registro de Empleados")
      .ExpectKeyboardOn("?EMP:APELLIDO")  // the code is locked on a change
      .Click("?EMP:TELEFONO")
      .Key(Qt::Key_A, Qt::ControlModifier)
      .Type("6017654321")
      .Click("?OK");
  clerk_.In("Empleados")
      .ExpectKeyboardOn("?BROWSE:1")
      .Check([](QWidget* w) { EXPECT_EQ(ChosenCell(w, "?BROWSE:1", 1), "1004"); })
      .Key(Qt::Key_Down)
      .Check([](QWidget* w) { EXPECT_EQ(ChosenCell(w, "?BROWSE:1", 1), "1022"); })  // Pérez Charris
      .Key(Qt::Key_C, Qt::AltModifier);
  clerk_.In("Registro de Empleados")
      .Check([](QWidget* w) { EXPECT_EQ(Text(w, "?EMP:EMPLEADO"), "1022"); })
      .Key(Qt::Key_Escape);  // nothing changed: it closes without a word
  clerk_.In("Empleados").Key(Qt::Key_Escape);
  clerk_.In(kMenuTitle).Click("?Salir");
  EXPECT_EQ(Run(), kExitOk);
  ASSERT_TRUE(StoredEmployee("1004"));
  EXPECT_EQ(CLIP(EMP.TELEFONO.str()), "6017654321");
}

// A city code that does not exist opens the lookup, where the keyboard finds
// and chooses a row; a double click chooses too. Esc and the close box ask
// before the changes go; the abandoned insert leaves no global pointing at it,
// so the salary history still shows the employee chosen before.
TEST_F(Desktop, InsertsWithACityFromTheLookupAndAsksBeforeDroppingIt) {
  LogIn();
  clerk_.In(kMenuTitle).ClickRow(kMenuList, "Empleados", true);
  clerk_.In("Empleados").ClickRow("?BROWSE:1", "1004").Click("?BUTTON8");  // the current employee: 1004
  clerk_.In("Datos Complementarios para Empleado").Key(Qt::Key_Escape);
  clerk_.In("Empleados").Click("?INSERT:3");
  clerk_.In("Registro de Empleados")
      .ExpectKeyboardOn("?EMP:EMPLEADO")
      .Type("7777")
      .Key(Qt::Key_Tab)
      .Click("?EMP:CIUDAD")
      .Key(Qt::Key_A, Qt::ControlModifier)
      .Type("99999")
      .Key(Qt::Key_Tab);
  clerk_.In("Ciudades")
      .Type("Cal")
      .Key(Qt::Key_Return)  // the locator finds Cali and moves on to the list
      .ExpectKeyboardOn("?Browse:1")
      .Key(Qt::Key_Down)
      .Key(Qt::Key_Return);
  clerk_.In("Registro de Empleados")
      .Check([](QWidget* w) {
        EXPECT_EQ(Text(w, "?EMP:CIUDAD"), "13001");
        EXPECT_EQ(Text(w, "?LOC:DSCCIUDAD"), "Cartagena de Indias");
        EXPECT_TRUE(SameRow(w, "?EMP:CIUDAD", "?LOC:DSCCIUDAD"));
      })
      .Click("?CALLLOOKUP");
  clerk_.In("Ciudades").ClickRow("?Browse:1", "Cali", true);
  clerk_.In("Registro de Empleados")
      .Check([](QWidget* w) {
        EXPECT_EQ(Text(w, "?EMP:CIUDAD"), "76001");
        EXPECT_EQ(Text(w, "?LOC:DSCCIUDAD"), "Cali");
      })
      .Key(Qt::Key_Escape);
  clerk_.Message("Se hicieron cambios en el registro").Key(Qt::Key_N);
  clerk_.In("Registro de Empleados")
      .Check([](QWidget* w) { EXPECT_EQ(Text(w, "?EMP:CIUDAD"), "76001"); })
      .Check([](QWidget* w) { w->windowHandle()->close(); });
  clerk_.Message("Se hicieron cambios en el registro").Key(Qt::Key_S);
  clerk_.In("Empleados").Key(Qt::Key_Escape);
  clerk_.In(kMenuTitle).ClickRow(kMenuList, "Hístoria Salarial", true);
  clerk_.In("Hístoria Salarial")
      .Check([](QWidget* w) {
        EXPECT_EQ(Text(w, "?GLO:EMPLEADO"), "1004");
        EXPECT_EQ(Text(w, "?GLO:NOMBRE"), "Peña Ramírez Ana Lucía");
      })
      .Click("?Close");
  clerk_.In(kMenuTitle).Click("?Salir");
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_FALSE(StoredEmployee("7777"));
  EXPECT_EQ(CLIP(GLO.EMPLEADO.str()), "1004");
  EXPECT_EQ(SalaryRows("7777"), 0);
}

// The required-value message is answered by the keyboard, which is then in
// the field; the form saves once it is filled.
TEST_F(Desktop, ARequiredValueMissingHoldsTheKeyboardInItsField) {
  ASSERT_TRUE(SaveTableSettings("EMP", "", '1', '0', ' '));
  ASSERT_TRUE(SaveFieldSetting("EMP", "?EMP:TELEFONO", "", "", "00100"));
  LogIn();
  clerk_.In(kMenuTitle).ClickRow(kMenuList, "Empleados", true);
  clerk_.In("Empleados").ClickRow("?BROWSE:1", "1004", true);
  clerk_.In("Registro de Empleados")
      .Click("?EMP:TELEFONO")
      .Key(Qt::Key_A, Qt::ControlModifier)
      .Key(Qt::Key_Backspace)
      .Click("?OK");
  clerk_.Message("Falta un dato requerido.").Key(Qt::Key_Return);
  clerk_.In("Registro de Empleados").ExpectKeyboardOn("?EMP:TELEFONO").Type("6010000001").Click("?OK");
  clerk_.In("Empleados").Key(Qt::Key_Escape);
  clerk_.In(kMenuTitle).Click("?Salir");
  EXPECT_EQ(Run(), kExitOk);
  ASSERT_TRUE(StoredEmployee("1004"));
  EXPECT_EQ(CLIP(EMP.TELEFONO.str()), "6010000001");
}

// The menu stays within reach over an open procedure: the salary history
// opens from it over the employees, and its insert writes the row; the menu
// does not end the program under them.
TEST_F(Desktop, AddsASalaryRowFromTheMenuWhileTheEmployeesStayOpen) {
  int before = SalaryRows("1004");
  LogIn();
  clerk_.In(kMenuTitle).ClickRow(kMenuList, "Empleados", true);
  clerk_.In("Empleados").ClickRow("?BROWSE:1", "1004").Click("?BUTTON8");
  clerk_.In("Datos Complementarios para Empleado").Key(Qt::Key_Escape);
  clerk_.In("Empleados").Reach(kMenuTitle).Click("?Salir");
  clerk_.Message("Cierre primero las ventanas abiertas.").Key(Qt::Key_Return);
  clerk_.In("Empleados").Reach(kMenuTitle).ClickRow(kMenuList, "Hístoria Salarial", true);
  clerk_.In("Hístoria Salarial")
      .Check([](QWidget* w) {
        EXPECT_EQ(Text(w, "?GLO:EMPLEADO"), "1004");
        EXPECT_EQ(Text(w, "?GLO:NOMBRE"), "Peña Ramírez Ana Lucía");
      })
      .Click("?Insert:2");
  clerk_.In("Registro de Historia Salarial")
      .ExpectKeyboardOn("?HSL:F_AUMENTO")
      .Type("01.03.2026")
      .Key(Qt::Key_Tab)
      .Click("?HSL:SALARIO")
      .Key(Qt::Key_A, Qt::ControlModifier)
      .Type("4500000")
      .Click("?OK");
  clerk_.In("Hístoria Salarial")
      .ExpectKeyboardOn("?Browse:1")
      .Check([](QWidget* w) { EXPECT_EQ(ChosenCell(w, "?Browse:1", 2), "01.03.2026"); })
      .Click("?Close");
  clerk_.In("Empleados").Key(Qt::Key_Escape);
  clerk_.In(kMenuTitle).Click("?Salir");
  EXPECT_EQ(Run(), kExitOk);
  EXPECT_EQ(SalaryRows("1004"), before + 1);
}

}  // namespace
}  // namespace kper::host
