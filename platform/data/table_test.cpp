#include <gtest/gtest.h>

#include "platform/data/table_decl.h"
#include "platform/data/testing/test_database.h"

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
  F(IMAGEN, BINARY, 16)
#define KPER_TKND_KEYS(K)          \
  K(TKNDLLAVE, UNIQUE, ID)         \
  K(TKNDLLAVE1, DUP, FECHA, CODIGO)
KPER_DECLARE_TABLE(TKND, 4 + 11 + 161 + 4 + 2 + 1 + 8 + 4 + 4 + 8 + 6 + 3 + 16)
KPER_DECLARE_BUFFER(TKND, TKND)

namespace kper::data {
namespace {

class TableTest : public testing::DatabaseTest {};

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

}  // namespace
}  // namespace kper::data
