// The employee form's organisational-structure fields through the scripted
// display against a real database: the levels in use, the company level, the
// lookups of a value missing from its level, the hierarchy of parent and
// child values, and the automatic project.
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "platform/data/testing/test_database.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"
#include "register/structure_fields.h"
#include "register/xper_frmemp.h"
#include "register/xper_frmemp_fixture.h"

namespace kper {
namespace {

using testing::CountRows;
using testing::FrmEmpTest;
using testing::SecuritySetup;
using ui::ScriptedDisplay;

const char* kForm = "Registro de Empleados";
const char* kHierarchy = "Jerarquía de la Estructura";

class StructureTest : public FrmEmpTest {
 protected:
  // A pair the hierarchy admits: under `company`, the parent value of the cost
  // centre admits the child value of `child_level`.
  static void Admit(const std::string& company, const std::string& parent, const std::string& child_level,
                    const std::string& child) {
    DTUP.Clear();
    DTUP.COMPANIA = company;
    DTUP.INDICEPAPA = "CCOSTO";
    DTUP.CODIGOPAPA = parent;
    DTUP.INDICEHIJO = child_level;
    DTUP.CODIGOHIJO = child;
    Put(DTUP);
  }
  // The cost centre as a level of the hierarchy of `company`.
  static void HierarchyLevel(const std::string& company) {
    TRC.Clear();
    TRC.COMPANIA = company;
    TRC.INDICE = "CCOSTO";
    TRC.INDJERARQUIA = "1";
    Put(TRC);
  }
  // Cost centres 100 (one group, one area) and 200 (two groups) of company 01,
  // loaded as the employee browse loads them.
  static void Hierarchy() {
    Level("Grupo", "GRUPO", 0);
    Level("Area", "AREA", 0);
    Value("CCOSTO", "200", "Planta");
    for (const char* g : {"G1", "G2", "G3", "G9"}) Value("GRUPO", g, std::string("Grupo ") + g);
    Value("AREA", "A1", "Dirección");
    HierarchyLevel("01");
    Admit("01", "100", "GRUPO", "G1");
    Admit("01", "100", "AREA", "A1");
    Admit("01", "200", "GRUPO", "G2");
    Admit("01", "200", "GRUPO", "G3");
    LoadOrgHierarchyQueue();
  }
};

// ---- the levels in use

TEST_F(StructureTest, EachFieldShowsExactlyWhenItsLevelIsInUseAndTheOficioAlways) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, bool>> levels;  // level name as the list holds it, in use
    std::set<std::string> shown;                       // the record fields shown
  };
  const Case cases[] = {
      {"no level in use", {{"Ccosto", false}}, {"OFICIO"}},
      {"two levels", {{"Ccosto", true}, {"Grupo", true}, {"Nivel", false}}, {"CCOSTO", "GRUPO", "OFICIO"}},
      {"a name in other letters", {{"SUBGRUPO", true}}, {"SUBGRUPO", "OFICIO"}},
  };
  SecuritySetup().Admin("ADMIN");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Execute("DELETE FROM DTRT");
    Execute("DELETE FROM DTR");
    for (const auto& [level, in_use] : c.levels) Level(level, UPPER(level), 0, in_use);
    ScriptedDisplay d;
    d.In(kForm)
        .Check([&c](ui::Window& w) {
          for (const StructureFieldDef& f : kEmployeeStructureFields) {
            std::string entry = std::string("?EMP:") + f.field;
            bool shown = c.shown.count(f.field) > 0;
            for (const std::string& control : {entry, entry + ":PROMPT", std::string(f.button)})
              EXPECT_EQ(w.IsVisible(w.Feq(control)), shown) << control;
            EXPECT_TRUE(w.IsVisible(w.Feq(f.description))) << entry;
          }
        })
        .Press("?CANCEL");
    Open(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

// ---- the company level

TEST_F(StructureTest, TheCompanyLevelShowsAloneOnANewEmployeeAndDecidesTheCompanyOfItsValues) {
  SecuritySetup().Admin("ADMIN");
  Level("Sucursal", "SUCURSAL", 0, true, "SUC_CIA");
  Value("SUCURSAL", "02", "Sucursal Medellín");
  DTX.Clear();
  DTX.COMPANIA = "02";
  DTX.INDICE = "DIVISION";
  DTX.CODIGO = "PLT";
  DTX.DESCRIPCION = "Planta";
  Put(DTX);
  GLO.TRCINDICECIA = "Sucursal";
  ScriptedDisplay d;
  d.In(kForm)
      .ExpectState("?EMP:SUC_CIA", "visible")
      .ExpectState("?EMP:CCOSTO", "hidden")
      .ExpectState("?EMP:DIVISION", "hidden")
      .Type("?EMP:SUC_CIA", "")  // no company yet: the user's, and nothing more shown
      .ExpectState("?EMP:CCOSTO", "hidden")
      .Check([](ui::Window&) { EXPECT_EQ(GLO.CIA_TRC.str(), "01"); })
      .Type("?EMP:SUC_CIA", "02")
      .ExpectState("?EMP:CCOSTO", "visible")
      .ExpectState("?BUTTON20", "visible")
      .Check([](ui::Window&) { EXPECT_EQ(GLO.CIA_TRC.str(), "02"); })
      .Type("?EMP:DIVISION", "ADM");  // a division of company 01 only
  d.In("Valores de la Estructura por Compañía")
      .Check([](ui::Window& w) { EXPECT_EQ(w[w.Feq("?Browse:1")].source->Rows(), 1u); })
      .ChooseRow("?Browse:1", 1)
      .Press("?Select");
  d.In(kForm).Expect("?EMP:DIVISION", "PLT").Expect("?LOC:DIVISION", "PLT Planta").Press("?CANCEL");
  Open(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();

  // A stored employee without a company-level value: every level shows, under the user's company.
  AddEmployee("0001", "111");
  Load("0001");
  ScriptedDisplay again;
  again.In(kForm)
      .ExpectState("?EMP:CCOSTO", "visible")
      .Expect("?LOC:DIVISION", "ADM Administrativa")
      .Check([](ui::Window&) { EXPECT_EQ(GLO.CIA_TRC.str(), "01"); })
      .Press("?CANCEL");
  Open(kChangeRecord);
  EXPECT_TRUE(again.Done()) << again.Remaining();
}

// ---- a value missing from its level

TEST_F(StructureTest, ACancelledLookupKeepsTheTypedValueTheFocusAndTheDescriptionsItHad) {
  SecuritySetup().Admin("ADMIN");
  std::string long_text(150, 'x');
  Value("CCOSTO", "7", long_text);
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?EMP:CCOSTO", "7")
      .Expect("?LOC:CCOSTO", Cut("7 " + long_text, 55))  // cut to the display's width
      .Type("?EMP:CCOSTO", "999");
  d.In("Valores de la Estructura").Press("?Close");
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?EMP:CCOSTO")); })
      .Expect("?EMP:CCOSTO", "999")
      .Expect("?LOC:CCOSTO", Cut("7 " + long_text, 55))  // not recomputed
      .Press("?BUTTON44");
  d.In("Valores de la Estructura").Press("?Close");
  // The button keeps the field; its refresh still runs.
  d.In(kForm).Expect("?EMP:CCOSTO", "999").Expect("?LOC:CCOSTO", "999").Press("?CANCEL");
  Open(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// ---- the hierarchy

TEST_F(StructureTest, AParentWithOneChildFillsItAndAChildNotAdmittedOpensTheHierarchy) {
  SecuritySetup().Admin("ADMIN");
  Hierarchy();
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?EMP:GRUPO", "G9")  // no parent yet: a general value of its own level serves
      .Expect("?EMP:GRUPO", "G9")
      .Type("?EMP:CCOSTO", "100")
      .Expect("?EMP:GRUPO", "G1")  // the one group and the one area of cost centre 100
      .Expect("?LOC:EMPGRUPO", "G1 Grupo G1")
      .Expect("?EMP:AREA", "A1")
      .Type("?EMP:CCOSTO", "200")  // two groups: none chosen for the clerk
      .Expect("?EMP:GRUPO", "G1")
      .Type("?EMP:GRUPO", "G0");
  d.In(kHierarchy)
      .Check([](ui::Window& w) {
        const ui::Control& list = w[w.Feq("?Browse:1")];
        EXPECT_EQ(list.source->Rows(), 3u);  // the groups' pairs only
        EXPECT_EQ(list.source->Cell(list.selection - 1, 4), "G2");  // on the pair the form looked for
        EXPECT_EQ(GLO.FILTRO_OTRO.str(), "INDICEHIJO = 'GRUPO'");
      })
      .Press("?Select");
  d.In(kForm)
      .Expect("?EMP:GRUPO", "G2")
      .Check([](ui::Window&) { EXPECT_TRUE(GLO.FILTRO_OTRO.IsBlank()); })
      .Press("?BUTTON14");
  d.In(kHierarchy).Press("?Close");
  d.In(kForm).Expect("?EMP:GRUPO", "G2").Press("?CANCEL");
  Open(kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  auto calls = SiblingWindowCalls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().name, "KORG0:BRWDTUP");
  EXPECT_EQ(calls.back().request, kSelectRecord);
}

TEST_F(StructureTest, TheSingleChildIsFilledOnlyUnderTheFormsCompanyAndNotAsAGroupOfKind5) {
  struct Case {
    const char* name;
    const char* nativa;   // "Kexp:NativaMCH"
    const char* company;  // the user's company
    const char* group;    // what accepting cost centre 100 leaves
    const char* area;
  };
  const Case cases[] = {
      {"any export kind", "1", "01", "G1", "A1"},
      {"export kind 5 keeps the cost centre's group", "5", "01", "", "A1"},
      {"pairs of another company", "", "02", "", ""},
  };
  SecuritySetup().Admin("ADMIN");
  Hierarchy();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Parameter("Kexp:NativaMCH", c.nativa);
    GLO.CIAUSR = c.company;
    ScriptedDisplay d;
    d.In(kForm).Type("?EMP:CCOSTO", "100").Expect("?EMP:GRUPO", c.group).Expect("?EMP:AREA", c.area).Press("?CANCEL");
    Open(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

// Two employee browses opening at once on two threads load the pairs once.
TEST_F(StructureTest, TheHierarchyIsLoadedOnceWhenTwoBrowsesOpenAtOnce) {
  HierarchyLevel("01");
  for (int i = 0; i < 50; ++i) Admit("01", "100", "GRUPO", "G" + std::to_string(i));
  data::Connection second;
  ASSERT_TRUE(second.Open(connection_string_)) << second.error().message;
  std::thread a([] { LoadOrgHierarchyQueue(); });
  std::thread b([&second] {
    WDUM.SetConnection(&second);
    LoadOrgHierarchyQueue();
  });
  a.join();
  b.join();
  EXPECT_EQ(GLO.QDTUP.Records(), 50u);
}

// A child value is checked against the pairs of the company the form's values
// are sought in (the company level's), not the user's own.
TEST_F(StructureTest, AChildIsCheckedUnderTheCompanyOfTheCompanyLevel) {
  SecuritySetup().Admin("ADMIN");
  Level("Sucursal", "SUCURSAL", 0, true, "SUC_CIA");
  Level("Grupo", "GRUPO", 0);
  Value("SUCURSAL", "02", "Sucursal Medellín");
  Value("CCOSTO", "200", "Planta");
  for (const char* g : {"G1", "G2", "G3"}) Value("GRUPO", g, g);
  HierarchyLevel("02");
  Admit("02", "200", "GRUPO", "G2");
  Admit("02", "200", "GRUPO", "G3");
  LoadOrgHierarchyQueue();
  GLO.TRCINDICECIA = "Sucursal";
  AddEmployee("0001", "111");
  EMP.SUC_CIA = "02";
  EMP.CCOSTO = "200";
  EMP.DIVISION = "";
  ASSERT_EQ(EMP.Update(), 0);
  Load("0001");
  std::size_t calls = SiblingWindowCalls().size();
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?EMP:GRUPO", "G3")  // admitted under company 02's cost centre 200
      .Check([calls](ui::Window&) { EXPECT_EQ(SiblingWindowCalls().size(), calls); })
      .Type("?EMP:GRUPO", "G1");  // a group, but not of that cost centre
  d.In(kHierarchy).Press("?Close");
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?EMP:GRUPO")); })
      .Press("?CANCEL");
  Open(kChangeRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// ---- the automatic project

TEST_F(StructureTest, TheAutomaticProjectJoinsTheListedDimensionsThatAreValuesOfTheirLevels) {
  struct Case {
    const char* name;
    const char* on;  // "Emp:ProyectoAutomatico"
    const char* list;
    const char* ccosto;
    const char* oficio;
    bool exists;               // the project is a value already
    int request;
    const char* code;          // EMP.PROYECTO after the opening ("": none)
    bool written;              // stored at the opening
    const char* description;   // of the new structure value ("": none added)
  };
  const Case cases[] = {
      {"a new project", "S", "Ccosto,Oficio", "100", "25", false, kChangeRecord, "10025", true,
       "Administración Contador"},
      {"a project already there", "S", "Ccosto,Oficio", "100", "25", true, kChangeRecord, "10025", false, ""},
      {"an empty dimension", "S", "Ccosto,Oficio", "100", "", false, kChangeRecord, "", false, ""},
      {"a dimension that is no value of its level", "S", "Ccosto,Oficio", "100", "77", false, kChangeRecord, "100",
       true, "Administración"},
      {"cut at twenty", "S", "Ccosto,Oficio", "1234567890123", "ABCDEFGHIJ", false, kChangeRecord,
       "1234567890123ABCDEFG", true, "Largo Muy largo"},
      {"the third party", "S", "Tercero,Ccosto", "100", "", false, kChangeRecord, "MESERO100", true,
       "Mesero Administración"},
      {"a capital S starts a word", "Si", "Ccosto,Oficio", "100", "25", false, kChangeRecord, "10025", true,
       "Administración Contador"},
      {"a small s is off", "s", "Ccosto,Oficio", "100", "25", false, kChangeRecord, "", false, ""},
      {"N is off", "N", "Ccosto,Oficio", "100", "25", false, kChangeRecord, "", false, ""},
      {"a view writes nothing", "S", "Ccosto,Oficio", "100", "25", false, kViewRecord, "", false, ""},
  };
  SecuritySetup().Admin("ADMIN");
  Value("OFICIO", "25", "Contador");
  Value("CCOSTO", "1234567890123", "Largo");
  Value("OFICIO", "ABCDEFGHIJ", "Muy largo");
  Value("TERCERO", "MESERO", "Mesero");
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Execute("DELETE FROM DTS WHERE INDICE = 'PROYECTO'");
    if (c.exists) Value("PROYECTO", c.code, "Ya creado");
    Parameter("Emp:ProyectoAutomatico", c.on);
    Parameter("Emp:ProyectoAutomaticoIndices", c.list);
    std::string code = "P" + std::to_string(++n);
    AddEmployee(code, code);
    EMP.CCOSTO = c.ccosto;
    EMP.OFICIO = c.oficio;
    EMP.TERCERO = "MESERO";
    ASSERT_EQ(EMP.Update(), 0);
    Load(code);
    ScriptedDisplay d;
    d.In(kForm)
        .Check([&c](ui::Window&) { EXPECT_EQ(CLIP(EMP.PROYECTO.str()), c.code); })
        .Press("?CANCEL");
    Open(c.request);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    ASSERT_TRUE(Stored(code));
    EXPECT_EQ(CLIP(A_EMP.PROYECTO.str()), c.written ? c.code : "");
    long added = CountRows("DTS WHERE INDICE = 'PROYECTO' AND DESCRIPCION = " + FNSQLFMT(c.description));
    EXPECT_EQ(added, *c.description ? 1 : 0);
    EXPECT_EQ(CountRows("DTS WHERE INDICE = 'PROYECTO'"), (c.exists || *c.description) ? 1 : 0);
  }
}

// The project the clerk saves goes out with the employee and its new value
// commits with him: a refused save leaves no value behind.
TEST_F(StructureTest, TheCompletionWritesTheProjectWithTheRecordOrNotAtAll) {
  SecuritySetup().Admin("ADMIN");
  Parameter("Emp:ProyectoAutomatico", "S");
  Value("OFICIO", "25", "Contador");
  Value("OFICIO", "26", "Auxiliar");
  OFI.Clear();
  OFI.OFICIO = "26";
  OFI.DESCRIPCION = "Auxiliar";
  Put(OFI);
  AddEmployee("0001", "111");
  auto insert = [this](const std::string& code, const std::string& oficio, bool refused) {
    ScriptedDisplay d;
    d.In(kForm).Type("?EMP:EMPLEADO", code);
    if (refused) d.AnswerMessage(ui::kButtonOk, "Empleado Ya Existe");
    d.In(kForm).Type("?EMP:F_INGRESO", "01.03.2024");
    ChoosePayroll(d);
    d.In(kForm).Type("?EMP:CCOSTO", "100").Type("?EMP:OFICIO", oficio).Press("?OK");
    if (refused) {
      d.AnswerMessage(ui::kButtonOk);  // the write refuses the code
      d.In(kForm).Press("?CANCEL");
    }
    Open(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  };
  insert("0002", "25", false);
  ASSERT_TRUE(Stored("0002"));
  EXPECT_EQ(A_EMP.PROYECTO.str(), "10025");
  EXPECT_EQ(CountRows("DTS WHERE INDICE = 'PROYECTO' AND CODIGO = '10025' AND DESCRIPCION = 'Administración Contador'"),
            1);
  insert("0001", "26", true);
  EXPECT_EQ(CountRows("DTS WHERE INDICE = 'PROYECTO' AND CODIGO = '10026'"), 0);
  ASSERT_TRUE(Stored("0001"));
  EXPECT_EQ(A_EMP.PROYECTO.str(), "");
}

}  // namespace
}  // namespace kper
