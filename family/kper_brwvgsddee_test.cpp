// The dependant-variable browse and its form driven as the clerk drives
// them, on a fresh database: what the list shows and leaves out, the value
// kept by its type, and a third party's account written with the value.
#include "family/kper_brwvgsddee.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "family/kper_frmvgsddee.h"
#include "family/testing/family_fixture.h"
#include "platform/runtime/picture.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using ui::ScriptedDisplay;

constexpr const char* kBrowse = "  Variables de Dependientes";
constexpr const char* kForm = "Registro de Variables para Dependientes";
constexpr const char* kThirdParty = "900123";

class VgsdDeeTest : public testing::FamilyFixture {
 protected:
  void SetUp() override {
    FamilyFixture::SetUp();
    AddGroup("01");
    AddDependant("01", kThirdParty);
    PRO.Clear();
    PRO.CODIGO = kThirdParty;
    PRO.NOMBRE = "Ana Peña Ruiz";
    PRO.CXP = "220501";
    PRO.CXC = "130505";
    Put(PRO);
  }
  static void RunBrowse() {
    LoadDependant(kThirdParty);
    GLOBALREQUEST = 0;
    KPER_BRWVGSDDEE();
  }
  // The form on the dependant's value of `name`.
  static void RunForm(const char* name, int request = kChangeRecord) {
    LoadDependant(kThirdParty);
    VGSD.Clear();
    VGSD.USO = "Dependientes";
    VGSD.IDENTIFICADOR = kThirdParty;
    VGSD.IDVARIABLE = name;
    if (request != kInsertRecord) {
      ASSERT_EQ(VGSD.Fetch(VGSD.VGSDIDENTIFICADOR), 0);
    }
    GLOBALREQUEST = request;
    KPER_FRMVGSDDEE();
  }
  static std::string Accounts() {
    PRO.Clear();
    PRO.CODIGO = kThirdParty;
    EXPECT_EQ(PRO.Fetch(PRO.PROLLAVE), 0);
    return PRO.CXP.str() + "/" + PRO.CXC.str();
  }
};

// Only values with a definition of the dependants' use (in any capitals)
// are listed, each date shown as a date beside its stored day number; the
// locator finds a variable by its name (as spelled: names are keys).
TEST_F(VgsdDeeTest, TheListShowsTheDependantsDefinedValuesAndLocatesByName) {
  AddDefinition("Vgs:CiudadUPC", "Alfanumerica", "Dependientes", "Ciudad de la UPC");
  AddDefinition("Vgs:FechaAfil", "Fecha", "Dependientes", "Fecha de afiliación");
  AddDefinition("Vgs:Motivo", "Alfanumerica", "Dependientes", "Motivo");
  AddDefinition("Vgs:Caps", "Alfanumerica", "DEPENDIENTES", "En mayúsculas");
  AddDefinition("Vgs:Otra", "Alfanumerica", "Empleados", "De otro uso");
  AddValue(kThirdParty, "Vgs:CiudadUPC", "11001");
  AddValue(kThirdParty, "Vgs:FechaAfil", "80000");
  AddValue(kThirdParty, "Vgs:Motivo", "Viaje");
  AddValue(kThirdParty, "Motivo", "Sin definición");  // the dependant form's motive
  AddValue(kThirdParty, "Vgs:Caps", "x", "DEPENDIENTES");
  AddValue(kThirdParty, "Vgs:Otra", "y", "Empleados");
  AddValue(kThirdParty, "Vgs:SinDef", "z");
  AddValue("111", "Vgs:CiudadUPC", "05001");  // another dependant's
  ScriptedDisplay d;
  d.In(kBrowse)
      .ExpectState("?Select:2", "hidden")
      .Check([](ui::Window& w) {
        const ui::Control& list = *w.Find("?Browse:1");
        std::vector<std::string> rows;
        for (std::size_t r = 0; r < list.source->Rows(); ++r)
          rows.push_back(ui::FormatCell(list, r, 2) + "|" + ui::FormatCell(list, r, 3) + "|" +
                         ui::FormatCell(list, r, 4) + "|" + ui::FormatCell(list, r, 5));
        EXPECT_EQ(rows, (std::vector<std::string>{"Vgs:Caps|En mayúsculas|x|x",
                                                  "Vgs:CiudadUPC|Ciudad de la UPC|11001|11001",
                                                  "Vgs:FechaAfil|Fecha de afiliación|09.01.2020|80000",
                                                  "Vgs:Motivo|Motivo|Viaje|Viaje"}));
      })
      .Type("?VGSD:IDVARIABLE", "Vgs:F")
      .Check([](ui::Window& w) {
        const ui::Control& list = *w.Find("?Browse:1");
        ASSERT_GE(list.selection, 1);
        EXPECT_EQ(ui::FormatCell(list, static_cast<std::size_t>(list.selection - 1), 2), "Vgs:FechaAfil");
      })
      .Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
}

// A value is kept by its definition's type, written exactly: a number as
// @n12 writes it, a date as the calendar's day number; any other spelling
// of the type leaves the value as typed and offers no calendar.
TEST_F(VgsdDeeTest, AValueIsKeptByItsDefinitionsType) {
  const struct {
    const char* type;
    const char* stored;
    const char* typed;    // nullptr: the calendar is used
    const char* calendar;
    const char* kept;
  } cases[] = {
      {"Numerica", "0", "1234567", "hidden", "   1,234,567"},
      {"Numerica", "0", "1234567.6", "hidden", "   1,234,568"},
      {"NUMERICA", "0", "1234567", "hidden", "1234567"},
      {"Alfanumerica", "", "Bogotá", "hidden", "Bogotá"},
      {"Fecha", "79000", nullptr, "visible", "80000"},
      {"fecha", "79000", "80001", "hidden", "80001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type + std::string(" ") + (c.typed ? c.typed : "calendar"));
    Exec("DELETE FROM VGS");
    Exec("DELETE FROM VGSD");
    AddDefinition("Vgs:Dato", c.type);
    AddValue(kThirdParty, "Vgs:Dato", c.stored);
    ScriptedDisplay d;
    d.In(kForm)
        .ExpectState("?Button4", c.calendar)
        .Check([](ui::Window& w) { EXPECT_EQ(w.Status(2), "Cambiando Moneda"); })
        .Expect("?DEE:APELLIDO", "Peña Ruiz");
    if (c.typed) {
      d.In(kForm).Expect("?LOC:FECHA", "").Type("?VGSD:DATO", c.typed);
    } else {
      d.In(kForm).Expect("?LOC:FECHA", FORMAT(Date(79000), "@d6.")).Press("?Button4");
      d.AnswerDate(Date(80000));
      d.In(kForm).Expect("?LOC:FECHA", "09.01.2020");
    }
    d.In(kForm).Press("?OK");
    RunForm("Vgs:Dato");
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
    EXPECT_EQ(Values(kThirdParty), std::string("Vgs:Dato=") + c.kept);
  }
}

// "PRO:CXP" and "PRO:CXC", in any capitals, are also the accounts of the
// third party whose code is the dependant's document, cut to 30.
TEST_F(VgsdDeeTest, AnAccountValueIsCopiedToItsThirdParty) {
  const std::string long_account(35, '9');
  const struct {
    const char* name;
    const char* identifier;
    std::string value;
    const char* accounts;
  } cases[] = {
      {"pro:Cxp", kThirdParty, long_account, "999999999999999999999999999999/130505"},
      {"PRO:CXC", kThirdParty, "13050501", "999999999999999999999999999999/13050501"},
      {"PRO:CXP", "111", "2205", "999999999999999999999999999999/13050501"},  // no third party of that code
      {"Vgs:Otra", kThirdParty, "1", "999999999999999999999999999999/13050501"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Exec("DELETE FROM VGSD");
    AddValue(c.identifier, c.name, "");
    ScriptedDisplay d;
    d.In(kForm).Type("?VGSD:DATO", c.value).Press("?OK");
    LoadDependant(kThirdParty);
    VGSD.Clear();
    VGSD.USO = "Dependientes";
    VGSD.IDENTIFICADOR = c.identifier;
    VGSD.IDVARIABLE = c.name;
    ASSERT_EQ(VGSD.Fetch(VGSD.VGSDIDENTIFICADOR), 0);
    GLOBALREQUEST = kChangeRecord;
    KPER_FRMVGSDDEE();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
    EXPECT_EQ(Values(c.identifier), std::string(c.name) + "=" + c.value);
    EXPECT_EQ(Accounts(), c.accounts);
  }
}

// The value and the account it names are written together: a refused
// account keeps the value as it was.
TEST_F(VgsdDeeTest, ARefusedAccountKeepsTheValueAsItWas) {
  AddValue(kThirdParty, "PRO:CXP", "220501");
  RefuseWrites("PRO", "UPDATE");
  ScriptedDisplay d;
  d.In(kForm).Type("?VGSD:DATO", "233595").Press("?OK");
  d.AnswerMessage(ui::kButtonOk, "No se pudo grabar la cuenta del tercero 900123");
  d.In(kForm).Expect("?VGSD:DATO", "233595").Press("?Cancel");
  RunForm("PRO:CXP");
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  EXPECT_EQ(Values(kThirdParty), "PRO:CXP=220501");
  EXPECT_EQ(Accounts(), "220501/130505");
}

// A value row comes with its definition and dependant: the form adds none.
TEST_F(VgsdDeeTest, AnInsertIsRefused) {
  ScriptedDisplay d;
  d.AnswerMessage(ui::kButtonOk, "Esta ventana no permite insertar registros.");
  RunForm("Vgs:Nueva", kInsertRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  EXPECT_TRUE(d.windows().empty());
  EXPECT_EQ(Values(kThirdParty), "");
}

}  // namespace
}  // namespace kper
