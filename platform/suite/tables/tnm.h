// TNM: the payroll types, written by the payroll side of the suite and read
// here: hours per month, hours per day and days per payroll period.
// O_CALCHRSDIA leaves a type's row in the buffer; its callers overwrite
// TNM.HRS_DIA with the hours it answers.
#pragma once

#include "platform/data/table_decl.h"

#define KPER_TNM_FIELDS(F)      \
  F(TIPO_NOM, CSTRING, 5)       \
  F(DESCRIPCION, CSTRING, 31)   \
  F(HORS_POR_MES, REAL)         \
  F(HRS_DIA, REAL)              \
  F(DIAS_P, REAL)
#define KPER_TNM_KEYS(K) K(TNMLLAVE, UNIQUE, TIPO_NOM)
KPER_DECLARE_TABLE(TNM, 60)
KPER_DECLARE_BUFFER(TNM, TNM)
