// Declaring a table: one list of fields and one of keys produce the packed
// record, the field metadata, the DDL and the per-thread buffers.
//
//   #define KPER_PFS_FIELDS(F)   F(IDPROFESION, LONG)  F(PROFESION, CSTRING, 61)
//   #define KPER_PFS_KEYS(K)     K(PFSLLAVE, UNIQUE, IDPROFESION)  K(PFSLLAVE1, DUP, PROFESION)
//   KPER_DECLARE_TABLE(PFS, 65)             // 65: the record size, checked at compile time
//   KPER_DECLARE_BUFFER(PFS, PFS)           // the thread's buffer PFS
//
//   PFS.Clear();  PFS.IDPROFESION = 3;  PFS.TryFetch(PFS.PFSLLAVE);
//
// Field kinds: CSTRING n, STRING n, LONG, SHORT, USHORT, BYTE, REAL, DATE, TIME,
// DECIMAL d p, BINARY n, AUTONUMBER (a LONG the database assigns on insert),
// DATETIME (a date-time column of 8 bytes: the members NAME_DATE and NAME_TIME;
// the group NAME and NAME_GROUP are names of the metadata only), FILLER n (bytes no code names: not a column). Key
// components are field names separated by commas, "-" before a name for a
// descending one; the first UNIQUE key identifies a row.
// A second buffer on the same table: KPER_DECLARE_BUFFER(EMP, A_EMP).
#pragma once

#include <cstddef>
#include <string>

#include "platform/data/table.h"
#include "platform/data/table_info.h"
#include "platform/data/registry.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/packed.h"
#include "platform/runtime/text.h"

namespace kper::data::detail {
constexpr bool SameName(const char* a, const char* b) {
  while (*a && *a == *b) ++a, ++b;
  return *a == *b;
}
template <std::size_t N>
constexpr int KeyPosition(const char* const (&names)[N], const char* name) {
  for (std::size_t i = 0; i < N; ++i)
    if (SameName(names[i], name)) return static_cast<int>(i);
  return -1;
}
}  // namespace kper::data::detail

namespace kper {
// A binary field: bytes that may hold zeros.
template <std::size_t N>
struct Bytes {
  unsigned char b[N];
  unsigned char* data() { return b; }
  const unsigned char* data() const { return b; }
  static constexpr std::size_t size() { return N; }
};
}  // namespace kper

// Members of the record.
#define KPER_FM_CSTRING(name, n) ::kper::CString<n> name;
#define KPER_FM_STRING(name, n) ::kper::String<n> name;
#define KPER_FM_LONG(name) ::kper::Long name;
#define KPER_FM_AUTONUMBER(name) ::kper::Long name;
#define KPER_FM_SHORT(name) ::kper::Short name;
#define KPER_FM_USHORT(name) ::kper::UShort name;
#define KPER_FM_BYTE(name) ::kper::Byte name;
#define KPER_FM_REAL(name) ::kper::Real name;
#define KPER_FM_DATE(name) ::kper::Date name;
#define KPER_FM_TIME(name) ::kper::Time name;
#define KPER_FM_DECIMAL(name, d, p) ::kper::Decimal<d, p> name;
#define KPER_FM_BINARY(name, n) ::kper::Bytes<n> name;
#define KPER_FM_FILLER(name, n) unsigned char name[n];
#define KPER_FM_DATETIME(name) \
  ::kper::Date name##_DATE;    \
  ::kper::Time name##_TIME;
#define KPER_FIELD_MEMBER(name, kind, ...) KPER_FM_##kind(name __VA_OPT__(, ) __VA_ARGS__)

// Metadata of the record.
#define KPER_FI_CSTRING(t, R, name, n) t.AddField(#name, ::kper::data::FieldKind::kCString, offsetof(R, name), n);
#define KPER_FI_STRING(t, R, name, n) t.AddField(#name, ::kper::data::FieldKind::kString, offsetof(R, name), n);
#define KPER_FI_LONG(t, R, name) t.AddField(#name, ::kper::data::FieldKind::kLong, offsetof(R, name), 4);
#define KPER_FI_AUTONUMBER(t, R, name) \
  t.AddField(#name, ::kper::data::FieldKind::kLong, offsetof(R, name), 4, 0, 0, true);
#define KPER_FI_SHORT(t, R, name) t.AddField(#name, ::kper::data::FieldKind::kShort, offsetof(R, name), 2);
#define KPER_FI_USHORT(t, R, name) t.AddField(#name, ::kper::data::FieldKind::kUShort, offsetof(R, name), 2);
#define KPER_FI_BYTE(t, R, name) t.AddField(#name, ::kper::data::FieldKind::kByte, offsetof(R, name), 1);
#define KPER_FI_REAL(t, R, name) t.AddField(#name, ::kper::data::FieldKind::kReal, offsetof(R, name), 8);
#define KPER_FI_DATE(t, R, name) t.AddField(#name, ::kper::data::FieldKind::kDate, offsetof(R, name), 4);
#define KPER_FI_TIME(t, R, name) t.AddField(#name, ::kper::data::FieldKind::kTime, offsetof(R, name), 4);
#define KPER_FI_DECIMAL(t, R, name, d, p) \
  t.AddField(#name, ::kper::data::FieldKind::kDecimal, offsetof(R, name), d / 2 + 1, d, p);
#define KPER_FI_BINARY(t, R, name, n) t.AddField(#name, ::kper::data::FieldKind::kBinary, offsetof(R, name), n);
#define KPER_FI_FILLER(t, R, name, n)
#define KPER_FI_DATETIME(t, R, name)                                                                 \
  t.AddField(#name, ::kper::data::FieldKind::kDateTime, offsetof(R, name##_DATE), 8);                \
  t.AddPart(#name "_GROUP", ::kper::data::FieldKind::kString, offsetof(R, name##_DATE), 8);          \
  t.AddPart(#name "_DATE", ::kper::data::FieldKind::kDate, offsetof(R, name##_DATE), 4);             \
  t.AddPart(#name "_TIME", ::kper::data::FieldKind::kTime, offsetof(R, name##_TIME), 4);
#define KPER_FIELD_INFO(t, R, name, kind, ...) KPER_FI_##kind(t, R, name __VA_OPT__(, ) __VA_ARGS__)

#define KPER_KEY_UNIQUE true
#define KPER_KEY_DUP false
#define KPER_KEY_NAME(name, kind, ...) #name,
#define KPER_KEY_REF(name, kind, ...) \
  static constexpr ::kper::data::KeyRef name{::kper::data::detail::KeyPosition(kKeyNames, #name)};
#define KPER_KEY_INFO(t, name, kind, ...) t.AddKey(#name, KPER_KEY_##kind, #__VA_ARGS__);

#define KPER_FIELD_MEMBER_X(name, kind, ...) KPER_FIELD_MEMBER(name, kind __VA_OPT__(, ) __VA_ARGS__)

// The record struct LABEL_Record, the buffer class LABEL_Table and its metadata.
#define KPER_DECLARE_TABLE(LABEL, SIZE) KPER_DECLARE_TABLE_WITH(LABEL, SIZE, [](::kper::data::TableInfo&) {})
// The same, with a function that adds to the declaration what the lists cannot
// say (indices on expressions, for orders no key serves):
//   KPER_DECLARE_TABLE_WITH(PFS, 65, [](::kper::data::TableInfo& t) {
//     t.expression_indexes.push_back({"LARGO", "LENGTH(PROFESION), IDPROFESION"});
//   })
#define KPER_DECLARE_TABLE_WITH(LABEL, SIZE, EXTRA)                                              \
  struct LABEL##_Record {                                                                        \
    KPER_##LABEL##_FIELDS(KPER_FIELD_MEMBER_X)                                                   \
  };                                                                                             \
  static_assert(sizeof(LABEL##_Record) == (SIZE), "record size of " #LABEL);                     \
  class LABEL##_Table : public LABEL##_Record, public ::kper::data::TableBuffer {                \
    static constexpr const char* kKeyNames[] = {KPER_##LABEL##_KEYS(KPER_KEY_NAME)};            \
                                                                                                 \
   public:                                                                                       \
    KPER_##LABEL##_KEYS(KPER_KEY_REF) static const ::kper::data::TableInfo& Info() {             \
      static const ::kper::data::TableInfo info = [] {                                           \
        using Record = LABEL##_Record;                                                           \
        ::kper::data::TableInfo t;                                                               \
        t.label = #LABEL;                                                                        \
        t.record_size = sizeof(LABEL##_Record);                                                  \
        KPER_##LABEL##_FIELDS(KPER_FIELD_INFO_X) KPER_##LABEL##_KEYS(KPER_KEY_INFO_X)(EXTRA)(t); \
        t.Finish();                                                                              \
        return t;                                                                                \
      }();                                                                                       \
      return info;                                                                               \
    }                                                                                            \
    explicit LABEL##_Table(const char* label)                                                    \
        : LABEL##_Record(),                                                                      \
          ::kper::data::TableBuffer(Info(), label, reinterpret_cast<unsigned char*>(               \
                                                       static_cast<LABEL##_Record*>(this))) {    \
      Clear();                                                                                   \
    }                                                                                            \
  };

#define KPER_FIELD_INFO_X(name, kind, ...) KPER_FIELD_INFO(t, Record, name, kind __VA_OPT__(, ) __VA_ARGS__)
#define KPER_KEY_INFO_X(name, kind, ...) KPER_KEY_INFO(t, name, kind, __VA_ARGS__)

// The thread's buffer NAME on table LABEL, registered under its name.
#define KPER_DECLARE_BUFFER(LABEL, NAME)                                                                  \
  inline thread_local LABEL##_Table NAME{#NAME};                                                         \
  inline const bool kper_registered_##NAME = ::kper::data::Registry::Add(                                \
      #NAME, &LABEL##_Table::Info, []() -> ::kper::data::TableBuffer& { return NAME; });
