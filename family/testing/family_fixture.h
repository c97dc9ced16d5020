// A fresh database with what the family-group windows expect when the
// complementary-data menu opens them: an administrator logged in, an employee
// in the EMP buffer (and in GLO.EMPLEADO and GLO.NOMBRE), the catalogues the
// dependants' codes refer to, and helpers to put groups, dependants and
// variables in place and read back what the windows wrote.
//
//   class MyTest : public testing::FamilyFixture {};
//   TEST_F(MyTest, Something) { AddGroup("01"); AddDependant("01", "1020304050"); XPER_BRWGRF(); }
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/classlib/globals.h"
#include "platform/data/connection.h"
#include "platform/data/testing/test_database.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/family.h"
#include "platform/suite/tables/mtd.h"
#include "platform/suite/tables/pro.h"
#include "platform/suite/tables/security_tables.h"
#include "platform/suite/tables/system_tables.h"

namespace kper::testing {

class FamilyFixture : public DatabaseTest {
 protected:
  // The employee's surnames are longer than a group's head can hold (20).
  static constexpr const char* kSurnames = "Peña Gómez de la Espriella";
  static constexpr const char* kDocument = "79123456";

  void SetUp() override {
    DatabaseTest::SetUp();
    SecuritySetup().Admin("ADMIN");
    GLO.USUARIO = "ADMIN";
    GLO.INDICEMTD = "";
    EMP.Clear();
    EMP.EMPLEADO = "0001";
    EMP.APELLIDO = kSurnames;
    EMP.NOMBRE = "José Ignacio";
    EMP.DOCTO_IDENT = kDocument;
    EMP.CLASE_DOCTO = "CC";
    Put(EMP);
    GLO.EMPLEADO = EMP.EMPLEADO;
    GLO.NOMBRE = CLIP(EMP.APELLIDO.str()) + " " + CLIP(EMP.NOMBRE.str());
    for (const auto& [code, text] : {std::pair{"C", "Cédula de ciudadanía"}, std::pair{"T", "Tarjeta de identidad"},
                                     std::pair{"R", "Registro civil"}}) {
      DCT.Clear();
      DCT.CLASE_DOCTO = code;
      DCT.DESCRIPCION = text;
      Put(DCT);
    }
    for (const auto& [code, text] : {std::pair{"H", "Hijo(a)"}, std::pair{"C", "Cónyuge"}}) {
      RFM.Clear();
      RFM.PARENTESCO = code;
      RFM.DESCRIPCION = text;
      Put(RFM);
    }
    TET.Clear();
    TET.ESTUDIO = "PRIMARIA";
    TET.DESCRIPCION = "Básica primaria";
    Put(TET);
    for (const auto& [code, text] : {std::pair{"EST", "Estudiante"}, std::pair{"DES", "Desempleado"}}) {
      MTD.Clear();
      MTD.INDICE = "CONDOCUPA";
      MTD.CODIGO = code;
      MTD.DESCRIPCION = text;
      Put(MTD);
    }
  }

  static void Put(data::TableBuffer& t) { ASSERT_EQ(t.Insert(), 0) << t.label() << " " << t.FileError(); }

  static void AddGroup(const char* code, const char* head_surnames = "", const char* head_document = "") {
    GRF.Clear();
    GRF.EMPLEADO = "0001";
    GRF.GRP_FML = code;
    GRF.APL_CAB = head_surnames;
    GRF.IDF_CAB = head_document;
    Put(GRF);
  }
  static void AddDependant(const char* group, const char* document, const char* surnames = "Peña Ruiz",
                           const char* kinship = "H") {
    DEE.Clear();
    DEE.EMPLEADO = "0001";
    DEE.GRP_FML = group;
    DEE.DOCTO_IDENT = document;
    DEE.APELLIDO = surnames;
    DEE.NOMBRE = "Ana";
    DEE.SEXO = "F";
    DEE.GRUPO_RH = "O+";
    DEE.PARENTESCO = kinship;
    DEE.ESTADO = "A";
    Put(DEE);
  }
  // The dependant of that document into the DEE buffer, as the list leaves it.
  static void LoadDependant(const char* document) {
    DEE.Clear();
    DEE.EMPLEADO = "0001";
    DEE.SetFrom(DEE.DEELLAVE);
    while (DEE.Next() == 0)
      if (DEE.DOCTO_IDENT == document) return;
    ADD_FAILURE() << "no dependant " << document;
  }
  static void AddDefinition(const char* name, const char* type, const char* use = "Dependientes",
                            const char* description = "") {
    VGS.Clear();
    VGS.IDVARIABLE = name;
    VGS.USO = use;
    VGS.TIPO = type;
    VGS.DESCRIPCION = *description ? description : name;
    Put(VGS);
  }
  static void AddValue(const char* identifier, const char* name, const char* value, const char* use = "Dependientes") {
    VGSD.Clear();
    VGSD.USO = use;
    VGSD.IDENTIFICADOR = identifier;
    VGSD.IDVARIABLE = name;
    VGSD.DATO = value;
    Put(VGSD);
  }
  // Every value row of an identifier, "name=value" in key order ("name=" for a blank value).
  static std::string Values(const char* identifier) {
    std::string out;
    VGSD.Clear();
    VGSD.IDENTIFICADOR = identifier;
    VGSD.SetFrom(VGSD.VGSDIDENTIFICADOR);
    while (VGSD.Next() == 0 && VGSD.IDENTIFICADOR == identifier)
      out += (out.empty() ? "" : " ") + VGSD.IDVARIABLE.str() + "=" + CLIP(VGSD.DATO.str());
    return out;
  }
  // The definitions of the dependants' use, "name/description/type/default" in key order.
  static std::string Definitions() {
    std::string out;
    VGS.Clear();
    VGS.SetFrom(VGS.VGSIDVARIABLE);
    while (VGS.Next() == 0)
      if (VGS.USO == "Dependientes")
        out += (out.empty() ? "" : " ") + VGS.IDVARIABLE.str() + "/" + VGS.DESCRIPCION.str() + "/" + VGS.TIPO.str() +
               "/" + CLIP(VGS.DATO_DF.str());
    return out;
  }

  // The writes of one statement kind on a table refused by the database from
  // now on, as a failing disk or a constraint of the installation would.
  static void RefuseWrites(const std::string& table, const std::string& operation) {
    const std::string trigger = "REFUSE_" + table + "_" + operation;
    if (TestDatabaseKind() == "postgres") {
      Exec("CREATE FUNCTION " + trigger + "() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
           "LANGUAGE plpgsql");
      Exec("CREATE TRIGGER " + trigger + " BEFORE " + operation + " ON " + table + " FOR EACH ROW EXECUTE FUNCTION " +
           trigger + "()");
    } else {
      Exec("CREATE TRIGGER " + trigger + " BEFORE " + operation + " ON " + table +
           " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
  }
  static void Exec(const std::string& sql) {
    data::Statement st(data::Connection::Main());
    ASSERT_TRUE(st.Run(sql)) << sql << ": " << st.error().message;
  }

  struct LogRow {
    int action;
    std::string table, image;
  };
  // Every audit entry, in the order written.
  static std::vector<LogRow> Log() {
    std::vector<LogRow> rows;
    EXPECT_EQ(KVFLOG.Open(), 0);
    KVFLOG.Set(KVFLOG.KVFLOGLLAVE);
    while (KVFLOG.Next() == 0)
      rows.push_back(LogRow{KVFLOG.ACCION, KVFLOG.ARCHIVO.str(),
                            std::string(reinterpret_cast<const char*>(KVFLOG.IMAGEN.data()),
                                        static_cast<std::size_t>(KVFLOG.LONGITUD.value()))});
    KVFLOG.Close();
    return rows;
  }
};

}  // namespace kper::testing
