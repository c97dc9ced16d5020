// KPER:FRMPFS, the update form of one profession ("Registro de Profesiones"),
// opened by its browse with the request in GLOBALREQUEST (1 insert, 2 change,
// 3 delete, 6 view) and the row in the PFS buffer; answers 1 when the row was
// written, 2 otherwise.
//
//   GLOBALREQUEST = kInsertRecord;  PFS.Clear();
//   KPER_FRMPFS();   // the clerk types the code and the description, "Aceptar"
#pragma once

namespace kper {

void KPER_FRMPFS();

}  // namespace kper
