// The professions browse: its list and locator, select mode as the employee
// form opens it, and insert, change and delete through its form with their
// audit log.
#include "history/kper_brwpfs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classlib/globals.h"
#include "platform/data/testing/test_database.h"
#include "platform/runtime/text.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/suite/tables/pfs.h"
#include "platform/suite/tables/security_tables.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using testing::SecuritySetup;
using ui::ScriptedDisplay;

// Three professions whose order of insertion (30, 10, 20), of code (10, 20, 30) and of description
// (10, 30, 20) all differ, so a list in the wrong order cannot pass by chance.
class BrwPfsTest : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    Add(30, "Contador");
    Add(10, "Abogado");
    Add(20, "Ingeniero");
  }
  // Leaves the added row in PFS. ASSERT_EQ needs a function returning void and ends only this one,
  // so after a failure SetUp still goes on to the next row.
  static void Add(int code, const char* text) {
    PFS.Clear();
    PFS.IDPROFESION = code;
    PFS.PROFESION = text;
    ASSERT_EQ(PFS.Insert(), 0) << PFS.FileError();
  }
  // Each row of the list: description and code.
  static std::string Rows(ui::Window& w) {
    const ui::Control* list = w.Find("?Browse:1");
    std::string out;
    // A missing list, or one without a source, gives "", so the comparison fails instead of the
    // test crashing.
    for (std::size_t i = 0; list && list->source && i < list->source->Rows(); ++i)
      out += (out.empty() ? "" : ",") + CLIP(list->source->Cell(i, 1)) + "=" + CLIP(list->source->Cell(i, 2));
    return out;
  }
  static std::string Catalogue() {
    std::string out;
    // EXPECT, since an ASSERT cannot be used in a function that returns a value. The table is read
    // directly, in order of code, so the result is what is stored and not what the browse shows.
    EXPECT_EQ(PFS.Open(), 0);
    PFS.Set(PFS.PFSLLAVE);
    while (PFS.Next() == 0) out += (out.empty() ? "" : ",") + std::to_string(PFS.IDPROFESION) + "=" + PFS.PROFESION.str();
    PFS.Close();
    return out;
  }
  struct LogRow {
    int action;
    std::string table, user, image;
  };
  static std::vector<LogRow> Log() {
    std::vector<LogRow> rows;
    EXPECT_EQ(KVFLOG.Open(), 0);
    KVFLOG.Set(KVFLOG.KVFLOGLLAVE);
    // The image is built from a pointer and a length, so zero bytes inside the record do not cut
    // it short.
    while (KVFLOG.Next() == 0)
      rows.push_back(LogRow{KVFLOG.ACCION, KVFLOG.ARCHIVO.str(), KVFLOG.USUARIO.str(),
                            std::string(reinterpret_cast<const char*>(KVFLOG.IMAGEN.data()),
                                        static_cast<std::size_t>(KVFLOG.LONGITUD.value()))});
    KVFLOG.Close();
    return rows;
  }
  // The record image the log keeps of a profession: its bytes, then blanks.
  static std::string Image(int code, const char* text) {
    // Builds the record in PFS itself and overwrites what a procedure left there, so call it only
    // after the buffer has been checked.
    PFS.Clear();
    PFS.IDPROFESION = code;
    PFS.PROFESION = text;
    std::string image = PFS.Image();
    image.resize(1500, ' ');
    return image;
  }
};

TEST_F(BrwPfsTest, SelectModeListsByDescriptionLocatesAndLeavesTheChoiceInPfs) {
  SecuritySetup().Admin("ADMIN");
  ScriptedDisplay d;
  // Typing "Co" moves the top of the list to Contador, so row 2 is then Ingeniero, code 20; before
  // the typing it was Contador.
  d.In("Profesiones")
      .ExpectState("?Select", "visible")
      .Check([](ui::Window& w) { EXPECT_EQ(Rows(w), "Abogado=10,Contador=30,Ingeniero=20"); })
      .Type("?PFS:PROFESION", "Co")  // the first at or after the text typed
      .Check([](ui::Window& w) { EXPECT_EQ(Rows(w), "Contador=30,Ingeniero=20"); })
      .ChooseRow("?Browse:1", 2)
      .Press("?Select");
  // As the employee form opens it: its profession primed, a select request.
  PFS.Clear();
  // 99 is no stored code, so the 20 expected below can only come from the chosen row.
  PFS.IDPROFESION = 99;
  GLOBALREQUEST = kSelectRecord;
  KPER_BRWPFS();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
  EXPECT_EQ(PFS.IDPROFESION, 20);
  EXPECT_EQ(PFS.PROFESION.str(), "Ingeniero");
  EXPECT_EQ(PFS.use_count(), 0);
}

TEST_F(BrwPfsTest, OutsideSelectModeThereIsNoSelectAndClosingAnswersCancelled) {
  SecuritySetup().Admin("ADMIN");
  ScriptedDisplay d;
  d.In("Profesiones").ExpectState("?Select", "hidden").ExpectState("?Insert:2", "visible").Press("?Close");
  // No select request, so SetUpLists hides the button.
  GLOBALREQUEST = 0;
  KPER_BRWPFS();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
}

TEST_F(BrwPfsTest, InsertChangeAndDeleteGoThroughTheFormAndAreLogged) {
  // The log is set up for PFS here; the tests that leave this out do not look at the log.
  SecuritySetup().Admin("ADMIN").TableSettings("PFS", "LOGPFS", ' ', ' ', ' ');
  ScriptedDisplay d;
  // A new profession with its own code, and one left without a code.
  d.In("Profesiones").Press("?Insert:2");
  d.In("Registro de Profesiones")
      .Expect("?PFS:IDPROFESION", "")  // zero shows blank
      .Type("?PFS:IDPROFESION", "5")
      .Type("?PFS:PROFESION", "Médico")
      .Press("?OK");
  d.In("Profesiones").Press("?Insert:2");
  // No code is typed, so the form takes the highest stored one plus one: 30 + 1 = 31. The 5 just
  // inserted does not raise it.
  d.In("Registro de Profesiones").Type("?PFS:PROFESION", "Técnico").Press("?OK");
  // Changed, then opened and accepted as it was (no log), then deleted.
  d.In("Profesiones")
      .Check([](ui::Window& w) {
        EXPECT_EQ(Rows(w), "Abogado=10,Contador=30,Ingeniero=20,Médico=5,Técnico=31");
      })
      .ChooseRow("?Browse:1", 2)
      .Press("?Change:2");
  d.In("Registro de Profesiones").Type("?PFS:PROFESION", "Contador Público").Press("?OK");
  d.In("Profesiones").ChooseRow("?Browse:1", 1).Press("?Change:2");
  d.In("Registro de Profesiones").Press("?OK");
  // The rows are now Abogado, Contador Público, Ingeniero, Médico, Técnico, so row 3 is Ingeniero,
  // code 20.
  d.In("Profesiones").ChooseRow("?Browse:1", 3).Press("?Delete:2");
  d.AnswerMessage(ui::kButtonYes, "borrar");
  d.In("Profesiones")
      .Check([](ui::Window& w) {
        EXPECT_EQ(Rows(w), "Abogado=10,Contador Público=30,Médico=5,Técnico=31");
      })
      .Press("?Close");
  GLOBALREQUEST = 0;
  KPER_BRWPFS();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(Catalogue(), "5=Médico,10=Abogado,30=Contador Público,31=Técnico");

  auto log = Log();
  std::string blank(1500, ' ');
  struct Expected {
    int action;
    std::string image;
  };
  // Five forms were accepted but only four pairs are expected, since the one accepted unchanged
  // logs nothing. A pair is action 9 with the record as the form opened, then the request's code
  // with the record as it closed; a delete therefore has the same image twice.
  std::vector<Expected> expected = {
      {9, blank},          {1, Image(5, "Médico")},
      {9, blank},          {1, Image(31, "Técnico")},
      {9, Image(30, "Contador")},  {2, Image(30, "Contador Público")},
      {9, Image(20, "Ingeniero")}, {3, Image(20, "Ingeniero")},
  };
  // Stops the test on a count mismatch, because the loop indexes both vectors with the same i.
  ASSERT_EQ(log.size(), expected.size());
  for (std::size_t i = 0; i < log.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(log[i].action, expected[i].action);
    EXPECT_EQ(log[i].table, "PFS");
    EXPECT_EQ(log[i].user, "ADMIN");
    EXPECT_EQ(log[i].image, expected[i].image);
  }
}

TEST_F(BrwPfsTest, ATakenCodeIsRefusedAndTheFormStaysOpenWithWhatWasTyped) {
  SecuritySetup().Admin("ADMIN");
  ScriptedDisplay d;
  d.In("Profesiones").Press("?Insert:2");
  d.In("Registro de Profesiones").Type("?PFS:IDPROFESION", "10").Type("?PFS:PROFESION", "Arquitecto").Press("?OK");
  // Code 10 belongs to Abogado, so the insert is refused with this message and the form takes over
  // again.
  d.AnswerMessage(ui::kButtonOk);
  d.In("Registro de Profesiones")
      .Expect("?PFS:IDPROFESION", "10")
      .Expect("?PFS:PROFESION", "Arquitecto")
      .Type("?PFS:IDPROFESION", "")  // left blank: numbered on completion
      .Press("?OK");
  d.In("Profesiones").Press("?Close");
  GLOBALREQUEST = 0;
  KPER_BRWPFS();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // Arquitecto gets 30 + 1 = 31, and Abogado still holds 10.
  EXPECT_EQ(Catalogue(), "10=Abogado,20=Ingeniero,30=Contador,31=Arquitecto");
}

TEST_F(BrwPfsTest, WithViewRightsOnlyTheFormOpensForViewingAndWritesNothing) {
  SecuritySetup().User("ANA", "G1").Grant("Kper:BrwPFS", 0, 0, 0, 0).Grant("Kper:FrmPFS", 0, 0, 0, 0);
  ScriptedDisplay d;
  d.In("Profesiones").ChooseRow("?Browse:1", 1).Press("?Change:2");
  // When viewing, "Aceptar" closes the form through the event that FrmPfs::TakeAccepted posts,
  // which brings the browse back.
  d.In("Registro de Profesiones")
      .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "View Record"); })
      .Expect("?PFS:PROFESION", "Abogado")
      .Press("?OK");
  d.In("Profesiones").Press("?Close");
  GLOBALREQUEST = 0;
  KPER_BRWPFS();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(Catalogue(), "10=Abogado,20=Ingeniero,30=Contador");
}

}  // namespace
}  // namespace kper
