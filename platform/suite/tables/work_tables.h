// WDUM and WQBS: tables without content through which SQL statements are sent
// and their result rows read, column by column into CAMPO1 ... CAMPO10.
#pragma once

#include "platform/data/table_decl.h"

#define KPER_WORK_FIELDS(F) \
  F(CAMPO1, CSTRING, 256)   \
  F(CAMPO2, CSTRING, 256)   \
  F(CAMPO3, CSTRING, 256)   \
  F(CAMPO4, CSTRING, 256)   \
  F(CAMPO5, CSTRING, 256)   \
  F(CAMPO6, CSTRING, 256)   \
  F(CAMPO7, CSTRING, 256)   \
  F(CAMPO8, CSTRING, 256)   \
  F(CAMPO9, CSTRING, 256)   \
  F(CAMPO10, CSTRING, 256)
#define KPER_WDUM_FIELDS(F) KPER_WORK_FIELDS(F)
#define KPER_WQBS_FIELDS(F) KPER_WORK_FIELDS(F)
#define KPER_WDUM_KEYS(K)
#define KPER_WQBS_KEYS(K)

KPER_DECLARE_TABLE(WDUM, 2560)
KPER_DECLARE_BUFFER(WDUM, WDUM)
KPER_DECLARE_TABLE(WQBS, 2560)
KPER_DECLARE_BUFFER(WQBS, WQBS)
