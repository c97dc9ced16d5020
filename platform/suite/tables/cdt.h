// CDT: the suite's work-clothing classes, only read by the module. A class is
// automatic, and stands for an item of equipment (eqp.h) whose code the
// allotment's size holds, when IND_AUTOMATICA is exactly 1 and MODO, in
// capitals and without trailing blanks, is "AUTOMATICA".
//
//   CDT.Clear();  CDT.CLASE_DOTA = DTE.CLASE_DOTA;
//   if (CDT.TryFetch(CDT.CDTLLAVE) != 0) CDT.Clear();     // a missing class is not automatic
//   bool automatic = CDT.IND_AUTOMATICA == 1 && UPPER(CLIP(CDT.MODO.str())) == "AUTOMATICA";
#pragma once

#include "platform/data/table_decl.h"

#define KPER_CDT_FIELDS(F)         \
  F(CLASE_DOTA, CSTRING, 13)       \
  F(DESCRIPCION, CSTRING, 61)      \
  F(IND_AUTOMATICA, SHORT)         \
  F(MODO, CSTRING, 21)
#define KPER_CDT_KEYS(K) K(CDTLLAVE, UNIQUE, CLASE_DOTA)
KPER_DECLARE_TABLE(CDT, 97)
KPER_DECLARE_BUFFER(CDT, CDT)
