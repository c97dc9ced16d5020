// The affiliation fixture with what the novelty tests read back: the rows of
// NVS in the order they were added, written as one line each, a period held
// in the CAT buffer as the affiliation browse holds it, and writes the
// database refuses from a point on.
//
//   class MyTest : public testing::NoveltyFixture {};
//   TEST_F(MyTest, Something) {
//     HoldPeriod("2025", "03");                    // CAT, GLO.ANO, GLO.MES
//     ... a generator runs ...
//     EXPECT_EQ(Novelties(), (std::vector<std::string>{"ING 2025/03 20.03.2025 12 3000000 3000000 11"}));
//   }
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/connection.h"
#include "platform/runtime/picture.h"
#include "platform/suite/tables/nvs.h"
#include "social_security/testing/affiliation_fixture.h"

namespace kper::testing {

class NoveltyFixture : public AffiliationFixture {
 protected:
  // The parameter row into PSS, as the affiliation browse reads it.
  static void LoadParameters() {
    ASSERT_EQ(PSS.SQL("SELECT * FROM PSS "), 0) << PSS.FileError();
    ASSERT_EQ(PSS.Next(), 0);
  }

  // The period of sheet type "I" into CAT (its row need not be stored), GLO.ANO and GLO.MES.
  static void HoldPeriod(const char* year, const char* month, int32_t id = 3) {
    int y = static_cast<int>(TextToLong(year)), m = static_cast<int>(TextToLong(month));
    CAT.Clear();
    CAT.IDPERIODO = id;
    CAT.ANO = year;
    CAT.MES = month;
    CAT.F_INI = DATE(m, 1, y);
    CAT.F_FIN = EndOfMonth(CAT.F_INI);
    CAT.ESTADO = " ";
    CAT.TIPO_PLANILLA = "I";
    GLO.ANO = year;
    GLO.MES = month;
  }

  // Every novelty, in the order added: code, period, start, days, salary,
  // value, administrator/branch/service and work centre.
  static std::vector<std::string> Novelties() {
    std::vector<std::string> rows;
    EXPECT_EQ(NVS.SQL("SELECT * FROM NVS ORDER BY CNSNVS"), 0) << NVS.FileError();
    while (NVS.Next() == 0)
      rows.push_back(CLIP(NVS.COD_NOVEDAD.str()) + " " + NVS.ANO.str() + "/" + NVS.MES.str() + " " +
                     FORMAT(NVS.F_INI, "@d6.") + " " + std::to_string(NVS.DIAS.value()) + " " +
                     NumberToText(NVS.SALARIO.value()) + " " + NumberToText(NVS.VALOR.value()) + " " +
                     CLIP(NVS.EMP_SS.str()) + "/" + CLIP(NVS.SUCURSAL.str()) + "/" + CLIP(NVS.SERVICIO.str()) + " " +
                     CLIP(NVS.CODIGO_CT.str()));
    return rows;
  }

  // From now on the database refuses `operation` ("INSERT", "UPDATE",
  // "DELETE") on `table` where `when` holds (a condition on NEW or OLD), as a
  // constraint of the installation would.
  static void RefuseWrites(const std::string& operation, const std::string& table, const std::string& when) {
    data::Connection& c = data::Connection::Main();
    const std::string on = "BEFORE " + operation + " ON " + table;
    if (c.dialect() == data::Dialect::kPostgreSQL) {
      ASSERT_TRUE(c.Execute("CREATE FUNCTION refuse_novelty_write() RETURNS trigger LANGUAGE plpgsql AS "
                            "'BEGIN RAISE EXCEPTION ''escritura rechazada''; END'"));
      ASSERT_TRUE(c.Execute("CREATE TRIGGER refuse_novelty_write " + on + " FOR EACH ROW WHEN (" + when +
                            ") EXECUTE FUNCTION refuse_novelty_write()"));
    } else {
      ASSERT_TRUE(c.Execute("CREATE TRIGGER refuse_novelty_write " + on + " WHEN " + when +
                            " BEGIN SELECT RAISE(ABORT, 'escritura rechazada'); END"));
    }
  }
  static void AllowWrites(const std::string& table) {
    data::Connection& c = data::Connection::Main();
    if (c.dialect() == data::Dialect::kPostgreSQL) {
      ASSERT_TRUE(c.Execute("DROP TRIGGER refuse_novelty_write ON " + table));
      ASSERT_TRUE(c.Execute("DROP FUNCTION refuse_novelty_write()"));
    } else {
      ASSERT_TRUE(c.Execute("DROP TRIGGER refuse_novelty_write"));
    }
  }
};

}  // namespace kper::testing
