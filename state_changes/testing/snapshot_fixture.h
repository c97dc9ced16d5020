// A fresh database with what the retirement and substitution windows expect
// when the complementary-data menu opens them: an administrator, the user's
// company "01", employee 0001 in the EMP buffer (GLO.E_D, GLO.NOMBRE) with a
// current salary row of 3,200,000 and every dimension filled, and the
// catalogues his codes refer to.
//
//   class MyTest : public testing::SnapshotFixture {};
//   TEST_F(MyTest, Something) { StructureLevel("EMR", "Depto", "DPTO", false); ... XPER_SLREMR(); }
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "history/testing/salary_fixture.h"
#include "platform/data/connection.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/org_catalogs.h"
#include "platform/suite/tables/structure.h"

namespace kper::testing {

class SnapshotFixture : public SalaryFixture {
 protected:
  void SetUp() override {
    SalaryFixture::SetUp();
    GLO.CIAUSR = "01";
    AddPayrollType("Q", "Quincenal", 240, 8, 15);
    for (const auto& [code, text] : {Pair{"NS", "No sindicalizado"}, Pair{"SINT", "Sindicalizado"}}) {
      RSI.Clear();
      RSI.REL_SINDICAL = code;
      RSI.DESCRIPCION = text;
      Put(RSI);
    }
    for (const auto& [code, text] : {Pair{"ORDINARIA", "Ordinaria"}, Pair{"INTEGRAL", "Salario integral"}}) {
      REL.Clear();
      REL.REL_LABORAL = code;
      REL.DESCRIPCION = text;
      Put(REL);
    }
    for (const auto& [code, text] : {Pair{"IN", "Indefinido"}, Pair{"FI", "Término fijo"}}) {
      CTB.Clear();
      CTB.TP_CONTR = code;
      CTB.DESCRIPCION = text;
      Put(CTB);
    }
    OFI.Clear();
    OFI.OFICIO = "ANALISTA";
    OFI.DESCRIPCION = "Analista de nómina";
    Put(OFI);
    for (const auto& [kind, text] : {Pair{"01", "Quincenal empleados"}, Pair{"02", "Quincenal operarios"}}) {
      NOM.Clear();
      NOM.TIPO_NOM = "Q";
      NOM.CLASE_NOM = kind;
      NOM.DESCRIPCION = text;
      Put(NOM);
    }
    NOM.Clear();
    NOM.TIPO_NOM = "M";
    NOM.CLASE_NOM = "03";
    NOM.DESCRIPCION = "Mensual aprendices";
    Put(NOM);
    for (const auto& [code, text] : {Pair{"01", "Renuncia voluntaria"}, Pair{"02", "Terminación del contrato"}}) {
      MTR.Clear();
      MTR.MOT_RETIRO = code;
      MTR.DESCRIPCION = text;
      Put(MTR);
    }
    for (const auto& [code, text] : {Pair{"ADM", "Administración"}, Pair{"PRO", "Producción"}}) {
      DPT.Clear();
      DPT.DPTO = code;
      DPT.DESCRIPCION = text;
      Put(DPT);
    }
    CCO.Clear();
    CCO.CCOSTO = "100";
    CCO.DESCRIPCION = "Centro administrativo";
    Put(CCO);

    EMP.F_ANTIGUEDAD = DATE(7, 15, 2015);
    EMP.REL_SINDICAL = "NS";
    EMP.TP_CONTR = "IN";
    EMP.DPTO = "ADM";
    EMP.OFICIO = "ANALISTA";
    EMP.CCOSTO = "100";
    EMP.TIPO_NOM = "Q";
    EMP.CLASE_NOM = "01";
    EMP.IDEMPLEADOOR = "0900";
    EMP.AREA = "A1";
    EMP.TURNO = "D";
    EMP.HORARIO = "1";
    EMP.GRUPO = "G1";
    EMP.SUBGRUPO = "SG1";
    EMP.UBICACION = "BOG";
    EMP.NIVEL = "N2";
    EMP.SECCION = "S1";
    EMP.SUC_CIA = "SUC1";
    EMP.COMPANIA = "01";
    EMP.DIVISION = "CENTRO";
    EMP.SUBDIVISION = "SUBC";
    EMP.PROYECTO = "P1";
    EMP.PRODUCTO = "PR1";
    EMP.DOCTO_IDENT = "79123456";
    EMP.CNSHSL = AddSalary(DATE(2, 1, 2024), 3200000, "0001", "Q");
    ASSERT_EQ(EMP.Update(), 0) << EMP.FileError();
    GLO.E_D = EMP.EMPLEADO;
    GLO.NOMBRE = "PEÑA GÓMEZ José";
  }

  using Pair = std::pair<const char*, const char*>;
  static void Put(data::TableBuffer& t) { ASSERT_EQ(t.Insert(), 0) << t.label() << " " << t.FileError(); }

  // A structure level of `table` ("EMR"): its definition (the name the forms
  // use and its code) and its row in the table's list of levels.
  static void StructureLevel(const char* table, const char* name, const char* code, bool per_company) {
    DTR.Clear();
    DTR.CLASIFICA = name;
    DTR.INDICE = code;
    DTR.IND_CIA = static_cast<uint8_t>(per_company ? 1 : 0);
    if (DTR.TryFetch(DTR.DTRLLAVE) != 0) {
      DTR.IND_CIA = static_cast<uint8_t>(per_company ? 1 : 0);
      Put(DTR);
    }
    DTRT.Clear();
    DTRT.TABLA = table;
    DTRT.CLASIFICA = name;
    DTRT.CAMPO = std::string(table) + "." + code;
    DTRT.ORDEN = 1;
    DTRT.SELECCION = 1;
    Put(DTRT);
  }
  // A general value of a level (by its code), and one kept for a company.
  static void GeneralValue(const char* level, const char* code, const char* text) {
    DTS.Clear();
    DTS.INDICE = level;
    DTS.CODIGO = code;
    DTS.DESCRIPCION = text;
    Put(DTS);
  }
  static void CompanyValue(const char* company, const char* level, const char* code, const char* text) {
    DTX.Clear();
    DTX.COMPANIA = company;
    DTX.INDICE = level;
    DTX.CODIGO = code;
    DTX.DESCRIPCION = text;
    Put(DTX);
  }
  // The employee's row as the database holds it.
  static std::string EmployeeImage() {
    ReadEmployee();
    return A_EMP.Image();
  }
  static std::string Focused(ui::Window& w) { return w[w.focus()].name; }
  static void Execute(const std::string& sql) {
    data::Statement st(data::Connection::Main());
    ASSERT_TRUE(st.Run(sql)) << sql << ": " << st.error().message;
  }
};

}  // namespace kper::testing
