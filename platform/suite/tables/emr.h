// EMR: the retirements of an employee, one row per retirement: the day he
// left, the seniority date that retirement closes, its motive (MTR), and a
// snapshot of his situation that day (union and labour relation, contract
// type, structure, payroll, salary, his salary row). NOMBRE is the name of the
// cost centre, not the employee's. CNSEMR is assigned by the database on
// insert and read back. Two stretches of the record belong to the suite and
// are neither read nor written.
//
//   EMR.Clear();  EMR.EMPLEADO = "1001";  EMR.SetFrom(EMR.EMRLLAVE);
//   while (EMR.Next() == 0 && EMR.EMPLEADO == "1001") ... EMR.F_RETIRO, EMR.MOT_RETIRO ...
//
// EMRLLAVE orders an employee's rows by retirement date; two rows of one
// employee may share a date (the retirement of the state-change window adds
// its row whatever the clerk recorded), so the row is known by CNSEMR.
#pragma once

#include "platform/data/table_decl.h"

#define KPER_EMR_FIELDS(F)         \
  F(CNSEMR, AUTONUMBER)            \
  F(EMPLEADO, CSTRING, 21)         \
  F(F_RETIRO, DATE)                \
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
  F(SALARIO, REAL)                 \
  F(EST_DTE, SHORT)                \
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
  F(RESERVADO1, FILLER, 26)        \
  F(MOT_RETIRO, CSTRING, 3)        \
  F(RESERVADO2, FILLER, 60)        \
  F(NROCONTRATO, CSTRING, 21)      \
  F(DOCTO_IDENT, CSTRING, 21)      \
  F(CNSHSL, LONG)
#define KPER_EMR_KEYS(K)           \
  K(EMRLLAVE0, UNIQUE, CNSEMR)     \
  K(EMRLLAVE, DUP, EMPLEADO, F_RETIRO)
KPER_DECLARE_TABLE(EMR, 742)
KPER_DECLARE_BUFFER(EMR, EMR)
