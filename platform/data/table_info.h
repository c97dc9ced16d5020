// What a table declaration says: its fields in record order, its columns, its
// keys. Built once per table by the declaration macros of table_decl.h and
// shared by every thread's buffers of that table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kper::data {

enum class FieldKind : uint8_t {
  kCString,   // CString<N>: VARCHAR(N-1)
  kString,    // String<N>: VARCHAR(N)
  kLong,      // Long: INTEGER
  kShort,     // Short: SMALLINT
  kUShort,    // UShort: INTEGER
  kByte,      // Byte: SMALLINT
  kReal,      // Real: DOUBLE PRECISION
  kDate,      // Date: DATE, 0 stored as NULL
  kTime,      // Time: TIME, 0 stored as NULL
  kDateTime,  // a text of 8 bytes with a date and a time laid over it: one TIMESTAMP column
  kDecimal,   // Decimal<D, P>: NUMERIC(D, P)
  kBinary,    // Bytes<N>: a binary column that may hold zero bytes
  kPart,      // a name laid over part of another field (a group and its date and time): no column
};

struct FieldInfo {
  std::string name;  // without the label: "EMPLEADO"
  FieldKind kind;
  uint32_t offset;
  uint32_t size;
  int16_t digits = 0;  // kDecimal
  int16_t places = 0;  // kDecimal
  bool autonumber = false;
  int column = -1;  // 0-based position among the columns; -1 for parts
  FieldKind part_kind = FieldKind::kPart;  // kPart: what the part holds (kDate, kTime, kString)
};

struct KeyComponent {
  int field;  // index into TableInfo::fields
  bool descending = false;
};

// A rule of the data library on a number field: the values it admits, both
// ends included (a spin box's range that a typed value must keep to).
struct FieldRule {
  int field;  // index into TableInfo::fields
  double low = 0;
  double high = 0;
};

struct KeyInfo {
  std::string name;  // "EMPLLAVE1"
  bool unique = false;
  std::vector<KeyComponent> components;
};

struct TableInfo {
  std::string label;     // "EMP"
  std::string sql_name;  // the table's name in SQL: the label
  uint32_t record_size = 0;
  std::vector<FieldInfo> fields;  // every named field in record order; field number = index + 1
  std::vector<int> columns;       // indices of the fields stored as columns, in column order
  std::vector<KeyInfo> keys;
  int unique_key = -1;  // the first unique key: identifies a row, ends every order
  int autonumber_field = -1;
  // Further indices on expressions (name, SQL list), for orders no key serves
  // ("LENGTH(NOMBRE), CODIGO").
  std::vector<std::pair<std::string, std::string>> expression_indexes;
  // The rules ValidateField applies, at most one per field.
  std::vector<FieldRule> rules;

  // Index of a field by name (without label, any case); -1 when there is none.
  int FieldIndex(std::string_view name) const;
  int KeyIndex(std::string_view name) const;

  // Used by the declaration macros.
  void AddField(std::string name, FieldKind kind, std::size_t offset, std::size_t size, int digits = 0,
                int places = 0, bool autonumber = false);
  void AddPart(std::string name, FieldKind holds, std::size_t offset, std::size_t size);
  void AddKey(std::string name, bool unique, std::string_view components);
  // A range rule on a number field (in a declaration's extra function).
  void AddRange(std::string_view field, double low, double high);
  // The rule of a field (by index), or nullptr.
  const FieldRule* RuleOf(int field) const;
  // Checks the declaration (every component a field, a unique key) and fills
  // the derived members; aborts on a declaration error, which no input can cause.
  void Finish();
};

// A key of a table, as procedures name it (`EMP.EMPLLAVE1`).
struct KeyRef {
  int index;
};

}  // namespace kper::data
