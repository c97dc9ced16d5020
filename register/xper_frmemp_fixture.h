// The employee form's test fixture: a fresh database with a small set of the
// catalogues the employee's codes refer to, the user context the host sets,
// and helpers to put employees in place and read back what the form wrote.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/classlib/globals.h"
#include "platform/data/testing/test_database.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/scripted_display.h"
#include "register/xper_frmemp.h"

namespace kper::testing {

class FrmEmpTest : public DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    ResetGlobals();
    GLO.USUARIO = "ADMIN";
    GLO.COMPANIA = "01";
    GLO.CIAUSR = "01";
    // The system settings the employee browse leaves in the buffer.
    VSY.Clear();
    VSY.REL_LEY50 = "L50";
    VSY.REL_INTEGRAL = "INT";
    VSY.FACTOR_PREST = 30;
    SeedCatalogues();
  }

  static void Put(data::TableBuffer& t) { ASSERT_EQ(t.Insert(), 0) << t.label() << " " << t.FileError(); }

  static void SeedCatalogues() {
    auto city = [](const char* code, const char* dept, const char* name) {
      CIU.Clear();
      CIU.CIUDAD = code;
      CIU.DEPARTAMENTO = dept;
      CIU.NOMBRE = name;
      Put(CIU);
      DEP.Clear();
      DEP.DEPARTAMENTO = dept;
      DEP.NOMBRE = name;
      if (DEP.TryFetch(DEP.DEPLLAVE) != 0) Put(DEP);
    };
    city("11001", "11", "Bogotá");
    city("05001", "05", "Medellín");
    BRR.Clear();
    BRR.DEPARTAMENTO = "11";
    BRR.CIUDAD = "11001";
    BRR.BARRIO = "CH";
    BRR.NOMBRE = "Chapinero";
    Put(BRR);
    DCT.Clear();
    DCT.CLASE_DOCTO = "C";
    DCT.DESCRIPCION = "Cédula de ciudadanía";
    Put(DCT);
    TCOT.Clear();
    TCOT.TIPO_COTIZANTE = "01";
    TCOT.DESCRIPCION = "Dependiente";
    Put(TCOT);
    OFN.Clear();
    OFN.PERFIL = "MESERO";
    OFN.DESCRIPCION = "Mesero";
    Put(OFN);
    auto contract = [](const char* code, const char* vence, int days) {
      CTB.Clear();
      CTB.TP_CONTR = code;
      CTB.DESCRIPCION = code;
      CTB.VENCE = vence;
      CTB.DIAS_PRUEBA = days;
      Put(CTB);
    };
    contract("FI", "S", 60);
    contract("IN", "N", 60);
    OFI.Clear();
    OFI.OFICIO = "25";
    OFI.DESCRIPCION = "Contador";
    Put(OFI);
    CCF.Clear();
    CCF.CDG_CCF = "10";
    CCF.NOMBRE = "Compensar";
    Put(CCF);
    NOM.Clear();
    NOM.TIPO_NOM = "Q";
    NOM.CLASE_NOM = "01";
    NOM.DESCRIPCION = "Quincenal";
    NOM.BANCO = "07";
    NOM.SUCURSAL = "01";
    NOM.CTA_BCO = "900123";
    Put(NOM);
    CNM.Clear();
    CNM.CLASE_NOM = "01";
    CNM.DESCRIPCION = "Administrativa";
    Put(CNM);
    TUR.Clear();
    TUR.TURNO = "D";
    TUR.DESCRIPCION = "Diurno";
    Put(TUR);
    HOR.Clear();
    HOR.HORARIO = "N";
    HOR.DESCRIPCION = "Normal";
    Put(HOR);
    TVA.Clear();
    TVA.CLASE_VAC = "G";
    TVA.DESCRIPCION = "General";
    Put(TVA);
    REL.Clear();
    REL.REL_LABORAL = "L50";
    REL.DESCRIPCION = "Ley 50";
    Put(REL);
    RSI.Clear();
    RSI.REL_SINDICAL = "NS";
    RSI.DESCRIPCION = "No sindicalizado";
    Put(RSI);
    FPF.Clear();
    FPF.FORMAPAGO = "EF";
    FPF.DESCRIPCION = "Efectivo";
    FPF.IND_BANCO = "N";
    Put(FPF);
    FPF.Clear();
    FPF.FORMAPAGO = "TR";
    FPF.DESCRIPCION = "Transferencia";
    FPF.IND_BANCO = "S";
    FPF.MULT_CTAS = "0";
    Put(FPF);
    BCO.Clear();
    BCO.BANCO = "07";
    BCO.NOMBRE = "Bancolombia";
    Put(BCO);
    PFS.Clear();
    PFS.IDPROFESION = 12;
    PFS.PROFESION = "Contador Público";
    Put(PFS);
    TNM.Clear();
    TNM.TIPO_NOM = "Q";
    TNM.DESCRIPCION = "Quincenal";
    TNM.HORS_POR_MES = 240;
    TNM.HRS_DIA = 8;
    TNM.DIAS_P = 15;
    Put(TNM);
    // The structure: cost centres kept in general, divisions per company,
    // both in use for the employee table.
    Level("Ccosto", "CCOSTO", 0);
    Level("Division", "DIVISION", 1);
    DTS.Clear();
    DTS.INDICE = "CCOSTO";
    DTS.CODIGO = "100";
    DTS.DESCRIPCION = "Administración";
    Put(DTS);
    DTX.Clear();
    DTX.COMPANIA = "01";
    DTX.INDICE = "DIVISION";
    DTX.CODIGO = "ADM";
    DTX.DESCRIPCION = "Administrativa";
    Put(DTX);
  }

  // A structure level with its code, and whether the employee table uses it
  // (through the field of the same name).
  static void Level(const std::string& name, const std::string& code, int per_company, bool in_use = true,
                    const std::string& field = "") {
    DTR.Clear();
    DTR.CLASIFICA = name;
    DTR.INDICE = code;
    DTR.IND_CIA = static_cast<uint8_t>(per_company);
    Put(DTR);
    static short order = 0;
    DTRT.Clear();
    DTRT.TABLA = "EMP";
    DTRT.CLASIFICA = name;
    DTRT.CAMPO = "EMP." + (field.empty() ? code : field);
    DTRT.ORDEN = ++order;
    DTRT.SELECCION = static_cast<uint8_t>(in_use ? 1 : 0);
    Put(DTRT);
  }
  // A general value of a level (by its code) and one kept per company.
  static void Value(const std::string& level, const std::string& code, const std::string& description) {
    DTS.Clear();
    DTS.INDICE = level;
    DTS.CODIGO = code;
    DTS.DESCRIPCION = description;
    Put(DTS);
  }

  // Runs a statement on the test's database.
  static void Execute(const std::string& sql) {
    data::Statement st(data::Connection::Main());
    ASSERT_TRUE(st.Run(sql)) << sql << ": " << st.error().message;
  }

  // A parameter of the installation, as LEERVSV will answer it.
  static void Parameter(const std::string& key, const std::string& value) {
    VSV.Clear();
    VSV.VARIABLE = key;
    bool stored = VSV.TryFetch(VSV.VSVLLAVE) == 0;
    VSV.VALOR = value;
    VSV.TIPO = "Alfanumerica";
    if (stored)
      ASSERT_EQ(VSV.Update(), 0) << VSV.FileError();
    else
      Put(VSV);
  }

  // An employee already on file, with his payroll and division.
  static void AddEmployee(const std::string& code, const std::string& document, const std::string& surname = "Pérez") {
    EMP.Clear();
    EMP.EMPLEADO = code;
    EMP.DOCTO_IDENT = document;
    EMP.APELLIDO = surname;
    EMP.NOMBRE = "Ana";
    EMP.TIPO_NOM = "Q";
    EMP.CLASE_NOM = "01";
    EMP.DIVISION = "ADM";
    EMP.F_INGRESO = DATE(1, 10, 2020);
    EMP.F_ANTIGUEDAD = DATE(1, 10, 2020);
    EMP.JORNADA = "C";
    EMP.COMPANIA = "01";
    Put(EMP);
  }
  // The employee's row in the EMP buffer, as the browse leaves it before a change or a view.
  static void Load(const std::string& code) {
    EMP.Clear();
    EMP.EMPLEADO = code;
    ASSERT_EQ(EMP.TryFetch(EMP.EMPLLAVE), 0) << code;
  }
  // The employee's row as stored, in the second buffer (A_EMP); false when there is none.
  static bool Stored(const std::string& code) {
    A_EMP.Clear();
    A_EMP.EMPLEADO = code;
    return A_EMP.TryFetch(A_EMP.EMPLLAVE) == 0;
  }

  // Opens the form as the browse does and answers GLOBALRESPONSE.
  static int Open(int request, const std::string& mode = "") {
    if (request == kInsertRecord) EMP.Clear();
    GLOBALREQUEST = request;
    XPER_FRMEMP(mode);
    return GLOBALRESPONSE;
  }

  static std::string Shown(Date d) { return CLIP(FORMAT(d, "@d6.")); }

  // Types the payroll type "Q" on a new employee: the payroll is fetched with
  // the class the form holds, none yet, so the payrolls' lookup opens and the
  // clerk chooses "Q" "01".
  static void ChoosePayroll(ui::ScriptedDisplay& d, const std::string& form = "Registro de Empleados") {
    d.In(form).Type("?EMP:TIPO_NOM", "Q");
    d.In("Nóminas").ChooseRow("?Browse:1", 1).Press("?Select");
  }
};

}  // namespace kper::testing
