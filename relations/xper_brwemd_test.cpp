// The multiple relations of an employee, driven as the clerk drives them on a
// fresh database: the headers with their numbers, which headers are listed,
// the lines with their descriptions and columns, the line form by the kind,
// the checks of its codes and structure values, and the two lists' rights.
#include "relations/xper_brwemd.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/testing/audit_pair.h"
#include "platform/classlib/browse.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"
#include "register/xpre_mnudatos.h"
#include "relations/testing/two_level_fixture.h"
#include "relations/xper_frmemm.h"

namespace kper {
namespace {

using testing::CountRows;
using testing::SecuritySetup;
using ui::ScriptedDisplay;

constexpr const char* kMenu = "Datos Complementarios para Empleado";
constexpr const char* kBrowse = "Multiples Relaciones ";
constexpr const char* kHeaderForm = "Registro de Multiples Relaciones";
constexpr const char* kLineForm = "Registro de Relaciones";
constexpr const char* kKinds = "Relaciones Multiples";
constexpr const char* kCodes = "Valores Codificados";

// A kind's description longer than a header's 40 characters.
const std::string kLongText = "Horas extra por concepto y centro de costo de la planta";

class BrwEmdTest : public testing::TwoLevelFixture {
 protected:
  void SetUp() override {
    TwoLevelFixture::SetUp();
    AddKind("HORAS", kLongText, "CONCEPTO", "", 1, 1, 1);
    AddCode("CONCEPTO", "HED", "Hora extra diurna");
    AddCode("CONCEPTO", "HEN", "Hora extra nocturna");
    AddCode("CENTRO", "PLANTA", "Planta principal");
  }
  static void RunBrowse() {
    GLOBALREQUEST = 0;
    XPER_BRWEMD();
  }
  // The line form on the header in EMD, as the browse opens it.
  static void RunLineForm(int request) {
    GLOBALREQUEST = request;
    XPER_FRMEMM();
  }
  static std::string Visible(ui::Window& w, const char* control) {
    const ui::Control* c = w.Find(control);
    return c && w.IsVisible(c->feq) ? "shown" : "hidden";
  }
  static classlib::BrowseClass& ListOf(ui::Window& w, const char* list) {
    return *dynamic_cast<classlib::BrowseClass*>(w.Find(list)->source);
  }
  static std::size_t Columns(ui::Window& w) { return w.Find("?List")->format->columns.size(); }
};

// The request from end to end, from the menu: a header numbered from its counter, with the
// kind's description cut to 40 characters, and a line under it.
TEST_F(BrwEmdTest, AHeaderIsNumberedOnceAndItsLinesFollowIt) {
  SecuritySetup().Admin("ADMIN").TableSettings("EMD", "LOGEMD", ' ', ' ', ' ');
  SetCounter("XPEREMD", 122);
  GLO.MODULO = "CNSEMP";
  const std::string number = NextNumber(122);
  ScriptedDisplay d;
  d.In(kMenu).Press("?Button19");
  d.In(kBrowse).Press("?Insert:3");
  d.In(kHeaderForm)
      .Expect("?EMD:CNS", "")
      .Type("?EMD:CNSRMU", "HORAS")
      .Expect("?EMD:DESCRIPCION", kLongText.substr(0, 40))
      .Expect("?RMU:DESCRIPCION", kLongText)
      .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "Insertando Variables por Empleado"); })
      .Press("?OK");
  d.In(kBrowse)
      .Check([&number](ui::Window& w) {
        EXPECT_EQ(Rows(w, "?Browse:1", {1, 2, 5}), (std::vector<std::string>{number + "|" + kLongText.substr(0, 40) +
                                                                             "|HORAS"}));
      })
      .Press("?Insert");
  d.In(kLineForm).Expect("?EMM:TIPO", "Horas").Type("?EMM:RELACION1", "HED").Type("?EMM:VALOR", "8").Press("?OK");
  // A change keeps the number; a description typed stays.
  d.In(kBrowse).Press("?Change:3");
  d.In(kHeaderForm).Type("?EMD:DESCRIPCION", "Horas de marzo").Type("?EMD:CNSRMU", "HORAS").Press("?OK");
  d.In(kBrowse)
      .Check([](ui::Window& w) {
        EXPECT_EQ(Rows(w, "?List", {1, 2, 3, 4}), (std::vector<std::string>{"HED|Hora extra diurna|H|8.00"}));
      })
      .Press("?Close");
  d.In(kMenu).Press("?Close");
  GLOBALREQUEST = 0;
  XPRE_MNUDATOS();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLO.MODULO.str(), "CNSEMP");
  EXPECT_EQ(CountRows("EMD WHERE CNS = '" + number + "' AND EMPLEADO = '1234' AND DESCRIPCION = 'Horas de marzo'"), 1);
  EXPECT_EQ(CountRows("EMM WHERE CNS = '" + number + "' AND EMPLEADO = '1234' AND RELACION1 = 'HED' AND TIPO = 'H'"),
            1);
  EXPECT_EQ(CountRows("CNS WHERE MODULO_ = 'XPEREMD' AND CONSECUTIVO = 123"), 1);
  EXPECT_EQ(testing::AuditEntries("EMD").size(), 4u);  // the insert's pair and the change's
}

// A counter past eight digits refuses the insert: nothing is stored, the form
// stays open with the header as the clerk left it.
TEST_F(BrwEmdTest, ACounterThatNoLongerFitsRefusesTheInsert) {
  SetCounter("XPEREMD", 99999999);
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Insert:3");
  d.In(kHeaderForm).Type("?EMD:CNSRMU", "HORAS").Press("?OK");
  d.AnswerMessage(ui::kButtonOk, "no cabe en los ocho dígitos");
  d.In(kHeaderForm).Expect("?EMD:CNS", "").Expect("?EMD:CNSRMU", "HORAS").Press("?CANCEL");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("EMD"), 0);
}

// A missing kind opens the kinds' list; a cancelled lookup keeps the focus on
// the reference and copies nothing; a blank reference still takes the
// description of the kind last read.
TEST_F(BrwEmdTest, TheReferenceIsAKindOrTheKindsListOpens) {
  AddKind("CANT", "Cantidades", "CONCEPTO", "", 1, 1, 1);
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Insert:3");
  d.In(kHeaderForm).Type("?EMD:CNSRMU", "NADA");
  d.In(kKinds).Press("?Close");
  d.In(kHeaderForm).Expect("?EMD:DESCRIPCION", "").Type("?EMD:CNSRMU", "NADA");
  d.In(kKinds).ChooseRow("?Browse:1", 1).Press("?Select");
  d.In(kHeaderForm).Expect("?EMD:CNSRMU", "CANT").Expect("?EMD:DESCRIPCION", "Cantidades");
  d.In(kHeaderForm).Type("?EMD:DESCRIPCION", "").Type("?EMD:CNSRMU", "").Expect("?EMD:DESCRIPCION", "Cantidades");
  d.In(kHeaderForm).Press("?CANCEL");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// Only a header whose kind has one relation and all three flags is listed;
// the line list then shows one relation's columns, its descriptions blank for
// a code its class lacks. With no lines, the columns follow the kind read
// last, which may be one of two relations left out of the list.
TEST_F(BrwEmdTest, TheHeadersListedAndTheColumnsOfTheirLines) {
  AddKind("DOS", "Dos relaciones", "CONCEPTO", "CENTRO", 1, 1, 1);
  AddKind("SINTIPO", "Sin tipo", "CONCEPTO", "", 0, 1, 1);
  AddKind("SINVALOR", "Sin valor", "CONCEPTO", "", 1, 0, 1);
  AddKind("SINFACTOR", "Sin factor", "CONCEPTO", "", 1, 1, 0);
  AddHeader("202500000001", "HORAS");
  AddHeader("202500000002", "DOS");
  AddHeader("202500000003", "SINTIPO");
  AddHeader("202500000004", "SINVALOR");
  AddHeader("202500000005", "SINFACTOR");
  AddHeader("202500000006", "");
  AddHeader("202500000007", "BORRADA");
  AddLine("202500000001", "HED", "", "V", 2);
  AddLine("202500000001", "XXX", "", "H", 1);
  ScriptedDisplay d;
  d.In(kBrowse).Check([](ui::Window& w) {
    EXPECT_EQ(Rows(w, "?Browse:1", {1}), (std::vector<std::string>{"202500000001"}));
    EXPECT_EQ(Rows(w, "?List", {1, 2, 3}), (std::vector<std::string>{"HED|Hora extra diurna|V", "XXX||H"}));
    EXPECT_EQ(Columns(w), 4u);
  });
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();

  // Without lines under the one header listed, the kind read last is the
  // header after it, of two relations.
  ASSERT_EQ(CountRows("EMM"), 2);
  EMM.Clear();
  EMM.EMPLEADO = kPrincipal;
  EMM.CNS = "202500000001";
  EMM.SetFrom(EMM.EMMLLAVE);
  while (EMM.Next() == 0 && EMM.CNS == "202500000001") ASSERT_EQ(EMM.Delete(), 0);
  EMD.Clear();
  for (const char* n : {"202500000003", "202500000004", "202500000005", "202500000006", "202500000007"}) {
    EMD.CNS = n;
    ASSERT_EQ(EMD.Fetch(EMD.EMDLLAVE), 0);
    ASSERT_EQ(EMD.Delete(), 0);
  }
  ScriptedDisplay e;
  e.In(kBrowse).Check([](ui::Window& w) {
    EXPECT_EQ(Rows(w, "?Browse:1", {1}), (std::vector<std::string>{"202500000001"}));
    EXPECT_TRUE(Rows(w, "?List", {1}).empty());
    EXPECT_EQ(Columns(w), 7u);
  });
  e.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(e.Done()) << e.Remaining();
}

// What the line form shows by the header's kind and the line's factor box.
TEST_F(BrwEmdTest, TheLineFormShowsWhatTheKindCarries) {
  AddCode("CENTRO", "NORTE", "Sede norte");
  const struct {
    const char* second;
    short type, value, factor;
    const char* indicator;
    const char *relation2, *type_shown, *value_shown, *box, *factor_shown;
  } cases[] = {
      {"", 1, 1, 1, "", "hidden", "shown", "shown", "shown", "hidden"},
      {"CENTRO", 1, 1, 1, "1", "shown", "shown", "shown", "shown", "shown"},
      {"", 0, 1, 0, "", "hidden", "hidden", "shown", "hidden", "hidden"},
      {"CENTRO", 1, 0, 0, "1", "shown", "shown", "hidden", "hidden", "shown"},  // the box alone shows the factor
      {"", 0, 0, 1, "0", "hidden", "hidden", "hidden", "shown", "hidden"},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(n);
    const std::string kind = "K" + std::to_string(++n);
    AddKind(kind.c_str(), "Tipo " + kind, "CONCEPTO", c.second, c.type, c.value, c.factor);
    const std::string number = "20250000000" + std::to_string(n);
    AddHeader(number.c_str(), kind.c_str());
    AddLine(number.c_str(), "HED", "NORTE", "H", 5, c.indicator);
    ScriptedDisplay d;
    d.In(kLineForm).Check([&c](ui::Window& w) {
      EXPECT_EQ(Visible(w, "?EMM:RELACION1"), "shown");
      EXPECT_EQ(Visible(w, "?EMM:RELACION2"), c.relation2);
      EXPECT_EQ(Visible(w, "?CallLookup:2"), c.relation2);
      EXPECT_EQ(Visible(w, "?EMM:TIPO"), c.type_shown);
      EXPECT_EQ(Visible(w, "?EMM:VALOR"), c.value_shown);
      EXPECT_EQ(Visible(w, "?EMM:INDFACTOR"), c.box);
      EXPECT_EQ(Visible(w, "?EMM:FACTOR"), c.factor_shown);
      EXPECT_EQ(w.Find("?EMM:FACTOR")->required, std::string(c.factor_shown) == "shown");
    });
    d.In(kLineForm).Press("?CANCEL");
    RunLineForm(kChangeRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }

  // A missing kind shows neither the type, the value, the box nor the second relation.
  AddHeader("202500000099", "BORRADA");
  AddLine("202500000099", "HED", "NORTE");
  ScriptedDisplay d;
  d.In(kLineForm).Check([](ui::Window& w) {
    for (const char* control : {"?EMM:RELACION2", "?EMM:TIPO", "?EMM:VALOR", "?EMM:INDFACTOR", "?EMM:FACTOR"})
      EXPECT_EQ(Visible(w, control), "hidden") << control;
  });
  d.In(kLineForm).Press("?CANCEL");
  RunLineForm(kChangeRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// The factor follows the box as it is ticked and unticked; "Honorarios" is
// kept as "H" and shows as "Horas"; a stored "v" is "Valor"; a code kept in
// the hidden second relation stays.
TEST_F(BrwEmdTest, TheFactorBoxAndTheValueTypeAsTheClerkUsesThem) {
  AddHeader("202500000001", "HORAS");
  AddLine("202500000001", "HEN", "NORTE", "v", 3);
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Insert");
  d.In(kLineForm)
      .Expect("?EMM:TIPO", "Horas")
      .Type("?EMM:RELACION1", "HED")
      .Choose("?EMM:TIPO", "Honorarios")
      .ExpectState("?EMM:FACTOR", "hidden")
      .Choose("?EMM:INDFACTOR", "1")
      .ExpectState("?EMM:FACTOR", "visible")
      .ExpectState("?EMM:FACTOR", "required")
      .Choose("?EMM:INDFACTOR", "0")
      .ExpectState("?EMM:FACTOR", "hidden")
      .ExpectState("?EMM:FACTOR", "optional")
      .Choose("?EMM:INDFACTOR", "1")
      .Press("?OK");
  d.AnswerMessage(ui::kButtonOk, "Factor");  // required while the box is ticked
  d.In(kLineForm).Type("?EMM:FACTOR", "1.5").Press("?OK");
  d.In(kBrowse).ChooseRow("?List", 1).Press("?Change");
  d.In(kLineForm).Expect("?EMM:RELACION1", "HED").Expect("?EMM:TIPO", "Horas").Press("?CANCEL");
  d.In(kBrowse).ChooseRow("?List", 2).Press("?Change");
  d.In(kLineForm).Expect("?EMM:RELACION1", "HEN").Expect("?EMM:TIPO", "Valor").Press("?OK");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("EMM WHERE RELACION1 = 'HED' AND TIPO = 'H' AND INDFACTOR = '1' AND FACTOR = 1.5"), 1);
  EXPECT_EQ(CountRows("EMM WHERE RELACION1 = 'HEN' AND TIPO = 'V' AND RELACION2 = 'NORTE'"), 1);
}

// Each relation code is one of its own class's values: the same code stands
// as the first relation and opens the list of the second's class.
TEST_F(BrwEmdTest, EachRelationIsCheckedAgainstItsOwnClass) {
  AddKind("DOS", "Dos relaciones", "CONCEPTO", "CENTRO", 1, 1, 1);
  AddHeader("202500000001", "DOS");
  EMM.Clear();
  EMM.EMPLEADO = kPrincipal;
  EMM.CNS = "202500000001";
  ScriptedDisplay d;
  d.In(kLineForm).Type("?EMM:RELACION1", "HED").Type("?EMM:RELACION2", "HED");
  d.In(kCodes)
      .Check([](ui::Window& w) { EXPECT_EQ(Rows(w, "?Browse:1", {1}), (std::vector<std::string>{"PLANTA"})); })
      .ChooseRow("?Browse:1", 1)
      .Press("?Select");
  d.In(kLineForm).Expect("?EMM:RELACION2", "PLANTA").Type("?EMM:OFICIO", "NOEXISTE");
  d.In("Oficios").Press("?Close");
  d.In(kLineForm).Type("?EMM:OFICIO", "").Press("?OK");
  RunLineForm(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLO.INDICEMTD.str(), "CENTRO");
  EXPECT_EQ(CountRows("EMM WHERE RELACION1 = 'HED' AND RELACION2 = 'PLANTA'"), 1);
}

// The structure values are those of the levels of "EMM": a value missing
// from its level opens the level's values; a level the lines do not use is
// stored as typed.
TEST_F(BrwEmdTest, TheStructureValuesFollowTheLevelsOfTheLines) {
  LineLevel("Area", "AREA", {"01", "02"});
  AddHeader("202500000001", "HORAS");
  EMM.Clear();
  EMM.EMPLEADO = kPrincipal;
  EMM.CNS = "202500000001";
  ScriptedDisplay d;
  d.In(kLineForm).Type("?EMM:RELACION1", "HED").ChooseTab("?Tab:2").Type("?EMM:AREA", "09");
  d.In("Valores de la Estructura").ChooseRow("?Browse:1", 2).Press("?Select");
  d.In(kLineForm).Expect("?EMM:AREA", "02").Type("?EMM:CCOSTO", "SINNIVEL").Press("?OK");
  RunLineForm(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("EMM WHERE AREA = '02' AND CCOSTO = 'SINNIVEL'"), 1);
}

// The lines are the clerk's records: a header that has any is not deleted.
TEST_F(BrwEmdTest, AHeaderIsDeletedOnlyWithoutLines) {
  AddHeader("202500000001", "HORAS");
  AddHeader("202500000002", "HORAS");
  AddLine("202500000001", "HED", "");
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Delete:3");
  d.AnswerMessage(ui::kButtonOk, "La relación múltiple 202500000001 tiene relaciones");
  d.In(kBrowse).ChooseRow("?Browse:1", 2).Press("?Delete:3");
  d.AnswerMessage(ui::kButtonYes, "borrar");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("EMD"), 1);
  EXPECT_EQ(CountRows("EMM"), 1);
}

// The two lists share the control rights: a hidden Insert of either list
// takes the insert action from both (and both popup menus); a line is added
// only under a header.
TEST_F(BrwEmdTest, TheTwoListsShareTheirControlRights) {
  const struct {
    const char *user, *group, *hidden, *other;
  } cases[] = {{"ANA", "G1", "?Insert:3", "?Insert"}, {"LUIS", "G2", "?Insert", "?Insert:3"}};
  for (const auto& [user, group, hidden, other] : cases) {
    SCOPED_TRACE(hidden);
    SecuritySetup().Admin(user, group).ControlRight("Xper:brwEMD", hidden, group, "1 ");
    ScriptedDisplay d;
    d.In(kBrowse)
        .ExpectState(hidden, "hidden")
        .Check([](ui::Window& w) {
          EXPECT_EQ(ListOf(w, "?Browse:1").InsertControl, 0);
          EXPECT_EQ(ListOf(w, "?List").InsertControl, 0);
          EXPECT_FALSE(ListOf(w, "?Browse:1").HasPopup());
          EXPECT_FALSE(ListOf(w, "?List").HasPopup());
          EXPECT_NE(ListOf(w, "?List").ChangeControl, 0);
        })
        .Press(other)
        .Press("?Close");
    RunBrowse();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(d.windows().size(), 1u);  // nothing opened
  }

  SecuritySetup().Admin("ADMIN");
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Insert");
  d.AnswerMessage(ui::kButtonOk, "escoja primero su relación múltiple");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("EMM"), 0);
}

}  // namespace
}  // namespace kper
