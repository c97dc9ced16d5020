// The groupings browse and form: the value comes only from a completed
// lookup, rows of other types or employees are never listed, the locator.
#include "family/xper_brwogr.h"

#include <gtest/gtest.h>

#include "family/testing/records_fixture.h"
#include "frame/testing/audit_pair.h"
#include "platform/suite/tables/ogr.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using testing::AuditPairIs;
using ui::ScriptedDisplay;
using Cells = std::vector<std::string>;

// The script addresses each window by its title, so kBrowse has to match the text BrwOgr passes to
// SetTitle.
constexpr const char* kBrowse = "Agrupaciones del Empleado";
constexpr const char* kForm = "Registro de Agrupaciones de Empleados";
constexpr const char* kLookup = "Agrupaciones";

class BrwOgrTest : public testing::RecordsFixture {
 protected:
  // The catalogue gets three pairs: TALLA with L, TALLA with M, and TURNO with NOC. The lookup row
  // chosen by number in the first test counts on this order.
  void SetUp() override {
    RecordsFixture::SetUp();
    Grouping("TALLA", "Talla de uniforme");
    Grouping("TURNO", "Turno habitual");
    Value("TALLA", "L", "Grande");
    Value("TALLA", "M", "Mediana");
    Value("TURNO", "NOC", "Nocturno");
  }
  static void Grouping(const char* code, const char* name) {
    AGR.Clear();
    AGR.AGRUPACION = code;
    AGR.DESCRIPCION = name;
    Put(AGR);
  }
  static void Value(const char* grouping, const char* value, const char* name) {
    AGD.Clear();
    AGD.AGRUPACION = grouping;
    AGD.DATO = value;
    AGD.DESCRIPCION = name;
    Put(AGD);
  }
  // Owner and type are parameters so that a test can also store rows the browse must leave out.
  static void AddRow(const char* owner, const char* grouping, const char* value, const char* name, const char* type) {
    OGR.Clear();
    OGR.OFICIO = owner;
    OGR.AGRUPACION = grouping;
    OGR.DATO = value;
    OGR.DESCRIPCION = name;
    OGR.TIPO = type;
    Put(OGR);
  }
  // The employee's stored row of a grouping, in the OGR buffer.
  static void ReadRow(const char* grouping) {
    OGR.Clear();
    OGR.OFICIO = "0001";
    OGR.AGRUPACION = grouping;
    OGR.TIPO = "E";
    // A failed ASSERT_EQ ends this helper and not the test that called it; the message names the
    // grouping that was looked for.
    ASSERT_EQ(OGR.TryFetch(OGR.OGRLLAVE), 0) << grouping;
  }
};

// XX is no grouping of the catalogue, so typing it opens the lookup. Row 2 there is TALLA with M,
// and that one choice fills all three fields. The steps are queued first and played while
// XPER_BRWOGR runs.
TEST_F(BrwOgrTest, TheLookupFillsTheGroupingTheValueAndItsDescription) {
  Logged("OGR");
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Insert:2");
  d.In(kForm).Expect("?OGR:OFICIO", "0001").Expect("?OGR:DATO", "").Type("?OGR:AGRUPACION", "XX");
  d.In(kLookup).ChooseRow("?Browse:1", 2).Press("?Select");
  d.In(kForm)
      .Expect("?OGR:AGRUPACION", "TALLA")
      .Expect("?OGR:DATO", "M")
      .Expect("?OGR:DESCRIPCION", "Mediana")
      .Press("?OK");
  d.In(kBrowse)
      .Check([](ui::Window& w) {
        EXPECT_EQ(Column(w, 1), Cells{"TALLA"});
        EXPECT_EQ(Column(w, 2), Cells{"Talla de uniforme"});
        EXPECT_EQ(Column(w, 3), Cells{"M"});
        EXPECT_EQ(Column(w, 4), Cells{"Mediana"});
      })
      .Press("?Close");
  XPER_BRWOGR();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ReadRow("TALLA");
  EXPECT_EQ(OGR.TIPO.str(), "E");
  // ReadRow has to come first: the audit is compared with the image of the stored row it left in
  // OGR.
  EXPECT_TRUE(AuditPairIs("OGR", kInsertRecord, "", OGR.Image()));
}

// The list leaves the highlighted row's value in AGD: a grouping typed (no
// lookup) or a cancelled lookup must not take it.
TEST_F(BrwOgrTest, WithoutACompletedLookupTheValueKeepsWhatItHeld) {
  AddRow("0001", "TURNO", "NOC", "Nocturno", "E");
  ScriptedDisplay d;
  d.In(kBrowse).ChooseRow("?Browse:1", 1).Press("?Insert:2");
  // TALLA is in the catalogue, so typing it opens no lookup, and the NOC that the chosen TURNO row
  // left behind must not show up in the value.
  d.In(kForm).Type("?OGR:AGRUPACION", "TALLA").Expect("?OGR:DATO", "").Press("?CallLookup");
  d.In(kLookup).Press("?Close");
  d.In(kForm).Expect("?OGR:AGRUPACION", "TALLA").Expect("?OGR:DATO", "").Expect("?OGR:DESCRIPCION", "").Press("?OK");
  d.In(kBrowse).Press("?Close");
  XPER_BRWOGR();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ReadRow("TALLA");
  EXPECT_TRUE(OGR.DATO.IsBlank());
  EXPECT_TRUE(OGR.DESCRIPCION.IsBlank());
}

TEST_F(BrwOgrTest, OnlyTheEmployeesRowsOfTypeEAreListedAndTheLocatorFindsAGrouping) {
  AddRow("0001", "TURNO", "NOC", "Nocturno", "E");
  AddRow("0001", "TALLA", "M", "Mediana", "E");
  AddRow("0001", "TALLA", "L", "Grande", "O");  // an oficio that shares the code
  AddRow("0002", "TALLA", "L", "Grande", "E");  // another employee's
  ScriptedDisplay d;
  d.In(kBrowse)
      .Check([](ui::Window& w) {
        // TURNO was stored first but is listed second: the rows come in key order, not in the
        // order they were added.
        EXPECT_EQ(Column(w, 1), (Cells{"TALLA", "TURNO"}));
        EXPECT_EQ(Column(w, 3), (Cells{"M", "NOC"}));
      })
      .Type("?OGR:AGRUPACION", "TU")
      .Check([](ui::Window& w) {
        // The selection counts from 1 and the vector from 0, so row 2 is read at index 1. The
        // assertion stops a selection of 0, which would turn into a huge unsigned index.
        int row = w.Find("?Browse:1")->selection;
        ASSERT_GE(row, 1);
        EXPECT_EQ(Column(w, 1)[static_cast<std::size_t>(row - 1)], "TURNO");
      })
      .Press("?Close");
  XPER_BRWOGR();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

}  // namespace
}  // namespace kper
