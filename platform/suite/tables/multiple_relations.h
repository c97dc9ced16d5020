// The multiple relations of an employee: the relation kinds of the suite
// (RMU, only read here), the headers (EMD), each numbered from a counter and
// following one kind, and the lines of a header (EMM), each one or two coded
// values (MTD) of the classes the kind names, with a value type, a value, an
// optional factor and four structure values.
//
//   RMU.Clear();  RMU.CNSRMU = EMD.CNSRMU;
//   if (RMU.TryFetch(RMU.RMULLAVE) == 0) ... RMU.INDICE1, RMU.INDTIPO ...
//   EMM.Clear();  EMM.EMPLEADO = EMD.EMPLEADO;  EMM.CNS = EMD.CNS;  EMM.SetFrom(EMM.EMMLLAVE);
//   while (EMM.Next() == 0 && EMM.CNS == EMD.CNS) ... EMM.RELACION1, EMM.VALOR ...
//
// A header is known by its number (EMDLLAVE) and listed per employee in
// number order (EMDLLAVE1). Its lines carry its employee and number and are
// ordered by their first relation; a header holds one line per pair of
// relation codes. The stretches after the named fields belong to the suite
// and are neither read nor written.
#pragma once

#include "platform/data/table_decl.h"

// RMU: a relation kind: the class (MTD.INDICE) of its first relation, of
// its second (blank: a single relation), and whether its lines carry a value
// type, a value and a factor (1: they do).
#define KPER_RMU_FIELDS(F)        \
  F(CNSRMU, CSTRING, 41)          \
  F(DESCRIPCION, CSTRING, 121)    \
  F(INDICE1, CSTRING, 9)          \
  F(INDICE2, CSTRING, 9)          \
  F(INDTIPO, SHORT)               \
  F(INDVALOR, SHORT)              \
  F(INDFACTOR, SHORT)
#define KPER_RMU_KEYS(K) K(RMULLAVE, UNIQUE, CNSRMU)
KPER_DECLARE_TABLE(RMU, 186)
KPER_DECLARE_BUFFER(RMU, RMU)

// EMD: a multiple-relation header: its twelve-digit number, the employee,
// the relation kind (RMU.CNSRMU), a description, a validity and a state.
#define KPER_EMD_FIELDS(F)        \
  F(CNS, CSTRING, 41)             \
  F(EMPLEADO, CSTRING, 21)        \
  F(DESCRIPCION, CSTRING, 41)     \
  F(CNSRMU, CSTRING, 41)          \
  F(F_INI, DATE)                  \
  F(F_FIN, DATE)                  \
  F(ESTADO, CSTRING, 2)           \
  F(RESERVADO, FILLER, 46)
#define KPER_EMD_KEYS(K)             \
  K(EMDLLAVE, UNIQUE, CNS)           \
  K(EMDLLAVE1, UNIQUE, EMPLEADO, CNS)
KPER_DECLARE_TABLE(EMD, 200)
KPER_DECLARE_BUFFER(EMD, EMD)

// EMM: a line of a header (EMM.CNS is EMD.CNS). TIPO is the first letter of
// the value type ("H" hours or fees, "V" value, "C" quantity); INDFACTOR "1"
// when the line carries a factor, "0" when not, blank on a line never saved
// with the box.
#define KPER_EMM_FIELDS(F)        \
  F(EMPLEADO, CSTRING, 21)        \
  F(CNS, CSTRING, 13)             \
  F(RELACION1, CSTRING, 21)       \
  F(RELACION2, CSTRING, 21)       \
  F(TIPO, CSTRING, 2)             \
  F(VALOR, REAL)                  \
  F(INDFACTOR, CSTRING, 2)        \
  F(FACTOR, REAL)                 \
  F(AREA, CSTRING, 21)            \
  F(OFICIO, CSTRING, 21)          \
  F(DPTO, CSTRING, 21)            \
  F(CCOSTO, CSTRING, 21)          \
  F(RESERVADO, FILLER, 391)
#define KPER_EMM_KEYS(K) K(EMMLLAVE, UNIQUE, EMPLEADO, CNS, RELACION1, RELACION2)
KPER_DECLARE_TABLE(EMM, 571)
KPER_DECLARE_BUFFER(EMM, EMM)
