// EMSP: the employer substitutions of an employee, one row per substitution:
// the day he passes from one company (DELACIA) to another (ALACIA), the
// seniority date he keeps, and a snapshot of his situation that day (union
// and labour relation, contract type, structure, payroll, salary). The
// company codes are free texts, tied to no table. Two stretches of the record
// belong to the suite and are neither read nor written.
//
//   EMSP.Clear();  EMSP.EMPLEADO = "1001";  EMSP.SetFrom(EMSP.EMSPLLAVE);
//   while (EMSP.Next() == 0 && EMSP.EMPLEADO == "1001") ... EMSP.F_SUSTITUCION ...
//
// EMSPLLAVE orders an employee's rows by substitution date; one substitution
// per employee and day.
#pragma once

#include "platform/data/table_decl.h"

#define KPER_EMSP_FIELDS(F)        \
  F(EMPLEADO, CSTRING, 21)         \
  F(F_SUSTITUCION, DATE)           \
  F(DELACIA, CSTRING, 21)          \
  F(ALACIA, CSTRING, 21)           \
  F(F_ANTIGUEDAD, DATE)            \
  F(REL_SINDICAL, CSTRING, 21)     \
  F(REL_LABORAL, CSTRING, 21)      \
  F(TP_CONTR, CSTRING, 5)          \
  F(DPTO, CSTRING, 21)             \
  F(OFICIO, CSTRING, 21)           \
  F(CCOSTO, CSTRING, 21)           \
  F(NOMBRE, CSTRING, 161)          \
  F(TIPO_NOM, CSTRING, 5)          \
  F(CLASE_NOM, CSTRING, 5)         \
  F(TIPOH_NOM, CSTRING, 5)         \
  F(CLASEH_NOM, CSTRING, 5)        \
  F(SALARIO, REAL)                 \
  F(RESERVADO1, FILLER, 2)         \
  F(IDEMPLEADOOR, CSTRING, 21)     \
  F(AREA, CSTRING, 21)             \
  F(TURNO, CSTRING, 5)             \
  F(HORARIO, CSTRING, 5)           \
  F(GRUPO, CSTRING, 21)            \
  F(SUBGRUPO, CSTRING, 21)         \
  F(UBICACION, CSTRING, 21)        \
  F(NIVEL, CSTRING, 21)            \
  F(SECCION, CSTRING, 21)          \
  F(SUC_CIA, CSTRING, 21)          \
  F(COMPANIA, CSTRING, 21)         \
  F(DIVISION, CSTRING, 21)         \
  F(SUBDIVISION, CSTRING, 21)      \
  F(PROYECTO, CSTRING, 21)         \
  F(PRODUCTO, CSTRING, 21)         \
  F(RESERVADO2, FILLER, 82)        \
  F(NROCONTRATO, CSTRING, 21)
#define KPER_EMSP_KEYS(K) K(EMSPLLAVE, UNIQUE, EMPLEADO, F_SUSTITUCION)
KPER_DECLARE_TABLE(EMSP, 758)
KPER_DECLARE_BUFFER(EMSP, EMSP)
