/*
 * Turns the calls a table declaration makes into a TableInfo that buffers look fields and keys up
 * in. Keys and rules keep field indices, not names, so the label and all fields must be in place
 * before AddKey or AddRange runs. Finish comes last and derives column numbers, the unique key and
 * the auto-number field.
 */
#include "platform/data/table_info.h"

#include <cstdio>
#include <cstdlib>

#include "platform/runtime/text.h"

namespace kper::data {

namespace {
// Callers rely on this not returning: they go on to use the index they have just checked.
[[noreturn]] void DeclarationError(const std::string& table, const std::string& what) {
  std::fprintf(stderr, "table declaration %s: %s\n", table.c_str(), what.c_str());
  std::abort();
}
}  // namespace

// Only the argument is put in upper case, so declared field names must already be upper case.
// Parts are found too.
int TableInfo::FieldIndex(std::string_view name) const {
  std::string upper = UPPER(std::string(name));
  for (std::size_t i = 0; i < fields.size(); ++i)
    if (fields[i].name == upper) return static_cast<int>(i);
  return -1;
}

int TableInfo::KeyIndex(std::string_view name) const {
  std::string upper = UPPER(std::string(name));
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (UPPER(keys[i].name) == upper) return static_cast<int>(i);
  return -1;
}

void TableInfo::AddField(std::string name, FieldKind kind, std::size_t offset, std::size_t size, int digits,
                         int places, bool autonumber) {
  FieldInfo f{std::move(name), kind, static_cast<uint32_t>(offset), static_cast<uint32_t>(size)};
  f.digits = static_cast<int16_t>(digits);
  f.places = static_cast<int16_t>(places);
  f.autonumber = autonumber;
  fields.push_back(std::move(f));
}

// The part keeps column -1, since its bytes are already stored through the field it lies over.
void TableInfo::AddPart(std::string name, FieldKind holds, std::size_t offset, std::size_t size) {
  FieldInfo f{std::move(name), FieldKind::kPart, static_cast<uint32_t>(offset), static_cast<uint32_t>(size)};
  f.part_kind = holds;
  fields.push_back(std::move(f));
}

void TableInfo::AddKey(std::string name, bool unique, std::string_view components) {
  KeyInfo k;
  k.name = std::move(name);
  k.unique = unique;
  std::string list(components);
  std::size_t start = 0;
  // For "FECHA, -CODIGO" the first pass takes FECHA and moves start to 6; the second trims the
  // blank, strips the sign and adds CODIGO as descending. An empty component between commas
  // matches no field and aborts.
  while (start < list.size()) {
    std::size_t end = list.find(',', start);
    if (end == std::string::npos) end = list.size();
    std::string part = CLIP(LEFT(list.substr(start, end - start)));
    bool descending = false;
    if (!part.empty() && (part[0] == '-' || part[0] == '+')) {
      descending = part[0] == '-';
      part = CLIP(LEFT(part.substr(1)));
    }
    int field = FieldIndex(part);
    if (field < 0) DeclarationError(label, "key " + k.name + " names no field " + part);
    k.components.push_back(KeyComponent{field, descending});
    start = end + 1;
  }
  keys.push_back(std::move(k));
}

void TableInfo::AddRange(std::string_view field, double low, double high) {
  int f = FieldIndex(field);
  if (f < 0) DeclarationError(label, "rule on no field " + std::string(field));
  rules.push_back(FieldRule{f, low, high});
}

// The pointer goes into the rules vector, so adding a rule may invalidate it.
const FieldRule* TableInfo::RuleOf(int field) const {
  for (const auto& r : rules)
    if (r.field == field) return &r;
  return nullptr;
}

void TableInfo::Finish() {
  if (sql_name.empty()) sql_name = label;
  columns.clear();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // Parts take no column number: in TKND, SELLO is field 9 and column 9, its three parts follow,
    // and IMPORTE is field 13 but column 10.
    if (fields[i].kind == FieldKind::kPart) continue;
    fields[i].column = static_cast<int>(columns.size());
    columns.push_back(static_cast<int>(i));
    if (fields[i].autonumber) {
      if (autonumber_field >= 0) DeclarationError(label, "two auto-number fields");
      autonumber_field = static_cast<int>(i);
    }
  }
  // Stays -1 for a table without a unique key, such as TWRK.
  unique_key = -1;
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i].unique) {
      unique_key = static_cast<int>(i);
      break;
    }
  for (const auto& k : keys)
    for (const auto& c : k.components)
      if (fields[static_cast<std::size_t>(c.field)].kind == FieldKind::kPart)
        DeclarationError(label, "key " + k.name + " on a part of a field");
}

}  // namespace kper::data
