/*
 * Moves rows between the database and a flat record in memory, and walks them by key or from a
 * pass-through statement. GetValue() and SetValue() convert between record bytes and typed values,
 * and the reads and writes build on them. A row that is read or written is remembered by
 * RememberRow(), and Update() and Delete() later demand that the database still holds it. Set(),
 * SetFrom() or SQL() choose what Next() walks, and a successful Fetch() ends that walk. Outcomes
 * pass through Succeed() and Fail(), which set the buffer's error and the thread's last error
 * together.
 */
#include "platform/data/table.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <set>

#include "platform/data/view.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/text.h"

namespace kper::data {
namespace {

// The outcome of the last operation on this thread, whichever buffer made it; Succeed() and Fail()
// overwrite both together.
thread_local int t_last_error = 0;
thread_local std::string t_last_file_error;

// Rows asked of the view at a time by Step(); the rest of a page waits in memory for the following
// calls.
constexpr std::size_t kIterationPage = 50;

// Copies the bytes instead of casting the pointer, because a field may start at an offset that is
// not aligned for its type.
template <typename T>
T Load(const unsigned char* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
template <typename T>
void Store(unsigned char* p, T v) {
  std::memcpy(p, &v, sizeof v);
}

// Digits of a packed decimal field as text ("-12.50"), and back.
std::string DecimalToText(const unsigned char* p, const FieldInfo& f) {
  // Two digits to a byte, high half first, except that the low half of the last byte is the sign.
  // Three bytes hold five digits: 01 25 0D with two places reads 1250, sign D, and gives "-12.50".
  int nibbles = static_cast<int>(f.size) * 2 - 1;
  int64_t v = 0;
  for (int i = 0; i < nibbles; ++i) {
    unsigned char b = p[i / 2];
    v = v * 10 + (i % 2 == 0 ? b >> 4 : b & 0x0F);
  }
  unsigned char last = p[f.size - 1] & 0x0F;
  bool negative = last == 0x0D;
  std::string digits = std::to_string(v);
  // Zeros go in front until one digit stands before the point: 5 with two places becomes "005",
  // then "0.05".
  if (f.places > 0) {
    if (digits.size() <= static_cast<std::size_t>(f.places))
      digits.insert(0, static_cast<std::size_t>(f.places) - digits.size() + 1, '0');
    digits.insert(digits.size() - static_cast<std::size_t>(f.places), ".");
  }
  // A zero never shows a minus sign, even if the sign half-byte says negative.
  return negative && v != 0 ? "-" + digits : digits;
}

void DecimalFromNumber(unsigned char* p, const FieldInfo& f, double value) {
  double scale = std::pow(10.0, f.places);
  double scaled = std::round(value * scale);
  double limit = std::pow(10.0, f.digits);
  // A number that does not fit becomes 0 instead of losing its leading digits. With five digits
  // and two places the limit is 100000, so 999.99 (99999) is kept and 1000 (100000) is stored as
  // 0.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= limit) scaled = 0;
  bool negative = scaled < 0;
  uint64_t u = static_cast<uint64_t>(std::fabs(scaled));
  int nibbles = static_cast<int>(f.size) * 2 - 1;
  std::memset(p, 0, f.size);
  // Fills from the last digit backwards, each step replacing one half-byte and keeping its
  // neighbour; digits not needed end up as leading zeros.
  for (int i = nibbles - 1; i >= 0; --i) {
    unsigned char d = static_cast<unsigned char>(u % 10);
    u /= 10;
    p[i / 2] = i % 2 == 0 ? static_cast<unsigned char>((p[i / 2] & 0x0F) | (d << 4))
                          : static_cast<unsigned char>((p[i / 2] & 0xF0) | d);
  }
  // The sign goes in last: D for negative, C for the rest, as DecimalToText() expects it.
  p[f.size - 1] = static_cast<unsigned char>((p[f.size - 1] & 0xF0) | (negative ? 0x0D : 0x0C));
}

// Tells whether a field still has empty content. ValueOf() honours a null flag only then, so a
// value written straight into the record after SetNull() is not lost behind the flag. Blanks count
// as empty in texts alone.
bool IsEmptyValue(const unsigned char* p, const FieldInfo& f) {
  for (uint32_t i = 0; i < f.size; ++i)
    if (p[i] != 0 && !(p[i] == ' ' && (f.kind == FieldKind::kString || f.kind == FieldKind::kCString))) return false;
  return true;
}

// Empty is not zero bytes for all kinds: a STRING is filled with blanks, and a decimal's zero
// carries its sign half-byte.
void EmptyField(unsigned char* p, const FieldInfo& f) {
  switch (f.kind) {
    case FieldKind::kString: std::memset(p, ' ', f.size); break;
    case FieldKind::kDecimal: DecimalFromNumber(p, f, 0); break;
    default: std::memset(p, 0, f.size); break;
  }
}

// A text in the record's character set into a text field, filling the rest.
void StoreText(unsigned char* p, const FieldInfo& f, std::string_view bytes) {
  if (f.kind == FieldKind::kCString) {
    // One byte is kept for the terminator, so a CSTRING of 11 takes ten characters and cuts the
    // rest.
    std::size_t n = bytes.size() < f.size - 1 ? bytes.size() : f.size - 1;
    // The text ends at its first zero byte, as a reader of the field would see it; what follows is
    // not stored.
    const void* zero = std::memchr(bytes.data(), 0, n);
    if (zero) n = static_cast<std::size_t>(static_cast<const char*>(zero) - bytes.data());
    // The one blank a blank text is stored as reads back as the empty field a
    // cleared record holds, so a record read back is the record written.
    if (detail::ClippedLength(bytes.substr(0, n)) == 0) n = 0;
    std::memcpy(p, bytes.data(), n);
    std::memset(p + n, 0, f.size - n);
  } else {
    // A STRING has no terminator: it uses its full size, and the blanks after a shorter text are
    // part of its content.
    std::size_t n = bytes.size() < f.size ? bytes.size() : f.size;
    std::memcpy(p, bytes.data(), n);
    std::memset(p + n, ' ', f.size - n);
  }
}

// A bound column's room for a field: a text's characters (a character outside
// the set may come as two UTF-16 units), a binary's bytes.
Statement::ColumnBinding BindingOf(const FieldInfo& f) {
  Statement::ColumnBinding b;
  b.type = ValueTypeOf(f.kind);
  // A text field of 41 bytes asks for room of 84; the other kinds ask for their size in the
  // record.
  b.room = b.type == Value::Type::kText ? 2 * static_cast<std::size_t>(f.size) + 2 : f.size;
  return b;
}

// Tables whose columns were checked against their declaration, per connection generation.
std::mutex g_checked_mutex;
// Shared by all threads, hence the mutex. An entry is the connection's address, its generation and
// the table name, as CheckColumns() builds it.
std::set<std::string> g_checked;

}  // namespace

std::string ErrorText(int code) {
  switch (code) {
    case kNoError: return "";
    case kFileNotFound: return "File Not Found";
    case kAccessDenied: return "Access Denied";
    case kRecordNotAvailable: return "Record Not Available";
    case kRecordNotFound: return "Record Not Found";
    case kFileNotOpen: return "File Not Open";
    case kDuplicateKey: return "Creates Duplicate Key";
    case kInvalidRecordDeclaration: return "Invalid Record Declaration";
    case kRecordChanged: return "Record Changed By Another User";
    case kFileSystemError: return "File System Error";
    case kFieldOutOfRange: return "Value Out Of Range";
  }
  return "Error " + std::to_string(code);
}

int LastErrorCode() { return t_last_error; }
const std::string& LastFileError() { return t_last_file_error; }

// The state of a walk in key order, from Set() or SetFrom() until the next one or the last
// Close().
struct TableBuffer::Iteration {
  explicit Iteration(TableBuffer& t) : view(t) {}
  View view;
  bool from_buffer = false;
  // The key values as they stood when SetFrom() was called; rows loaded into the buffer during the
  // walk do not disturb them.
  std::vector<Value> start;
  bool started = false;
  bool forward = true;
  // The row last handed out, from which the next page is read in either direction. It stays set
  // when the walk runs out of rows.
  std::optional<ViewRow> current;
  // Rows already read but not yet handed out, nearest first in the present direction.
  std::deque<ViewRow> ahead;
};

// The record memory belongs to the caller, must hold record_size bytes and must outlive the
// buffer.
TableBuffer::TableBuffer(const TableInfo& info, std::string label, unsigned char* record)
    : info_(info), label_(std::move(label)), record_(record) {}

// Defined here, where Iteration is a complete type, as the pointer that owns one needs for its
// destruction.
TableBuffer::~TableBuffer() = default;

std::string TableBuffer::Image() const { return std::string(reinterpret_cast<const char*>(record_), info_.record_size); }

// A longer image is cut and a shorter one is completed with zero bytes. The null flags are left
// alone, so Restore() sets them itself.
void TableBuffer::SetImage(std::string_view image) {
  std::size_t n = image.size() < info_.record_size ? image.size() : info_.record_size;
  std::memcpy(record_, image.data(), n);
  std::memset(record_ + n, 0, info_.record_size - n);
}

// Empties the record and the null flags but not the remembered row, so an Update() after Clear()
// still addresses the row last read.
void TableBuffer::Clear() {
  std::memset(record_, 0, info_.record_size);
  for (const auto& f : info_.fields)
    if (f.kind != FieldKind::kPart) EmptyField(record_ + f.offset, f);
  nulls_.reset();
}

void TableBuffer::CopyFrom(const TableBuffer& other) {
  // Images fit only buffers of the very same declaration; for another one nothing is copied. This
  // buffer keeps its own remembered row.
  if (&other.info_ == &info_) {
    std::memcpy(record_, other.record_, info_.record_size);
    nulls_ = other.nulls_;
  }
}

// Holds the record and the remembered row with their null flags. The walk, the connection and the
// open count are not part of it, so Restore() leaves those as they are.
BufferSnapshot TableBuffer::Snapshot() const {
  BufferSnapshot s;
  s.image = Image();
  s.nulls = nulls_;
  s.read_image = read_image_;
  s.read_nulls = read_nulls_;
  s.have_read = have_read_;
  return s;
}

void TableBuffer::Restore(const BufferSnapshot& s) {
  SetImage(s.image);
  nulls_ = s.nulls;
  read_image_ = s.read_image;
  read_nulls_ = s.read_nulls;
  have_read_ = s.have_read;
}

void TableBuffer::SetNull(int field) {
  const FieldInfo& f = info_.fields[static_cast<std::size_t>(field)];
  if (f.kind != FieldKind::kPart) EmptyField(record_ + f.offset, f);
  // The flag holds only while the content stays empty; see IsEmptyValue().
  nulls_.set(static_cast<std::size_t>(field));
}

Value TableBuffer::GetValue(int field) const { return ValueOf(record_, nulls_, field); }

// Takes the record and flags as arguments so that WhereAsRead() can convert the remembered row by
// the same rules as the current one.
Value TableBuffer::ValueOf(const unsigned char* record, const std::bitset<kMaxFields>& nulls, int field) const {
  const FieldInfo& f = info_.fields[static_cast<std::size_t>(field)];
  const unsigned char* p = record + f.offset;
  bool null_flag = nulls.test(static_cast<std::size_t>(field)) && IsEmptyValue(p, f);
  switch (f.kind) {
    case FieldKind::kCString:
    case FieldKind::kString: {
      if (null_flag) return Value::Null(Value::Type::kText);
      // The length is bounded by the field size, since raw bytes set through SetImage() may lack a
      // terminator.
      std::size_t n = f.kind == FieldKind::kCString ? strnlen(reinterpret_cast<const char*>(p), f.size) : f.size;
      // No driver stores a zero inside a text: it is dropped, as a literal drops it.
      std::string bytes(reinterpret_cast<const char*>(p), n);
      bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
      bytes.resize(detail::ClippedLength(bytes));
      // Stored without trailing blanks; blank as one blank, so SQL comparisons agree with the runtime's.
      return Value::Text(bytes.empty() ? std::string(" ") : std::move(bytes));
    }
    case FieldKind::kLong:
      return null_flag ? Value::Null(Value::Type::kInt) : Value::Int(Load<int32_t>(p));
    case FieldKind::kShort:
      return null_flag ? Value::Null(Value::Type::kInt) : Value::Int(Load<int16_t>(p));
    case FieldKind::kUShort:
      return null_flag ? Value::Null(Value::Type::kInt) : Value::Int(Load<uint16_t>(p));
    case FieldKind::kByte:
      return null_flag ? Value::Null(Value::Type::kInt) : Value::Int(Load<uint8_t>(p));
    case FieldKind::kReal:
      return null_flag ? Value::Null(Value::Type::kReal) : Value::Real(Load<double>(p));
    case FieldKind::kDate: {
      int32_t d = Load<int32_t>(p);
      // A day number of 0 or less is NULL whether or not the flag is set; times follow the same
      // rule.
      return d > 0 ? Value::OfDate(Date(d)) : Value::Null(Value::Type::kDate);
    }
    case FieldKind::kTime: {
      int32_t t = Load<int32_t>(p);
      return t > 0 ? Value::OfTime(Time(t)) : Value::Null(Value::Type::kTime);
    }
    case FieldKind::kDateTime: {
      int32_t d = Load<int32_t>(p);
      int32_t t = Load<int32_t>(p + 4);
      // Eight bytes: the day number, then the clock value. The date alone decides on NULL; a time
      // of 0 or less is sent as 0.
      return d > 0 ? Value::Timestamp(Date(d), Time(t > 0 ? t : 0)) : Value::Null(Value::Type::kTimestamp);
    }
    case FieldKind::kDecimal: {
      if (null_flag) {
        Value v = Value::Null(Value::Type::kDecimalText);
        return v;
      }
      // Sent as text, so the digits reach the database without passing through a floating-point
      // number.
      return Value::DecimalText(DecimalToText(p, f), f.digits, f.places);
    }
    case FieldKind::kBinary:
      return null_flag ? Value::Null(Value::Type::kBinary)
                       : Value::Binary(std::string(reinterpret_cast<const char*>(p), f.size));
    case FieldKind::kPart:
      break;
  }
  return Value::Null();
}

void TableBuffer::SetValue(int field, const Value& v) {
  const FieldInfo& f = info_.fields[static_cast<std::size_t>(field)];
  unsigned char* p = record_ + f.offset;
  // Parts are never written through here; this leaves their null flag untouched as well.
  if (f.kind == FieldKind::kPart) return;
  if (v.IsNull()) {
    EmptyField(p, f);
    nulls_.set(static_cast<std::size_t>(field));
    return;
  }
  nulls_.reset(static_cast<std::size_t>(field));
  // Cuts fractions towards zero and turns what the field cannot hold into 0, not into the nearest
  // limit: -1.9 gives -1, and 70000 for a SHORT gives 0. The check must come before the casts
  // below, because casting a double that is out of range is undefined.
  auto whole = [&](double lo, double hi) {
    double d = v.type == Value::Type::kInt ? static_cast<double>(v.i) : std::trunc(v.AsNumber());
    if (!std::isfinite(d) || d < lo || d > hi) d = 0;
    return d;
  };
  switch (f.kind) {
    case FieldKind::kCString:
    case FieldKind::kString:
      // A text value already has the record's character set; other types are turned into text
      // first. The converted temporary lives until StoreText() returns, so the view on it is
      // valid.
      StoreText(p, f, v.type == Value::Type::kText ? std::string_view(v.s) : std::string_view(Utf8ToCp1252(v.AsText())));
      break;
    case FieldKind::kLong: Store<int32_t>(p, static_cast<int32_t>(whole(-2147483648.0, 2147483647.0))); break;
    case FieldKind::kShort: Store<int16_t>(p, static_cast<int16_t>(whole(-32768, 32767))); break;
    case FieldKind::kUShort: Store<uint16_t>(p, static_cast<uint16_t>(whole(0, 65535))); break;
    case FieldKind::kByte: Store<uint8_t>(p, static_cast<uint8_t>(whole(0, 255))); break;
    case FieldKind::kReal: Store<double>(p, v.type == Value::Type::kReal ? v.r : v.AsNumber()); break;
    case FieldKind::kDate: Store<int32_t>(p, v.AsDate().day_number()); break;
    case FieldKind::kTime: Store<int32_t>(p, v.AsTime().clock_value()); break;
    case FieldKind::kDateTime:
      if (v.type == Value::Type::kTimestamp) {
        Store<int32_t>(p, v.date.day_number());
        Store<int32_t>(p + 4, v.time.clock_value());
      } else {
        // A value without a time part is stored with clock value 0.
        Store<int32_t>(p, v.AsDate().day_number());
        Store<int32_t>(p + 4, 0);
      }
      break;
    case FieldKind::kDecimal: DecimalFromNumber(p, f, v.AsNumber()); break;
    case FieldKind::kBinary: {
      // Longer data is cut to the field, and shorter data is completed with zero bytes.
      std::size_t n = v.s.size() < f.size ? v.s.size() : f.size;
      std::memcpy(p, v.s.data(), n);
      std::memset(p + n, 0, f.size - n);
      break;
    }
    case FieldKind::kPart: break;
  }
}

// Gives a field as UTF-8 text for expressions, reading dates and times as their raw numbers.
// Unlike GetValue(), it keeps trailing blanks, answers for parts, and shows an empty date as "0"
// where GetValue() gives NULL.
std::string TableBuffer::FieldText(int field) const {
  const FieldInfo& f = info_.fields[static_cast<std::size_t>(field)];
  // GetValue() has nothing to say about a part, so its bytes are read here directly.
  if (f.kind == FieldKind::kPart) {
    const unsigned char* p = record_ + f.offset;
    if (f.part_kind == FieldKind::kDate || f.part_kind == FieldKind::kTime) return std::to_string(Load<int32_t>(p));
    return Cp1252ToUtf8(std::string_view(reinterpret_cast<const char*>(p), f.size));
  }
  if (f.kind == FieldKind::kCString || f.kind == FieldKind::kString) {
    const char* p = reinterpret_cast<const char*>(record_ + f.offset);
    std::size_t n = f.kind == FieldKind::kCString ? strnlen(p, f.size) : f.size;
    return Cp1252ToUtf8(std::string_view(p, n));
  }
  if (f.kind == FieldKind::kDate || f.kind == FieldKind::kTime)
    return std::to_string(Load<int32_t>(record_ + f.offset));
  Value v = GetValue(field);
  if (v.IsNull()) return f.kind == FieldKind::kBinary ? "" : "0";
  return Cp1252ToUtf8(v.AsText());
}

void TableBuffer::SetConnection(Connection* connection) { connection_ = connection; }

Statement& TableBuffer::Cached(const std::string& sql) { return connection().Cached(sql); }

int TableBuffer::Succeed() {
  error_code_ = 0;
  driver_error_.clear();
  t_last_error = 0;
  t_last_file_error.clear();
  return 0;
}

// Without a driver error the old driver text is cleared too, so FileError() cannot show the
// message of an earlier failure.
int TableBuffer::Fail(int code, const OdbcError* driver) {
  error_code_ = code;
  if (driver)
    driver_error_ = *driver;
  else
    driver_error_.clear();
  t_last_error = code;
  t_last_file_error = driver_error_.message;
  return code;
}

// Hands the code back unchanged, so a caller can return through it. Nothing is reported when the
// caller asked for silence or no error object is set.
int TableBuffer::Report(int rc, const char* operation, bool report) {
  if (rc != 0 && report && errors_) errors_->ReportFileError(*this, operation);
  return rc;
}

// Looks at the SQLSTATE and also at the message, since not every driver gives a specific state for
// these failures. The message is compared in upper case.
int TableBuffer::ClassifyDriverError(const OdbcError& e) const {
  std::string m = UPPER(e.message);
  if (e.sqlstate == "23505" || m.find("UNIQUE CONSTRAINT") != std::string::npos ||
      m.find("DUPLICATE KEY") != std::string::npos || m.find("IS NOT UNIQUE") != std::string::npos)
    return kDuplicateKey;
  if (e.sqlstate == "42P01" || m.find("NO SUCH TABLE") != std::string::npos) return kFileNotFound;
  return kFileSystemError;
}

// The declared columns in declaration order. LoadRow() and AddBindings() count by the same list,
// so a select built from it can be loaded by position.
std::string TableBuffer::ColumnList(const std::string& alias) const {
  std::string out;
  for (int idx : info_.columns) {
    if (!out.empty()) out += ", ";
    if (!alias.empty()) out += alias + ".";
    out += info_.fields[static_cast<std::size_t>(idx)].name;
  }
  return out;
}

// Loads one row whose columns were selected in ColumnList() order, starting at `first_column`.
// Bound columns are taken from their cells; otherwise each value is asked of the driver.
void TableBuffer::LoadRow(Statement& st, int first_column) {
  int col = first_column;
  if (!st.HasBoundColumns()) {
    for (int idx : info_.columns) {
      const FieldInfo& f = info_.fields[static_cast<std::size_t>(idx)];
      SetValue(idx, st.Get(col++, ValueTypeOf(f.kind)));
    }
    return;
  }
  for (int idx : info_.columns) StoreCell(idx, st.BoundCell(col++));
}

void TableBuffer::AddBindings(std::vector<Statement::ColumnBinding>& out) const {
  for (int idx : info_.columns) out.push_back(BindingOf(info_.fields[static_cast<std::size_t>(idx)]));
}

void TableBuffer::StoreCell(int field, const Statement::Cell& cell) {
  const FieldInfo& f = info_.fields[static_cast<std::size_t>(field)];
  // Nulls and kinds other than text take the ordinary way through SetValue().
  if (cell.null || (f.kind != FieldKind::kCString && f.kind != FieldKind::kString)) {
    SetValue(field, Statement::ValueOf(cell));
    return;
  }
  // Straight from the driver's UTF-16 into the field: only as many characters as it holds.
  unsigned char* p = record_ + f.offset;
  char local[512];
  std::string large;
  char* out = local;
  // Only fields larger than the local array need an allocation.
  if (f.size > sizeof local) {
    large.resize(f.size);
    out = large.data();
  }
  std::size_t n = 0;
  const std::u16string_view w = cell.text;
  // Each pass yields one byte, so stopping at the field size skips text that StoreText() would cut
  // anyway.
  for (std::size_t i = 0; i < w.size() && n < f.size; ++i) {
    char32_t cp = w[i];
    // Both units are consumed together, so such a character leaves one '?' and not two.
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < w.size()) {
      ++i;  // a surrogate pair never fits the set
      cp = 0x10000;
    }
    int mapped = UnicodeToCp1252(cp);
    out[n++] = mapped < 0 ? '?' : static_cast<char>(mapped);
  }
  // This path bypasses SetValue(), so a flag left by an earlier row must be cleared here.
  nulls_.reset(static_cast<std::size_t>(field));
  StoreText(p, f, std::string_view(out, n));
}

std::vector<Value> TableBuffer::KeyValues(int key) const {
  std::vector<Value> out;
  for (const auto& c : info_.keys[static_cast<std::size_t>(key)].components) out.push_back(GetValue(c.field));
  return out;
}

// Takes the record as it stands for the row in the database. Call it only once the record really
// matches: after a load, or after a write that succeeded.
void TableBuffer::RememberRow() {
  // Into the room the last row left, so that reading a row allocates nothing.
  read_image_.assign(reinterpret_cast<const char*>(record_), info_.record_size);
  read_nulls_ = nulls_;
  // Without a unique key there is nothing to find the row by again, so it does not count as read.
  have_read_ = info_.unique_key >= 0;
}

// Compares the table's columns with the declaration, once per connection generation. A failed
// check is not recorded, so the next Open() tries again.
int TableBuffer::CheckColumns() {
  Connection& c = connection();
  std::string id = std::to_string(reinterpret_cast<std::uintptr_t>(&c)) + "/" + std::to_string(c.generation()) +
                   "/" + info_.sql_name;
  {
    // The lock is not held while the database is asked. Two threads may then check the same table
    // at once, and the second insert changes nothing.
    std::lock_guard<std::mutex> lock(g_checked_mutex);
    if (g_checked.count(id)) return 0;
  }
  Statement st(c);
  // Returns no rows, but the statement still describes its columns.
  last_sql_ = "SELECT * FROM " + info_.sql_name + " WHERE 1 = 0";
  if (!st.Run(last_sql_)) return Fail(ClassifyDriverError(st.error()), &st.error());
  int n = st.ColumnCount();
  std::vector<std::string> declared, actual;
  for (int idx : info_.columns) declared.push_back(info_.fields[static_cast<std::size_t>(idx)].name);
  // Databases differ in the case they report, so names are raised to upper case; the declared
  // names are compared as written and must be in upper case.
  for (int i = 1; i <= n; ++i) actual.push_back(UPPER(st.ColumnName(i)));
  // Name the columns that are missing or extra; only when both lists hold the
  // same names, the first one out of place.
  std::string differs;
  auto list = [&](const char* what, const std::vector<std::string>& from, const std::vector<std::string>& in) {
    std::string names;
    for (const auto& name : from)
      if (std::find(in.begin(), in.end(), name) == in.end()) names += (names.empty() ? "" : ", ") + name;
    if (!names.empty()) differs += (differs.empty() ? "" : "; ") + std::string(what) + names;
  };
  list("missing columns: ", declared, actual);
  list("columns not declared: ", actual, declared);
  // Order matters because Next() loads a pass-through row by position. If A, B is declared and the
  // table has B, A, the text says column 1 is B where the declaration has A.
  for (std::size_t i = 0; differs.empty() && i < declared.size(); ++i)
    if (declared[i] != actual[i])
      differs = "column " + std::to_string(i + 1) + " is " + actual[i] + " where the declaration has " + declared[i];
  if (!differs.empty()) {
    OdbcError e;
    e.message = "table " + info_.sql_name + ": " + differs;
    return Fail(kInvalidRecordDeclaration, &e);
  }
  std::lock_guard<std::mutex> lock(g_checked_mutex);
  g_checked.insert(id);
  return Succeed();
}

// Opens are counted and only the first one checks the table; if that check fails the count stays
// at 0.
int TableBuffer::Open() {
  if (use_count_ == 0) {
    int rc = CheckColumns();
    if (rc != 0) return rc;
  }
  ++use_count_;
  return Succeed();
}

void TableBuffer::Close() {
  if (use_count_ > 0) --use_count_;
  // The last Close() ends any walk, so Next() then finds no record. A Close() too many does
  // nothing further.
  if (use_count_ == 0) {
    iteration_.reset();
    mode_ = Mode::kNone;
  }
}

// Reads one row by the key values now in the buffer. The buffer keeps its content when no row is
// found, and only a successful read replaces it and ends a running walk.
int TableBuffer::DoFetch(KeyRef key, bool report) {
  const KeyInfo& k = info_.keys[static_cast<std::size_t>(key.index)];
  std::string where;
  std::vector<Value> params;
  for (const auto& c : k.components) {
    Value v = GetValue(c.field);
    if (!where.empty()) where += " AND ";
    const std::string& name = info_.fields[static_cast<std::size_t>(c.field)].name;
    // In SQL nothing equals NULL, so an empty key part needs its own test and takes no parameter.
    if (v.IsNull()) {
      where += name + " IS NULL";
    } else {
      where += name + " = ?";
      params.push_back(std::move(v));
    }
  }
  std::string order;
  std::vector<int> ordered;
  auto add_order = [&](const KeyInfo& key_info) {
    for (const auto& c : key_info.components) {
      // A field in both keys is ordered once, by its first mention.
      if (std::find(ordered.begin(), ordered.end(), c.field) != ordered.end()) continue;
      ordered.push_back(c.field);
      if (!order.empty()) order += ", ";
      order += info_.fields[static_cast<std::size_t>(c.field)].name;
      // The place of NULLs is spelled out because PostgreSQL and SQLite differ in their default.
      order += c.descending ? " DESC NULLS LAST" : " ASC NULLS FIRST";
    }
  };
  // Several rows can share a key that is not unique. Adding the unique key settles which of them
  // LIMIT 1 returns, so repeated fetches agree.
  if (!k.unique) {
    add_order(k);
    if (info_.unique_key >= 0) add_order(info_.keys[static_cast<std::size_t>(info_.unique_key)]);
  }
  std::string sql = "SELECT " + ColumnList("") + " FROM " + info_.sql_name + " WHERE " + where +
                    (order.empty() ? "" : " ORDER BY " + order) + " LIMIT 1";
  last_sql_ = sql;
  Statement& st = Cached(sql);
  if (!st.PrepareOnce(sql)) return Report(Fail(ClassifyDriverError(st.error()), &st.error()), "Fetch", report);
  // The bindings stay with the cached statement, so they are made only the first time.
  if (!st.HasBoundColumns()) {
    std::vector<Statement::ColumnBinding> bindings;
    AddBindings(bindings);
    if (!st.BindColumns(bindings)) return Report(Fail(kFileSystemError, &st.error()), "Fetch", report);
  }
  st.Bind(std::move(params));
  if (!st.Execute()) return Report(Fail(ClassifyDriverError(st.error()), &st.error()), "Fetch", report);
  if (!st.Fetch()) {
    // No row and a driver failure both end the fetch, and only the error tells them apart. It is
    // copied before the cursor is closed so that closing cannot disturb it.
    bool failed = !st.error().ok();
    OdbcError e = st.error();
    st.CloseCursor();
    if (failed) return Report(Fail(kFileSystemError, &e), "Fetch", report);
    return Fail(kRecordNotFound);  // not found is an answer, never reported
  }
  LoadRow(st, 1);
  st.CloseCursor();
  RememberRow();
  mode_ = Mode::kNone;
  return Succeed();
}

int TableBuffer::Fetch(KeyRef key) { return DoFetch(key, true); }
int TableBuffer::TryFetch(KeyRef key) { return DoFetch(key, false); }

// Writes the record as a new row, brings a number assigned by the database back into the buffer
// and remembers the row, so an Update() can follow without a fetch.
int TableBuffer::DoInsert(bool report) {
  std::string cols, marks;
  std::vector<Value> params;
  for (int idx : info_.columns) {
    const FieldInfo& f = info_.fields[static_cast<std::size_t>(idx)];
    if (f.autonumber) continue;  // the database assigns it
    if (!cols.empty()) {
      cols += ", ";
      marks += ", ";
    }
    cols += f.name;
    marks += "?";
    params.push_back(GetValue(idx));
  }
  Connection& c = connection();
  // PostgreSQL returns the new number from the insert itself; otherwise it is asked for in a
  // second statement.
  bool returning = info_.autonumber_field >= 0 && c.dialect() == Dialect::kPostgreSQL;
  std::string sql = "INSERT INTO " + info_.sql_name + " (" + cols + ") VALUES (" + marks + ")";
  if (returning) sql += " RETURNING " + info_.fields[static_cast<std::size_t>(info_.autonumber_field)].name;
  last_sql_ = sql;
  Statement& st = Cached(sql);
  if (!st.PrepareOnce(sql)) return Report(Fail(ClassifyDriverError(st.error()), &st.error()), "Insert", report);
  st.Bind(std::move(params));
  if (!st.Execute()) return Report(Fail(ClassifyDriverError(st.error()), &st.error()), "Insert", report);
  if (info_.autonumber_field >= 0) {
    Value id;
    if (returning) {
      if (st.Fetch()) id = st.Get(1, Value::Type::kInt);
      st.CloseCursor();
    } else {
      st.CloseCursor();
      // The answer concerns the last insert on this connection, so no other insert may come
      // between the two statements.
      Statement& last = Cached("SELECT last_insert_rowid()");
      if (!last.PrepareOnce("SELECT last_insert_rowid()"))
        return Report(Fail(kFileSystemError, &last.error()), "Insert", report);
      last.Bind({});
      if (last.Execute() && last.Fetch()) id = last.Get(1, Value::Type::kInt);
      last.CloseCursor();
    }
    SetValue(info_.autonumber_field, id);
  } else {
    st.CloseCursor();
  }
  RememberRow();
  return Succeed();
}

int TableBuffer::Insert() { return DoInsert(true); }
int TableBuffer::TryInsert() { return DoInsert(false); }

// The row as it was read: its unique key's values find it, and every other
// column must still hold what was read, so that a row another user changed or
// deleted meanwhile matches nothing. The values are the ones an update of the
// read record binds, so a row this buffer wrote matches itself. Texts compare
// byte for byte, whatever collation a column sorts by.
std::string TableBuffer::WhereAsRead(std::vector<Value>& params) const {
  // Needs a unique key; DoUpdate() and DoDelete() refuse the table before calling when it has
  // none.
  const KeyInfo& k = info_.keys[static_cast<std::size_t>(info_.unique_key)];
  // With no row read, the key values now in the buffer are used.
  const unsigned char* record = have_read_ ? reinterpret_cast<const unsigned char*>(read_image_.data()) : record_;
  const std::bitset<kMaxFields>& nulls = have_read_ ? read_nulls_ : nulls_;
  const Dialect dialect = connection().dialect();
  std::string where;
  // Adds one column's test. For a TFLT row read without a date on SQLite, the calls build CODIGO =
  // ? AND APELLIDO COLLATE BINARY = ? AND ESTADO COLLATE BINARY = ? AND F_RETIRO IS NULL AND HORAS
  // = ?, with four parameters.
  auto condition = [&](int field, bool exact_text) {
    const FieldInfo& f = info_.fields[static_cast<std::size_t>(field)];
    Value v = ValueOf(record, nulls, field);
    if (!where.empty()) where += " AND ";
    if (v.IsNull()) {
      where += f.name + " IS NULL";
      return;
    }
    where += f.name;
    if (exact_text && v.type == Value::Type::kText) {
      if (dialect == Dialect::kPostgreSQL) where += " COLLATE \"C\"";
      if (dialect == Dialect::kSQLite) where += " COLLATE BINARY";
    }
    where += " = ?";
    params.push_back(std::move(v));
  };
  // The key alone, compared as the index compares, so that the index finds the row.
  for (const auto& c : k.components) condition(c.field, false);
  // Without a row read there is nothing to compare the other columns with, so the key has to do.
  if (!have_read_) return where;
  for (int idx : info_.columns) {
    bool in_key = false;
    for (const auto& c : k.components) in_key = in_key || c.field == idx;
    if (!in_key) condition(idx, true);
  }
  return where;
}

// Writes the current record over the remembered row. New values come from the buffer and the
// search values from the row as read, so even the key may change: read A1, set A9, and the row
// found by A1 becomes A9.
int TableBuffer::DoUpdate(bool report) {
  if (info_.unique_key < 0) {
    OdbcError e;
    e.message = "table " + info_.sql_name + " has no unique key to find its row by";
    return Report(Fail(kFileSystemError, &e), "Update", report);
  }
  std::string set;
  std::vector<Value> params;
  for (int idx : info_.columns) {
    const FieldInfo& f = info_.fields[static_cast<std::size_t>(idx)];
    if (f.autonumber) continue;
    if (!set.empty()) set += ", ";
    set += f.name + " = ?";
    params.push_back(GetValue(idx));
  }
  // The SET values are already in `params` and WhereAsRead() appends its own, which matches the
  // order of the question marks.
  std::string sql = "UPDATE " + info_.sql_name + " SET " + set + " WHERE " + WhereAsRead(params);
  last_sql_ = sql;
  Statement& st = Cached(sql);
  if (!st.PrepareOnce(sql)) return Report(Fail(ClassifyDriverError(st.error()), &st.error()), "Update", report);
  st.Bind(std::move(params));
  if (!st.Execute()) return Report(Fail(ClassifyDriverError(st.error()), &st.error()), "Update", report);
  // The count is taken while the statement is still active, before its cursor is closed.
  long n = st.RowCount();
  st.CloseCursor();
  // Another user changed or deleted the row since it was read: nothing was written.
  if (n == 0) return Report(Fail(have_read_ ? kRecordChanged : kRecordNotFound), "Update", report);
  // From here on the written values are the row as read, so a second Update() matches what the
  // first one stored.
  RememberRow();
  return Succeed();
}

int TableBuffer::Update() { return DoUpdate(true); }
int TableBuffer::TryUpdate() { return DoUpdate(false); }

int TableBuffer::DoDelete(bool report) {
  if (info_.unique_key < 0) {
    OdbcError e;
    e.message = "table " + info_.sql_name + " has no unique key to find its row by";
    return Report(Fail(kFileSystemError, &e), "Delete", report);
  }
  std::vector<Value> params;
  std::string sql = "DELETE FROM " + info_.sql_name + " WHERE " + WhereAsRead(params);
  last_sql_ = sql;
  Statement& st = Cached(sql);
  if (!st.PrepareOnce(sql)) return Report(Fail(ClassifyDriverError(st.error()), &st.error()), "Delete", report);
  st.Bind(std::move(params));
  if (!st.Execute()) return Report(Fail(ClassifyDriverError(st.error()), &st.error()), "Delete", report);
  long n = st.RowCount();
  st.CloseCursor();
  if (n == 0) return Report(Fail(have_read_ ? kRecordChanged : kRecordNotFound), "Delete", report);
  // The row is gone, so it must not be searched for again. The record keeps its content and could
  // be inserted anew.
  have_read_ = false;
  return Succeed();
}

int TableBuffer::Delete() { return DoDelete(true); }
int TableBuffer::TryDelete() { return DoDelete(false); }

int TableBuffer::ValidateField(int field_number) {
  // Field numbers count from 1. A number outside the declaration, or a field without a rule,
  // counts as valid.
  int field = field_number - 1;
  if (field < 0 || static_cast<std::size_t>(field) >= info_.fields.size()) return Succeed();
  const FieldRule* rule = info_.RuleOf(field);
  if (!rule) return Succeed();
  double v = GetValue(field).AsNumber();
  // Both ends of the range are allowed.
  if (v >= rule->low && v <= rule->high) return Succeed();
  std::string operation = "validar " + info_.fields[static_cast<std::size_t>(field)].name + " (de " +
                          NumberToText(rule->low) + " a " + NumberToText(rule->high) + ")";
  // Always reported; the text names the field and its range, such as "validar HORAS (de 0 a 24)"
  // for a rule from 0 to 24.
  return Report(Fail(kFieldOutOfRange), operation.c_str(), true);
}

// Prepares a walk and drops any earlier one. No row is read until the first Step(), and the record
// stays as it is.
int TableBuffer::StartIteration(KeyRef key, bool from_buffer) {
  iteration_ = std::make_unique<Iteration>(*this);
  iteration_->view.SetOrder(key);
  iteration_->from_buffer = from_buffer;
  if (from_buffer) iteration_->start = KeyValues(key.index);
  mode_ = Mode::kKeyOrder;
  return 0;
}

void TableBuffer::Set(KeyRef key) { StartIteration(key, false); }
void TableBuffer::SetFrom(KeyRef key) { StartIteration(key, true); }

// Moves one row in the given direction and loads it, reading a page only when none is waiting.
// Callers make sure that an iteration exists.
int TableBuffer::Step(bool forward) {
  Iteration& it = *iteration_;
  // Waiting rows lie on the wrong side after a turn, so they are dropped and the next page is read
  // from the current row. After rows 1 to 3, Previous() discards row 4 onwards, reads before 3 and
  // gives 2.
  if (it.forward != forward) {
    it.ahead.clear();
    it.forward = forward;
  }
  if (it.ahead.empty()) {
    std::vector<ViewRow> page;
    int rc;
    if (!it.started || !it.current) {
      if (forward)
        rc = it.from_buffer ? it.view.ReadFrom(it.start, kIterationPage, page) : it.view.ReadFirst(kIterationPage, page);
      else
        rc = it.view.ReadLast(kIterationPage, page);
    } else {
      rc = forward ? it.view.ReadAfter(*it.current, kIterationPage, page)
                   : it.view.ReadBefore(*it.current, kIterationPage, page);
    }
    it.started = true;
    if (rc != 0) return rc;
    // A backward page is taken from its end, so of rows 5, 6 and 7 the first handed out is 7.
    if (forward)
      for (auto& r : page) it.ahead.push_back(std::move(r));
    else
      for (auto r = page.rbegin(); r != page.rend(); ++r) it.ahead.push_back(std::move(*r));
  }
  // Running out leaves `current` on the last row given, so a later call asks the database again
  // and can still turn back from there.
  if (it.ahead.empty()) return Fail(kRecordNotAvailable);
  it.current = std::move(it.ahead.front());
  it.ahead.pop_front();
  it.view.Load(*it.current);
  // Must follow the load, since it copies the record as the row just read.
  RememberRow();
  return Succeed();
}

int TableBuffer::Next() {
  if (mode_ == Mode::kResult) {
    if (result_pos_ >= result_.size()) return Fail(kRecordNotAvailable);
    const std::vector<Value>& row = result_[result_pos_++];
    // Columns by position; those the statement did not select are cleared.
    Clear();
    // Stops at the shorter of the two lists; values beyond the declared columns are ignored.
    for (std::size_t i = 0; i < info_.columns.size() && i < row.size(); ++i) SetValue(info_.columns[i], row[i]);
    RememberRow();
    return Succeed();
  }
  if (mode_ != Mode::kKeyOrder || !iteration_) return Fail(kRecordNotAvailable);
  return Step(true);
}

int TableBuffer::Previous() {
  // A pass-through result is walked forwards only.
  if (mode_ != Mode::kKeyOrder || !iteration_) return Fail(kRecordNotAvailable);
  return Step(false);
}

// Runs the caller's statement and reads its whole result into memory. The cursor is closed before
// returning, so other statements can run while Next() walks the rows. Any earlier result is
// discarded first.
int TableBuffer::SQL(const std::string& statement) {
  result_.clear();
  result_pos_ = 0;
  // Set before the statement runs, so after a failure Next() finds an empty result and not the
  // walk that was there before.
  mode_ = Mode::kResult;
  last_sql_ = statement;
  ++statements_sent_;
  Statement& st = Cached(statement);
  // The statement is the caller's: whatever the driver refused it for, the answer is 90 with its text.
  if (!st.RunOnce(statement)) return Fail(kFileSystemError, &st.error());
  int n = st.ColumnCount();
  // A statement without columns, such as an UPDATE, has no rows to collect.
  if (n > 0) {
    while (st.Fetch()) {
      std::vector<Value> row;
      row.reserve(static_cast<std::size_t>(n));
      for (int c = 1; c <= n; ++c) row.push_back(st.GetAny(c));
      result_.push_back(std::move(row));
    }
    if (!st.error().ok()) {
      OdbcError e = st.error();
      st.CloseCursor();
      // A result broken off by an error is dropped whole, so a partial list is never taken for a
      // complete one.
      result_.clear();
      return Fail(kFileSystemError, &e);
    }
  }
  st.CloseCursor();
  return Succeed();
}

std::size_t TableBuffer::PendingRows() const {
  // Five rows with two taken by Next() leave 3. A walk in key order answers 0, as its length is
  // not known.
  return mode_ == Mode::kResult ? result_.size() - result_pos_ : 0;
}

}  // namespace kper::data
