// The documents an employee must hand in for his contract type: the suite's
// catalogue of documents (DOC), the documents each contract type requires
// (DOB), kept by the documents library and only read here, and the employee's
// own list with what he delivered (DOE), which the module writes.
//
//   DOE.Clear();  DOE.EMPLEADO = "1001";  DOE.TP_CONTR = "IND";  DOE.DOCTO = "01";
//   if (DOE.TryFetch(DOE.DOELLAVE) == 0) ... DOE.ESTADO   // "1" delivered, "0" not, blank never confirmed
//   DOB.SQL(" SELECT * FROM DOB  WHERE  DOB.TP_CONTR = " + FNSQLFMT(EMP.TP_CONTR));
//   DOC.Clear();  DOC.DOCTO = DOB.DOCTO;  DOC.TryFetch(DOC.DOCLLAVE);   // DOC.DESCRIPCION
#pragma once

#include "platform/data/table_decl.h"

// DOC: a document of the catalogue ("01" fotocopia de la cédula ...).
#define KPER_DOC_FIELDS(F)         \
  F(DOCTO, CSTRING, 3)             \
  F(DESCRIPCION, CSTRING, 256)
#define KPER_DOC_KEYS(K) K(DOCLLAVE, UNIQUE, DOCTO)
KPER_DECLARE_TABLE(DOC, 259)
KPER_DECLARE_BUFFER(DOC, DOC)

// DOB: a document that a contract type requires. DOBLLAVE1 serves the reads
// of one contract type's documents.
#define KPER_DOB_FIELDS(F)         \
  F(DOCTO, CSTRING, 3)             \
  F(TP_CONTR, CSTRING, 5)
#define KPER_DOB_KEYS(K)                 \
  K(DOBLLAVE, UNIQUE, DOCTO, TP_CONTR)   \
  K(DOBLLAVE1, DUP, TP_CONTR, DOCTO)
KPER_DECLARE_TABLE(DOB, 8)
KPER_DECLARE_BUFFER(DOB, DOB)

// DOE: a document required of an employee for a contract type, one row per
// employee, contract type and document. ESTADO ("Cumplido ?"): "1" delivered,
// "0" not delivered, blank for a row generated from DOB and never confirmed.
// DOCTO_IDENT: the employee's identity document when the row was made. The
// rest of the record belongs to the suite and is neither read nor written.
#define KPER_DOE_FIELDS(F)         \
  F(EMPLEADO, CSTRING, 21)         \
  F(TP_CONTR, CSTRING, 5)          \
  F(DOCTO, CSTRING, 3)             \
  F(ESTADO, CSTRING, 2)            \
  F(DOCTO_IDENT, CSTRING, 21)      \
  F(RESERVADO, FILLER, 264)
#define KPER_DOE_KEYS(K) K(DOELLAVE, UNIQUE, EMPLEADO, TP_CONTR, DOCTO)
KPER_DECLARE_TABLE(DOE, 316)
KPER_DECLARE_BUFFER(DOE, DOE)
