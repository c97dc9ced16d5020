/*
 * Loads the demo data into a test database and checks what was stored, mainly through SQL row
 * counts. Many checks select the rows that break a rule, such as a code absent from its catalogue,
 * and expect a count of 0; others compare a count with a known size. Each test calls Load before
 * anything else, and CountRows is handed the text that follows FROM, a table with an optional
 * condition. A few checks read back through the shared table buffers EMP and CAT, or through
 * LEERVSV, so that the access path of the procedures is covered as well as the raw rows.
 */
#include "data/demo_data.h"

#include <gtest/gtest.h>

#include "platform/data/testing/test_database.h"
#include "platform/runtime/picture.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/all.h"

namespace kper::demo {
namespace {

using testing::CountRows;

// The base fixture has to supply tables that exist and are still empty: InsertDemoData refuses
// rows already there as duplicates, so Load succeeds just once per database.
class DemoDataTest : public kper::testing::DatabaseTest {
 protected:
  // A fatal assertion leaves only the function it stands in, so after a refused load the calling
  // test still runs on. The message printed here, with the table and the driver's text, is then
  // the one to read first.
  void Load() {
    std::string error;
    ASSERT_TRUE(InsertDemoData(&error)) << error;
  }
};

// A contract type without a DOB row, or a DOB row whose document DOC lacks, is counted as an
// offender. The second check alone would pass on an empty DOB, but the first would then count
// every contract type.
TEST_F(DemoDataTest, EachContractTypeRequiresDocumentsAndEachEmployeeHasALabourHistory) {
  Load();
  EXPECT_EQ(CountRows("CTB WHERE NOT EXISTS (SELECT 1 FROM DOB WHERE DOB.TP_CONTR = CTB.TP_CONTR)"), 0);
  EXPECT_EQ(CountRows("DOB WHERE NOT EXISTS (SELECT 1 FROM DOC WHERE DOC.DOCTO = DOB.DOCTO)"), 0);
  // A blank IDEMPLEADOOR marks a principal employee. The derived one carries his principal's code
  // there and is left out, so he needs no HLB row of his own.
  EXPECT_EQ(CountRows("EMP WHERE IDEMPLEADOOR = ' ' AND NOT EXISTS (SELECT 1 FROM HLB WHERE HLB.EMPLEADO = "
                      "EMP.EMPLEADO)"),
            0);
  EXPECT_EQ(CountRows("CCF WHERE FORMATO = 'CC01'"), 1);
  EXPECT_EQ(CountRows("PLT WHERE CODIGO = 'CC01' AND TIPO = 'Documento'"), 1);
}

TEST_F(DemoDataTest, HoldsTheCompanyItsEmployeesAndTheirSalaryRows) {
  Load();
  EXPECT_EQ(CountRows("CIA"), 1);
  // The constant counts principals only, so the derived employee is added: 30 + 1 = 31.
  EXPECT_EQ(CountRows("EMP"), kEmployees + 1);
  EXPECT_EQ(CountRows("EMP WHERE ESTADO = 'R'"), kRetired);
  // The derived employee is active, which gives 30 - 3 + 1 = 28. With the 3 retired ones that
  // makes all 31 rows, so no employee is in a state other than 'R' or blank.
  EXPECT_EQ(CountRows("EMP WHERE ESTADO = ' '"), kEmployees - kRetired + 1);
  EXPECT_EQ(CountRows("EMP WHERE COMPANIA <> '01'"), 0);

  // The EMP buffer is shared, so it is cleared before the key field is set. TryFetch returns 0
  // when the row was found, and the assertion is fatal because IDEMPLEADOOR below means something
  // only after a successful read.
  EMP.Clear();
  EMP.EMPLEADO = kDerivedEmployee;
  ASSERT_EQ(EMP.TryFetch(EMP.EMPLLAVE), 0);
  EXPECT_EQ(EMP.IDEMPLEADOOR, kDerivedPrincipal);
  EXPECT_EQ(CountRows("EMP WHERE IDEMPLEADOOR <> ' '"), 1);
  // Its relation, in force, names it: the related-code check of the novelties finds it.
  EXPECT_EQ(CountRows("EMX WHERE EMPLEADO = '1005' AND IDEMPLEADO = '1005N02' AND TIPO_REL = 'N' AND ESTADO = ' '"),
            1);

  // Every employee names his latest salary row, which is his.
  EXPECT_EQ(CountRows("EMP WHERE NOT EXISTS (SELECT 1 FROM HSL WHERE HSL.CNSHSL = EMP.CNSHSL"
                      " AND HSL.EMPLEADO = EMP.EMPLEADO AND HSL.F_AUMENTO = EMP.F_ULT_SALAR)"),
            0);
  // The check above proves that the named row exists and belongs to the employee; this one proves
  // that it is the latest, since no row of his may have a date after F_ULT_SALAR.
  EXPECT_EQ(CountRows("HSL WHERE EXISTS (SELECT 1 FROM EMP WHERE EMP.EMPLEADO = HSL.EMPLEADO"
                      " AND HSL.F_AUMENTO > EMP.F_ULT_SALAR)"),
            0);
  // Each employee has at least one salary row by the check above, so a total greater than the
  // number of employees means that someone has a second one.
  EXPECT_GT(CountRows("HSL"), CountRows("EMP"));  // yearly increases besides the entry rows
  EXPECT_EQ(CountRows("HSL WHERE SALARIO <= 0"), 0);
  // Retired employees get no increase after they left.
  EXPECT_EQ(CountRows("HSL WHERE EXISTS (SELECT 1 FROM EMP WHERE EMP.EMPLEADO = HSL.EMPLEADO"
                      " AND EMP.ESTADO = 'R' AND HSL.F_AUMENTO > EMP.F_RETIRO)"),
            0);
  // Each retired employee has three affiliations and all of them are retired with him: 3 * 3 = 9.
  EXPECT_EQ(CountRows("ESE WHERE ESTADO = 'R'"), 3 * kRetired);
}

// Each code an employee holds is found in the catalogue his form looks it up in.
TEST_F(DemoDataTest, EachRetiredEmployeeHasHisRetirementRowInAPeriodOfHisPayroll) {
  Load();
  EXPECT_EQ(CountRows("MEFT WHERE TIPO = 'ADDEMR'"), kRetired);
  // The date is matched as well as the employee, so a history row that disagrees with the
  // retirement date on the employee's own record counts as missing.
  EXPECT_EQ(CountRows("EMP WHERE ESTADO = 'R' AND NOT EXISTS (SELECT 1 FROM MEFT WHERE MEFT.EMPLEADO = "
                      "EMP.EMPLEADO AND MEFT.F_RETIRO = EMP.F_RETIRO)"),
            0);
  // A period is identified by payroll type, payroll class, year, month and period number together.
  // A row that matches on the dates but belongs to another payroll does not count.
  EXPECT_EQ(CountRows("MEFT WHERE NOT EXISTS (SELECT 1 FROM CPR WHERE CPR.TIPO_NOM = MEFT.TIPO_NOM AND "
                      "CPR.CLASE_NOM = MEFT.CLASE_NOM AND CPR.ANO = MEFT.ANO AND CPR.MES = MEFT.MES AND "
                      "CPR.PERIODO = MEFT.PERIODO)"),
            0);
  EXPECT_EQ(CountRows("MEFT WHERE NOT EXISTS (SELECT 1 FROM MTR WHERE MTR.MOT_RETIRO = MEFT.MOT_RETIRO)"), 0);
  // Administrator, branch and service must occur together in one ESV row; three codes that are
  // valid separately are not enough.
  EXPECT_EQ(CountRows("MEFT WHERE NOT EXISTS (SELECT 1 FROM ESV WHERE ESV.EMP_SS = MEFT.EMP_EPS AND "
                      "ESV.SUCURSAL = MEFT.SUC_EPS AND ESV.SERVICIO = MEFT.SER_EPS)"),
            0);
}

TEST_F(DemoDataTest, EveryCodeOfAnEmployeeIsInItsCatalogue) {
  Load();
  // One rule of the table below: `missing` selects the offenders, so a correct load gives 0, and
  // `what` names the rule in the failure message.
  struct Reference {
    const char* what;
    const char* missing;  // employees whose code is not in the catalogue
  };
  // A blank code is an offender like any unknown one, except for the neighbourhood, which may be
  // left blank. Some entries ask for more than existence: a payroll type with zero hours per month
  // or zero days counts as missing, and a neighbourhood must lie in the department of the
  // employee's city. The Law-50 and benefit-factor entries are no lookups at all but rules between
  // two fields of the same employee.
  const Reference references[] = {
      {"city", "EMP WHERE NOT EXISTS (SELECT 1 FROM CIU WHERE CIU.CIUDAD = EMP.CIUDAD)"},
      {"birth city", "EMP WHERE NOT EXISTS (SELECT 1 FROM CIU WHERE CIU.CIUDAD = EMP.CIUDAD_N)"},
      {"work city", "EMP WHERE NOT EXISTS (SELECT 1 FROM CIU WHERE CIU.CIUDAD = EMP.CIUDAD_TRABAJA)"},
      {"document city", "EMP WHERE NOT EXISTS (SELECT 1 FROM CIU WHERE CIU.CIUDAD = EMP.EXPEDIDO_EN)"},
      {"city's department", "CIU WHERE NOT EXISTS (SELECT 1 FROM DEP WHERE DEP.DEPARTAMENTO = CIU.DEPARTAMENTO)"},
      {"neighbourhood", "EMP WHERE EMP.BARRIO <> ' ' AND NOT EXISTS (SELECT 1 FROM BRR, CIU WHERE BRR.CIUDAD = "
                        "EMP.CIUDAD AND BRR.BARRIO = EMP.BARRIO AND CIU.CIUDAD = EMP.CIUDAD AND "
                        "BRR.DEPARTAMENTO = CIU.DEPARTAMENTO)"},
      {"document class", "EMP WHERE NOT EXISTS (SELECT 1 FROM DCT WHERE DCT.CLASE_DOCTO = EMP.CLASE_DOCTO)"},
      {"bank branch", "EMP WHERE NOT EXISTS (SELECT 1 FROM BCU WHERE BCU.BANCO = EMP.BANCO AND "
                      "BCU.SUCURSAL = EMP.SUCURSAL)"},
      {"bank as a whole", "BCO WHERE NOT EXISTS (SELECT 1 FROM BCU WHERE BCU.BANCO = BCO.BANCO AND BCU.SUCURSAL = ' ')"},
      {"company account", "EMP WHERE NOT EXISTS (SELECT 1 FROM BCT WHERE BCT.BANCO = EMP.BANCO_G AND "
                          "BCT.SUCURSAL = EMP.SUCURSAL_G AND BCT.CTA_BCO = EMP.CTA_BCO_G)"},
      {"contract type", "EMP WHERE NOT EXISTS (SELECT 1 FROM CTB WHERE CTB.TP_CONTR = EMP.TP_CONTR)"},
      {"payroll", "EMP WHERE NOT EXISTS (SELECT 1 FROM NOM WHERE NOM.TIPO_NOM = EMP.TIPO_NOM AND "
                  "NOM.CLASE_NOM = EMP.CLASE_NOM)"},
      {"payroll type", "EMP WHERE NOT EXISTS (SELECT 1 FROM TNM WHERE TNM.TIPO_NOM = EMP.TIPO_NOM AND "
                       "TNM.HORS_POR_MES > 0 AND TNM.DIAS_P > 0)"},
      {"payroll class", "EMP WHERE NOT EXISTS (SELECT 1 FROM CNM WHERE CNM.CLASE_NOM = EMP.CLASE_NOM)"},
      {"shift", "EMP WHERE NOT EXISTS (SELECT 1 FROM TUR WHERE TUR.TURNO = EMP.TURNO)"},
      {"schedule", "EMP WHERE NOT EXISTS (SELECT 1 FROM HOR WHERE HOR.HORARIO = EMP.HORARIO)"},
      {"vacation class", "EMP WHERE NOT EXISTS (SELECT 1 FROM TVA WHERE TVA.CLASE_VAC = EMP.CLASE_VAC)"},
      {"labour relation", "EMP WHERE NOT EXISTS (SELECT 1 FROM REL WHERE REL.REL_LABORAL = EMP.REL_LABORAL)"},
      {"union relation", "EMP WHERE NOT EXISTS (SELECT 1 FROM RSI WHERE RSI.REL_SINDICAL = EMP.REL_SINDICAL)"},
      {"payment form", "EMP WHERE NOT EXISTS (SELECT 1 FROM FPF WHERE FPF.FORMAPAGO = EMP.FORMAPAGO)"},
      {"compensation fund", "EMP WHERE NOT EXISTS (SELECT 1 FROM CCF WHERE CCF.CDG_CCF = EMP.CDG_CCF)"},
      {"contributor type", "EMP WHERE NOT EXISTS (SELECT 1 FROM TCOT WHERE TCOT.TIPO_COTIZANTE = EMP.TIPO_COTIZANTE)"},
      {"profession", "EMP WHERE NOT EXISTS (SELECT 1 FROM PFS WHERE PFS.IDPROFESION = EMP.IDPROFESION)"},
      {"job title", "EMP WHERE NOT EXISTS (SELECT 1 FROM OFI WHERE OFI.OFICIO = EMP.OFICIO)"},
      {"department level", "EMP WHERE NOT EXISTS (SELECT 1 FROM DTS WHERE DTS.INDICE = 'DPTO' AND DTS.CODIGO = EMP.DPTO)"},
      {"cost centre level", "EMP WHERE NOT EXISTS (SELECT 1 FROM DTS WHERE DTS.INDICE = 'CCOSTO' AND "
                            "DTS.CODIGO = EMP.CCOSTO)"},
      {"area level", "EMP WHERE NOT EXISTS (SELECT 1 FROM DTS WHERE DTS.INDICE = 'AREA' AND DTS.CODIGO = EMP.AREA)"},
      {"division of the company", "EMP WHERE NOT EXISTS (SELECT 1 FROM DTX WHERE DTX.COMPANIA = EMP.COMPANIA AND "
                                  "DTX.INDICE = 'DIVISION' AND DTX.CODIGO = EMP.DIVISION)"},
      {"group admitted under the cost centre",
       "EMP WHERE NOT EXISTS (SELECT 1 FROM DTUP WHERE DTUP.COMPANIA = EMP.COMPANIA AND DTUP.INDICEPAPA = 'CCOSTO' "
       "AND DTUP.CODIGOPAPA = EMP.CCOSTO AND DTUP.INDICEHIJO = 'GRUPO' AND DTUP.CODIGOHIJO = EMP.GRUPO)"},
      {"group level", "DTUP WHERE NOT EXISTS (SELECT 1 FROM DTS WHERE DTS.INDICE = DTUP.INDICEHIJO AND "
                      "DTS.CODIGO = DTUP.CODIGOHIJO)"},
      {"Law-50 date", "EMP WHERE REL_LABORAL = 'LEY50' AND FCH_L50 IS NULL"},
      {"benefit factor outside integral salary", "EMP WHERE REL_LABORAL <> 'INTEGRAL' AND FACT_PREST <> 0"},
      {"salary motive", "HSL WHERE NOT EXISTS (SELECT 1 FROM TMT WHERE TMT.COD_MOTIVO = HSL.COD_MOTIVO)"},
      {"identity document", "EMP WHERE NOT EXISTS (SELECT 1 FROM EDCT WHERE EDCT.DOCTO_IDENT = EMP.DOCTO_IDENT)"},
  };
  // The expectations are not fatal, so one run reports every broken rule instead of stopping at
  // the first.
  for (const Reference& r : references) EXPECT_EQ(CountRows(r.missing), 0) << r.what;

  // No two employees share a bank account, but for the derived one and his principal.
  EXPECT_EQ(CountRows("EMP A WHERE EXISTS (SELECT 1 FROM EMP B WHERE B.EMPLEADO <> A.EMPLEADO AND "
                      "B.BANCO = A.BANCO AND B.SUCURSAL = A.SUCURSAL AND B.CTA_BCO = A.CTA_BCO)"),
            2);
}

TEST_F(DemoDataTest, SettingsRowsAndParametersAreThereAtTheirDefaults) {
  Load();
  // The hierarchy: a cost centre with one group and one with two, under a level of the hierarchy.
  EXPECT_EQ(CountRows("TRC WHERE INDICE = 'CCOSTO' AND INDJERARQUIA = '1'"), 1);
  // Both shapes are wanted: cost centre 1000 admits a single group, while 2000 leaves a choice
  // between two.
  EXPECT_EQ(CountRows("DTUP WHERE CODIGOPAPA = '1000'"), 1);
  EXPECT_EQ(CountRows("DTUP WHERE CODIGOPAPA = '2000'"), 2);
  EXPECT_EQ(CountRows("DTRT WHERE TABLA = 'EMP' AND SELECCION = 1"), 6);
  EXPECT_EQ(CountRows("DTR WHERE CLASIFICA = 'Division' AND IND_CIA = 1"), 1);
  // A retired employee whose definitive liquidation is not authorised, and one whose is.
  EXPECT_EQ(CountRows("LQE WHERE ESTADO NOT IN ('2','D','X') AND EXISTS (SELECT 1 FROM EMP WHERE "
                      "EMP.EMPLEADO = LQE.EMPLEADO AND EMP.ESTADO = 'R')"),
            1);
  // State '2' is the authorised liquidation, which the count above leaves out along with 'D' and
  // 'X'.
  EXPECT_EQ(CountRows("LQE WHERE ESTADO = '2'"), 1);
  // Expecting exactly 1 for each setting checks two things at once: the value is filled in, and no
  // second settings row holds it too.
  EXPECT_EQ(CountRows("VSY WHERE FACTOR_PREST > 0"), 1);
  EXPECT_EQ(CountRows("VSY WHERE MNJ_VACACIONES <> ' '"), 1);
  EXPECT_EQ(CountRows("VSY WHERE REL_LEY50 = 'LEY50' AND REL_INTEGRAL = 'INTEGRAL'"), 1);
  // This is a lower bound, so parameters can be added to the demo data without a change here.
  EXPECT_GT(CountRows("VSV"), 40);
  // The stored value is what the procedures read, whatever default they pass.
  EXPECT_EQ(LEERVSV("Emp:ValideCTA", 0, "Validar la Cuenta del Empleado", "Afanumerica", "S"), "S");
  EXPECT_EQ(LEERVSV("Kper:MnjCtrolEMP", 0, "Muestra BrwEMP en Reingreso de Empleados", "Alfanumerica", "S"), "S");
  // The default passed, "otro", differs from the expected text, so the result can come only from
  // the stored row.
  EXPECT_EQ(LEERVSV("Emp:ProyectoAutomaticoIndices", 0, "x", "Alfanumerica", "otro"), "Ccosto,Oficio");
}

// The affiliations name administrators, branches, services and combinations
// that exist, the risk service's a work centre, and a clerk finds an open
// period to work in.
TEST_F(DemoDataTest, EveryAffiliationIsInItsCataloguesAndThePeriodsAreThere) {
  Load();
  // All six novelty codes must be filled in on the same row; one blank among them brings the count
  // to 0.
  EXPECT_EQ(CountRows("PSS WHERE NOVED_ING <> ' ' AND NOVED_RET <> ' ' AND NOVED_TRS <> ' ' AND NOVED_TRE <> ' ' "
                      "AND NOVED_CSA <> ' ' AND NOVED_CCT <> ' '"),
            1);
  // The enrolment check below joins PSS without a condition of its own to pick a row, so it relies
  // on there being just one.
  EXPECT_EQ(CountRows("PSS"), 1);
  // The work-centre rule applies only to services with IND_CT = 1. The affiliation count must be
  // exactly 3 for each principal employee, so both a missing and a surplus row are reported, and
  // the derived employee is exempt.
  const struct {
    const char* what;
    const char* missing;
  } references[] = {
      {"administrator", "ESE WHERE NOT EXISTS (SELECT 1 FROM ESS WHERE ESS.EMP_SS = ESE.EMP_SS)"},
      {"branch", "ESE WHERE NOT EXISTS (SELECT 1 FROM SUC WHERE SUC.SUCURSAL = ESE.SUCURSAL)"},
      {"service", "ESE WHERE NOT EXISTS (SELECT 1 FROM SER WHERE SER.SERVICIO = ESE.SERVICIO)"},
      {"combination", "ESE WHERE NOT EXISTS (SELECT 1 FROM ESV WHERE ESV.EMP_SS = ESE.EMP_SS AND "
                      "ESV.SUCURSAL = ESE.SUCURSAL AND ESV.SERVICIO = ESE.SERVICIO)"},
      {"work centre", "ESE WHERE EXISTS (SELECT 1 FROM SER WHERE SER.SERVICIO = ESE.SERVICIO AND SER.IND_CT = 1) "
                      "AND NOT EXISTS (SELECT 1 FROM CTR WHERE CTR.CODIGO_CT = ESE.CODIGO_CT)"},
      {"affiliations of an employee", "EMP WHERE IDEMPLEADOOR = ' ' AND (SELECT COUNT(*) FROM ESE WHERE "
                                      "ESE.EMPLEADO = EMP.EMPLEADO) <> 3"},
      {"enrolment per service", "SER WHERE NOT EXISTS (SELECT 1 FROM NPS, PSS WHERE NPS.SERVICIO = SER.SERVICIO "
                                "AND NPS.COD_NOVEDAD = PSS.NOVED_ING)"},
      {"administrator's cap", "ESS WHERE TOPE_SALARIO <= 0"},
  };
  for (const auto& r : references) EXPECT_EQ(CountRows(r.missing), 0) << r.what;
  // With no such service the work-centre rule above would have nothing to test and would pass by
  // itself.
  EXPECT_EQ(CountRows("SER WHERE IND_CT = 1"), 1);
  EXPECT_EQ(CountRows("CAT WHERE TIPO_PLANILLA = 'I'"), 24);
  // At most one of the 24 periods has a state, so at least 23 are left with a blank one.
  EXPECT_EQ(CountRows("CAT WHERE ESTADO <> ' '"), 1);
  // Reads one period by its key to check the computed month bounds. February is the telling month:
  // 2025 is not a leap year, so the period must end on the 28th, not on the 29th or 30th.
  CAT.Clear();
  CAT.TIPO_PLANILLA = "I";
  CAT.ANO = "2025";
  CAT.MES = "02";
  ASSERT_EQ(CAT.TryFetch(CAT.CATLLAVE), 0);
  EXPECT_EQ(FORMAT(CAT.F_INI, "@d6.") + " " + FORMAT(CAT.F_FIN, "@d6."), "01.02.2025 28.02.2025");
  EXPECT_EQ(CountRows("VSY WHERE FACT_INTEGRAL = 'S'"), 1);
}

// The employees' other records name rows their catalogues hold, and an
// allotment of an automatic class has its item held by its employee.
TEST_F(DemoDataTest, TheEmployeesOtherRecordsAgreeWithTheirCatalogues) {
  Load();
  // The queries below also return 0 on empty tables, so this makes sure that the FEM rule has rows
  // to examine.
  EXPECT_GT(CountRows("FEM"), 0);
  // For an allotment whose class has IND_AUTOMATICA = 1, TALLA holds the code of an item in EQP,
  // and that item must be assigned to the same employee. Allotments of other classes skip this
  // rule and need only a known class.
  const char* const missing[] = {
      "FEM WHERE NOT EXISTS (SELECT 1 FROM FNC WHERE FNC.FONDO = FEM.FONDO)",
      "ASE WHERE NOT EXISTS (SELECT 1 FROM ASCP WHERE ASCP.ASOCIACION = ASE.ASOCIACION"
      " AND ASCP.CONCEPTO = ASE.CONCEPTO)",
      "OGR WHERE NOT EXISTS (SELECT 1 FROM AGD WHERE AGD.AGRUPACION = OGR.AGRUPACION AND AGD.DATO = OGR.DATO)",
      "DTE WHERE NOT EXISTS (SELECT 1 FROM CDT WHERE CDT.CLASE_DOTA = DTE.CLASE_DOTA)",
      "DTE WHERE EXISTS (SELECT 1 FROM CDT WHERE CDT.CLASE_DOTA = DTE.CLASE_DOTA AND CDT.IND_AUTOMATICA = 1)"
      " AND NOT EXISTS (SELECT 1 FROM EQP WHERE EQP.EQUIPO = DTE.TALLA AND EQP.EMPLEADO = DTE.EMPLEADO)",
      "EMV WHERE NOT EXISTS (SELECT 1 FROM VEP WHERE VEP.VARIABLE_ = EMV.VARIABLE_)",
  };
  // The query serves as its own failure message, since these rules have no separate label.
  for (const char* m : missing) EXPECT_EQ(CountRows(m), 0) << m;
}

// A multiple relation and an assigned template as the forms leave them: each
// header under a kind, each line's codes among its class's values, each
// assignment with a value row per field of its template, numbered below the
// counters.
TEST_F(DemoDataTest, TheMultipleRelationsAndTemplatesAgreeWithTheirCatalogues) {
  Load();
  // These two guards cover the headers as well: each EMM line needs its EMD row and each EPX value
  // its EPT assignment, so neither header table can be empty if the rules below hold.
  EXPECT_GT(CountRows("EMM"), 0);
  EXPECT_GT(CountRows("EPX"), 0);
  // The class that RELACION1 is looked up in is not fixed: it is the INDICE1 of the relation kind
  // its header names. For the templates, only fields of a template that some employee is assigned
  // need a value row; an unassigned template is passed over.
  const char* const missing[] = {
      "EMD WHERE NOT EXISTS (SELECT 1 FROM RMU WHERE RMU.CNSRMU = EMD.CNSRMU)",
      "EMM WHERE NOT EXISTS (SELECT 1 FROM EMD WHERE EMD.EMPLEADO = EMM.EMPLEADO AND EMD.CNS = EMM.CNS)",
      "EMM WHERE NOT EXISTS (SELECT 1 FROM EMD, RMU, MTD WHERE EMD.CNS = EMM.CNS AND RMU.CNSRMU = EMD.CNSRMU"
      " AND MTD.INDICE = RMU.INDICE1 AND MTD.CODIGO = EMM.RELACION1)",
      "EPT WHERE NOT EXISTS (SELECT 1 FROM PLT WHERE PLT.CODIGO = EPT.POLITICA AND PLT.TIPO = 'Plantilla')",
      "PLX WHERE EXISTS (SELECT 1 FROM EPT WHERE EPT.POLITICA = PLX.POLITICA) AND NOT EXISTS (SELECT 1 FROM EPX"
      " WHERE EPX.POLITICA = PLX.POLITICA AND EPX.CNS_PLX = PLX.CNS)",
      "EPX WHERE NOT EXISTS (SELECT 1 FROM EPT WHERE EPT.EMPLEADO = EPX.EMPLEADO AND EPT.CNS = EPX.CNS)",
  };
  for (const char* m : missing) EXPECT_EQ(CountRows(m), 0) << m;
  // There is one counter row for each of the two modules and both must stand at 1; a counter that
  // is missing or has another value lowers the count.
  EXPECT_EQ(CountRows("CNS WHERE MODULO_ IN ('XPEREMD', 'XPEREPT') AND CONSECUTIVO = 1"), 2);
}

// A load that fails part way leaves nothing: the second one is refused on its
// first row, and the first one's rows are all still there, once.
TEST_F(DemoDataTest, ALoadThatFailsLeavesNothingOfItself) {
  Load();
  // Taken before the second load, so the comparisons below hold whatever the size of the demo
  // data.
  long employees = CountRows("EMP"), salaries = CountRows("HSL"), parameters = CountRows("VSV");
  std::string error;
  EXPECT_FALSE(InsertDemoData(&error));
  // The company is the first row written, so its table is the one the error text has to name.
  EXPECT_NE(error.find("CIA"), std::string::npos) << error;
  EXPECT_EQ(CountRows("CIA"), 1);
  EXPECT_EQ(CountRows("EMP"), employees);
  EXPECT_EQ(CountRows("HSL"), salaries);
  EXPECT_EQ(CountRows("VSV"), parameters);

  // A failure in the middle (the employees, after every catalogue went in):
  // the catalogues written before it are rolled back with it.
  ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM CIA"));
  // With these tables emptied, their rows no longer collide and can be written again before a
  // table that still holds its rows refuses a duplicate.
  ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM DEP"));
  ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM CIU"));
  ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM BRR"));
  ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM BCO"));
  ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM BCU"));
  ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM BCT"));
  EXPECT_FALSE(InsertDemoData(&error));
  // The company had been deleted and is written first, so a count of 1 here would mean that the
  // failed load had kept part of its work.
  EXPECT_EQ(CountRows("CIA"), 0);
  EXPECT_EQ(CountRows("BCU"), 0);
}

// The dependants belong to groups of their employee, hold codes their
// catalogues have, and have their state and motive.
TEST_F(DemoDataTest, EveryDependantHasHisGroupHisCodesAndHisValues) {
  Load();
  EXPECT_GT(CountRows("DEE"), 0);
  // The occupation's class is configurable: parameter DEE:EcondOCUPA holds the MTD index that its
  // code must belong to. The last rule goes by identity document, not by employee, and wants two
  // value rows for the state and motive names, stored under the use that kDependantsUse names.
  const char* missing[] = {
      "DEE WHERE NOT EXISTS (SELECT 1 FROM GRF WHERE GRF.EMPLEADO = DEE.EMPLEADO AND GRF.GRP_FML = DEE.GRP_FML)",
      "DEE WHERE NOT EXISTS (SELECT 1 FROM RFM WHERE RFM.PARENTESCO = DEE.PARENTESCO)",
      "DEE WHERE NOT EXISTS (SELECT 1 FROM TET WHERE TET.ESTUDIO = DEE.ESTUDIO)",
      "DEE WHERE NOT EXISTS (SELECT 1 FROM DCT WHERE DCT.CLASE_DOCTO = DEE.CLASE_DOCTO)",
      "DEE WHERE NOT EXISTS (SELECT 1 FROM MTD, VSV WHERE VSV.VARIABLE = 'DEE:EcondOCUPA' AND MTD.INDICE = VSV.VALOR "
      "AND MTD.CODIGO = DEE.CONDOCUPACION)",
      "DEE WHERE (SELECT COUNT(*) FROM VGSD WHERE VGSD.IDENTIFICADOR = DEE.DOCTO_IDENT AND VGSD.USO = 'Dependientes' "
      "AND VGSD.IDVARIABLE IN ('Vgs:EstadoDEE', 'Motivo')) <> 2",
  };
  for (const char* m : missing) EXPECT_EQ(CountRows(m), 0) << m;
}

}  // namespace
}  // namespace kper::demo
