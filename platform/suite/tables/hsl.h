// HSL: the salary history, one row per salary change of an employee.
// HSL:CNSHSL is assigned by the database on insert and read back.
#pragma once

#include "platform/data/table_decl.h"

#define KPER_HSL_FIELDS(F)     \
  F(CNSHSL, AUTONUMBER)        \
  F(EMPLEADO, CSTRING, 21)     \
  F(F_AUMENTO, DATE)           \
  F(SALARIO, REAL)             \
  F(COD_MOTIVO, CSTRING, 3)    \
  F(TIPO_NOM, CSTRING, 5)      \
  F(N_HRS_P, REAL)             \
  F(FACT_PREST, REAL)          \
  F(OTRAMND, SHORT)            \
  F(MONEDA, CSTRING, 4)        \
  F(POLITICA, CSTRING, 6)      \
  F(TPSALARIO, CSTRING, 2)     \
  F(CNSEMD, CSTRING, 13)       \
  F(RESERVADO1, FILLER, 6)     \
  F(CNSEMPB, CSTRING, 13)      \
  F(PLUS, REAL)                \
  F(PORCDESAL, REAL)           \
  F(RESERVADO2, FILLER, 2)     \
  F(USUARIO, CSTRING, 31)      \
  F(F_ACTUALIZA, DATE)         \
  F(H_ACTUALIZA, TIME)         \
  F(RESERVADO3, FILLER, 17)    \
  F(NROCONTRATO, CSTRING, 21)  \
  F(HRS_DIA, REAL)

#define KPER_HSL_KEYS(K)            \
  K(HSLLLAVE0, UNIQUE, CNSHSL)      \
  K(HSLLLAVE, DUP, EMPLEADO, F_AUMENTO)

KPER_DECLARE_TABLE(HSL, 210)
KPER_DECLARE_BUFFER(HSL, HSL)
KPER_DECLARE_BUFFER(HSL, A_HSL)
