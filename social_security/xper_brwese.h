// XPER:BRWESE, "Empleado por Entidad Administradora": the social-security
// affiliations of the employee in GLO.E_D, the self-liquidation period they
// are worked in, and every operation on them: with novelties (enrol, change
// the salary, delete, transfer, retire from the company, change the work
// centre, through XPER:FRMESE and XPER:FECHA) and without (change or insert,
// through XPER:FRMESEN), and the novelty queries (XPER:WINNVS).
//
//   GLO.E_D = "1004";  GLO.ANO = "2025";  GLO.MES = "03";   // the period kept from last time
//   XPER_BRWESE();
//   GLOBALRESPONSE;                                          // 2: "Salir"
//
// Before its window opens it reads the parameter row (PSS; a missing
// enrolment, retirement, salary-change or transfer-out code ends it), keeps the
// period only while it names an open one of sheet type "I" (SelectedPeriodId,
// the CAT buffer; else both blank), fetches the employee ("Empleado no
// encontrado" ends it) and his enrolment restriction. It leaves for the
// windows it opens: TIPO_NOVEDAD ("T", "R", "C" during a transfer, a company
// retirement, a work-centre change; blank otherwise), GIN, the period, the PSS
// row, the employee in EMP and the selected affiliation in ESE.
//
// Its buttons are enabled anew before every event: without a row nothing but
// enrolling, inserting and the queries; without a period nothing that writes
// a novelty but deleting; a retired affiliation cannot be enrolled, changed in
// salary, transferred, retired or moved to another work centre; a service
// without work centres has no work-centre change; a restriction answer of 2
// bars the company retirement.
#pragma once

namespace kper {

void XPER_BRWESE();

}  // namespace kper
