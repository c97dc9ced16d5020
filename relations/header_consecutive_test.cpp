// The numbers of new headers and assignments, and the kind of a template
// field's value, on a fresh database.
#include "relations/header_consecutive.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/suite/globals.h"
#include "platform/suite/tables/system_tables.h"
#include "platform/suite/tables/templates.h"
#include "relations/template_values.h"
#include "relations/testing/two_level_fixture.h"

namespace kper {
namespace {

using testing::CountRows;

TEST(HeaderNumberTest, TheYearAndEightDigitsOfTheCounter) {
  const struct {
    long year, counter;
    const char* number;
  } cases[] = {
      {2025, 123, "202500000123"},
      {2025, 0, "202500000000"},
      {2031, 99999999, "203199999999"},
      {2025, 100000000, ""},  // nine digits would make thirteen
      {2025, -1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(HeaderNumber(c.year, c.counter), c.number) << c.counter;
}

class IssueHeaderConsecutiveTest : public testing::TwoLevelFixture {};

TEST_F(IssueHeaderConsecutiveTest, ItAdvancesTheNamedCounterAndPutsTheCounterNameBack) {
  SetCounter("XPEREMD", 122);
  GLO.MODULO = "CNSEMP";
  std::string why;
  EXPECT_EQ(IssueHeaderConsecutive("XPEREMD", &why), NextNumber(122));
  EXPECT_EQ(GLO.MODULO.str(), "CNSEMP");
  EXPECT_EQ(why, "");
  // A counter without a row starts at 1.
  EXPECT_EQ(IssueHeaderConsecutive("XPEREPT"), NextNumber(0));
  EXPECT_EQ(CountRows("CNS WHERE MODULO_ = 'XPEREMD' AND CONSECUTIVO = 123"), 1);
}

// A counter past eight digits would give a thirteen-digit number, cut or
// repeated once stored: it gives none.
TEST_F(IssueHeaderConsecutiveTest, ACounterPastEightDigitsGivesNoNumber) {
  SetCounter("XPEREMD", 99999999);
  GLO.MODULO = "CNSEMP";
  std::string why;
  EXPECT_EQ(IssueHeaderConsecutive("XPEREMD", &why), "");
  EXPECT_EQ(why,
            "El consecutivo XPEREMD llegó a 100000000 y no cabe en los ocho dígitos del número: el registro no se "
            "grabó.");
  EXPECT_EQ(GLO.MODULO.str(), "CNSEMP");
}

TEST(TemplateValueKindTest, TheTypeDecidesTheValueColumn) {
  const struct {
    const char* type;
    TemplateKind kind;
  } cases[] = {
      {"Long", TemplateKind::kNumber},  {"REAL", TemplateKind::kNumber},  {"real   ", TemplateKind::kNumber},
      {"Fecha", TemplateKind::kDate},   {"FECHA", TemplateKind::kDate},   {"fecha  ", TemplateKind::kDate},
      {" Fecha", TemplateKind::kText},  {"Memo", TemplateKind::kMemo},    {"mEmO ", TemplateKind::kMemo},
      {" Memo", TemplateKind::kText},   {"Texto", TemplateKind::kText},   {"", TemplateKind::kText},
      {"Longitud", TemplateKind::kText},
  };
  for (const auto& c : cases) EXPECT_EQ(TemplateValueKind(c.type), c.kind) << "\"" << c.type << "\"";
}

class TemplateValueTextTest : public testing::TwoLevelFixture {};

// What "Dato" shows of a value row, by its field's kind; a row whose field is
// gone counts as text, with a blank name.
TEST_F(TemplateValueTextTest, EachKindShowsItsOwnColumn) {
  AddField("EVAL", 1, "Puntaje", "Real");
  AddField("EVAL", 2, "Ingreso", "fecha");
  AddField("EVAL", 3, "Notas", "Memo");
  AddField("EVAL", 4, "Cargo", "Texto");
  const std::string long_text(45, 'x');
  const struct {
    int32_t field;
    double value;
    Date date;
    const char *text, *memo;
    std::string shown;
  } cases[] = {
      {1, 1500000.5, Date(0), "", "", "1500000.5"},
      {1, 12, Date(0), "", "", "12"},
      {2, 0, DATE(3, 15, 2024), "", "", "15.03.2024"},
      {2, 0, Date(0), "texto", "", ""},  // no date entered: blank
      {3, 7, Date(0), "corto", long_text.c_str(), std::string(40, 'x')},
      {4, 7, DATE(3, 15, 2024), long_text.c_str(), "memo", std::string(40, 'x')},
      {9, 7, DATE(3, 15, 2024), "sin campo", "memo", "sin campo"},
  };
  for (const auto& c : cases) {
    EPX.Clear();
    EPX.POLITICA = "EVAL";
    EPX.CNS_PLX = c.field;
    EPX.VALOR = c.value;
    EPX.FECHA = c.date;
    EPX.ALFA = c.text;
    EPX.MEMOS = c.memo;
    ReadTemplateField();
    EXPECT_EQ(CLIP(TemplateValueText()), c.shown) << c.field;
    if (c.field == 9) {
      EXPECT_EQ(PLX.NOMBRE.str(), "");
    }
  }
}

}  // namespace
}  // namespace kper
