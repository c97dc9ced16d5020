// The templates of the suite and their assignment to employees: the fields of
// a template (PLX, only read here; the template itself is a PLT entry of the
// kind "Plantilla"), the templates assigned to an employee (EPT), each
// numbered from a counter, and one value row per field of the template at
// the time of the assignment (EPX), whose value sits in the column of the
// field's kind: FECHA, ALFA, VALOR or MEMOS.
//
//   EPX.Clear();  EPX.EMPLEADO = EPT.EMPLEADO;  EPX.CNS = EPT.CNS;  EPX.POLITICA = EPT.POLITICA;
//   EPX.SetFrom(EPX.EPXLLAVE);
//   while (EPX.Next() == 0 && EPX.CNS == EPT.CNS) ... EPX.CNS_PLX, EPX.ALFA ...   // in field order
//
// An assignment is known by its number (EPTLLAVE) and listed per employee by
// date (EPTLLAVE1); a value row by its assignment's employee, number and
// template and its field's number. The stretches after the named fields
// belong to the suite and are neither read nor written.
#pragma once

#include "platform/data/table_decl.h"

// PLX: a field of a template: its number, name, description and type
// ("Long", "Real", "Fecha", "Memo" or any other text).
#define KPER_PLX_FIELDS(F)        \
  F(POLITICA, CSTRING, 9)         \
  F(CNS, LONG)                    \
  F(NOMBRE, CSTRING, 21)          \
  F(DESCRIPCION, CSTRING, 101)    \
  F(TIPO, CSTRING, 21)
#define KPER_PLX_KEYS(K) K(PLXLLAVE, UNIQUE, POLITICA, CNS)
KPER_DECLARE_TABLE(PLX, 156)
KPER_DECLARE_BUFFER(PLX, PLX)

// EPT: a template assigned to an employee.
#define KPER_EPT_FIELDS(F)        \
  F(CNS, CSTRING, 31)             \
  F(EMPLEADO, CSTRING, 21)        \
  F(FECHA, DATE)                  \
  F(POLITICA, CSTRING, 9)         \
  F(DESCRIPCION, CSTRING, 226)    \
  F(RESERVADO, FILLER, 501)
#define KPER_EPT_KEYS(K)                  \
  K(EPTLLAVE, UNIQUE, CNS)                \
  K(EPTLLAVE1, UNIQUE, EMPLEADO, FECHA, CNS)
KPER_DECLARE_TABLE(EPT, 792)
KPER_DECLARE_BUFFER(EPT, EPT)

// EPX: the employee's value of one field (CNS_PLX is PLX.CNS) of an assignment.
#define KPER_EPX_FIELDS(F)        \
  F(EMPLEADO, CSTRING, 21)        \
  F(CNS, CSTRING, 31)             \
  F(POLITICA, CSTRING, 9)         \
  F(CNS_PLX, LONG)                \
  F(FECHA, DATE)                  \
  F(ALFA, CSTRING, 226)           \
  F(VALOR, REAL)                  \
  F(MEMOS, CSTRING, 1021)         \
  F(RESERVADO, FILLER, 46)
#define KPER_EPX_KEYS(K) K(EPXLLAVE, UNIQUE, EMPLEADO, CNS, POLITICA, CNS_PLX)
KPER_DECLARE_TABLE(EPX, 1370)
KPER_DECLARE_BUFFER(EPX, EPX)
