// The employee's labour history (HLB), and the values of the suite's general
// tables (WAD) that its change motives may come from.
//
//   HLB.Clear();  HLB.EMPLEADO = "1001";  HLB.SetFrom(HLB.HLBLLAVE);
//   while (HLB.Next() == 0 && HLB.EMPLEADO == "1001") ... HLB.OFICIO, HLB.FECHA ...
//   WAD.Clear();  WAD.TABLA = "MOTRET";  WAD.CODIGO = "01";
//   if (WAD.TryFetch(WAD.WADLLAVE) == 0) ... WAD.DESCRIPCION
#pragma once

#include "platform/data/table_decl.h"

// HLB: one dated entry of an employee's labour history: oficio (OFI), area,
// change motive (two characters: a TMT code, or a value of the motives'
// general table) and time of service (a whole number the clerk types; nothing
// is computed from it). IDHLB, numbered by the database, identifies a row:
// an employee may hold the same oficio on the same date twice. The rest of
// the record belongs to the suite and is cleared on insert.
#define KPER_HLB_FIELDS(F)         \
  F(EMPLEADO, CSTRING, 21)         \
  F(OFICIO, CSTRING, 21)           \
  F(AREA, CSTRING, 21)             \
  F(FECHA, DATE)                   \
  F(COD_MOTIVO, CSTRING, 3)        \
  F(T_SERVICIO, LONG)              \
  F(IDHLB, AUTONUMBER)             \
  F(RESERVADO, FILLER, 342)
#define KPER_HLB_KEYS(K)                      \
  K(HLBLLAVE0, UNIQUE, IDHLB)                 \
  K(HLBLLAVE, DUP, EMPLEADO, OFICIO, FECHA)
KPER_DECLARE_TABLE(HLB, 420)
KPER_DECLARE_BUFFER(HLB, HLB)

// WAD: a value of one of the suite's general tables; TABLA is the general
// table's code (a PLT code), CODIGO the value's code.
#define KPER_WAD_FIELDS(F)         \
  F(TABLA, CSTRING, 9)             \
  F(CODIGO, CSTRING, 41)           \
  F(DESCRIPCION, CSTRING, 101)
#define KPER_WAD_KEYS(K) K(WADLLAVE, UNIQUE, TABLA, CODIGO)
KPER_DECLARE_TABLE(WAD, 151)
KPER_DECLARE_BUFFER(WAD, WAD)
