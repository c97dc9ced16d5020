// XPER:FRMESEN, "Registro de Empleados en Seguridad Social sin Novedades": one
// affiliation of the current employee inserted or changed, its state
// included, writing no novelty and no audit log. The affiliation browse opens
// it with the employee in EMP, the chosen period in CAT and, for a change, the
// affiliation in ESE.
//
//   GLOBALREQUEST = kInsertRecord;   // primed: validity date, reported salary (KPER:SALARIOESE) ...
//   XPER_FRMESEN();
//   GLOBALRESPONSE;                  // 1 written, 2 cancelled
//
// A new affiliation is valid from the employee's seniority date, or from the
// period's first day when that is later; its reported and previous salaries
// are the reported salary. Choosing the administrator (QA1:SLCESV) fills the
// branch and the service; the service decides which entries show: the work
// centre (required) only for a service with work centres, defaulting to the
// branch's code, and the voluntary contributions by its class ("P" both, "S"
// the affiliate's as the additional UPC). On a change, the previous salary is
// the reported salary the row had as the form opened. A restriction answer of
// 2 (O_LISTARST) locks the state. A blank state is stored as one blank.
#pragma once

namespace kper {

void XPER_FRMESEN();

}  // namespace kper
