// The employee's collective-agreement rows, kept by the agreement library:
// EMPV, one row per agreement, and EMPZ, the detail rows of each agreement.
// The last-salary update copies the employee's salary into both; the state
// changes close (ESTADO "R", F_FIN) or delete them.
//
//   EMPV.SQL(" SELECT * FROM EMPV  WHERE  EMPV.EMPLEADO  = " + FNSQLFMT(EMP.EMPLEADO) + ...);
//   while (EMPV.Next() == 0) { EMPV.SALARIO = HSL.SALARIO;  EMPV.TryUpdate(); }
//
// EMPZ carries the fields of EMPV under the same names, in the same order and
// of the same types, after a consecutive of its own (CNSEMPZ, numbered by the
// database) and without CARGO, the job of the agreement.
#pragma once

#include "platform/data/table_decl.h"

// ESTADO "R": the row has ended (the employee retired); any other value: current.
#define KPER_EMPV_FIELDS(F)        \
  F(EMPLEADO, CSTRING, 21)         \
  F(CONVENIO, CSTRING, 11)         \
  F(ESTADO, CSTRING, 2)            \
  F(F_FIN, DATE)                   \
  F(SALARIO, REAL)                 \
  F(FACT_PREST, REAL)              \
  F(JORNADA, CSTRING, 2)           \
  F(N_HRS_P, REAL)                 \
  F(F_ULT_SALAR, DATE)             \
  F(USUARIO, CSTRING, 31)          \
  F(F_ACTUALIZA, DATE)             \
  F(CNSHSL, LONG)                  \
  F(CARGO, CSTRING, 21)            \
  F(F_INGRESO, DATE)
#define KPER_EMPV_KEYS(K) K(EMPVLLAVE, UNIQUE, EMPLEADO, CONVENIO)
KPER_DECLARE_TABLE(EMPV, 132)
KPER_DECLARE_BUFFER(EMPV, EMPV)

#define KPER_EMPZ_FIELDS(F)        \
  F(CNSEMPZ, AUTONUMBER)           \
  F(EMPLEADO, CSTRING, 21)         \
  F(CONVENIO, CSTRING, 11)         \
  F(ESTADO, CSTRING, 2)            \
  F(F_FIN, DATE)                   \
  F(SALARIO, REAL)                 \
  F(FACT_PREST, REAL)              \
  F(JORNADA, CSTRING, 2)           \
  F(N_HRS_P, REAL)                 \
  F(F_ULT_SALAR, DATE)             \
  F(USUARIO, CSTRING, 31)          \
  F(F_ACTUALIZA, DATE)             \
  F(CNSHSL, LONG)                  \
  F(F_INGRESO, DATE)
#define KPER_EMPZ_KEYS(K)                \
  K(EMPZLLAVE0, UNIQUE, CNSEMPZ)         \
  K(EMPZLLAVE, DUP, EMPLEADO, CONVENIO)
KPER_DECLARE_TABLE(EMPZ, 115)
KPER_DECLARE_BUFFER(EMPZ, EMPZ)
