// The catalogues of the employee's associations, kept by the suite's tables
// library: ASO the associations, CPT the payroll concepts (DES_CORTA, the
// concept's short name, is what the retirement sums select on) and ASCP the
// concepts each association may carry.
//
//   ASCP.Clear();  ASCP.ASOCIACION = "FEMP";  ASCP.CONCEPTO = "D310";
//   ASCP.TryFetch(ASCP.ASCPLLAVE);          // 0: the association carries that concept
#pragma once

#include "platform/data/table_decl.h"

#define KPER_ASO_FIELDS(F)         \
  F(ASOCIACION, CSTRING, 5)        \
  F(DESCRIPCION, CSTRING, 31)
#define KPER_ASO_KEYS(K) K(ASOLLAVE, UNIQUE, ASOCIACION)
KPER_DECLARE_TABLE(ASO, 36)
KPER_DECLARE_BUFFER(ASO, ASO)

#define KPER_CPT_FIELDS(F)         \
  F(CONCEPTO, CSTRING, 5)          \
  F(DESCRIPCION, CSTRING, 61)      \
  F(DES_CORTA, CSTRING, 21)
#define KPER_CPT_KEYS(K) K(CPTLLAVE, UNIQUE, CONCEPTO)
KPER_DECLARE_TABLE(CPT, 87)
KPER_DECLARE_BUFFER(CPT, CPT)

#define KPER_ASCP_FIELDS(F)        \
  F(ASOCIACION, CSTRING, 5)        \
  F(CONCEPTO, CSTRING, 5)
#define KPER_ASCP_KEYS(K) K(ASCPLLAVE, UNIQUE, ASOCIACION, CONCEPTO)
KPER_DECLARE_TABLE(ASCP, 10)
KPER_DECLARE_BUFFER(ASCP, ASCP)
