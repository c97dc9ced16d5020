// CPR: the payroll periods, per payroll type and class: year, month and
// period number with its first and last day. The retirement-history form
// takes a retirement's payment period from here.
//
//   CPR.Clear();  CPR.TIPO_NOM = "01";  CPR.CLASE_NOM = "01";  CPR.ANO = "2024";
//   CPR.MES = "7";  CPR.PERIODO = "1";  CPR.TryFetch(CPR.CPRLLAVE);
//
// ANO, MES and PERIODO are digits without leading zeros, as the retirement
// history keeps them.
#pragma once

#include "platform/data/table_decl.h"

#define KPER_CPR_FIELDS(F)   \
  F(TIPO_NOM, CSTRING, 5)    \
  F(CLASE_NOM, CSTRING, 5)   \
  F(ANO, CSTRING, 5)         \
  F(MES, CSTRING, 3)         \
  F(PERIODO, CSTRING, 3)     \
  F(F_INICIAL, DATE)         \
  F(F_FINAL, DATE)
#define KPER_CPR_KEYS(K) K(CPRLLAVE, UNIQUE, TIPO_NOM, CLASE_NOM, ANO, MES, PERIODO)

KPER_DECLARE_TABLE(CPR, 29)
KPER_DECLARE_BUFFER(CPR, CPR)
