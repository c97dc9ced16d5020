// XPER:FRMESE, "Registro de Empleados en Seguridad Social": one affiliation of
// the current employee, and the self-liquidation novelty its saving reports
// for the chosen period. The affiliation browse opens it with the employee in
// EMP, the period in CAT (GLO.ANO, GLO.MES), the parameter row in PSS, the
// affiliation in ESE (a change or a delete) and the novelty kind:
//
//   GLOBALREQUEST = kInsertRecord;  TIPO_NOVEDAD = " ";  XPER_FRMESE();   // enrolment (PSS.NOVED_ING)
//   GLOBALREQUEST = kChangeRecord;  TIPO_NOVEDAD = " ";  XPER_FRMESE();   // salary change (PSS.NOVED_CSA)
//   GLOBALREQUEST = kDeleteRecord;  TIPO_NOVEDAD = " ";  XPER_FRMESE();   // no novelty
//   GLOBALREQUEST = kInsertRecord;  TIPO_NOVEDAD = "T";  XPER_FRMESE();   // transfer-in (PSS.NOVED_TRE),
//                                                   // after XPER:FECHA confirmed the transfer out
//   GLOBALREQUEST = kChangeRecord;  TIPO_NOVEDAD = "C";  XPER_FRMESE();   // work-centre change (PSS.NOVED_CCT)
//   GLOBALRESPONSE;                                  // 1 saved, 2 cancelled
//
// A new affiliation is valid from the employee's seniority date, or the
// period's first day when that is later (a transfer's, from the first day of
// the month after the period), with the reported salary (KPER:SALARIOESE) as
// its reported and previous salary. The validity date (a 31st compared as the
// 30th) may not fall before the period, nor after it but in a transfer; a
// work-centre change takes any date and keeps the salary locked. Choosing the
// administrator (QA1:SLCESV) fills branch and service; the service shows the
// work centre (required, defaulting to the branch's code) and the voluntary
// contributions by its class, as in XPER:FRMESEN.
//
// Saving is one transaction: for a transfer, the old affiliation deleted and
// its transfer-out novelty with its additional periods (XPER:FECHA's
// PendingTransfer); the affiliation; its novelty (affiliation_novelties.h);
// when the "ese" table settings name a log, the novelty's audit pair (user
// GLO.USUARIO, action 1, 2 for a work-centre change) and then the
// affiliation's (KVF.USUARIO, the request). A refused write stops the program
// ("ERROR ...") or says why, and leaves nothing written, the form open.
#pragma once

namespace kper {

void XPER_FRMESE();

}  // namespace kper
