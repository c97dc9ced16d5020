// The catalogue lookups the employee form opens, and the documents library's
// trial-period computation, driven through the scripted display.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classlib/globals.h"
#include "platform/data/registry.h"
#include "platform/data/table.h"
#include "platform/data/testing/test_database.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/text.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/suite/siblings/kdcm_calcdiasprueba.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using testing::SecuritySetup;
using ui::ScriptedDisplay;

struct LookupCase {
  const char* name;    // the window
  const char* title;   // its title
  const char* buffer;  // the buffer the choice is left in
};

std::ostream& operator<<(std::ostream& os, const LookupCase& c) { return os << c.name; }

const LookupCase kLookups[] = {
    {"GEN:BRWCIU", "Ciudades", "CIU"},
    {"GEN:BRWDCT", "Clases de Documento de Identidad", "DCT"},
    {"KTB3:BRWTCOT", "Tipos de Cotizante", "TCOT"},
    {"GEN:BRWOFN", "Perfiles Aloha", "OFN"},
    {"DCM:BRWCTB", "Tipos de Contrato", "CTB"},
    {"GEN:BRWOFI", "Oficios", "OFI"},
    {"GEN:BRWCCF", "Cajas de Compensación Familiar", "CCF"},
    {"PGO:BRWNOM", "Nóminas", "NOM"},
    {"TB3:BRWTUR", "Turnos", "TUR"},
    {"TB3:BRWHOR", "Horarios", "HOR"},
    {"PGO:BRWTVA", "Clases de Vacaciones", "TVA"},
    {"GEN:BRWREL", "Relaciones Laborales", "REL"},
    {"GEN:BRWRSI", "Relaciones Sindicales", "RSI"},
    {"KORG2:BRWFPF_G", "Formas de Pago", "FPF"},
    {"KORG2:BRWBCO", "Bancos", "BCO"},
    {"TB2:SLCA_EMP", "Empleados", "A_EMP"},
};

class CatalogLookupsTest : public testing::DatabaseTest, public ::testing::WithParamInterface<LookupCase> {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    SecuritySetup().Admin("ADMIN");
    table_ = data::Registry::Find(GetParam().buffer);
    ASSERT_NE(table_, nullptr);
    // Three rows whose every text reads K1, K2, K3: the same order whichever
    // text the lookup sorts by.
    for (int i = 1; i <= 3; ++i) {
      table_->Clear();
      for (std::size_t f = 0; f < table_->info().fields.size(); ++f) {
        const data::FieldInfo& field = table_->info().fields[f];
        if (field.column < 0 || field.kind != data::FieldKind::kCString) continue;
        table_->SetValue(static_cast<int>(f), data::Value::Text(("K" + std::to_string(i)).substr(0, field.size - 1)));
      }
      ASSERT_EQ(table_->Insert(), 0) << table_->FileError();
    }
    // The caller's code, not in the table, and the record it is editing.
    table_->Clear();
    table_->SetValue(0, data::Value::Text("ZZ"));
    EMP.Clear();
    EMP.EMPLEADO = "EDITANDO";
  }
  // The first column of each row the list shows.
  static std::string Rows(ui::Window& w) {
    const ui::Control* list = w.Find("?Browse:1");
    std::string out;
    for (std::size_t i = 0; list && list->source && i < list->source->Rows(); ++i)
      out += (out.empty() ? "" : ",") + CLIP(list->source->Cell(i, 1));
    return out;
  }
  std::string Code() const { return CLIP(table_->FieldText(0)); }
  data::TableBuffer* table_ = nullptr;
};

TEST_P(CatalogLookupsTest, ChoosingARowLeavesItInTheBuffer) {
  ScriptedDisplay d;
  d.In(GetParam().title)
      .Check([](ui::Window& w) { EXPECT_EQ(Rows(w), "K1,K2,K3"); })
      .ChooseRow("?Browse:1", 2)
      .Press("?Select");
  GLOBALREQUEST = kSelectRecord;
  EXPECT_EQ(CallSibling(GetParam().name), kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(Code(), "K2");
  EXPECT_EQ(table_->use_count(), 0);
  EXPECT_EQ(EMP.EMPLEADO.str(), "EDITANDO");  // the employee lookup works on A_EMP
}

TEST_P(CatalogLookupsTest, CancelledOrOpenedForViewingItAnswersTwo) {
  ScriptedDisplay d;
  d.In(GetParam().title).ExpectState("?Select", "visible").ChooseRow("?Browse:1", 3).Press("?Close");
  d.In(GetParam().title).ExpectState("?Select", "hidden").Press("?Close");
  GLOBALREQUEST = kSelectRecord;
  EXPECT_EQ(CallSibling(GetParam().name), kRequestCancelled);
  GLOBALREQUEST = kViewRecord;
  EXPECT_EQ(CallSibling(GetParam().name), kRequestCancelled);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

INSTANTIATE_TEST_SUITE_P(EmployeeForm, CatalogLookupsTest, ::testing::ValuesIn(kLookups),
                         [](const auto& info) {
                           std::string n = info.param.name;
                           for (char& c : n)
                             if (c == ':') c = '_';
                           return n;
                         });

// ---- the trial period

class TrialPeriodTest : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    AddType("IN", "N", 60);  // indefinite
    AddType("FI", "S", 60);  // fixed term
    AddType("OB", "", 90);   // por obra: ends with the work, has an expiry
    AddType("CO", "S", 10);
  }
  static void AddType(const char* code, const char* expires, int days) {
    CTB.Clear();
    CTB.TP_CONTR = code;
    CTB.DESCRIPCION = code;
    CTB.VENCE = expires;
    CTB.DIAS_PRUEBA = days;
    ASSERT_EQ(CTB.Insert(), 0) << CTB.FileError();
  }
};

TEST_F(TrialPeriodTest, DaysComeFromTheContractTypeAndAShortFixedTermTakesAFifth) {
  const struct {
    const char* type;
    Date entry, expiry;
    int days;
  } cases[] = {
      {"IN", DATE(1, 1, 2024), DATE(3, 30, 2024), 60},   // no expiry: the dates do not count
      {"FI", DATE(1, 1, 2024), DATE(3, 30, 2024), 18},   // 90 days of term
      {"CO", DATE(1, 1, 2024), DATE(3, 30, 2024), 10},   // the type's days are below the fifth
      {"FI", DATE(1, 1, 2024), Date(0), 60},             // no expiry date yet
      {"FI", Date(0), DATE(3, 30, 2024), 60},            // no entry date yet
      {"FI", DATE(3, 1, 2024), DATE(1, 1, 2024), 60},    // expiry before entry: not a term
      {"OB", DATE(1, 1, 2023), DATE(12, 30, 2023), 72},  // 364 days: still under a year
      {"OB", DATE(1, 1, 2023), DATE(12, 31, 2023), 90},  // a whole year
      {"XX", DATE(1, 1, 2024), DATE(3, 30, 2024), 0},    // a type CTB does not hold
      {"", DATE(1, 1, 2024), DATE(3, 30, 2024), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.entry.day_number()) + " " +
                 std::to_string(c.expiry.day_number()));
    EMP.Clear();
    EMP.EMPLEADO = "0001";
    EMP.TP_CONTR = c.type;
    EMP.F_INGRESO = c.entry;
    EMP.F_VCMT_CONTR = c.expiry;
    EMP.DIAS_PRUEBA = 45;
    std::string before = EMP.Image();
    // The form's contract-type row stays in CTB.
    CTB.Clear();
    CTB.TP_CONTR = "IN";
    ASSERT_EQ(CTB.TryFetch(CTB.CTBLLAVE), 0);
    EXPECT_EQ(CallSibling("KDCM:CALCDIASPRUEBA", {"EMP"}), kRequestCompleted);
    EXPECT_EQ(EMP.DIAS_PRUEBA, c.days);
    EMP.DIAS_PRUEBA = 45;
    EXPECT_EQ(EMP.Image(), before);  // nothing else changed
    EXPECT_EQ(CTB.TP_CONTR.str(), "IN");
    EXPECT_EQ(CTB.DIAS_PRUEBA, 60);
  }
}

TEST_F(TrialPeriodTest, AnotherTableLabelChangesNothing) {
  EMP.Clear();
  EMP.TP_CONTR = "FI";
  EMP.DIAS_PRUEBA = 45;
  GLOBALRESPONSE = kRequestCompleted;
  KDCM_CALCDIASPRUEBA("MEFT");
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  EXPECT_EQ(EMP.DIAS_PRUEBA, 45);
  KDCM_CALCDIASPRUEBA("emp ");  // compared as the runtime compares texts
  EXPECT_EQ(EMP.DIAS_PRUEBA, 60);
}

}  // namespace
}  // namespace kper
