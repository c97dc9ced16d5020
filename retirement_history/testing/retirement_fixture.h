// A fresh database as the complementary-data menu leaves it for the
// retirement history: the administrator logged in as user and company "01",
// the system settings row with its vacation handling, a payroll type of 240
// hours a month (8 a day, 15 days a period), the employee "0001" with his
// record filled in, in the database, in the EMP buffer and in the header
// globals, the catalogues his codes are checked against, and the request and
// response globals cleared.
//
//   class MyTest : public testing::RetirementFixture {};
//   TEST_F(MyTest, Something) { Logged("MEFT");  ...  KPER_BRWMEFT_EMR(); }
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/classlib/globals.h"
#include "platform/data/testing/test_database.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/window.h"

namespace kper::testing {

class RetirementFixture : public DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    ResetGlobals();
    SecuritySetup().Admin("ADMIN");
    GLO.USUARIO = "ADMIN";
    GLO.COMPANIA = "01";
    GLO.CIAUSR = "01";
    VSY.Clear();
    VSY.IDVSY = 1;
    VSY.MNJ_VACACIONES = "E";
    VSY.REL_INTEGRAL = "INT";
    VSY.REL_LEY50 = "L50";
    VSY.FACTOR_PREST = 70;
    Put(VSY);
    TNM.Clear();
    TNM.TIPO_NOM = "01";
    TNM.DESCRIPCION = "Quincenal";
    TNM.HORS_POR_MES = 240;
    TNM.HRS_DIA = 8;
    TNM.DIAS_P = 15;
    Put(TNM);
    NOM.Clear();
    NOM.TIPO_NOM = "01";
    NOM.CLASE_NOM = "01";
    NOM.DESCRIPCION = "Administrativa";
    Put(NOM);
    SeedCatalogues();
    AddEmployee("0001", "PEÑA GÓMEZ", "José", "79123456");
    CurrentEmployee("0001");
    GLOBALREQUEST = kNoRequest;
    GLOBALRESPONSE = kNoRequest;
  }

  // One row or two of each catalogue the form's codes are checked against,
  // among them every code the employee's record holds.
  static void SeedCatalogues() {
    Put(CIU, {{"CIUDAD", "11001"}, {"DEPARTAMENTO", "11"}, {"NOMBRE", "Bogotá"}});
    Put(CIU, {{"CIUDAD", "05001"}, {"DEPARTAMENTO", "05"}, {"NOMBRE", "Medellín"}});
    Put(BRR, {{"DEPARTAMENTO", "11"}, {"CIUDAD", "11001"}, {"BARRIO", "CH"}, {"NOMBRE", "Chapinero"}});
    Put(DCT, {{"CLASE_DOCTO", "C"}, {"DESCRIPCION", "Cédula"}});
    Put(TCOT, {{"TIPO_COTIZANTE", "01"}, {"DESCRIPCION", "Dependiente"}});
    Put(OFN, {{"PERFIL", "MESERO"}, {"DESCRIPCION", "Mesero"}});
    Put(CTB, {{"TP_CONTR", "INDF"}, {"VENCE", "N"}, {"DIAS_PRUEBA", "60"}});
    Put(OFI, {{"OFICIO", "25"}, {"DESCRIPCION", "Contador"}});
    Put(CCF, {{"CDG_CCF", "10"}, {"NOMBRE", "Compensar"}});
    Put(TUR, {{"TURNO", "D"}, {"DESCRIPCION", "Diurno"}});
    Put(HOR, {{"HORARIO", "N"}, {"DESCRIPCION", "Normal"}});
    Put(TVA, {{"CLASE_VAC", "01"}, {"DESCRIPCION", "General"}});
    Put(REL, {{"REL_LABORAL", "L50"}, {"DESCRIPCION", "Ley 50"}});
    Put(RSI, {{"REL_SINDICAL", "NS"}, {"DESCRIPCION", "No sindicalizado"}});
    Put(FPF, {{"FORMAPAGO", "EF"}, {"DESCRIPCION", "Efectivo"}, {"IND_BANCO", "N"}});
    Put(FPF, {{"FORMAPAGO", "TR"}, {"DESCRIPCION", "Transferencia"}, {"IND_BANCO", "S"}, {"MULT_CTAS", "0"}});
    Put(BCO, {{"BANCO", "07"}, {"NOMBRE", "Bancolombia"}});
    Put(BCU, {{"BANCO", "07"}, {"SUCURSAL", ""}});  // the bank as a whole, for no branch
    Put(CPR, {{"TIPO_NOM", "01"}, {"CLASE_NOM", "01"}, {"ANO", "2024"}, {"MES", "7"}, {"PERIODO", "1"}});
    // A period in the year a new row is primed with.
    Put(CPR, {{"TIPO_NOM", "01"}, {"CLASE_NOM", "01"}, {"ANO", std::to_string(YEAR(TODAY()))}, {"MES", "1"},
              {"PERIODO", "1"}});
    Put(MTR, {{"MOT_RETIRO", "01"}, {"DESCRIPCION", "Renuncia"}});
    Put(ESV, {{"EMP_SS", "ADM01"}, {"SUCURSAL", "B1"}, {"SERVICIO", "01"}});
    Put(CTR, {{"CODIGO_CT", "1"}, {"DESCRIPCION", "Riesgo I"}});
    Put(FNC, {{"FONDO", "01"}, {"DESCRIPCION", "Porvenir"}});
    Put(FNC, {{"FONDO", "07"}, {"DESCRIPCION", "Protección"}});
  }

  static void Put(data::TableBuffer& t) { ASSERT_EQ(t.Insert(), 0) << t.label() << " " << t.FileError(); }
  // A row of fields given by name: Put(SER, {{"SERVICIO", "01"}, {"CLASE", "S"}}).
  static void Put(data::TableBuffer& t, const std::vector<std::pair<std::string, std::string>>& fields) {
    t.Clear();
    for (const auto& [name, value] : fields) {
      int f = t.info().FieldIndex(name);
      ASSERT_GE(f, 0) << t.label() << " has no " << name;
      t.SetValue(f, data::Value::Text(Utf8ToCp1252(value)));
    }
    Put(t);
  }

  // An employee of payroll 01/01 with the fields a retirement row copies.
  static void AddEmployee(const char* code, const char* surnames, const char* names, const char* document) {
    EMP.Clear();
    EMP.EMPLEADO = code;
    EMP.APELLIDO = surnames;
    EMP.NOMBRE = names;
    EMP.DOCTO_IDENT = document;
    EMP.CLASE_DOCTO = "C";
    EMP.TIPO_NOM = "01";
    EMP.CLASE_NOM = "01";
    EMP.ESTADO = " ";
    EMP.SEXO = "M";
    EMP.F_INGRESO = Date(79000);
    EMP.F_ANTIGUEDAD = Date(79000);
    EMP.TP_CONTR = "INDF";
    EMP.JORNADA = "C";
    EMP.CLASE_VAC = "01";
    EMP.CCOSTO = "100";
    EMP.CIUDAD = "11001";
    EMP.COMPANIA = "01";
    EMP.CAMPO_91 = "X91";
    EMP.USUARIO = "OTRO";
    EMP.F_ACTUALIZA_DATE = Date(80000);
    EMP.F_ACTUALIZA_TIME = Time(3600001);
    Put(EMP);
  }

  // The employee the menu opens its windows for: his record in EMP, his code
  // and name in the header globals.
  static void CurrentEmployee(const char* code) {
    EMP.Clear();
    EMP.EMPLEADO = code;
    ASSERT_EQ(EMP.TryFetch(EMP.EMPLLAVE), 0) << code;
    GLO.EMPLEADO = EMP.EMPLEADO;
    GLO.E_D = EMP.EMPLEADO;
    GLO.NOMBRE = CLIP(EMP.APELLIDO.str()) + " " + CLIP(EMP.NOMBRE.str());
  }

  // A retirement row of the employee, as the form makes them.
  static void AddRow(const char* employee, Date retired, const char* original = "", const char* company = "01") {
    MEFT.Clear();
    MEFT.EMPLEADO = employee;
    MEFT.APELLIDO = "PEÑA GÓMEZ";
    MEFT.NOMBRE = "José";
    MEFT.TIPO_NOM = "01";
    MEFT.CLASE_NOM = "01";
    MEFT.ESTADO = "R";
    MEFT.CLASE_VAC = "01";
    MEFT.TIPO = "ADDEMR";
    MEFT.MODULO = "KPER";
    MEFT.F_RETIRO = retired;
    MEFT.FECHA = retired;
    MEFT.IDEMPLEADOOR = original;
    MEFT.COMPANIA = company;
    Put(MEFT);
  }

  // A parameter of the installation, as LEERVSV will answer it.
  static void Parameter(const std::string& key, const std::string& value) {
    VSV.Clear();
    VSV.VARIABLE = key;
    bool stored = VSV.TryFetch(VSV.VSVLLAVE) == 0;
    VSV.VALOR = Utf8ToCp1252(value);
    VSV.TIPO = "Alfanumerica";
    if (stored)
      ASSERT_EQ(VSV.Update(), 0) << VSV.FileError();
    else
      Put(VSV);
  }

  // The table's changes go to the audit log.
  static void Logged(const std::string& label) { SecuritySetup().TableSettings(label, "LOG" + label, ' ', ' ', ' '); }

  // The cells of a list's column, top to bottom, as the clerk reads them.
  static std::vector<std::string> Column(ui::Window& w, int column, const char* list = "?BROWSE:1") {
    const ui::Control& c = *w.Find(list);
    std::vector<std::string> out;
    for (std::size_t row = 0; c.source && row < c.source->Rows(); ++row)
      out.push_back(CLIP(ui::FormatCell(c, row, column)));
    return out;
  }
};

}  // namespace kper::testing
