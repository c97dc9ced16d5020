// The suite's settings rows and counters: VSY (the one-row system settings),
// DVT (the labels of the ten worker variables), CNS (counters advanced by the
// liquidation library) and VSV (system variables: the installation's parameters).
#pragma once

#include "platform/data/table_decl.h"

// VSY: one row. The labour relations of integral salary and of the Law-50
// regime, the default benefit factor and the vacation handling ("E": each
// employee has a vacation class). FACT_INTEGRAL "S": an integral salary is
// reported to social security raised by the employee's benefit factor.
#define KPER_VSY_FIELDS(F)        \
  F(IDVSY, LONG)                  \
  F(FACTOR_PREST, REAL)           \
  F(REL_INTEGRAL, CSTRING, 21)    \
  F(REL_LEY50, CSTRING, 21)       \
  F(MNJ_VACACIONES, CSTRING, 2)   \
  F(FACT_INTEGRAL, CSTRING, 2)
#define KPER_VSY_KEYS(K) K(VSYLLAVE, UNIQUE, IDVSY)
KPER_DECLARE_TABLE(VSY, 58)
KPER_DECLARE_BUFFER(VSY, VSY)

// DVT: one row; after its first 17 bytes, the ten labels of the worker variables.
#define KPER_DVT_FIELDS(F)        \
  F(IDDVT, CSTRING, 17)           \
  F(ETIQUETA_01, CSTRING, 16)     \
  F(ETIQUETA_02, CSTRING, 16)     \
  F(ETIQUETA_03, CSTRING, 16)     \
  F(ETIQUETA_04, CSTRING, 16)     \
  F(ETIQUETA_05, CSTRING, 16)     \
  F(ETIQUETA_06, CSTRING, 16)     \
  F(ETIQUETA_07, CSTRING, 16)     \
  F(ETIQUETA_08, CSTRING, 16)     \
  F(ETIQUETA_09, CSTRING, 16)     \
  F(ETIQUETA_10, CSTRING, 16)
#define KPER_DVT_KEYS(K) K(DVTLLAVE, UNIQUE, IDDVT)
KPER_DECLARE_TABLE(DVT, 177)
KPER_DECLARE_BUFFER(DVT, DVT)

// CNS: a counter per name (CNS:MODULO_), its last number CNS:CONSECUTIVO.
#define KPER_CNS_FIELDS(F)        \
  F(MODULO_, CSTRING, 21)         \
  F(CONSECUTIVO, LONG)            \
  F(DESCRIPCION, CSTRING, 61)
#define KPER_CNS_KEYS(K) K(CNSLLAVE, UNIQUE, MODULO_)
KPER_DECLARE_TABLE(CNS, 86)
KPER_DECLARE_BUFFER(CNS, CNS)

// VSV: a system variable per key: its description, its type ("Alfanumerica",
// "Numerica") and its value as text.
#define KPER_VSV_FIELDS(F)        \
  F(VARIABLE, CSTRING, 61)        \
  F(DESCRIPCION, CSTRING, 101)    \
  F(TIPO, CSTRING, 21)            \
  F(VALOR, CSTRING, 256)
#define KPER_VSV_KEYS(K) K(VSVLLAVE, UNIQUE, VARIABLE)
KPER_DECLARE_TABLE(VSV, 439)
KPER_DECLARE_BUFFER(VSV, VSV)
