// A fresh database as the complementary-data menu leaves it for the windows
// of an employee's other records: the administrator logged in, the employee
// "0001" in the database, in the EMP buffer and in GLO.EMPLEADO and
// GLO.NOMBRE, and the request and response globals cleared.
//
//   class MyTest : public testing::RecordsFixture {};
//   TEST_F(MyTest, Something) { Logged("FEM");  ...  XPER_BRWFEM(); }
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/classlib/globals.h"
#include "platform/data/testing/test_database.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/text.h"
#include "platform/suite/tables/emp.h"
#include "platform/ui/window.h"

namespace kper::testing {

class RecordsFixture : public DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    SecuritySetup().Admin("ADMIN");
    GLO.USUARIO = "ADMIN";
    AddEmployee("0001", "PEÑA GÓMEZ", "José", "79123456");
    AddEmployee("0002", "ÁLVAREZ", "María", "52987654");
    CurrentEmployee("0001");
    GLOBALREQUEST = kNoRequest;
    GLOBALRESPONSE = kNoRequest;
  }

  static void Put(data::TableBuffer& t) { ASSERT_EQ(t.Insert(), 0) << t.label() << " " << t.FileError(); }
  // A row of fields given by name: Put(CDT, {{"CLASE_DOTA", "OVEROL"}, {"IND_AUTOMATICA", "1"}}).
  static void Put(data::TableBuffer& t, const std::vector<std::pair<std::string, std::string>>& fields) {
    t.Clear();
    for (const auto& [name, value] : fields) {
      int f = t.info().FieldIndex(name);
      ASSERT_GE(f, 0) << t.label() << " has no " << name;
      t.SetValue(f, data::Value::Text(Utf8ToCp1252(value)));
    }
    Put(t);
  }

  static void AddEmployee(const char* code, const char* surnames, const char* names, const char* document) {
    EMP.Clear();
    EMP.EMPLEADO = code;
    EMP.APELLIDO = surnames;
    EMP.NOMBRE = names;
    EMP.DOCTO_IDENT = document;
    Put(EMP);
  }

  // The employee the menu opens its windows for: his record in EMP, his code
  // and name in GLO.
  static void CurrentEmployee(const char* code) {
    EMP.Clear();
    EMP.EMPLEADO = code;
    ASSERT_EQ(EMP.TryFetch(EMP.EMPLLAVE), 0) << code;
    GLO.EMPLEADO = EMP.EMPLEADO;
    GLO.NOMBRE = CLIP(EMP.APELLIDO.str()) + " " + CLIP(EMP.NOMBRE.str());
  }

  // The table's changes go to the audit log.
  static void Logged(const std::string& label) {
    SecuritySetup().TableSettings(label, "LOG" + label, ' ', ' ', ' ');
  }

  // The cells of a list's column, top to bottom, as the clerk reads them.
  static std::vector<std::string> Column(ui::Window& w, int column, const char* list = "?Browse:1") {
    const ui::Control& c = *w.Find(list);
    std::vector<std::string> out;
    for (std::size_t row = 0; c.source && row < c.source->Rows(); ++row) out.push_back(CLIP(ui::FormatCell(c, row, column)));
    return out;
  }
};

}  // namespace kper::testing
