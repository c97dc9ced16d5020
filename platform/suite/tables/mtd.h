// MTD: the suite's coded values, by class (INDICE, the index of a table of
// codes) and code, with their description. GEN:BRWMTD lists the values of the
// class in GLO.INDICEMTD.
//
//   MTD.Clear();  MTD.INDICE = "CONDOCUPA";  MTD.CODIGO = "EST";
//   if (MTD.TryFetch(MTD.MTDLLAVE) == 0) ... MTD.DESCRIPCION ...   // "Estudiante"
#pragma once

#include "platform/data/table_decl.h"

#define KPER_MTD_FIELDS(F)         \
  F(INDICE, CSTRING, 21)           \
  F(CODIGO, CSTRING, 21)           \
  F(DESCRIPCION, CSTRING, 61)
#define KPER_MTD_KEYS(K) K(MTDLLAVE, UNIQUE, INDICE, CODIGO)
KPER_DECLARE_TABLE(MTD, 103)
KPER_DECLARE_BUFFER(MTD, MTD)
