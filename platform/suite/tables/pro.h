// PRO: the suite's third parties (suppliers, clients, employees), keyed by the
// party's code. Every employee is a third party under his identity document,
// written by the employee browse after each completed insert or change.
//
//   PRO.Clear();  PRO.CODIGO = EMP.DOCTO_IDENT;
//   if (PRO.TryFetch(PRO.PROLLAVE) == 0) ... PRO.CXP.str() == "220501"   // the payable account
//
// Text widths are the suite's: a field holds one character less than its
// width (PRO.TELE_OFC takes 10 of the employee's office telephone).
#pragma once

#include "platform/data/table_decl.h"

#define KPER_PRO_FIELDS(F)        \
  F(CODIGO, CSTRING, 21)          \
  F(NOMBRE, CSTRING, 201)         \
  F(NIT, CSTRING, 21)             \
  F(DIGITO, CSTRING, 2)           \
  F(CLASE_DOCTO, CSTRING, 4)      \
  F(COD_ALTERNO, CSTRING, 21)     \
  F(DIRECCION, CSTRING, 161)      \
  F(TIPO_PERSONA, CSTRING, 12)    \
  F(CIUDAD, CSTRING, 6)           \
  F(TELEFONO, CSTRING, 36)        \
  F(TELE_OFC, CSTRING, 11)        \
  F(F_INGRESO, DATE)              \
  F(F_ANTIGUEDAD, DATE)           \
  F(F_VCMT_CONTR, DATE)           \
  F(CTA_BCO, CSTRING, 31)         \
  F(TIPO_TERCERO, CSTRING, 256)   \
  F(E_MAIL, CSTRING, 256)         \
  F(BANCO, CSTRING, 5)            \
  F(TIPO_CTA, CSTRING, 2)         \
  F(SUCURSAL, CSTRING, 21)        \
  F(CXP, CSTRING, 31)             \
  F(CXC, CSTRING, 31)             \
  F(APELLIDO1, CSTRING, 161)      \
  F(APELLIDO2, CSTRING, 161)      \
  F(NOMBRE1, CSTRING, 161)        \
  F(NOMBRE2, CSTRING, 161)        \
  F(MARCA, CSTRING, 2)            \
  F(USUARIO, CSTRING, 31)         \
  F(F_ACTUALIZA, DATE)            \
  F(F_NACE, DATE)
#define KPER_PRO_KEYS(K) K(PROLLAVE, UNIQUE, CODIGO)
KPER_DECLARE_TABLE(PRO, 1826)
KPER_DECLARE_BUFFER(PRO, PRO)
