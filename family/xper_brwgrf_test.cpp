// The family-group browse with its group form, driven as the clerk drives
// them, on a fresh database: from the complementary-data menu to a new
// dependant, the head of a group, the two lists' rights, the "Variables"
// button and the deletion of a group.
#include "family/xper_brwgrf.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "family/testing/family_fixture.h"
#include "family/xper_frmgrf.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"
#include "register/xpre_mnudatos.h"

namespace kper {
namespace {

using testing::CountRows;
using testing::SecuritySetup;
using ui::ScriptedDisplay;

constexpr const char* kBrowse = "Grupo Familiar";
constexpr const char* kGroupForm = "Registro Grupo Familiar";
constexpr const char* kDependantForm = "Registro Dependientes";
constexpr const char* kVariables = "  Variables de Dependientes";
constexpr const char* kClasses = "Clases de Documento de Identidad";

class BrwGrfTest : public testing::FamilyFixture {
 protected:
  static void RunBrowse() {
    GLOBALREQUEST = 0;
    XPER_BRWGRF();
  }
  // The rows a list shows, each "cell|cell|..." of the columns asked for.
  static std::vector<std::string> Rows(ui::Window& w, const char* list, const std::vector<int>& columns) {
    const ui::Control& c = *w.Find(list);
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < c.source->Rows(); ++r) {
      std::string row;
      for (int column : columns) row += (row.empty() ? "" : "|") + ui::FormatCell(c, r, column);
      rows.push_back(row);
    }
    return rows;
  }
  // The stored group: "document/class/surnames/name/employee's document".
  static std::string Group(const char* code) {
    GRF.Clear();
    GRF.EMPLEADO = "0001";
    GRF.GRP_FML = code;
    if (GRF.TryFetch(GRF.GRFLLAVE) != 0) return "(none)";
    return GRF.IDF_CAB.str() + "/" + GRF.CLS_IDF.str() + "/" + GRF.APL_CAB.str() + "/" + GRF.NMB_CAB.str() + "/" +
           GRF.DOCTO_IDENT.str();
  }
};

// The request from end to end: the menu's "Dependientes", a group, its
// "&Insertar", the form filled and accepted.
TEST_F(BrwGrfTest, ADependantAddedFromTheMenuIsWrittenWithHisTwoValuesAndLogged) {
  SecuritySetup().Admin("ADMIN").TableSettings("DEE", "LOGDEE", ' ', ' ', ' ');
  AddGroup("01");
  ScriptedDisplay d;
  d.In("Datos Complementarios para Empleado").Press("?Button6");
  d.In(kBrowse).Expect("?GLO:EMPLEADO", "0001").Expect("?GLO:NOMBRE", GLO.NOMBRE.str()).Press("?Insert");
  d.In(kDependantForm)
      .Expect("?DEE:EMPLEADO", "0001")
      .Expect("?DEE:GRP_FML", "01")
      .Expect("?DEE:SEXO", "Masculino")
      .Expect("?DEE:GRUPO_RH", "O+")
      .Expect("?DEE:PARENTESCO", "H")
      .Expect("?RFM:DESCRIPCION", "Hijo(a)")
      .Expect("?DEE:ESTADO", "Activo")
      .Expect("?LOC:MOTIVO", "")
      .Type("?DEE:APELLIDO", "Peña Ruiz")
      .Type("?DEE:NOMBRE", "Mateo")
      .Type("?DEE:DOCTO_IDENT", "1020304050")
      .Type("?DEE:CLASE_DOCTO", "R")
      .Type("?LOC:MOTIVO", "Estudia en Bogotá")
      .Press("?OK");
  d.In(kBrowse)
      .Check([](ui::Window& w) {
        EXPECT_EQ(Rows(w, "?List", {1, 2, 3, 4, 8}),
                  (std::vector<std::string>{"Peña Ruiz|Mateo|H|Hijo(a)|1020304050"}));
      })
      .Press("?Close");
  d.In("Datos Complementarios para Empleado").Press("?Close");
  GLOBALREQUEST = 0;
  XPRE_MNUDATOS();
  EXPECT_TRUE(d.Done()) << d.Remaining();

  LoadDependant("1020304050");
  EXPECT_EQ(DEE.NOMBRE.str(), "Mateo");
  EXPECT_EQ(DEE.SEXO.str(), "M");
  EXPECT_EQ(DEE.RCB_SBF.str(), "S");  // no radio chosen
  EXPECT_EQ(DEE.DOCTO_IDENTE.str(), kDocument);
  EXPECT_EQ(DEE.ESTADO.str(), "A");
  EXPECT_EQ(Values("1020304050"), "Motivo=Estudia en Bogotá Vgs:EstadoDEE=A");
  EXPECT_EQ(Values(""), "");  // nothing under the blank document
  auto log = Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].table, "DEE");
  EXPECT_EQ(log[0].action, 9);
  EXPECT_EQ(log[0].image, std::string(1500, ' '));
  EXPECT_EQ(log[1].action, kInsertRecord);
  EXPECT_EQ(log[1].image.substr(0, DEE.record_size()), DEE.Image());
}

// A group whose head has no surnames shows the employee as head, in the list
// and in the form, and a change stores him; a new group is primed with him,
// his surnames cut to the field and his document class to its first letter.
TEST_F(BrwGrfTest, TheEmployeeHeadsAGroupWithoutHeadAndANewOne) {
  AddGroup("01");
  const std::string surnames = Cut(kSurnames, 20);
  ScriptedDisplay d;
  d.In(kBrowse)
      .Check([&](ui::Window& w) {
        EXPECT_EQ(Rows(w, "?Browse:1", {1, 2, 4, 5, 8}),
                  (std::vector<std::string>{"01||" + surnames + "|José Ignacio|0001"}));
      })
      .Press("?Change:2");
  d.In(kGroupForm)
      .Expect("?GRF:IDF_CAB", kDocument)
      .Expect("?GRF:CLS_IDF", "C")
      .Expect("?GRF:APL_CAB", surnames)
      .Press("?OK");
  d.In(kBrowse).Press("?Insert:2");
  d.In(kGroupForm)
      .Expect("?GRF:EMPLEADO", "0001")
      .Expect("?GRF:APL_CAB", surnames)
      .Expect("?GRF:NMB_CAB", "José Ignacio")
      .Type("?GRF:GRP_FML", "02")
      .Type("?GRF:PUNTAJE", "12.5")
      .Press("?OK");
  d.In(kBrowse)
      .Check([](ui::Window& w) { EXPECT_EQ(Rows(w, "?Browse:1", {1, 7}), (std::vector<std::string>{"01|0.00", "02|12.50"})); })
      .Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  const std::string head = std::string(kDocument) + "/C/" + surnames + "/José Ignacio/" + kDocument;
  EXPECT_EQ(Group("01"), head);  // the blank employee's document too, on completion
  EXPECT_EQ(Group("02"), head);
}

// A class the catalogue lacks opens its lookup: cancelled, the typed class
// stays with the focus on it; chosen, its first letter is taken.
TEST_F(BrwGrfTest, AClassTheCatalogueLacksOpensTheLookup) {
  ScriptedDisplay d;
  d.In(kGroupForm).Type("?GRF:GRP_FML", "01").Type("?GRF:CLS_IDF", "X");
  d.In(kClasses).Press("?Close");
  d.In(kGroupForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w[w.focus()].name, "?GRF:CLS_IDF"); })
      .Expect("?GRF:CLS_IDF", "X")
      .Press("?CallLookup");
  d.In(kClasses).ChooseRow("?Browse:1", 3).Press("?Select");  // "T"
  d.In(kGroupForm).Expect("?GRF:CLS_IDF", "T").Press("?OK");
  GRF.Clear();
  GRF.EMPLEADO = "0001";
  GLOBALREQUEST = kInsertRecord;
  XPER_FRMGRF();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
  EXPECT_EQ(Group("01"), std::string(kDocument) + "/T/" + Cut(kSurnames, 20) + "/José Ignacio/" + kDocument);
}

// The dependants list follows the selected group, shows a kinship code
// without its row with a blank description, and adds no dependant without
// a group.
TEST_F(BrwGrfTest, TheDependantsListFollowsTheSelectedGroup) {
  AddGroup("01");
  AddGroup("02");
  AddDependant("01", "111", "Uno", "H");
  AddDependant("02", "222", "Dos", "ZZ");
  AddDependant("02", "333", "Tres", "C");
  ScriptedDisplay d;
  d.In(kBrowse)
      .Check([](ui::Window& w) { EXPECT_EQ(Rows(w, "?List", {1, 4}), (std::vector<std::string>{"Uno|Hijo(a)"})); })
      .ChooseRow("?Browse:1", 2)
      .Check([](ui::Window& w) {
        EXPECT_EQ(Rows(w, "?List", {1, 3, 4}), (std::vector<std::string>{"Dos|ZZ|", "Tres|C|Cónyuge"}));
      })
      .Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();

  // An employee without groups: nothing to add a dependant to.
  GRF.Clear();
  ASSERT_EQ(CountRows("GRF"), 2);
  Exec("DELETE FROM DEE");
  Exec("DELETE FROM GRF");
  ScriptedDisplay e;
  e.In(kBrowse).Press("?Insert");
  e.AnswerMessage(ui::kButtonOk, "escoja primero su grupo familiar");
  e.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(e.Done()) << e.Remaining();
  EXPECT_EQ(CountRows("DEE"), 0);
}

// "Variables" gives the selected dependant the two definitions' value rows
// and opens his variables; with both definitions there it adds none, and
// without a selected dependant it does nothing at all.
TEST_F(BrwGrfTest, VariablesGivesTheSelectedDependantHisValueRows) {
  AddGroup("01");
  AddGroup("02");
  AddDependant("01", "111");
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Button9");
  d.In(kVariables)
      .Check([](ui::Window& w) {
        EXPECT_EQ(Rows(w, "?Browse:1", {1, 2, 3}),
                  (std::vector<std::string>{"111|Vgs:CiudadUPC|Ciudad de la UPC", "111|Vgs:PenCompartida|Pension Compartida"}));
      })
      .Press("?Close");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(Definitions(), "Vgs:CiudadUPC/Ciudad de la UPC/Alfanumerica/ Vgs:PenCompartida/Pension Compartida/Alfanumerica/");
  EXPECT_EQ(Values("111"), "Vgs:CiudadUPC= Vgs:PenCompartida=");

  // Both definitions there: none is added, the missing row still is.
  Exec("DELETE FROM VGSD");
  ScriptedDisplay e;
  e.In(kBrowse).Press("?Button9");
  e.In(kVariables).Press("?Close");
  // The second group has no dependant, while the DEE buffer still holds the first group's.
  e.In(kBrowse).ChooseRow("?Browse:1", 2).Press("?Button9").Press("?Close");
  RunBrowse();
  EXPECT_TRUE(e.Done()) << e.Remaining();
  EXPECT_EQ(CountRows("VGS"), 2);
  EXPECT_EQ(Values("111"), "Vgs:CiudadUPC= Vgs:PenCompartida=");
}

// Each list has its own buttons: the rights show only those allowed, a
// control right on one list's button leaves the other's, and without any
// right both lists open their forms for viewing while "Variables" works.
TEST_F(BrwGrfTest, EachListKeepsItsOwnButtonsByTheRights) {
  AddGroup("01");
  AddDependant("01", "111");
  const struct {
    const char* name;
    std::function<void()> rights;
    std::vector<std::pair<const char*, const char*>> states;
  } cases[] = {
      {"only adding", [] { SecuritySetup().User("ANA", "G1").Grant("Xper:BrwGRF", 1, 0, 0, 0).Grant("Xper:FrmDEE", 1, 0, 0, 0); },
       {{"?Insert:2", "visible"}, {"?Change:2", "hidden"}, {"?Delete:2", "hidden"},
        {"?Insert", "visible"}, {"?Change", "hidden"}, {"?Delete", "hidden"}}},
      {"the groups' insert hidden",
       [] { SecuritySetup().Admin("ADMIN", "G1").ControlRight("Xper:BrwGRF", "?Insert:2", "G1", "1 "); },
       {{"?Insert:2", "hidden"}, {"?Insert", "visible"}, {"?Change:2", "visible"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.rights();
    ScriptedDisplay d;
    d.In(kBrowse);
    for (const auto& [control, state] : c.states) d.ExpectState(control, state);
    d.Press("?Insert");
    d.In(kDependantForm).Press("?Cancel");
    d.In(kBrowse).Press("?Close");
    RunBrowse();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }

  SecuritySetup()
      .User("LUIS", "G2")
      .Grant("Xper:BrwGRF", 0, 0, 0, 0)
      .Grant("Xper:FrmGRF", 0, 0, 0, 0)
      .Grant("Xper:FrmDEE", 0, 0, 0, 0)
      .Grant("Kper:BrwVGSDDEE", 0, 0, 0, 0);
  ScriptedDisplay d;
  d.In(kBrowse).DoubleClickRow("?Browse:1", 1);
  d.In(kGroupForm).Check([](ui::Window& w) { EXPECT_TRUE(w.view_only()); }).Press("?OK");
  d.In(kBrowse).DoubleClickRow("?List", 1);
  d.In(kDependantForm).Check([](ui::Window& w) { EXPECT_TRUE(w.view_only()); }).Press("?OK");
  d.In(kBrowse).Press("?Button9");
  d.In(kVariables).Press("?Close");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // The dependant form, viewed, added its two definitions; "Variables" then gave him their rows too.
  EXPECT_EQ(Values("111"), "Vgs:CiudadUPC= Vgs:EstadoDEE=A Vgs:Motivo= Vgs:PenCompartida=");
}

// A group with dependants is not deleted: theirs would be left in no group.
TEST_F(BrwGrfTest, AGroupIsDeletedOnlyWithoutDependants) {
  AddGroup("01");
  AddGroup("02");
  AddDependant("01", "111");
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Delete:2");
  d.AnswerMessage(ui::kButtonOk, "El grupo familiar 01 tiene dependientes");
  d.In(kBrowse).ChooseRow("?Browse:1", 2).Press("?Delete:2");
  d.AnswerMessage(ui::kButtonYes, "borrar");
  d.In(kBrowse)
      .Check([](ui::Window& w) { EXPECT_EQ(Rows(w, "?Browse:1", {1}), (std::vector<std::string>{"01"})); })
      .Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("GRF"), 1);
  EXPECT_EQ(CountRows("DEE"), 1);
}

}  // namespace
}  // namespace kper
