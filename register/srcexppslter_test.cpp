// The export of a new employee against a second database of the test's kind,
// reached through the settings files as an installation reaches it.
#include "register/srcexppslter.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/data/schema.h"
#include "platform/data/testing/test_database.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/paths.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/all.h"
#include "platform/suite/tables/un_impotercgene.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOk = "Proceso Terminado Satisfactoriamente|Ok";
constexpr const char* kNoOwner = "Errores al Obtener String de Conexion a BD de PSL. Se Cancela Exportacion|Error";
constexpr const char* kNoOpen = "Errores al Abrir Conexion a BD de PSL. Se Cancela Exportacion|Error";
constexpr const char* kFailed = "Proceso Terminado con Errores|Error";

// Gives each test a fresh data folder, an empty outside import table and one employee, 0001, whose
// city and department lead to a country. SetUp leaves the settings files unwritten, so a test that
// calls Owner beforehand decides where the export finds its connection.
class ExportTest : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    ResetGlobals();
    // The process id in the name keeps two test processes running at once out of each other's
    // settings and trace files; remove_all clears what an earlier process with the same id may
    // have left.
    folder_ = fs::temp_directory_path() / ("kper-psl-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    SetDataFolder(folder_);
    psl_ = testing::SecondDatabase("psl");
    // The outside database holds its own import table.
    ASSERT_TRUE(outside_.Open(psl_)) << outside_.error().message;
    std::string error;
    ASSERT_TRUE(data::CreateTables(outside_, {&UN_IMPOTERCGENE_Table::Info()}, &error)) << error;
    GLO.COMPANIA = "01";
    // Q and 1 are joined into the suffix that later tests use: settings entry CIAQ1 and variable
    // Kexp:CompaniaPSLQ1.
    GLO.TIPO_NOM = "Q";
    GLO.CLASE_NOM = "1";
    CIU.Clear();
    // Country is reached in two steps: city 11001 gives department 11, and department 11 gives
    // country 169. Both rows must be there for the expected ITGPAIS.
    CIU.CIUDAD = "11001";
    CIU.DEPARTAMENTO = "11";
    ASSERT_EQ(CIU.Insert(), 0);
    DEP.Clear();
    DEP.DEPARTAMENTO = "11";
    DEP.PAIS = "169";
    ASSERT_EQ(DEP.Insert(), 0);
    EMP.Clear();
    EMP.EMPLEADO = "0001";
    // A surname of several words, so that the cut at the first blank shows: PEÑA goes to one
    // column and DE LA CRUZ to the other.
    EMP.APELLIDO = "PEÑA DE LA CRUZ";
    EMP.NOMBRE = "ANA MARÍA";
    EMP.DOCTO_IDENT = "52123456";
    EMP.CLASE_DOCTO = "CC";
    EMP.CIUDAD = "11001";
    // The address has 38 characters, 8 more than the 30 expected in ITGDIRELINE1.
    EMP.DIRECCION = "Carrera 7 # 71-21 Torre B Oficina 1402";
    EMP.TELEFONO = "6013214567";
    EMP.CELULAR = "3001234567";
    EMP.E_MAIL = "ana@empresa.co";
    ASSERT_EQ(EMP.Insert(), 0);
  }
  void TearDown() override {
    outside_.Close();
    SetDataFolder("");
    fs::remove_all(folder_);
    DatabaseTest::TearDown();
  }
  // Writes one settings entry into KVF.INI unless the caller names another file, as the company
  // file cases do.
  void Owner(const std::string& section, const std::string& entry, const std::string& value,
             const char* file = ".\\KVF.INI") {
    ASSERT_TRUE(PUTINI(section, entry, value, file));
  }
  // The rows of the outside table, read on the test's own connection.
  long OutsideRows() {
    data::Statement st(outside_);
    // A failed query gives -1, which cannot be mistaken for the 0 or 1 rows the tests expect.
    if (!st.Run("SELECT COUNT(*) FROM UN_IMPOTERCGENE") || !st.Fetch()) return -1;
    return static_cast<long>(st.Get(1, data::Value::Type::kInt).i);
  }
  std::string Trace() const {
    // Before the first trace line there is no file to open, and the result is then an empty text.
    std::ifstream in(folder_ / "RRU.TXT");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path folder_;
  std::string psl_;
  data::Connection outside_;
};

TEST_F(ExportTest, ANewEmployeeIsAddedAsAThirdPartyOfTheOutsideDatabase) {
  Owner("PSL", "COMPANIA", psl_);
  ui::ScriptedDisplay d;  // nothing is shown
  EXPECT_EQ(SRCEXPPSLTER("0001"), kOk);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLO.TREG, 100);
  ASSERT_EQ(OutsideRows(), 1);

  // The row is read back through the fixture's connection, not the one the export opened, so the
  // global buffer must be pointed there before the fetch.
  UN_IMPOTERCGENE.SetConnection(&outside_);
  UN_IMPOTERCGENE.Clear();
  // The primary key is fetched with consecutive 0, the number the exported row carries.
  UN_IMPOTERCGENE.ITGCONSECUTIVO = 0;
  ASSERT_EQ(UN_IMPOTERCGENE.TryFetch(UN_IMPOTERCGENE.PK_UN_IMPOTERCGENE), 0) << UN_IMPOTERCGENE.FileError();
  char control[16];
  // Year and month of today: a run in March 2024 expects "TER202403", nine characters and the
  // terminator within the 16 reserved. A run that passes midnight at the end of a month can see
  // two different values.
  std::snprintf(control, sizeof control, "TER%04d%02d", YEAR(TODAY()), MONTH(TODAY()));
  EXPECT_EQ(CLIP(UN_IMPOTERCGENE.ITGCONTROL.str()), control);
  EXPECT_EQ(CLIP(UN_IMPOTERCGENE.ITGOPERACION.str()), "C");
  EXPECT_EQ(CLIP(UN_IMPOTERCGENE.ITGCOMPANIA.str()), "01");  // the parameter's default
  EXPECT_EQ(CLIP(UN_IMPOTERCGENE.ITGCODITERCE.str()), "52123456");
  // The employee's document class CC arrives as the single letter C.
  EXPECT_EQ(CLIP(UN_IMPOTERCGENE.ITGTIPOIDEN.str()), "C");
  EXPECT_EQ(CLIP(UN_IMPOTERCGENE.ITGRAZOSOCI.str()), "PEÑA");
  EXPECT_EQ(CLIP(UN_IMPOTERCGENE.ITGSEGUAPEL.str()), "DE LA CRUZ");
  EXPECT_EQ(CLIP(UN_IMPOTERCGENE.ITGNOMBRE.str()), "ANA MARÍA");
  EXPECT_EQ(CLIP(UN_IMPOTERCGENE.ITGDIRELINE1.str()), "Carrera 7 # 71-21 Torre B Ofic");  // cut at 30
  EXPECT_EQ(CLIP(UN_IMPOTERCGENE.ITGDIRELINE2.str()), "");
  EXPECT_EQ(CLIP(UN_IMPOTERCGENE.ITGTELEFONO2.str()), "3001234567");
  EXPECT_EQ(CLIP(UN_IMPOTERCGENE.ITGTIPOPROV.str()), "NOMIN");
  EXPECT_EQ(CLIP(UN_IMPOTERCGENE.ITGMONENEGOPROV.str()), "PESOC");
  EXPECT_EQ(CLIP(UN_IMPOTERCGENE.ITGPAIS.str()), "169");
  EXPECT_EQ(CLIP(UN_IMPOTERCGENE.ITGDEPARTAMEN.str()), "11");
  EXPECT_EQ(UN_IMPOTERCGENE.ITGCLIEDESD_DATE, DATE(1, 1, 1900));
  EXPECT_EQ(UN_IMPOTERCGENE.ITGULTICAMBCUPOCLIE_DATE, TODAY());
  EXPECT_EQ(UN_IMPOTERCGENE.ITGCUPOASIGCLIE.value(), 0.0);

  EXPECT_EQ(Trace(), "Crear Datos en Tabla UN_IMPOTERCGENE EMPLEADO 0001\n");
  // The options entry exists after the first export, with its default.
  EXPECT_EQ(GETINI("PSL", "OPCIONES", "(none)", ".\\KVF.INI"), "/TRUSTEDCONNECTION = TRUE");
}

TEST_F(ExportTest, ACityOutsideTheCatalogueLeavesTheCountryBlank) {
  Owner("PSL", "COMPANIA", psl_);
  // EMP still holds the row inserted by SetUp, so the update changes just its city. No CIU row
  // exists for 99001, yet the department is still expected as 99, the first two digits of the city
  // code.
  EMP.CIUDAD = "99001";
  ASSERT_EQ(EMP.Update(), 0);
  EXPECT_EQ(SRCEXPPSLTER("0001"), kOk);
  UN_IMPOTERCGENE.SetConnection(&outside_);
  UN_IMPOTERCGENE.Clear();
  ASSERT_EQ(UN_IMPOTERCGENE.TryFetch(UN_IMPOTERCGENE.PK_UN_IMPOTERCGENE), 0);
  EXPECT_EQ(CLIP(UN_IMPOTERCGENE.ITGPAIS.str()), "");
  EXPECT_EQ(CLIP(UN_IMPOTERCGENE.ITGDEPARTAMEN.str()), "99");
}

TEST_F(ExportTest, AConnectionThatIsMissingOrRefusedCancelsTheExportUnseen) {
  ui::ScriptedDisplay d;
  // No settings entry has been written yet, so the export stops before it has anything to open.
  EXPECT_EQ(SRCEXPPSLTER("0001"), kNoOwner);
  // A refused connection string holds a password: it is shown nowhere.
  const std::string refused = "Driver=NoSuchDriver;Server=psl.example;Uid=contable;Pwd=Secreta-123;";
  Owner("PSL", "COMPANIA", refused);
  EXPECT_EQ(SRCEXPPSLTER("0001"), kNoOpen);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_TRUE(d.messages().empty());
  EXPECT_EQ(d.Clipboard().find("Secreta"), std::string::npos);
  EXPECT_EQ(Trace().find("Secreta"), std::string::npos);
  EXPECT_EQ(OutsideRows(), 0);
}

TEST_F(ExportTest, ARefusedRowIsRolledBackAndTheNextExportGoesThrough) {
  Owner("PSL", "COMPANIA", psl_);
  // The outside table numbers nothing itself: a second row with consecutive 0 is refused.
  EXPECT_EQ(SRCEXPPSLTER("0001"), kOk);
  EMP.EMPLEADO = "0002";
  // The buffer still carries the first employee's other fields. With a new employee code and
  // document, the consecutive 0 is what makes the outside table refuse the second row.
  EMP.DOCTO_IDENT = "79000111";
  ASSERT_EQ(EMP.Insert(), 0);
  EXPECT_EQ(SRCEXPPSLTER("0002"), kFailed);
  EXPECT_EQ(OutsideRows(), 1);
  std::string trace = Trace();
  // The text between the two fragments is the database's own error, which varies by driver, so the
  // beginning and the end of the line are checked apart.
  EXPECT_NE(trace.find("Error al Crear Datos en Tabla UN_IMPOTERCGENE "), std::string::npos) << trace;
  EXPECT_NE(trace.find(" EMPLEADO 0002\n"), std::string::npos) << trace;
  // Nothing of the failed run is left open: once the row is out of the way
  // the same employee goes through.
  ASSERT_TRUE(outside_.Execute("DELETE FROM UN_IMPOTERCGENE"));
  EXPECT_EQ(SRCEXPPSLTER("0002"), kOk);
  EXPECT_EQ(OutsideRows(), 1);
  // A missing employee writes no trace line.
  std::string before = Trace();
  EXPECT_EQ(SRCEXPPSLTER("9999"), kFailed);
  EXPECT_EQ(Trace(), before);
}

TEST_F(ExportTest, AnotherWritersLockFailsTheRowWithinASecondAndLeavesNothing) {
  Owner("PSL", "COMPANIA", psl_);
  // Another program of the outside database holds the key being written.
  ASSERT_TRUE(outside_.Begin());
  // A buffer of its own, so that the competing row does not pass through the global
  // UN_IMPOTERCGENE.
  UN_IMPOTERCGENE_Table other("UN_IMPOTERCGENE");
  other.SetConnection(&outside_);
  other.Clear();
  other.ITGOPERACION = "X";
  ASSERT_EQ(other.Insert(), 0) << other.FileError();
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(SRCEXPPSLTER("0001"), kFailed);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_LT(seconds, 4.0);  // the export's own wait, not the connection's default
  // The rollback takes away the competing row. A count of 0 afterwards therefore shows that the
  // failed export left none of its own either.
  outside_.Rollback();
  EXPECT_EQ(OutsideRows(), 0);
  EXPECT_EQ(SRCEXPPSLTER("0001"), kOk);
  EXPECT_EQ(OutsideRows(), 1);
}

// Where the owner text comes from: the per-payroll switch chooses the
// parameter keys unless it is "N", the settings entry only when it is "S".
struct OwnerCase {
  const char* name;
  const char* per_payroll;  // nullptr: never set
  // Which entries the case writes: COMPANIA in section PSL, CIAQ1 in section PSL, and PSL_COMPANIA
  // in section 01 of KVFEMPR.INI.
  bool company_entry, payroll_entry, company_file;
  const char* result;
};

TEST_F(ExportTest, TheOwnerTextFollowsThePerPayrollSwitch) {
  const OwnerCase cases[] = {
      {"plain entry", "N", true, false, false, kOk},
      {"switch unset: the plain entry", nullptr, true, false, false, kOk},
      {"S: the payroll's entry", "S", false, true, false, kOk},
      {"S without a payroll entry: the company file", "S", true, false, true, kOk},
      {"S without either", "S", true, false, false, kNoOwner},
      {"the company file alone", "N", false, false, true, kOk},
  };
  for (const OwnerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture, so the loop undoes the previous one: both settings files, the
    // exported row, whose consecutive 0 would refuse the next, and the switch variable.
    fs::remove(folder_ / "KVF.INI");
    fs::remove(folder_ / "KVFEMPR.INI");
    ASSERT_TRUE(outside_.Execute("DELETE FROM UN_IMPOTERCGENE"));
    VSV.Clear();
    VSV.VARIABLE = "Kexp:VsvPorNom";
    // A fetch result of 0 means the variable exists and can be deleted. With nullptr it is not
    // inserted again, so that case runs with no row at all.
    if (VSV.TryFetch(VSV.VSVLLAVE) == 0) {
      ASSERT_EQ(VSV.Delete(), 0);
    }
    if (c.per_payroll) {
      VSV.Clear();
      VSV.VARIABLE = "Kexp:VsvPorNom";
      VSV.VALOR = c.per_payroll;
      ASSERT_EQ(VSV.Insert(), 0);
    }
    if (c.company_entry) Owner("PSL", "COMPANIA", psl_);
    if (c.payroll_entry) Owner("PSL", "CIAQ1", psl_);
    if (c.company_file) Owner("01", "PSL_COMPANIA", psl_, ".\\KVFEMPR.INI");
    EXPECT_EQ(SRCEXPPSLTER("0001"), c.result);
  }
}

TEST_F(ExportTest, TheCompanyCodeIsReadPerPayrollUnlessTheSwitchIsN) {
  Owner("PSL", "COMPANIA", psl_);
  // Kexp:VsvPorNom is not inserted here. The company comes from the key ending in Q1 and gives 07,
  // where the first test, without such a variable, gets 01.
  VSV.Clear();
  VSV.VARIABLE = "Kexp:CompaniaPSLQ1";
  VSV.VALOR = "07";
  ASSERT_EQ(VSV.Insert(), 0);
  EXPECT_EQ(SRCEXPPSLTER("0001"), kOk);  // the switch blank: the payroll's key
  UN_IMPOTERCGENE.SetConnection(&outside_);
  UN_IMPOTERCGENE.Clear();
  ASSERT_EQ(UN_IMPOTERCGENE.TryFetch(UN_IMPOTERCGENE.PK_UN_IMPOTERCGENE), 0);
  EXPECT_EQ(CLIP(UN_IMPOTERCGENE.ITGCOMPANIA.str()), "07");
}

}  // namespace
}  // namespace kper
