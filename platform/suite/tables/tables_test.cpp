/*
 * Checks, against a database, that rows of EMP and HSL come back through their keys as they were
 * written. Each test drives the table's own buffer through insert, fetch, update and delete, while
 * a second buffer (A_EMP, A_HSL) holds the expected row for RecordDifferences. A buffer carries
 * both the search values and the row found, so it is cleared and given its key fields before each
 * keyed fetch; Update and Delete then act on the row last fetched.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/data/testing/test_database.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/hsl.h"

namespace kper {
namespace {

using data::kRecordNotFound;
using testing::CountRows;
using testing::RecordDifferences;

// The exact row counts in the tests hold only if EMP and HSL start each test empty.
class TablesTest : public testing::DatabaseTest {};

// Two employees who share every duplicate key but the last one.
void FillEmployee(EMP_Table& e, int n) {
  e.Clear();
  e.EMPLEADO = n == 1 ? "0001" : "0002";
  e.APELLIDO = n == 1 ? "PEÑA GÓMEZ" : "ÁLVAREZ";
  e.NOMBRE = n == 1 ? "José" : "María";
  e.SEXO = n == 1 ? "M" : "F";
  e.F_INGRESO = Date(79000 + n);
  e.OFICIO = "OPERARIO";
  e.TIPO_NOM = "QUI";
  e.CLASE_NOM = "N";
  e.DPTO = "PRODUCCION";
  e.CCOSTO = n == 1 ? "CC20" : "CC10";
  e.AREA = "PLANTA";
  e.DOCTO_IDENT = n == 1 ? "79123456" : "52987654";
  e.PORC_RFTE = 1481481.6;
  e.P_CARGO = static_cast<int16_t>(n);
  e.E_MAIL = "jose.pena@empresa.com.co";
  e.IDPROFESION = 7;
  e.F_ACTUALIZA_DATE = Date(80000);
  // Employee 1 pairs a real date with time 0; the count of non-null F_ACTUALIZA below expects 2,
  // so a zero time must not turn the column null.
  e.F_ACTUALIZA_TIME = n == 1 ? Time(0) : MakeTime(10, 11, 12, 13);
  e.CAMPO_115 = -1;
}

TEST_F(TablesTest, EmployeeRoundTripsAndIsFoundByEachKey) {
  ASSERT_EQ(EMP.Open(), 0) << EMP.FileError();
  for (int n : {1, 2}) {
    FillEmployee(EMP, n);
    ASSERT_EQ(EMP.Insert(), 0) << EMP.FileError();
  }
  for (int n : {1, 2}) {
    SCOPED_TRACE(n);
    // The expected row is built again in A_EMP because EMP is about to be cleared and overwritten
    // by the fetch.
    FillEmployee(A_EMP, n);
    EMP.Clear();
    EMP.EMPLEADO = A_EMP.EMPLEADO;
    ASSERT_EQ(EMP.Fetch(EMP.EMPLLAVE), 0) << EMP.FileError();
    EXPECT_EQ(RecordDifferences(EMP, A_EMP), "");
  }
  EXPECT_EQ(CountRows("EMP WHERE F_ACTUALIZA IS NOT NULL AND F_RETIRO IS NULL"), 2);
  // Where both employees share the key value, as with OFICIO, the lower code "0001" must come
  // first; CCOSTO "CC10" belongs to employee 2 alone, so "0002" is found.
  const struct {
    const char* name;
    data::KeyRef key;
    std::function<void(EMP_Table&)> set;
    const char* found;  // the first in key order: by the key, then by the code
  } keys[] = {
      {"EMPLLAVE", EMP.EMPLLAVE, [](EMP_Table& e) { e.EMPLEADO = "0002"; }, "0002"},
      {"EMPLLAVE1", EMP.EMPLLAVE1, [](EMP_Table& e) { e.OFICIO = "OPERARIO"; }, "0001"},
      {"EMPLLAVE2", EMP.EMPLLAVE2,
       [](EMP_Table& e) {
         e.TIPO_NOM = "QUI";
         e.CLASE_NOM = "N";
       },
       "0001"},
      {"EMPLLAVE3", EMP.EMPLLAVE3, [](EMP_Table& e) { e.DPTO = "PRODUCCION"; }, "0001"},
      {"EMPLLAVE4", EMP.EMPLLAVE4, [](EMP_Table& e) { e.CCOSTO = "CC10"; }, "0002"},
      {"EMPLLAVE5", EMP.EMPLLAVE5,
       [](EMP_Table& e) {
         e.APELLIDO = "PEÑA GÓMEZ";
         e.NOMBRE = "José";
       },
       "0001"},
      {"EMPLLAVE6", EMP.EMPLLAVE6, [](EMP_Table& e) { e.AREA = "PLANTA"; }, "0001"},
      {"EMPLLAVE7", EMP.EMPLLAVE7, [](EMP_Table& e) { e.DOCTO_IDENT = "52987654"; }, "0002"},
  };
  for (const auto& k : keys) {
    SCOPED_TRACE(k.name);
    EMP.Clear();
    k.set(EMP);
    ASSERT_EQ(EMP.Fetch(k.key), 0) << EMP.FileError();
    EXPECT_EQ(EMP.EMPLEADO.str(), k.found);
  }
  // Update, then delete.
  EMP.Clear();
  EMP.EMPLEADO = "0001";
  ASSERT_EQ(EMP.Fetch(EMP.EMPLLAVE), 0);
  EMP.DOCTO_IDENT = "1000123";
  EMP.F_ACTUALIZA_TIME = MakeTime(23, 59, 59, 99);
  ASSERT_EQ(EMP.Update(), 0) << EMP.FileError();
  // Keeps the updated row before Clear wipes EMP; finding it by the new DOCTO_IDENT then shows
  // that the changed key value reached the database.
  A_EMP.CopyFrom(EMP);
  EMP.Clear();
  EMP.DOCTO_IDENT = "1000123";
  ASSERT_EQ(EMP.Fetch(EMP.EMPLLAVE7), 0) << EMP.FileError();
  EXPECT_EQ(RecordDifferences(EMP, A_EMP), "");
  ASSERT_EQ(EMP.Delete(), 0) << EMP.FileError();
  EMP.Clear();
  EMP.EMPLEADO = "0001";
  EXPECT_EQ(EMP.TryFetch(EMP.EMPLLAVE), kRecordNotFound);
  EXPECT_EQ(CountRows("EMP"), 1);
  EMP.Close();
}

TEST_F(TablesTest, SalaryRowsGetTheirNumberFromTheDatabase) {
  ASSERT_EQ(HSL.Open(), 0) << HSL.FileError();
  auto fill = [](HSL_Table& h, double salary) {
    h.Clear();
    h.CNSHSL = 999;  // no procedure assigns it: the database does
    h.EMPLEADO = "0001";
    h.F_AUMENTO = Date(80000);
    h.SALARIO = salary;
    h.COD_MOTIVO = "AU";
    h.TIPO_NOM = "QUI";
    h.USUARIO = "Ana Peña";
    h.F_ACTUALIZA = Date(80001);
    h.H_ACTUALIZA = MakeTime(8, 30, 15, 42);
    h.NROCONTRATO = "C-01";
    h.HRS_DIA = 8;
  };
  fill(HSL, 1300000);
  ASSERT_EQ(HSL.Insert(), 0) << HSL.FileError();
  // Insert leaves the assigned number in the buffer; it is saved here because the next fill puts
  // 999 back.
  int first = HSL.CNSHSL;
  fill(HSL, 1481481.6);
  ASSERT_EQ(HSL.Insert(), 0) << HSL.FileError();
  int second = HSL.CNSHSL;
  EXPECT_GT(first, 0);
  EXPECT_NE(first, 999);
  EXPECT_NE(second, first);
  // Each reads back by its number, as written.
  for (int cns : {first, second}) {
    SCOPED_TRACE(cns);
    fill(A_HSL, cns == first ? 1300000 : 1481481.6);
    // Must follow fill, which sets CNSHSL to 999 and would make the comparison fail.
    A_HSL.CNSHSL = cns;
    HSL.Clear();
    HSL.CNSHSL = cns;
    ASSERT_EQ(HSL.Fetch(HSL.HSLLLAVE0), 0) << HSL.FileError();
    EXPECT_EQ(RecordDifferences(HSL, A_HSL), "");
  }
  // Same employee and date: the first in key order ends with the number.
  HSL.Clear();
  HSL.EMPLEADO = "0001";
  HSL.F_AUMENTO = Date(80000);
  ASSERT_EQ(HSL.Fetch(HSL.HSLLLAVE), 0) << HSL.FileError();
  // Taking the smaller number avoids assuming that the database hands them out in ascending order.
  EXPECT_EQ(HSL.CNSHSL, std::min(first, second));
  // Update and delete find the row by its number.
  HSL.Clear();
  HSL.CNSHSL = second;
  ASSERT_EQ(HSL.Fetch(HSL.HSLLLAVE0), 0);
  HSL.SALARIO = 1500000;
  ASSERT_EQ(HSL.Update(), 0) << HSL.FileError();
  // Matching salary and number together proves that the second row changed, not the first.
  EXPECT_EQ(CountRows("HSL WHERE SALARIO = 1500000 AND CNSHSL = " + std::to_string(second)), 1);
  ASSERT_EQ(HSL.Delete(), 0) << HSL.FileError();
  EXPECT_EQ(CountRows("HSL"), 1);
  // A deleted number is never given again.
  fill(HSL, 1600000);
  ASSERT_EQ(HSL.Insert(), 0) << HSL.FileError();
  // The deleted row was the last inserted: with numbers 1 and 2, taking the highest remaining plus
  // one would give 2 again, and the check against second would catch it.
  EXPECT_NE(HSL.CNSHSL, first);
  EXPECT_NE(HSL.CNSHSL, second);
  HSL.Close();
}

}  // namespace
}  // namespace kper
