// A fresh database with what the relation windows expect when the
// complementary-data menu opens them: a user with every right, payroll types
// with and without hours, payrolls, contract types, and the principal employee
// 1234 in the EMP buffer (monthly payroll MN/M1, 1,500,000 a month, his
// current salary row linked) with his name in GLO.NOMBRE.
//
//   class MyTest : public testing::RelationsFixture {};
//   TEST_F(MyTest, Something) { AddRelation("N", "QNQ1"); SyncDerivedEmployee(kInsertRecord); }
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/data/testing/test_database.h"
#include "platform/runtime/date_time.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/emx.h"
#include "platform/suite/tables/hsl.h"
#include "platform/suite/tables/tnm.h"
#include "relations/derived_employee.h"

namespace kper::testing {

class RelationsFixture : public DatabaseTest {
 protected:
  static constexpr const char* kPrincipal = "1234";
  static constexpr double kSalary = 1500000;

  void SetUp() override {
    DatabaseTest::SetUp();
    SecuritySetup().Admin("ADMIN");
    GLO.USUARIO = "ADMIN";
    AddPayrollType("MN", "Mensual", 240, 8, 30);
    AddPayrollType("QN", "Quincenal", 240, 8, 15);
    AddPayrollType("SH", "Sin horas", 0, 0, 30);
    const struct {
      const char *type, *kind, *text;
    } payrolls[] = {{"MN", "M1", "Mensual empleados"},
                    {"QN", "Q1", "Quincenal empleados"},
                    {"QN", "Q2", "Quincenal operarios"},
                    {"SH", "S1", "Sin horas"}};
    for (const auto& p : payrolls) {
      NOM.Clear();
      NOM.TIPO_NOM = p.type;
      NOM.CLASE_NOM = p.kind;
      NOM.DESCRIPCION = p.text;
      ASSERT_EQ(NOM.Insert(), 0) << NOM.FileError();
    }
    for (const auto& [code, text] : {std::pair{"IN", "Término indefinido"}, std::pair{"FI", "Término fijo"},
                                     std::pair{"OBRA", "Obra o labor"}}) {
      CTB.Clear();
      CTB.TP_CONTR = code;
      CTB.DESCRIPCION = text;
      ASSERT_EQ(CTB.Insert(), 0) << CTB.FileError();
    }
    AddPrincipal(kPrincipal, "MN", "M1");
    LoadEmployee(kPrincipal);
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

  // A salary row; answers its consecutive.
  static int32_t AddSalary(const std::string& employee, Date date, double salary, const char* type) {
    HSL.Clear();
    HSL.EMPLEADO = employee;
    HSL.F_AUMENTO = date;
    HSL.SALARIO = salary;
    HSL.TIPO_NOM = type;
    HSL.TPSALARIO = "N";
    HSL.COD_MOTIVO = "01";
    EXPECT_EQ(HSL.Insert(), 0) << HSL.FileError();
    return HSL.CNSHSL;
  }

  // A principal employee with an older salary row and his current one, linked.
  static void AddPrincipal(const std::string& code, const char* type, const char* payroll_class) {
    AddSalary(code, DATE(1, 1, 2023), 1200000, type);
    int32_t current = AddSalary(code, DATE(3, 1, 2024), kSalary, type);
    EMP.Clear();
    EMP.EMPLEADO = code;
    EMP.APELLIDO = "PEÑA GÓMEZ";
    EMP.NOMBRE = "José";
    EMP.DOCTO_IDENT = "79123456";
    EMP.TIPO_NOM = type;
    EMP.CLASE_NOM = payroll_class;
    EMP.TP_CONTR = "IN";
    EMP.JORNADA = "P";
    EMP.N_HRS_P = 4;
    EMP.FACT_PREST = 1.3;
    EMP.AREA = "PLANTA";
    EMP.F_INGRESO = DATE(1, 15, 2020);
    EMP.F_ULT_SALAR = DATE(3, 1, 2024);
    EMP.CNSHSL = current;
    ASSERT_EQ(EMP.Insert(), 0) << EMP.FileError();
  }

  // The employee in the EMP buffer, as the menu leaves him.
  static void LoadEmployee(const std::string& code) {
    EMP.Clear();
    EMP.EMPLEADO = code;
    ASSERT_EQ(EMP.Fetch(EMP.EMPLLAVE), 0);
    GLO.EMPLEADO = EMP.EMPLEADO;
    GLO.NOMBRE = "PEÑA GÓMEZ José";
  }

  // A relation row as the form saves it, left in the EMX buffer.
  static void AddRelation(const std::string& kind, const std::string& relation,
                          const std::string& principal = kPrincipal) {
    EMX.Clear();
    EMX.EMPLEADO = principal;
    EMX.TIPO_REL = kind;
    EMX.RELACION = relation;
    EMX.IDEMPLEADO = DerivedEmployeeCode(principal, kind, relation);
    ASSERT_EQ(EMX.Insert(), 0) << EMX.FileError();
  }

  // The employee's row as the database holds it, in A_EMP; false when missing.
  static bool ReadEmployee(const std::string& code) {
    A_EMP.Clear();
    A_EMP.EMPLEADO = code;
    return A_EMP.TryFetch(A_EMP.EMPLLAVE) == 0;
  }

  static long SalaryRows(const std::string& employee) { return CountRows("HSL WHERE EMPLEADO = '" + employee + "'"); }
};

}  // namespace kper::testing
