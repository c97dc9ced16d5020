// The associations browse and form: the lookup's pair gives the association
// and the concept, nothing else ever changes the concept, the browse's
// descriptions, and the conditioner's rule.
#include "family/xper_brwase.h"

#include <gtest/gtest.h>

#include "family/testing/records_fixture.h"
#include "family/xper_frmase.h"
#include "frame/testing/audit_pair.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/ase.h"
#include "platform/suite/tables/aso.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using testing::AuditPairIs;
using testing::CountRows;
using ui::ScriptedDisplay;
using Cells = std::vector<std::string>;

// Window titles, by which the script steps below name the window they act on.
constexpr const char* kBrowse = "Asociaciones por Empleado";
constexpr const char* kForm = "Registro de Asociaciones por Empleado";
constexpr const char* kLookup = "Asociaciones";

// Seeds two associations and two concepts, paired one to one in ASCP: FEMP with D310 and SIND with
// D320. ASE starts without rows, so a test adds those it needs. The helpers work through the
// global table buffers: a test that wants a certain record in a buffer sets it after calling the
// helper for that table.
class BrwAseTest : public testing::RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    Association("FEMP", "Fondo de Empleados");
    Association("SIND", "Sindicato");
    Concept("D310", "Aporte al fondo de empleados");
    Concept("D320", "Cuota sindical");
    Pair("FEMP", "D310");
    Pair("SIND", "D320");
  }
  static void Association(const char* code, const char* name) {
    ASO.Clear();
    ASO.ASOCIACION = code;
    ASO.DESCRIPCION = name;
    Put(ASO);
  }
  static void Concept(const char* code, const char* name) {
    CPT.Clear();
    CPT.CONCEPTO = code;
    CPT.DESCRIPCION = name;
    Put(CPT);
  }
  static void Pair(const char* association, const char* concept_code) {
    ASCP.Clear();
    ASCP.ASOCIACION = association;
    ASCP.CONCEPTO = concept_code;
    Put(ASCP);
  }
  // The employee is fixed to "0001", the fixture's current one, so the row falls within the
  // browse's range.
  static void AddRow(const char* association, const char* concept_code, double percent = 0, double fixed = 0,
                     int conditioner = 0) {
    ASE.Clear();
    ASE.EMPLEADO = "0001";
    ASE.ASOCIACION = association;
    ASE.CONCEPTO = concept_code;
    ASE.PORCENT = percent;
    ASE.VR_FIJO = fixed;
    ASE.COND_PER = static_cast<int16_t>(conditioner);
    Put(ASE);
  }
  // The stored row's image, read back by its key.
  static std::string Stored(const char* association, const char* concept_code) {
    // Replaces whatever the ASE buffer held, so it is called once the windows have closed. A
    // missing row fails the test but still returns an image, that of the buffer as the fetch left
    // it.
    ASE.Clear();
    ASE.EMPLEADO = "0001";
    ASE.ASOCIACION = association;
    ASE.CONCEPTO = concept_code;
    EXPECT_EQ(ASE.TryFetch(ASE.ASELLAVE), 0) << association << " " << concept_code;
    return ASE.Image();
  }
};

TEST_F(BrwAseTest, TheLookupGivesTheRowTheChosenAssociationAndItsConcept) {
  Logged("ASE");
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Insert:2");
  // "XX" is no association, so leaving the field opens the lookup without its button being
  // pressed.
  d.In(kForm).Expect("?ASE:EMPLEADO", "0001").Type("?ASE:ASOCIACION", "XX");
  d.In(kLookup)
      .ChooseRow("?Browse:1", 2)
      .Press("?Select");
  // Row 2 of the lookup was SIND. The concept was never typed: D320 comes from the pair seeded in
  // ASCP.
  d.In(kForm)
      .Expect("?ASE:ASOCIACION", "SIND")
      .Expect("?ASE:CONCEPTO", "D320")
      .Type("?ASE:PORCENT", "1.5")
      .Type("?ASE:VR_FIJO", "20000")
      .Type("?ASE:COND_PER", "1")
      .Press("?OK");
  d.In(kBrowse)
      .Check([](ui::Window& w) {
        EXPECT_EQ(Column(w, 2), Cells{"Sindicato"});
        EXPECT_EQ(Column(w, 4), Cells{"Cuota sindical"});
        EXPECT_EQ(Column(w, 5), Cells{"1.50"});
        EXPECT_EQ(Column(w, 6), Cells{"20,000.00"});
        EXPECT_EQ(Column(w, 7), Cells{"1"});
      })
      .Press("?Close");
  // The steps above are only queued; the windows run inside this call and use them up, which
  // Done() then confirms.
  XPER_BRWASE();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // An insert has no earlier image, hence the empty string; the later one must equal the row as
  // read back from the table.
  EXPECT_TRUE(AuditPairIs("ASE", kInsertRecord, "", Stored("SIND", "D320")));
  auto calls = SiblingWindowCalls();
  ASSERT_FALSE(calls.empty());
  // The last window called in a sibling module is the lookup, and it was asked to select a record,
  // not to browse.
  EXPECT_EQ(calls.back().name, "TB2:BRWASO");
  EXPECT_EQ(calls.back().request, kSelectRecord);
}

// A pair left in ASCP by an earlier lookup must not reach a row whose
// association was typed, or whose lookup was cancelled: the concept is part
// of the key.
TEST_F(BrwAseTest, OnlyACompletedLookupChangesTheConcept) {
  AddRow("SIND", "D320");
  // Plants the leftover pair in the buffer. If the form took the concept from here without a
  // completed lookup, the D320 expected below would turn into D310.
  ASCP.Clear();
  ASCP.ASOCIACION = "FEMP";
  ASCP.CONCEPTO = "D310";
  ScriptedDisplay d;
  d.In(kBrowse).ChooseRow("?Browse:1", 1).Press("?Change:2");
  // FEMP exists, so typing it opens no window and the concept stays. The button then opens the
  // lookup, which is closed without a choice.
  d.In(kForm).Type("?ASE:ASOCIACION", "FEMP").Expect("?ASE:CONCEPTO", "D320").Press("?CallLookup");
  d.In(kLookup).Press("?Close");
  // ZZ does not exist, so the lookup opens by itself. Closing it keeps the typed code and puts the
  // focus back on the association.
  d.In(kForm).Expect("?ASE:ASOCIACION", "FEMP").Expect("?ASE:CONCEPTO", "D320").Type("?ASE:ASOCIACION", "ZZ");
  d.In(kLookup).Press("?Close");
  d.In(kForm)
      .Expect("?ASE:ASOCIACION", "ZZ")
      .Expect("?ASE:CONCEPTO", "D320")
      .Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?ASE:ASOCIACION")); })
      .Type("?ASE:ASOCIACION", "FEMP")
      .Press("?OK");
  d.In(kBrowse).Press("?Close");
  XPER_BRWASE();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // The row went from SIND / D320 to FEMP / D320. The second count shows that it was changed in
  // place and not added beside the old one.
  EXPECT_EQ(CountRows("ASE WHERE ASOCIACION = 'FEMP' AND CONCEPTO = 'D320'"), 1);
  EXPECT_EQ(CountRows("ASE"), 1);
}

TEST_F(BrwAseTest, AMissingAssociationOrConceptIsListedAsNoExiste) {
  // An empty concept is listed as missing too, just like the unknown D999. The rows are added in
  // the order of their association codes, which is also the order the list shows.
  AddRow("FEMP", "");
  AddRow("GONE", "D310");
  AddRow("SIND", "D999", 0, 150000.5, 0);
  ScriptedDisplay d;
  d.In(kBrowse)
      .Check([](ui::Window& w) {
        EXPECT_EQ(Column(w, 1), (Cells{"FEMP", "GONE", "SIND"}));
        EXPECT_EQ(Column(w, 2), (Cells{"Fondo de Empleados", "No existe", "Sindicato"}));
        EXPECT_EQ(Column(w, 4), (Cells{"No existe", "Aporte al fondo de empleados", "No existe"}));
        EXPECT_EQ(Column(w, 6), (Cells{"0.00", "0.00", "150,000.50"}));
      })
      .Press("?Close");
  XPER_BRWASE();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

TEST_F(BrwAseTest, TheConditionerKeepsToTheDataLibrarysRule) {
  // The cases stand on both sides of each limit: 0 and 10 are saved, -1 and 11 are not.
  const struct {
    const char* typed;
    bool saved;
  } cases[] = {{"0", true}, {"10", true}, {"11", false}, {"-1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each case counts rows at its end, so one saved by the case before must be gone.
    ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM ASE"));
    ScriptedDisplay d;
    d.In(kForm).Type("?ASE:ASOCIACION", "FEMP").Type("?ASE:COND_PER", c.typed).Press("?OK");
    // A refused value leaves the form open with the focus on the conditioner, so the script needs
    // a further step to close it.
    if (!c.saved)
      d.In(kForm)
          .Check([](ui::Window& w) { EXPECT_EQ(w.focus(), w.Feq("?ASE:COND_PER")); })
          .Press("?Cancel");
    // The form is run without the browse, so the test itself supplies the employee in the buffer
    // and the insert request.
    ASE.Clear();
    ASE.EMPLEADO = "0001";
    GLOBALREQUEST = kInsertRecord;
    XPER_FRMASE();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(CountRows("ASE"), c.saved ? 1 : 0);
  }
}

}  // namespace
}  // namespace kper
