// PFS: the professions catalogue, one row per profession. An employee names
// his profession by its code (EMP.IDPROFESION, 0: none).
//
//   PFS.Clear();  PFS.IDPROFESION = 12;
//   if (PFS.TryFetch(PFS.PFSLLAVE) == 0) ... PFS.PROFESION.str() == "Contador Público"
//
// PFSLLAVE (the code) identifies a row; PFSLLAVE2 orders by description and
// admits repeated descriptions.
#pragma once

#include "platform/data/table_decl.h"

#define KPER_PFS_FIELDS(F)     \
  F(IDPROFESION, LONG)         \
  F(PROFESION, CSTRING, 101)
#define KPER_PFS_KEYS(K)               \
  K(PFSLLAVE, UNIQUE, IDPROFESION)     \
  K(PFSLLAVE2, DUP, PROFESION)
KPER_DECLARE_TABLE(PFS, 105)
KPER_DECLARE_BUFFER(PFS, PFS)
