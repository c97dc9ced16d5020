// Catalogues of the suite that the retirement and substitution records refer
// to, kept by other libraries of the suite and only read by this module: cost
// centres (CCO), departments (DPT) and retirement motives (MTR). Each code
// field is named as the record field that holds it.
//
//   CCO.Clear();  CCO.CCOSTO = EMP.CCOSTO;
//   if (CCO.TryFetch(CCO.CCOLLAVE) == 0) ... CCO.DESCRIPCION ...
#pragma once

#include "platform/data/table_decl.h"

// CCO: cost centres.
#define KPER_CCO_FIELDS(F)         \
  F(CCOSTO, CSTRING, 21)           \
  F(DESCRIPCION, CSTRING, 161)
#define KPER_CCO_KEYS(K) K(CCOLLAVE, UNIQUE, CCOSTO)
KPER_DECLARE_TABLE(CCO, 182)
KPER_DECLARE_BUFFER(CCO, CCO)

// DPT: departments of the company.
#define KPER_DPT_FIELDS(F)         \
  F(DPTO, CSTRING, 21)             \
  F(DESCRIPCION, CSTRING, 61)
#define KPER_DPT_KEYS(K) K(DPTLLAVE, UNIQUE, DPTO)
KPER_DECLARE_TABLE(DPT, 82)
KPER_DECLARE_BUFFER(DPT, DPT)

// MTR: retirement motives, codes of two characters.
#define KPER_MTR_FIELDS(F)         \
  F(MOT_RETIRO, CSTRING, 3)        \
  F(DESCRIPCION, CSTRING, 61)
#define KPER_MTR_KEYS(K) K(MTRLLAVE, UNIQUE, MOT_RETIRO)
KPER_DECLARE_TABLE(MTR, 64)
KPER_DECLARE_BUFFER(MTR, MTR)
