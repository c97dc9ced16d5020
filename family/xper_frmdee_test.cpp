// The dependant form driven as the clerk drives it, on a fresh database: its
// drop lists, the occupational condition by its parameter, and the state and
// motive kept as the dependant's variables, written with his record or not at all.
#include "family/xper_frmdee.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "family/testing/family_fixture.h"
#include "platform/suite/tables/system_tables.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using testing::CountRows;
using ui::ScriptedDisplay;

constexpr const char* kForm = "Registro Dependientes";

class FrmDeeTest : public testing::FamilyFixture {
 protected:
  void SetUp() override {
    FamilyFixture::SetUp();
    AddGroup("01");
    AddDependant("01", "111");
  }
  // The form for the stored dependant "111", or for a new one of group "01".
  static void RunForm(int request) {
    if (request == kInsertRecord) {
      DEE.Clear();
      DEE.EMPLEADO = "0001";
      DEE.GRP_FML = "01";
    } else {
      LoadDependant("111");
    }
    GLOBALREQUEST = request;
    XPER_FRMDEE();
  }
  static void SetDependant(const std::function<void()>& change) {
    LoadDependant("111");
    change();
    ASSERT_EQ(DEE.Update(), 0) << DEE.FileError();
  }
  static void SetParameter(const char* value) {
    VSV.Clear();
    VSV.VARIABLE = "DEE:EcondOCUPA";
    VSV.VALOR = value;
    ASSERT_EQ(VSV.Insert(), 0) << VSV.FileError();
  }
};

// A stored value shows as the entry the opening picks for it, and accepting
// the form stores the entry shown, cut to the field.
TEST_F(FrmDeeTest, TheDropListsShowTheirEntryAndStoreWhatTheyShow) {
  const struct {
    const char *sex, *blood;            // stored
    const char *shown_sex, *shown_blood;
    const char* choose_blood;           // chosen by the clerk, or nullptr
    const char *stored_sex, *stored_blood;
  } cases[] = {
      {"M", "O+", "Masculino", "O+", nullptr, "M", "O+"},
      {"f", "ab-", "Femenino", "AB-", nullptr, "F", "AB-"},
      {"X", "ZZ", "Femenino", "SND-NoDfinido", nullptr, "F", "SND"},
      {"", "", "Femenino", "SND-NoDfinido", nullptr, "F", "SND"},
      {"m", "B+", "Masculino", "B+", "SND-NoDfinido", "M", "SND"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sex) + "/" + c.blood);
    SetDependant([&c] {
      DEE.SEXO = c.sex;
      DEE.GRUPO_RH = c.blood;
    });
    ScriptedDisplay d;
    d.In(kForm).Expect("?DEE:SEXO", c.shown_sex).Expect("?DEE:GRUPO_RH", c.shown_blood);
    if (c.choose_blood) d.In(kForm).Choose("?DEE:GRUPO_RH", c.choose_blood);
    d.In(kForm).Press("?OK");
    RunForm(kChangeRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    LoadDependant("111");
    EXPECT_EQ(DEE.SEXO.str(), c.stored_sex);
    EXPECT_EQ(DEE.GRUPO_RH.str(), c.stored_blood);
  }
}

// The state and the motive: read when the form opens (nothing written then),
// written with the record on completion, under the document as the clerk
// left it.
TEST_F(FrmDeeTest, TheStateAndMotiveAreReadAtOpeningAndWrittenOnCompletion) {
  using Script = std::function<void(ScriptedDisplay&)>;
  const struct {
    const char* name;
    std::vector<std::pair<const char*, const char*>> stored;  // values of "111" ("222:" prefix: of "222")
    int request;
    Script script;
    std::vector<std::pair<const char*, const char*>> expected;  // identifier, its values afterwards
    const char* record_state = nullptr;                         // the record's ESTADO afterwards, when given
  } cases[] = {
      {"a change shows the stored motive and stores the new one",
       {{"Vgs:EstadoDEE", "I"}, {"Motivo", "Viaje"}}, kChangeRecord,
       [](ScriptedDisplay& d) { d.In(kForm).Expect("?LOC:MOTIVO", "Viaje").Type("?LOC:MOTIVO", "Estudio").Press("?OK"); },
       {{"111", "Motivo=Estudio Vgs:EstadoDEE=I"}}},
      {"a blanked motive is stored blank",
       {{"Vgs:EstadoDEE", "I"}, {"Motivo", "Viaje"}}, kChangeRecord,
       [](ScriptedDisplay& d) { d.In(kForm).Type("?LOC:MOTIVO", "").Press("?OK"); },
       {{"111", "Motivo= Vgs:EstadoDEE=I"}}},
      {"a cancelled change stores nothing",
       {{"Vgs:EstadoDEE", "I"}, {"Motivo", "Viaje"}}, kChangeRecord,
       [](ScriptedDisplay& d) { d.In(kForm).Type("?LOC:MOTIVO", "Otro").Press("?Cancel"); },
       {{"111", "Motivo=Viaje Vgs:EstadoDEE=I"}}},
      {"missing rows are added on completion, not at opening",
       {}, kChangeRecord,
       [](ScriptedDisplay& d) {
         d.In(kForm)
             .Check([](ui::Window&) { EXPECT_EQ(Values("111"), ""); })
             .Expect("?LOC:MOTIVO", "")
             .Type("?LOC:MOTIVO", "Nuevo")
             .Press("?OK");
       },
       {{"111", "Motivo=Nuevo Vgs:EstadoDEE=A"}}},
      {"a view writes no value",
       {}, kViewRecord,
       [](ScriptedDisplay& d) { d.In(kForm).Press("?OK"); },
       {{"111", ""}}},
      {"the state list changes the record only",
       {{"Vgs:EstadoDEE", "A"}}, kChangeRecord,
       [](ScriptedDisplay& d) {
         d.In(kForm).Choose("?DEE:ESTADO", "Inactivo").Press("?OK");
       },
       {{"111", "Motivo= Vgs:EstadoDEE=A"}}, "I"},
      {"a new document's rows take the held state and the motive; the old ones stay",
       {{"Vgs:EstadoDEE", "I"}, {"Motivo", "Viaje"}, {"222:Vgs:EstadoDEE", "A"}}, kChangeRecord,
       [](ScriptedDisplay& d) { d.In(kForm).Type("?DEE:DOCTO_IDENT", "222").Press("?OK"); },
       {{"111", "Motivo=Viaje Vgs:EstadoDEE=I"}, {"222", "Motivo=Viaje Vgs:EstadoDEE=I"}}},
      {"a new dependant keeps the motive typed for him",
       {}, kInsertRecord,
       [](ScriptedDisplay& d) {
         d.In(kForm).Type("?DEE:DOCTO_IDENT", "444").Type("?LOC:MOTIVO", "Hijo adoptivo").Press("?OK");
       },
       {{"444", "Motivo=Hijo adoptivo Vgs:EstadoDEE=A"}, {"", ""}}},
      {"a motive without document waits for the document",
       {}, kInsertRecord,
       [](ScriptedDisplay& d) {
         d.In(kForm).Type("?LOC:MOTIVO", "Hijo adoptivo").Press("?OK");
         d.AnswerMessage(ui::kButtonOk, "escriba su documento de identidad");
         d.In(kForm)
             .Check([](ui::Window& w) { EXPECT_EQ(w[w.focus()].name, "?DEE:DOCTO_IDENT"); })
             .Type("?DEE:DOCTO_IDENT", "555")
             .Press("?OK");
       },
       {{"555", "Motivo=Hijo adoptivo Vgs:EstadoDEE=A"}, {"", ""}}},
      {"a dependant without document has no values",
       {}, kInsertRecord,
       [](ScriptedDisplay& d) { d.In(kForm).Type("?DEE:APELLIDO", "Sin Documento").Press("?OK"); },
       {{"", ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM VGSD");
    Exec("DELETE FROM DEE");
    AddDependant("01", "111");
    for (const auto& [name, value] : c.stored) {
      std::string n = name;
      if (n.rfind("222:", 0) == 0)
        AddValue("222", n.substr(4).c_str(), value);
      else
        AddValue("111", name, value);
    }
    ScriptedDisplay d;
    c.script(d);
    RunForm(c.request);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    for (const auto& [identifier, values] : c.expected) EXPECT_EQ(Values(identifier), values) << identifier;
    if (c.record_state) {
      LoadDependant("111");
      EXPECT_EQ(DEE.ESTADO.str(), c.record_state);
    }
  }
  // The opening added the two definitions once, in view mode too.
  EXPECT_EQ(Definitions(), "Vgs:EstadoDEE/Estado/Alfanumerica/A Vgs:Motivo/Motivo/Alfanumerica/");
}

// The parameter names the class of coded values of the occupational
// condition; "N" (any capitals) or blank leaves the condition out.
TEST_F(FrmDeeTest, TheOccupationalConditionFollowsItsParameter) {
  const struct {
    const char* parameter;
    const char* state;
  } cases[] = {{"n", "hidden"}, {"", "hidden"}, {"CONDOCUPA", "required"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameter);
    Exec("DELETE FROM VSV");
    SetParameter(c.parameter);
    ScriptedDisplay d;
    d.In(kForm).ExpectState("?DEE:CONDOCUPACION", c.state).ExpectState("?CallLookup:3", c.state == std::string("hidden") ? "hidden" : "visible");
    if (*c.parameter == 'C') {
      d.In(kForm).Type("?DEE:CONDOCUPACION", "XX");
      d.In("Valores Codificados")
          .Check([](ui::Window& w) {
            const ui::Control& list = *w.Find("?Browse:1");
            ASSERT_EQ(list.source->Rows(), 2u);  // the class's values only
            EXPECT_EQ(ui::FormatCell(list, 0, 1), "DES");
          })
          .ChooseRow("?Browse:1", 2)
          .Press("?Select");
      d.In(kForm).Expect("?DEE:CONDOCUPACION", "EST");
    }
    d.In(kForm).Press("?OK");
    RunForm(kChangeRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  LoadDependant("111");
  EXPECT_EQ(DEE.CONDOCUPACION.str(), "EST");
  EXPECT_EQ(GLO.INDICEMTD.str(), "CONDOCUPA");
}

// The record and its two values are written together: a refused record
// keeps no value, and a refused value keeps no record.
TEST_F(FrmDeeTest, TheRecordAndItsValuesAreWrittenTogetherOrNotAtAll) {
  RefuseWrites("DEE", "UPDATE");
  ScriptedDisplay d;
  d.In(kForm).Type("?LOC:MOTIVO", "Viaje").Press("?OK");
  d.AnswerMessage(ui::kButtonOk);
  d.In(kForm).Expect("?LOC:MOTIVO", "Viaje").Press("?Cancel");
  RunForm(kChangeRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(Values("111"), "");

  RefuseWrites("VGSD", "INSERT");
  ScriptedDisplay e;
  e.In(kForm).Type("?DEE:DOCTO_IDENT", "666").Type("?LOC:MOTIVO", "Viaje").Press("?OK");
  e.AnswerMessage(ui::kButtonOk, "No se pudo grabar la variable Vgs:EstadoDEE del dependiente");
  e.In(kForm).Press("?Cancel");
  RunForm(kInsertRecord);
  EXPECT_TRUE(e.Done()) << e.Remaining();
  EXPECT_EQ(CountRows("DEE"), 1);
  EXPECT_EQ(Values("666"), "");
}

}  // namespace
}  // namespace kper
