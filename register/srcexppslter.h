// SRCEXPPSLTER: the export of a new employee, as a new third party, into the
// table UN_IMPOTERCGENE of the outside accounting database "PSL", over a
// second ODBC connection, in one transaction.
//
//   std::string result = SRCEXPPSLTER("0001");
//   // "Proceso Terminado Satisfactoriamente|Ok": the row is in, GLO.TREG == 100
//   // "Errores al Obtener String de Conexion a BD de PSL. Se Cancela Exportacion|Error"
//   // "Errores al Abrir Conexion a BD de PSL. Se Cancela Exportacion|Error"
//   // "Proceso Terminado con Errores|Error": employee missing, or the row refused (rolled back)
//
// The connection (the "owner text") comes from ".\KVF.INI", section PSL:
// entry COMPANIA, or CIA followed by the current payroll type and class when
// "Kexp:VsvPorNom" is "S"; failing that from ".\KVFEMPR.INI", the company's
// section, entry PSL_COMPANIA. It is an ODBC connection string or data-source
// name ("DSN=PSL"); it is never shown, logged or put on the clipboard. The
// entry OPCIONES of section PSL is read and written back (with its default
// "/TRUSTEDCONNECTION = TRUE " when missing) and goes no further.
//
// Each export adds one line to the trace file RRU (not when the employee is
// missing). Nothing is shown: the caller shows the result text.
#pragma once

#include <string>

namespace kper {

std::string SRCEXPPSLTER(const std::string& employee);

}  // namespace kper
