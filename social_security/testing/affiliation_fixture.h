// A fresh database with what the affiliation windows expect when the
// complementary-data menu opens them: the salary fixture's employee "0001"
// (in EMP, GLO.EMPLEADO and GLO.E_D) with a current salary row of 1,500,000,
// the parameter row with every novelty code, three services (health "01",
// pension "02", occupational risks "03" with work centres), three
// administrators and two branches with their combinations, the novelties each
// service allows (the risks service: no transfers), work centres, and the
// periods of sheet type "I": 2025-01 (closed, id 1), 2025-02 (2), 2025-03 (3)
// and 2026-03 (15).
//
//   class MyTest : public testing::AffiliationFixture {};
//   TEST_F(MyTest, Something) { AddAffiliation("03", "07", "11"); StorePeriod("2025", "03"); XPER_BRWESE(); }
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "frame/module_globals.h"
#include "history/testing/salary_fixture.h"
#include "platform/runtime/date_time.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/ese.h"
#include "platform/suite/tables/liquidation_tables.h"
#include "platform/suite/tables/social_security.h"
#include "platform/suite/tables/system_tables.h"

namespace kper::testing {

class AffiliationFixture : public SalaryFixture {
 protected:
  void SetUp() override {
    SalaryFixture::SetUp();
    int32_t cns = AddSalary(DATE(1, 1, 2025), 1500000);
    EMP.DOCTO_IDENT = "79123456";
    EMP.F_ANTIGUEDAD = DATE(2, 15, 2025);
    EMP.CNSHSL = cns;
    EMP.F_ULT_SALAR = DATE(1, 1, 2025);
    ASSERT_EQ(EMP.Update(), 0) << EMP.FileError();
    GLO.E_D = EMP.EMPLEADO;
    GLO.ANO = "";
    GLO.MES = "";
    TIPO_NOVEDAD = " ";

    SetParameters({"ING", "RET", "TAE", "TDE", "VSP", "VCT"});
    struct Service {
      const char *code, *name, *kind;
      int16_t work_centres;
      std::vector<const char*> novelties;
    };
    for (const Service& s : {Service{"01", "Salud", "S", 0, {"ING", "RET", "TAE", "TDE", "VSP"}},
                             Service{"02", "Pensión", "P", 0, {"ING", "RET", "TAE", "TDE", "VSP"}},
                             Service{"03", "Riesgos Laborales", "R", 1, {"ING", "RET", "VSP", "VCT"}}}) {
      SER.Clear();
      SER.SERVICIO = s.code;
      SER.DESCRIPCION = s.name;
      SER.CLASE = s.kind;
      SER.IND_CT = s.work_centres;
      ASSERT_EQ(SER.Insert(), 0) << SER.FileError();
      for (const char* code : s.novelties) AllowNovelty(s.code, code);
    }
    for (const auto& [code, name] : {std::pair{"01", "EPS Uno"}, std::pair{"02", "Fondo Dos"},
                                     std::pair{"07", "ARL Siete"}}) {
      ESS.Clear();
      ESS.EMP_SS = code;
      ESS.DESCRIPCION = name;
      ASSERT_EQ(ESS.Insert(), 0) << ESS.FileError();
    }
    for (const auto& [code, name] : {std::pair{"11", "Bogotá"}, std::pair{"05", "Medellín"}}) {
      SUC.Clear();
      SUC.SUCURSAL = code;
      SUC.NOMBRE_SUC = name;
      ASSERT_EQ(SUC.Insert(), 0) << SUC.FileError();
    }
    for (const auto& [admin, branch, service] :
         {std::tuple{"01", "05", "01"}, std::tuple{"01", "11", "01"}, std::tuple{"02", "11", "02"},
          std::tuple{"07", "05", "03"}, std::tuple{"07", "11", "03"}}) {
      ESV.Clear();
      ESV.EMP_SS = admin;
      ESV.SUCURSAL = branch;
      ESV.SERVICIO = service;
      ASSERT_EQ(ESV.Insert(), 0) << ESV.FileError();
    }
    for (const auto& [code, name] : {std::pair{"05", "Medellín riesgo I"}, std::pair{"11", "Bogotá riesgo I"},
                                     std::pair{"11-R3", "Bogotá riesgo III"}}) {
      CTR.Clear();
      CTR.CODIGO_CT = code;
      CTR.DESCRIPCION = name;
      ASSERT_EQ(CTR.Insert(), 0) << CTR.FileError();
    }
    AddPeriod(1, "2025", "01", "C");
    AddPeriod(2, "2025", "02");
    AddPeriod(3, "2025", "03");
    AddPeriod(15, "2026", "03");
    // Left as a lookup or a form would leave them on another thread's work.
    CAT.Clear();
    SER.Clear();
    SUC.Clear();
    ESE.Clear();
  }

  // The parameter row: enrolment, retirement, transfer out, transfer in,
  // salary change and work-centre change.
  static void SetParameters(const std::vector<const char*>& codes) {
    PSS.Clear();
    PSS.IDPSS = 1;
    bool stored = PSS.TryFetch(PSS.PSSLLAVE) == 0;
    PSS.NOVED_ING = codes[0];
    PSS.NOVED_RET = codes[1];
    PSS.NOVED_TRS = codes[2];
    PSS.NOVED_TRE = codes[3];
    PSS.NOVED_CSA = codes[4];
    PSS.NOVED_CCT = codes[5];
    ASSERT_EQ(stored ? PSS.Update() : PSS.Insert(), 0) << PSS.FileError();
    PSS.Clear();
  }

  static void AllowNovelty(const char* service, const char* code) {
    NPS.Clear();
    NPS.SERVICIO = service;
    NPS.COD_NOVEDAD = code;
    ASSERT_EQ(NPS.Insert(), 0) << NPS.FileError();
  }

  static void AddPeriod(int32_t id, const char* year, const char* month, const char* state = " ") {
    CAT.Clear();
    CAT.IDPERIODO = id;
    CAT.ANO = year;
    CAT.MES = month;
    int y = static_cast<int>(TextToLong(year)), m = static_cast<int>(TextToLong(month));
    CAT.F_INI = DATE(m, 1, y);
    CAT.F_FIN = Date(DATE(m == 12 ? 1 : m + 1, 1, m == 12 ? y + 1 : y).day_number() - 1);
    CAT.ESTADO = state;
    CAT.TIPO_PLANILLA = "I";
    ASSERT_EQ(CAT.Insert(), 0) << CAT.FileError();
  }

  // The period the browse kept from its last opening.
  static void StorePeriod(const char* year, const char* month) {
    GLO.ANO = year;
    GLO.MES = month;
  }

  static void AddAffiliation(const char* service, const char* admin, const char* branch, const char* state = " ",
                             const char* centre = "", double salary = 3000000) {
    ESE.Clear();
    ESE.EMP_SS = admin;
    ESE.SUCURSAL = branch;
    ESE.SERVICIO = service;
    ESE.EMPLEADO = "0001";
    ESE.F_VIGENCIA = DATE(2, 1, 2025);
    ESE.SAL_REP = salary;
    ESE.SAL_ANT = salary;
    ESE.ESTADO = state;
    ESE.SAL_INT = "N";
    ESE.CODIGO_CT = centre;
    ESE.DOCTO_IDENT = "79123456";
    ASSERT_EQ(ESE.Insert(), 0) << ESE.FileError();
    ESE.Clear();
  }

  // The employee's enrolment restriction: 0 none, 1 restricted, 2 retirement barred.
  static void SetRestriction(int level) {
    VSV.Clear();
    VSV.VARIABLE = "Restriccion";
    bool stored = VSV.TryFetch(VSV.VSVLLAVE) == 0;
    VSV.VALOR = "S";
    ASSERT_EQ(stored ? VSV.Update() : VSV.Insert(), 0) << VSV.FileError();
    RST.Clear();
    RST.TIPO = "R";
    RST.EMPLEADO = "0001";
    stored = RST.TryFetch(RST.RSTLLAVE) == 0;
    RST.RESTRICCION = static_cast<uint8_t>(level);
    ASSERT_EQ(stored ? RST.Update() : RST.Insert(), 0) << RST.FileError();
  }

  // The stored affiliation of a service into the ESE buffer; false when there is none.
  static bool FetchAffiliation(const char* service) {
    ESE.Clear();
    ESE.EMPLEADO = "0001";
    ESE.SERVICIO = service;
    return ESE.TryFetch(ESE.ESELLAVE) == 0;
  }
};

}  // namespace kper::testing
