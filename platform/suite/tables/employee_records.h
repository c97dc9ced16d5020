// Records of the suite that hang off an employee and that the employee
// register reads or keeps besides EMP:
//
//   EDCT  identity documents of persons, by number and class
//   EMV   employee variables, one value per employee and variable (the photo's
//         file, the Aloha code); VEP their definitions
//   ECNC  the employee's labour contracts, written by the documents library's
//         contract form; CTB gives their types
//   CNV   collective agreements
//   DTE   the employee's work-clothing allotments (their classes: cdt.h)
//   LQE   the employee's liquidations (final settlements)
//   SCI   the company's branches (EMP.SUC_CIA) and SEC its sections (EMP.SECCION)
//
//   EMV.Clear();  EMV.EMPLEADO = "0001";  EMV.VARIABLE_ = "Emp:Foto";
//   if (EMV.TryFetch(EMV.EMVLLAVE) == 0) ... EMV.DATO.str()   // the photo's file
//   ECNC.Clear();  ECNC.EMPLEADO = "0001";  ECNC.TP_CONTR = "FIJ";  ECNC.F_VCMT_CONTR = DATE(12, 31, 2025);
//   ECNC.TryFetch(ECNC.ECNCLLAVE);                               // that contract, or 35
#pragma once

#include "platform/data/table_decl.h"

// EDCT: a person's identity document (number and class); NRO_DOCUMENTO repeats the number.
#define KPER_EDCT_FIELDS(F)        \
  F(DOCTO_IDENT, CSTRING, 21)      \
  F(CLASE_DOCTO, CSTRING, 7)       \
  F(NRO_DOCUMENTO, CSTRING, 21)
#define KPER_EDCT_KEYS(K) K(EDCTLLAVE, UNIQUE, DOCTO_IDENT, CLASE_DOCTO)
KPER_DECLARE_TABLE(EDCT, 49)
KPER_DECLARE_BUFFER(EDCT, EDCT)

// EMV: the value of an employee variable (DATO, up to 255 characters).
#define KPER_EMV_FIELDS(F)         \
  F(EMPLEADO, CSTRING, 21)         \
  F(VARIABLE_, CSTRING, 21)        \
  F(DATO, CSTRING, 256)            \
  F(DOCTO_IDENT, CSTRING, 21)
#define KPER_EMV_KEYS(K) K(EMVLLAVE, UNIQUE, EMPLEADO, VARIABLE_)
KPER_DECLARE_TABLE(EMV, 319)
KPER_DECLARE_BUFFER(EMV, EMV)

// VEP: the definition of an employee variable: code, type ("Alfanumerica",
// "Numerica") and description.
#define KPER_VEP_FIELDS(F)         \
  F(VARIABLE_, CSTRING, 21)        \
  F(TIPO, CSTRING, 13)             \
  F(DESCRIPCION, CSTRING, 101)
#define KPER_VEP_KEYS(K) K(VEPLLAVE, UNIQUE, VARIABLE_)
KPER_DECLARE_TABLE(VEP, 135)
KPER_DECLARE_BUFFER(VEP, VEP)

// ECNC: a labour contract of an employee: its type and expiry (the key), the
// contract's code, its renewal number (0 for a first contract), the day it
// starts, the expiry it renews (0 for a new contract) and its kind (blank new,
// "2" renewal).
#define KPER_ECNC_FIELDS(F)        \
  F(EMPLEADO, CSTRING, 21)         \
  F(TP_CONTR, CSTRING, 5)          \
  F(F_VCMT_CONTR, DATE)            \
  F(CODIGO, CSTRING, 21)           \
  F(NRO_RENOVACION, REAL)          \
  F(F_INICIO, DATE)                \
  F(F_ANTERIOR, DATE)              \
  F(TIPO, CSTRING, 2)
#define KPER_ECNC_KEYS(K)                                \
  K(ECNCLLAVE, UNIQUE, EMPLEADO, TP_CONTR, F_VCMT_CONTR) \
  K(ECNCLLAVE1, DUP, CODIGO)
KPER_DECLARE_TABLE(ECNC, 69)
KPER_DECLARE_BUFFER(ECNC, ECNC)

// CNV: collective agreements.
#define KPER_CNV_FIELDS(F)         \
  F(CONVENIO, CSTRING, 21)         \
  F(DESCRIPCION, CSTRING, 61)
#define KPER_CNV_KEYS(K) K(CNVLLAVE, UNIQUE, CONVENIO)
KPER_DECLARE_TABLE(CNV, 82)
KPER_DECLARE_BUFFER(CNV, CNV)

// DTE: a work-clothing allotment of an employee: class, size (or the item of
// equipment), quantity, last delivery and state (1 active, 0 inactive).
#define KPER_DTE_FIELDS(F)         \
  F(EMPLEADO, CSTRING, 21)         \
  F(CLASE_DOTA, CSTRING, 13)       \
  F(TALLA, CSTRING, 13)            \
  F(CANTIDAD, REAL)                \
  F(ULT_ETG, DATE)                 \
  F(ESTADO, BYTE)
#define KPER_DTE_KEYS(K) K(DTELLAVE, UNIQUE, EMPLEADO, CLASE_DOTA)
KPER_DECLARE_TABLE(DTE, 60)
KPER_DECLARE_BUFFER(DTE, DTE)

// LQE: a liquidation of an employee: its date, its state ("2", "D", "X":
// authorised or void) and its indicator.
#define KPER_LQE_FIELDS(F)         \
  F(IDLQE, LONG)                   \
  F(EMPLEADO, CSTRING, 21)         \
  F(F_LIQUIDACION, DATE)           \
  F(ESTADO, CSTRING, 2)            \
  F(INDICADOR, CSTRING, 2)
#define KPER_LQE_KEYS(K)              \
  K(LQELLAVE, UNIQUE, IDLQE)          \
  K(LQELLAVE1, DUP, EMPLEADO, F_LIQUIDACION)
KPER_DECLARE_TABLE(LQE, 33)
KPER_DECLARE_BUFFER(LQE, LQE)

// SCI: the company's branches.
#define KPER_SCI_FIELDS(F)         \
  F(SUC_CIA, CSTRING, 21)          \
  F(DESCRIPCION, CSTRING, 61)
#define KPER_SCI_KEYS(K) K(SCILLAVE, UNIQUE, SUC_CIA)
KPER_DECLARE_TABLE(SCI, 82)
KPER_DECLARE_BUFFER(SCI, SCI)

// SEC: the company's sections.
#define KPER_SEC_FIELDS(F)         \
  F(SECCION, CSTRING, 21)          \
  F(DESCRIPCION, CSTRING, 61)
#define KPER_SEC_KEYS(K) K(SECLLAVE, UNIQUE, SECCION)
KPER_DECLARE_TABLE(SEC, 82)
KPER_DECLARE_BUFFER(SEC, SEC)
