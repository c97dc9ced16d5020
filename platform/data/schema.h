// The schema: DDL of each declared table for the database's dialect, and its creation.
//
//   std::string error;
//   if (!CreateTables(Connection::Main(), Registry::Tables(), &error)) std::cerr << error;
//   CreateTableSql(EMP.info(), Dialect::kPostgreSQL);  // "CREATE TABLE EMP (EMPLEADO VARCHAR(20), ..."
#pragma once

#include <string>
#include <vector>

#include "platform/data/connection.h"
#include "platform/data/table_info.h"

namespace kper::data {

std::string SqlType(const FieldInfo& field, Dialect dialect);
std::string CreateTableSql(const TableInfo& table, Dialect dialect);
// One statement per key that is not the primary key, then one per key with
// text outside the unique key: the same columns by the lists' collation
// ("EMP_EMPLLAVE5_ES": APELLIDO COLLATE KPER_ES, NOMBRE COLLATE KPER_ES, EMPLEADO).
std::vector<std::string> CreateIndexSql(const TableInfo& table, Dialect dialect);

// Whether the table exists in the database.
bool TableExists(Connection& connection, const TableInfo& table);
// Creates each table that does not exist yet, with its indices (and, first,
// the lists' collation where the database needs it made: collation.h); false
// with the failing statement's driver text in `error`.
[[nodiscard]] bool CreateTables(Connection& connection, const std::vector<const TableInfo*>& tables,
                                std::string* error);
// Brings tables made by an earlier version up to the declaration: the
// collation and every declared index they lack (looked up first, so nothing
// is attempted once they are all there).
[[nodiscard]] bool CreateMissingIndexes(Connection& connection, const std::vector<const TableInfo*>& tables,
                                        std::string* error);

}  // namespace kper::data
