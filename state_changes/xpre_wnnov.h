// XPRE:WNNOV, "Novedades": the state-change window of an employee. The
// employee browse opens it from its "Novedades" button with the employee
// current (EMP buffer, GLO.EMPLEADO, GLO.E_D, GLO.NOMBRE). The clerk chooses
// the self-liquidation period and the novelty date (in that period); then
// the window offers what applies to the employee: "Reingresar" to a retired
// one, "Retirar" to an active one, "Jubilar" to one without a pension date
// (state_change.h), and closes once the action has run.
//
//   XPRE_WNNOV();
//   GLOBALRESPONSE;     // 2, whatever the action did
//
// It closes at once, after saying why, when the social-security parameters
// lack a novelty code, when the employee is not stored, or when he is retired
// with a final settlement not yet authorised ("Kper:ValidarLQE" "S"). The
// three buttons show only to a user with the right to insert, change or
// delete.
#pragma once

namespace kper {

void XPRE_WNNOV();

}  // namespace kper
