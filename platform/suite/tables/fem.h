// FEM: an employee's severance fund, one row per fund (the module keeps one
// per employee); FNC: the suite's catalogue of severance funds.
//
//   FEM.Clear();  FEM.EMPLEADO = EMP.EMPLEADO;  FEM.FONDO = "03";  FEM.Insert();
//   FNC.Clear();  FNC.FONDO = FEM.FONDO;  FNC.TryFetch(FNC.FNCLLAVE);   // its description
#pragma once

#include "platform/data/table_decl.h"

#define KPER_FEM_FIELDS(F)         \
  F(EMPLEADO, CSTRING, 21)         \
  F(FONDO, CSTRING, 3)
#define KPER_FEM_KEYS(K) K(FEMLLAVE, UNIQUE, EMPLEADO, FONDO)
KPER_DECLARE_TABLE(FEM, 24)
KPER_DECLARE_BUFFER(FEM, FEM)

#define KPER_FNC_FIELDS(F)         \
  F(FONDO, CSTRING, 3)             \
  F(DESCRIPCION, CSTRING, 31)
#define KPER_FNC_KEYS(K) K(FNCLLAVE, UNIQUE, FONDO)
KPER_DECLARE_TABLE(FNC, 34)
KPER_DECLARE_BUFFER(FNC, FNC)
