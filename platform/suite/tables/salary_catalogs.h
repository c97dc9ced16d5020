// The catalogues a salary-history row codes refer to, kept by other libraries
// of the suite and only read here: change motives (TMT), currencies (MND),
// policies, print formats and templates (PLT), and the employee's own entries
// that some salary types rest on: subjects (EMPH, "Asignaturas"), benefit and
// indicator templates (EMPB), monthly-value and fee entries (EMPM, EMPC).
//
//   TMT.Clear();  TMT.COD_MOTIVO = HSL.COD_MOTIVO;
//   if (TMT.TryFetch(TMT.TMTLLAVE) == 0) ... TMT.MOTIVO ...
//   PLT.Clear();  PLT.CODIGO = HSL.POLITICA;  PLT.TryFetch(PLT.PLTLLAVE);   // PLT.TIPO "Politica"
#pragma once

#include "platform/data/table_decl.h"

// TMT: change motives, a code of two characters and its description.
#define KPER_TMT_FIELDS(F)         \
  F(COD_MOTIVO, CSTRING, 3)        \
  F(MOTIVO, CSTRING, 121)
#define KPER_TMT_KEYS(K) K(TMTLLAVE, UNIQUE, COD_MOTIVO)
KPER_DECLARE_TABLE(TMT, 124)
KPER_DECLARE_BUFFER(TMT, TMT)

// MND: currencies ("USD", "EUR").
#define KPER_MND_FIELDS(F)         \
  F(MONEDA, CSTRING, 4)            \
  F(DESCRIPCION, CSTRING, 41)
#define KPER_MND_KEYS(K) K(MNDLLAVE, UNIQUE, MONEDA)
KPER_DECLARE_TABLE(MND, 45)
KPER_DECLARE_BUFFER(MND, MND)

// PLT: the suite's policies, document formats and templates, one code space
// for all of them; TIPO says which kind an entry is ("Politica" the policies
// for the average salary, "Documento" the print formats, and the general
// tables). The lookup VAL:BRWPLT offers the kind named in GLO.TIPOPLT.
#define KPER_PLT_FIELDS(F)         \
  F(CODIGO, CSTRING, 9)            \
  F(TIPO, CSTRING, 21)             \
  F(DESCRIPCION, CSTRING, 61)
#define KPER_PLT_KEYS(K)                 \
  K(PLTLLAVE, UNIQUE, CODIGO)            \
  K(PLTLLAVE1, DUP, TIPO, CODIGO)
KPER_DECLARE_TABLE(PLT, 91)
KPER_DECLARE_BUFFER(PLT, PLT)

// EMPH: an employee's subjects entries ("Asignaturas"), by their consecutive,
// which a salary row of the types H, M, D and C names in HSL.CNSEMD.
#define KPER_EMPH_FIELDS(F)        \
  F(CNSEMD, CSTRING, 13)           \
  F(EMPLEADO, CSTRING, 21)         \
  F(DESCRIPCION, CSTRING, 61)
#define KPER_EMPH_KEYS(K)                \
  K(EMPHLLAVE, UNIQUE, CNSEMD)           \
  K(EMPHLLAVE1, DUP, EMPLEADO)
KPER_DECLARE_TABLE(EMPH, 95)
KPER_DECLARE_BUFFER(EMPH, EMPH)

// EMPB: an employee's templates, by their consecutive (HSL.CNSEMPB): CLASE
// "F" a benefit template of a flexible salary, "I" an indicator template.
#define KPER_EMPB_FIELDS(F)        \
  F(CNSEMPB, CSTRING, 13)          \
  F(EMPLEADO, CSTRING, 21)         \
  F(CLASE, CSTRING, 2)             \
  F(DESCRIPCION, CSTRING, 61)
#define KPER_EMPB_KEYS(K)                \
  K(EMPBLLAVE, UNIQUE, CNSEMPB)          \
  K(EMPBLLAVE1, DUP, EMPLEADO, CLASE)
KPER_DECLARE_TABLE(EMPB, 97)
KPER_DECLARE_BUFFER(EMPB, EMPB)

// EMPM and EMPC: an employee's monthly-value and fee entries, the values
// behind the salary types M and C; kept by the tables library.
#define KPER_EMPM_FIELDS(F)        \
  F(CNSEMD, CSTRING, 13)           \
  F(EMPLEADO, CSTRING, 21)         \
  F(DESCRIPCION, CSTRING, 61)      \
  F(VALOR, REAL)
#define KPER_EMPM_KEYS(K)                \
  K(EMPMLLAVE, UNIQUE, CNSEMD)           \
  K(EMPMLLAVE1, DUP, EMPLEADO)
KPER_DECLARE_TABLE(EMPM, 103)
KPER_DECLARE_BUFFER(EMPM, EMPM)

#define KPER_EMPC_FIELDS(F)        \
  F(CNSEMD, CSTRING, 13)           \
  F(EMPLEADO, CSTRING, 21)         \
  F(DESCRIPCION, CSTRING, 61)      \
  F(VALOR, REAL)
#define KPER_EMPC_KEYS(K)                \
  K(EMPCLLAVE, UNIQUE, CNSEMD)           \
  K(EMPCLLAVE1, DUP, EMPLEADO)
KPER_DECLARE_TABLE(EMPC, 103)
KPER_DECLARE_BUFFER(EMPC, EMPC)
