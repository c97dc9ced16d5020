// A fresh database with what the salary-history windows expect when the
// employee register opens them: a user with every right, a fortnightly payroll
// type, an employee in the EMP buffer and in GLO.EMPLEADO, and the settings
// row in VSY.
//
//   class MyTest : public testing::SalaryFixture {};
//   TEST_F(MyTest, Something) { AddSalary(DATE(3, 1, 2024), 1500000); XPER_BRWHSL(); }
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data/testing/test_database.h"
#include "platform/runtime/date_time.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/suite/tables/agreements.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/hsl.h"
#include "platform/suite/tables/salary_catalogs.h"
#include "platform/suite/tables/security_tables.h"
#include "platform/suite/tables/system_tables.h"
#include "platform/suite/tables/tnm.h"

namespace kper::testing {

class SalaryFixture : public DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    SecuritySetup().Admin("ADMIN");
    GLO.USUARIO = "ADMIN";
    AddPayrollType("QUI", "Quincenal", 240, 8, 15);
    VSY.Clear();
    VSY.IDVSY = 1;
    VSY.REL_INTEGRAL = "INTEGRAL";
    ASSERT_EQ(VSY.Insert(), 0) << VSY.FileError();
    EMP.Clear();
    EMP.EMPLEADO = "0001";
    EMP.APELLIDO = "PEÑA GÓMEZ";
    EMP.NOMBRE = "José";
    EMP.TIPO_NOM = "QUI";
    EMP.JORNADA = "C";
    EMP.REL_LABORAL = "ORDINARIA";
    EMP.NROCONTRATO = "C-77";
    ASSERT_EQ(EMP.Insert(), 0) << EMP.FileError();
    GLO.EMPLEADO = EMP.EMPLEADO;
  }

  static void AddPayrollType(const char* type, const char* name, double per_month, double per_day, double days) {
    TNM.Clear();
    TNM.TIPO_NOM = type;
    TNM.DESCRIPCION = name;
    TNM.HORS_POR_MES = per_month;
    TNM.HRS_DIA = per_day;
    TNM.DIAS_P = days;
    ASSERT_EQ(TNM.Insert(), 0) << TNM.FileError();
  }

  // A salary row of an employee; answers its consecutive.
  static int32_t AddSalary(Date date, double salary, const char* employee = "0001", const char* type = "QUI") {
    HSL.Clear();
    HSL.EMPLEADO = employee;
    HSL.F_AUMENTO = date;
    HSL.SALARIO = salary;
    HSL.TIPO_NOM = type;
    HSL.TPSALARIO = "N";
    EXPECT_EQ(HSL.Insert(), 0) << HSL.FileError();
    return HSL.CNSHSL;
  }

  // The employee's row as the database holds it, in A_EMP.
  static void ReadEmployee(const char* code = "0001") {
    A_EMP.Clear();
    A_EMP.EMPLEADO = code;
    ASSERT_EQ(A_EMP.TryFetch(A_EMP.EMPLLAVE), 0);
  }

  struct LogRow {
    int action;
    std::string setting, table, user, image;
  };
  // Every audit entry, in the order written.
  static std::vector<LogRow> Log() {
    std::vector<LogRow> rows;
    EXPECT_EQ(KVFLOG.Open(), 0);
    KVFLOG.Set(KVFLOG.KVFLOGLLAVE);
    while (KVFLOG.Next() == 0)
      rows.push_back(LogRow{KVFLOG.ACCION, KVFLOG.BITACORA.str(), KVFLOG.ARCHIVO.str(), KVFLOG.USUARIO.str(),
                            std::string(reinterpret_cast<const char*>(KVFLOG.IMAGEN.data()),
                                        static_cast<std::size_t>(KVFLOG.LONGITUD.value()))});
    KVFLOG.Close();
    return rows;
  }
  // A record image as the log holds it: `size` bytes, blanks after a short record.
  static std::string Padded(const std::string& image, std::size_t size) {
    std::string s = image.substr(0, size);
    s.resize(size, ' ');
    return s;
  }
};

}  // namespace kper::testing
