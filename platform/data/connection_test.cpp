/*
 * Runs transactions, refused connections, accented text, file permissions and journal settings
 * against SQLite files and, for refusals, a PostgreSQL driver. The tests share one record buffer,
 * TTRX: the transaction test writes through it on the main connection, while the failure tests
 * point it at a local Connection and must detach it before that object goes. Where a test has to
 * know what was really committed, it opens a second Connection to the same database and counts
 * there.
 */
#include "platform/data/connection.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/data/table_decl.h"
#include "platform/data/testing/test_database.h"
#include "platform/data/transaction.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

#define KPER_TTRX_FIELDS(F) \
  F(COD, CSTRING, 11)       \
  F(VALOR, LONG)
// COD is the unique key that the refused statement case relies on: a second "A" must be turned
// away.
#define KPER_TTRX_KEYS(K) K(TTRXLLAVE, UNIQUE, COD)
KPER_DECLARE_TABLE(TTRX, 11 + 4)
KPER_DECLARE_BUFFER(TTRX, TTRX)

namespace kper::data {
namespace {

namespace fs = std::filesystem;
using testing::CountRows;

class ConnectionTest : public testing::DatabaseTest {};

// A failed ASSERT ends this function only, not the test, so the row counts after it still run and
// show the loss.
void InsertRow(const char* cod) {
  TTRX.Clear();
  TTRX.COD = cod;
  TTRX.VALOR = 1;
  ASSERT_EQ(TTRX.Insert(), 0) << TTRX.FileError();
}

// Not derived from std::exception, like the program stop.
struct Unwind {};

TEST_F(ConnectionTest, ScopedTransactionKeepsBothRowsOrNeither) {
  const struct {
    const char* name;
    // A plain function pointer can hold these lambdas because they capture nothing. An ASSERT
    // inside one returns from the lambda alone, and the loop goes on to its checks.
    void (*cascade)();
    long rows;  // rows left
  } cases[] = {
      {"committed",
       [] {
         Transaction tx;
         ASSERT_TRUE(tx.ok()) << tx.error().message;
         InsertRow("A");
         InsertRow("B");
         ASSERT_TRUE(tx.Commit()) << tx.error().message;
       },
       2},
      {"left by an exception",
       [] {
         try {
           Transaction tx;
           InsertRow("A");
           InsertRow("B");
           // Unwinding destroys tx before the handler's body runs, and a Transaction destroyed
           // without Commit rolls its rows back.
           throw std::runtime_error("a la mitad");
         } catch (const std::runtime_error&) {
         }
       },
       0},
      {"left by an exception that is no std::exception",
       [] {
         try {
           Transaction tx;
           InsertRow("A");
           InsertRow("B");
           throw Unwind{};
         } catch (const Unwind&) {
         }
       },
       0},
      {"left without a commit",
       [] {
         Transaction tx;
         InsertRow("A");
         InsertRow("B");
       },
       0},
      {"an inner transaction joins the outer one, which is rolled back",
       [] {
         try {
           Transaction outer;
           InsertRow("A");
           {
             Transaction inner;
             InsertRow("B");
             // The inner Commit succeeds but makes nothing permanent: B still goes when outer is
             // left by the exception.
             ASSERT_TRUE(inner.Commit());
           }
           throw Unwind{};
         } catch (const Unwind&) {
         }
       },
       0},
      {"an inner rollback dooms the outer commit",
       [] {
         Transaction outer;
         InsertRow("A");
         {
           Transaction inner;
           InsertRow("B");
         }
         // The inner transaction was left without Commit, so the outer one can no longer commit
         // and A is lost along with B.
         EXPECT_FALSE(outer.Commit());
       },
       0},
      {"nested and committed",
       [] {
         Transaction outer;
         InsertRow("A");
         {
           Transaction inner;
           InsertRow("B");
           ASSERT_TRUE(inner.Commit());
         }
         ASSERT_TRUE(outer.Commit());
       },
       2},
      {"a refused statement does not undo the rest",
       [] {
         Transaction tx;
         InsertRow("A");
         TTRX.Clear();
         TTRX.COD = "A";
         // The refused second "A" must not end the transaction: the first A and the later B are
         // committed, 2 rows.
         EXPECT_EQ(TTRX.TryInsert(), kDuplicateKey);
         InsertRow("B");
         ASSERT_TRUE(tx.Commit()) << tx.error().message;
       },
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from an empty table; the C written by the case before would otherwise add
    // to the count and clash on COD.
    ASSERT_TRUE(Connection::Main().Execute("DELETE FROM TTRX"));
    c.cascade();
    // A depth left above 0 would make the insert of C below part of an unfinished transaction.
    EXPECT_EQ(Connection::Main().transaction_depth(), 0);
    EXPECT_EQ(CountRows("TTRX"), c.rows);
    // Outside a transaction again: each write stands alone.
    InsertRow("C");
    // Another connection sees committed rows only, so its count shows that C was committed by
    // itself: 2 + 1 = 3 after a committed case, 0 + 1 = 1 after one rolled back.
    Connection other;
    ASSERT_TRUE(other.Open(connection_string_)) << other.error().message;
    Statement st(other);
    ASSERT_TRUE(st.Run("SELECT COUNT(*) FROM TTRX") && st.Fetch()) << st.error().message;
    EXPECT_EQ(st.Get(1, Value::Type::kInt).i, c.rows + 1);
  }
}

// A file that is there but is no database.
std::string NotADatabase() {
  fs::path p = fs::temp_directory_path() / ("kper-not-a-db-" + std::to_string(::getpid()) + ".db");
  // The unnamed stream closes at the end of this statement, so the 4096 bytes are written out
  // before the path is returned.
  std::ofstream(p) << std::string(4096, 'x');
  return p.string();
}

TEST(ConnectionFailure, RefusedConnectionsSayWhyAndNothingBreaks) {
  const struct {
    const char* name;
    std::string connection_string;
    const char* says;  // part of the driver's text, in upper case
  } cases[] = {
      {"a missing folder", "Driver=SQLite3;Database=/no/such/dir/x.db", "NO EXISTE LA CARPETA \"/NO/SUCH/DIR\""},
      {"a file that is not a database", "Driver=SQLite3;Database=" + NotADatabase(), "NOT A DATABASE"},
      {"an unknown driver", "Driver=NoSuchDriver;Database=x", "DRIVER"},
      {"a server that refuses", "Driver=PostgreSQL Unicode;Server=127.0.0.1;Port=1;Uid=postgres;Pwd=secreto;",
       "CONNECT"},
      {"a password in braces", "Driver=PostgreSQL Unicode;Server=127.0.0.1;Port=1;Uid=postgres;Pwd={x;secreto};",
       "CONNECT"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Connection db;
    EXPECT_FALSE(db.Open(c.connection_string));
    EXPECT_FALSE(db.IsOpen());
    EXPECT_NE(UPPER(db.error().message).find(c.says), std::string::npos) << db.error().message;
    // The message names the database, never the password.
    EXPECT_EQ(db.Describe().find("secreto"), std::string::npos) << db.Describe();
    EXPECT_EQ(db.error().message.find("secreto"), std::string::npos) << db.error().message;
    // The first 12 characters, such as "Driver=SQLit", end before any password in these cases, so
    // they can be looked for as they stand.
    EXPECT_NE(db.Describe().find(c.connection_string.substr(0, 12)), std::string::npos) << db.Describe();
    // Everything on a connection that did not open answers an error.
    Statement st(db);
    EXPECT_FALSE(st.Run("SELECT 1"));
    EXPECT_FALSE(st.error().message.empty());
    EXPECT_FALSE(db.Execute("SELECT 1"));
    EXPECT_FALSE(db.Begin());
    EXPECT_FALSE(db.Commit());
    // TTRX outlives db, so it is detached at the end of each pass; otherwise it would still refer
    // to a destroyed Connection.
    TTRX.SetConnection(&db);
    TTRX.Clear();
    TTRX.COD = "A";
    EXPECT_EQ(TTRX.TryFetch(TTRX.TTRXLLAVE), kFileSystemError);
    EXPECT_FALSE(TTRX.FileError().empty());
    EXPECT_EQ(TTRX.TryInsert(), kFileSystemError);
    EXPECT_EQ(TTRX.SQL("SELECT 1"), kFileSystemError);
    // With no rows to read, Next answers as it does at the end of a set, so a loop over a failed
    // query stops.
    EXPECT_EQ(TTRX.Next(), kRecordNotAvailable);
    TTRX.SetConnection(nullptr);
  }
}

// A data folder may have accents in its name ("/home/josé"): the name reaches
// the driver whole, and so does a statement's text.
TEST(ConnectionText, AccentsReachTheEmbeddedDriverWhole) {
  fs::path dir = fs::temp_directory_path() / ("kper-carpeta-ñandú-" + std::to_string(::getpid()));
  // Clears what an earlier run with the same process id may have left, since CREATE TABLE would
  // fail on an existing table.
  fs::remove_all(dir);
  fs::create_directories(dir);
  {
    Connection db;
    ASSERT_TRUE(db.Open("Driver=SQLite3;Database=" + (dir / "datos.db").string())) << db.error().message;
    ASSERT_TRUE(db.Execute("CREATE TABLE AÑOS (NOMBRE VARCHAR(20))")) << db.error().message;
    ASSERT_TRUE(db.Execute("INSERT INTO AÑOS (NOMBRE) VALUES ('Peña')")) << db.error().message;
    Statement st(db);
    // The statement's text is UTF-8 but the parameter is in code page 1252, where "ñ" takes one
    // byte instead of two. A count of 1 shows that both arrive as the same name.
    ASSERT_TRUE(st.Run("SELECT COUNT(*) FROM AÑOS WHERE NOMBRE = ?", {Value::Text(Utf8ToCp1252("Peña"))}) &&
                st.Fetch())
        << st.error().message;
    EXPECT_EQ(st.Get(1, Value::Type::kInt).i, 1);
    // The driver's own text keeps them too.
    EXPECT_FALSE(db.Execute("SELECT ÑANDÚ FROM AÑOS"));
    EXPECT_NE(db.error().message.find("ÑANDÚ"), std::string::npos) << db.error().message;
  }
  EXPECT_TRUE(fs::exists(dir / "datos.db"));
  fs::remove_all(dir);
}

// The embedded database holds the password hashes: a file the connection
// makes is its owner's alone, whatever the process's umask lets through.
TEST(ConnectionFile, ANewEmbeddedDatabaseIsReadableByItsOwnerOnly) {
  fs::path p = kper::DataFolder() / "nueva.db";
  // Under 022 a file created with mode 0666 would end up as 0644, so the 0600 expected below
  // cannot come from the umask.
  mode_t saved = ::umask(022);
  {
    Connection db;
    ASSERT_TRUE(db.Open("Driver=SQLite3;Database=" + p.string())) << db.error().message;
    ASSERT_TRUE(db.Execute("CREATE TABLE TTRX (COD VARCHAR(10))")) << db.error().message;
  }
  ::umask(saved);
  struct stat st {};
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  // One that is there keeps its permissions.
  ASSERT_EQ(::chmod(p.c_str(), 0640), 0);
  Connection db;
  ASSERT_TRUE(db.Open("Driver=SQLite3;Database=" + p.string())) << db.error().message;
  ASSERT_EQ(::stat(p.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// Reads one setting as lower-case text. A failure comes back as "?" and the driver's text, which
// equals no expected value and so puts the reason in the failed check.
std::string Pragma(Connection& db, const std::string& name) {
  Statement st(db);
  if (!st.Run("PRAGMA " + name) || !st.Fetch()) return "?" + st.error().message;
  return LOWER(st.Get(1, Value::Type::kText).s);
}

// A save commits by syncing one log beside the file, kept across a power cut;
// the log holds the same rows as the file, so it is its owner's alone too.
TEST(ConnectionFile, TheEmbeddedDatabaseCommitsThroughALogOfItsOwner) {
  fs::path p = kper::DataFolder() / "registro.db";
  mode_t saved = ::umask(022);
  {
    Connection db;
    ASSERT_TRUE(db.Open("Driver=SQLite3;Database=" + p.string())) << db.error().message;
    ASSERT_TRUE(db.Execute("CREATE TABLE TTRX (COD VARCHAR(10))")) << db.error().message;
    EXPECT_EQ(Pragma(db, "journal_mode"), "wal");
    EXPECT_EQ(Pragma(db, "synchronous"), "2");  // FULL
    struct stat st {};
    // The log is looked at while db is open, because SQLite deletes it when the last connection
    // closes.
    ASSERT_EQ(::stat((p.string() + "-wal").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // A second clerk on the same desk reads what the first committed.
    ASSERT_TRUE(db.Execute("INSERT INTO TTRX VALUES ('A')")) << db.error().message;
    Connection other;
    ASSERT_TRUE(other.Open("Driver=SQLite3;Database=" + p.string())) << other.error().message;
    EXPECT_EQ(Pragma(other, "journal_mode"), "wal");
    Statement count(other);
    ASSERT_TRUE(count.Run("SELECT COUNT(*) FROM TTRX") && count.Fetch()) << count.error().message;
    EXPECT_EQ(count.Get(1, Value::Type::kInt).i, 1);
  }
  ::umask(saved);
  // The last clerk out folds the log back into the file.
  EXPECT_FALSE(fs::exists(p.string() + "-wal"));
  // A journal the connection string names is the one used.
  Connection db;
  // SQLite records WAL mode in the file itself, so a plain reopening would still answer "wal";
  // "delete" shows that the key was applied.
  ASSERT_TRUE(db.Open("Driver=SQLite3;Database=" + p.string() + ";JournalMode=DELETE")) << db.error().message;
  EXPECT_EQ(Pragma(db, "journal_mode"), "delete");
}

// Either outcome is accepted: the open is refused with a message, or it succeeds and the first
// write fails.
TEST(ConnectionFailure, WriteToAReadOnlyDatabaseFailsWithTheDriversText) {
  fs::path p = fs::temp_directory_path() / ("kper-read-only-" + std::to_string(::getpid()) + ".db");
  // The file and the log beside it.
  auto remove = [&p] {
    // fs::remove only returns false for a missing file, so this can run before the test as well as
    // after it.
    for (const char* side : {"", "-wal", "-shm"}) fs::remove(p.string() + side);
  };
  remove();
  {
    Connection db;
    ASSERT_TRUE(db.Open("Driver=SQLite3;Database=" + p.string())) << db.error().message;
    ASSERT_TRUE(db.Execute("CREATE TABLE TTRX (COD VARCHAR(10), VALOR INTEGER)")) << db.error().message;
  }
  ASSERT_EQ(::chmod(p.c_str(), 0444), 0);
  Connection db;
  bool opened = db.Open("Driver=SQLite3;Database=" + p.string());
  if (opened) {
    TTRX.SetConnection(&db);
    TTRX.Clear();
    TTRX.COD = "A";
    int rc = TTRX.TryInsert();
    // The text is copied before the buffer is detached, so the check below does not depend on what
    // SetConnection does to the error.
    std::string text = TTRX.FileError();
    TTRX.SetConnection(nullptr);
    // Root can write to a 0444 file, so a success there proves nothing. The files are removed
    // first because GTEST_SKIP returns from the test.
    if (::geteuid() == 0 && rc == 0) {
      db.Close();
      remove();
      GTEST_SKIP() << "running as root: file modes do not stop its writes";
    }
    EXPECT_EQ(rc, kFileSystemError);
    EXPECT_NE(UPPER(text).find("READONLY"), std::string::npos) << text;
  } else {
    EXPECT_FALSE(db.error().message.empty());
  }
  db.Close();
  remove();
}

}  // namespace
}  // namespace kper::data
