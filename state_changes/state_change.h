// The three changes of an employee's state that the window "Novedades"
// (XPRE:WNNOV) runs, and the routines they share. Each action finds the
// employee in the EMP buffer, the period in GLO.ANO, GLO.MES,
// GIN.TIPO_PLANILLA and SelectedPeriodId, the novelty date in MEM.F_D, the
// parameter row in PSS, and the window's state in a StateChange:
//
//   StateChange s;                     // filled by the window as it opens
//   s.borrar_dte = "S";
//   MEM.F_D = DATE(3, 20, 2025);  GLO.ANO = "2025";  GLO.MES = "03";
//   RetireEmployee(s);                 // ESTADO "R", F_RETIRO 20.03.2025, his
//                                      // affiliations retired with their novelties,
//                                      // allotments released, a retirement row,
//                                      // agreement rows closed
//   PensionEmployee(s);                // F_JUBILADO, no payroll, allotments released
//   ReenterEmployee(s);                // active again from MEM.F_D (a retired employee)
//
// Each action's writes are one transaction: a refused write shows the file
// error (caption "Revise"), a refused statement stops the program, and either
// leaves nothing of the action behind. The re-entry with the review in the
// employee browse is the one exception the browse forces: the employee row is
// written before the review (a window cannot run inside a transaction); when
// the clerk does not confirm it, or what follows fails, that row is written
// back as it was.
#pragma once

#include <string>

#include "platform/data/table.h"
#include "platform/data/transaction.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/text.h"

namespace kper {

// The state of one state-change window: its parameters as read when it
// opened (values as LEERVSV answers them), its two checks and switches, the
// audit-log setting and the employee's before-image.
struct StateChange {
  std::string mnj_ctrol_ant = "N";   // "Kper:MnjCtrol_Ant": exactly "S" reads the next
  std::string ctrol_ant = "S";       // "Kper:Ctrol_Ant" + user
  std::string mnj_ctrol_ecnc = "S";  // "Kper:MnjCtrolECNC": the contract check after a re-entry
  std::string mnj_ctrol_emp = "S";   // "Kper:MnjCtrolEMP": the review in the employee browse
  std::string validar_lqe = "S";     // "Kper:ValidarLQE"
  std::string f_novedad = "I";       // "KPER:F_NOVEDAD": "P" dates the enrolment on the 1st
  std::string mnj_alias;             // "liq:MnjAlias"
  std::string borrar_ase = "S", borrar_dte = "S", borrar_ine = "N", borrar_ape = "N", borrar_empv = "N";

  String<4> GEN_NVSESE;  // "KPER:GEN_NVSESE": N, C, S, T or Q (see ReenterEmployee)
  String<1> BORRA_MAT;   // "1": mode Q deletes the affiliations
  String<1> GENNVSRING;  // "1": the enrolment novelty; blank counts as "0"
  bool SkipAffiliations = false;
  bool ReviewSwitch = false;
  std::string LogSetting;  // 18 characters; blank: no audit log
  data::BufferSnapshot BeforeImage;

  // The mode, trailing blanks removed and upper-cased.
  std::string Mode() const;
  // The seniority control: "Kper:MnjCtrol_Ant" exactly "S" and "Kper:Ctrol_Ant" "S" in any case.
  bool SeniorityControl() const;
};

// Whether MEM.F_D falls in the month of GLO.ANO and GLO.MES (the month
// written with two digits either way); false after the message (caption
// "Cuidado").
bool NoveltyDateInPeriod();
// Whether the seniority control lets the novelty date stand: a retired
// employee's may not lie before today while it is on. False after the
// message (caption "Revise0").
bool SeniorityAllows(const StateChange& s);

// The audit pair of the employee: nothing without a log setting or when the
// record is the before-image; else MAKELOG under "emp" with the first 750
// bytes of the before-image (action 9) and of the record (action 2), by
// GLO.USUARIO. False when an entry could not be written (the clerk was told).
[[nodiscard]] bool LogEmpleado(const StateChange& s);

// The liquidations of a retired employee that are not authorised (state not
// 2, D or X), when `validar_lqe` is exactly "S": true with the date of the
// last row returned. A refused statement stops the program (" LQE ").
bool ValidarLQE(const std::string& validar_lqe, Date& date);
// The liquidation dated on the employee's retirement into the LQE buffer
// (cleared when there is none).
void FindRetirementLiquidation();

// The enrolment novelty of a re-entry for the affiliation in ESE and the
// period in CAT: from MEM.F_D (the period's first day when `f_novedad` is
// "P"; a 31st is the 30th), the enrolment code, the reported salary, and the
// days to the period's end on months of 30 days (in February 31 minus the
// start's day), at least 1. Answers 0, or the error code of a refused add
// the clerk carried on from.
[[nodiscard]] int AddReentryNovelty(const std::string& f_novedad);

// The employee's allotments released: those of an automatic equipment class
// give their equipment back and are deleted; the others are deleted when
// `borrar_dte` is "S" in any case or their class is gone. Equipment is freed
// only when it is held by this employee or by nobody. Answers 0, or the
// error code of the write that failed (told to the clerk).
[[nodiscard]] int ReleaseAllotments(const std::string& borrar_dte);
// The employee's agreement rows in force closed on his retirement date
// (ESTADO "R", F_FIN); others stay. Answers as ReleaseAllotments.
[[nodiscard]] int EndAgreementRows();

void ReenterEmployee(StateChange& s);
void RetireEmployee(StateChange& s);
void PensionEmployee(StateChange& s);

// ---- shared by the actions

// Every row of a statement, read before any is written (the routines the
// actions call read the same buffers by key). Answers 0, or the error code
// of a refused statement after the program stop ("<error><between><code>")
// the clerk carried on from.
int RowsOf(data::TableBuffer& table, const std::string& statement, const std::string& between,
           std::vector<data::BufferSnapshot>& rows);
// A transaction begun, or committed; false after the message that it could
// not be (caption "Revise").
bool BeginOrTell(data::Transaction& tx);
bool CommitOrTell(data::Transaction& tx);
// A refused write told to the clerk: the error, the table and the file
// error, caption "Revise". Answers the error code.
int TellFailedWrite(const data::TableBuffer& table);

}  // namespace kper
