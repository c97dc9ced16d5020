// A table's record buffer with its file manager, its relation manager's use
// count and its SQL pass-through: what a procedure reaches as `EMP`.
//
// Each table is declared once (table_decl.h); every thread has its own buffers
// (`EMP`, `A_EMP`). The buffer is the record: its fields are members.
//
//   EMP.Clear();
//   EMP.EMPLEADO = "0001";
//   if (EMP.TryFetch(EMP.EMPLLAVE) == 0) { ... EMP.APELLIDO ... }   // 35 (kRecordNotFound) when missing
//   EMP.APELLIDO = "Peña Gómez";
//   EMP.Update();                      // finds the row by the key values it was read with;
//                                      // 89 (kRecordChanged): another user changed or deleted it since
//   EMP.EMPLEADO = "0001";
//   EMP.Insert();                      // 40 (kDuplicateKey): the code exists; the buffer is unchanged
//
//   WDUM.SQL("SELECT COUNT(*) FROM ESE WHERE ESE.EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO));
//   while (WDUM.Next() == 0) { ... WDUM.CAMPO1 ... }   // filled by column position
//
// Answers are error codes: 0, or one of the codes of errors.h; ErrorCode(),
// ErrorText(), FileErrorCode() and FileError() tell the last one. Values reach
// the database only as bound parameters; SQL() text is sent as given (callers
// build it through FNSQLFMT).
#pragma once

#include <bitset>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/connection.h"
#include "platform/data/errors.h"
#include "platform/data/table_info.h"
#include "platform/data/value.h"

namespace kper::data {

class TableBuffer;

// A buffer as it stands: its record, its NULL flags, and the row as it was
// read (which Update and Delete find the row by, and write only while the
// stored row is still that one).
struct BufferSnapshot {
  std::string image;
  std::bitset<256> nulls;
  std::string read_image;
  std::bitset<256> read_nulls;
  bool have_read = false;
};

// Where a file manager reports the failures of its non-Try operations (the
// class library's error object). Not owned.
class FileErrorReporter {
 public:
  virtual ~FileErrorReporter() = default;
  virtual void ReportFileError(TableBuffer& table, const std::string& operation) = 0;
};

class TableBuffer {
 public:
  static constexpr std::size_t kMaxFields = 256;

  TableBuffer(const TableInfo& info, std::string label, unsigned char* record);
  virtual ~TableBuffer();
  TableBuffer(const TableBuffer&) = delete;
  TableBuffer& operator=(const TableBuffer&) = delete;

  const TableInfo& info() const { return info_; }
  // The label the procedures use: "EMP", or "A_EMP" for a second buffer.
  const std::string& label() const { return label_; }

  // ---- the buffer
  unsigned char* record() { return record_; }
  const unsigned char* record() const { return record_; }
  std::size_t record_size() const { return info_.record_size; }
  // The record's bytes (a whole-record image).
  std::string Image() const;
  // Restores an image taken with Image(); a shorter one fills the rest with zeros.
  void SetImage(std::string_view image);
  // Every field empty: CSTRING zeros, STRING blanks, numbers and dates 0; no NULL flags.
  void Clear();
  // Copies the record and the NULL flags of another buffer of the same table.
  void CopyFrom(const TableBuffer& other);
  // The buffer as it stands, and putting it back (record, NULL flags and the
  // row it was read from).
  BufferSnapshot Snapshot() const;
  void Restore(const BufferSnapshot& snapshot);
  // Makes the row in the buffer the one read: Update and Delete find it by its
  // unique key's values as they are now and expect the stored row to hold
  // what the buffer holds now (a view's Load does this).
  void TakeAsRead() { RememberRow(); }

  // NULL flags, by field index. A flag is written as NULL only while its field
  // holds its empty value; a date or time of 0 is always written as NULL.
  bool IsNull(int field) const { return nulls_.test(static_cast<std::size_t>(field)); }
  void SetNull(int field);   // also empties the field
  void SetNonNull(int field) { nulls_.reset(static_cast<std::size_t>(field)); }
  const std::bitset<kMaxFields>& null_flags() const { return nulls_; }
  void set_null_flags(const std::bitset<kMaxFields>& flags) { nulls_ = flags; }

  // A field's value as it goes to the database (NULL rules applied).
  Value GetValue(int field) const;
  // Stores a value from the database (or any value) into a field, converting it.
  void SetValue(int field, const Value& value);
  // A field as a working text (UTF-8): texts clipped... no: texts as stored,
  // numbers as the runtime writes them, dates as day numbers.
  std::string FieldText(int field) const;

  // ---- the connection (the suite's database unless a table names another)
  void SetConnection(Connection* connection);
  Connection& connection() const { return connection_ ? *connection_ : Connection::Main(); }

  // ---- the relation manager: use counts, so nested windows open a table twice
  // Opens the table (checking its columns against the declaration the first
  // time on this connection); answers 0 or an error code.
  int Open();
  void Close();
  int use_count() const { return use_count_; }
  bool IsOpen() const { return use_count_ > 0; }

  // ---- the file manager
  // The first row (in key order) whose key components equal the buffer's.
  int Fetch(KeyRef key);     // reports failures other than "not found"
  int TryFetch(KeyRef key);  // silent
  int Insert();              // reports failures (a duplicate key among them)
  int TryInsert();
  // Update and Delete act on the row read last, found by its unique key values
  // as read, and only while every column still holds what was read: when
  // another user changed or deleted the row since, nothing is written and the
  // answer is 89 (kRecordChanged). A buffer that read no row writes the row of
  // its key as it stands (35 when there is none).
  int Update();
  int TryUpdate();
  int Delete();
  int TryDelete();
  // Positions before the first row in key order, or (SetFrom) at the first row
  // whose key components are at or after the buffer's; Next and Previous then
  // read rows in that order, a page at a time.
  void Set(KeyRef key);
  void SetFrom(KeyRef key);
  // Next row in key order after Set, or next row of the result after SQL();
  // answers 0, or kRecordNotAvailable at the end.
  int Next();
  int Previous();

  // ---- the data library's field rules
  // Checks field `field_number` (1-based, the record's order) against its
  // rule in the declaration: 0 when it keeps to it or has no rule; 100
  // (kFieldOutOfRange) otherwise, reported through the error object.
  int ValidateField(int field_number);

  // ---- SQL pass-through: runs the statement and reads its whole result, so the
  // caller may write while it iterates with Next(). Each Next() fills the
  // columns by position and clears the rest of the record. A refused statement
  // answers 90 (kFileSystemError) with the driver's text in FileError().
  int SQL(const std::string& statement);
  // Rows of the last result not yet read.
  std::size_t PendingRows() const;

  // ---- the last error of this buffer
  int ErrorCode() const { return error_code_; }
  std::string ErrorText() const { return data::ErrorText(error_code_); }
  // The driver's SQLSTATE and text of the last failed statement.
  const std::string& FileErrorCode() const { return driver_error_.sqlstate; }
  const std::string& FileError() const { return driver_error_.message; }
  // The last statement sent (for the stop texts that quote it).
  const std::string& LastStatement() const { return last_sql_; }
  // How many statements this buffer has sent through SQL (refused ones too).
  long StatementsSent() const { return statements_sent_; }

  // Where failures of the non-Try operations are reported (SETERRORS).
  void SetErrors(FileErrorReporter* errors) { errors_ = errors; }
  FileErrorReporter* errors() const { return errors_; }

  // Column list of the table ("EMPLEADO, APELLIDO, ...") qualified by `alias`.
  std::string ColumnList(const std::string& alias) const;
  // Reads the columns of the current row of `st`, from `first_column` (1-based), into the buffer.
  // Columns bound on the statement (Statement::BindColumns) are taken from its
  // row buffer straight into the record.
  void LoadRow(Statement& st, int first_column);
  // How this table's columns are bound for LoadRow, appended to `out`.
  void AddBindings(std::vector<Statement::ColumnBinding>& out) const;
  // The values of a key's components in the buffer.
  std::vector<Value> KeyValues(int key) const;

 private:
  friend class View;
  Statement& Cached(const std::string& sql);
  void StoreCell(int field, const Statement::Cell& cell);
  int Fail(int code, const OdbcError* driver = nullptr);
  int Succeed();
  int Report(int rc, const char* operation, bool report);
  int DoFetch(KeyRef key, bool report);
  int DoInsert(bool report);
  int DoUpdate(bool report);
  int DoDelete(bool report);
  int StartIteration(KeyRef key, bool from_buffer);
  int Step(bool forward);
  void RememberRow();
  Value ValueOf(const unsigned char* record, const std::bitset<kMaxFields>& nulls, int field) const;
  std::string WhereAsRead(std::vector<Value>& params) const;
  int CheckColumns();
  int ClassifyDriverError(const OdbcError& e) const;

  const TableInfo& info_;
  std::string label_;
  unsigned char* record_;
  std::bitset<kMaxFields> nulls_;
  Connection* connection_ = nullptr;
  FileErrorReporter* errors_ = nullptr;
  int use_count_ = 0;

  int error_code_ = 0;
  OdbcError driver_error_;
  std::string last_sql_;
  long statements_sent_ = 0;

  // The row read last, as it was read: update and delete find it by its unique
  // key and write only while the stored row still holds these values.
  std::string read_image_;
  std::bitset<kMaxFields> read_nulls_;
  bool have_read_ = false;


  // Iteration in key order, or over a pass-through result.
  enum class Mode { kNone, kKeyOrder, kResult };
  Mode mode_ = Mode::kNone;
  struct Iteration;
  std::unique_ptr<Iteration> iteration_;
  std::vector<std::vector<Value>> result_;
  std::size_t result_pos_ = 0;
};

// The calling thread's last error of any table (the runtime's ERRORCODE()).
int LastErrorCode();
const std::string& LastFileError();

}  // namespace kper::data
