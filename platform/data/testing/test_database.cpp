/*
 * Gives each test its own database with the declared schema, on SQLite or PostgreSQL as the
 * environment chooses. The schema is built under a file lock as a template named after a hash of
 * its DDL, and OpenFreshDatabase clones that instead of creating the tables again. The clone's
 * name stays in one process-wide variable until DropFreshDatabase removes it, so an open needs its
 * drop before the next open. The fixture does both around a test on Connection::Main().
 */
#include "platform/data/testing/test_database.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "platform/data/registry.h"
#include "platform/data/schema.h"

namespace kper::testing {
namespace fs = std::filesystem;

namespace {

std::string Env(const char* name, const char* fallback = "") {
  const char* v = std::getenv(name);
  return v && *v ? v : fallback;
}

// A name that changes whenever the declared schema changes.
std::string SchemaId(data::Dialect dialect) {
  std::string ddl;
  for (const auto* t : data::Registry::Tables()) {
    ddl += data::CreateTableSql(*t, dialect);
    for (const auto& s : data::CreateIndexSql(*t, dialect)) ddl += s;
  }
  // Index statements are hashed too, so adding an index alone leads to a new template and the old
  // one is no longer looked up.
  return std::to_string(std::hash<std::string>{}(ddl) % 1000000007ULL);
}

std::string g_fresh_name;  // the database (file or name) this process created

std::string PgBase() {
  std::string base = Env("KPER_TEST_PG", "Driver=PostgreSQL Unicode;Server=127.0.0.1;Port=55432;Uid=postgres;");
  if (!base.empty() && base.back() != ';') base += ";";
  return base;
}

// PostgreSQL cannot drop or rename the database a session is connected to, so the command runs
// from the postgres database. A null `error` discards the reason.
bool PgAdmin(const std::string& sql, std::string* error) {
  data::Connection admin;
  if (!admin.Open(PgBase() + "Database=postgres;")) {
    if (error) *error = admin.error().message;
    return false;
  }
  bool ok = admin.Execute(sql);
  if (!ok && error) *error = admin.error().message;
  return ok;
}

// Serialises building a schema between the test processes of one run.
class FileLock {
 public:
  explicit FileLock(const std::string& path) : fd_(::open(path.c_str(), O_CREAT | O_RDWR, 0644)) {
    // Blocks until the other holder is done. The kernel releases the lock when its process ends,
    // so a crashed builder does not stall the rest.
    if (fd_ >= 0) ::flock(fd_, LOCK_EX);
  }
  ~FileLock() {
    if (fd_ >= 0) {
      ::flock(fd_, LOCK_UN);
      ::close(fd_);
    }
  }

 private:
  int fd_;
};

}  // namespace

std::string TestDatabaseKind() { return Env("KPER_TEST_DB", "sqlite") == "postgres" ? "postgres" : "sqlite"; }

std::string OpenFreshDatabase(data::Connection& connection) {
  fs::path dir = fs::temp_directory_path() / "kper-tests";
  fs::create_directories(dir);
  // The pid separates processes running together, the random number the calls within one.
  std::string unique = std::to_string(::getpid()) + "_" + std::to_string(std::rand());
  if (TestDatabaseKind() == "sqlite") {
    std::string id = SchemaId(data::Dialect::kSQLite);
    fs::path schema = dir / ("schema-" + id + ".db");
    {
      FileLock lock((dir / "schema.lock").string());
      if (!fs::exists(schema)) {
        // Built under another name and renamed only when complete, so a file under the final name
        // has all its tables. A leftover from an interrupted build is removed first.
        fs::path building = dir / ("schema-" + id + ".building");
        fs::remove(building);
        data::Connection c;
        if (!c.Open("Driver=SQLite3;Database=" + building.string())) {
          ADD_FAILURE() << "cannot create the test schema: " << c.error().message;
          return "";
        }
        std::string error;
        if (!data::CreateTables(c, data::Registry::Tables(), &error)) {
          ADD_FAILURE() << "cannot create the test schema: " << error;
          return "";
        }
        c.Close();
        fs::rename(building, schema);
      }
    }
    fs::path fresh = dir / ("test-" + unique + ".db");
    fs::copy_file(schema, fresh, fs::copy_options::overwrite_existing);
    // Recorded before the open, so a copy that fails to open is still removed at tear-down.
    g_fresh_name = fresh.string();
    std::string cs = "Driver=SQLite3;Database=" + fresh.string();
    if (!connection.Open(cs)) ADD_FAILURE() << "cannot open the test database: " << connection.error().message;
    return cs;
  }
  std::string id = SchemaId(data::Dialect::kPostgreSQL);
  std::string tpl = "kper_tpl_" + id;
  {
    FileLock lock((dir / "pg-schema.lock").string());
    // A successful connection is the proof that the template exists. The probe ends with this
    // block, because PostgreSQL refuses to clone a database that has other sessions.
    data::Connection probe;
    if (!probe.Open(PgBase() + "Database=" + tpl + ";")) {
      std::string error;
      PgAdmin("DROP DATABASE IF EXISTS " + tpl + "_b", nullptr);
      if (!PgAdmin("CREATE DATABASE " + tpl + "_b ENCODING 'UTF8' TEMPLATE template0", &error)) {
        ADD_FAILURE() << "cannot create the test template: " << error;
        return "";
      }
      {
        // The inner block ends this connection before the rename, which PostgreSQL refuses while a
        // session is open.
        data::Connection c;
        if (!c.Open(PgBase() + "Database=" + tpl + "_b;")) {
          ADD_FAILURE() << "cannot open the test template: " << c.error().message;
          return "";
        }
        if (!data::CreateTables(c, data::Registry::Tables(), &error)) {
          ADD_FAILURE() << "cannot create the test schema: " << error;
          return "";
        }
      }
      if (!PgAdmin("ALTER DATABASE " + tpl + "_b RENAME TO " + tpl, &error)) {
        ADD_FAILURE() << "cannot name the test template: " << error;
        return "";
      }
    }
  }
  std::string name = "kper_t_" + unique;
  std::string error;
  bool created = false;
  // Up to 20 tries with 0.1 s after each failure, about 2 s of waiting in all; `error` keeps the
  // last reason.
  for (int attempt = 0; attempt < 20 && !created; ++attempt) {
    created = PgAdmin("CREATE DATABASE " + name + " TEMPLATE " + tpl, &error);
    if (!created) ::usleep(100000);  // another process is cloning the template right now
  }
  if (!created) {
    ADD_FAILURE() << "cannot create the test database: " << error;
    return "";
  }
  g_fresh_name = name;
  std::string cs = PgBase() + "Database=" + name + ";";
  if (!connection.Open(cs)) ADD_FAILURE() << "cannot open the test database: " << connection.error().message;
  return cs;
}

void DropFreshDatabase(data::Connection& connection) {
  // Closed first, since PostgreSQL will not drop a database in use.
  connection.Close();
  if (g_fresh_name.empty()) return;
  if (TestDatabaseKind() == "sqlite") {
    std::error_code ec;
    fs::remove(g_fresh_name, ec);
  } else {
    PgAdmin("DROP DATABASE IF EXISTS " + g_fresh_name, nullptr);
  }
  g_fresh_name.clear();
}

// Comes without the schema. Repeating a name within one process means the same database, removed
// first. PostgreSQL folds the unquoted name to lower case in the SQL, so `name` should be lower
// case to match the connection string.
std::string SecondDatabase(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / "kper-tests";
  fs::create_directories(dir);
  std::string unique = name + "_" + std::to_string(::getpid());
  if (TestDatabaseKind() == "sqlite") {
    fs::path p = dir / (unique + ".db");
    fs::remove(p);
    return "Driver=SQLite3;Database=" + p.string();
  }
  PgAdmin("DROP DATABASE IF EXISTS " + unique, nullptr);
  std::string error;
  if (!PgAdmin("CREATE DATABASE " + unique + " ENCODING 'UTF8' TEMPLATE template0", &error))
    ADD_FAILURE() << "cannot create a second database: " << error;
  return PgBase() + "Database=" + unique + ";";
}

// The explicit length 5 keeps the bytes after the NUL, and the split literal stops the hex escape
// before b from taking it as another digit.
const std::vector<HostileText>& HostileTexts() {
  static const std::vector<HostileText> texts = {
      {"quote", "O'Neil"},
      {"a quote that widens a condition", "x' OR '1' = '1"},
      {"a quote that ends the statement", "x'); DELETE FROM EMP; --"},
      {"double quotes", "\"entre\" \"comillas\""},
      {"backslashes", "C:\\ruta\\' \\"},
      {"a NUL inside", std::string("ab\0cd", 5)},
      {"10,000 characters", std::string(10000, 'x')},
      {"invalid UTF-8", "a\xff\xfe" "b\xc3"},
      {"a sequence cut short before a quote", "a\xc3'b"},
      {"accents", "Peña Gómez Ñandú"},
      {"outside the character set", "日本 ✓ 🙂 Peña"},
      {"wildcards and controls", "%_*?[]\t\r\n;"},
      {"leading and trailing blanks", "  a  "},
  };
  return texts;
}

long CountRows(const std::string& from_where) {
  data::Statement st(data::Connection::Main());
  if (!st.Run("SELECT COUNT(*) FROM " + from_where) || !st.Fetch()) {
    ADD_FAILURE() << "SELECT COUNT(*) FROM " << from_where << ": " << st.error().message;
    // -1 cannot be mistaken for a count, so a failed query does not pass for an empty table.
    return -1;
  }
  return static_cast<long>(st.Get(1, data::Value::Type::kInt).i);
}

// Field offsets come from `a` for both buffers, so both must belong to the same table. A differing
// field reads like "NAME (Ana / Eva) "; an empty answer means no difference.
std::string RecordDifferences(const data::TableBuffer& a, const data::TableBuffer& b) {
  std::string out;
  const auto& fields = a.info().fields;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const auto& f = fields[i];
    if (f.kind == data::FieldKind::kPart) continue;
    // Compares bytes, not text, so two values that print alike are still reported.
    if (std::memcmp(a.record() + f.offset, b.record() + f.offset, f.size) == 0) continue;
    int idx = static_cast<int>(i);
    out += f.name + " (" + a.FieldText(idx) + " / " + b.FieldText(idx) + ") ";
  }
  if (out.empty() && a.Image() != b.Image()) out = "bytes outside the fields";
  return out;
}

void DatabaseTest::SetUp() { connection_string_ = OpenFreshDatabase(data::Connection::Main()); }

void DatabaseTest::TearDown() { DropFreshDatabase(data::Connection::Main()); }

}  // namespace kper::testing
