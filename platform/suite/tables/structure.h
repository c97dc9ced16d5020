// The organisational structure: its values and the definitions of its levels.
//
// DTS holds the general values of a level (DTS.INDICE the level's code,
// DTS.CODIGO the value), DTX the values a level keeps per company. DTR defines
// the levels: the name the forms use ("Ccosto") with its code ("CCOSTO") and
// whether its values are kept per company; the liquidation library also keeps
// motive texts there (O_CREARDTR), one row per kind and code. DTRT says which
// levels apply to which table and through which field (O_CREARQCL).
//
//   DTR: CLASIFICA "Ccosto", INDICE "CCOSTO", IND_CIA 0
//   DTS: INDICE "CCOSTO", CODIGO "100", DESCRIPCION "Administración"
//   DTRT: TABLA "EMP", CLASIFICA "Ccosto", CAMPO "EMP.CCOSTO", SELECCION 1
#pragma once

#include "platform/data/table_decl.h"

// DTS: general structure values.
#define KPER_DTS_FIELDS(F)       \
  F(INDICE, CSTRING, 21)         \
  F(CODIGO, CSTRING, 21)         \
  F(DESCRIPCION, CSTRING, 151)
#define KPER_DTS_KEYS(K) K(DTSLLAVE, UNIQUE, INDICE, CODIGO)
KPER_DECLARE_TABLE(DTS, 193)
KPER_DECLARE_BUFFER(DTS, DTS)

// DTX: structure values kept per company.
#define KPER_DTX_FIELDS(F)       \
  F(INDICE, CSTRING, 21)         \
  F(CODIGO, CSTRING, 21)         \
  F(COMPANIA, CSTRING, 21)       \
  F(DESCRIPCION, CSTRING, 151)
#define KPER_DTX_KEYS(K) K(DTXLLAVE, UNIQUE, COMPANIA, INDICE, CODIGO)
KPER_DECLARE_TABLE(DTX, 214)
KPER_DECLARE_BUFFER(DTX, DTX)

// DTR: level definitions (and motive texts), one row per kind or level name
// and code. IND_CIA 1: the level keeps its values per company (DTX).
#define KPER_DTR_FIELDS(F)       \
  F(CLASIFICA, CSTRING, 61)      \
  F(INDICE, CSTRING, 21)         \
  F(DESCRIPCION, CSTRING, 151)   \
  F(IND_CIA, BYTE)
#define KPER_DTR_KEYS(K)                  \
  K(DTRLLAVE, UNIQUE, CLASIFICA, INDICE)  \
  K(DTRLLAVE1, DUP, INDICE)
KPER_DECLARE_TABLE(DTR, 234)
KPER_DECLARE_BUFFER(DTR, DTR)

// DTRT: the levels that apply to a table: the level's name, the table's field
// that holds its value in dot notation ("EMP.CCOSTO"), the prompt, the order
// in which the forms list them and whether the level is in use (SELECCION 1).
#define KPER_DTRT_FIELDS(F)      \
  F(TABLA, CSTRING, 11)          \
  F(CLASIFICA, CSTRING, 61)      \
  F(CAMPO, CSTRING, 41)          \
  F(PROMPT, CSTRING, 41)         \
  F(ORDEN, SHORT)                \
  F(SELECCION, BYTE)
#define KPER_DTRT_KEYS(K)                  \
  K(DTRTLLAVE, UNIQUE, TABLA, CLASIFICA)   \
  K(DTRTLLAVE1, DUP, TABLA, ORDEN)
KPER_DECLARE_TABLE(DTRT, 157)
KPER_DECLARE_BUFFER(DTRT, DTRT)
