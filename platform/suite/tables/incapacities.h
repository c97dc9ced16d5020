// The suite's incapacities (INE) and absences (APE) of an employee, kept by
// the payroll's own modules. The re-entry closes those before its date: an
// incapacity gets ESTADO "3" and VALOR 99999999, an absence has its value
// taken as applied (VALOR_APLICADO := VALOR). Each row has an identity of its
// own, numbered by the database, so that two rows of one day stay apart.
//
//   INE.SQL("SELECT * FROM INE  WHERE  INE.EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO.str()));
//   while (INE.Next() == 0) if (INE.FECHA < MEM.F_D) { INE.ESTADO = "3";  INE.VALOR = 99999999;  INE.TryUpdate(); }
#pragma once

#include "platform/data/table_decl.h"

#define KPER_INE_FIELDS(F)         \
  F(IDINE, AUTONUMBER)             \
  F(EMPLEADO, CSTRING, 21)         \
  F(FECHA, DATE)                   \
  F(ESTADO, CSTRING, 2)            \
  F(VALOR, REAL)
#define KPER_INE_KEYS(K)              \
  K(INELLAVE0, UNIQUE, IDINE)         \
  K(INELLAVE, DUP, EMPLEADO, FECHA)
KPER_DECLARE_TABLE(INE, 39)
KPER_DECLARE_BUFFER(INE, INE)

#define KPER_APE_FIELDS(F)         \
  F(IDAPE, AUTONUMBER)             \
  F(EMPLEADO, CSTRING, 21)         \
  F(FECHA, DATE)                   \
  F(VALOR, REAL)                   \
  F(VALOR_APLICADO, REAL)
#define KPER_APE_KEYS(K)              \
  K(APELLAVE0, UNIQUE, IDAPE)         \
  K(APELLAVE, DUP, EMPLEADO, FECHA)
KPER_DECLARE_TABLE(APE, 45)
KPER_DECLARE_BUFFER(APE, APE)
