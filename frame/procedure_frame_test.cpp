// A small browse and form over tables of their own, run through the whole
// frame with the scripted display: rights, field settings, control rights,
// the audit log, the hot keys and the lookup dispatcher.
#include "frame/procedure_frame.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/kper_init.h"
#include "frame/testing/audit_pair.h"
#include "platform/classlib/browse.h"
#include "platform/data/table_decl.h"
#include "platform/data/testing/crash.h"
#include "platform/data/testing/test_database.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/security_tables.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/scripted_display.h"

// A short record (logged padded with blanks) and a long one (logged cut).
#define KPER_TFRM_FIELDS(F) \
  F(CODIGO, CSTRING, 11)    \
  F(NOMBRE, CSTRING, 41)    \
  F(CIUDAD, CSTRING, 6)
#define KPER_TFRM_KEYS(K) K(TFRMLLAVE, UNIQUE, CODIGO)
// The record size is the sum of the field sizes: 11 + 41 + 6 = 58 here, 11 + 41 + 6 + 1601 = 1659
// for TLNG and 6 + 26 = 32 for TCIU. A field added, dropped or resized has to change this number
// with it.
KPER_DECLARE_TABLE(TFRM, 58)
KPER_DECLARE_BUFFER(TFRM, TFRM)

#define KPER_TLNG_FIELDS(F) \
  F(CODIGO, CSTRING, 11)    \
  F(NOMBRE, CSTRING, 41)    \
  F(CIUDAD, CSTRING, 6)     \
  F(TEXTO, CSTRING, 1601)
#define KPER_TLNG_KEYS(K) K(TLNGLLAVE, UNIQUE, CODIGO)
KPER_DECLARE_TABLE(TLNG, 1659)
KPER_DECLARE_BUFFER(TLNG, TLNG)

// The looked-up table of the form's city.
#define KPER_TCIU_FIELDS(F) \
  F(CIUDAD, CSTRING, 6)     \
  F(NOMBRE, CSTRING, 26)
#define KPER_TCIU_KEYS(K) K(TCIULLAVE, UNIQUE, CIUDAD)
KPER_DECLARE_TABLE(TCIU, 32)
KPER_DECLARE_BUFFER(TCIU, TCIU)

namespace kper {
namespace {

using testing::AuditEntries;
using testing::CountRows;
using testing::LoggedImage;
using testing::SecuritySetup;
using ui::ScriptedDisplay;

// The update form of either table. Its own layout, after the security
// passes, shows and enables every control again: what the passes hid or
// disabled must stay so.
template <typename Table>
class DemoForm : public ProcedureFrame {
 public:
  // Bases are initialised before members, so window_ goes to ProcedureFrame before its own
  // constructor has run. Nothing may use the window through the base until the body below, where
  // its controls are added.
  explicit DemoForm(Table& table) : ProcedureFrame(window_), table_(table) {
    // The label makes up the control names, so the same form serves both tables: with TFRM the
    // first entry is "?TFRM:CODIGO", with TLNG it is "?TLNG:CODIGO". Settings and scripts address
    // the controls by these full names.
    std::string l = table.label();
    window_.SetTitle("Registro Demo");
    window_.AddPrompt("?" + l + ":CODIGO:PROMPT", "Código :");
    window_.AddEntry("?" + l + ":CODIGO", table.CODIGO, "@s10");
    window_.AddPrompt("?" + l + ":NOMBRE:PROMPT", "Nombre :");
    window_.AddEntry("?" + l + ":NOMBRE", table.NOMBRE, "@s40");
    window_.AddPrompt("?" + l + ":CIUDAD:PROMPT", "Ciudad :");
    window_.AddEntry("?" + l + ":CIUDAD", table.CIUDAD, "@s5");
    lookup_ = window_.AddButton("?CALLLOOKUP:1", "...");
    OkButton = window_.AddButton("?OK", "Aceptar");
    CancelButton = window_.AddButton("?CANCEL", "Cancelar");
    // The key under which the tests grant or refuse rights to this form. A derived form can set
    // another one in its constructor, as long as that happens before the form runs.
    SecurityName = "xper:frmDEM";
    Kind = WindowKind::kForm;
    FormTable = &table;
    UseTable(table);
    // These are the entries that field settings can reach. Each one becomes a row of KVFQUEUECMP
    // in this order, so ?TFRM:NOMBRE is row 2. The prompts are not listed, and a setting only
    // changes their text.
    Fields = {"?" + l + ":CODIGO", "?" + l + ":NOMBRE", "?" + l + ":CIUDAD"};
    // The spelling differs on purpose from that of the window above (?CALLLOOKUP:1, ?CANCEL).
    // Control rights and scripts still find the controls, and KVFQUEUECTL keeps the names as they
    // are written here.
    Controls = {"?" + l + ":CODIGO", "?" + l + ":NOMBRE", "?" + l + ":CIUDAD", "?CallLookup:1", "?OK", "?Cancel"};
    InsertMessage = "Adding a " + l + " Record";
    ChangeMessage = "Changing a " + l + " Record";
    // Index 1 is the number that TakeAccepted hands to LookupButton. The sibling called here is
    // the one the fixture registers in SetUp, so no real window is opened for it.
    Procedures[1] = [] { CallSibling("DEM:BRWCIU"); };
  }

 protected:
  // Control numbers start at 1, so the loop runs up to and including count(). Tests that expect a
  // hidden or disabled control therefore prove that the state outlived this call.
  int AfterSetUp() override {
    for (int feq = 1; feq <= window_.count(); ++feq) {
      window_.Unhide(feq);
      window_.Enable(feq);
    }
    return 0;
  }
  // Takes the lookup button for itself and leaves all other controls, OK and Cancel among them, to
  // the base. Without that last call the form could be neither saved nor cancelled from its
  // buttons.
  int TakeAccepted() override {
    if (field() == lookup_) {
      // The first function copies the form's city into the key field of TCIU before the sibling is
      // called. The second brings the chosen key back. With "05001" typed and "11001" chosen, the
      // entry ends up showing "11001".
      LookupButton(
          1, [this] { TCIU.CIUDAD = table_.CIUDAD; }, [this] { table_.CIUDAD = TCIU.CIUDAD; });
      return kLevelNotify;
    }
    return ProcedureFrame::TakeAccepted();
  }

 private:
  ui::Window window_;
  // Holds a reference to the global table buffer, not a copy. What the clerk types lands in that
  // buffer, which is why the tests clear or load it before a form opens and can read it
  // afterwards.
  Table& table_;
  int lookup_ = 0;
};

// A browse of TFRM whose buttons open DemoForm; its own layout shows every
// button again after the rights.
class DemoBrowse : public ProcedureFrame {
 public:
  DemoBrowse() : ProcedureFrame(window_), view_(TFRM) {
    window_.SetTitle("Demos");
    list_ = window_.AddList("?Browse:1", "40L(2)|M~Código~@s10@80L(2)|M~Nombre~@s40@", nullptr);
    InsertButton = window_.AddButton("?Insert", "&Insertar");
    ChangeButton = window_.AddButton("?Change", "&Cambiar");
    DeleteButton = window_.AddButton("?Delete", "&Borrar");
    CancelButton = window_.AddButton("?Close", "Salir");
    SecurityName = "xper:brwDEM";
    Kind = WindowKind::kBrowse;
    // Only the address is taken here. The browse object is not ready for use until SetUpLists has
    // called its Init.
    UpdateBrowse = &brw_;
    UseTable(TFRM);
    Controls = {"?Browse:1", "?Insert", "?Change", "?Delete", "?Close"};
    // The form works on the same TFRM buffer as the browse, so the record the browse has current
    // is the one the form shows.
    UpdateForm = [] { RunProcedure<DemoForm<TFRM_Table>>(TFRM); };
  }
  classlib::BrowseClass& browse() { return brw_; }

 protected:
  // Init ties the browse to its list, view and table and has to come before the fields, the sort
  // order and the button numbers. Those numbers tell the browse which buttons ask for an insert, a
  // change or a delete.
  int SetUpLists() override {
    brw_.Init(list_, view_, TFRM, *this);
    brw_.AddField(TFRM.CODIGO);
    brw_.AddField(TFRM.NOMBRE);
    brw_.AddSortOrder(TFRM.TFRMLLAVE);
    brw_.InsertControl = InsertButton;
    brw_.ChangeControl = ChangeButton;
    brw_.DeleteControl = DeleteButton;
    return 0;
  }
  // Touches the three update buttons and nothing else. It is the counterpart of DemoForm's layout:
  // a button that the rights have hidden must still be hidden after this Unhide.
  int AfterSetUp() override {
    for (int b : {InsertButton, ChangeButton, DeleteButton}) window_.Unhide(b);
    return 0;
  }

 private:
  ui::Window window_;
  data::View view_;
  classlib::BrowseClass brw_;
  int list_ = 0;
};

std::string g_primed;  // the city the form put into TCIU before its lookup

class FrameTest : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // SiblingWindowCalls also holds calls made before this test, so its length is marked here and
    // Calls() returns what came later. If 4 calls were there and the test makes one, Calls() has 1
    // entry.
    calls_before_ = SiblingWindowCalls().size();
    // The answer depends on the request the frame passes. For kSelectRecord the handler chooses
    // "11001" and completes; for any other request it leaves TCIU alone and cancels. g_primed is
    // taken first, since the choice overwrites the same field.
    RegisterSibling("DEM:BRWCIU", [](const SiblingArgs&) {
      g_primed = TCIU.CIUDAD.str();
      if (GLOBALREQUEST == kSelectRecord) {
        TCIU.CIUDAD = "11001";
        GLOBALRESPONSE = kRequestCompleted;
      } else {
        GLOBALRESPONSE = kRequestCancelled;
      }
    });
  }
  // The sibling windows called by this test.
  std::vector<SiblingWindowCall> Calls() const {
    auto all = SiblingWindowCalls();
    return std::vector<SiblingWindowCall>(all.begin() + static_cast<long>(calls_before_), all.end());
  }
  // Clear comes first so that CIUDAD, which is not a parameter, does not keep a value from an
  // earlier row. A failed ASSERT leaves this helper only; the calling test goes on.
  void Add(const char* code, const char* name) {
    TFRM.Clear();
    TFRM.CODIGO = code;
    TFRM.NOMBRE = name;
    ASSERT_EQ(TFRM.Insert(), 0) << TFRM.FileError();
  }
  // Loads a TFRM row into the buffer, as a browse does before its form opens.
  void Load(const char* code) {
    // The fetch looks the row up by the key value in the buffer, so CODIGO is set after the Clear
    // and before TryFetch. Whatever an earlier form left in the buffer is replaced by the stored
    // row.
    TFRM.Clear();
    TFRM.CODIGO = code;
    ASSERT_EQ(TFRM.TryFetch(TFRM.TFRMLLAVE), 0);
  }
  std::size_t calls_before_ = 0;
  static const ui::Control& Ctl(ui::Window& w, const std::string& name) {
    const ui::Control* c = w.Find(name);
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }
};

// ---- rights

TEST_F(FrameTest, WithoutRightsTheBrowseOpensItsFormForViewingAndTheFormOpensNoLookup) {
  SecuritySetup().User("ANA", "G1").Grant("xper:brwDEM", 0, 0, 0, 0).Grant("xper:frmDEM", 0, 0, 0, 0);
  Add("D1", "UNO");
  ScriptedDisplay d;
  // The script is written before the browse exists. The check captures this pointer by reference
  // and runs inside b.Run(), when the pointer has been set.
  DemoBrowse* brw = nullptr;
  d.In("Demos")
      .ExpectState("?Insert", "visible")  // the buttons stay as the window defines them
      .ExpectState("?Change", "visible")
      .ExpectState("?Delete", "visible")
      .Check([&](ui::Window&) { EXPECT_FALSE(brw->browse().HasPopup()); })
      .Press("?Insert");
  // The script follows the windows in the order they come to the front: browse, form, then browse
  // again. Done() is true only when all steps were used, so a form that failed to open would show
  // up there.
  d.In("Registro Demo")
      .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "View Record"); })
      .Press("?CallLookup:1")  // a view opens no lookup
      .Press("?Cancel");
  d.In("Demos").Press("?Close");
  // The request is a global that an earlier test may have left set. A leftover kViewRecord, for
  // one, would put this browse on another path.
  GLOBALREQUEST = 0;
  DemoBrowse b;
  brw = &b;
  EXPECT_EQ(b.Run(), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_TRUE(Calls().empty());
}

// Differs from the test above in how the form is opened. There the form itself came up as a view
// and its lookup button did nothing. Here it is opened for an insert, so the lookup does open, but
// with kViewRecord because the form has no rights.
TEST_F(FrameTest, WithoutRightsAFormOpensItsLookupsForViewing) {
  SecuritySetup().User("ANA", "G1").Grant("xper:frmDEM", 0, 0, 0, 0);
  ScriptedDisplay d;
  d.In("Registro Demo")
      .Type("?TFRM:CIUDAD", "05001")
      .Press("?CallLookup:1")
      .Expect("?TFRM:CIUDAD", "05001")  // nothing chosen: left as it was
      .Press("?Cancel");
  // An insert form shows what the buffer holds, so values left by an earlier test have to go
  // first.
  TFRM.Clear();
  GLOBALREQUEST = kInsertRecord;
  RunProcedure<DemoForm<TFRM_Table>>(TFRM);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  auto calls = Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].request, kViewRecord);
  EXPECT_EQ(calls[0].response, kRequestCancelled);
}

// Follows one value all the way: "05001" is typed, copied to TCIU and seen by the sibling, which
// puts "11001" there; that comes back to the entry.
TEST_F(FrameTest, WithRightsALookupButtonPrimesOpensForSelectingAndCopiesTheChoice) {
  SecuritySetup().User("ANA", "G1").Grant("xper:frmDEM", 1, 1, 0, 0);
  ScriptedDisplay d;
  d.In("Registro Demo")
      .Type("?TFRM:CIUDAD", "05001")
      .Press("?CallLookup:1")
      .Expect("?TFRM:CIUDAD", "11001")
      .Press("?Cancel");
  TFRM.Clear();
  GLOBALREQUEST = kInsertRecord;
  RunProcedure<DemoForm<TFRM_Table>>(TFRM);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  auto calls = Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].request, kSelectRecord);
  EXPECT_EQ(g_primed, "05001");  // the caller's value reached the key field first
  // The lookup had answered completed. Cancelling the form afterwards must replace that answer, or
  // the caller would take the insert for done.
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
}

TEST_F(FrameTest, OnlyTheInsertRightShowsInsertAloneAndDropsThePopup) {
  // The first number after the name is the insert right. With the other three at 0, RightsSum
  // comes to 1, as checked at the end.
  SecuritySetup().User("ANA", "G1").Grant("xper:brwDEM", 1, 0, 0, 0);
  Add("D1", "UNO");
  ScriptedDisplay d;
  DemoBrowse* brw = nullptr;
  // The browse's own layout shows the three buttons again afterwards: the
  // ones without a right stay hidden.
  d.In("Demos")
      .ExpectState("?Insert", "visible")
      .ExpectState("?Change", "hidden")
      .ExpectState("?Delete", "hidden")
      .Check([&](ui::Window&) {
        classlib::BrowseClass& b = brw->browse();
        EXPECT_FALSE(b.HasPopup());
        EXPECT_EQ(b.InsertControl, brw->InsertButton);
        // A button without its right is not just hidden: its number in the browse is 0. That is
        // what keeps the double-click below from opening the form, for which the script has no
        // step.
        EXPECT_EQ(b.ChangeControl, 0);
        EXPECT_EQ(b.DeleteControl, 0);
      })
      .DoubleClickRow("?Browse:1", 1)  // no change control: nothing opens
      .Press("?Close");
  GLOBALREQUEST = 0;
  DemoBrowse b;
  brw = &b;
  b.Run();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(b.RightsSum, 1);
}

TEST_F(FrameTest, ABrowseOpenedForViewingOpensNoUpdateForm) {
  SecuritySetup().Admin("ADMIN");
  Add("D1", "UNO");
  ScriptedDisplay d;
  // The administrator has the rights, so it is the view request alone that makes these buttons
  // open nothing.
  d.In("Demos").Press("?Insert").ChooseRow("?Browse:1", 1).Press("?Change").Press("?Delete").Press("?Close");
  GLOBALREQUEST = kViewRecord;
  DemoBrowse b;
  EXPECT_EQ(b.Run(), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // Asks for the insert directly, with no button pressed. The browse must refuse this way in as
  // well, and the title check below covers both runs.
  EXPECT_EQ(b.Run(1, kInsertRecord), kRequestCancelled);
  for (const auto& w : d.windows()) EXPECT_EQ(w.title, "Demos");
}

TEST_F(FrameTest, ARefusedProcedureShowsNothingAndOpensNoTable) {
  SecuritySetup().User("ANA", "G1").Refuse("xper:frmDEM");
  ScriptedDisplay d;
  GLOBALREQUEST = kInsertRecord;
  // Any value other than 0 would do. It shows that the 0 expected below was written by the refused
  // procedure and was not there already.
  GLOBALRESPONSE = 7;
  DemoForm<TFRM_Table> form(TFRM);
  // Init and Kill are called separately so that the refusal code can be seen. Kill must cope with
  // a form whose tables were never opened, and TFRM's use count has to stay at 0.
  EXPECT_EQ(form.Init(), kRefusedBySecurity);
  form.Kill();
  EXPECT_EQ(GLOBALREQUEST, 0);
  EXPECT_EQ(GLOBALRESPONSE, 0);
  EXPECT_FALSE(form.tables_open());
  EXPECT_EQ(TFRM.use_count(), 0);
  EXPECT_TRUE(d.windows().empty());
  // The refused procedure still leaves its name in PROCESO, while the error manager's procedure
  // name is empty again.
  EXPECT_EQ(KVF.PROCESO.str(), "xper:frmDEM");
  EXPECT_EQ(CurrentErrors()->procedure_name(), "");
}

// ---- field and table settings

struct FieldCase {
  // One setting and the state it should give the NOMBRE entry. The five characters of flags stand
  // in the order given beside them, so "10010" sets SFCNC and SFCNV.
  const char* name;
  int request;
  char segu;          // SFLSEGU
  const char* group;  // the setting's group
  const char* flags;  // SFCNC SFCNR SFCSR SFCNV SFCNM
  bool hidden, disabled, required;
};

TEST_F(FrameTest, FieldSettingsTakeTheFirstFlagThatHolds) {
  // Not visible is looked at first and ends the matter: "00110" hides the entry and does not make
  // it required. Otherwise the flags can add up. "00101" sets SFCSR and SFCNM, which gives
  // disabled and required on a change but required alone on an insert.
  const FieldCase cases[] = {
      {"not visible and not changeable: hidden only", kInsertRecord, '1', "G1", "10010", true, false, false},
      {"not changeable", kInsertRecord, '1', "G1", "10000", false, true, false},
      {"not changeable when changing, required, on a change", kChangeRecord, '1', "G1", "00101", false, true, true},
      {"not changeable when changing, required, on an insert", kInsertRecord, '1', "G1", "00101", false, false, true},
      {"not visible wins over required", kInsertRecord, '1', "G1", "00110", true, false, false},
      {"blank SFLSEGU reads the blank group only", kInsertRecord, ' ', "G1", "00010", false, false, false},
      {"non-digit SFLSEGU reads the blank group only", kInsertRecord, 'x', "G1", "00010", false, false, false},
      {"blank SFLSEGU, blank group's row", kInsertRecord, ' ', "", "00010", true, false, false},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases reuse the same control name with other flags, so each needs a setup of its own.
    // After the table, TableSettings takes the log setting, the switch for field settings, SFLSEGU
    // and the mark that refuses. Insert, change and delete are all granted, so what the check sees
    // comes from the field setting.
    SecuritySetup()
        .User("ANA", "G1")
        .Grant("xper:frmDEM", 1, 1, 1, 0)
        .TableSettings("TFRM", "", '1', c.segu, ' ')
        .FieldSetting("TFRM", "?TFRM:NOMBRE", c.group, "", c.flags);
    ScriptedDisplay d;
    d.In("Registro Demo")
        .Check([&](ui::Window& w) {
          const ui::Control& n = Ctl(w, "?TFRM:NOMBRE");
          EXPECT_EQ(n.hidden, c.hidden);
          EXPECT_EQ(n.disabled, c.disabled);
          EXPECT_EQ(n.required, c.required);
          const ui::Control& p = Ctl(w, "?TFRM:NOMBRE:PROMPT");  // only ever relabelled
          EXPECT_FALSE(p.hidden || p.disabled);
        })
        .Press("?Cancel");
    TFRM.Clear();
    GLOBALREQUEST = c.request;
    RunProcedure<DemoForm<TFRM_Table>>(TFRM);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

TEST_F(FrameTest, AReplacementPromptShowsWithoutItsTrailingBlanks) {
  SecuritySetup()
      .User("ANA", "G1")
      .Grant("xper:frmDEM", 1, 1, 1, 0)
      .TableSettings("TFRM", "", '1', '1', ' ')
      .FieldSetting("TFRM", "?TFRM:NOMBRE", "G1", "  Razón Social", "00000");
  ScriptedDisplay d;
  DemoForm<TFRM_Table>* form = nullptr;
  d.In("Registro Demo")
      .Check([&](ui::Window& w) {
        // The two leading blanks belong to the text and stay; only blanks at the end are dropped.
        EXPECT_EQ(Ctl(w, "?TFRM:NOMBRE:PROMPT").text, "  Razón Social");
        EXPECT_EQ(Ctl(w, "?TFRM:CODIGO:PROMPT").text, "Código :");  // no setting: as declared
        // One row for each name in Fields, whether or not it has a setting. Get counts from 1, and
        // CLIP takes off the blanks that pad the queue's fields.
        ASSERT_EQ(form->KVFQUEUECMP.Records(), 3u);
        ASSERT_TRUE(form->KVFQUEUECMP.Get(2));
        EXPECT_EQ(CLIP(form->KVFQUEUECMP.NOMBRECAMPO.str()), "?TFRM:NOMBRE");
        EXPECT_EQ(CLIP(form->KVFQUEUECMP.ARCHIVO.str()), "TFRM");
      })
      .Press("?Cancel");
  TFRM.Clear();
  GLOBALREQUEST = kInsertRecord;
  // Built by hand instead of through RunProcedure, so that the check can reach the form's queue
  // while the window is open.
  DemoForm<TFRM_Table> f(TFRM);
  form = &f;
  f.Run();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(FrameTest, WithoutTheFieldSwitchNoFieldSettingIsReadButControlRightsAre) {
  SecuritySetup()
      .User("ANA", "G1")
      .Grant("xper:frmDEM", 1, 1, 1, 0)
      .TableSettings("TFRM", "", '0', '1', ' ')
      .FieldSetting("TFRM", "?TFRM:NOMBRE", "G1", "Otro", "00010")
      .ControlRight("xper:frmDEM", "?OK", "G1", "1x");
  ScriptedDisplay d;
  d.In("Registro Demo")
      .ExpectState("?TFRM:NOMBRE", "visible")
      .Expect("?TFRM:NOMBRE:PROMPT", "Nombre :")
      .ExpectState("?OK", "hidden")
      .Press("?Cancel");
  TFRM.Clear();
  GLOBALREQUEST = kInsertRecord;
  RunProcedure<DemoForm<TFRM_Table>>(TFRM);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(FrameTest, TableSettingsThatRefuseCloseTheOpenedFormWithoutCompleting) {
  // The last '1' is what refuses. A log setting is given too, so the empty audit log below shows
  // that a refused form writes no entries.
  SecuritySetup().User("ANA", "G1").Grant("xper:frmDEM", 1, 1, 1, 0).TableSettings("TFRM", "LOGDEM", '1', '1', '1');
  ScriptedDisplay d;
  TFRM.Clear();
  GLOBALREQUEST = kInsertRecord;
  DemoForm<TFRM_Table> form(TFRM);
  // The form is needed after its run, for its queue, so Run is called on it directly and its
  // answer stored here.
  GLOBALRESPONSE = form.Run();
  EXPECT_NE(GLOBALRESPONSE, kRequestCompleted);
  // windows() remembers windows that have since closed, while OpenTitles lists those still open.
  // Together they show one window that came and went without a script step.
  ASSERT_EQ(d.windows().size(), 1u);  // it was opened, and closed again at once
  EXPECT_TRUE(d.OpenTitles().empty());
  EXPECT_EQ(TFRM.use_count(), 0);
  EXPECT_TRUE(AuditEntries().empty());
  EXPECT_EQ(form.KVFQUEUECTL.Records(), 0u);  // the opening ended before the control rights
}

// ---- control rights

TEST_F(FrameTest, ControlRightsHideAndDisableForGoodWhateverTheLayoutDoesLater) {
  struct Case {
    const char* name;
    int request;
    const char* right;
    const char* state;
  } const cases[] = {
      {"1D disables", kInsertRecord, "1D", "disabled"},
      {"1d disables", kChangeRecord, "1d", "disabled"},
      {"1x hides", kInsertRecord, "1x", "hidden"},
      {"1 and a blank hides", kInsertRecord, "1 ", "hidden"},
      {"2x disables on a change", kChangeRecord, "2x", "disabled"},
      {"2x leaves an insert alone", kInsertRecord, "2x", "enabled"},
      {"2x leaves a view alone", kViewRecord, "2x", "enabled"},
      {"2 and a blank leaves a change alone", kChangeRecord, "2 ", "enabled"},
      {"3x leaves it alone", kChangeRecord, "3x", "enabled"},
  };
  Add("D1", "UNO");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SecuritySetup()
        .User("ANA", "G1")
        .Grant("xper:frmDEM", 1, 1, 1, 0)
        .ControlRight("xper:frmDEM", "?CallLookup:1", "G1", c.right);
    ScriptedDisplay d;
    // The NOMBRE entry is checked as well, to show that a right on one control does not spill over
    // to another.
    d.In("Registro Demo").ExpectState("?CallLookup:1", c.state).ExpectState("?TFRM:NOMBRE", "enabled").Press("?Cancel");
    // The change and view cases need a stored record in the buffer. The insert cases get it too,
    // which does no harm since the form is cancelled.
    Load("D1");
    GLOBALREQUEST = c.request;
    RunProcedure<DemoForm<TFRM_Table>>(TFRM);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

TEST_F(FrameTest, EveryControlEntersTheQueueWhenNoControlRightsAreKept) {
  SecuritySetup().User("ANA", "G1").Grant("xper:frmDEM", 1, 1, 1, 0);
  ScriptedDisplay d;
  d.In("Registro Demo").Press("?Cancel");
  TFRM.Clear();
  GLOBALREQUEST = kInsertRecord;
  DemoForm<TFRM_Table> form(TFRM);
  form.Run();
  EXPECT_EQ(form.ControlRightsSwitch, " ");
  std::vector<std::string> names;
  for (const auto& r : form.KVFQUEUECTL.rows()) names.push_back(CLIP(r.NOMBRECONTROL.str()));
  // Comparing the vectors checks the order as well as the spelling: six names, with
  // "?CallLookup:1" as in Controls and not as in the window.
  EXPECT_EQ(names, form.Controls);  // spelled as the procedure spells them
}

// ---- audit log

TEST_F(FrameTest, ACompletedInsertLogsABlankImageThenTheNewRecord) {
  // The three blank switches leave field settings and refusal out of play, so LOGDEM is the one
  // table setting at work in the log tests.
  SecuritySetup().User("ANA", "G1").Grant("xper:frmDEM", 1, 1, 1, 0).TableSettings("TFRM", "LOGDEM", ' ', ' ', ' ');
  ScriptedDisplay d;
  d.In("Registro Demo")
      .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "Adding a TFRM Record"); })
      .Type("?TFRM:CODIGO", "D1")
      .Type("?TFRM:NOMBRE", "Peña")
      .Press("?OK");
  TFRM.Clear();
  GLOBALREQUEST = kInsertRecord;
  RunProcedure<DemoForm<TFRM_Table>>(TFRM);
  EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
  auto log = AuditEntries();
  ASSERT_EQ(log.size(), 2u);
  // Action 9 marks the image from before the change. The entry after it carries the request itself
  // as its action. An insert has no earlier record, so its first image is all blanks.
  EXPECT_EQ(log[0].action, 9);
  EXPECT_EQ(log[0].image, std::string(1500, ' '));
  EXPECT_EQ(log[1].action, kInsertRecord);
  // The logged image is 1,500 bytes long, so the 58 bytes of TFRM are followed by 1,442 blanks.
  EXPECT_EQ(log[1].image, LoggedImage(TFRM.Image()));  // the 58 bytes, then blanks
  EXPECT_EQ(CLIP(log[1].setting), "LOGDEM");
  EXPECT_EQ(log[1].table, "TFRM");
  EXPECT_EQ(log[1].user, "ANA");
}

TEST_F(FrameTest, AChangeIsLoggedOnlyWhenTheRecordChanged) {
  SecuritySetup().User("ANA", "G1").Grant("xper:frmDEM", 1, 1, 1, 0).TableSettings("TFRM", "LOGDEM", ' ', ' ', ' ');
  Add("D1", "UNO");
  {
    // A trailing blank or a blank typed over an empty field stores the same row.
    ScriptedDisplay d;
    d.In("Registro Demo").Type("?TFRM:NOMBRE", "UNO ").Type("?TFRM:CIUDAD", " ").Press("?OK");
    Load("D1");
    GLOBALREQUEST = kChangeRecord;
    RunProcedure<DemoForm<TFRM_Table>>(TFRM);
    // Saving an unchanged record still counts as completed. Only the log entries are left out.
    EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
    EXPECT_TRUE(AuditEntries().empty());
  }
  Load("D1");
  // Taken after the load and before the form runs, because the form edits this same buffer and the
  // old bytes are gone afterwards.
  std::string before = TFRM.Image();
  ScriptedDisplay d;
  d.In("Registro Demo")
      .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "Changing a TFRM Record"); })
      .Type("?TFRM:NOMBRE", "DOS")
      .Press("?OK");
  GLOBALREQUEST = kChangeRecord;
  RunProcedure<DemoForm<TFRM_Table>>(TFRM);
  auto log = AuditEntries();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].action, 9);
  EXPECT_EQ(log[0].image, LoggedImage(before));
  EXPECT_EQ(log[1].action, kChangeRecord);
  EXPECT_EQ(log[1].image, LoggedImage(TFRM.Image()));
}

// A form opened for no request that writes (as a menu without a current
// record would open it) saves nothing, and so never answers completed.
TEST_F(FrameTest, AFormWithoutARequestThatWritesNeverAnswersCompleted) {
  SecuritySetup().User("ANA", "G1").Grant("xper:frmDEM", 1, 1, 1, 0).TableSettings("TFRM", "LOGDEM", ' ', ' ', ' ');
  Add("D1", "UNO");
  Load("D1");
  ScriptedDisplay d;
  d.In("Registro Demo").Type("?TFRM:NOMBRE", "DOS").Press("?OK");
  GLOBALREQUEST = kNoRequest;
  RunProcedure<DemoForm<TFRM_Table>>(TFRM);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  // The buffer may still hold the "DOS" that was typed, so the row is read again to see what the
  // table really has.
  Load("D1");
  EXPECT_EQ(TFRM.NOMBRE.str(), "UNO");
  EXPECT_TRUE(AuditEntries().empty());
}

TEST_F(FrameTest, ADeleteIsLoggedThoughTheImagesAreEqualAndACancelIsNot) {
  SecuritySetup().User("ANA", "G1").Grant("xper:frmDEM", 1, 1, 1, 0).TableSettings("TFRM", "LOGDEM", ' ', ' ', ' ');
  Add("D1", "UNO");
  {
    ScriptedDisplay d;
    d.In("Registro Demo").Type("?TFRM:NOMBRE", "OTRO").Press("?Cancel");
    Load("D1");
    GLOBALREQUEST = kChangeRecord;
    RunProcedure<DemoForm<TFRM_Table>>(TFRM);
    EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
    EXPECT_TRUE(AuditEntries().empty());
  }
  // The cancelled form has had "OTRO" typed into the buffer. Without this reload, the image kept
  // for comparison could differ from the stored row.
  Load("D1");
  std::string image = TFRM.Image();
  ScriptedDisplay d;
  // The delete is scripted as a question to answer, with no step in the form's window.
  d.AnswerMessage(ui::kButtonYes, "borrar");
  GLOBALREQUEST = kDeleteRecord;
  RunProcedure<DemoForm<TFRM_Table>>(TFRM);
  EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
  auto log = AuditEntries();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].action, 9);
  EXPECT_EQ(log[1].action, kDeleteRecord);
  // Both entries hold the same image. On a change, equal records mean no log at all, so a delete
  // must not go through that comparison.
  EXPECT_EQ(log[0].image, LoggedImage(image));
  EXPECT_EQ(log[1].image, LoggedImage(image));
}

TEST_F(FrameTest, ALongRecordIsComparedWholeAndLoggedUpToByte1500) {
  SecuritySetup().User("ANA", "G1").Grant("xper:frmDEM", 1, 1, 1, 0).TableSettings("TLNG", "LOGLNG", ' ', ' ', ' ');
  TLNG.Clear();
  TLNG.CODIGO = "L1";
  TLNG.NOMBRE = "LARGO";
  // TEXTO begins at byte 58 (11 + 41 + 6), so its last character falls at offset 58 + 1599 = 1657,
  // well beyond the logged 1,500.
  TLNG.TEXTO = std::string(1600, 'a');
  ASSERT_EQ(TLNG.Insert(), 0) << TLNG.FileError();
  ASSERT_EQ(TLNG.TryFetch(TLNG.TLNGLLAVE), 0);
  std::string before = TLNG.Image();
  // The completion changes only a byte past 1,500: the logged images are
  // equal, the records are not.
  struct Changing : DemoForm<TLNG_Table> {
    using DemoForm::DemoForm;
    int TakeCompleted() override {
      // Has to come before the base's TakeCompleted, which does the saving. The new text is again
      // 1,600 characters long and differs in the last one only.
      TLNG.TEXTO = std::string(1599, 'a') + "b";
      return DemoForm::TakeCompleted();
    }
  };
  ScriptedDisplay d;
  d.In("Registro Demo").Press("?OK");
  GLOBALREQUEST = kChangeRecord;
  RunProcedure<Changing>(TLNG);
  EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
  std::string after = TLNG.Image();
  ASSERT_NE(before, after);
  auto log = AuditEntries();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].image, before.substr(0, 1500));
  EXPECT_EQ(log[1].image, after.substr(0, 1500));
  EXPECT_EQ(log[0].image, log[1].image);
}

TEST_F(FrameTest, AFormWhoseBrowseLogsWritesNoLog) {
  SecuritySetup().User("ANA", "G1").Grant("xper:frmDEM", 1, 1, 1, 0).TableSettings("TFRM", "LOGDEM", ' ', ' ', ' ');
  struct NoLog : DemoForm<TFRM_Table> {
    // Set in the constructor, so it is in place before the form opens. LogSetting then stays empty
    // although the table has LOGDEM.
    explicit NoLog(TFRM_Table& t) : DemoForm(t) { LogsChanges = false; }
  };
  ScriptedDisplay d;
  d.In("Registro Demo").Type("?TFRM:CODIGO", "D1").Type("?TFRM:NOMBRE", "UNO").Press("?OK");
  TFRM.Clear();
  GLOBALREQUEST = kInsertRecord;
  NoLog form(TFRM);
  EXPECT_EQ(form.Run(), kRequestCompleted);
  EXPECT_TRUE(form.LogSetting.empty());
  EXPECT_TRUE(AuditEntries().empty());
}

// ---- the record and its pair, together or not at all

// A process killed while a form saves leaves the record with both entries of
// its pair, or neither: never the record alone, never the before-image alone.
TEST_F(FrameTest, AFormKilledWhileItSavesLeavesTheRecordWithItsPairOrNeither) {
  SecuritySetup().User("ANA", "G1").Grant("xper:frmDEM", 1, 1, 1, 0).TableSettings("TFRM", "LOGDEM", ' ', ' ', ' ');
  const struct {
    const char* name;
    int request;
    int nth;          // the audit entry it dies before; 0: it runs to its end
    const char* saved;  // the row that says the record was written (a delete: was kept)
  } cases[] = {
      {"a change, before its first entry", kChangeRecord, 1, "TFRM WHERE CODIGO = 'D1' AND NOMBRE = 'DOS'"},
      {"a change, before its second entry", kChangeRecord, 2, "TFRM WHERE CODIGO = 'D1' AND NOMBRE = 'DOS'"},
      {"an insert, before its first entry", kInsertRecord, 1, "TFRM WHERE CODIGO = 'D2'"},
      {"an insert, before its second entry", kInsertRecord, 2, "TFRM WHERE CODIGO = 'D2'"},
      {"a delete, before its second entry", kDeleteRecord, 2, "TFRM WHERE CODIGO = 'D1'"},
      {"a change that runs to its end", kChangeRecord, 0, "TFRM WHERE CODIGO = 'D1' AND NOMBRE = 'DOS'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both tables are emptied for each case, because the counts at the end cover whole tables and
    // must not include rows from the case before.
    ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM TFRM"));
    ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM KVFLOG"));
    Add("D1", "UNO");
    // The form runs in a child process, since the kill ends the whole process. The parent survives
    // to count what the database kept.
    std::string how = testing::RunInChild(connection_string_, [&] {
      ScriptedDisplay d;
      if (c.request == kDeleteRecord)
        d.AnswerMessage(ui::kButtonYes, "borrar");
      else if (c.request == kInsertRecord)
        d.In("Registro Demo").Type("?TFRM:CODIGO", "D2").Type("?TFRM:NOMBRE", "DOS").Press("?OK");
      else
        d.In("Registro Demo").Type("?TFRM:NOMBRE", "DOS").Press("?OK");
      TFRM.Clear();
      if (c.request != kInsertRecord) Load("D1");
      GLOBALREQUEST = c.request;
      // Armed after the row is loaded and just before the form runs. With nth at 2 the first entry
      // has already been sent when the process dies, which is the case that could leave half a
      // pair behind.
      if (c.nth) testing::KillBeforeStatement("INSERT INTO KVFLOG", c.nth);
      RunProcedure<DemoForm<TFRM_Table>>(TFRM);
      // Makes sure that "finished" can only mean saved. A form that came back without completing
      // would otherwise look like a good run.
      if (GLOBALRESPONSE != kRequestCompleted) throw std::runtime_error("not saved");
    });
    EXPECT_EQ(how, c.nth ? "killed" : "finished");
    // A killed case must have saved nothing, so saved is 0 and the log count 2 * 0 = 0. The case
    // that runs to its end gives 1 row and 2 entries. For a delete the row's presence means the
    // opposite, hence 1 - saved: the killed delete still has its row.
    const long saved = c.nth ? 0 : 1;
    EXPECT_EQ(CountRows(c.saved), c.request == kDeleteRecord ? 1 - saved : saved);
    EXPECT_EQ(CountRows("KVFLOG WHERE ARCHIVO = 'TFRM'"), 2 * saved);
  }
}

// A pair that cannot be written leaves the record unwritten and the form
// open with the clerk's values; once the log can be written, saving again works.
TEST_F(FrameTest, WhenItsPairCannotBeWrittenTheRecordIsNotSavedAndTheFormStaysOpen) {
  SecuritySetup().User("ANA", "G1").Grant("xper:frmDEM", 1, 1, 1, 0).TableSettings("TFRM", "LOGDEM", ' ', ' ', ' ');
  Add("D1", "UNO");
  data::Connection& db = data::Connection::Main();
  // With the log table renamed, inserting the audit entries fails while TFRM itself can still be
  // written.
  ASSERT_TRUE(db.Execute("ALTER TABLE KVFLOG RENAME TO KVFLOG_FUERA")) << db.error().message;
  ScriptedDisplay d;
  d.In("Registro Demo").Type("?TFRM:NOMBRE", "DOS").Press("?OK");
  // One press of OK brings up two messages with this text, so the script has to answer twice
  // before the form is in front again.
  d.AnswerMessage(ui::kButtonOk, "No se pudo grabar la bitácora de TFRM");
  d.AnswerMessage(ui::kButtonOk, "No se pudo grabar la bitácora de TFRM");
  d.In("Registro Demo")
      .Expect("?TFRM:NOMBRE", "DOS")
      .Check([&](ui::Window&) {
        // Counted while the form is still open: the table has "UNO" although the entry shows
        // "DOS". The log table then gets its name back, so the next OK can go through.
        EXPECT_EQ(CountRows("TFRM WHERE CODIGO = 'D1' AND NOMBRE = 'UNO'"), 1);
        ASSERT_TRUE(db.Execute("ALTER TABLE KVFLOG_FUERA RENAME TO KVFLOG")) << db.error().message;
      })
      .Press("?OK");
  Load("D1");
  GLOBALREQUEST = kChangeRecord;
  RunProcedure<DemoForm<TFRM_Table>>(TFRM);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
  EXPECT_EQ(CountRows("TFRM WHERE CODIGO = 'D1' AND NOMBRE = 'DOS'"), 1);
  auto log = AuditEntries();
  // Just one pair, from the second OK. The failed attempt must have left no entry.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].action, 9);
  EXPECT_EQ(log[1].action, kChangeRecord);
}

// ---- hot keys

TEST_F(FrameTest, AltF11HandsTheProcedureToTheSecurityLibrary) {
  SecuritySetup().User("ANA", "G1").Grant("xper:frmEMP", 1, 1, 1, 0);
  // The derived constructor runs after DemoForm's, so its name replaces "xper:frmDEM" and the
  // rights have to be granted to "xper:frmEMP".
  struct FrmEmp : DemoForm<TFRM_Table> {
    explicit FrmEmp(TFRM_Table& t) : DemoForm(t) { SecurityName = "xper:frmEMP"; }
  };
  ScriptedDisplay d;
  d.In("Registro Demo").Key(ui::kAltF11);
  d.AnswerMessage(ui::kButtonOk);
  d.In("Registro Demo").Press("?Cancel");
  TFRM.Clear();
  GLOBALREQUEST = kInsertRecord;
  RunProcedure<FrmEmp>(TFRM);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(d.messages().size(), 1u);
  // The library's service names what it received: the name with "_", the application, "KPER", the name.
  EXPECT_EQ(d.messages()[0].text, "Procedimiento : xper:frmEMP|Nombre : xper_frmEMP|Aplicación : NOMINA|Módulo : KPER");
}

TEST_F(FrameTest, AltF12AsksAndOpensTheEditorOnlyWithItsRight) {
  struct Case {
    const char* name;
    bool editor_right;
    int answer;
    bool opens;
  } const cases[] = {
      {"Yes without the editor's right: nothing, no message", false, ui::kButtonYes, false},
      {"Cancel: nothing", true, ui::kButtonCancel, false},
      {"Yes with the editor's right: the editor", true, ui::kButtonYes, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Kept in a variable because the editor's right, KVF045, is added only in some cases.
    SecuritySetup s;
    s.User("ANA", "G1").Grant("xper:frmDEM", 1, 1, 1, 0);
    if (c.editor_right) s.Grant("KVF045", 1, 1, 1, 0);
    // The padding shows that the caption is clipped: the message box must read "KPER VERSION
    // 7.2.1" with no blanks after it.
    KVF.CNFOPCION = "7.2.1   ";
    ScriptedDisplay d;
    // Another window has run since this one opened.
    d.In("Registro Demo").Check([](ui::Window&) { KVF.PROCESO = "OTRA"; }).Key(ui::kAltF12);
    d.AnswerMessage(c.answer);
    if (c.opens) d.In("Seguridad del Procedimiento").Close();
    d.In("Registro Demo").Press("?Cancel");
    TFRM.Clear();
    GLOBALREQUEST = kInsertRecord;
    RunProcedure<DemoForm<TFRM_Table>>(TFRM);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    // One message in each case, the question itself. Answering Yes without the editor's right must
    // not bring up a second one.
    ASSERT_EQ(d.messages().size(), 1u);
    const auto& m = d.messages()[0];
    EXPECT_EQ(m.text, "Define Seguridad en KPER| para el Procedimiento :| ? xper:frmDEM");
    EXPECT_EQ(m.caption, "KPER VERSION 7.2.1");
    EXPECT_EQ(m.icon, ui::Icon::kInformation);
    EXPECT_EQ(m.buttons, ui::kButtonYes | ui::kButtonCancel);
    EXPECT_EQ(m.default_button, ui::kButtonCancel);
    // Yes puts the form's name back into PROCESO, even where the editor then does not open. Cancel
    // leaves "OTRA" in place.
    EXPECT_EQ(KVF.PROCESO.str(), c.answer == ui::kButtonYes ? "xper:frmDEM" : "OTRA");
    EXPECT_EQ(d.windows().size(), c.opens ? 2u : 1u);
  }
}

}  // namespace
}  // namespace kper
