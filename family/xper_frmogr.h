// XPER:FRMOGR, "Registro de Agrupaciones de Empleados": one grouping value of
// an employee (an OGR row of type "E"), opened by XPER:BRWOGR with the
// request in GLOBALREQUEST and the row in the OGR buffer. The value and its
// description are never typed: they come from the grouping lookup
// TB2:BRWAGR, and only a lookup completed in this form changes them.
//
//   OGR.Clear();  OGR.OFICIO = EMP.EMPLEADO;  GLOBALREQUEST = kInsertRecord;
//   XPER_FRMOGR();                      // GLOBALRESPONSE 1: the row was written
#pragma once

namespace kper {

void XPER_FRMOGR();

}  // namespace kper
