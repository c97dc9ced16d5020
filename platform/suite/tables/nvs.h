// NVS: the social-security novelties of the monthly self-liquidation, one row
// per event (enrolment, retirement, transfer, salary change, work-centre
// change, incapacity ...) of one employee under one affiliation (administrator,
// branch, service) in one period. Besides the event (code, start, days, salary,
// value) a row carries a snapshot of the employee's payroll and organisational
// data taken when it was added, the user who added it, and the period
// catalogue row's identifier and sheet type (IDPERIODO, TIPO_PLANILLA).
//
//   NVS.Clear();  NVS.ANO = "2025";  NVS.MES = "03";  NVS.EMPLEADO = "1001";  NVS.COD_NOVEDAD = "ING";
//   NVS.TryInsert();                 // NVS.CNSNVS: the number the database gave the row
//   NVS.Clear();  NVS.EMPLEADO = "1001";  NVS.SetFrom(NVS.NVSLLAVE3);
//   while (NVS.Next() == 0 && NVS.EMPLEADO == "1001") ...          // his novelties by administrator
//
// CNSNVS is assigned by the database on insert: no writer sets it. The
// generated novelties write the month in two digits ("01"). Four stretches of
// the record belong to the suite and are neither read nor written. The
// snapshot columns keep what the employee was when the row was added.
#pragma once

#include "platform/data/table_decl.h"

#define KPER_NVS_FIELDS(F)          \
  F(CNSNVS, AUTONUMBER)             \
  F(ANO, CSTRING, 5)                \
  F(MES, CSTRING, 3)                \
  F(EMP_SS, CSTRING, 7)             \
  F(SUCURSAL, CSTRING, 21)          \
  F(SERVICIO, CSTRING, 3)           \
  F(EMPLEADO, CSTRING, 21)          \
  F(COD_NOVEDAD, CSTRING, 4)        \
  F(F_INI, DATE)                    \
  F(DIAS, LONG)                     \
  F(SALARIO, REAL)                  \
  F(VALOR, REAL)                    \
  F(N_INCEG, CSTRING, 17)           \
  F(N_LICMAT, CSTRING, 17)          \
  F(RESERVADO1, FILLER, 17)         \
  F(CODIGO_CT, CSTRING, 21)         \
  F(RESERVADO2, FILLER, 15)         \
  F(TIPO_NOM, CSTRING, 5)           \
  F(CLASE_NOM, CSTRING, 5)          \
  F(REL_LABORAL, CSTRING, 21)       \
  F(REL_SINDICAL, CSTRING, 21)      \
  F(GRUPO, CSTRING, 21)             \
  F(SUBGRUPO, CSTRING, 21)          \
  F(AREA, CSTRING, 21)              \
  F(OFICIO, CSTRING, 21)            \
  F(DPTO, CSTRING, 21)              \
  F(CCOSTO, CSTRING, 21)            \
  F(CDG_CCF, CSTRING, 5)            \
  F(UBICACION, CSTRING, 21)         \
  F(NIVEL, CSTRING, 21)             \
  F(SECCION, CSTRING, 21)           \
  F(SUC_CIA, CSTRING, 21)           \
  F(CLASE_EMP, CSTRING, 21)         \
  F(DIVISION, CSTRING, 21)          \
  F(SUBDIVISION, CSTRING, 21)       \
  F(PROYECTO, CSTRING, 21)          \
  F(PRODUCTO, CSTRING, 21)          \
  F(TP_CONTR, CSTRING, 5)           \
  F(RESERVADO3, FILLER, 56)         \
  F(USUARIO, CSTRING, 31)           \
  F(TIPO_COTIZANTE, CSTRING, 21)    \
  F(RESERVADO4, FILLER, 21)         \
  F(NROCONTRATO, CSTRING, 21)       \
  F(SAL_FIJO, SHORT)                \
  F(RESERVADO5, FILLER, 18)         \
  F(DOCTO_IDENT, CSTRING, 21)       \
  F(IDPERIODO, LONG)                \
  F(TIPO_PLANILLA, CSTRING, 4)      \
  F(RESERVADO6, FILLER, 6)
// NVSLLAVE: one affiliation's novelties of a period by code; NVSLLAVE1: an
// employee's novelties of a period by service; NVSLLAVE3: all of an
// employee's novelties by administrator. None is unique: one affiliation may
// report the same code twice in a period (a salary change and the
// additional periods share one).
#define KPER_NVS_KEYS(K)                                                                     \
  K(NVSLLAVE0, UNIQUE, CNSNVS)                                                               \
  K(NVSLLAVE, DUP, ANO, MES, EMP_SS, SUCURSAL, SERVICIO, EMPLEADO, COD_NOVEDAD)              \
  K(NVSLLAVE1, DUP, ANO, MES, EMPLEADO, SERVICIO, COD_NOVEDAD, EMP_SS, SUCURSAL)             \
  K(NVSLLAVE3, DUP, EMPLEADO, EMP_SS, SUCURSAL, SERVICIO, ANO, MES, COD_NOVEDAD)
KPER_DECLARE_TABLE(NVS, 761)
KPER_DECLARE_BUFFER(NVS, NVS)
