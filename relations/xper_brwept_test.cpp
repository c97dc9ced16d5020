// The templates of an employee, driven as the clerk drives them on a fresh
// database: an assignment born with its value rows in field order, in one
// write with them; the values entered by the kind of their field; and what a
// change and a delete of an assignment do to its values.
#include "relations/xper_brwept.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/testing/audit_pair.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"
#include "register/xpre_mnudatos.h"
#include "relations/testing/two_level_fixture.h"
#include "relations/xper_frmepx.h"

namespace kper {
namespace {

using testing::CountRows;
using testing::SecuritySetup;
using ui::ScriptedDisplay;

constexpr const char* kMenu = "Datos Complementarios para Empleado";
constexpr const char* kBrowse = "Plantillas";
constexpr const char* kForm = "Registro de  Plantillas";

class BrwEptTest : public testing::TwoLevelFixture {
 protected:
  void SetUp() override {
    TwoLevelFixture::SetUp();
    EMP.F_ANTIGUEDAD = DATE(2, 1, 2019);
    ASSERT_EQ(EMP.Update(), 0) << EMP.FileError();
    // Fields entered out of their order.
    AddTemplate("EVAL", "Evaluación de desempeño");
    AddField("EVAL", 3, "Notas", "Memo", "Observaciones del evaluador");
    AddField("EVAL", 1, "Puntaje", "Real", "Puntaje obtenido en la evaluación anual de desempeño");
    AddField("EVAL", 2, "Fecha eval", "Fecha");
    AddTemplate("DOTA", "Tallas de dotación");
    AddField("DOTA", 1, "Talla", "Texto");
  }
  static void RunBrowse() {
    GLOBALREQUEST = 0;
    XPER_BRWEPT();
  }
  static std::string Visible(ui::Window& w, const char* control) {
    const ui::Control* c = w.Find(control);
    return c && w.IsVisible(c->feq) ? "shown" : "hidden";
  }
};

// The request from end to end, from the menu: the template assigned on the seniority date,
// its value rows listed in field order, a value entered in its own column.
TEST_F(BrwEptTest, AnAssignmentIsBornWithItsValueRowsInFieldOrder) {
  SecuritySetup().Admin("ADMIN").TableSettings("EPT", "LOGEPT", ' ', ' ', ' ');
  SetCounter("XPEREPT", 6);
  const std::string number = NextNumber(6);
  ScriptedDisplay d;
  d.In(kMenu).Press("?Button20");
  d.In(kBrowse).Press("?Insert:3");
  d.In(kForm)
      .Expect("?EPT:CNS", "")
      .Expect("?EPT:FECHA", "01.02.2019")
      .Type("?EPT:POLITICA", "EVAL")
      .Expect("?EPT:DESCRIPCION", "Evaluación de desempeño")
      .Press("?OK");
  d.In(kBrowse)
      .Check([&number](ui::Window& w) {
        EXPECT_EQ(Rows(w, "?Browse:1", {1, 2, 4}), (std::vector<std::string>{"01.02.2019|EVAL|" + number}));
        EXPECT_EQ(Rows(w, "?List", {1, 2, 3, 4}),
                  (std::vector<std::string>{"1|Puntaje|Puntaje obtenido en la evaluación anual|0",
                                            "2|Fecha eval|Campo de la plantilla|", "3|Notas|Observaciones del evaluador|"}));
      })
      .ChooseRow("?List", 2)
      .Press("?Change");
  d.In(kForm)
      .Check([](ui::Window& w) {
        EXPECT_EQ(w.Find("?EPX:FECHA:PROMPT")->text, "Fecha eval :");
        EXPECT_EQ(w.Status(2), "Cambiando Variables por Empleado");
      })
      .ExpectState("?BUTTON4", "visible")
      .Type("?EPX:FECHA", "15.03.2024")
      .Press("?OK");
  d.In(kBrowse)
      .Check([](ui::Window& w) { EXPECT_EQ(Rows(w, "?List", {1, 4})[1], "2|15.03.2024"); })
      .Press("?Close");
  d.In(kMenu).Press("?Close");
  GLOBALREQUEST = 0;
  XPRE_MNUDATOS();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("EPT WHERE CNS = '" + number + "' AND EMPLEADO = '1234' AND POLITICA = 'EVAL'"), 1);
  EXPECT_EQ(ValueRows(number), (std::vector<std::string>{"1:EVAL", "2:EVAL", "3:EVAL"}));
  EXPECT_EQ(CountRows("EPX WHERE CNS_PLX = 2 AND FECHA IS NOT NULL"), 1);
  EXPECT_EQ(testing::AuditEntries("EPT").size(), 2u);
}

// An assignment the form refuses leaves no value rows: the required checks
// come before any number is drawn, and a value row the database refuses
// takes the assignment and the rows added before it back, with a message.
TEST_F(BrwEptTest, ARefusedAssignmentLeavesNoRowBehind) {
  SecuritySetup()
      .Admin("ADMIN")
      .TableSettings("EPT", "LOGEPT", '1', ' ', ' ')
      .FieldSetting("EPT", "?EPT:DESCRIPCION", "", "", "00100");
  SetCounter("XPEREPT", 6);
  // A value row the next number would give field 2 already exists (left by
  // an attempt of old, before the assignment and its rows went together).
  AddValue(NextNumber(6).c_str(), "EVAL", 2);
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Insert:3");
  d.In(kForm).Type("?EPT:DESCRIPCION", "").Type("?EPT:POLITICA", "DOTA").Type("?EPT:DESCRIPCION", "").Press("?OK");
  d.AnswerMessage(ui::kButtonOk, "Descripcion");
  d.In(kForm).Type("?EPT:POLITICA", "EVAL").Type("?EPT:DESCRIPCION", "Anual").Press("?OK");
  d.AnswerMessage(ui::kButtonOk, "No se pudo crear el valor del campo 2 de la plantilla EVAL");
  d.In(kForm).Expect("?EPT:CNS", "").Press("?CANCEL");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("EPT"), 0);
  EXPECT_EQ(CountRows("EPX"), 1);  // the old row alone
  EXPECT_EQ(CountRows("CNS WHERE MODULO_ = 'XPEREPT' AND CONSECUTIVO = 7"), 1);  // the refused number is lost
  EXPECT_TRUE(testing::AuditEntries("EPT").empty());
}

// A change writes the assignment alone, even with another template code; a
// delete takes every value row of the assignment with it, and no other.
TEST_F(BrwEptTest, AChangeAddsNoValueRowsAndADeleteTakesThemAll) {
  AddAssignment("202500000001", "EVAL");
  for (int32_t field : {1, 2, 3}) AddValue("202500000001", "EVAL", field);
  AddAssignment("202500000002", "DOTA");
  AddValue("202500000002", "DOTA", 1);
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Change:3");
  d.In(kForm).Type("?EPT:POLITICA", "DOTA").Expect("?EPT:DESCRIPCION", "Asignada").Press("?OK");
  d.In(kBrowse).Check([](ui::Window& w) {
    EXPECT_EQ(Rows(w, "?Browse:1", {2, 4}), (std::vector<std::string>{"DOTA|202500000001", "DOTA|202500000002"}));
  });
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(ValueRows("202500000001"), (std::vector<std::string>{"1:EVAL", "2:EVAL", "3:EVAL"}));

  ScriptedDisplay e;
  e.In(kBrowse).Press("?Delete:3");
  e.AnswerMessage(ui::kButtonYes, "borrar");
  e.In(kBrowse)
      .Check([](ui::Window& w) { EXPECT_EQ(Rows(w, "?Browse:1", {4}), (std::vector<std::string>{"202500000002"})); })
      .Press("?Close");
  RunBrowse();
  EXPECT_TRUE(e.Done()) << e.Remaining();
  EXPECT_TRUE(ValueRows("202500000001").empty());
  EXPECT_EQ(ValueRows("202500000002"), (std::vector<std::string>{"1:DOTA"}));
}

// The value form shows the one entry of its field's kind, labelled with the
// field's name; a field gone from the template is text, labelled " :".
TEST_F(BrwEptTest, TheValueFormShowsOneEntryByKind) {
  AddField("EVAL", 4, "Horas", "long ");
  AddField("EVAL", 5, "Resumen", " Memo");
  const struct {
    int32_t field;
    const char *entry, *prompt;
  } cases[] = {
      {1, "?EPX:VALOR", "Puntaje :"},  {2, "?EPX:FECHA", "Fecha eval :"}, {3, "?EPX:MEMOS", "Notas :"},
      {4, "?EPX:VALOR", "Horas :"},    {5, "?EPX:ALFA", "Resumen :"},     {9, "?EPX:ALFA", " :"},
  };
  AddAssignment("202500000001", "EVAL");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    AddValue("202500000001", "EVAL", c.field);
    EPX.ALFA = "antes";
    ASSERT_EQ(EPX.Update(), 0);
    ScriptedDisplay d;
    d.In(kForm).Check([&c](ui::Window& w) {
      for (const char* entry : {"?EPX:VALOR", "?EPX:FECHA", "?EPX:MEMOS", "?EPX:ALFA"}) {
        const std::string expected = std::string(entry) == c.entry ? "shown" : "hidden";
        EXPECT_EQ(Visible(w, entry), expected) << entry;
        EXPECT_EQ(Visible(w, (std::string(entry) + ":PROMPT").c_str()), expected) << entry;
      }
      EXPECT_EQ(Visible(w, "?BUTTON4"), std::string(c.entry) == "?EPX:FECHA" ? "shown" : "hidden");
      EXPECT_EQ(w.Find((std::string(c.entry) + ":PROMPT").c_str())->text, c.prompt);
    });
    d.In(kForm).Press("?OK");
    GLOBALREQUEST = kChangeRecord;
    XPER_FRMEPX();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

// Value rows are born with their assignment: the value list's Insert adds
// none; a view shows the value and "Aceptar" only closes.
TEST_F(BrwEptTest, TheValueListAddsNoRowsAndAViewOnlyLooks) {
  AddAssignment("202500000001", "DOTA");
  AddValue("202500000001", "DOTA", 1);
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Insert");
  d.AnswerMessage(ui::kButtonOk, "Esta ventana no permite insertar registros.");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("EPX"), 1);

  EPX.ALFA = "M";
  ASSERT_EQ(EPX.Update(), 0);
  ScriptedDisplay e;
  e.In(kForm)
      .Expect("?EPX:ALFA", "M")
      .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "View Record"); })
      .Press("?OK");
  GLOBALREQUEST = kViewRecord;
  XPER_FRMEPX();
  EXPECT_TRUE(e.Done()) << e.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
}

}  // namespace
}  // namespace kper
