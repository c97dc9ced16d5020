// O_CONTRATOS, the contract-renewal check: after an employee's contract data
// changed (or he was re-entered) it decides whether a labour contract has to be
// recorded for him and, if so, opens the documents library's contract form
// KDCM:FRMECNC prefilled as a new contract or as the renewal of his last one.
// The employee is the one in the EMP buffer.
//
//   // the employee browse, after a change: the values from before the change
//   O_CONTRATOS("N", kChangeRecord, prior.TP_CONTR, prior.ESTADO, prior.F_VCMT_CONTR);
//   // the re-entry: the current values; a contract is always due
//   O_CONTRATOS("R", 0, EMP.TP_CONTR, EMP.ESTADO, EMP.F_VCMT_CONTR);
//
// It empties the trace file RRU at each call and writes its three-line header;
// with "Kvig:WinMnjRenovDebug" not 0 it adds the lines of its decision and
// opens the file with its associated program (OpenWithShell), otherwise it
// leaves the file empty. A contract type CTB does not hold ends it silently;
// a cancelled contract form shows "Contrato de Trabajo No Grabado ".
#pragma once

#include <string>

#include "platform/runtime/date_time.h"
#include "platform/runtime/text.h"

namespace kper {

// `caller`: "R" (trailing blanks removed, any case) from the re-entry,
// anything else from the employee browse; `request`: the browse's request
// (1 insert, 2 change; only 2 compares the state); `contract_type`, `state`
// and `contract_expiry`: the employee's values before the change (the
// current ones from the re-entry); an expiry of 0 is none.
void O_CONTRATOS(const std::string& caller, int request, const std::string& contract_type,
                 const std::string& state, Date contract_expiry);

// The full name of the trace file when the check last opened it; shared by
// every thread.
extern String<255> RenewalTraceFileName;

}  // namespace kper
