#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/data/table_decl.h"
#include "platform/data/testing/test_database.h"
#include "platform/data/view.h"

// A table with a field of every kind.
#define KPER_TKND_FIELDS(F)   \
  F(ID, AUTONUMBER)           \
  F(CODIGO, CSTRING, 11)      \
  F(NOMBRE, CSTRING, 161)     \
  F(FIJO, STRING, 4)          \
  F(CORTO, SHORT)             \
  F(OCTETO, BYTE)             \
  F(REAL_, REAL)              \
  F(FECHA, DATE)              \
  F(HORA, TIME)               \
  F(SELLO, DATETIME)          \
  F(IMPORTE, DECIMAL, 11, 2)  \
  F(HUECO, FILLER, 3)         \
  F(IMAGEN, BINARY, 16)       \
  F(LARGO, LONG)              \
  F(SINSIGNO, USHORT)
#define KPER_TKND_KEYS(K)          \
  K(TKNDLLAVE, UNIQUE, ID)         \
  K(TKNDLLAVE1, DUP, FECHA, CODIGO)
KPER_DECLARE_TABLE(TKND, 4 + 11 + 161 + 4 + 2 + 1 + 8 + 4 + 4 + 8 + 6 + 3 + 16 + 4 + 2)
KPER_DECLARE_BUFFER(TKND, TKND)
KPER_DECLARE_BUFFER(TKND, A_TKND)

// Keys by a code, by a field whose name begins with the code's, and by a second unique field.
#define KPER_TKEY_FIELDS(F)   \
  F(COD, CSTRING, 11)         \
  F(CODIGO, CSTRING, 11)      \
  F(DOCUMENTO, CSTRING, 16)   \
  F(NOMBRE, CSTRING, 31)
#define KPER_TKEY_KEYS(K)          \
  K(TKEYLLAVE, UNIQUE, COD)        \
  K(TKEYLLAVE1, DUP, CODIGO)       \
  K(TKEYLLAVE2, UNIQUE, DOCUMENTO)
KPER_DECLARE_TABLE(TKEY, 11 + 11 + 16 + 31)
KPER_DECLARE_BUFFER(TKEY, TKEY)
KPER_DECLARE_BUFFER(TKEY, A_TKEY)

// Pass-through results land here.
#define KPER_TWRK_FIELDS(F) \
  F(NUMERO, LONG)           \
  F(TEXTO, CSTRING, 41)     \
  F(CIFRA, REAL)
#define KPER_TWRK_KEYS(K)
KPER_DECLARE_TABLE(TWRK, 4 + 41 + 8)
KPER_DECLARE_BUFFER(TWRK, TWRK)

// An auto-number that is only part of the unique key, and one more key.
#define KPER_TAUT_FIELDS(F) \
  F(COD, CSTRING, 11)       \
  F(NUM, AUTONUMBER)        \
  F(NOMBRE, CSTRING, 21)
#define KPER_TAUT_KEYS(K)       \
  K(TAUTLLAVE, UNIQUE, COD, NUM) \
  K(TAUTLLAVE1, DUP, NOMBRE)
KPER_DECLARE_TABLE(TAUT, 11 + 4 + 21)
KPER_DECLARE_BUFFER(TAUT, TAUT)

// The tests rebuild it by hand with other columns.
#define KPER_TCOL_FIELDS(F) \
  F(ID, LONG)               \
  F(NOMBRE, CSTRING, 21)    \
  F(FECHA, DATE)
#define KPER_TCOL_KEYS(K) K(TCOLLLAVE, UNIQUE, ID)
KPER_DECLARE_TABLE(TCOL, 4 + 21 + 4)
KPER_DECLARE_BUFFER(TCOL, TCOL)

// A table whose declaration gives two fields a rule; the code has none.
#define KPER_TRUL_FIELDS(F) \
  F(CODIGO, CSTRING, 5)     \
  F(CANTIDAD, SHORT)        \
  F(PRECIO, REAL)
#define KPER_TRUL_KEYS(K) K(TRULLLAVE, UNIQUE, CODIGO)
KPER_DECLARE_TABLE_WITH(TRUL, 5 + 2 + 8, [](::kper::data::TableInfo& t) {
  t.AddRange("CANTIDAD", 0, 10);
  t.AddRange("PRECIO", -1.5, 2.5);
})
KPER_DECLARE_BUFFER(TRUL, TRUL)

namespace kper::data {
namespace {

using kper::testing::CountRows;
using kper::testing::RecordDifferences;

class TableTest : public testing::DatabaseTest {};

int Field(const char* name) { return TKND_Table::Info().FieldIndex(name); }

// Whether row `id` of TKND meets `condition` in the database, asked through the pass-through.
long Stored(int id, const std::string& condition) {
  int rc = TWRK.SQL("SELECT COUNT(*) FROM TKND WHERE ID = " + std::to_string(id) + " AND (" + condition + ")");
  if (rc != 0) {
    ADD_FAILURE() << condition << ": " << TWRK.FileError();
    return -1;
  }
  EXPECT_EQ(TWRK.Next(), 0);
  return TWRK.NUMERO;
}

TEST_F(TableTest, Smoke) {
  TKND.Clear();
  TKND.CODIGO = "A1";
  TKND.NOMBRE = "Peña";
  ASSERT_EQ(TKND.Insert(), 0) << TKND.FileError();
  EXPECT_GT(TKND.ID, 0);
  int id = TKND.ID;
  TKND.Clear();
  TKND.ID = id;
  ASSERT_EQ(TKND.Fetch(TKND.TKNDLLAVE), 0) << TKND.FileError();
  EXPECT_EQ(TKND.NOMBRE.str(), "Peña");
}

// A record written and fetched back is the same bytes (or the stated ones),
// and the database holds what the conditions say.
TEST_F(TableTest, EveryFieldKindRoundTrips) {
  using T = TKND_Table;
  std::string accented;
  while (accented.size() < 400) accented += "ÁÉÍÓÚÑáéíóúñü€ŠŽçÇ";
  accented = SUB(accented, 1, 160);
  ASSERT_EQ(LEN(accented), 160);
  struct RoundTrip {
    const char* name;
    std::function<void(T&)> set;   // on a cleared record
    const char* stored;            // a condition the stored row meets
    std::function<void(T&)> read;  // the record read back, on a cleared record; none: as set
    const char* null_field = nullptr;
  };
  auto same = std::function<void(T&)>();
  const RoundTrip cases[] = {
      {"a cleared record: no date is NULL, a blank text one blank", [](T&) {},
       "FECHA IS NULL AND HORA IS NULL AND SELLO IS NULL AND CODIGO = ' ' AND LENGTH(CODIGO) = 1 AND NOMBRE = ' ' "
       "AND FIJO = ' ' AND CORTO = 0 AND IMPORTE = 0 AND REAL_ = 0 AND LARGO = 0 AND IMAGEN IS NOT NULL",
       same},
      {"one blank and all blanks read back as a cleared text",
       [](T& t) {
         t.CODIGO = " ";
         t.NOMBRE = "     ";
         t.FIJO = " ";
       },
       "CODIGO = ' ' AND LENGTH(CODIGO) = 1 AND LENGTH(NOMBRE) = 1 AND FIJO = ' ' AND LENGTH(FIJO) = 1",
       [](T&) {}},
      {"trailing blanks are not stored",
       [](T& t) {
         t.CODIGO = "AB   ";
         t.FIJO = "A";
       },
       "CODIGO = 'AB' AND LENGTH(CODIGO) = 2 AND FIJO = 'A' AND LENGTH(FIJO) = 1",
       [](T& t) {
         t.CODIGO = "AB";
         t.FIJO = "A";
       }},
      {"160 accented characters fill a CSTRING(161)", [&](T& t) { t.NOMBRE = accented; }, "LENGTH(NOMBRE) = 160",
       same},
      {"a longer text is cut to the field", [&](T& t) { t.NOMBRE = accented + "ÑÑÑ"; }, "LENGTH(NOMBRE) = 160",
       [&](T& t) { t.NOMBRE = accented; }},
      {"a real", [](T& t) { t.REAL_ = 1481481.6; }, "REAL_ = 1481481.6", same},
      {"a negative real", [](T& t) { t.REAL_ = -1481481.6; }, "REAL_ = -1481481.6", same},
      {"a tiny real", [](T& t) { t.REAL_ = 1e-300; }, "REAL_ > 0 AND REAL_ < 1e-299", same},
      {"a real of 17 significant digits", [](T& t) { t.REAL_ = 1.0 / 3.0; }, "REAL_ > 0.3333 AND REAL_ < 0.3334",
       [](T& t) {
         // The embedded database's driver reads reals with 15 significant digits.
         bool sqlite = Connection::Main().dialect() == Dialect::kSQLite;
         t.REAL_ = sqlite ? 0.333333333333333 : 1.0 / 3.0;
       }},
      {"a negative decimal", [](T& t) { t.IMPORTE = -1234.56; }, "IMPORTE = -1234.56", same},
      {"the largest decimal", [](T& t) { t.IMPORTE = 999999999.99; }, "IMPORTE = 999999999.99", same},
      {"the smallest decimal", [](T& t) { t.IMPORTE = -999999999.99; }, "IMPORTE = -999999999.99", same},
      {"a cent", [](T& t) { t.IMPORTE = 0.01; }, "IMPORTE = 0.01", same},
      {"a binary field with zero bytes",
       [](T& t) {
         const unsigned char bytes[16] = {0, 1, 0, 0, 255, 0, '\'', '\\', 0, 0, 0x80, 0, 0, 0, 0, 7};
         std::memcpy(t.IMAGEN.b, bytes, 16);
       },
       "LENGTH(IMAGEN) = 16", same},
      {"a date and a time",
       [](T& t) {
         t.FECHA = Date(80000);
         t.HORA = MakeTime(8, 5, 3);
       },
       "FECHA = '2020-01-09' AND HORA IS NOT NULL", same},
      {"the first day and the first clock value",
       [](T& t) {
         t.FECHA = Date(4);
         t.HORA = Time(1);
       },
       "FECHA = '1801-01-01' AND HORA IS NOT NULL", same},
      {"a time with hundredths", [](T& t) { t.HORA = MakeTime(23, 59, 59, 99); }, "HORA > '23:59:59'", same},
      {"a date-time group at time 0",
       [](T& t) {
         t.SELLO_DATE = Date(80000);
         t.SELLO_TIME = Time(0);
       },
       "SELLO IS NOT NULL", same},
      {"a date-time group with hundredths",
       [](T& t) {
         t.SELLO_DATE = Date(80000);
         t.SELLO_TIME = MakeTime(13, 45, 30, 25);
       },
       "SELLO > '2020-01-09 13:45:30'", same},
      {"a time without its date is no date-time", [](T& t) { t.SELLO_TIME = MakeTime(1, 0); }, "SELLO IS NULL",
       [](T&) {}},
      {"lower limits",
       [](T& t) {
         t.CORTO = -32768;
         t.OCTETO = 0;
         t.LARGO = INT32_MIN;
         t.SINSIGNO = 0;
       },
       "CORTO = -32768 AND OCTETO = 0 AND LARGO = -2147483648 AND SINSIGNO = 0", same},
      {"upper limits",
       [](T& t) {
         t.CORTO = 32767;
         t.OCTETO = 255;
         t.LARGO = INT32_MAX;
         t.SINSIGNO = 65535;
       },
       "CORTO = 32767 AND OCTETO = 255 AND LARGO = 2147483647 AND SINSIGNO = 65535", same},
      {"a text set to NULL", [](T& t) { t.SetNull(Field("CODIGO")); }, "CODIGO IS NULL", same, "CODIGO"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TKND.Clear();
    c.set(TKND);
    ASSERT_EQ(TKND.Insert(), 0) << TKND.FileError();
    int id = TKND.ID;
    // The row a buffer wrote is the row it expects to find: no one else changed it.
    EXPECT_EQ(TKND.TryUpdate(), 0) << TKND.FileError();
    A_TKND.Clear();
    (c.read ? c.read : c.set)(A_TKND);
    A_TKND.ID = id;
    TKND.Clear();
    TKND.ID = id;
    ASSERT_EQ(TKND.Fetch(TKND.TKNDLLAVE), 0) << TKND.FileError();
    EXPECT_EQ(RecordDifferences(TKND, A_TKND), "");
    EXPECT_EQ(Stored(id, c.stored), 1) << c.stored;
    if (c.null_field) {
      EXPECT_TRUE(TKND.IsNull(Field(c.null_field)));
    }
    // So is the row it read, whatever its values.
    EXPECT_EQ(TKND.TryUpdate(), 0) << TKND.FileError();
    EXPECT_EQ(TKND.TryUpdate(), 0) << TKND.FileError();
    EXPECT_EQ(TKND.TryDelete(), 0) << TKND.FileError();
  }
}

// A few rows of TKND with known sums: REAL_ 3000, IMPORTE 12.75, CORTO 5.
void InsertSummedRows() {
  const struct {
    const char* codigo;
    double real;
    double importe;
    int corto;
  } rows[] = {{"0042", 1000, 10.5, 7}, {"0007", 2000, 2.25, -2}};
  for (const auto& r : rows) {
    TKND.Clear();
    TKND.CODIGO = r.codigo;
    TKND.NOMBRE = "Peña";
    TKND.REAL_ = r.real;
    TKND.IMPORTE = r.importe;
    TKND.CORTO = static_cast<int16_t>(r.corto);
    TKND.FECHA = Date(80000);
    TKND.SELLO_DATE = Date(80001);
    TKND.SELLO_TIME = MakeTime(7, 30, 0, 50);
    TKND.HORA = MakeTime(9, 15, 0, 5);
    TKND.FIJO = "ÑU";
    TKND.IMAGEN.b[3] = 0xFF;
    TKND.LARGO = -7;
    ASSERT_EQ(TKND.Insert(), 0) << TKND.FileError();
  }
}

TEST_F(TableTest, PassThroughFillsTheBufferByColumnPosition) {
  InsertSummedRows();
  TKND.Clear();  // a row of empty values and NULL dates
  ASSERT_EQ(TKND.Insert(), 0) << TKND.FileError();
  const char* statements[] = {
      "SELECT * FROM TKND ORDER BY ID",
      "SELECT TKND.*, 1, 'de sobra' FROM TKND ORDER BY ID",  // extra columns are ignored
  };
  for (const char* sql : statements) {
    SCOPED_TRACE(sql);
    ASSERT_EQ(A_TKND.SQL(sql), 0) << A_TKND.FileError();
    EXPECT_EQ(A_TKND.PendingRows(), 3u);
    int rows = 0;
    while (A_TKND.Next() == 0) {
      ++rows;
      TKND.Clear();
      TKND.ID = A_TKND.ID;
      ASSERT_EQ(TKND.Fetch(TKND.TKNDLLAVE), 0) << TKND.FileError();
      EXPECT_EQ(RecordDifferences(A_TKND, TKND), "") << "row " << rows;
    }
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(A_TKND.ErrorCode(), kRecordNotAvailable);
  }
  // Missing columns are cleared, whatever the buffer held.
  A_TKND.SetImage(std::string(A_TKND.record_size(), '\x7f'));
  A_TKND.SetNull(Field("FIJO"));
  ASSERT_EQ(A_TKND.SQL("SELECT ID, CODIGO FROM TKND WHERE CODIGO = '0042'"), 0) << A_TKND.FileError();
  ASSERT_EQ(A_TKND.Next(), 0);
  TKND.Clear();
  TKND.ID = A_TKND.ID;
  TKND.CODIGO = "0042";
  EXPECT_EQ(RecordDifferences(A_TKND, TKND), "");
  EXPECT_FALSE(A_TKND.IsNull(Field("FIJO")));
  EXPECT_EQ(A_TKND.Next(), kRecordNotAvailable);
}

TEST_F(TableTest, CountsAndSumsArriveAsNumbersInTextAndNumberFields) {
  InsertSummedRows();
  const struct {
    const char* sql;  // two columns: into NUMERO (LONG) and TEXTO (CSTRING)
    int number;
    const char* text;
  } cases[] = {
      {"SELECT COUNT(*), COUNT(*) FROM TKND", 2, "2"},
      {"SELECT SUM(REAL_), SUM(REAL_) FROM TKND", 3000, "3000"},
      {"SELECT SUM(IMPORTE), SUM(IMPORTE) FROM TKND", 12, "12.75"},
      {"SELECT SUM(CORTO), SUM(CORTO) FROM TKND", 5, "5"},
      {"SELECT MAX(REAL_) / 8, MIN(REAL_) / 8 FROM TKND", 250, "125"},
      {"SELECT COUNT(*), SUM(REAL_) FROM TKND WHERE 1 = 0", 0, ""},  // the sum of no rows is NULL
      {"SELECT MAX(CODIGO), MAX(CODIGO) FROM TKND", 42, "0042"},     // a text stays a text
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sql);
    TWRK.NUMERO = 99;
    TWRK.TEXTO = "antes";
    ASSERT_EQ(TWRK.SQL(c.sql), 0) << TWRK.FileError();
    ASSERT_EQ(TWRK.Next(), 0);
    EXPECT_EQ(TWRK.NUMERO, c.number);
    EXPECT_EQ(TWRK.TEXTO.str(), c.text);
    EXPECT_EQ(TWRK.Next(), kRecordNotAvailable);
  }
}

TEST_F(TableTest, RefusedPassThroughAnswers90AndTheConnectionCarriesOn) {
  InsertSummedRows();
  const char* refused[] = {
      "SELEC COUNT(*) FROM TKND",           // not SQL
      "SELECT COUNT(*) FROM NO_EXISTE",     // no such table
      "SELECT AÑO FROM TKND",               // no such column
      "INSERT INTO TKEY (COD) VALUES (NULL, NULL)",  // more values than columns
  };
  for (const char* sql : refused) {
    SCOPED_TRACE(sql);
    EXPECT_EQ(TWRK.SQL(sql), kFileSystemError);
    EXPECT_EQ(TWRK.ErrorCode(), kFileSystemError);
    EXPECT_EQ(LastErrorCode(), kFileSystemError);
    EXPECT_FALSE(TWRK.FileError().empty());
    EXPECT_EQ(LastFileError(), TWRK.FileError());
    if (std::string(sql).find("AÑO") != std::string::npos) {
      EXPECT_NE(UPPER(TWRK.FileError()).find("AÑO"), std::string::npos) << TWRK.FileError();
    }
    EXPECT_EQ(TWRK.Next(), kRecordNotAvailable);
    // The next statement works, on the same buffer and through the file manager.
    ASSERT_EQ(TWRK.SQL("SELECT COUNT(*) FROM TKND"), 0) << TWRK.FileError();
    ASSERT_EQ(TWRK.Next(), 0);
    EXPECT_EQ(TWRK.NUMERO, 2);
    EXPECT_TRUE(TWRK.FileError().empty());
    TKEY.Clear();
    TKEY.COD = sql;
    TKEY.DOCUMENTO = sql;
    EXPECT_EQ(TKEY.Insert(), 0) << TKEY.FileError();
  }
  EXPECT_EQ(CountRows("TKEY"), 4);
}

// The result is read whole before its first row is handed out, so the loop may write.
TEST_F(TableTest, PassThroughLoopMayWriteToItsOwnAndOtherTables) {
  InsertSummedRows();
  ASSERT_EQ(A_TKND.SQL("SELECT * FROM TKND ORDER BY ID"), 0) << A_TKND.FileError();
  int rows = 0;
  while (A_TKND.Next() == 0) {
    ++rows;
    A_TKND.NOMBRE = "visto";
    ASSERT_EQ(A_TKND.Update(), 0) << A_TKND.FileError();  // the row just read
    TKND.Clear();
    TKND.CODIGO = "NUEVO";
    ASSERT_EQ(TKND.Insert(), 0) << TKND.FileError();      // the same table
    TKEY.Clear();
    TKEY.COD = std::to_string(rows);
    TKEY.DOCUMENTO = std::to_string(rows);
    ASSERT_EQ(TKEY.Insert(), 0) << TKEY.FileError();      // another table
  }
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(CountRows("TKND WHERE NOMBRE = 'visto'"), 2);
  EXPECT_EQ(CountRows("TKND WHERE CODIGO = 'NUEVO'"), 2);
  EXPECT_EQ(CountRows("TKEY"), 2);
}

// Rows A and B; B shares its CODIGO with A.
void InsertTwoKeys() {
  const char* rows[][4] = {{"A", "X", "D1", "uno"}, {"B", "X", "D2", "dos"}};
  for (const auto& r : rows) {
    TKEY.Clear();
    TKEY.COD = r[0];
    TKEY.CODIGO = r[1];
    TKEY.DOCUMENTO = r[2];
    TKEY.NOMBRE = r[3];
    ASSERT_EQ(TKEY.Insert(), 0) << TKEY.FileError();
  }
}

struct CountingReporter : FileErrorReporter {
  int reports = 0;
  std::string operation;
  void ReportFileError(TableBuffer&, const std::string& op) override {
    ++reports;
    operation = op;
  }
};

TEST(FieldRuleTest, AFieldOutsideItsRuleAnswers100AndIsReported) {
  CountingReporter reporter;
  TRUL.SetErrors(&reporter);
  const struct {
    int field;  // 1-based
    double value;
    int answer;
    const char* operation;
  } cases[] = {
      {2, 0, 0, ""},
      {2, 10, 0, ""},
      {2, 11, kFieldOutOfRange, "validar CANTIDAD (de 0 a 10)"},
      {2, -1, kFieldOutOfRange, "validar CANTIDAD (de 0 a 10)"},
      {3, 2.5, 0, ""},
      {3, 2.51, kFieldOutOfRange, "validar PRECIO (de -1.5 a 2.5)"},
      {1, 0, 0, ""},   // no rule
      {9, 0, 0, ""},   // no such field
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.field) + " " + std::to_string(c.value));
    TRUL.Clear();
    TRUL.CODIGO = "999";
    TRUL.CANTIDAD = static_cast<int16_t>(c.field == 2 ? c.value : 0);
    TRUL.PRECIO = c.field == 3 ? c.value : 0;
    reporter.reports = 0;
    reporter.operation.clear();
    EXPECT_EQ(TRUL.ValidateField(c.field), c.answer);
    EXPECT_EQ(TRUL.ErrorCode(), c.answer);
    EXPECT_EQ(reporter.reports, c.answer ? 1 : 0);
    EXPECT_EQ(reporter.operation, c.operation);
  }
  EXPECT_EQ(ErrorText(kFieldOutOfRange), "Value Out Of Range");
  TRUL.SetErrors(nullptr);
}

TEST_F(TableTest, RepeatedUniqueKeyAnswers40AndChangesNothing) {
  InsertTwoKeys();
  CountingReporter reporter;
  TKEY.SetErrors(&reporter);
  const struct {
    const char* name;
    const char* fetch;  // the row read first; nullptr: a new record
    const char* cod;
    const char* documento;
  } cases[] = {
      {"insert repeating the code", nullptr, "A", "D9"},
      {"insert repeating the second unique key", nullptr, "Z", "D1"},
      {"update onto another row's code", "B", "A", "D2"},
      {"update onto another row's second unique key", "B", "B", "D1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool try_form : {false, true}) {
      TKEY.Clear();
      if (c.fetch) {
        TKEY.COD = c.fetch;
        ASSERT_EQ(TKEY.Fetch(TKEY.TKEYLLAVE), 0) << TKEY.FileError();
      }
      TKEY.COD = c.cod;
      TKEY.DOCUMENTO = c.documento;
      TKEY.NOMBRE = "cambiado";
      std::string before = TKEY.Image();
      reporter.reports = 0;
      int rc = c.fetch ? (try_form ? TKEY.TryUpdate() : TKEY.Update())
                       : (try_form ? TKEY.TryInsert() : TKEY.Insert());
      EXPECT_EQ(rc, kDuplicateKey);
      EXPECT_EQ(TKEY.ErrorCode(), kDuplicateKey);
      EXPECT_EQ(TKEY.ErrorText(), "Creates Duplicate Key");
      EXPECT_FALSE(TKEY.FileError().empty());
      EXPECT_EQ(TKEY.Image(), before);
      EXPECT_EQ(reporter.reports, try_form ? 0 : 1);
      if (!try_form) {
        EXPECT_EQ(reporter.operation, c.fetch ? "Update" : "Insert");
      }
      EXPECT_EQ(CountRows("TKEY"), 2);
      EXPECT_EQ(CountRows("TKEY WHERE NOMBRE = 'cambiado'"), 0);
      EXPECT_EQ(CountRows("TKEY WHERE COD = 'A' AND DOCUMENTO = 'D1' AND NOMBRE = 'uno'"), 1);
      EXPECT_EQ(CountRows("TKEY WHERE COD = 'B' AND DOCUMENTO = 'D2' AND NOMBRE = 'dos'"), 1);
    }
  }
  TKEY.SetErrors(nullptr);
}

TEST_F(TableTest, UpdateAndDeleteFindTheRowByTheKeyItWasReadWith) {
  InsertTwoKeys();
  // A changed code moves the row.
  TKEY.Clear();
  TKEY.COD = "A";
  ASSERT_EQ(TKEY.Fetch(TKEY.TKEYLLAVE), 0);
  TKEY.COD = "Z";
  ASSERT_EQ(TKEY.Update(), 0) << TKEY.FileError();
  TKEY.COD = "A";
  EXPECT_EQ(TKEY.TryFetch(TKEY.TKEYLLAVE), kRecordNotFound);
  TKEY.COD = "Z";
  ASSERT_EQ(TKEY.TryFetch(TKEY.TKEYLLAVE), 0);
  EXPECT_EQ(TKEY.NOMBRE.str(), "uno");
  // The row that was read is deleted, not the one the buffer now names.
  TKEY.COD = "B";
  ASSERT_EQ(TKEY.Fetch(TKEY.TKEYLLAVE), 0);
  TKEY.COD = "Z";
  ASSERT_EQ(TKEY.Delete(), 0) << TKEY.FileError();
  EXPECT_EQ(CountRows("TKEY WHERE COD = 'B'"), 0);
  EXPECT_EQ(CountRows("TKEY WHERE COD = 'Z'"), 1);
  // Another clerk deletes the row between the read and the write.
  TKEY.COD = "Z";
  ASSERT_EQ(TKEY.Fetch(TKEY.TKEYLLAVE), 0);
  Connection other;
  ASSERT_TRUE(other.Open(connection_string_)) << other.error().message;
  A_TKEY.SetConnection(&other);
  A_TKEY.Clear();
  A_TKEY.COD = "Z";
  ASSERT_EQ(A_TKEY.Fetch(A_TKEY.TKEYLLAVE), 0) << A_TKEY.FileError();
  ASSERT_EQ(A_TKEY.Delete(), 0) << A_TKEY.FileError();
  A_TKEY.SetConnection(nullptr);
  TKEY.NOMBRE = "tarde";
  EXPECT_EQ(TKEY.TryUpdate(), kRecordChanged);
  EXPECT_EQ(TKEY.TryDelete(), kRecordChanged);
  EXPECT_EQ(TKEY.ErrorText(), "Record Changed By Another User");
  EXPECT_EQ(CountRows("TKEY"), 0);
  // A missing row is an answer, not a report.
  CountingReporter reporter;
  TKEY.SetErrors(&reporter);
  TKEY.Clear();
  TKEY.COD = "NADA";
  EXPECT_EQ(TKEY.TryFetch(TKEY.TKEYLLAVE), kRecordNotFound);
  EXPECT_EQ(TKEY.Fetch(TKEY.TKEYLLAVE), kRecordNotFound);
  EXPECT_EQ(reporter.reports, 0);
  TKEY.SetErrors(nullptr);
}

// Two clerks read the same row; the second one writes a change first. The
// first one's update and delete then write nothing, whichever column the
// other changed, and once he reads the row again his update goes through.
TEST_F(TableTest, ARowAnotherUserChangedSinceItWasReadIsNeitherUpdatedNorDeleted) {
  const struct {
    const char* name;
    std::function<void(TKND_Table&)> change;  // the other clerk's change
    const char* stored;                      // what the row holds afterwards
  } cases[] = {
      {"a text in case only", [](TKND_Table& t) { t.NOMBRE = "PEÑA"; }, "NOMBRE = 'PEÑA'"},
      {"an accent only", [](TKND_Table& t) { t.NOMBRE = "Pena"; }, "NOMBRE = 'Pena'"},
      {"a blank text given a value", [](TKND_Table& t) { t.FIJO = "X"; }, "FIJO = 'X'"},
      {"a NULL text given a value", [](TKND_Table& t) { t.CODIGO = "C1"; }, "CODIGO = 'C1'"},
      {"a text set to NULL", [](TKND_Table& t) { t.SetNull(Field("NOMBRE")); }, "NOMBRE IS NULL"},
      {"a real in its 15th digit", [](TKND_Table& t) { t.REAL_ = 0.1 + 1e-15; }, "REAL_ > 0.1"},
      {"a decimal by a cent", [](TKND_Table& t) { t.IMPORTE = 10.51; }, "IMPORTE = 10.51"},
      {"a date given", [](TKND_Table& t) { t.FECHA = Date(80001); }, "FECHA = '2020-01-10'"},
      {"a date removed", [](TKND_Table& t) { t.SELLO_DATE = Date(0); }, "SELLO IS NULL"},
      {"a time by a hundredth", [](TKND_Table& t) { t.HORA = MakeTime(9, 15, 0, 6); }, "HORA IS NOT NULL"},
      {"a date-time by a hundredth", [](TKND_Table& t) { t.SELLO_TIME = MakeTime(7, 30, 0, 51); },
       "SELLO IS NOT NULL"},
      {"a byte of a binary field", [](TKND_Table& t) { t.IMAGEN.b[15] = 1; }, "IMAGEN IS NOT NULL"},
      {"a short", [](TKND_Table& t) { t.CORTO = -3; }, "CORTO = -3"},
      {"a long", [](TKND_Table& t) { t.LARGO = 7; }, "LARGO = 7"},
      {"the row deleted", nullptr, "1 = 1"},
  };
  Connection other;
  ASSERT_TRUE(other.Open(connection_string_)) << other.error().message;
  A_TKND.SetConnection(&other);
  CountingReporter reporter;
  TKND.SetErrors(&reporter);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TKND.Clear();
    TKND.SetNull(Field("CODIGO"));
    TKND.NOMBRE = "Peña";
    TKND.REAL_ = 0.1;
    TKND.IMPORTE = 10.5;
    TKND.HORA = MakeTime(9, 15, 0, 5);
    TKND.SELLO_DATE = Date(80000);
    TKND.SELLO_TIME = MakeTime(7, 30, 0, 50);
    TKND.CORTO = 5;
    ASSERT_EQ(TKND.Insert(), 0) << TKND.FileError();
    const int id = TKND.ID;
    TKND.Clear();
    TKND.ID = id;
    ASSERT_EQ(TKND.Fetch(TKND.TKNDLLAVE), 0) << TKND.FileError();
    A_TKND.Clear();
    A_TKND.ID = id;
    ASSERT_EQ(A_TKND.Fetch(A_TKND.TKNDLLAVE), 0) << A_TKND.FileError();
    if (c.change) {
      c.change(A_TKND);
      ASSERT_EQ(A_TKND.Update(), 0) << A_TKND.FileError();
    } else {
      ASSERT_EQ(A_TKND.Delete(), 0) << A_TKND.FileError();
    }
    const long rows = c.change ? 1 : 0;

    TKND.OCTETO = 99;
    std::string clerks = TKND.Image();
    reporter.reports = 0;
    EXPECT_EQ(TKND.Update(), kRecordChanged);
    EXPECT_EQ(reporter.reports, 1);
    EXPECT_EQ(TKND.TryDelete(), kRecordChanged);
    EXPECT_EQ(TKND.ErrorCode(), kRecordChanged);
    EXPECT_EQ(TKND.Image(), clerks);  // the clerk's values stay in the buffer
    EXPECT_EQ(Stored(id, c.stored), rows) << c.stored;
    EXPECT_EQ(Stored(id, "OCTETO = 99"), 0);
    if (!c.change) continue;
    // Read again, the row takes his change.
    TKND.Clear();
    TKND.ID = id;
    ASSERT_EQ(TKND.Fetch(TKND.TKNDLLAVE), 0) << TKND.FileError();
    TKND.OCTETO = 99;
    EXPECT_EQ(TKND.Update(), 0) << TKND.FileError();
    EXPECT_EQ(Stored(id, std::string(c.stored) + " AND OCTETO = 99"), 1);
  }
  TKND.SetErrors(nullptr);
  A_TKND.SetConnection(nullptr);
}

// However a row came into the buffer, it is the row an update expects to
// find, and the buffer's saved state carries which row it read.
TEST_F(TableTest, EveryWayOfReadingARowLetsItBeWrittenBack) {
  InsertSummedRows();
  auto write_back = [](const char* how) {
    SCOPED_TRACE(how);
    TKND.NOMBRE = how;
    EXPECT_EQ(TKND.TryUpdate(), 0) << TKND.FileError();
    EXPECT_EQ(CountRows(std::string("TKND WHERE NOMBRE = '") + how + "'"), 1);
  };
  TKND.Set(TKND.TKNDLLAVE);
  ASSERT_EQ(TKND.Next(), 0);
  write_back("en orden de llave");
  ASSERT_EQ(TKND.SQL("SELECT * FROM TKND WHERE CODIGO = '0007'"), 0) << TKND.FileError();
  ASSERT_EQ(TKND.Next(), 0);
  write_back("por una consulta");
  View view(TKND);
  view.SetOrder(TKND.TKNDLLAVE);
  std::vector<ViewRow> page;
  ASSERT_EQ(view.ReadFirst(10, page), 0);
  ASSERT_EQ(page.size(), 2u);
  view.Load(page[0]);
  BufferSnapshot first = TKND.Snapshot();
  view.Load(page[1]);
  TKND.Restore(first);
  write_back("de una vista");
  EXPECT_EQ(CountRows("TKND WHERE CODIGO = '0007' AND NOMBRE = 'por una consulta'"), 1);
}

TEST_F(TableTest, FetchThroughADuplicateKeyGivesTheFirstRowInKeyOrder) {
  // Inserted out of order, so that neither insertion order nor chance gives the answer.
  const char* rows[][2] = {{"M", "X"}, {"K", "X"}, {"C", "X"}, {"P", "X"}, {"A", "W"}, {"B", "Y"}};
  for (const auto& r : rows) {
    TKEY.Clear();
    TKEY.COD = r[0];
    TKEY.CODIGO = r[1];
    TKEY.DOCUMENTO = r[0];
    ASSERT_EQ(TKEY.Insert(), 0) << TKEY.FileError();
  }
  // The order is the statement's own, not the one an index happens to give.
  ASSERT_TRUE(Connection::Main().Execute("DROP INDEX TKEY_TKEYLLAVE1")) << Connection::Main().error().message;
  TKEY.Clear();
  TKEY.CODIGO = "X";
  ASSERT_EQ(TKEY.Fetch(TKEY.TKEYLLAVE1), 0) << TKEY.FileError();
  EXPECT_EQ(TKEY.COD.str(), "C");
  // A NULL date in a key component finds the rows without a date, first by ID.
  for (int i = 0; i < 3; ++i) {
    TKND.Clear();
    TKND.CODIGO = "P";
    TKND.FECHA = Date(i == 1 ? 80000 : 0);
    ASSERT_EQ(TKND.Insert(), 0) << TKND.FileError();
  }
  TKND.Clear();
  TKND.CODIGO = "P";
  ASSERT_EQ(TKND.Fetch(TKND.TKNDLLAVE1), 0) << TKND.FileError();
  EXPECT_EQ(TKND.ID, 1);
  EXPECT_EQ(TKND.FECHA, Date(0));
}

// Texts that try to break a statement or a field are stored as the field
// holds them, cut to it; no other row changes.
TEST_F(TableTest, HostileTextsAreStoredAsTheFieldHoldsThem) {
  TKND.Clear();
  TKND.CODIGO = "TESTIGO";
  TKND.NOMBRE = "testigo";
  ASSERT_EQ(TKND.Insert(), 0) << TKND.FileError();
  std::string witness = TKND.Image();
  long rows = 1;
  for (const auto& h : testing::HostileTexts()) {
    SCOPED_TRACE(h.name);
    auto assign = [&](TKND_Table& t) {
      t.Clear();
      t.CODIGO = h.utf8;
      t.NOMBRE = h.utf8;
      t.FIJO = h.utf8;
    };
    assign(TKND);
    ASSERT_EQ(TKND.Insert(), 0) << TKND.FileError();
    ++rows;
    // Read back as assigned, but a CSTRING loses its trailing blanks and a
    // STRING its zero bytes: no database keeps either.
    assign(A_TKND);
    A_TKND.ID = TKND.ID;
    A_TKND.CODIGO.SetRaw(A_TKND.CODIGO.raw().substr(0, kper::detail::ClippedLength(A_TKND.CODIGO.raw())));
    A_TKND.NOMBRE.SetRaw(A_TKND.NOMBRE.raw().substr(0, kper::detail::ClippedLength(A_TKND.NOMBRE.raw())));
    std::string fijo(A_TKND.FIJO.raw());
    fijo.erase(std::remove(fijo.begin(), fijo.end(), '\0'), fijo.end());
    A_TKND.FIJO.SetRaw(fijo);
    TKND.Clear();
    TKND.ID = A_TKND.ID;
    ASSERT_EQ(TKND.Fetch(TKND.TKNDLLAVE), 0) << TKND.FileError();
    EXPECT_EQ(RecordDifferences(TKND, A_TKND), "");
    // The value finds its row through a key, and an update with it touches only that row.
    TKND.Clear();
    TKND.CODIGO = h.utf8;
    ASSERT_EQ(TKND.Fetch(TKND.TKNDLLAVE1), 0) << TKND.FileError();
    EXPECT_EQ(TKND.CODIGO, A_TKND.CODIGO);
    TKND.NOMBRE = h.utf8 + h.utf8;
    ASSERT_EQ(TKND.Update(), 0) << TKND.FileError();
    EXPECT_EQ(CountRows("TKND"), rows);
  }
  TKND.Clear();
  TKND.CODIGO = "TESTIGO";
  ASSERT_EQ(TKND.Fetch(TKND.TKNDLLAVE1), 0);
  EXPECT_EQ(TKND.Image(), witness);
}

TEST_F(TableTest, AutoNumberInAKeyOfSeveralFieldsIsAssignedByTheDatabase) {
  std::vector<int> numbers;
  for (const char* cod : {"A", "A", "B"}) {
    TAUT.Clear();
    TAUT.COD = cod;
    TAUT.NOMBRE = std::string("fila ") + std::to_string(numbers.size());
    ASSERT_EQ(TAUT.Insert(), 0) << TAUT.FileError();
    EXPECT_GT(TAUT.NUM, 0);
    for (int n : numbers) EXPECT_NE(TAUT.NUM, n);
    numbers.push_back(TAUT.NUM);
  }
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    TAUT.Clear();
    TAUT.COD = i < 2 ? "A" : "B";
    TAUT.NUM = numbers[i];
    ASSERT_EQ(TAUT.Fetch(TAUT.TAUTLLAVE), 0) << TAUT.FileError();
    EXPECT_EQ(TAUT.NOMBRE.str(), "fila " + std::to_string(i));
  }
  EXPECT_EQ(CountRows("TAUT WHERE NUM IS NULL"), 0);
}

// A row another program wrote reads as the fields hold it, whether a keyed
// fetch or a view reads it: a character the set lacks as '?', a NULL as the
// empty field with its flag, and (where the database keeps one) a text longer
// than its field cut to the field.
TEST_F(TableTest, ARowAnotherProgramWroteReadsAsTheFieldsHoldIt) {
  const bool sqlite = Connection::Main().dialect() == Dialect::kSQLite;
  Statement st(Connection::Main());
  ASSERT_TRUE(st.Run("INSERT INTO TKND (ID, CODIGO, NOMBRE, FIJO, LARGO, FECHA) VALUES (7, ?, ?, NULL, NULL, NULL)",
                     {Value::Text(sqlite ? "ABCDEFGHIJKLMNOP" : "ABCDEFGHIJ"), Value::Null()}))
      << st.error().message;
  ASSERT_TRUE(Connection::Main().Execute("UPDATE TKND SET NOMBRE = '" + std::string("\xCE\xA9mega \xE6\x97\xA5\xF0\x9F\x98\x80 Pe\xC3\xB1" "a") +
                                         "' WHERE ID = 7"))
      << Connection::Main().error().message;
  TKND.Clear();
  TKND.ID = 7;
  ASSERT_EQ(TKND.Fetch(TKND.TKNDLLAVE), 0) << TKND.FileError();
  EXPECT_EQ(TKND.CODIGO.str(), "ABCDEFGHIJ");
  EXPECT_EQ(TKND.NOMBRE.str(), "?mega ?? Peña");  // a character beyond UTF-16's plane is one '?'
  EXPECT_EQ(std::string(TKND.FIJO.raw()), "    ");
  EXPECT_TRUE(TKND.IsNull(Field("FIJO")));
  EXPECT_EQ(TKND.LARGO, 0);
  EXPECT_TRUE(TKND.IsNull(Field("LARGO")));
  EXPECT_EQ(TKND.FECHA, Date(0));
  const std::string fetched = TKND.Image();
  View v(TKND);
  v.SetOrder(TKND.TKNDLLAVE);
  std::vector<ViewRow> rows;
  ASSERT_EQ(v.ReadFirst(5, rows), 0) << TKND.FileError();
  ASSERT_EQ(rows.size(), 1u);
  TKND.Clear();
  v.Load(rows[0]);
  EXPECT_EQ(TKND.Image(), fetched);
  EXPECT_TRUE(TKND.IsNull(Field("LARGO")));
}

// A statement kept by the connection serves its text on the thread that asked
// for it, and is prepared again when the connection opens anew or when the
// texts used since pushed it out.
TEST_F(TableTest, TheConnectionKeepsEachThreadsStatementsByText) {
  Connection c;
  ASSERT_TRUE(c.Open(connection_string_)) << c.error().message;
  auto count = [&](Statement& st) {
    if (!st.RunOnce("SELECT COUNT(*) FROM TKND WHERE ID > ?", {Value::Int(0)}) || !st.Fetch()) return -1L;
    long n = static_cast<long>(st.Get(1, Value::Type::kInt).i);
    st.CloseCursor();
    return n;
  };
  const std::string text = "SELECT COUNT(*) FROM TKND WHERE ID > ?";
  Statement& first = c.Cached(text);
  EXPECT_EQ(count(first), 0);
  EXPECT_EQ(&c.Cached(text), &first);
  Statement* other_thread = nullptr;
  std::thread([&] { other_thread = &c.Cached(text); }).join();
  EXPECT_NE(other_thread, &first);
  TKND.Clear();
  TKND.CODIGO = "A";
  ASSERT_EQ(TKND.Insert(), 0);
  for (std::size_t i = 0; i < Connection::kCachedStatements; ++i) {
    Statement& st = c.Cached("SELECT " + std::to_string(i));
    ASSERT_TRUE(st.RunOnce("SELECT " + std::to_string(i))) << st.error().message;
    st.CloseCursor();
  }
  EXPECT_EQ(count(c.Cached(text)), 1);
  c.Close();
  ASSERT_TRUE(c.Open(connection_string_)) << c.error().message;
  EXPECT_EQ(count(c.Cached(text)), 1);
}

// A statement the driver refused once (its table was missing) is prepared
// again on the next use, once the table is there.
TEST_F(TableTest, RefusedStatementIsPreparedAgainOnItsNextUse) {
  ASSERT_TRUE(Connection::Main().Execute("DROP TABLE TCOL")) << Connection::Main().error().message;
  TCOL.Clear();
  TCOL.ID = 1;
  EXPECT_EQ(TCOL.TryFetch(TCOL.TCOLLLAVE), kFileNotFound);
  EXPECT_EQ(TCOL.TryInsert(), kFileNotFound);
  ASSERT_TRUE(Connection::Main().Execute("CREATE TABLE TCOL (ID INTEGER, NOMBRE VARCHAR(20), FECHA DATE)"));
  EXPECT_EQ(TCOL.TryFetch(TCOL.TCOLLLAVE), kRecordNotFound) << TCOL.FileError();
  EXPECT_EQ(TCOL.TryInsert(), 0) << TCOL.FileError();
  EXPECT_EQ(TCOL.TryFetch(TCOL.TCOLLLAVE), 0) << TCOL.FileError();
}

TEST_F(TableTest, OpeningATableChecksItsColumnsAgainstTheDeclaration) {
  const struct {
    const char* name;
    const char* create;  // nullptr: no table at all
    int rc;
    const char* says;    // the text, or (no table) a part of the driver's
  } cases[] = {
      {"no table", nullptr, kFileNotFound, "TCOL"},
      {"a column missing", "CREATE TABLE TCOL (ID INTEGER, FECHA DATE)", kInvalidRecordDeclaration,
       "table TCOL: missing columns: NOMBRE"},
      {"a column more", "CREATE TABLE TCOL (ID INTEGER, NOMBRE VARCHAR(20), FECHA DATE, OTRA INTEGER)",
       kInvalidRecordDeclaration, "table TCOL: columns not declared: OTRA"},
      {"a column renamed", "CREATE TABLE TCOL (ID INTEGER, NOMBRES VARCHAR(20), FECHA DATE)",
       kInvalidRecordDeclaration, "table TCOL: missing columns: NOMBRE; columns not declared: NOMBRES"},
      {"columns in another order", "CREATE TABLE TCOL (ID INTEGER, FECHA DATE, NOMBRE VARCHAR(20))",
       kInvalidRecordDeclaration, "table TCOL: column 2 is FECHA where the declaration has NOMBRE"},
      {"as declared", "CREATE TABLE TCOL (ID INTEGER, NOMBRE VARCHAR(20), FECHA DATE)", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Connection::Main().Execute("DROP TABLE IF EXISTS TCOL")) << Connection::Main().error().message;
    if (c.create) {
      ASSERT_TRUE(Connection::Main().Execute(c.create)) << Connection::Main().error().message;
    }
    EXPECT_EQ(TCOL.Open(), c.rc);
    EXPECT_EQ(TCOL.ErrorCode(), c.rc);
    if (c.rc == kFileNotFound) {
      EXPECT_NE(UPPER(TCOL.FileError()).find(c.says), std::string::npos) << TCOL.FileError();
    } else if (c.rc != 0) {
      EXPECT_EQ(TCOL.FileError(), c.says);
    }
    if (c.rc != 0) {
      EXPECT_FALSE(TCOL.IsOpen());
    } else {
      EXPECT_TRUE(TCOL.IsOpen());
      EXPECT_EQ(TCOL.Open(), 0);  // a second use
      EXPECT_EQ(TCOL.use_count(), 2);
      TCOL.Close();
      TCOL.Close();
      EXPECT_FALSE(TCOL.IsOpen());
    }
  }
}

}  // namespace
}  // namespace kper::data
