// XPER:FRMDEE, "Registro Dependientes": one dependant of the employee in the
// EMP buffer, opened by XPER:BRWGRF with the request in GLOBALREQUEST (1
// insert, 2 change, 3 delete, 6 view) and the dependant in the DEE buffer (on
// an insert, his group's employee and code only).
//
//   DEE.Clear();  DEE.EMPLEADO = "0001";  DEE.GRP_FML = "01";
//   GLOBALREQUEST = kInsertRecord;
//   XPER_FRMDEE();      // primed: "M", "O+", kinship "H", subsidy "S", state "A"
//   GLOBALRESPONSE;     // 1: written, and logged under "DEE" when the table is logged
//
// Besides the record the form keeps two of the dependant's variables under
// his document: his state "Vgs:EstadoDEE" and the motive typed in "Motivo :"
// (kept under "Motivo"). Opening reads them and writes nothing but the two
// definitions when the catalogue lacks them; a completed insert or change
// writes the record and both values in one transaction. A dependant without
// document has no values: a motive typed for him is refused until his
// document is written. The parameter "DEE:EcondOCUPA" names the class of
// coded values (MTD) of the occupational condition ("N" or blank: not used).
#pragma once

namespace kper {

void XPER_FRMDEE();

}  // namespace kper
