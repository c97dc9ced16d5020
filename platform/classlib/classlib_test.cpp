// A small browse and form over a table of their own, driven through the
// scripted display: the window manager's life cycle, completion, the browse's
// pages, locator, select mode and update form.
#include <gtest/gtest.h>

#include "platform/classlib/browse.h"
#include "platform/classlib/window_manager.h"
#include "platform/data/table_decl.h"
#include "platform/data/testing/test_database.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/scripted_display.h"

// Each CSTRING is one longer than the picture of its entry in DemoForm: 11 for @s10, 41 for @s40.
// HORAS has no entry, so its saved value comes from PrimeFields.
#define KPER_TDEM_FIELDS(F)  \
  F(CODIGO, CSTRING, 11)     \
  F(NOMBRE, CSTRING, 41)     \
  F(F_ALTA, DATE)            \
  F(HORAS, REAL)
// The unique code makes a second D1 fail on insert, and every TryFetch in these tests reads
// through it. Names may repeat.
#define KPER_TDEM_KEYS(K)         \
  K(TDEMLLAVE, UNIQUE, CODIGO)    \
  K(TDEMLLAVE1, DUP, NOMBRE)
// The record length adds up the field list in order: 11 + 41 + 4 for the DATE + 8 for the REAL =
// 64. A field added above changes this sum too.
KPER_DECLARE_TABLE(TDEM, 11 + 41 + 4 + 8)
KPER_DECLARE_BUFFER(TDEM, TDEM)

namespace kper::classlib {
namespace {

using ui::ScriptedDisplay;

// The update form of TDEM.
class DemoForm : public WindowManager {
 public:
  // The base is constructed before window_, so its constructor gets a reference to a window that
  // is not built yet. The controls can be added only here in the body.
  DemoForm() : WindowManager(window_) {
    window_.SetTitle("Registro Demo");
    window_.AddPrompt("?TDEM:CODIGO:PROMPT", "Código :");
    code_ = window_.AddEntry("?TDEM:CODIGO", TDEM.CODIGO, "@s10");
    window_.AddPrompt("?TDEM:NOMBRE:PROMPT", "Nombre :");
    name_ = window_.AddEntry("?TDEM:NOMBRE", TDEM.NOMBRE, "@s40");
    window_.AddPrompt("?TDEM:F_ALTA:PROMPT", "Alta :");
    window_.AddEntry("?TDEM:F_ALTA", TDEM.F_ALTA, "@d6.");
    ok_ = window_.AddButton("?OK", "Aceptar");
    cancel_ = window_.AddButton("?Cancel", "Cancelar");
  }
  // The request decides the buttons: a view has no OK control and skips priming, any other request
  // gets both. PrimeUpdate runs before Open, and when it answers nonzero the form ends with
  // kLevelFatal without opening its window.
  int Init() override {
    int rc = WindowManager::Init();
    if (rc) return rc;
    SetPrimary(TDEM);
    CancelControl = cancel_;
    if (Request == kViewRecord) {
      OkControl = 0;
    } else {
      OkControl = ok_;
      CancelAction = 1;
      if (PrimeUpdate()) return kLevelFatal;
    }
    window_.SetRequired(name_, true);
    return Open();
  }
  void PrimeFields() override { TDEM.HORAS = 8; }
  // The entry writes into the record buffer, so the check reads TDEM.CODIGO and not the control.
  // CLIP makes a code of blanks count as empty. kLevelNotify returns before the base sees the
  // event, and the cursor goes back to the code.
  int TakeAccepted() override {
    if (field() == code_ && CLIP(TDEM.CODIGO).empty()) {
      ui::MESSAGE("El código no puede quedar vacío", "Revise");
      window_.Select(code_);
      return kLevelNotify;
    }
    return WindowManager::TakeAccepted();
  }

 private:
  ui::Window window_;
  int code_, name_, ok_, cancel_;
};

// The list's order follows the chosen tab.
class DemoList : public BrowseClass {
 public:
  explicit DemoList(int& sheet) : sheet_(sheet) {}
  // The tab's number is used directly as the number of the sort order: tab 1 is by name, tab 2 by
  // code. DemoBrowse must therefore add its sort orders in the order of its tabs.
  int ResetSort(bool force) override { return SetSort(window_manager().window()[sheet_].selection, force); }

 private:
  int& sheet_;
};

// A browse of TDEM by name with a locator, opening DemoForm.
class DemoBrowse : public WindowManager {
 public:
  DemoBrowse() : WindowManager(window_), view_(TDEM), brw_(sheet_) {
    window_.SetTitle("Demos");
    list_ = window_.AddList("?Browse:1", "40L(2)|M~Código~@s10@80L(2)|M~Nombre~@s40@40R(2)|M~Alta~@d6.@", nullptr);
    // A page is three rows; the expected pages in the tests below depend on it.
    window_[list_].items = 3;
    sheet_ = window_.AddSheet("?CurrentTab");
    tab1_ = window_.AddTab("?Tab:1", "Por Nombre", sheet_);
    locator_ = window_.AddEntry("?TDEM:NOMBRE", TDEM.NOMBRE, "@s40", tab1_);
    tab2_ = window_.AddTab("?Tab:2", "Por Código", sheet_);
    select_ = window_.AddButton("?Select", "&Seleccionar");
    insert_ = window_.AddButton("?Insert", "&Insertar");
    change_ = window_.AddButton("?Change", "&Cambiar");
    delete_ = window_.AddButton("?Delete", "&Borrar");
    close_ = window_.AddButton("?Close", "Salir");
  }
  int Init() override {
    int rc = WindowManager::Init();
    if (rc) return rc;
    CancelControl = close_;
    TDEM.Open();
    brw_.Init(list_, view_, TDEM, *this);
    brw_.AddField(TDEM.CODIGO);
    brw_.AddField(TDEM.NOMBRE);
    brw_.AddField(TDEM.F_ALTA);
    // The name order is added first to match the first tab. Its number goes to AddLocator, which
    // ties the locator to this order and not to the one by code.
    int by_name = brw_.AddSortOrder(TDEM.TDEMLLAVE1);
    brw_.AddLocator(by_name, locator_, TDEM.NOMBRE);
    brw_.AddSortOrder(TDEM.TDEMLLAVE);
    brw_.SelectControl = select_;
    // Without a select request there is nothing to hand back: the insert test runs with request 0
    // and expects this button hidden, the paging test runs with kSelectRecord and presses it.
    if (!brw_.Selecting) window_.Hide(select_);
    brw_.InsertControl = insert_;
    brw_.ChangeControl = change_;
    brw_.DeleteControl = delete_;
    return Open();
  }
  // Closes the table that Init opened, but only once the base has answered 0; on any other answer
  // the table is left open.
  int Kill() override {
    int rc = WindowManager::Kill();
    if (rc) return rc;
    TDEM.Close();
    return 0;
  }
  using WindowManager::Run;
  // The form reads its request from GLOBALREQUEST, so this is set before the form runs. The first
  // argument is ignored because there is one form. The using line above keeps the base's other Run
  // overloads visible, which this override would hide.
  int Run(int, int request) override {
    GLOBALREQUEST = request;
    DemoForm form;
    return form.Run();
  }
  BrowseClass& browse() { return brw_; }

 private:
  ui::Window window_;
  data::View view_;
  // Must stay declared before brw_, which is built with a reference to it. It is 0 until the
  // constructor body adds the sheet, and the reference lets DemoList see the later number.
  int sheet_ = 0;
  DemoList brw_;
  int list_, tab1_, tab2_, locator_, select_, insert_, change_, delete_, close_;
};

class ClasslibTest : public testing::DatabaseTest {
 protected:
  void Add(const char* code, const char* name) {
    TDEM.Clear();
    TDEM.CODIGO = code;
    TDEM.NOMBRE = name;
    // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
    // function that returns void.
    ASSERT_EQ(TDEM.Insert(), 0) << TDEM.FileError();
  }
  // Joins the names of the rows now on the page, not of the whole table: seven records with the
  // first page showing give "ALBA,BETO,CARLA".
  std::string Names(const BrowseClass& b) {
    std::string out;
    for (std::size_t i = 0; i < b.Rows(); ++i) out += (out.empty() ? "" : ",") + CLIP(b.Cell(i, 2));
    return out;
  }
};

TEST_F(ClasslibTest, FormInsertsPrimedRecordAndChecksRequiredFields) {
  ScriptedDisplay d;
  d.In("Registro Demo").Type("?TDEM:CODIGO", "D1").Press("?OK");
  d.AnswerMessage(ui::kButtonOk, "Falta un dato requerido");  // the name is required
  // 2024 is a leap year, so 31.02 is refused while 29.02 below is accepted. The refused date
  // leaves the form open for the next step.
  d.In("Registro Demo").Type("?TDEM:NOMBRE", "Peña").Type("?TDEM:F_ALTA", "31.02.2024");
  d.AnswerMessage(ui::kButtonOk, "no es una fecha");
  d.In("Registro Demo").Type("?TDEM:F_ALTA", "29.02.2024").Press("?OK");
  TDEM.Clear();
  GLOBALREQUEST = kInsertRecord;
  DemoForm form;
  EXPECT_EQ(form.Run(), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // Empties the buffer the form has just used, so the values checked below can only come from the
  // table.
  TDEM.Clear();
  TDEM.CODIGO = "D1";
  ASSERT_EQ(TDEM.TryFetch(TDEM.TDEMLLAVE), 0);
  EXPECT_EQ(TDEM.NOMBRE.str(), "Peña");
  EXPECT_EQ(TDEM.F_ALTA, DATE(2, 29, 2024));
  EXPECT_EQ(TDEM.HORAS, 8.0);  // primed
}

TEST_F(ClasslibTest, CompletionReRunsFieldChecksAndDuplicateKeyStaysOpen) {
  Add("D1", "UNO");
  ScriptedDisplay d;
  // The code's own check runs again at completion: the empty code stops it.
  d.In("Registro Demo").Type("?TDEM:NOMBRE", "DOS").Press("?OK");
  d.AnswerMessage(ui::kButtonOk, "El código no puede quedar vacío");
  d.In("Registro Demo").Type("?TDEM:CODIGO", "D1").Press("?OK");
  // D1 is already in the table, so the save fails on the unique key. The form stays open with its
  // typed values, which is why the cancel that follows has changes to ask about.
  d.AnswerMessage(ui::kButtonOk, "Ya existe un registro con esa llave");
  d.In("Registro Demo").Press("?Cancel");
  d.AnswerMessage(ui::kButtonNo, "sin grabarlos");   // changes: asked, and the clerk stays
  d.In("Registro Demo").Press("?Cancel");
  d.AnswerMessage(ui::kButtonYes, "sin grabarlos");
  TDEM.Clear();
  GLOBALREQUEST = kInsertRecord;
  DemoForm form;
  EXPECT_EQ(form.Run(), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(data::View(TDEM).Count(), 1);
}

// The clerk's close of a form: asked only when he changed something (typed
// and not yet accepted counts), staying open on No; a form the program
// closes after its save never asks.
TEST_F(ClasslibTest, ClosingAChangedFormAsksFirst) {
  Add("D1", "UNO");
  struct Case {
    const char* name;
    int request;
    const char* typed;  // into the name, accepted by leaving it (nullptr: nothing)
    bool accepted;
    int answer;         // 0: no question expected
    int response;
  };
  const Case cases[] = {
      {"unchanged change", kChangeRecord, nullptr, false, 0, kRequestCancelled},
      {"changed, stays", kChangeRecord, "DOS", true, ui::kButtonNo, kRequestCancelled},
      {"typed, not accepted", kChangeRecord, "DOS", false, ui::kButtonYes, kRequestCancelled},
      {"unchanged insert", kInsertRecord, nullptr, false, 0, kRequestCancelled},
      {"changed insert, dropped", kInsertRecord, "NUEVO", true, ui::kButtonYes, kRequestCancelled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDisplay d;
    // Type leaves the field and so accepts the value; TypeOnly leaves it pending. Both must count
    // as a change when the window is closed.
    if (c.typed && c.accepted) d.In("Registro Demo").Type("?TDEM:NOMBRE", c.typed);
    if (c.typed && !c.accepted) d.In("Registro Demo").TypeOnly("?TDEM:NOMBRE", c.typed);
    d.In("Registro Demo").Close();
    if (c.answer) d.AnswerMessage(c.answer, "Se hicieron cambios en el registro. ¿Desea salir sin grabarlos?");
    // After No the form is still open, so the script has to close it a second time and answer Yes
    // for Run to return.
    if (c.answer == ui::kButtonNo) d.In("Registro Demo").Close().AnswerMessage(ui::kButtonYes, "sin grabarlos");
    TDEM.Clear();
    TDEM.CODIGO = "D1";
    if (c.request == kChangeRecord) {
      ASSERT_EQ(TDEM.TryFetch(TDEM.TDEMLLAVE), 0);
    } else {
      // Drops the D1 set above, so that an insert starts from an empty record.
      TDEM.Clear();
    }
    GLOBALREQUEST = c.request;
    DemoForm form;
    EXPECT_EQ(form.Run(), c.response);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  TDEM.Clear();
  TDEM.CODIGO = "D1";
  ASSERT_EQ(TDEM.TryFetch(TDEM.TDEMLLAVE), 0);
  EXPECT_EQ(TDEM.NOMBRE.str(), "UNO");  // nothing the clerk dropped was written
  // Saved: the close that follows the save asks nothing.
  ScriptedDisplay d;
  d.In("Registro Demo").Type("?TDEM:NOMBRE", "TRES").Press("?OK");
  TDEM.Clear();
  TDEM.CODIGO = "D1";
  ASSERT_EQ(TDEM.TryFetch(TDEM.TDEMLLAVE), 0);
  GLOBALREQUEST = kChangeRecord;
  DemoForm form;
  EXPECT_EQ(form.Run(), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // Neither the save nor the close that follows it may have shown a message.
  EXPECT_TRUE(d.messages().empty());
  EXPECT_EQ(data::View(TDEM).Count(), 1);
}

TEST_F(ClasslibTest, ViewRequestHasNoOkAndChangesNothing) {
  Add("D1", "UNO");
  ScriptedDisplay d;
  d.In("Registro Demo")
      .Check([](ui::Window& w) {
        // A form opened for viewing takes no value, even from a display that tried.
        EXPECT_TRUE(w.IsReadOnly(w.Feq("?TDEM:NOMBRE")));
        EXPECT_FALSE(w.Apply({ui::ClerkAction::Kind::kType, w.Feq("?TDEM:NOMBRE"), "OTRO"}));
      })
      .Press("?Cancel");
  TDEM.Clear();
  TDEM.CODIGO = "D1";
  ASSERT_EQ(TDEM.TryFetch(TDEM.TDEMLLAVE), 0);
  GLOBALREQUEST = kViewRecord;
  DemoForm form;
  EXPECT_EQ(form.Run(), kRequestCancelled);
  // Reads the row again, so the name compared is the one in the table and not what the form left
  // in the buffer.
  TDEM.CODIGO = "D1";
  ASSERT_EQ(TDEM.TryFetch(TDEM.TDEMLLAVE), 0);
  EXPECT_EQ(TDEM.NOMBRE.str(), "UNO");
}

TEST_F(ClasslibTest, BrowsePagesScrollsLocatesAndSelects) {
  const char* names[] = {"ALBA", "BETO", "CARLA", "DIANA", "ELSA", "FABIO", "GINA"};
  int i = 0;
  // Codes run C1 to C7 in the same order as the names, so row 2 is C2 under either order.
  for (const char* n : names) Add(("C" + std::to_string(++i)).c_str(), n);
  ScriptedDisplay d;
  // The script is written before the browse exists. The checks capture this pointer by reference
  // and use it only while Run plays them, after it has been set.
  DemoBrowse* brw = nullptr;
  // The page down leaves the selection on row 1 of DIANA,ELSA,FABIO. Two scrolls move it to row 3,
  // and the third shifts the page by one to ELSA,FABIO,GINA. Typing DI then starts the page at the
  // first name from DI on, DIANA.
  d.In("Demos")
      .Check([&](ui::Window&) { EXPECT_EQ(Names(brw->browse()), "ALBA,BETO,CARLA"); })
      .Scroll("?Browse:1", ui::EventKind::kPageDown)
      .Check([&](ui::Window&) { EXPECT_EQ(Names(brw->browse()), "DIANA,ELSA,FABIO"); })
      .Scroll("?Browse:1", ui::EventKind::kScrollDown)  // the selection moves down the page first
      .Scroll("?Browse:1", ui::EventKind::kScrollDown)
      .Scroll("?Browse:1", ui::EventKind::kScrollDown)
      .Check([&](ui::Window&) { EXPECT_EQ(Names(brw->browse()), "ELSA,FABIO,GINA"); })
      .Scroll("?Browse:1", ui::EventKind::kScrollTop)
      .Type("?TDEM:NOMBRE", "DI")
      .Check([&](ui::Window&) { EXPECT_EQ(Names(brw->browse()), "DIANA,ELSA,FABIO"); })
      .ChooseTab("?Tab:2")  // by code
      .ChooseRow("?Browse:1", 2)
      .Press("?Select");
  GLOBALREQUEST = kSelectRecord;
  DemoBrowse b;
  brw = &b;
  EXPECT_EQ(b.Run(), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(TDEM.CODIGO.str(), "C2");  // the chosen row is left in the buffer
}

TEST_F(ClasslibTest, BrowseInsertsThroughItsFormAndShowsTheNewRow) {
  Add("C1", "ALBA");
  Add("C2", "BETO");
  ScriptedDisplay d;
  DemoBrowse* brw = nullptr;
  d.In("Demos").Press("?Insert");
  d.In("Registro Demo").Type("?TDEM:CODIGO", "C3").Type("?TDEM:NOMBRE", "AARON").Press("?OK");
  d.In("Demos")
      .Check([&](ui::Window& w) {
        // AARON sorts before ALBA, so the new row comes first and is selected. The delete that
        // follows chooses no row and therefore removes AARON, leaving ALBA,BETO.
        EXPECT_EQ(Names(brw->browse()), "AARON,ALBA,BETO");
        EXPECT_EQ(w[w.Feq("?Browse:1")].selection, 1);
      })
      .ExpectState("?Select", "hidden")
      .Press("?Delete");
  d.AnswerMessage(ui::kButtonYes, "borrar");
  d.In("Demos").Check([&](ui::Window&) { EXPECT_EQ(Names(brw->browse()), "ALBA,BETO"); }).Press("?Close");
  GLOBALREQUEST = 0;
  DemoBrowse b;
  brw = &b;
  EXPECT_EQ(b.Run(), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// A row loaded from the list is the one the form changes or deletes, even
// right after another row was inserted (the file manager once kept aiming at
// the row inserted last).
TEST_F(ClasslibTest, ChangeAndDeleteActOnTheChosenRowAfterAnInsert) {
  Add("C1", "ALBA");
  Add("C2", "BETO");
  Add("C3", "CARLA");  // inserted last
  ScriptedDisplay d;
  // ALBERTA still sorts before BETO, so row 2 is still C2 when the delete chooses it.
  d.In("Demos").ChooseRow("?Browse:1", 1).Press("?Change");
  d.In("Registro Demo").Type("?TDEM:NOMBRE", "ALBERTA").Press("?OK");
  d.In("Demos").ChooseRow("?Browse:1", 2).Press("?Delete");
  d.AnswerMessage(ui::kButtonYes, "borrar");
  d.In("Demos").Press("?Close");
  GLOBALREQUEST = 0;
  DemoBrowse b;
  b.Run();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  auto name_of = [](const char* code) {
    TDEM.Clear();
    TDEM.CODIGO = code;
    // The "(none)" answer tells a deleted row from one whose name is blank.
    return TDEM.TryFetch(TDEM.TDEMLLAVE) == 0 ? TDEM.NOMBRE.str() : std::string("(none)");
  };
  EXPECT_EQ(name_of("C1"), "ALBERTA");
  EXPECT_EQ(name_of("C2"), "(none)");
  EXPECT_EQ(name_of("C3"), "CARLA");
}

TEST_F(ClasslibTest, ScriptDisagreementFailsAtOnceWithBothSides) {
  ScriptedDisplay d;
  // The script waits for a window that DemoForm never opens. Run must throw instead of going on,
  // and the text must name both the open window and the expected one.
  d.In("Otra Ventana").Press("?OK");
  TDEM.Clear();
  GLOBALREQUEST = kInsertRecord;
  DemoForm form;
  try {
    form.Run();
    FAIL() << "the script's window was never opened";
  } catch (const ui::ScriptFailure& f) {
    std::string what = f.what();
    EXPECT_NE(what.find("\"Registro Demo\""), std::string::npos) << what;
    EXPECT_NE(what.find("\"Otra Ventana\""), std::string::npos) << what;
  }
}

}  // namespace
}  // namespace kper::classlib
