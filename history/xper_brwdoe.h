// XPER:BRWDOE, "Documentación Requerida para Empleado": the documents the
// employee in the EMP buffer must hand in for his current contract type, with
// whether he delivered each ("Cumplido ?": "1", "0", or blank for a row
// generated and never confirmed). Insert, Change and Delete open XPER:FRMDOE;
// "Imprimir" prints the list (KPER:RPTDOE). The complementary-data menu
// brings the rows up to date just before it opens the browse.
//
//   EMP.EMPLEADO = "1001";  EMP.TryFetch(EMP.EMPLLAVE);
//   XPER_BRWDOE();      // GLO.EMPLEADO and GLO.NOMBRE now name him
//
// An employee without a contract type, or with one CTB does not hold, gets
// "Contrato no definido para Empleado" and no list (response 2).
#pragma once

namespace kper {

void XPER_BRWDOE();

}  // namespace kper
