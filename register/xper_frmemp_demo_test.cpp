// The employee form on the demo data, as a clerk meets it from the employee
// browse: a change of a stored employee and a new one are saved, with the
// structure levels, the hierarchy and the payment forms the demo data holds.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/demo_data.h"
#include "platform/classlib/globals.h"
#include "platform/data/testing/test_database.h"
#include "platform/runtime/paths.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/scripted_display.h"
#include "register/structure_fields.h"
#include "register/xper_frmemp.h"

namespace kper {
namespace {

namespace fs = std::filesystem;
using ui::ScriptedDisplay;

const char* kForm = "Registro de Empleados";

class DemoFormTest : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    ResetGlobals();
    folder_ = fs::temp_directory_path() / ("kper-demo-form-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    SetDataFolder(folder_);
    std::string error;
    ASSERT_TRUE(demo::InsertDemoData(&error)) << error;
    testing::SecuritySetup().Admin("ADMIN");
    GLO.USUARIO = "ADMIN";
    GLO.COMPANIA = demo::kCompany;
    GLO.CIAUSR = demo::kCompany;
    // What the employee browse leaves when it opens: the settings row, the hierarchy.
    VSY.Clear();
    ASSERT_EQ(VSY.SQL("SELECT * FROM VSY"), 0);
    ASSERT_EQ(VSY.Next(), 0);
    LoadOrgHierarchyQueue();
  }
  void TearDown() override {
    SetDataFolder("");
    fs::remove_all(folder_);
    DatabaseTest::TearDown();
  }
  static void Stored(const std::string& code) {
    A_EMP.Clear();
    A_EMP.EMPLEADO = code;
    ASSERT_EQ(A_EMP.TryFetch(A_EMP.EMPLLAVE), 0) << code;
  }
  fs::path folder_;
};

TEST_F(DemoFormTest, AStoredEmployeeIsChangedAndSaved) {
  for (const char* code : {"1005", "1027", "1011"}) {  // a principal, integral salary, an apprentice
    SCOPED_TRACE(code);
    EMP.Clear();
    EMP.EMPLEADO = code;
    ASSERT_EQ(EMP.TryFetch(EMP.EMPLLAVE), 0);
    ScriptedDisplay d;
    d.In(kForm).Type("?EMP:TELEFONO", "601 5550000").Press("?OK");
    GLOBALREQUEST = kChangeRecord;
    XPER_FRMEMP("");
    EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_TRUE(d.messages().empty()) << d.messages()[0].text;
    Stored(code);
    EXPECT_EQ(A_EMP.TELEFONO.str(), "601 5550000");
  }
}

TEST_F(DemoFormTest, ANewEmployeeIsPlacedInTheOrganisationAndSaved) {
  ScriptedDisplay d;
  d.In(kForm)
      .Type("?EMP:EMPLEADO", "2001")
      .Type("?EMP:DOCTO_IDENT", "1030999888")
      .Type("?EMP:APELLIDO", "Quiroga Mesa")
      .Type("?EMP:NOMBRE", "Elena")
      .Type("?EMP:F_INGRESO", "01.03.2025")
      .Type("?EMP:CIUDAD", "11001")
      .Type("?EMP:TP_CONTR", "IN")
      .Type("?EMP:DIVISION", "BOG")
      .Type("?EMP:CCOSTO", "1000")
      .Expect("?EMP:GRUPO", "ADM")  // the one group of the cost centre
      .Expect("?LOC:EMPGRUPO", "ADM Administración y finanzas")
      .Type("?EMP:DPTO", "FIN")
      .Type("?EMP:AREA", "03")
      .Type("?EMP:OFICIO", "AUXADM")
      .Type("?EMP:TIPO_NOM", "Q");
  d.In("Nóminas").ChooseRow("?Browse:1", 1).Press("?Select");
  d.In(kForm)
      .Type("?EMP:CLASE_VAC", "1")
      .Type("?EMP:FORMAPAGO", "EFE")
      .Press("?OK");
  GLOBALREQUEST = kInsertRecord;
  EMP.Clear();
  XPER_FRMEMP("");
  EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  Stored("2001");
  EXPECT_EQ(A_EMP.GRUPO.str(), "ADM");
  EXPECT_EQ(A_EMP.DIVISION.str(), "BOG");
  EXPECT_EQ(A_EMP.REL_LABORAL.str(), "LEY50");
  EXPECT_EQ(A_EMP.FCH_L50, DATE(3, 1, 2025));
}

}  // namespace
}  // namespace kper
