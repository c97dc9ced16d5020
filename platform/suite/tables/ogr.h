// Groupings: AGR the suite's groupings, AGD the values each one admits, and
// OGR the values given to an oficio or to an employee. In an OGR row of type
// "E" the field OFICIO holds the employee's code; the module keeps only
// those rows. A row holds one value per grouping (OGRLLAVE).
//
//   OGR.Clear();  OGR.OFICIO = EMP.EMPLEADO;  OGR.AGRUPACION = "TALLA";  OGR.TIPO = "E";
//   OGR.TryFetch(OGR.OGRLLAVE);               // the employee's value of that grouping
#pragma once

#include "platform/data/table_decl.h"

#define KPER_AGR_FIELDS(F)         \
  F(AGRUPACION, CSTRING, 21)       \
  F(DESCRIPCION, CSTRING, 31)
#define KPER_AGR_KEYS(K) K(AGRLLAVE, UNIQUE, AGRUPACION)
KPER_DECLARE_TABLE(AGR, 52)
KPER_DECLARE_BUFFER(AGR, AGR)

#define KPER_AGD_FIELDS(F)         \
  F(AGRUPACION, CSTRING, 21)       \
  F(DATO, CSTRING, 21)             \
  F(DESCRIPCION, CSTRING, 61)
#define KPER_AGD_KEYS(K) K(AGDLLAVE, UNIQUE, AGRUPACION, DATO)
KPER_DECLARE_TABLE(AGD, 103)
KPER_DECLARE_BUFFER(AGD, AGD)

#define KPER_OGR_FIELDS(F)         \
  F(OFICIO, CSTRING, 21)           \
  F(AGRUPACION, CSTRING, 21)       \
  F(DATO, CSTRING, 21)             \
  F(DESCRIPCION, CSTRING, 31)      \
  F(TIPO, CSTRING, 2)
#define KPER_OGR_KEYS(K) K(OGRLLAVE, UNIQUE, OFICIO, AGRUPACION, TIPO)
KPER_DECLARE_TABLE(OGR, 96)
KPER_DECLARE_BUFFER(OGR, OGR)
