// The small catalogues of the suite that the employee record codes refer to,
// kept by other libraries of the suite and only read by this module: places
// (CIU, DEP, BRR), document classes (DCT), contributor types (TCOT), Aloha
// profiles (OFN), contract types (CTB), job titles (OFI), compensation funds
// (CCF), payrolls and payroll classes (NOM, CNM), shifts (TUR), schedules
// (HOR), vacation classes (TVA), labour and union relations (REL, RSI),
// payment forms (FPF) and banks with their branches and the company's
// accounts (BCO, BCU, BCT).
//
// Each code field is named as the employee field that holds it
// (EMP.TP_CONTR -> CTB.TP_CONTR) and comes first, except where a table is
// keyed on more than one field:
//
//   CTB.Clear();  CTB.TP_CONTR = EMP.TP_CONTR;
//   if (CTB.TryFetch(CTB.CTBLLAVE) == 0 && UPPER(CLIP(CTB.VENCE.str())) == "N") ...  // no expiry
//   BCU.Clear();  BCU.BANCO = EMP.BANCO;  BCU.SUCURSAL = "";  BCU.TryFetch(BCU.BCULLAVE);
#pragma once

#include "platform/data/table_decl.h"

// CIU: cities. CIUDAD is the DANE code of the municipality ("11001" Bogotá,
// "05001" Medellín); DEPARTAMENTO its department's code, the code's first two
// digits ("11", "05").
#define KPER_CIU_FIELDS(F)         \
  F(CIUDAD, CSTRING, 6)            \
  F(DEPARTAMENTO, CSTRING, 3)      \
  F(NOMBRE, CSTRING, 41)
#define KPER_CIU_KEYS(K)                 \
  K(CIULLAVE, UNIQUE, CIUDAD)            \
  K(CIULLAVE1, DUP, NOMBRE)              \
  K(CIULLAVE2, DUP, DEPARTAMENTO, CIUDAD)
KPER_DECLARE_TABLE(CIU, 50)
KPER_DECLARE_BUFFER(CIU, CIU)

// DEP: departments of a country (PAIS: its code, "169" for Colombia).
#define KPER_DEP_FIELDS(F)         \
  F(DEPARTAMENTO, CSTRING, 3)      \
  F(NOMBRE, CSTRING, 41)           \
  F(PAIS, CSTRING, 4)
#define KPER_DEP_KEYS(K) K(DEPLLAVE, UNIQUE, DEPARTAMENTO)
KPER_DECLARE_TABLE(DEP, 48)
KPER_DECLARE_BUFFER(DEP, DEP)

// BRR: neighbourhoods of a city, keyed by the city's department, the city
// and the neighbourhood's own code.
#define KPER_BRR_FIELDS(F)         \
  F(DEPARTAMENTO, CSTRING, 3)      \
  F(CIUDAD, CSTRING, 6)            \
  F(BARRIO, CSTRING, 31)           \
  F(NOMBRE, CSTRING, 41)
#define KPER_BRR_KEYS(K) K(BRRLLAVE, UNIQUE, DEPARTAMENTO, CIUDAD, BARRIO)
KPER_DECLARE_TABLE(BRR, 81)
KPER_DECLARE_BUFFER(BRR, BRR)

// DCT: classes of identity document ("C" cédula de ciudadanía, "E" cédula de
// extranjería, "T" tarjeta de identidad, "P" pasaporte ...).
#define KPER_DCT_FIELDS(F)         \
  F(CLASE_DOCTO, CSTRING, 7)       \
  F(DESCRIPCION, CSTRING, 41)
#define KPER_DCT_KEYS(K) K(DCTLLAVE, UNIQUE, CLASE_DOCTO)
KPER_DECLARE_TABLE(DCT, 48)
KPER_DECLARE_BUFFER(DCT, DCT)

// TCOT: social-security contributor types ("01" dependiente ...).
#define KPER_TCOT_FIELDS(F)        \
  F(TIPO_COTIZANTE, CSTRING, 21)   \
  F(DESCRIPCION, CSTRING, 101)
#define KPER_TCOT_KEYS(K) K(TCOTLLAVE, UNIQUE, TIPO_COTIZANTE)
KPER_DECLARE_TABLE(TCOT, 122)
KPER_DECLARE_BUFFER(TCOT, TCOT)

// OFN: the profiles offered for the outside Aloha software (EMP.TERCERO),
// a code of 12 characters and its description.
#define KPER_OFN_FIELDS(F)         \
  F(PERFIL, CSTRING, 13)           \
  F(DESCRIPCION, CSTRING, 61)
#define KPER_OFN_KEYS(K) K(OFNLLAVE, UNIQUE, PERFIL)
KPER_DECLARE_TABLE(OFN, 74)
KPER_DECLARE_BUFFER(OFN, OFN)

// CTB: contract types. VENCE "N": a type without expiry date (an indefinite
// contract); any other value: the contract has an expiry date.
// DIAS_PRUEBA: the trial-period days the type grants (0: none); see
// KDCM_CALCDIASPRUEBA for how a fixed-term contract shortens them.
#define KPER_CTB_FIELDS(F)         \
  F(TP_CONTR, CSTRING, 5)          \
  F(DESCRIPCION, CSTRING, 31)      \
  F(VENCE, CSTRING, 2)             \
  F(DIAS_PRUEBA, LONG)
#define KPER_CTB_KEYS(K) K(CTBLLAVE, UNIQUE, TP_CONTR)
KPER_DECLARE_TABLE(CTB, 42)
KPER_DECLARE_BUFFER(CTB, CTB)

// OFI: job titles (oficios).
#define KPER_OFI_FIELDS(F)         \
  F(OFICIO, CSTRING, 21)           \
  F(DESCRIPCION, CSTRING, 151)
#define KPER_OFI_KEYS(K) K(OFILLAVE, UNIQUE, OFICIO)
KPER_DECLARE_TABLE(OFI, 172)
KPER_DECLARE_BUFFER(OFI, OFI)

// CCF: family compensation funds. FORMATO: the code of the print format of
// the fund's report (a PLT code of the kind "Documento"; blank: none), which
// names the print-format library that prints it.
#define KPER_CCF_FIELDS(F)         \
  F(CDG_CCF, CSTRING, 5)           \
  F(NOMBRE, CSTRING, 61)           \
  F(FORMATO, CSTRING, 9)
#define KPER_CCF_KEYS(K) K(CCFLLAVE, UNIQUE, CDG_CCF)
KPER_DECLARE_TABLE(CCF, 75)
KPER_DECLARE_BUFFER(CCF, CCF)

// NOM: payrolls, by type and class. BANCO, SUCURSAL and CTA_BCO: the
// company bank, branch and account the payroll pays from, taken as the
// defaults of an employee's company bank (blank: no default).
#define KPER_NOM_FIELDS(F)         \
  F(TIPO_NOM, CSTRING, 5)          \
  F(CLASE_NOM, CSTRING, 5)         \
  F(DESCRIPCION, CSTRING, 31)      \
  F(BANCO, CSTRING, 5)             \
  F(SUCURSAL, CSTRING, 21)         \
  F(CTA_BCO, CSTRING, 21)
#define KPER_NOM_KEYS(K) K(NOMLLAVE, UNIQUE, TIPO_NOM, CLASE_NOM)
KPER_DECLARE_TABLE(NOM, 88)
KPER_DECLARE_BUFFER(NOM, NOM)

// CNM: payroll classes.
#define KPER_CNM_FIELDS(F)         \
  F(CLASE_NOM, CSTRING, 5)         \
  F(DESCRIPCION, CSTRING, 31)
#define KPER_CNM_KEYS(K) K(CNMLLAVE, UNIQUE, CLASE_NOM)
KPER_DECLARE_TABLE(CNM, 36)
KPER_DECLARE_BUFFER(CNM, CNM)

// TUR: shifts.
#define KPER_TUR_FIELDS(F)         \
  F(TURNO, CSTRING, 5)             \
  F(DESCRIPCION, CSTRING, 41)
#define KPER_TUR_KEYS(K) K(TURLLAVE, UNIQUE, TURNO)
KPER_DECLARE_TABLE(TUR, 46)
KPER_DECLARE_BUFFER(TUR, TUR)

// HOR: working schedules.
#define KPER_HOR_FIELDS(F)         \
  F(HORARIO, CSTRING, 5)           \
  F(DESCRIPCION, CSTRING, 41)
#define KPER_HOR_KEYS(K) K(HORLLAVE, UNIQUE, HORARIO)
KPER_DECLARE_TABLE(HOR, 46)
KPER_DECLARE_BUFFER(HOR, HOR)

// TVA: vacation classes.
#define KPER_TVA_FIELDS(F)         \
  F(CLASE_VAC, CSTRING, 5)         \
  F(DESCRIPCION, CSTRING, 41)
#define KPER_TVA_KEYS(K) K(TVALLAVE, UNIQUE, CLASE_VAC)
KPER_DECLARE_TABLE(TVA, 46)
KPER_DECLARE_BUFFER(TVA, TVA)

// REL: labour relations.
#define KPER_REL_FIELDS(F)         \
  F(REL_LABORAL, CSTRING, 21)      \
  F(DESCRIPCION, CSTRING, 41)
#define KPER_REL_KEYS(K) K(RELLLAVE, UNIQUE, REL_LABORAL)
KPER_DECLARE_TABLE(REL, 62)
KPER_DECLARE_BUFFER(REL, REL)

// RSI: union relations.
#define KPER_RSI_FIELDS(F)         \
  F(REL_SINDICAL, CSTRING, 21)     \
  F(DESCRIPCION, CSTRING, 41)
#define KPER_RSI_KEYS(K) K(RSILLAVE, UNIQUE, REL_SINDICAL)
KPER_DECLARE_TABLE(RSI, 62)
KPER_DECLARE_BUFFER(RSI, RSI)

// FPF: payment forms. IND_BANCO "S": the form pays into a bank account (the
// employee record then needs a bank); MULT_CTAS: the multiple-accounts
// indicator, a number kept as text (blank or "0": one account only).
#define KPER_FPF_FIELDS(F)         \
  F(FORMAPAGO, CSTRING, 17)        \
  F(DESCRIPCION, CSTRING, 41)      \
  F(IND_BANCO, CSTRING, 2)         \
  F(MULT_CTAS, CSTRING, 3)
#define KPER_FPF_KEYS(K) K(FPFLLAVE, UNIQUE, FORMAPAGO)
KPER_DECLARE_TABLE(FPF, 63)
KPER_DECLARE_BUFFER(FPF, FPF)

// BCO: banks.
#define KPER_BCO_FIELDS(F)         \
  F(BANCO, CSTRING, 5)             \
  F(NOMBRE, CSTRING, 41)
#define KPER_BCO_KEYS(K) K(BCOLLAVE, UNIQUE, BANCO)
KPER_DECLARE_TABLE(BCO, 46)
KPER_DECLARE_BUFFER(BCO, BCO)

// BCU: the branches of a bank where employees hold their accounts; a row with
// a blank branch stands for the bank as a whole.
#define KPER_BCU_FIELDS(F)         \
  F(BANCO, CSTRING, 5)             \
  F(SUCURSAL, CSTRING, 21)         \
  F(NOMBRE, CSTRING, 41)
#define KPER_BCU_KEYS(K) K(BCULLAVE, UNIQUE, BANCO, SUCURSAL)
KPER_DECLARE_TABLE(BCU, 67)
KPER_DECLARE_BUFFER(BCU, BCU)

// BCT: the company's accounts, by bank, branch and account number.
#define KPER_BCT_FIELDS(F)         \
  F(BANCO, CSTRING, 5)             \
  F(SUCURSAL, CSTRING, 21)         \
  F(CTA_BCO, CSTRING, 21)          \
  F(DESCRIPCION, CSTRING, 41)
#define KPER_BCT_KEYS(K) K(BCTLLAVE, UNIQUE, BANCO, SUCURSAL, CTA_BCO)
KPER_DECLARE_TABLE(BCT, 88)
KPER_DECLARE_BUFFER(BCT, BCT)
