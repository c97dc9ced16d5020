// The allotments browse and form: which classes are automatic, the item of
// equipment assigned, freed and reassigned with its allotment, the items a
// save refuses, the allotment and its item written together or not at all,
// the list's icons and "Asignar".
#include "family/xper_brwdte.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "family/testing/records_fixture.h"
#include "family/xper_frmdte.h"
#include "frame/testing/audit_pair.h"
#include "platform/data/testing/crash.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/cdt.h"
#include "platform/suite/tables/employee_records.h"
#include "platform/suite/tables/eqp.h"
#include "platform/suite/tables/system_tables.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using testing::AuditPairIs;
using testing::CountRows;
using ui::ScriptedDisplay;

constexpr const char* kBrowse = "Dotación";
constexpr const char* kForm = "Registro Dotación";
// An employee code longer than the 12 characters an item holds.
constexpr const char* kLongCode = "EMP000000012345";
// The first 12 of the 15 characters of kLongCode, which is how an item names this employee as its
// holder.
constexpr const char* kHeld = "EMP000000012";

// Works with an employee whose code is too long for an item, so each comparison of holders also
// covers the cut. There is one manual class, OVEROL, one automatic class, PORTATIL, two free items
// and one held by employee 0002. DTE starts empty.
class BrwDteTest : public testing::RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    AddEmployee(kLongCode, "RÍOS", "Ana", "1020304050");
    // Needed after the insert: the base fixture had made "0001" the current employee, and both EMP
    // and GLO must now name this one.
    CurrentEmployee(kLongCode);
    Class("OVEROL", 0, "MANUAL");
    Class("PORTATIL", 1, "AUTOMATICA");
    Item("PC-001", "");
    Item("PC-002", "");
    Item("PC-OTRO", "0002");
  }
  // The flag and the mode are given apart so that a test can make them disagree.
  static void Class(const char* code, int flag, const char* mode) {
    CDT.Clear();
    CDT.CLASE_DOTA = code;
    CDT.DESCRIPCION = std::string("Clase ") + code;
    CDT.IND_AUTOMATICA = static_cast<int16_t>(flag);
    CDT.MODO = mode;
    Put(CDT);
  }
  static void Item(const char* code, const char* holder) {
    EQP.Clear();
    EQP.EQUIPO = code;
    EQP.DESCRIPCION = std::string("Equipo ") + code;
    EQP.EMPLEADO = holder;
    Put(EQP);
  }
  // Writes the allotment alone and leaves EQP as it is, so a test can set up an item whose holder
  // does not match. The DTE buffer stays on the new row, and tests that run the form directly rely
  // on that.
  static void AddAllotment(const char* cls, const char* size, int state = 1, const char* employee = kLongCode) {
    DTE.Clear();
    DTE.EMPLEADO = employee;
    DTE.CLASE_DOTA = cls;
    DTE.TALLA = size;
    DTE.CANTIDAD = 1;
    DTE.ESTADO = static_cast<uint8_t>(state);
    Put(DTE);
  }
  // Who holds an item, as stored ("" free).
  static std::string Holder(const char* item) {
    // Reads the table again through the EQP buffer, so it tells what was stored and not what a
    // form shows. A free item holds blanks, which are clipped to "".
    EQP.Clear();
    EQP.EQUIPO = item;
    EXPECT_EQ(EQP.TryFetch(EQP.EQPLLAVE), 0) << item;
    return CLIP(EQP.EMPLEADO.str());
  }
  static void Parameter(const char* key, const char* value) {
    VSV.Clear();
    VSV.VARIABLE = key;
    VSV.VALOR = value;
    Put(VSV);
  }
};

// The flag must be exactly 1 and the mode "AUTOMATICA" in any capitals,
// trailing blanks aside.
TEST_F(BrwDteTest, AClassIsAutomaticByItsFlagAndItsMode) {
  // C2 has trailing blanks and still counts, while the leading blank of C5 does not. C4 has the
  // right mode but a flag of 2, and C6 the right mode with a flag of 0.
  const struct {
    const char* cls;
    int flag;
    const char* mode;
    bool automatic;
  } cases[] = {
      {"C1", 1, "AUTOMATICA", true},  {"C2", 1, "Automatica  ", true}, {"C3", 1, "automatica", true},
      {"C4", 2, "AUTOMATICA", false}, {"C5", 1, " AUTOMATICA", false}, {"C6", 0, "AUTOMATICA", false},
      {"C7", 1, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cls);
    Class(c.cls, c.flag, c.mode);
    // Each case has a class code of its own, so rows from earlier cases can stay. The form below
    // opens on this row, still in the buffer.
    AddAllotment(c.cls, "M");
    ScriptedDisplay d;
    // An automatic class shows in two places: the prompt of the size field reads "Equipo :", and
    // the button for choosing an item is visible.
    d.In(kForm)
        .Check([&c](ui::Window& w) { EXPECT_EQ(w.Find("?DTE:TALLA:PROMPT")->text, c.automatic ? "Equipo :" : "Talla :"); })
        .ExpectState("?Button5", c.automatic ? "visible" : "hidden")
        .Press("?Cancel");
    GLOBALREQUEST = kChangeRecord;
    XPER_FRMDTE();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

// An item goes with its allotment: assigned on insert (the code cut to 12),
// freed when the allotment moves to another item or to a class that is not
// automatic, and freed on delete.
TEST_F(BrwDteTest, TheItemIsAssignedFreedAndReassignedWithItsAllotment) {
  Logged("DTE");
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Insert:2");
  // A new allotment starts as active. The prompt still reads "Talla :" after an automatic class is
  // typed, yet the save treats the size as an item code, as the next step shows.
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.Find("?DTE:ESTADO")->contents, "1"); })  // "Activa" ticked
      .Type("?DTE:CLASE_DOTA", "PORTATIL")
      .Check([](ui::Window& w) { EXPECT_EQ(w.Find("?DTE:TALLA:PROMPT")->text, "Talla :"); })  // typing keeps the prompt
      .Type("?DTE:TALLA", "PC-001")
      .Press("?OK");
  d.In(kBrowse)
      .Check([](ui::Window&) { EXPECT_EQ(Holder("PC-001"), kHeld); })
      .ChooseRow("?Browse:1", 1)
      .Press("?Change:2");
  d.In(kForm).Type("?DTE:TALLA", "PC-002").Press("?OK");
  // The change from PC-001 to PC-002 must do both halves: free the old item and assign the new
  // one.
  d.In(kBrowse)
      .Check([](ui::Window&) {
        EXPECT_EQ(Holder("PC-001"), "");
        EXPECT_EQ(Holder("PC-002"), kHeld);
      })
      .ChooseRow("?Browse:1", 1)
      .Press("?Change:2");
  // OVEROL is not automatic, so "L" is a plain size: no item is looked for, and PC-002 is
  // released.
  d.In(kForm).Type("?DTE:CLASE_DOTA", "OVEROL").Type("?DTE:TALLA", "L").Press("?OK");
  d.In(kBrowse)
      .Check([](ui::Window&) { EXPECT_EQ(Holder("PC-002"), ""); })
      .Press("?Insert:2");
  d.In(kForm).Type("?DTE:CLASE_DOTA", "PORTATIL").Type("?DTE:TALLA", "PC-001").Press("?OK");
  // The list now has OVEROL and PORTATIL in the order of their class codes, so row 2 is the one
  // that holds PC-001.
  d.In(kBrowse)
      .Check([](ui::Window&) { EXPECT_EQ(Holder("PC-001"), kHeld); })
      .ChooseRow("?Browse:1", 2)
      .Press("?Delete:2");
  d.AnswerMessage(ui::kButtonYes, "borrar");
  d.In(kBrowse).Press("?Close");
  // Runs before the windows do, since the script is only queued so far. It leaves in the log just
  // what this run writes.
  ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM KVFLOG"));
  XPER_BRWDTE();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(Holder("PC-001"), "");
  // The allotment moved to OVEROL is the one that remains.
  EXPECT_EQ(CountRows("DTE"), 1);
  // Insert, change, change, insert and delete, with two log rows each: 5 x 2 = 10.
  EXPECT_EQ(CountRows("KVFLOG WHERE ARCHIVO = 'DTE'"), 10);  // five saves, each with its pair
}

// Nothing is written when the item is missing or another employee holds it:
// the clerk is told so and the focus goes to the item.
TEST_F(BrwDteTest, ASaveIsRefusedForAMissingItemOrOneAnotherEmployeeHolds) {
  // The texts are compared whole, including the trailing blank of the first.
  const struct {
    const char* item;
    const char* message;
  } cases[] = {
      {"", "Equipo no existente "},
      {"PC-OTRO", "Equipo asignado a otro empleado: 0002"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    ScriptedDisplay d;
    d.In(kForm).Type("?DTE:CLASE_DOTA", "PORTATIL").Type("?DTE:TALLA", c.item).Press("?OK");
    d.AnswerMessage(ui::kButtonOk, c.message);
    // After the message the form is still open with the item in focus, so the script has to cancel
    // it, which gives the cancelled response checked below.
    d.In(kForm)
        .Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?DTE:TALLA")); })
        .Press("?Cancel");
    DTE.Clear();
    DTE.EMPLEADO = kLongCode;
    GLOBALREQUEST = kInsertRecord;
    XPER_FRMDTE();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].text, c.message);
    EXPECT_EQ(d.messages()[0].caption, "Revise");
    EXPECT_EQ(CountRows("DTE"), 0);
    // The refused save must not have taken the item from its holder either.
    EXPECT_EQ(Holder("PC-OTRO"), "0002");
  }
}

TEST_F(BrwDteTest, AnUnknownItemOpensTheEquipmentSelectAndACancelledOneKeepsTheCode) {
  ScriptedDisplay d;
  // PC-9 is no item, so the select window opens without the button. Closing it leaves the typed
  // code in the field.
  d.In(kForm).Type("?DTE:CLASE_DOTA", "PORTATIL").Type("?DTE:TALLA", "PC-9");
  d.In("Equipos").Press("?Close");
  d.In(kForm)
      .Expect("?DTE:TALLA", "PC-9")
      .Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?DTE:TALLA")); })
      .Press("?CallLookup");
  // The classes are listed as OVEROL, PORTATIL. Choosing one through the lookup brings up the item
  // button.
  d.In("Clases de Dotación").ChooseRow("?Browse:1", 2).Press("?Select");  // PORTATIL
  d.In(kForm).ExpectState("?Button5", "visible").Press("?Button5");
  // The items are listed as PC-001, PC-002, PC-OTRO, and the choice replaces PC-9.
  d.In("Equipos").ChooseRow("?Browse:1", 2).Press("?Select");  // PC-002
  d.In(kForm).Expect("?DTE:TALLA", "PC-002").Press("?OK");
  DTE.Clear();
  DTE.EMPLEADO = kLongCode;
  GLOBALREQUEST = kInsertRecord;
  XPER_FRMDTE();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(Holder("PC-002"), kHeld);
}

// Deleting an allotment whose item another employee holds now leaves it his.
TEST_F(BrwDteTest, ADeleteFreesOnlyAnItemThatStillReadsThisEmployee) {
  // The allotment belongs to the long-coded employee while its item reads "0002", so the two
  // disagree from the start.
  AddAllotment("PORTATIL", "PC-OTRO");
  ScriptedDisplay d;
  // The script has no step for the form: a delete request asks its question and shows no window to
  // fill in.
  d.AnswerMessage(ui::kButtonYes, "borrar");
  GLOBALREQUEST = kDeleteRecord;
  XPER_FRMDTE();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
  EXPECT_EQ(CountRows("DTE"), 0);
  EXPECT_EQ(Holder("PC-OTRO"), "0002");
}

// A process that dies between the allotment's write and its item's leaves
// neither: the allotment, its audit pair and the item commit together.
TEST_F(BrwDteTest, TheAllotmentAndItsItemAreWrittenTogetherOrNotAtAll) {
  Logged("DTE");
  // The last case is the control: the same insert without the kill has to succeed, which shows
  // that the missing rows of the first case come from the kill and not from the script.
  const struct {
    const char* name;
    int request;
    bool killed;
  } cases[] = {
      {"an insert, killed before its item", kInsertRecord, true},
      {"a delete, killed before its item", kDeleteRecord, true},
      {"an insert that runs to its end", kInsertRecord, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM DTE"));
    ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM KVFLOG"));
    if (c.request == kDeleteRecord) {
      AddAllotment("PORTATIL", "PC-001");
      // AddAllotment does not touch the item, so its holder is set here. The statement goes past
      // the buffers, and DTE keeps the row that the delete will work on.
      ASSERT_TRUE(data::Connection::Main().Execute("UPDATE EQP SET EMPLEADO = 'EMP000000012' WHERE EQUIPO = 'PC-001'"));
    } else {
      ASSERT_TRUE(data::Connection::Main().Execute("UPDATE EQP SET EMPLEADO = ' ' WHERE EQUIPO = 'PC-001'"));
    }
    // The form runs in a child process because it is to be killed. The parent survives to read
    // what the database kept.
    std::string how = testing::RunInChild(connection_string_, [&] {
      ScriptedDisplay d;
      if (c.request == kDeleteRecord) {
        d.AnswerMessage(ui::kButtonYes, "borrar");
      } else {
        d.In(kForm).Type("?DTE:CLASE_DOTA", "PORTATIL").Type("?DTE:TALLA", "PC-001").Press("?OK");
        // Only an insert prepares the buffer; for a delete it already holds the row made by
        // AddAllotment.
        DTE.Clear();
        DTE.EMPLEADO = kLongCode;
      }
      GLOBALREQUEST = c.request;
      // The first update of EQP is the item's write, so the process dies with the allotment's
      // statement already issued and the item's still to come.
      if (c.killed) testing::KillBeforeStatement("UPDATE EQP", 1);
      XPER_FRMDTE();
      // A response set in the child cannot be seen by the parent, so a save that did not complete
      // is reported by throwing.
      if (GLOBALRESPONSE != kRequestCompleted) throw std::runtime_error("not saved");
    });
    EXPECT_EQ(how, c.killed ? "killed" : "finished");
    bool written = !c.killed;
    // Tells whether the allotment should exist and hold its item afterwards. A killed insert gives
    // false, a killed delete gives true because nothing was removed, and the finished insert gives
    // true.
    bool held_after = c.request == kDeleteRecord ? !written : written;
    EXPECT_EQ(CountRows("DTE"), held_after ? 1 : 0);
    EXPECT_EQ(Holder("PC-001"), held_after ? kHeld : "");
    // A finished save logs its pair of rows; after a kill even the pair must be gone.
    EXPECT_EQ(CountRows("KVFLOG WHERE ARCHIVO = 'DTE'"), written ? 2 : 0);
  }
}

TEST_F(BrwDteTest, ActiveRowsShowTheirIconAndAsignarNeedsBothParameters) {
  AddAllotment("OVEROL", "M", 1);
  AddAllotment("PORTATIL", "PC-001", 0);
  const struct {
    const char* handles;
    const char* structure;
    bool shown;
  } cases[] = {{"N", "ADM1", true}, {"", "ADM1", false}, {"S", "", false}};
  // "N" still shows the button, since it is enough that both parameters have a value. The other
  // two cases leave one of them empty in turn.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.handles) + "/" + c.structure);
    ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM VSV"));
    Parameter("Kdot:MnjEstrucADM", c.handles);
    Parameter("Kdot:EstrucADM", c.structure);
    ScriptedDisplay d;
    // The step is kept by reference so that the press can be added to it only where the button is
    // shown.
    auto& in = d.In(kBrowse)
                   .Expect("?Kdot:MnjEstrucADM", c.handles)
                   .Expect("?Kdot:EstrucADM", c.structure)
                   .Check([](ui::Window& w) {
                     const ui::ListSource& list = *w.Find("?Browse:1")->source;
                     // Rows count from 0 here and columns from 1: OVEROL, the active allotment, is
                     // row 0, and PORTATIL, with state 0, is row 1.
                     EXPECT_EQ(list.CellIcon(0, 1), "~BoxOn.ico");
                     EXPECT_EQ(list.CellIcon(1, 1), "");
                     EXPECT_EQ(Column(w, 6), (std::vector<std::string>{"1", "0"}));
                   })
                   .ExpectState("?Button6", c.shown ? "visible" : "hidden");
    if (c.shown) in.Press("?Button6");
    d.In(kBrowse).Press("?Close");
    XPER_BRWDTE();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  // The calls of all three cases are gathered here, and only the first case pressed the button, so
  // exactly one assignment is expected.
  auto calls = SiblingWindowCalls();
  ASSERT_FALSE(calls.empty());
  int assigned = 0;
  for (const auto& call : calls)
    if (call.name == "KTB9:WINASIGLODTE") {
      ++assigned;
      // The employee's code is passed on in full, all 15 characters, and not cut to the 12 an item
      // holds.
      EXPECT_EQ(call.args, (SiblingArgs{"ADM1", "1", "1", "1", "1", kLongCode, "1"}));
    }
  EXPECT_EQ(assigned, 1);
}

}  // namespace
}  // namespace kper
