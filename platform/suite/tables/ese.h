// ESE: the employee's social-security affiliations, one row per service (health,
// pension, occupational risks ...): the administrator and its branch, the
// validity date, the reported salary and the state (a single blank active, "R"
// retired). Kept by the affiliation forms; the employee browse only counts the
// active rows of an employee.
//
//   WDUM.SQL(" SELECT COUNT(*) FROM ESE  WHERE  ESE.EMPLEADO  = " + FNSQLFMT(EMP.EMPLEADO) +
//            " AND " + " ESE.ESTADO      <> " + FNSQLFMT("R"));
//   ESE.Clear();  ESE.EMPLEADO = "0001";  ESE.SERVICIO = "01";  ESE.TryFetch(ESE.ESELLAVE);
//
// CAMPO_14 and CAMPO_15 are columns of the suite's table that this module
// neither reads nor writes.
#pragma once

#include "platform/data/table_decl.h"

#define KPER_ESE_FIELDS(F)       \
  F(EMP_SS, CSTRING, 7)          \
  F(SUCURSAL, CSTRING, 21)       \
  F(SERVICIO, CSTRING, 3)        \
  F(EMPLEADO, CSTRING, 21)       \
  F(F_VIGENCIA, DATE)            \
  F(SAL_REP, REAL)               \
  F(SAL_ANT, REAL)               \
  F(COT_VOLAF, LONG)             \
  F(COT_VOLAP, LONG)             \
  F(ESTADO, CSTRING, 2)          \
  F(SAL_INT, CSTRING, 2)         \
  F(CODIGO_CT, CSTRING, 21)      \
  F(SAL_FIJO, SHORT)             \
  F(CAMPO_14, CSTRING, 21)       \
  F(CAMPO_15, DATE)              \
  F(NPRDMAS, CSTRING, 5)         \
  F(NROCONTRATO, CSTRING, 21)    \
  F(DOCTO_IDENT, CSTRING, 21)
#define KPER_ESE_KEYS(K) K(ESELLAVE, UNIQUE, EMPLEADO, SERVICIO)
KPER_DECLARE_TABLE(ESE, 179)
KPER_DECLARE_BUFFER(ESE, ESE)
