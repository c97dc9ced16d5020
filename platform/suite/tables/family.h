// An employee's family groups (GRF) and their dependants (DEE), the suite's
// kinship codes (RFM) and types of studies (TET), and the generic variables
// by use: their definitions (VGS) and the values one identifier holds (VGSD).
// The dependants' variables are those of the use "Dependientes", identified by
// the dependant's identity document.
//
//   GRF.Clear();  GRF.EMPLEADO = "0001";  GRF.GRP_FML = "01";  GRF.TryFetch(GRF.GRFLLAVE);
//   DEE.Clear();  DEE.EMPLEADO = "0001";  DEE.GRP_FML = "01";  DEE.SetFrom(DEE.DEELLAVE);
//   while (DEE.Next() == 0 && DEE.EMPLEADO == "0001" && DEE.GRP_FML == "01") ... DEE.DOCTO_IDENT ...
//   VGSD.Clear();  VGSD.USO = "Dependientes";  VGSD.IDENTIFICADOR = "1020304050";  VGSD.IDVARIABLE = "Vgs:EstadoDEE";
//   if (VGSD.TryFetch(VGSD.VGSDIDENTIFICADOR) == 0) ... VGSD.DATO ...   // "A"
#pragma once

#include "platform/data/table_decl.h"

// GRF: a family group of an employee: its code, the head of the group (his
// document, its class, surnames and name; the employee himself by default),
// the employee's own document and the group's score.
#define KPER_GRF_FIELDS(F)         \
  F(EMPLEADO, CSTRING, 21)         \
  F(GRP_FML, CSTRING, 3)           \
  F(IDF_CAB, CSTRING, 21)          \
  F(CLS_IDF, CSTRING, 2)           \
  F(APL_CAB, CSTRING, 21)          \
  F(NMB_CAB, CSTRING, 21)          \
  F(DOCTO_IDENT, CSTRING, 21)      \
  F(PUNTAJE, REAL)
#define KPER_GRF_KEYS(K) K(GRFLLAVE, UNIQUE, EMPLEADO, GRP_FML)
KPER_DECLARE_TABLE(GRF, 118)
KPER_DECLARE_BUFFER(GRF, GRF)

// DEE: a dependant of an employee, in one of his family groups (EMPLEADO and
// GRP_FML name the group). SEXO "M" or "F"; GRUPO_RH a blood group or "SND"
// (not known); PARENTESCO an RFM code; RCB_SBF "R" receives the family
// subsidy, "N" does not ("S" until the clerk chooses); SINIMP 1 leaves the
// dependant out of reports; ESTUDIO a TET code; CONDOCUPACION a coded value
// (MTD) of the class the parameter "DEE:EcondOCUPA" names; DOCTO_IDENTE the
// employee's own document; ESTADO "A" active, "I" inactive. IDDEE, numbered
// by the database, identifies a row: a group may hold two dependants who have
// no document yet.
#define KPER_DEE_FIELDS(F)         \
  F(EMPLEADO, CSTRING, 21)         \
  F(APELLIDO, CSTRING, 161)        \
  F(NOMBRE, CSTRING, 161)          \
  F(SEXO, CSTRING, 2)              \
  F(DOCTO_IDENT, CSTRING, 21)      \
  F(CLASE_DOCTO, CSTRING, 7)       \
  F(F_NACE, DATE)                  \
  F(GRUPO_RH, CSTRING, 4)          \
  F(PARENTESCO, CSTRING, 3)        \
  F(GRP_FML, CSTRING, 3)           \
  F(RCB_SBF, CSTRING, 2)           \
  F(SINIMP, SHORT)                 \
  F(ESTUDIO, CSTRING, 13)          \
  F(CONDOCUPACION, CSTRING, 21)    \
  F(DOCTO_IDENTE, CSTRING, 21)     \
  F(PUNTAJE, REAL)                 \
  F(DISCAPACITADO, CSTRING, 2)     \
  F(CABEZAFMLIA, CSTRING, 2)       \
  F(VLRUPC, REAL)                  \
  F(ESTADO, CSTRING, 2)            \
  F(IDDEE, AUTONUMBER)
#define KPER_DEE_KEYS(K)                          \
  K(DEELLAVE0, UNIQUE, IDDEE)                     \
  K(DEELLAVE, DUP, EMPLEADO, GRP_FML, DOCTO_IDENT)
KPER_DECLARE_TABLE(DEE, 472)
KPER_DECLARE_BUFFER(DEE, DEE)

// RFM: kinship codes ("H" hijo, "C" cónyuge ...).
#define KPER_RFM_FIELDS(F)         \
  F(PARENTESCO, CSTRING, 3)        \
  F(DESCRIPCION, CSTRING, 21)
#define KPER_RFM_KEYS(K) K(RFMLLAVE, UNIQUE, PARENTESCO)
KPER_DECLARE_TABLE(RFM, 24)
KPER_DECLARE_BUFFER(RFM, RFM)

// TET: types of studies ("PRIMARIA", "BACHILLERATO" ...).
#define KPER_TET_FIELDS(F)         \
  F(ESTUDIO, CSTRING, 13)          \
  F(DESCRIPCION, CSTRING, 41)
#define KPER_TET_KEYS(K) K(TETLLAVE, UNIQUE, ESTUDIO)
KPER_DECLARE_TABLE(TET, 54)
KPER_DECLARE_BUFFER(TET, TET)

// VGS: the definition of a generic variable of one use: its description,
// its type ("Alfanumerica", "Numerica" or "Fecha") and its default value.
#define KPER_VGS_FIELDS(F)         \
  F(IDVARIABLE, CSTRING, 21)       \
  F(USO, CSTRING, 21)              \
  F(DESCRIPCION, CSTRING, 46)      \
  F(TIPO, CSTRING, 13)             \
  F(DATO_DF, CSTRING, 61)
#define KPER_VGS_KEYS(K) K(VGSIDVARIABLE, UNIQUE, IDVARIABLE, USO)
KPER_DECLARE_TABLE(VGS, 162)
KPER_DECLARE_BUFFER(VGS, VGS)

// VGSD: the value of a generic variable for one identifier, kept as text
// whatever its type: a "Numerica" value as the picture @n12 writes it (a
// whole number right-aligned in 12, with thousands commas), a "Fecha" value
// as the decimal text of its day number ("80000").
#define KPER_VGSD_FIELDS(F)        \
  F(USO, CSTRING, 21)              \
  F(IDENTIFICADOR, CSTRING, 21)    \
  F(IDVARIABLE, CSTRING, 21)       \
  F(DATO, CSTRING, 61)             \
  F(COMPLEMENTO, CSTRING, 51)
#define KPER_VGSD_KEYS(K) K(VGSDIDENTIFICADOR, UNIQUE, IDENTIFICADOR, USO, IDVARIABLE)
KPER_DECLARE_TABLE(VGSD, 175)
KPER_DECLARE_BUFFER(VGSD, VGSD)
