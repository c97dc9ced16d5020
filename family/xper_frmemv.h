// XPER:FRMEMV, "Registro de Variables para el Empleado": one variable value
// of an employee, opened by XPER:BRWEMV with the request in GLOBALREQUEST and
// the row in the EMV buffer. The variable's definition (VEP, lookup
// TB3:BRWVEP) decides how the value is entered: a "Fecha" value only through
// the calendar (stored as the day number's text, "80000"), an "Imagen" value
// typed or chosen in the file dialog "Buscar Imagen", any other typed. Every
// completion of an insert or a change hands the employee to FN_DAT_EMP_XML
// with request 2.
//
//   EMV.Clear();  EMV.EMPLEADO = EMP.EMPLEADO;  GLOBALREQUEST = kInsertRecord;
//   XPER_FRMEMV();                      // GLOBALRESPONSE 1: the value was written
#pragma once

#include <string>

#include "platform/runtime/date_time.h"

namespace kper {

void XPER_FRMEMV();

// The definition of the variable in the EMV buffer, read into VEP; a
// variable without one leaves VEP clear (its type blank: a typed value).
void ReadVariableDefinition();

// The day a "Fecha" value keeps as text ("80000"); a text that is not a
// number is day 0, no date.
Date StoredDay(const std::string& text);

}  // namespace kper
