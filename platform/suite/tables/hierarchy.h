// The organisational hierarchy: TRC, the structure levels of each company
// (INDJERARQUIA "1": the level takes part in the hierarchy), and DTUP, the
// admitted pairs of a parent level's value and a child level's value, per
// company. Only read by the module: the employee browse loads the pairs once
// per process into GLO.QDTUP.
//
//   "SELECT DTUP.INDICEPAPA,DTUP.CODIGOPAPA,DTUP.INDICEHIJO,DTUP.CODIGOHIJO,TRC.COMPANIA FROM DTUP,TRC "
//   " WHERE TRC.COMPANIA = DTUP.COMPANIA AND TRC.INDICE = DTUP.INDICEPAPA AND TRC.INDJERARQUIA = '1' ..."
#pragma once

#include "platform/data/table_decl.h"

#define KPER_TRC_FIELDS(F)         \
  F(COMPANIA, CSTRING, 21)         \
  F(INDICE, CSTRING, 21)           \
  F(INDJERARQUIA, CSTRING, 2)
#define KPER_TRC_KEYS(K) K(TRCLLAVE, UNIQUE, COMPANIA, INDICE)
KPER_DECLARE_TABLE(TRC, 44)
KPER_DECLARE_BUFFER(TRC, TRC)

#define KPER_DTUP_FIELDS(F)        \
  F(COMPANIA, CSTRING, 21)         \
  F(INDICEPAPA, CSTRING, 21)       \
  F(CODIGOPAPA, CSTRING, 21)       \
  F(INDICEHIJO, CSTRING, 21)       \
  F(CODIGOHIJO, CSTRING, 21)
#define KPER_DTUP_KEYS(K) K(DTUPLLAVE, UNIQUE, COMPANIA, INDICEPAPA, CODIGOPAPA, INDICEHIJO, CODIGOHIJO)
KPER_DECLARE_TABLE(DTUP, 105)
KPER_DECLARE_BUFFER(DTUP, DTUP)
