// EQP: the suite's items of equipment. EMPLEADO names the employee who holds
// the item (blank: free); it holds 12 characters, so an employee code is
// stored cut to its first 12.
//
//   EQP.Clear();  EQP.EQUIPO = DTE.TALLA;
//   if (EQP.TryFetch(EQP.EQPLLAVE) == 0) { EQP.EMPLEADO = Cut(EMP.EMPLEADO.str(), 12);  EQP.Update(); }
#pragma once

#include "platform/data/table_decl.h"

#define KPER_EQP_FIELDS(F)         \
  F(EQUIPO, CSTRING, 13)           \
  F(DESCRIPCION, CSTRING, 41)      \
  F(EMPLEADO, CSTRING, 13)
#define KPER_EQP_KEYS(K)              \
  K(EQPLLAVE, UNIQUE, EQUIPO)         \
  K(EQPLLAVE1, DUP, EMPLEADO)
KPER_DECLARE_TABLE(EQP, 67)
KPER_DECLARE_BUFFER(EQP, EQP)
