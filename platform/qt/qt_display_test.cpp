/*
 * Plays the clerk against QtDisplay: each test builds a window model, opens it as real widgets and
 * checks both what the widgets show and what comes back as actions and events. The fixture's Clerk
 * carries most of the work. It queues the clerk's steps on a zero timer, lets WaitAction's loop
 * run them, and applies each action to the model until the closing Esc. The steps run in one go,
 * before any of their actions is applied, so a check on the result of an action belongs after
 * Clerk returns or in a later Clerk call. Dialogs are answered the same way, by a timer that fires
 * inside their own loop.
 */
#include "platform/qt/qt_display.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QValidator>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "platform/qt/key_map.h"
#include "platform/qt/list_model.h"
#include "platform/ui/keycodes.h"

namespace kper::ui {
namespace {

using K = ClerkAction::Kind;

// A page of a browse's queue: code, surname, date joined, salary, a hidden key.
class EmployeeRows : public ListSource {
 public:
  // Cells hold raw values as text; the pictures in the format turn them into what is shown.
  // "80000" under @d6. becomes "09.01.2020", and "2345678.5" under @n15.2 becomes "2,345,678.50".
  // The member is public so that a test can change the rows between two loads.
  std::vector<std::array<std::string, 5>> rows = {
      {"0001", "Peña Gómez", "80000", "1500000", "a"},
      {"0002", "Ñúñez", "80100", "2345678.5", "b"},
      {"0003", "O'Brien <b>", "0", "0", "c"},  // no date, a zero salary, a text that looks like markup
  };
  std::size_t Rows() const override { return rows.size(); }
  // Rows count from 0 but columns from 1: Cell(0, 2) reads rows[0][1], "Peña Gómez". Nothing is
  // range-checked, so the column must be 1 to 5 and the row below Rows().
  std::string Cell(std::size_t row, int column) const override {
    return rows[row][static_cast<std::size_t>(column - 1)];
  }
  CellColors Colors(std::size_t row, int) const override {
    CellColors c;
    // Red sits in the low byte: 8454143 is 0x80FFFF, so red 255, green 255, blue 128, the QColor
    // the layout test expects. The other rows keep the default CellColors, which the model reports
    // as no background at all.
    if (row == 0) c.background = 8454143;  // light yellow
    return c;
  }
  // Neighbouring rows get different icons: rows 0 and 2 the "off" box, row 1 the "on" box.
  std::string CellIcon(std::size_t row, int) const override { return row % 2 ? "~BoxOn.ico" : "~BoxOff.ico"; }
};

// Five columns, each with its width, header between tildes and picture between at signs. The
// brackets put Apellido and Ingreso under the common header Empleado, whose 115 is their 70 + 45.
// The last column has width 0, and the table hides it while the model still counts it.
constexpr const char* kFormat =
    "40L(2)|MI*~Código~@s10@"
    "[70L(2)|M~Apellido~@s30@45C(2)|M~Ingreso~C(0)@d6.@](115)|M~Empleado~"
    "60D(12)|M~Salario~@n15.2@"
    "0L~Oculto~@s4@";

// The demonstration window: every control kind of the window model.
struct Demo {
  // The controls are bound to these members: an accepted entry writes straight into them, so a
  // Demo has to stay where it was built. They are declared before `w` and are therefore destroyed
  // after it.
  CString<21> code;
  CString<41> name;
  double salary = 1500000;
  // A day number: 80000 is 9 January 2020, shown as "09.01.2020" by @d6.
  Date joined = 80000;
  CString<2> sex;
  CString<2> active;
  CString<2> kind;
  long children = 2;
  CString<201> notes;
  EmployeeRows rows;

  Window w{"Registro de Empleados"};
  // The numbers the Add calls return. They index the window (`w[list]`), name the parent of later
  // controls and are what an action or event carries in its `field`.
  int sheet, tab1, tab2, code_prompt, code_entry, lookup, name_string, salary_entry, joined_entry, calendar, sex_list,
      active_check, group, option, fixed, term, children_spin, notes_box, photo, list, insert, note, ok, cancel, progress;

  Demo() {
    code = "0001";
    name = "Peña Gómez";
    sex = "F";
    active = "S";
    kind = "T";
    notes = "primera línea";
    // Parents come first, since each child is added with its parent's number: sheet, then tab,
    // then the controls on the tab.
    sheet = w.AddSheet("?CURRENTTAB");
    tab1 = w.AddTab("?TAB:1", "&Datos del Empleado", sheet);
    tab2 = w.AddTab("?TAB:2", "&Lista", sheet);
    // A prompt goes right before the control it names. The display pairs them: the entry becomes
    // the prompt's buddy, and the prompt turns bold when the entry is required.
    code_prompt = w.AddPrompt("?EMP:EMPLEADO:PROMPT", "&Empleado :", tab1);
    code_entry = w.AddEntry("?EMP:EMPLEADO", code, "@s20", tab1);
    // Added right after its entry, which is what puts the button on the entry's row, with the
    // display string that follows. The calendar button below stands beside the date for the same
    // reason.
    lookup = w.AddButton("?CallLookup", "...", "", tab1);
    name_string = w.AddString("?LOC:NOMBRE", name, "@s40", tab1);
    w.AddPrompt("?EMP:SALARIO:PROMPT", "&Salario :", tab1);
    salary_entry = w.AddEntry("?EMP:SALARIO", salary, "@n13.2", tab1);
    w.AddPrompt("?EMP:F_INGRESO:PROMPT", "&Ingreso :", tab1);
    joined_entry = w.AddEntry("?EMP:F_INGRESO", joined, "@d6.", tab1);
    calendar = w.AddButton("?Calendar", "C", "", tab1);
    w.AddPrompt("?EMP:SEXO:PROMPT", "Se&xo :", tab1);
    // Choices come in pairs, the text shown and, after #, the value stored: "F" in the variable
    // shows Femenino, and choosing Masculino stores "M".
    sex_list = w.AddDropList("?EMP:SEXO", sex, "Masculino|#M|Femenino|#F", tab1);
    // "S" is the value for checked and "N" for unchecked, so clicking the box, which starts
    // checked, stores "N".
    active_check = w.AddCheck("?EMP:ACTIVO", "Activo", active, "S", "N", tab1);
    w.AddPrompt("?EMP:HIJOS:PROMPT", "&Hijos :", tab1);
    children_spin = w.AddSpin("?EMP:HIJOS", children, "@n2", tab1);
    group = w.AddGroup("?GROUP1", "Contrato", tab1);
    // Nested three deep: the radios stand in the option, the option in the group, the group in the
    // tab. Disabling the group must therefore reach the radios, which a later test checks.
    option = w.AddOption("?EMP:TIPO", "Tipo", kind, group);
    fixed = w.AddRadio("?EMP:TIPO:RADIO1", "Fijo", "F", option);
    term = w.AddRadio("?EMP:TIPO:RADIO2", "Término", "T", option);
    w.AddPrompt("?EMP:NOTAS:PROMPT", "&Notas :", group);
    notes_box = w.AddTextBox("?EMP:NOTAS", notes, group);
    photo = w.AddImage("?FOTO", tab1);
    list = w.AddList("?List", kFormat, &rows, tab2);
    // Room for six rows while the source has three, so the rows never fill the list.
    w[list].items = 6;
    insert = w.AddButton("?Insert", "&Insertar", "", tab2);
    w.AddButton("?Change", "&Cambiar", "", tab2);
    progress = w.AddProgress("?Progress", tab2);
    w[progress].progress = 40;
    note = w.AddText("?NOTE", "Los campos en negrita son obligatorios");
    ok = w.AddButton("?OK", "&Aceptar", "Aceptar.ico");
    cancel = w.AddButton("?Cancel", "", "cancelar.ico");
    w.SetRequired(code_entry, true);
    w.SetStatus(1, "Registro de empleados");
    w.SetStatus(2, "Usuario: ADMIN");
    // Only alerted keys come back as kAlertKey: Alt+F12 does, Alt+F11 in the same window gives no
    // action.
    w.Alert(kAltF12);
    // Comes last, when every control exists, and formats the bound variables into what the
    // controls show. A variable changed later needs another ShowValues before the change is seen.
    w.ShowValues();
  }
};

// What one run of Clerk brought back. The kClose that ends the run is not among the actions, so a
// run that only looks at widgets leaves both vectors empty.
struct Outcome {
  std::vector<ClerkAction> actions;
  std::vector<Event> events;
};

class QtDisplayTest : public ::testing::Test {
 protected:
  // Runs before the first fixture, and so before its QtDisplay can make the QApplication, which
  // picks its platform when it is constructed. The final 0 keeps a platform already set in the
  // environment, for instance to watch the tests on a real screen.
  static void SetUpTestSuite() { setenv("QT_QPA_PLATFORM", "offscreen", 0); }

  // The open window of that title.
  static QWidget* View(const Window& w) {
    // Finds the window by its title, so windows open at the same time need different titles. After
    // SetTitle the match works only once a sync has passed the new title to the widget, as it has
    // by the time Clerk runs its steps. Null when no visible window has the title.
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->windowTitle() == QString::fromStdString(w.title())) return top;
    return nullptr;
  }
  template <typename T>
  T* Widget(const Window& w, const std::string& name) {
    // Each widget carries its control's name as its object name. The result is null when the
    // window is not open, the name is unknown or the widget is not a T, so asking for the wrong
    // class looks the same as a missing control.
    QWidget* view = View(w);
    return view ? view->findChild<T*>(QString::fromStdString(name)) : nullptr;
  }

  // Opens the window and waits until the desktop made it the active one, so
  // that focus moves as the clerk's would.
  void Open(Window& w) {
    display.Open(w);
    ASSERT_NE(View(w), nullptr);
    // The window system's focus, not only the platform's word: a window that
    // stands over another is activated a little later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == View(w)->windowHandle(); }));
  }

  // What the clerk does runs inside the window's loop; then the clerk presses
  // Esc. Every action before that is applied to the model, as the window's
  // loop would, and comes back with the events the model made of it.
  Outcome Clerk(Window& w, const std::function<void()>& steps) {
    // The zero timer fires only when an event loop runs, which is the one WaitAction starts. The
    // lambda holds references to `steps` and `w`, which stay valid because Clerk does not return
    // before the Esc has come through. An action in the middle of the steps asks the loop to quit,
    // but the lambda still runs to its end first.
    QTimer::singleShot(0, [&] {
      steps();
      // Looked up after the steps, because they usually move the focus; the window itself takes
      // the key when nothing has the focus.
      QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : View(w);
      // Without this key the last WaitAction would have nothing to return and would wait forever.
      QTest::keyClick(target, Qt::Key_Escape);
    });
    Outcome out;
    // The first wait runs all the steps; the later ones take the queued actions one by one without
    // starting a loop. Each WaitAction syncs the widgets first, so they follow the model as Apply
    // left it.
    while (true) {
      ClerkAction a = display.WaitAction(w);
      if (a.kind == K::kClose) break;
      w.Apply(a);
      out.actions.push_back(a);
      // Drained after each action, so the events stand in the order of the actions that caused
      // them.
      for (Event e; w.TakePosted(e);) out.events.push_back(e);
    }
    return out;
  }

  // A new display for every test. It becomes the current display for that test, which is how
  // MESSAGE reaches it, and gives the previous one back afterwards.
  QtDisplay display;
};

// The key must match too: without the last argument only an event whose keycode is 0 is found, so
// an alert key or a shifted header press has to be asked for with its key.
bool Has(const std::vector<Event>& events, EventKind kind, int field, int keycode = 0) {
  for (const Event& e : events)
    if (e.kind == kind && e.field == field && e.keycode == keycode) return true;
  return false;
}

// Where a widget stands in its window, as the clerk sees it.
QRect Where(const QWidget* w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }
// Compares vertical spans, not tops, since an entry and a button on one row may differ in height.
// QRect::bottom() is top + height - 1: spans 10 to 29 and 28 to 47 share a row, while 10 to 29 and
// 29 to 48, which meet in a single line of pixels, do not.
bool SameRow(const QWidget* a, const QWidget* b) {
  QRect x = Where(a), y = Where(b);
  return x.top() < y.bottom() && y.top() < x.bottom();
}
// The room is 1366 - 16 = 1350 by 768 - 80 = 688. The widget's size leaves out the desktop's frame
// and title, which those margins already allow for.
bool WithinTheRoom(const QWidget* top) {
  return top->width() <= kWindowRoomWidth && top->height() <= kWindowRoomHeight;
}

TEST_F(QtDisplayTest, LaysOutEveryControlKindFromTheModel) {
  Demo d;
  Open(d.w);
  // A failed ASSERT inside Open returns from Open only, so the view is checked again here before
  // its widgets are used.
  ASSERT_NE(View(d.w), nullptr);

  // No wait has run yet: QtDisplay::Open syncs the widgets itself, so the values are there at
  // once.
  EXPECT_EQ(Widget<QLineEdit>(d.w, "?EMP:EMPLEADO")->text(), "0001");
  EXPECT_EQ(Widget<QLineEdit>(d.w, "?EMP:EMPLEADO")->maxLength(), 20);
  EXPECT_EQ(Widget<QLineEdit>(d.w, "?EMP:SALARIO")->text(), "1,500,000.00");
  EXPECT_EQ(Widget<QLineEdit>(d.w, "?EMP:F_INGRESO")->text(), "09.01.2020");
  EXPECT_EQ(Widget<QLabel>(d.w, "?LOC:NOMBRE")->text(), "Peña Gómez");
  EXPECT_EQ(Widget<QComboBox>(d.w, "?EMP:SEXO")->currentText(), "Femenino");
  EXPECT_TRUE(Widget<QCheckBox>(d.w, "?EMP:ACTIVO")->isChecked());
  EXPECT_FALSE(Widget<QRadioButton>(d.w, "?EMP:TIPO:RADIO1")->isChecked());
  EXPECT_TRUE(Widget<QRadioButton>(d.w, "?EMP:TIPO:RADIO2")->isChecked());
  EXPECT_EQ(Widget<QGroupBox>(d.w, "?GROUP1")->title(), "Contrato");
  EXPECT_EQ(Widget<QPlainTextEdit>(d.w, "?EMP:NOTAS")->toPlainText(), "primera línea");
  EXPECT_EQ(Widget<QPushButton>(d.w, "?Cancel")->text(), "cancelar");  // no text: its icon's name

  // A required entry marks its prompt; the prompt is its entry's buddy.
  auto* prompt = Widget<QLabel>(d.w, "?EMP:EMPLEADO:PROMPT");
  EXPECT_TRUE(prompt->font().bold());
  EXPECT_EQ(prompt->buddy(), Widget<QLineEdit>(d.w, "?EMP:EMPLEADO"));
  EXPECT_FALSE(Widget<QLabel>(d.w, "?EMP:SALARIO:PROMPT")->font().bold());

  auto* tabs = Widget<QTabWidget>(d.w, "?CURRENTTAB");
  ASSERT_EQ(tabs->count(), 2);
  EXPECT_EQ(tabs->tabText(1), "&Lista");

  // The grid: prompt, entry, lookup button and display string on one row.
  auto same_row = [&](const char* a, const char* b) {
    // Taken as plain QWidget, so that the helper serves entries, buttons and labels alike.
    return SameRow(Widget<QWidget>(d.w, a), Widget<QWidget>(d.w, b));
  };
  EXPECT_TRUE(same_row("?EMP:EMPLEADO", "?CallLookup"));
  EXPECT_TRUE(same_row("?EMP:EMPLEADO", "?LOC:NOMBRE"));
  EXPECT_TRUE(same_row("?EMP:F_INGRESO", "?Calendar"));
  EXPECT_FALSE(same_row("?EMP:EMPLEADO", "?EMP:SALARIO"));
  // The window's own buttons stand in the bar at the bottom, below the sheet.
  EXPECT_GT(Widget<QWidget>(d.w, "?OK")->mapTo(View(d.w), QPoint(0, 0)).y(),
            tabs->mapTo(View(d.w), QPoint(0, tabs->height())).y());
  EXPECT_TRUE(View(d.w)->findChild<QStatusBar*>()->isVisible());

  // The list: columns in dialog units, the hidden column, headers, cells by their pictures.
  auto* table = Widget<QTableView>(d.w, "?List");
  QAbstractItemModel* m = table->model();
  ASSERT_EQ(m->rowCount(), 3);
  ASSERT_EQ(m->columnCount(), 5);
  // The format's 40 dialog units come out as 70 pixels, 1.75 pixels to the unit.
  EXPECT_EQ(table->columnWidth(0), 70);
  EXPECT_TRUE(table->isColumnHidden(4));
  EXPECT_EQ(m->headerData(1, Qt::Horizontal).toString(), "Apellido");
  EXPECT_EQ(m->index(0, 1).data().toString(), "Peña Gómez");
  EXPECT_EQ(m->index(0, 2).data().toString(), "09.01.2020");
  EXPECT_EQ(m->index(1, 3).data().toString(), "2,345,678.50");
  EXPECT_EQ(m->index(2, 1).data().toString(), "O'Brien <b>");
  // A date of 0 is no date: its picture writes an empty text, not a first day.
  EXPECT_EQ(m->index(2, 2).data().toString(), "");
  EXPECT_EQ(m->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 128));
  EXPECT_FALSE(m->index(1, 0).data(Qt::BackgroundRole).isValid());
  // The role's value may carry vertical flags as well; the mask leaves only the horizontal part to
  // compare.
  EXPECT_EQ(m->index(0, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignHorizontal_Mask,
            Qt::AlignRight);
  EXPECT_FALSE(m->index(0, 0).data(Qt::DecorationRole).value<QIcon>().isNull());

  QImage photo(60, 80, QImage::Format_RGB32);
  photo.fill(QColor(90, 120, 200));
  ASSERT_TRUE(photo.save("/tmp/kper_qt_demo_photo.png"));
  d.w[d.photo].image_file = "/tmp/kper_qt_demo_photo.png";  // a field set without Touch shows too
  // Screenshot syncs the window before it draws, which is how the image file just set reaches the
  // label without a wait.
  ASSERT_TRUE(display.Screenshot(d.w, "/tmp/kper_qt_demo_tab1.png"));
  EXPECT_FALSE(Widget<QLabel>(d.w, "?FOTO")->pixmap().isNull());
  // Selections count from 1: tab 2 is Qt's index 1 and row 2 is the model's row 1.
  d.w[d.sheet].selection = 2;
  d.w[d.list].selection = 2;
  d.w.Touch();
  ASSERT_TRUE(display.Screenshot(d.w, "/tmp/kper_qt_demo_tab2.png"));
  EXPECT_EQ(tabs->currentIndex(), 1);
  // This window was never opened, so Find returns null and Screenshot answers false before drawing
  // anything.
  EXPECT_FALSE(display.Screenshot(Window("Otra"), "/tmp/kper_qt_none.png"));
}

TEST_F(QtDisplayTest, WidgetsFollowTheModelBeforeEachWait) {
  Demo d;
  Open(d.w);
  // From here to the call of Clerk only the model changes. The widgets catch up in the Sync at the
  // start of WaitAction, before the loop runs the steps that check them.
  d.w.Hide(d.lookup);
  d.w.Disable(d.salary_entry);
  d.w.SetReadOnly(d.joined_entry, true);
  d.w.SetRequired(d.joined_entry, true);
  d.w.SetRequired(d.code_entry, false);
  d.w.SetText(d.code_prompt, "&Código :");
  d.w.SetText(d.group, "Contrato vigente");
  d.w.SetText(d.ok, "&Seguir");
  d.w.SetTitle("Registro de Empleados - Cambio");
  d.w.Hide(d.tab2);
  d.w.Disable(d.group);
  d.w.SetStatus(2, "Usuario: CLERK");
  d.salary = 2000000;
  // Refreshes a single control from its variable; the other controls keep what they show.
  d.w.ShowValues(d.salary_entry);
  d.kind = "X";  // none of the radios
  d.w.ShowValues(d.option);
  d.name = "Peña Gómez de la Santísima Trinidad y Ruiz";  // wider than the display shows
  d.w.ShowValues(d.name_string);
  // Moves the model's focus to the spin, which the check on focusWidget below relies on.
  d.w.Select(d.children_spin);

  Outcome out = Clerk(d.w, [&] {
    // isHidden() is true only for a widget hidden itself, not for one that merely stands on a page
    // out of sight, so it tests the hiding and not the current tab.
    EXPECT_TRUE(Widget<QPushButton>(d.w, "?CallLookup")->isHidden());
    EXPECT_FALSE(Widget<QLineEdit>(d.w, "?EMP:SALARIO")->isEnabled());
    EXPECT_EQ(Widget<QLineEdit>(d.w, "?EMP:SALARIO")->text(), "2,000,000.00");
    EXPECT_TRUE(Widget<QLineEdit>(d.w, "?EMP:F_INGRESO")->isReadOnly());
    EXPECT_TRUE(Widget<QLabel>(d.w, "?EMP:F_INGRESO:PROMPT")->font().bold());
    EXPECT_FALSE(Widget<QLabel>(d.w, "?EMP:EMPLEADO:PROMPT")->font().bold());
    EXPECT_EQ(Widget<QLabel>(d.w, "?EMP:EMPLEADO:PROMPT")->text(), "&Código :");
    EXPECT_EQ(Widget<QGroupBox>(d.w, "?GROUP1")->title(), "Contrato vigente");
    EXPECT_EQ(Widget<QPushButton>(d.w, "?OK")->text(), "&Seguir");
    // A hidden tab stays in the sheet with its index; only its visibility changes, so index 1 is
    // still the second tab.
    EXPECT_FALSE(Widget<QTabWidget>(d.w, "?CURRENTTAB")->isTabVisible(1));
    // What stands in a disabled group is disabled with it.
    EXPECT_FALSE(Widget<QRadioButton>(d.w, "?EMP:TIPO:RADIO1")->isEnabled());
    EXPECT_FALSE(Widget<QRadioButton>(d.w, "?EMP:TIPO:RADIO1")->isChecked());
    EXPECT_FALSE(Widget<QRadioButton>(d.w, "?EMP:TIPO:RADIO2")->isChecked());
    // Status zones count from 1, the labels found from 0: zone 2 is label 1.
    EXPECT_EQ(View(d.w)->findChild<QStatusBar*>()->findChildren<QLabel*>().at(1)->text(), "Usuario: CLERK");
    EXPECT_EQ(QApplication::focusWidget(), Widget<QWidget>(d.w, "?EMP:HIJOS"));
    // A display keeps its width: what does not fit is cut short, whole in its tip.
    auto* name = Widget<QLabel>(d.w, "?LOC:NOMBRE");
    EXPECT_TRUE(name->text().startsWith("Peña Gómez")) << name->text().toStdString();
    // 0x2026 is the ellipsis character that marks the cut; the tool tip keeps the whole contents.
    EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << name->text().toStdString();
    EXPECT_EQ(name->toolTip().toStdString(), d.w[d.name_string].contents);
  });
  // Bringing the widgets in line with the model must not look like the clerk's work: values, tabs
  // and focus all changed, and no action may come of it.
  EXPECT_TRUE(out.actions.empty());

  // What the security passes hid stays hidden whatever the layout does later.
  d.w.SecurityHide(d.insert);
  // Unhide undoes Hide but not SecurityHide: the button stays hidden while the tab, hidden the
  // ordinary way, comes back.
  d.w.Unhide(d.insert);
  d.w.Unhide(d.tab2);
  d.w.Enable(d.salary_entry);
  Clerk(d.w, [&] {
    EXPECT_TRUE(Widget<QPushButton>(d.w, "?Insert")->isHidden());
    EXPECT_TRUE(Widget<QTabWidget>(d.w, "?CURRENTTAB")->isTabVisible(1));
    EXPECT_TRUE(Widget<QLineEdit>(d.w, "?EMP:SALARIO")->isEnabled());
  });
}

// The whole of a line edit's text shows, unscrolled: from the start of the
// text to its end the cursor moves by the text's full width. (Painted first:
// the edit scrolls its text when it paints.)
bool ShowsWhole(QLineEdit* edit) {
  edit->home(false);
  (void)edit->grab();
  int start = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  edit->end(false);
  (void)edit->grab();
  int end = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  // If the text did not fit, the edit would scroll and keep the cursor inside its frame, so the
  // distance would be shorter than the text. With a text 84 pixels wide the cursor must travel at
  // least 83; an edit with room for only 70 falls short. The one pixel allows for rounding.
  return end - start >= edit->fontMetrics().horizontalAdvance(edit->text()) - 1;
}

// Entries and display strings are as wide as their pictures' values,
// whatever the style puts around the text; a width of the entry's own limits
// only the typing (a number of nine typed digits shows with its separators).
TEST_F(QtDisplayTest, AnEntryShowsItsPicturesWholeValue) {
  CString<13> phone;
  phone = "310795067612";
  CString<13> letters;
  letters = "0123456789AB";
  long profession = 123456789;
  // The values fill their pictures to the last place: "-1,234,567,890" is 14 characters for @n-14,
  // and the next one, "-123,456,789.01", is 15 for @n-15.2. A shorter value would fit an entry
  // that is too narrow and prove nothing.
  double balance = -1234567890;
  double variable = -123456789.01;
  Date joined = 80000;
  long days = 999;
  Window w{"Anchos"};
  w.AddPromptedEntry("?CELULAR", "Celular :", phone, "@s12");
  w.AddPromptedEntry("?LETRAS", "Letras :", letters, "@s12");
  // The 9 limits the digits typed, not the width: the value shows as "123,456,789", eleven
  // characters, and has to fit whole.
  w.AddPromptedEntry("?IDPROFESION", "Profesion :", profession, "@n14B", 0, 9);
  w.AddPromptedEntry("?SLD_CCF", "Saldo :", balance, "@n-14");
  w.AddPromptedEntry("?VAR", "Variable :", variable, "@n-15.2");
  w.AddPromptedEntry("?FECHA", "Fecha :", joined, "@d6.");
  w.AddSpin("?DIAS", days, "@n3");
  // The same values as display strings: digits are wider than the average letter.
  w.AddString("?S:LETRAS", letters, "@s12");
  w.AddString("?S:SLD_CCF", balance, "@n-14");
  w.AddString("?S:FECHA", joined, "@d6.");
  w.AddButton("?OK", "&Aceptar");
  w.ShowValues();

  // The styles at hand, and one whose entries pad their text as some desktop themes do.
  const struct {
    const char* style;
    const char* sheet;
  } looks[] = {{"Fusion", ""}, {"Windows", ""}, {"Fusion", "QLineEdit, QLabel { padding: 1px 10px; }"}};
  // Style and style sheet belong to the whole application, so the name is kept here and both are
  // put back at the end for the tests that follow.
  const QString style = QApplication::style()->name();
  for (const auto& look : looks) {
    SCOPED_TRACE(std::string(look.style) + " " + look.sheet);
    // Set before the window opens, so that its layout measures the entries with this look. The
    // padded sheet takes 20 pixels from each entry's width, 10 on either side.
    QApplication::setStyle(QString::fromLatin1(look.style));
    qApp->setStyleSheet(QString::fromLatin1(look.sheet));
    display.Open(w);
    ASSERT_NE(View(w), nullptr);
    for (const char* entry : {"?CELULAR", "?LETRAS", "?IDPROFESION", "?SLD_CCF", "?VAR", "?FECHA"}) {
      auto* edit = Widget<QLineEdit>(w, entry);
      ASSERT_NE(edit, nullptr) << entry;
      EXPECT_TRUE(ShowsWhole(edit)) << entry << " «" << edit->text().toStdString() << "» in " << edit->width();
    }
    auto* nine = Widget<QLineEdit>(w, "?IDPROFESION");
    EXPECT_EQ(nine->text(), "123,456,789");
    ASSERT_NE(nine->validator(), nullptr);
    QString ten = "1234567890";
    int pos = 0;
    // Invalid, rather than Intermediate, makes a line edit refuse the keystroke, so a tenth digit
    // cannot be typed at all.
    EXPECT_EQ(nine->validator()->validate(ten, pos), QValidator::Invalid);
    EXPECT_EQ(Widget<QLineEdit>(w, "?CELULAR")->maxLength(), 12);
    EXPECT_EQ(Widget<QLineEdit>(w, "?SLD_CCF")->text(), "-1,234,567,890");
    EXPECT_EQ(Widget<QLineEdit>(w, "?VAR")->text(), "-123,456,789.01");
    for (const char* display : {"?S:LETRAS", "?S:SLD_CCF", "?S:FECHA"}) {
      auto* label = Widget<QLabel>(w, display);
      ASSERT_NE(label, nullptr) << display;
      // The text must equal the model's contents, since a display too narrow would show it cut;
      // the width check after it confirms that the label has room for it.
      EXPECT_EQ(label->text().toStdString(), w[w.Feq(display)].contents) << display;
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width()) << display;
    }
    auto* spin = Widget<QWidget>(w, "?DIAS")->findChild<QLineEdit*>();
    ASSERT_NE(spin, nullptr);
    EXPECT_TRUE(ShowsWhole(spin)) << spin->width();
    // Closed in every round so that the next look builds its widgets anew; opening a window that
    // is already open only syncs and raises it.
    display.Close(w);
  }
  qApp->setStyleSheet(QString());
  QApplication::setStyle(style);
}

// Clicking the button that leaves the window abandons the field: the wrong
// date typed there is neither checked nor refused, and the press comes through.
TEST_F(QtDisplayTest, GoingToTheCancelButtonDoesNotLeaveTheField) {
  Demo d;
  // This flag is what lets the button abandon the field. Leaving for another control would send
  // kLeave for the entry, and the impossible date would be refused.
  d.w[d.cancel].cancels = true;
  Open(d.w);
  Outcome out = Clerk(d.w, [&] {
    auto* edit = Widget<QLineEdit>(d.w, "?EMP:F_INGRESO");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "31.02.2020");
    QTest::mouseClick(Widget<QPushButton>(d.w, "?Cancel"), Qt::LeftButton);
  });
  // The typing itself may still come back as kType actions; what must be missing is the kLeave
  // that would have the date checked.
  for (const ClerkAction& a : out.actions) EXPECT_FALSE(a.kind == K::kLeave && a.field == d.joined_entry);
  EXPECT_TRUE(Has(out.events, EventKind::kAccepted, d.cancel));
  EXPECT_FALSE(Has(out.events, EventKind::kRejected, d.joined_entry));
  EXPECT_EQ(d.joined, Date(80000));
}

TEST_F(QtDisplayTest, TypingAndLeavingAnEntryIsAccepted) {
  Demo d;
  Open(d.w);
  Outcome out = Clerk(d.w, [&] {
    auto* edit = Widget<QLineEdit>(d.w, "?EMP:EMPLEADO");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "0042");
    QTest::keyClick(edit, Qt::Key_Tab);
  });
  // One kType for each key, with the whole text so far, then the kLeave: "0", "00", "004", "0042",
  // leave. The selectAll before the typing makes the first key replace "0001" instead of adding to
  // it.
  ASSERT_EQ(out.actions.size(), 5u);
  EXPECT_EQ(out.actions[3].kind, K::kType);
  EXPECT_EQ(out.actions[3].text, "0042");
  EXPECT_EQ(out.actions[4].kind, K::kLeave);
  EXPECT_EQ(out.actions[4].field, d.code_entry);
  EXPECT_TRUE(Has(out.events, EventKind::kAccepted, d.code_entry));
  EXPECT_EQ(d.code, "0042");

  // Enter leaves the field too; the entry then shows the value as its picture writes it.
  out = Clerk(d.w, [&] {
    auto* edit = Widget<QLineEdit>(d.w, "?EMP:SALARIO");
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, "2500000");
    QTest::keyClick(edit, Qt::Key_Return);
  });
  EXPECT_TRUE(Has(out.events, EventKind::kAccepted, d.salary_entry));
  EXPECT_EQ(d.salary, 2500000);
  // In a Clerk call of its own, because the entry gets its formatted text from the sync that
  // follows Apply, after the typing steps are over.
  Clerk(d.w, [&] { EXPECT_EQ(Widget<QLineEdit>(d.w, "?EMP:SALARIO")->text(), "2,500,000.00"); });

  // A text that is not a date is refused: the variable keeps its value.
  out = Clerk(d.w, [&] {
    auto* edit = Widget<QLineEdit>(d.w, "?EMP:F_INGRESO");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, "31.02.2024");
    QTest::keyClick(edit, Qt::Key_Return);
  });
  EXPECT_TRUE(Has(out.events, EventKind::kRejected, d.joined_entry));
  EXPECT_EQ(d.joined.day_number(), 80000);

  // The spin's arrow steps the value and types it.
  out = Clerk(d.w, [&] {
    auto* spin = Widget<QWidget>(d.w, "?EMP:HIJOS");
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_Up);
    QTest::keyClick(spin, Qt::Key_Return);
  });
  // The arrow steps the initial 2 to 3, and Return leaves the spin so that the value is accepted.
  EXPECT_EQ(d.children, 3);
}

TEST_F(QtDisplayTest, ButtonsChoicesTabsRowsAndKeysComeBackAsActions) {
  Demo d;
  Open(d.w);
  Outcome out = Clerk(d.w, [&] {
    QTest::mouseClick(Widget<QPushButton>(d.w, "?OK"), Qt::LeftButton);
    auto* combo = Widget<QComboBox>(d.w, "?EMP:SEXO");
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Up);  // Femenino to Masculino
    QTest::mouseClick(Widget<QCheckBox>(d.w, "?EMP:ACTIVO"), Qt::LeftButton);
    QTest::mouseClick(Widget<QRadioButton>(d.w, "?EMP:TIPO:RADIO1"), Qt::LeftButton);
    auto* edit = Widget<QLineEdit>(d.w, "?EMP:EMPLEADO");
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F12, Qt::AltModifier);
    QTest::keyClick(edit, Qt::Key_F11, Qt::AltModifier);  // not alerted: no action
  });
  EXPECT_TRUE(Has(out.events, EventKind::kAccepted, d.ok));
  EXPECT_TRUE(Has(out.events, EventKind::kAccepted, d.sex_list));
  EXPECT_EQ(d.sex, "M");
  EXPECT_TRUE(Has(out.events, EventKind::kAccepted, d.active_check));
  EXPECT_EQ(d.active, "N");
  EXPECT_TRUE(Has(out.events, EventKind::kAccepted, d.option));
  EXPECT_EQ(d.kind, "F");
  EXPECT_TRUE(Has(out.events, EventKind::kAlertKey, d.code_entry, kAltF12));
  EXPECT_FALSE(Has(out.events, EventKind::kAlertKey, d.code_entry, kAltF11));

  // Switched in a run of its own: the rows clicked below must be on the visible page, and the
  // model learns of the new tab only when the action is applied.
  out = Clerk(d.w, [&] {
    QTabBar* bar = Widget<QTabWidget>(d.w, "?CURRENTTAB")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  });
  EXPECT_TRUE(Has(out.events, EventKind::kNewSelection, d.sheet));
  EXPECT_EQ(d.w[d.sheet].selection, 2);

  auto* table = Widget<QTableView>(d.w, "?List");
  // Works out the point when it is called, not when it is defined, since a row's place depends on
  // the layout at that moment. visualRect is in viewport coordinates, so the clicks go to the
  // viewport and not to the table.
  auto row_point = [&](int row) { return table->visualRect(table->model()->index(row, 1)).center(); };
  out = Clerk(d.w, [&] { QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row_point(1)); });
  EXPECT_TRUE(Has(out.events, EventKind::kNewSelection, d.list));
  EXPECT_EQ(d.w[d.list].selection, 2);

  out = Clerk(d.w, [&] {
    EXPECT_EQ(table->currentIndex().row(), 1);
    // A double click is a click, then the second press.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row_point(2));
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row_point(2));
  });
  ASSERT_FALSE(out.actions.empty());
  EXPECT_EQ(out.actions.back().kind, K::kDoubleClickRow);
  // Rows in actions count from 1: the view's row 2 comes back as 3.
  EXPECT_EQ(out.actions.back().row, 3);
  EXPECT_TRUE(Has(out.events, EventKind::kAccepted, d.list));

  out = Clerk(d.w, [&] {
    QHeaderView* header = table->horizontalHeader();
    int x = header->sectionViewportPosition(3) + 5;
    // Aims at the lower part of the header, where the columns' own titles stand; the groups in the
    // format give the header a second row above them. Section 3, five pixels in, is Salario and
    // comes back as column 4, with the modifier and the button together in `key`.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(x, header->height() - 4));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() - 4));
  });
  ASSERT_EQ(out.actions.size(), 2u);
  EXPECT_EQ(out.actions[0].kind, K::kHeaderClick);
  EXPECT_EQ(out.actions[0].column, 4);
  EXPECT_EQ(out.actions[0].key, kShiftMouseLeft);
  EXPECT_EQ(out.actions[1].key, 0);
  EXPECT_TRUE(Has(out.events, EventKind::kHeaderPressed, d.list, kShiftMouseLeft));
}

// A form of many fields on two tabs: the first far too tall for one column,
// the second of ten entries; a code with its lookup button and description.
struct TallForm {
  // Bound to the entries like the fields of Demo. The constructor uses rows_on_first + 10 of
  // these, so rows_on_first may be 50 at most.
  std::array<long, 60> numbers{};
  CString<6> city;
  CString<26> city_name;
  Window w{"Registro Largo"};
  int sheet, tab1, tab2, city_entry, city_lookup, city_display;
  std::vector<int> first, second;  // the entries of each tab

  explicit TallForm(int rows_on_first = 32) {
    city = "11001";
    city_name = "Bogotá, D.C.";
    sheet = w.AddSheet("?CURRENTTAB");
    tab1 = w.AddTab("?TAB:1", "Datos", sheet);
    tab2 = w.AddTab("?TAB:2", "Variables", sheet);
    w.AddPrompt("?CIUDAD:PROMPT", "Ciudad :", tab1);
    city_entry = w.AddEntry("?CIUDAD", city, "@s5", tab1);
    city_lookup = w.AddButton("?CallLookup:1", "...", "", tab1);
    city_display = w.AddString("?LOC:DSCCIUDAD", city_name, "@s25", tab1);
    for (int i = 0; i < rows_on_first + 10; ++i) {
      // With the default 32, ?CAMPO1 to ?CAMPO32 go to the first tab and ?CAMPO33 to ?CAMPO42 to
      // the second; the names run on across both.
      int tab = i < rows_on_first ? tab1 : tab2;
      std::string name = "?CAMPO" + std::to_string(i + 1);
      w.AddPrompt(name + ":PROMPT", "Campo número " + std::to_string(i + 1) + " :", tab);
      (tab == tab1 ? first : second).push_back(w.AddEntry(name, numbers[static_cast<std::size_t>(i)], "@n9", tab));
    }
    w.AddButton("?OK", "&Aceptar");
    w.ShowValues();
  }
};

TEST_F(QtDisplayTest, ATallFormTakesColumnsToFitTheScreen) {
  TallForm f;
  Open(f.w);
  QWidget* top = View(f.w);
  EXPECT_TRUE(WithinTheRoom(top)) << top->width() << "x" << top->height();
  EXPECT_EQ(top->findChild<QScrollArea*>(), nullptr);  // columns were enough
  auto entry = [&](int feq) { return Widget<QWidget>(f.w, f.w[feq].name); };

  // The rows run down the first column and on into the next, in order.
  std::set<int> lefts;
  // Each pair of neighbours either goes down within one column or moves right to the next. An
  // entry placed to the left of the one before it, or above it in the same column, fails.
  for (std::size_t i = 0; i + 1 < f.first.size(); ++i) {
    QRect a = Where(entry(f.first[i])), b = Where(entry(f.first[i + 1]));
    lefts.insert(a.left());
    if (a.left() == b.left()) EXPECT_LT(a.top(), b.top()) << f.w[f.first[i + 1]].name;
    else EXPECT_LT(a.left(), b.left()) << f.w[f.first[i + 1]].name;
  }
  // Each distinct left edge is a column of entries, so two or more mean the form was really split.
  EXPECT_GE(lefts.size(), 2u);
  // The description stands beside its own entry, the lookup button between.
  EXPECT_TRUE(SameRow(entry(f.city_entry), entry(f.city_display)));
  EXPECT_TRUE(SameRow(entry(f.city_entry), entry(f.city_lookup)));
  EXPECT_FALSE(SameRow(entry(f.first[0]), entry(f.city_display)));

  // The tabs of a sheet take the same columns: ten entries are two columns of five.
  Clerk(f.w, [&] {
    QTabBar* bar = Widget<QTabWidget>(f.w, "?CURRENTTAB")->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
  });
  // A second run, after the click on the tab has been applied and synced, so that the page is
  // shown and its geometry is real.
  Clerk(f.w, [&] {
    for (int i = 0; i < 5; ++i) {
      QWidget* left = entry(f.second[static_cast<std::size_t>(i)]);
      // The first column holds entries 0 to 4 and the second 5 to 9, so ?CAMPO33 stands beside
      // ?CAMPO38.
      QWidget* right = entry(f.second[static_cast<std::size_t>(i + 5)]);
      EXPECT_TRUE(SameRow(left, right)) << i;
      EXPECT_EQ(Where(left).left(), Where(entry(f.second[0])).left()) << i;
      EXPECT_EQ(Where(right).left(), Where(entry(f.second[5])).left()) << i;
      EXPECT_LT(Where(left).right(), Where(right).left()) << i;
    }
  });
}

TEST_F(QtDisplayTest, WhatColumnsCannotFitShowsFewerListRowsThenScrolls) {
  // A short form stays in one column.
  TallForm small(4);
  Open(small.w);
  EXPECT_EQ(Where(Widget<QWidget>(small.w, "?CAMPO1")).left(), Where(Widget<QWidget>(small.w, "?CAMPO4")).left());
  display.Close(small.w);

  // A list of forty rows at once shows fewer, and the window fits.
  EmployeeRows rows;
  Window browse("Lista Larga");
  browse.AddImage("?FOTO");
  int list = browse.AddList("?List", kFormat, &rows);
  browse[list].items = 40;
  browse.AddButton("?Close", "&Salir");
  Open(browse);
  auto* table = Widget<QTableView>(browse, "?List");
  EXPECT_TRUE(WithinTheRoom(View(browse)));
  // Whole rows in view: the integer division drops a last row that shows only in part.
  int shown = table->viewport()->height() / table->verticalHeader()->defaultSectionSize();
  EXPECT_GE(shown, 5);
  EXPECT_LT(shown, 40);
  display.Close(browse);

  // A group of a hundred fields cannot be split: the body scrolls within the room.
  std::array<long, 100> numbers{};
  Window group_form("Grupo Largo");
  int group = group_form.AddGroup("?GROUP1", "Datos");
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    std::string name = "?CAMPO" + std::to_string(i + 1);
    group_form.AddPrompt(name + ":PROMPT", "Campo :", group);
    group_form.AddEntry(name, numbers[i], "@n9", group);
  }
  Open(group_form);
  EXPECT_TRUE(WithinTheRoom(View(group_form)));
  auto* scroll = View(group_form)->findChild<QScrollArea*>();
  ASSERT_NE(scroll, nullptr);
  // The contents are taller than the part in view, so the scroll area is really needed and not
  // just present.
  EXPECT_GT(scroll->widget()->height(), scroll->viewport()->height());
}

TEST_F(QtDisplayTest, EnterMovesToTheNextEntryAndTabPassesTheLookupButtons) {
  Demo d;
  Open(d.w);
  for (const char* button : {"?CallLookup", "?Calendar"})
    EXPECT_FALSE(Widget<QPushButton>(d.w, button)->focusPolicy() & Qt::TabFocus) << button;
  EXPECT_TRUE(Widget<QPushButton>(d.w, "?OK")->focusPolicy() & Qt::TabFocus);

  // Noted while the steps run and compared afterwards, because later steps and the closing Esc can
  // move the focus again.
  QWidget* after_code = nullptr;
  QWidget* after_salary = nullptr;
  QWidget* after_joined = nullptr;
  Outcome out = Clerk(d.w, [&] {
    auto* code = Widget<QLineEdit>(d.w, "?EMP:EMPLEADO");
    code->setFocus();
    code->selectAll();
    QTest::keyClicks(code, "0042");
    QTest::keyClick(code, Qt::Key_Return);  // past the lookup button beside it
    after_code = QApplication::focusWidget();
    QTest::keyClick(after_code, Qt::Key_Tab);
    after_salary = QApplication::focusWidget();
    // Qt tells the keypad's Enter from Return by a key code and a modifier of its own; both have
    // to move on to the next entry.
    QTest::keyClick(after_salary, Qt::Key_Enter, Qt::KeypadModifier);  // past the calendar button
    after_joined = QApplication::focusWidget();
  });
  EXPECT_EQ(after_code, Widget<QWidget>(d.w, "?EMP:SALARIO"));
  EXPECT_EQ(after_salary, Widget<QWidget>(d.w, "?EMP:F_INGRESO"));
  EXPECT_EQ(after_joined, Widget<QWidget>(d.w, "?EMP:SEXO"));
  EXPECT_TRUE(Has(out.events, EventKind::kAccepted, d.code_entry));
  EXPECT_EQ(d.code, "0042");

  // The mouse still reaches a lookup button.
  out = Clerk(d.w, [&] { QTest::mouseClick(Widget<QPushButton>(d.w, "?CallLookup"), Qt::LeftButton); });
  EXPECT_TRUE(Has(out.events, EventKind::kAccepted, d.lookup));
}

TEST_F(QtDisplayTest, AWindowOpenedForViewingShowsItsEntriesReadOnly) {
  Demo d;
  // Set before the window opens, so that the widgets are read-only from their first sync.
  d.w.SetViewOnly(true);
  Open(d.w);
  Outcome out = Clerk(d.w, [&] {
    for (const char* entry : {"?EMP:EMPLEADO", "?EMP:SALARIO", "?EMP:F_INGRESO"}) {
      auto* edit = Widget<QLineEdit>(d.w, entry);
      EXPECT_TRUE(edit->isReadOnly()) << entry;
      // The field takes the colour of the window behind it, so the clerk sees that nothing can be
      // typed there.
      EXPECT_EQ(edit->palette().color(QPalette::Base), edit->palette().color(QPalette::Window)) << entry;
    }
    EXPECT_TRUE(Widget<QPlainTextEdit>(d.w, "?EMP:NOTAS")->isReadOnly());
    // A combo box and a check box have no read-only state in Qt, so they are disabled instead. The
    // lookup button stays enabled and still answers a click.
    EXPECT_FALSE(Widget<QComboBox>(d.w, "?EMP:SEXO")->isEnabled());
    EXPECT_FALSE(Widget<QCheckBox>(d.w, "?EMP:ACTIVO")->isEnabled());
    EXPECT_TRUE(Widget<QPushButton>(d.w, "?CallLookup")->isEnabled());
    auto* code = Widget<QLineEdit>(d.w, "?EMP:EMPLEADO");
    code->setFocus();
    QTest::keyClicks(code, "99");
    QTest::mouseClick(Widget<QPushButton>(d.w, "?CallLookup"), Qt::LeftButton);
  });
  EXPECT_EQ(d.code, "0001");
  EXPECT_TRUE(Has(out.events, EventKind::kAccepted, d.lookup));
  // Nor does the model take a value the clerk could not have typed.
  EXPECT_FALSE(d.w.Apply({K::kType, d.code_entry, "0099"}));
  // Apply is called directly, past the widgets: the model itself turns the choice down, returns
  // false and leaves the variable alone.
  EXPECT_FALSE(d.w.Apply({K::kChoose, d.sex_list, "Masculino"}));
  EXPECT_EQ(d.sex, "F");
}

TEST_F(QtDisplayTest, TheSortedColumnShowsItsArrow) {
  Demo d;
  d.w[d.sheet].selection = 2;
  Open(d.w);
  QHeaderView* header = Widget<QTableView>(d.w, "?List")->horizontalHeader();
  EXPECT_FALSE(header->isSortIndicatorShown());
  // `column` counts from 1 as in the model, and 0 stands for no sorting; the header's section is
  // one less, so column 4 is section 3.
  struct Case {
    int column;
    bool descending;
  };
  // The order matters: the last case comes after a sorted one, so it proves that the arrow goes
  // away again.
  for (Case c : {Case{2, false}, Case{2, true}, Case{4, false}, Case{0, false}}) {
    d.w[d.list].sort_column = c.column;
    d.w[d.list].sort_descending = c.descending;
    d.w.Touch();
    Clerk(d.w, [&] {
      EXPECT_EQ(header->isSortIndicatorShown(), c.column > 0) << c.column;
      // Leaves only these steps; Clerk still presses Esc, and the loop goes on.
      if (c.column == 0) return;
      EXPECT_EQ(header->sortIndicatorSection(), c.column - 1);
      EXPECT_EQ(header->sortIndicatorOrder(), c.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
  }
}

TEST_F(QtDisplayTest, ListKeysPastTheRowsScrollTheBrowse) {
  Demo d;
  d.w[d.sheet].selection = 2;
  Open(d.w);
  auto* table = Widget<QTableView>(d.w, "?List");
  struct Case {
    int selection;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    K kind;
    int row;              // kChooseRow
    EventKind scroll;     // kScroll
  };
  // A key that can move within the rows gives kChooseRow; one that would pass the first or last
  // row, or asks for a page or an end of the data, gives kScroll. With three rows, Down goes from
  // 1 to 2 as a choice but from 3 as a scroll. Plain End chooses the last row shown, while
  // Ctrl+End asks for the end of the browse.
  const Case cases[] = {
      {1, Qt::Key_Down, {}, K::kChooseRow, 2, EventKind::kNone},
      {3, Qt::Key_Down, {}, K::kScroll, 0, EventKind::kScrollDown},  // Down on the last row
      {2, Qt::Key_Up, {}, K::kChooseRow, 1, EventKind::kNone},
      {1, Qt::Key_Up, {}, K::kScroll, 0, EventKind::kScrollUp},      // Up on the first row
      {2, Qt::Key_PageDown, {}, K::kScroll, 0, EventKind::kPageDown},
      {2, Qt::Key_PageUp, {}, K::kScroll, 0, EventKind::kPageUp},
      {2, Qt::Key_Home, Qt::ControlModifier, K::kScroll, 0, EventKind::kScrollTop},
      {2, Qt::Key_End, Qt::ControlModifier, K::kScroll, 0, EventKind::kScrollBottom},
      {1, Qt::Key_End, {}, K::kChooseRow, 3, EventKind::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QTest::toString(QKeySequence(c.key | c.modifiers)));
    // Set again for each case, because the one before may have moved the selection.
    d.w[d.list].selection = c.selection;
    d.w.Touch();
    Outcome out = Clerk(d.w, [&] {
      table->setFocus();
      QTest::keyClick(table, c.key, c.modifiers);
    });
    // Exactly one: the table must not also handle the key itself and report a second move.
    ASSERT_EQ(out.actions.size(), 1u);
    EXPECT_EQ(out.actions[0].kind, c.kind);
    if (c.kind == K::kChooseRow) {
      EXPECT_EQ(out.actions[0].row, c.row);
    } else {
      EXPECT_TRUE(Has(out.events, c.scroll, d.list));
    }
  }

  // The wheel at the end of the rows asks for more.
  Outcome out = Clerk(d.w, [&] {
    // -120 is one notch of the wheel downwards. The three rows already fit in the list, so there
    // is nothing to scroll in the table and the notch goes to the browse.
    QWheelEvent wheel(QPointF(20, 20), table->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(table->viewport(), &wheel);
  });
  EXPECT_TRUE(Has(out.events, EventKind::kScrollDown, d.list));
}

TEST_F(QtDisplayTest, NestedWindowsEachWaitInTheirOwnLoop) {
  Demo outer;
  Open(outer.w);
  // The Esc that ends this run only ends the wait. The form stays open, since closing is up to the
  // caller, and the lookup opens over it.
  Outcome first = Clerk(outer.w, [&] { QTest::mouseClick(Widget<QPushButton>(outer.w, "?CallLookup"), Qt::LeftButton); });
  ASSERT_TRUE(Has(first.events, EventKind::kAccepted, outer.lookup));

  // The lookup the button opens: the newest window is the modal one.
  Window lookup("Seleccionar Empleado");
  EmployeeRows rows;
  int list = lookup.AddList("?Browse", kFormat, &rows);
  int select = lookup.AddButton("?Select", "&Seleccionar");
  Open(lookup);
  EXPECT_EQ(QApplication::activeModalWidget(), View(lookup));
  Outcome inner = Clerk(lookup, [&] {
    auto* table = Widget<QTableView>(lookup, "?Browse");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(1, 1)).center());
    QTest::mouseClick(Widget<QPushButton>(lookup, "?Select"), Qt::LeftButton);
  });
  EXPECT_TRUE(Has(inner.events, EventKind::kNewSelection, list));
  EXPECT_TRUE(Has(inner.events, EventKind::kAccepted, select));
  // Close takes the lookup's widget away and hands the keyboard back to the form, which is then
  // the innermost window again.
  display.Close(lookup);
  EXPECT_EQ(View(lookup), nullptr);

  // Back in the form: its loop sees only its own actions.
  Outcome back = Clerk(outer.w, [&] { QTest::mouseClick(Widget<QPushButton>(outer.w, "?OK"), Qt::LeftButton); });
  // Exactly one action: nothing the clerk did in the lookup is left over in the form's queue.
  ASSERT_EQ(back.actions.size(), 1u);
  EXPECT_EQ(back.actions[0].field, outer.ok);

  // Closing the window with its close box is the clerk's kClose.
  QTimer::singleShot(0, [&] { View(outer.w)->close(); });
  EXPECT_EQ(display.WaitAction(outer.w).kind, K::kClose);
  EXPECT_NE(View(outer.w), nullptr);  // the window's loop closes it, not Qt
}

TEST_F(QtDisplayTest, MessageBoxShowsLinesAndAnswersTheDefaultButton) {
  QString text, caption;
  QStringList buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // Message does not return until the box is answered, so the answer is queued first and runs
  // inside the box's own loop. The box's texts are copied out there too, because the box is gone
  // once Message returns.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    text = box->text();
    caption = box->windowTitle();
    icon = box->icon();
    for (QAbstractButton* b : box->buttons()) buttons << b->text();
    box->defaultButton()->click();
  });
  // Each | in the text starts a new line. The last two arguments are the set of buttons, added
  // together as bits, and the one that is the default.
  int answer = display.Message({"Define Seguridad en KPER| para el Procedimiento :| ? XPER_BRWEMP",
                                "KPER VERSION 7.0", Icon::kQuestion, kButtonYes | kButtonCancel, kButtonCancel});
  EXPECT_EQ(answer, kButtonCancel);
  EXPECT_EQ(text, "Define Seguridad en KPER\n para el Procedimiento :\n ? XPER_BRWEMP");
  EXPECT_EQ(caption, "KPER VERSION 7.0");
  EXPECT_EQ(icon, QMessageBox::Question);
  // Sorted first, because the order of the buttons depends on the platform's style.
  buttons.sort();
  EXPECT_EQ(buttons, QStringList({"&Cancelar", "&Sí"}));

  // Through MESSAGE, the current display: Yes clicked.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::Yes)->click();
  });
  // Cancel is the default here and Yes is clicked, so the answer has to come from the click and
  // not from the default.
  EXPECT_EQ(MESSAGE("Empleados NO SE BORRAN ", "Atencion", Icon::kInformation, kButtonYes | kButtonCancel,
                    kButtonCancel),
            kButtonYes);
}

TEST_F(QtDisplayTest, StopCalendarAndClipboardAnswerWhatTheClerkChose) {
  for (bool end : {true, false}) {
    QString shown;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      shown = box->text();
      // Stop adds its buttons with texts of its own rather than as standard buttons, so they are
      // found by label. Both answers are tried: true for ending the program, false for carrying
      // on.
      for (QAbstractButton* b : box->buttons())
        if (b->text().startsWith(end ? "&Terminar" : "&Continuar")) b->click();
    });
    EXPECT_EQ(display.Stop("Error 90 WQBS no such column"), end);
    EXPECT_EQ(shown, "Error 90 WQBS no such column");
  }

  QDate opened_on;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* calendar = dialog->findChild<QCalendarWidget*>();
    // Read before the selection changes, to show that the calendar opened on the date passed in.
    opened_on = calendar->selectedDate();
    calendar->setSelectedDate(QDate(2024, 2, 29));
    dialog->accept();
  });
  std::optional<Date> picked = display.PickDate(Date(80000));
  EXPECT_EQ(opened_on, QDate(2020, 1, 9));
  ASSERT_TRUE(picked);
  EXPECT_EQ(*picked, FromCivil(2024, 2, 29));

  // Rejecting gives no date at all, whatever day the calendar has selected.
  QTimer::singleShot(0, [] { qobject_cast<QDialog*>(QApplication::activeModalWidget())->reject(); });
  EXPECT_FALSE(display.PickDate(Date(0)));

  display.SetClipboard("Peña 0001");
  EXPECT_EQ(display.Clipboard(), "Peña 0001");
}

TEST_F(QtDisplayTest, FileDialogAndDesktopServices) {
  // The file has to be there: for opening, the dialog accepts only existing files. The accent in
  // its name also takes a path that is not plain ASCII through the conversion to Qt's strings and
  // back.
  std::filesystem::create_directories("/tmp/kper_qt_pick");
  { std::ofstream("/tmp/kper_qt_pick/nómina.txt") << "x"; }
  QStringList filters;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    filters = dialog->nameFilters();
    // QFileDialog makes accept() protected while QDialog has it public. The call through the base
    // is virtual and still runs the file dialog's own version.
    static_cast<QDialog*>(dialog)->accept();  // the file it opened on is chosen
  });
  auto file = display.PickFile({"Abrir archivo", "Textos|*.txt;*.csv|Todos|*.*", "/tmp/kper_qt_pick/nómina.txt"});
  // Each pair of name and patterns becomes one filter, with the semicolons turned into spaces. *.*
  // becomes *, so that files without a dot are listed as well.
  EXPECT_EQ(filters, QStringList({"Textos (*.txt *.csv)", "Todos (*)"}));
  EXPECT_EQ(file, std::optional<std::string>("/tmp/kper_qt_pick/nómina.txt"));

  EXPECT_EQ(display.OpenDocument("/tmp/kper_qt_pick/no-existe.pdf"), 2);
  EXPECT_TRUE(display.StartProgram({"true"}));
  // An empty command has no program to start and must be refused.
  EXPECT_FALSE(display.StartProgram({}));
}

// A plain TEST without the fixture: the mapping is a function of key and modifiers and needs no
// display.
TEST(QtKeyMap, QtKeysBecomeTheRuntimesKeyCodes) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    int code;
  };
  // A code is the key's own number plus the modifiers: Shift+A is 65 + kShift, Ctrl+Alt+1 is 49 +
  // kCtrl + kAlt. Backtab counts as a shifted Tab, 9 + kShift, even without the modifier. The
  // keypad modifier adds nothing, and 0 means the key has no code.
  const Case cases[] = {
      {Qt::Key_F12, Qt::AltModifier, kAltF12},
      {Qt::Key_F11, Qt::AltModifier, kAltF11},
      {Qt::Key_F10, Qt::ControlModifier, kCtrlF10},
      {Qt::Key_Apostrophe, Qt::ControlModifier, kHistoryKey},
      {Qt::Key_QuoteDbl, Qt::ControlModifier | Qt::ShiftModifier, kHistoryKey + kShift},  // the same key shifted
      {Qt::Key_Return, Qt::NoModifier, kEnterKey},
      {Qt::Key_Enter, Qt::KeypadModifier, kEnterKey},
      {Qt::Key_Escape, Qt::NoModifier, kEscKey},
      {Qt::Key_A, Qt::ShiftModifier, 65 + kShift},
      {Qt::Key_1, Qt::ControlModifier | Qt::AltModifier, 49 + kCtrl + kAlt},
      {Qt::Key_Backtab, Qt::NoModifier, 9 + kShift},
      {Qt::Key_Shift, Qt::ShiftModifier, 0},  // a modifier alone is no key
      {Qt::Key_Eacute, Qt::NoModifier, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(RuntimeKeyCode(c.key, c.modifiers), c.code) << "Qt key " << c.key;
}

TEST_F(QtDisplayTest, ListModelTellsWhatChangedInTheRows) {
  EmployeeRows rows;
  std::string error;
  auto format = ListFormat::Parse(kFormat, &error);
  ASSERT_TRUE(format) << error;
  ListModel model;
  // Load compares with what the model already holds: kShape when rows or columns change, kCells
  // when only contents do, kNone when nothing did. The first load goes from empty to three rows,
  // hence kShape; the same data again is kNone.
  EXPECT_EQ(model.Load(*format, &rows), ListModel::Change::kShape);
  EXPECT_EQ(model.Load(*format, &rows), ListModel::Change::kNone);
  // Two header rows when the format has groups: the group's above its columns.
  GroupedHeader header;
  header.setModel(&model);
  // Measured before the groups are set, as the height of a single header row to compare with.
  int one_row = header.sizeHint().height();
  header.SetGroups(model.groups());
  EXPECT_EQ(header.sizeHint().height(), 2 * one_row);

  rows.rows[1][3] = "10";
  // A cell changed in place, with as many rows as before, so only the contents differ; the new
  // "10" shows as "10.00" by its picture.
  EXPECT_EQ(model.Load(*format, &rows), ListModel::Change::kCells);
  EXPECT_EQ(model.index(1, 3).data().toString(), "10.00");
  rows.rows.pop_back();
  EXPECT_EQ(model.Load(*format, &rows), ListModel::Change::kShape);
  EXPECT_EQ(model.rowCount(), 2);
  // A format swapped at run time brings its own columns.
  auto narrow = ListFormat::Parse("40L~Código~@s10@", &error);
  EXPECT_EQ(model.Load(*narrow, &rows), ListModel::Change::kShape);
  EXPECT_EQ(model.columnCount(), 1);
  // A null source is allowed and counts as having no rows, which is again a change of shape.
  EXPECT_EQ(model.Load(*narrow, nullptr), ListModel::Change::kShape);
  EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace
}  // namespace kper::ui
