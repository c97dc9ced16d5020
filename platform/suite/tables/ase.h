// ASE: an employee's association rows: the association (ASO), one payroll
// concept it carries (CPT), a percentage, a fixed value and the period
// conditioner (0: the fixed value is an amount per payroll period; any other
// value, per month). F_INICIAL and F_FINAL, the dates the row applies
// between, are kept by the suite's payroll; the module's windows neither show
// nor set them.
//
// The data library's rule on COND_PER admits 0 to 10 (the form's spin box):
//
//   ASE.COND_PER = 12;
//   ASE.ValidateField(6);        // 100 (kFieldOutOfRange), reported through the error object
#pragma once

#include "platform/data/table_decl.h"

#define KPER_ASE_FIELDS(F)         \
  F(EMPLEADO, CSTRING, 21)         \
  F(ASOCIACION, CSTRING, 5)        \
  F(CONCEPTO, CSTRING, 5)          \
  F(PORCENT, REAL)                 \
  F(VR_FIJO, REAL)                 \
  F(COND_PER, SHORT)               \
  F(F_INICIAL, DATE)               \
  F(F_FINAL, DATE)
#define KPER_ASE_KEYS(K) K(ASELLAVE, UNIQUE, EMPLEADO, ASOCIACION, CONCEPTO)
KPER_DECLARE_TABLE_WITH(ASE, 57, [](::kper::data::TableInfo& t) { t.AddRange("COND_PER", 0, 10); })
KPER_DECLARE_BUFFER(ASE, ASE)
