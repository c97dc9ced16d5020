// CIA: the suite's companies, by code. The host takes the logged-in user's
// company from here: GLO.COMPANIA and GLO.CIAUSR are its code (EMP.COMPANIA
// holds the same codes), GLO.EMPRESA its name.
//
//   CIA.Clear();  CIA.COMPANIA = GLO.COMPANIA;
//   if (CIA.TryFetch(CIA.CIALLAVE) == 0) GLO.EMPRESA = CIA.NOMBRE;
#pragma once

#include "platform/data/table_decl.h"

#define KPER_CIA_FIELDS(F)         \
  F(COMPANIA, CSTRING, 21)         \
  F(NOMBRE, CSTRING, 61)           \
  F(NIT, CSTRING, 21)              \
  F(DIGITO, CSTRING, 2)            \
  F(CIUDAD, CSTRING, 6)            \
  F(DIRECCION, CSTRING, 61)        \
  F(TELEFONO, CSTRING, 36)
#define KPER_CIA_KEYS(K) K(CIALLAVE, UNIQUE, COMPANIA)
KPER_DECLARE_TABLE(CIA, 208)
KPER_DECLARE_BUFFER(CIA, CIA)
