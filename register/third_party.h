// The employee as a third party of the suite: his PRO row, keyed by his
// identity document, added or rewritten from the EMP buffer after each
// completed insert or change of his record (never on a delete).
//
//   UpsertThirdPartyForEmployee(kChangeRecord, "220501", "130505");
//   PRO.Clear();  PRO.CODIGO = EMP.DOCTO_IDENT;  PRO.TryFetch(PRO.PROLLAVE);
//   PRO.NOMBRE.str();       // "PEÑA GÓMEZ ANA MARÍA": surnames, a blank, names
//   PRO.APELLIDO1.str();    // "PEÑA"; PRO.APELLIDO2 "GÓMEZ" (only the first blank splits)
//   PRO.TIPO_PERSONA.str(); // "Natural"; PRO.CXP "220501", PRO.CXC "130505"
//
// A refused write stops the program ("ERROR CREANDO PRO " or "ERROR
// MODIFICANDO PRO " with the document and the error); the employee record
// is already written and stays.
#pragma once

#include <string>

namespace kper {

// `request` 3 (delete) does nothing; `payable` and `receivable` are the
// installation's accounts for employees.
void UpsertThirdPartyForEmployee(int request, const std::string& payable, const std::string& receivable);

// Fills the PRO buffer from the EMP buffer (the row fetched, or a cleared one).
void FillThirdPartyRow(const std::string& payable, const std::string& receivable, const std::string& alternate_rule);

}  // namespace kper
