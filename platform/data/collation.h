// The Spanish order of the lists' texts, the same on both databases: accents
// and case do not separate names ("Gómez" and "GOMEZ" are equal, "Cárdenas"
// comes before "Castro") and "ñ" is a letter after "n".
//
// It is the collation KPER_ES: on PostgreSQL an ICU collation the schema
// creates (CreateCollationSql), on SQLite the module kper_collation.so, which
// Connection::Open has the driver load on every connection. A list's order
// compares its text columns with it ("EMP.APELLIDO COLLATE KPER_ES"), and an
// index on the same collated columns serves its pages:
//
//   std::string sql = "EMP.APELLIDO" + CollateClause(connection.dialect());   // "EMP.APELLIDO COLLATE KPER_ES"
//   ListsCollate(EMP.info(), EMP.info().FieldIndex("APELLIDO"));            // true
//   ListsCollate(EMP.info(), EMP.info().FieldIndex("EMPLEADO"));            // false: the unique key
//
// The columns of a table's unique key keep the byte order: they identify a
// row and end every order, and two codes that differ only in case stay two.
#pragma once

#include <string>

#include "platform/data/connection.h"
#include "platform/data/table_info.h"

namespace kper::data {

inline constexpr const char* kSpanishCollation = "KPER_ES";
inline constexpr const char* kCollationModuleFile = "kper_collation.so";

// " COLLATE KPER_ES" on a dialect that has the collation, else "".
std::string CollateClause(Dialect dialect);

// Whether a list's order compares the field with the Spanish collation: a
// text field outside the table's unique key.
bool ListsCollate(const TableInfo& table, int field);

// The statement that creates the collation where the dialect needs one made
// (PostgreSQL); "" elsewhere.
std::string CreateCollationSql(Dialect dialect);

// The path of the SQLite module: the one beside the library or program that
// holds the data layer (an installation keeps them together), beside the
// running program, else the one this build made; "" when there is none.
const std::string& CollationModulePath();

}  // namespace kper::data
