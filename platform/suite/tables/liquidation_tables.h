// The liquidation library's own settings: the general-table settings (TGE),
// the enrolment restrictions (RST) and the per-user data filters (FSV).
#pragma once

#include "platform/data/table_decl.h"

// TGE: a general-table setting per name ("Tge:MotCam"): the code of the
// general table it names, as text.
#define KPER_TGE_FIELDS(F)        \
  F(NOMBRE, CSTRING, 61)          \
  F(VALOR, CSTRING, 61)           \
  F(DESCRIPCION, CSTRING, 101)
#define KPER_TGE_KEYS(K) K(TGELLAVE, UNIQUE, NOMBRE)
KPER_DECLARE_TABLE(TGE, 223)
KPER_DECLARE_BUFFER(TGE, TGE)

// RST: enrolment restrictions of a list kind ("R"). A row names an employee
// by his code, or every employee with an identity document when the code is
// blank. RESTRICCION 1: the employee is restricted; 2: his retirement is barred.
#define KPER_RST_FIELDS(F)        \
  F(TIPO, CSTRING, 2)             \
  F(EMPLEADO, CSTRING, 21)        \
  F(DOCTO_IDENT, CSTRING, 21)     \
  F(RESTRICCION, BYTE)            \
  F(MOTIVO, CSTRING, 61)
#define KPER_RST_KEYS(K)                          \
  K(RSTLLAVE, UNIQUE, TIPO, EMPLEADO, DOCTO_IDENT) \
  K(RSTLLAVE1, DUP, TIPO, DOCTO_IDENT)
KPER_DECLARE_TABLE(RST, 106)
KPER_DECLARE_BUFFER(RST, RST)

// FSV: the data filter of a user on a table: an SQL condition over that
// table's columns, kept by the installation's administrator (never typed by
// a clerk into a window of this module).
#define KPER_FSV_FIELDS(F)        \
  F(USUARIO, CSTRING, 31)         \
  F(TABLA, CSTRING, 21)           \
  F(FILTRO, CSTRING, 2046)
#define KPER_FSV_KEYS(K) K(FSVLLAVE, UNIQUE, USUARIO, TABLA)
KPER_DECLARE_TABLE(FSV, 2098)
KPER_DECLARE_BUFFER(FSV, FSV)
