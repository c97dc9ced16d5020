// KDCM:CALCDIASPRUEBA, the documents library's trial-period computation: the
// trial-period days of the employee in a table's buffer, from his contract
// type. Registered as the sibling window "KDCM:CALCDIASPRUEBA" too, so that it
// is called as the module calls every window of the suite:
//
//   EMP.TP_CONTR = "FI";  EMP.F_INGRESO = DATE(1, 1, 2024);  EMP.F_VCMT_CONTR = DATE(3, 30, 2024);
//   CallSibling("KDCM:CALCDIASPRUEBA", {"EMP"});
//   EMP.DIAS_PRUEBA;   // 18: a fifth of a 90-day term, below the type's 60 days
//
// What it computes (the least the employee form relies on; it reads nothing
// back but the buffer):
//   - only the label "EMP" (any case, trailing blanks ignored) is known: any
//     other label changes nothing and answers 2;
//   - EMP.DIAS_PRUEBA := the contract type's days (CTB.DIAS_PRUEBA of
//     EMP.TP_CONTR; a negative value counts as 0); a blank contract type, or
//     one CTB does not hold, gives 0;
//   - a fixed-term contract (CTB.VENCE not "N") shorter than a year, with its
//     entry date EMP.F_INGRESO and its expiry EMP.F_VCMT_CONTR set, gets no more
//     than a fifth of its term (entry to expiry, both days counted), rounded
//     down, as the labour code has it for such contracts;
//   - no other field of EMP changes, and the CTB buffer is left as it was;
//   - answers 1 (GLOBALRESPONSE) once the days are set.
#pragma once

#include <string>

namespace kper {

void KDCM_CALCDIASPRUEBA(const std::string& table_label);

}  // namespace kper
