/*
 * Checks the library from the outside, against a test database. A typical test writes rows through
 * the shared record buffers (VSV, TNM, HSL, DTR and others), calls one operation, then compares
 * its answer, the buffer it left and the rows counted by SQL. Many operations answer partly
 * through a buffer, so what a call leaves must be read before another call or helper uses that
 * buffer again. Several tests first put a leftover value in a buffer, queue or global, so that a
 * blank or zero found afterwards can only come from the call. The check digit needs no database
 * and is tested without the fixture.
 */
#include "platform/suite/liquidation/kliq.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/connection.h"
#include "platform/data/testing/test_database.h"
#include "platform/runtime/picture.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/hsl.h"
#include "platform/suite/tables/liquidation_tables.h"
#include "platform/suite/tables/structure.h"
#include "platform/suite/tables/system_tables.h"
#include "platform/suite/tables/tnm.h"
#include "platform/suite/tables/work_tables.h"

namespace kper {
namespace {

using data::Connection;
using testing::CountRows;

// The helpers write through the calling thread's own record buffers and leave their row there, so
// a test that needs a buffer empty clears it after its last helper call. An ASSERT inside a void
// helper leaves only that helper: the failure is reported, but the test body goes on.
class KliqTest : public kper::testing::DatabaseTest {
 protected:
  void SetUp() override {
    // The base set-up runs first. GLO.MODULO, for one, is a single value for the whole process, so
    // a name set by one test could otherwise be met by the next.
    DatabaseTest::SetUp();
    ResetGlobals();
  }

  static void Exec(const std::string& sql) {
    ASSERT_TRUE(Connection::Main().Execute(sql)) << sql << ": " << Connection::Main().error().message;
  }

  static void AddVsv(const std::string& key, const std::string& value) {
    VSV.Clear();
    VSV.VARIABLE = key;
    VSV.TIPO = "Alfanumerica";
    VSV.VALOR = value;
    ASSERT_EQ(0, VSV.Insert()) << VSV.FileError();
  }

  static void AddTnm(const std::string& type, double per_month, double per_day, double days) {
    TNM.Clear();
    TNM.TIPO_NOM = type;
    TNM.DESCRIPCION = "Nómina " + type;
    TNM.HORS_POR_MES = per_month;
    TNM.HRS_DIA = per_day;
    TNM.DIAS_P = days;
    ASSERT_EQ(0, TNM.Insert()) << TNM.FileError();
  }

  // A salary row of `employee`; answers its consecutive.
  static int32_t AddHsl(const std::string& employee, double salary) {
    HSL.Clear();
    HSL.EMPLEADO = employee;
    HSL.F_AUMENTO = Date(80000);
    HSL.SALARIO = salary;
    HSL.TPSALARIO = "N";
    // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
    // CNSHSL is not set by this helper: it is read back from the buffer after the insert, and
    // tests put it in EMP.CNSHSL as the link to this row.
    EXPECT_EQ(0, HSL.Insert()) << HSL.FileError();
    return HSL.CNSHSL;
  }

  static void AddLevel(const std::string& name, const std::string& code, int per_company) {
    DTR.Clear();
    DTR.CLASIFICA = name;
    DTR.INDICE = code;
    // This flag decides where O_TRAEDST_DTX looks up a value of the level: DTX when it is 1, DTS
    // when it is 0.
    DTR.IND_CIA = static_cast<uint8_t>(per_company);
    ASSERT_EQ(0, DTR.Insert()) << DTR.FileError();
  }
};

// ---- parameters

TEST_F(KliqTest, LeervsvStoresTheDefaultOnceAndThenAnswersTheStoredValue) {
  EXPECT_EQ("N", LEERVSV("Kper:TipMotivo", 0, "Tipo de Motivo para historia laboral ", "Alfanumerica", "N"));
  // The row is cleared and fetched again by its key, so the checks below see what the table holds
  // and not what the call happened to leave in the buffer.
  VSV.Clear();
  VSV.VARIABLE = "Kper:TipMotivo";
  ASSERT_EQ(0, VSV.TryFetch(VSV.VSVLLAVE));
  // The description was passed with a trailing blank and is expected back without it.
  EXPECT_EQ("Tipo de Motivo para historia laboral", VSV.DESCRIPCION.str());
  EXPECT_EQ("Alfanumerica", VSV.TIPO.str());
  EXPECT_EQ("N", VSV.VALOR.str());

  // The installation changes it: the stored value wins over any default.
  VSV.VALOR = "W";
  // Works on the row fetched above; the fetch has to come first so that the update changes that
  // row.
  ASSERT_EQ(0, VSV.Update());
  EXPECT_EQ("W", LEERVSV("Kper:TipMotivo", 0, "otra", "Alfanumerica", "N"));
  EXPECT_EQ("W", LEERVSV("Kper:TipMotivo  ", 1, "otra", "Alfanumerica", "X"));  // trailing blanks and the byte do not matter
  EXPECT_EQ(1, CountRows("VSV"));

  // Case counts: another prefix is another variable.
  EXPECT_EQ("S", LEERVSV("KPER:TipMotivo", 0, "", "Alfanumerica", "S"));
  EXPECT_EQ(2, CountRows("VSV"));
}

TEST_F(KliqTest, LeervsvWithoutDefaultAndWithNumbers) {
  EXPECT_EQ("", LEERVSV("Kexp:VsvPorNom", 0, "GP Maneja variables por tipo-clase nomina ", "N"));
  // The type is kept as the caller wrote it, here a bare N.
  EXPECT_EQ(1, CountRows("VSV WHERE VARIABLE = 'Kexp:VsvPorNom' AND TIPO = 'N'"));
  EXPECT_EQ("", LEERVSV("Kexp:VsvPorNom", 0, "", "N", "zzz"));  // stored blank stands

  AddVsv("Kvig:WinMnjRenovDebug", "1");
  EXPECT_EQ(1, TextToNumber(LEERVSV("Kvig:WinMnjRenovDebug", 0, "Visualizar el Manejo de Vencimientos de Contrato",
                                    "Numerica", "0")));
  // A blank key is no variable: the default, nothing stored.
  EXPECT_EQ("7", LEERVSV("   ", 0, "", "Numerica", "7"));
  // Two rows: Kexp:VsvPorNom, stored by the first call, and Kvig:WinMnjRenovDebug, added by hand.
  // The blank key added none.
  EXPECT_EQ(2, CountRows("VSV"));
}

// As the windows ask: three spellings of the type, per-user variants with the
// user's code appended to the key, and values longer than the width the caller
// keeps (the caller cuts them, so each is answered whole).
TEST_F(KliqTest, LeervsvTypesPerUserKeysAndLongValues) {
  AddVsv("MEFT:CtrolDocto", "S");
  AddVsv("MEFT:CtrolDoctoANA", "N");
  AddVsv("Kper:CtrolEdadSup", "65");
  AddVsv("MEFT:FPG_Cheques", "CHEQUE DE GERENCIA BANCO");
  // 254 letters and a final w make 255 characters, the longest value that is kept whole. The
  // different last letter would show a cut of even one character.
  AddVsv("MEFT:Foto", std::string(254, 'v') + "w");
  // Set before the table of cases, because the second key is built from it while the table is
  // initialised: MEFT:CtrolDocto plus ANA.
  GLO.USUARIO = "ANA";
  const struct {
    std::string key;
    const char* type;
    const char* default_value;
    std::string expected;
  } cases[] = {
      {"MEFT:CtrolDocto", "Alfanumerica", "N", "S"},
      {"MEFT:CtrolDocto" + CLIP(GLO.USUARIO.str()), "Alfanumerica", "N", "N"},
      {"MEFT:CtrolDoctoLUIS", "Alfanumerica", "S", "S"},  // no row of his own: his default, not the general value
      {"MEFT:ValideCTA", "Afanumerica", "S", "S"},
      {"Kper:CtrolEdadInf", "Numerica", "0", "0"},
      {"Kper:CtrolEdadSup", "Numerica", "0", "65"},
      {"MEFT:FPG_Cheques", "Afanumerica", "", "CHEQUE DE GERENCIA BANCO"},
      {"MEFT:Foto", "Alfanumerica", "", std::string(254, 'v') + "w"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(c.expected, LEERVSV(c.key, 0, "Descripcion", c.type, c.default_value));
  }
  // A missing key is kept with the type as the caller spelt it.
  EXPECT_EQ(1, CountRows("VSV WHERE VARIABLE = 'MEFT:ValideCTA' AND TIPO = 'Afanumerica' AND VALOR = 'S'"));
  EXPECT_EQ(1, CountRows("VSV WHERE VARIABLE = 'Kper:CtrolEdadInf' AND TIPO = 'Numerica' AND VALOR = '0'"));
  EXPECT_EQ(1, CountRows("VSV WHERE VARIABLE = 'MEFT:CtrolDoctoLUIS' AND VALOR = 'S'"));
  EXPECT_EQ(1, CountRows("VSV WHERE VARIABLE = 'MEFT:CtrolDocto' AND VALOR = 'S'"));
  // Five rows added above plus three stored by the calls that found no row: MEFT:CtrolDoctoLUIS,
  // MEFT:ValideCTA and Kper:CtrolEdadInf.
  EXPECT_EQ(8, CountRows("VSV"));
}

TEST_F(KliqTest, VertgeAnswersTheSettingOrBlank) {
  EXPECT_EQ("", VERTGE("Tge:MotCam", "", "", 0, 0));
  TGE.Clear();
  TGE.NOMBRE = "Tge:MotCam";
  TGE.VALOR = "MOTRET";
  ASSERT_EQ(0, TGE.Insert());
  EXPECT_EQ("MOTRET", VERTGE("Tge:MotCam", "", "", 0, 0));
  // Setting names compare with case, as parameter keys do, so the row just inserted does not
  // answer.
  EXPECT_EQ("", VERTGE("tge:motcam"));
}

// ---- SQL literals

TEST_F(KliqTest, FnsqlfmtForms) {
  EXPECT_EQ("'O''Neil'", FNSQLFMT("O'Neil  "));
  EXPECT_EQ("' '", FNSQLFMT(""));
  EXPECT_EQ("' '", FNSQLFMT(std::string("   ")));
  EXPECT_EQ("'1000'", FNSQLFMT(1000));
  EXPECT_EQ("'0'", FNSQLFMT(0));
  EXPECT_EQ("'-7'", FNSQLFMT(-7L));
  // The platform's Long and CString are passed without a cast: each call must resolve to one
  // overload, a number for the first and a text for the second.
  Long consecutive;
  consecutive = 42;
  EXPECT_EQ("'42'", FNSQLFMT(consecutive));
  EXPECT_EQ("'12.5'", FNSQLFMT(12.5));
  CString<21> code;
  code = "0001";
  EXPECT_EQ("'0001'", FNSQLFMT(code));
}

// Each hostile text, stored in a field, is found again by a statement built
// with its literal, and the statement finds nothing else and changes nothing.
TEST_F(KliqTest, FnsqlfmtOfHostileTextsSelectsOnlyTheirRow) {
  const auto& texts = kper::testing::HostileTexts();
  for (std::size_t i = 0; i < texts.size(); ++i) AddVsv("k" + std::to_string(i), texts[i].utf8);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    SCOPED_TRACE(texts[i].name);
    VSV.Clear();
    // The literal is built from the field's text and not from the raw one, so both sides of the
    // comparison have gone through the same field.
    VSV.VALOR = texts[i].utf8;  // as the record holds it
    // The key in the condition ties the match to this text's own row, so the count stays 1 even if
    // the database takes two of the texts as equal.
    EXPECT_EQ(1, CountRows("VSV WHERE VARIABLE = " + FNSQLFMT("k" + std::to_string(i)) +
                           " AND VALOR = " + FNSQLFMT(VSV.VALOR.str())));
    ASSERT_EQ(0, WDUM.SQL("SELECT VALOR FROM VSV WHERE VALOR = " + FNSQLFMT(VSV.VALOR.str()) +
                          " AND VARIABLE = " + FNSQLFMT("k" + std::to_string(i))));
    ASSERT_EQ(0, WDUM.Next());
    EXPECT_EQ(CLIP(VSV.VALOR.str()), CLIP(WDUM.CAMPO1.str()));
  }
  // The same number of rows as were stored: none of the texts acted as a statement of its own.
  EXPECT_EQ(static_cast<long>(texts.size()), CountRows("VSV"));
  // A number reaches a text column as quoted text on every database.
  AddVsv("numero", "1000");
  // 1000.0 has to be written without decimals: the column holds the text 1000, and a literal such
  // as '1000.0' would not equal it.
  EXPECT_EQ(1, CountRows("VSV WHERE VALOR = " + FNSQLFMT(1000.0)));
}

// ---- counters

TEST_F(KliqTest, OgencnsStartsAMissingCounterAtOneAndAdvances) {
  GLO.MODULO = "XPEREMD";
  EXPECT_EQ(0, OGENCNS());
  EXPECT_EQ(1, CNS.CONSECUTIVO);
  EXPECT_EQ("XPEREMD", CNS.MODULO_.str());
  EXPECT_EQ(0, OGENCNS());
  EXPECT_EQ(2, CNS.CONSECUTIVO);

  // A counter that already has a row. From 41 the next number is 42, and the description must
  // survive, which shows that the row is advanced and read back and not written anew.
  CNS.Clear();
  CNS.MODULO_ = "XPEREMP";
  CNS.CONSECUTIVO = 41;
  CNS.DESCRIPCION = "Empleados";
  ASSERT_EQ(0, CNS.Insert());
  GLO.MODULO = "XPEREMP";
  EXPECT_EQ(0, OGENCNS());
  EXPECT_EQ(42, CNS.CONSECUTIVO);
  EXPECT_EQ("Empleados", CNS.DESCRIPCION.str());
  // The first counter still stands at 2: advancing XPEREMP did not touch it.
  EXPECT_EQ(1, CountRows("CNS WHERE MODULO_ = 'XPEREMD' AND CONSECUTIVO = 2"));
}

TEST_F(KliqTest, OgencnsRefusesABlankNameWithoutAStaleNumber) {
  GLO.MODULO = "XPEREMD";
  // A successful call first, so that CNS holds 1. The 0 expected after the refusal then proves
  // that the old number was removed.
  ASSERT_EQ(0, OGENCNS());
  GLO.MODULO = "";
  EXPECT_NE(0, OGENCNS());
  EXPECT_EQ(0, CNS.CONSECUTIVO);
  EXPECT_EQ(1, CountRows("CNS"));
}

// Two clerks on two connections advance the same counter, which neither has
// created yet: every number comes out once.
TEST_F(KliqTest, OgencnsFromTwoConnectionsNeverRepeatsANumber) {
  constexpr int kEach = 40;
  // Set once, before the threads start, and not changed while they run; that is why neither thread
  // takes CounterNameLock here.
  GLO.MODULO = "XPEREPT";
  Connection second;
  ASSERT_TRUE(second.Open(connection_string_)) << second.error().message;
  std::vector<int> first_numbers, second_numbers;
  int first_failures = 0, second_failures = 0;
  auto run = [&](Connection* connection, std::vector<int>* numbers, int* failures) {
    // Has to happen inside the thread: the CNS buffer belongs to the thread that uses it, so
    // setting it from the test body would change another buffer. The first thread passes null and
    // keeps the default connection.
    if (connection) CNS.SetConnection(connection);
    for (int i = 0; i < kEach; ++i) {
      // Failures are counted and checked after the join. The number is kept even then: a refused
      // call leaves 0, which would also spoil the check that the lowest number is 1.
      if (OGENCNS() != 0) ++*failures;
      numbers->push_back(CNS.CONSECUTIVO);
    }
  };
  std::thread a(run, nullptr, &first_numbers, &first_failures);
  std::thread b(run, &second, &second_numbers, &second_failures);
  a.join();
  b.join();
  EXPECT_EQ(0, first_failures);
  EXPECT_EQ(0, second_failures);
  // Read only after both joins, since each vector is filled by its own thread. 80 different
  // numbers, the lowest 1 and the highest 80, leave no room for a repeat or a gap.
  std::set<int> all(first_numbers.begin(), first_numbers.end());
  all.insert(second_numbers.begin(), second_numbers.end());
  EXPECT_EQ(static_cast<std::size_t>(2 * kEach), all.size());
  EXPECT_EQ(1, *all.begin());
  EXPECT_EQ(2 * kEach, *all.rbegin());
  EXPECT_EQ(1, CountRows("CNS WHERE MODULO_ = 'XPEREPT' AND CONSECUTIVO = 80"));
}

// ---- salary history and payroll types

TEST_F(KliqTest, OcnshslLoadsOnlyTheEmployeesOwnRow) {
  int32_t own = AddHsl("0001", 1500000);
  int32_t other = AddHsl("0002", 2000000);
  struct Case {
    const char* name;
    int32_t link;
    uint8_t answer;
  } cases[] = {
      {"his own row", own, 0},
      {"no link", 0, 1},
      {"a link to no row", other + 100, 1},
      {"a row of another employee", other, 2},
  };
  // The link decides the answer: a number that is not positive or names no row gives 1, and a row
  // that exists but carries another EMPLEADO gives 2. The link other + 100 names no row because
  // the test has inserted only two.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EMP.Clear();
    EMP.EMPLEADO = "0001";
    EMP.CNSHSL = c.link;
    HSL.Clear();
    // A leftover salary, so that the 0 expected after a refusal shows that the buffer was really
    // cleared.
    HSL.SALARIO = 1;
    EXPECT_EQ(c.answer, O_CNSHSL());
    if (c.answer == 0) {
      EXPECT_EQ(own, HSL.CNSHSL);
      EXPECT_EQ("0001", HSL.EMPLEADO.str());
      EXPECT_EQ(1500000, HSL.SALARIO);
    } else {
      EXPECT_EQ(0, HSL.CNSHSL);
      EXPECT_EQ(0, HSL.SALARIO);
    }
  }
}

// A caller that writes HSL after a refusal must not reach the other employee's row.
TEST_F(KliqTest, OcnshslRefusalLeavesNoWayToTheOtherEmployeesRow) {
  // Rows written elsewhere, so that this thread's HSL buffer has read nothing.
  Exec("INSERT INTO HSL (CNSHSL, EMPLEADO, SALARIO, TPSALARIO) VALUES (7, '0001', 1500000, 'N')");
  Exec("INSERT INTO HSL (CNSHSL, EMPLEADO, SALARIO, TPSALARIO) VALUES (8, '0002', 2000000, 'N')");
  EMP.Clear();
  EMP.EMPLEADO = "0001";
  EMP.CNSHSL = 8;
  ASSERT_EQ(2, O_CNSHSL());
  // A typical caller's next step: it changes a field and saves. The refusal has cleared HSL, so
  // the update has no row to act on and must fail; had row 8 stayed in the buffer, this would
  // write to employee 0002.
  HSL.N_HRS_P = 4;
  EXPECT_NE(0, HSL.TryUpdate());
  EXPECT_EQ(1, CountRows("HSL WHERE EMPLEADO = '0002' AND SALARIO = 2000000"));
}

TEST_F(KliqTest, OcalchrsdiaAnswersHoursPerDayAndLeavesTheType) {
  // The three types cover the ways to get the hours. Q has its own 8 hours per day; M has none, so
  // 240 / 30 = 8; Z has neither, so 0 / 30 = 0, although its row exists.
  AddTnm("Q", 240, 8, 15);
  AddTnm("M", 240, 0, 30);
  AddTnm("Z", 0, 0, 15);
  struct Case {
    const char* type;
    double hours;
    double days_left;  // TNM.DIAS_P afterwards
  } cases[] = {{"Q", 8, 15}, {"M", 8, 30}, {"Z", 0, 15}, {"X", 0, 0}, {"", 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    TNM.Clear();
    // 99 is in none of the rows. Afterwards 15 or 30 shows that the type's row was loaded, and 0
    // that the buffer was cleared; this tells Z, a row without hours, from X, no row at all, as
    // both answer 0.
    TNM.DIAS_P = 99;
    EXPECT_DOUBLE_EQ(c.hours, O_CALCHRSDIA(c.type, "1", "XPER:FRMHSL", 0));
    EXPECT_DOUBLE_EQ(c.days_left, TNM.DIAS_P);
  }
}

TEST_F(KliqTest, OfactorAndOfcthsl) {
  AddTnm("Q", 240, 8, 15);
  // Needed before O_FACTOR, which reads TNM.HRS_DIA from the buffer this call leaves: 8 hours for
  // type Q.
  ASSERT_GT(O_CALCHRSDIA("Q", "1", "KPER:SALARIOESE", 0), 0);
  EMP.Clear();
  // With 4 hours against 8, P gives 4 / 8 = 0.5. A full day or a blank kind must still give 1, so
  // these hours must not be used for them.
  EMP.N_HRS_P = 4;
  EXPECT_DOUBLE_EQ(1.0, O_FACTOR("C"));
  EXPECT_DOUBLE_EQ(1.0, O_FACTOR("c "));
  EXPECT_DOUBLE_EQ(1.0, O_FACTOR(""));
  EXPECT_DOUBLE_EQ(0.5, O_FACTOR("P"));
  // Without part-time hours the factor falls back to 1 and not to 0, which would wipe out a salary
  // multiplied by it.
  EMP.N_HRS_P = 0;
  EXPECT_DOUBLE_EQ(1.0, O_FACTOR("P"));
  for (const char* type : {"N", "H", "F", "M", "D", "C", "I", ""}) EXPECT_DOUBLE_EQ(1.0, O_FCTHSL("0001", "000000000001", type));
}

// ---- enrolment restriction

TEST_F(KliqTest, OlistarstFollowsItsSwitchAndTheRestrictionRows) {
  // Takes the document first and the employee second, as O_LISTARST does; the helper add below
  // takes them the other way round.
  auto ask = [](const char* document, const char* employee) {
    return O_LISTARST("R", document, employee, "Restriccion", 0, "Restriccion de Matricula N-N,S-S,M-Msj", "Alfanumerica",
                      "N");
  };
  auto add = [](const char* employee, const char* document, int level) {
    RST.Clear();
    RST.TIPO = "R";
    RST.EMPLEADO = employee;
    RST.DOCTO_IDENT = document;
    RST.RESTRICCION = static_cast<uint8_t>(level);
    ASSERT_EQ(0, RST.Insert()) << RST.FileError();
  };
  add("0001", "", 1);
  // A restriction by document is a row with a blank employee code. Employee 0003 gets one of each
  // kind with different levels, so the answer shows which row was used: 1 by code, 2 by document.
  add("", "79111222", 2);
  add("0003", "80333444", 1);
  add("", "80333444", 2);

  // Switch off (its default, now stored): nobody is restricted.
  EXPECT_EQ(0, ask("79111222", "0001"));
  EXPECT_EQ(1, CountRows("VSV WHERE VARIABLE = 'Restriccion' AND VALOR = 'N'"));

  Exec("UPDATE VSV SET VALOR = 'S' WHERE VARIABLE = 'Restriccion'");
  struct Case {
    const char* name;
    const char* document;
    const char* employee;
    int answer;
  } cases[] = {
      {"by his code", "11111", "0001", 1},
      {"by his document", "79111222", "0002", 2},
      {"his code before his document", "80333444", "0003", 1},
      {"neither", "55555", "0009", 0},
      {"blank code and document match no blank row", "", "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.answer, ask(c.document, c.employee));
  }
  // M switches the restriction on just as S does, and the answer is still the row's level.
  Exec("UPDATE VSV SET VALOR = 'M' WHERE VARIABLE = 'Restriccion'");
  EXPECT_EQ(2, ask("79111222", "0002"));
}

// ---- structure levels

TEST_F(KliqTest, OcrearqclFillsTheLevelsOfTheTable) {
  AddLevel("Ccosto", "CCOSTO", 0);
  AddLevel("Depto", "DEPTO", 1);
  auto add = [](const char* table, const char* name, const char* field, int order, int in_use) {
    DTRT.Clear();
    DTRT.TABLA = table;
    DTRT.CLASIFICA = name;
    DTRT.CAMPO = field;
    DTRT.PROMPT = std::string(name) + " :";
    DTRT.ORDEN = static_cast<int16_t>(order);
    DTRT.SELECCION = static_cast<uint8_t>(in_use);
    ASSERT_EQ(0, DTRT.Insert()) << DTRT.FileError();
  };
  // Added out of order, Depto before Ccosto, so that the order expected below can only come from
  // ORDEN. Proyecto has no DTR row, and Area belongs to another table and must not appear.
  add("EMP", "Depto", "EMP.DPTO", 2, 1);
  add("EMP", "Ccosto", "EMP.CCOSTO", 1, 1);
  add("EMP", "Proyecto", "EMP.PROYECTO", 3, 0);
  add("EMR", "Area", "EMR.AREA", 1, 1);
  // A row left by an earlier use of the queue; it would make four records if the call did not
  // empty the queue first.
  GLO.QCL.CLASIFICA = "restos de otra tabla";
  GLO.QCL.Add();

  O_CREARQCL("EMP");
  // ASSERT, because the checks below index the first three rows.
  ASSERT_EQ(3u, GLO.QCL.Records());
  const auto& rows = GLO.QCL.rows();
  EXPECT_EQ("Ccosto", rows[0].CLASIFICA.str());
  EXPECT_EQ("EMP.CCOSTO", CLIP(rows[0].CAMPO.str()));
  EXPECT_EQ("CCOSTO", rows[0].INDICE.str());
  EXPECT_EQ(0, rows[0].IND_CIA);
  EXPECT_EQ(1, rows[0].SELECCION);
  EXPECT_EQ("Ccosto :", rows[0].PROMPT.str());
  EXPECT_EQ("Depto", rows[1].CLASIFICA.str());
  EXPECT_EQ(1, rows[1].IND_CIA);
  EXPECT_EQ("DEPTO", rows[1].INDICE.str());
  EXPECT_EQ("Proyecto", rows[2].CLASIFICA.str());  // no definition: general, its name as code
  EXPECT_EQ("Proyecto", rows[2].INDICE.str());
  EXPECT_EQ(0, rows[2].IND_CIA);
  EXPECT_EQ(0, rows[2].SELECCION);
  EXPECT_EQ("EMP:CCOSTO", OCHGCAMPO(rows[0].CAMPO.str(), ".", ":"));

  O_CREARQCL("NADA");
  EXPECT_EQ(0u, GLO.QCL.Records());
}

TEST_F(KliqTest, VerdtrAndOtraedstDtxFindTheLevelAndItsValue) {
  AddLevel("Ccosto", "CCOSTO", 0);
  AddLevel("Depto", "DEPTO", 1);
  // Values are filed under the level's code, not its name. Looking up 100 of Ccosto therefore goes
  // from the name through DTR to the code CCOSTO, and from there to the DTS row.
  DTS.Clear();
  DTS.INDICE = "CCOSTO";
  DTS.CODIGO = "100";
  DTS.DESCRIPCION = "Administración";
  ASSERT_EQ(0, DTS.Insert());
  DTX.Clear();
  DTX.COMPANIA = "01";
  DTX.INDICE = "DEPTO";
  DTX.CODIGO = "20";
  DTX.DESCRIPCION = "Ventas";
  ASSERT_EQ(0, DTX.Insert());

  EXPECT_EQ("CCOSTO", VERDTR("ccosto", 0));
  EXPECT_EQ(0, DTR.IND_CIA);
  EXPECT_EQ("DEPTO", VERDTR("Depto", 0));
  EXPECT_EQ(1, DTR.IND_CIA);
  // A misspelt name is no level. DTR must be cleared as well, or the Depto row of the previous
  // call would pass for the answer.
  EXPECT_EQ("", VERDTR("Divison", 0));
  EXPECT_EQ("", DTR.CLASIFICA.str());

  GLO.CIAUSR = "01";
  EXPECT_EQ(1, O_TRAEDST_DTX("EMP", "100", "Ccosto"));
  EXPECT_EQ("Administración", DTS.DESCRIPCION.str());
  EXPECT_EQ(2, O_TRAEDST_DTX("EMP", "20", "Depto"));
  EXPECT_EQ("Ventas", DTX.DESCRIPCION.str());
  // The answer is still 1 for a value without a row: it tells which buffer to read, not whether
  // the value was found. A caller learns that from the blank description.
  EXPECT_EQ(1, O_TRAEDST_DTX("EMP", "999", "Ccosto"));
  EXPECT_EQ("", DTS.DESCRIPCION.str());
  GLO.CIAUSR = "02";  // another company's value is not his
  EXPECT_EQ(2, O_TRAEDST_DTX("EMP", "20", "Depto"));
  EXPECT_EQ("", DTX.DESCRIPCION.str());
}

TEST_F(KliqTest, ObuscagrOneRowPerItemInOrder) {
  struct Case {
    const char* list;
    int max;
    std::vector<std::string> items;
  } cases[] = {
      {"(Ccosto,Oficio)", 99, {"Ccosto", "Oficio"}},
      {"( Ccosto , ,Oficio )", 99, {"Ccosto", "", "Oficio"}},
      {"Tercero", 99, {"Tercero"}},
      {"()", 99, {}},
      {"   ", 99, {}},
      {"(a,b,c)", 2, {"a", "b"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    // A row from an earlier list, which must be gone after the call, also when the new list is
    // blank.
    GLO.QTX.TEXTO = "resto";
    GLO.QTX.Add();
    // The count comes back as text. In the second case the blank between the commas counts as an
    // item, which makes three rows, while empty brackets make none.
    EXPECT_EQ(std::to_string(c.items.size()), O_BUSCAGR(c.list, c.max));
    std::vector<std::string> got;
    for (const auto& r : GLO.QTX.rows()) got.push_back(r.TEXTO.str());
    EXPECT_EQ(c.items, got);
  }
}

TEST_F(KliqTest, OcreardtrRecordsAMotiveText) {
  O_CREARDTR("Motivo Retiro", "01", "Renuncia voluntaria", 1, 0);
  EXPECT_EQ(1, CountRows("DTR WHERE CLASIFICA = 'Motivo Retiro' AND INDICE = '01' AND DESCRIPCION = 'Renuncia voluntaria'"));
  // The last two arguments are replace and per_company. This call replaces the text; the next one,
  // with replace 0, must leave it alone; the one after has a blank code and records nothing. One
  // row with the text Renuncia remains.
  O_CREARDTR("Motivo Retiro", "01", "Renuncia", 1, 0);
  O_CREARDTR("Motivo Retiro", "01", "no cambia", 0, 0);
  O_CREARDTR("Motivo Retiro", "  ", "sin código", 1, 0);
  EXPECT_EQ(1, CountRows("DTR"));
  EXPECT_EQ(1, CountRows("DTR WHERE DESCRIPCION = 'Renuncia'"));
}

// ---- per-user data filter

TEST_F(KliqTest, OverselfsvLeavesTheUsersFilterOrNone) {
  auto add = [](const char* user, const char* table, const std::string& filter) {
    FSV.Clear();
    FSV.USUARIO = user;
    FSV.TABLA = table;
    FSV.FILTRO = filter;
    ASSERT_EQ(0, FSV.Insert()) << FSV.FileError();
  };
  add("ANA", "EMP", "EMP.COMPANIA = '01' OR EMP.COMPANIA = '02'");
  add("LUIS", "EMP", "NO_HAY_TAL_COLUMNA = 1");
  add("PEDRO", "EMP", "1 = 1; DELETE FROM VSV");
  // The row that the second statement in PEDRO's filter would delete; it is counted again after
  // the loop.
  AddVsv("queda", "1");
  EMP.Clear();
  EMP.EMPLEADO = "0001";
  // Company 03 is outside ANA's two companies, so a filter that works hides this employee; with no
  // condition added, the counts below would be 1.
  EMP.COMPANIA = "03";
  ASSERT_EQ(0, EMP.Insert());

  struct Case {
    const char* user;
    uint8_t answer;
    const char* filter;
  } cases[] = {
      {"ANA", 0, "(EMP.COMPANIA = '01' OR EMP.COMPANIA = '02')"},
      {"LUIS", 0, "(1 = 0)"},   // refused by the database: shows nothing
      {"PEDRO", 0, "(1 = 0)"},  // a second statement: never sent
      {"MARIA", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    KVF.USUARIO = c.user;
    KVF.SELFSV.Clear();
    KVF.SELFSV = "EMP";
    // The previous user's filter. For MARIA, who has none, the call must blank it, or she would be
    // shown data by someone else's condition.
    GLO.FILTRO_SELF = "anterior";
    EXPECT_EQ(c.answer, O_VERSELFSV(0, 9));
    EXPECT_EQ(c.filter, GLO.FILTRO_SELF.str());
    if (c.answer == 0) {  // it follows " AND " in a statement on EMP, and binds as a whole
      // The brackets matter because AND binds tighter than OR. Without them ANA's condition would
      // read as (employee and company 01) or company 02, and let through any employee of company
      // 02.
      EXPECT_EQ(0, CountRows("EMP WHERE EMP.EMPLEADO = '0001' AND " + GLO.FILTRO_SELF.str()));
    }
  }
  EXPECT_EQ(1, CountRows("VSV"));

  // The security library's user first, the module's when that is blank.
  KVF.USUARIO = "";
  GLO.USUARIO = "ANA";
  EXPECT_EQ(0, O_VERSELFSV(0, 9));
  // A filter holds for one table only: ANA has one on EMP and none on NOM. The filter left by the
  // call before must be blanked too.
  KVF.SELFSV = "NOM";
  EXPECT_EQ(1, O_VERSELFSV(0, 9));
  EXPECT_TRUE(GLO.FILTRO_SELF.IsBlank());
}

// ---- employee data

TEST_F(KliqTest, InitKillAndExportsAreRecorded) {
  KLIQ_INIT(nullptr, nullptr);
  FN_DAT_EMP_XML("0001  ", 2, 1);
  KLIQ_KILL();
  // A copy, so it is taken after the last call whose effect is checked; later calls would not show
  // in it.
  KliqRecord r = KliqRecorded();
  EXPECT_EQ(1, r.init_calls);
  EXPECT_EQ(1, r.kill_calls);
  ASSERT_EQ(1u, r.exports.size());
  EXPECT_EQ("0001", r.exports[0].employee);
  EXPECT_EQ(2, r.exports[0].request);
}

// For 900123456 the digits, from the last, are multiplied by 3, 7, 13, 17, 19, 23, 29, 37 and 41:
// 18 + 35 + 52 + 51 + 38 + 23 + 0 + 0 + 369 = 586. The remainder by 11 is 3, and 11 - 3 = 8.
// Remainders 0 and 1 are themselves the digit, since 11 less either would not fit the rule of a
// single digit; both have a case here.
TEST(Digitodv, CheckDigitOfTaxNumbers) {
  struct Case {
    const char* number;
    const char* digit;
  } cases[] = {
      {"900123456", "8"},
      {"800197268", "4"},
      {"890903938", "8"},
      {"860034313", "7"},
      {"899999068", "1"},        // remainder 1: the digit is 1
      {"900000009", "0"},        // remainder 0
      {"123456789012345", "2"},  // all fifteen weights
      {"900.123.456", "8"},
      {" 900 123 456 ", "8"},
      {"900123456-8", "8"},      // a written digit is not part of the number
      {"", ""},
      {"...", ""},
      {"90012A456", ""},
      {"1234567890123456", ""},  // sixteen digits
  };
  for (const Case& c : cases) EXPECT_EQ(c.digit, DIGITODV(c.number)) << c.number;
}

// ---- dependant variables

TEST_F(KliqTest, CrearvgsdGivesTheIdentifierARowPerVariableOfTheUse) {
  // The variable tables belong to the family records; here only their columns matter.
  Exec("CREATE TABLE IF NOT EXISTS VGS (IDVARIABLE VARCHAR(20), USO VARCHAR(20), DESCRIPCION VARCHAR(45), "
       "TIPO VARCHAR(12), DATO_DF VARCHAR(60))");
  Exec("CREATE TABLE IF NOT EXISTS VGSD (USO VARCHAR(20), IDENTIFICADOR VARCHAR(20), IDVARIABLE VARCHAR(20), "
       "DATO VARCHAR(60), COMPLEMENTO VARCHAR(50))");
  // One row per identifier, use and variable: the database itself would refuse a second one.
  Exec("CREATE UNIQUE INDEX IF NOT EXISTS VGSD_VGSDIDENTIFICADOR ON VGSD (IDENTIFICADOR, USO, IDVARIABLE)");
  Exec("INSERT INTO VGS VALUES ('Vgs:CiudadUPC', 'Dependientes', 'Ciudad UPC', 'Alfanumerica', '11001')");
  Exec("INSERT INTO VGS VALUES ('Vgs:PenCompartida', 'Dependientes', 'Pension compartida', 'Numerica', '1500')");
  Exec("INSERT INTO VGS VALUES ('Vgs:Otra', 'Empleados', 'De otro uso', 'Alfanumerica', 'x')");
  // Differs from the definition's default, 11001, so the check below can tell a row that was kept
  // from one written again.
  Exec("INSERT INTO VGSD VALUES ('Dependientes', '52000111', 'Vgs:CiudadUPC', '05001', ' ')");

  CREARVGSD("Dependientes", "52000111");
  // Called twice on purpose: the second call finds both rows and adds nothing. Two rows are the
  // one inserted above and Vgs:PenCompartida; Vgs:Otra belongs to another use.
  CREARVGSD("Dependientes", "52000111");
  EXPECT_EQ(2, CountRows("VGSD WHERE IDENTIFICADOR = '52000111'"));
  EXPECT_EQ(1, CountRows("VGSD WHERE IDVARIABLE = 'Vgs:CiudadUPC' AND DATO = '05001'"));  // stays
  // A numeric default is stored through the picture @n12, so the expected text is built with
  // FORMAT and not written as a plain 1500.
  EXPECT_EQ(1, CountRows("VGSD WHERE IDVARIABLE = 'Vgs:PenCompartida' AND DATO = " + FNSQLFMT(FORMAT(1500.0, "@n12"))));
  CREARVGSD("Dependientes", "  ");
  EXPECT_EQ(2, CountRows("VGSD"));
}

}  // namespace
}  // namespace kper
