// DTRV: the trace of changes of an employee's organisational dimensions, kept
// by the tables library (the dimension-change window). The retirement-history
// form opens it with its other tables and neither reads nor writes it.
//
//   DTRV.Clear();  DTRV.CNSDTRV = 1;  DTRV.TryFetch(DTRV.DTRVLLAVE);
#pragma once

#include "platform/data/table_decl.h"

#define KPER_DTRV_FIELDS(F)     \
  F(CNSDTRV, AUTONUMBER)        \
  F(TABLA, CSTRING, 5)          \
  F(EMPLEADO, CSTRING, 21)      \
  F(INDICE, CSTRING, 21)        \
  F(VALOR_ANTERIOR, CSTRING, 21) \
  F(VALOR_NUEVO, CSTRING, 21)   \
  F(FECHA, DATE)
#define KPER_DTRV_KEYS(K) K(DTRVLLAVE, UNIQUE, CNSDTRV)

KPER_DECLARE_TABLE(DTRV, 97)
KPER_DECLARE_BUFFER(DTRV, DTRV)
