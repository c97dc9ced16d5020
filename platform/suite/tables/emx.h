// EMX: the additional payroll and contract relations of an employee, one row
// per relation: the principal employee, the kind ("N" payroll, "C" contract),
// the relation code (for "N" the payroll's type and class, two characters
// each; for "C" a contract type), and the code of the derived employee the
// relation brings (principal + kind + code, cut to 20 characters). A blank
// state marks a relation in force. The last 49 bytes are the suite's, carried
// and never named.
//
//   EMX.Clear();  EMX.EMPLEADO = "1234";  EMX.SetFrom(EMX.EMXLLAVE);
//   while (EMX.Next() == 0 && EMX.EMPLEADO == "1234") ... EMX.IDEMPLEADO ...   // "1234NQNQ1"
//
// EMXLLAVE orders an employee's relations by kind and code; one relation per
// employee, kind and code.
#pragma once

#include "platform/data/table_decl.h"

#define KPER_EMX_FIELDS(F)     \
  F(EMPLEADO, CSTRING, 21)     \
  F(IDEMPLEADO, CSTRING, 21)   \
  F(TIPO_REL, CSTRING, 2)      \
  F(RELACION, CSTRING, 17)     \
  F(N_CONTRATO, CSTRING, 21)   \
  F(F_INI, DATE)               \
  F(F_FIN, DATE)               \
  F(ESTADO, CSTRING, 2)        \
  F(RESERVADO, FILLER, 49)
#define KPER_EMX_KEYS(K) K(EMXLLAVE, UNIQUE, EMPLEADO, TIPO_REL, RELACION)
KPER_DECLARE_TABLE(EMX, 141)
KPER_DECLARE_BUFFER(EMX, EMX)
