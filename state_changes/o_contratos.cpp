/*
 * Each check rebuilds the trace file, decides, then opens or empties that file. The decision has
 * three stages: the caller's earlier values are compared with EMP, CTB settles which expiry to
 * offer, and ECNC tells whether that contract exists already or which one is renewed. EMP must
 * hold the employee throughout, while the CTB, ECNC and RRU buffers are overwritten. The size of
 * the trace after its header links the decision to the display: if no line was added, nothing is
 * opened.
 */
#include "state_changes/o_contratos.h"

#include <cmath>

#include "frame/open_with_shell.h"
#include "platform/classlib/globals.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/stop.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/employee_records.h"
#include "platform/suite/tables/rru.h"
#include "platform/ui/display.h"
#include "platform/ui/message.h"

namespace kper {

// Changes only when a trace has lines to show. A later check without such lines keeps the earlier
// name, although the file has been emptied since.
String<255> RenewalTraceFileName = [] {
  String<255> s;
  s.Clear();
  return s;
}();

namespace {

// kNone ends a call from the browse. Once past that test, the ECNC search alone settles whether
// the form gets kNew or kRenewal.
enum class ContractKind { kNone, kNew, kRenewal };

// A line of the trace; the write is not checked: the trace only explains.
void Trace(const std::string& line) {
  RRU.LINEA = line;
  (void)RRU.Add();
}

std::string Day(Date d) { return FORMAT(d, "@D6."); }

// Closed, removed, created empty and opened again.
void ResetContractTrace() { (void)RRU.Reset(); }

// Takes the size with just the header in the file. The same size now means that no decision was
// traced, so the header goes too.
void ShowContractTrace(long size_after_header) {
  if (RRU.Size() != size_after_header) {
    RenewalTraceFileName = CLIP(RRU.path());
    const std::string name = CLIP(RenewalTraceFileName.str());
    if (FileExists(name)) {
      // The associated program reads the file as it stands: closed first.
      RRU.Suspend();
      OpenWithShell(0, name);
      (void)RRU.Resume();
    }
    return;
  }
  ResetContractTrace();
}

// `trace_switch`: the parameter's value as a whole number; 0 is off.
void DecideContractRenewal(const std::string& caller, int request, const std::string& contract_type,
                           const std::string& state, Date contract_expiry, double trace_switch) {
  const bool trace = trace_switch != 0;
  ContractKind kind = ContractKind::kNone;
  double renewal = 0;
  Date offer(0);
  std::string code;
  const std::string employee = CLIP(EMP.EMPLEADO.str());

  if (UPPER(CLIP(caller)) != "R") {
    // The last test that holds decides: a changed expiry makes a renewal.
    if (CLIP(EMP.TP_CONTR.str()) != CLIP(contract_type)) kind = ContractKind::kNew;
    if (request == kChangeRecord && CLIP(EMP.ESTADO.str()) != CLIP(state)) kind = ContractKind::kNew;
    // An earlier expiry of 0 never counts as changed, even when EMP now has one.
    if (contract_expiry.day_number() > 0 && contract_expiry != EMP.F_VCMT_CONTR) kind = ContractKind::kRenewal;
    if (kind == ContractKind::kNone) {
      // `offer` is still 0 here, so the line shows blanks for it.
      if (trace)
        Trace(" NO HAY NUEVO CONTRATO Para el empleado " + employee + " F_VCMT_CONTR$ " + Day(offer) +
              " SAV0:F_VCMT_CONTR " + Day(contract_expiry) + " EMP:ESTADO " + CLIP(EMP.ESTADO.str()) +
              " IN:ESTADO " + CLIP(state));
      return;
    }
  }

  CTB.Clear();
  CTB.TP_CONTR = EMP.TP_CONTR;
  // Returns without a trace line even with the switch on, so the caller empties the file.
  if (CTB.TryFetch(CTB.CTBLLAVE) != 0) return;
  if (UPPER(CLIP(CTB.VENCE.str())) == "N") {
    // No expiry: thirty years of 365 days from the seniority date.
    offer = Date(EMP.F_ANTIGUEDAD.day_number() + 10950);
    if (trace) Trace(" Para IndefinidOS el empleado " + employee + " F_VCMT_CONTR$ " + Day(offer));
  } else {
    offer = EMP.F_VCMT_CONTR;
  }

  ECNC.Clear();
  ECNC.EMPLEADO = EMP.EMPLEADO;
  ECNC.TP_CONTR = EMP.TP_CONTR;
  ECNC.F_VCMT_CONTR = offer;
  // The full key is employee, type and offered expiry: a match ends a re-entry too, so no contract
  // is recorded twice.
  if (ECNC.TryFetch(ECNC.ECNCLLAVE) == 0) {
    if (trace)
      Trace(" EL CONTRATO YA EXISTE Para el empleado " + employee + " F_VCMT_CONTR$ " + Day(offer) +
            " EMP:TP_CONTR " + EMP.TP_CONTR.str());
    return;
  }

  bool found = false;
  const std::string statement = " SELECT * FROM ECNC  WHERE  ECNC.EMPLEADO       = " + FNSQLFMT(EMP.EMPLEADO.str()) +
                                " AND " + " ECNC.TP_CONTR       = " + FNSQLFMT(EMP.TP_CONTR.str()) +
                                " ORDER BY ECNC.F_VCMT_CONTR";
  // The failed statement goes to the clipboard before the stop. If STOP returns, the check ends
  // without opening the form.
  if (ECNC.SQL(statement) != 0) {
    if (ui::HasDisplay()) ui::CurrentDisplay().SetClipboard(CLIP(statement));
    STOP(ECNC.ErrorText() + "  " + CLIP(statement) + " " + std::to_string(ECNC.ErrorCode()));
    return;
  }
  // In expiry order: the last row of the current employment wins; contracts
  // of an earlier employment (expired before the seniority date) are passed over.
  while (ECNC.Next() == 0) {
    // With seniority from 10 Jan 2024, a contract that expired on 30 Jun 2020 is skipped; of 31
    // Dec 2024 and 30 Jun 2025 the second stays. An expiry on the seniority date itself counts.
    if (ECNC.F_VCMT_CONTR.day_number() >= EMP.F_ANTIGUEDAD.day_number()) {
      renewal = ECNC.NRO_RENOVACION;
      code = ECNC.CODIGO.str();
      found = true;
    }
  }
  if (found) {
    kind = ContractKind::kRenewal;
  } else {
    kind = ContractKind::kNew;
    ECNC.Clear();
  }
  if (trace)
    Trace(" F_VCMT_CONTR$ " + Day(offer) + " SIGE# " + (kind == ContractKind::kNew ? "1" : "2") +
          " IN:F_VCMT_CONTR " + Day(contract_expiry) + " loc:NRORENOVACIONES " + NumberToText(renewal) +
          " ENCONTRADOECNC# " + (found ? "1" : "0"));

  const std::string whole_offer = std::to_string(offer.day_number());
  // The form gets the switch as it was read, not just on or off.
  const std::string switch_text = NumberToText(trace_switch);
  GLOBALREQUEST = kInsertRecord;
  // For a renewal the fourth argument is the caller's expiry, not that of the row found, and a
  // renewal number of 2.5 goes as "2". Dates travel as day numbers in text.
  if (kind == ContractKind::kNew)
    CallSibling("KDCM:FRMECNC", {"E", whole_offer, "", "0", "0", "", switch_text});
  else
    CallSibling("KDCM:FRMECNC", {"E", whole_offer, "2", std::to_string(contract_expiry.day_number()),
                                 std::to_string(static_cast<long>(renewal)), code, switch_text});
  if (GLOBALRESPONSE != kRequestCompleted)
    ui::MESSAGE("Contrato de Trabajo No Grabado " + CLIP(EMP.TP_CONTR.str()) + " " + Day(offer), "Atencion",
                ui::Icon::kQuestion);
}

}  // namespace

void O_CONTRATOS(const std::string& caller, int request, const std::string& contract_type,
                 const std::string& state, Date contract_expiry) {
  // The fraction is cut off, so 0.5 counts as off while 2 stays 2 for the form.
  const double trace = std::trunc(TextToNumber(
      LEERVSV("Kvig:WinMnjRenovDebug", 0, "Visualizar el Manejo de Vencimientos de Contrato", "Numerica", "0")));
  ResetContractTrace();
  Trace("Para la renovacion de Contratos Xper:BrwEMP " + FORMAT(TODAY(), "@d6.") + " " + FORMAT(CLOCK(), "@T1."));
  Trace("        El Usuario " + GLO.USUARIO.str() + " De la Empresa " + CLIP(GLO.EMPRESA.str()));
  Trace("        in:llamado " + caller + " IN:F_VCMT_CONTR " + Day(contract_expiry));
  // Must be measured after the last header line; taken earlier, the header itself would pass for a
  // decision.
  long size_after_header = RRU.Size();
  DecideContractRenewal(caller, request, contract_type, state, contract_expiry, trace);
  ShowContractTrace(size_after_header);
}

}  // namespace kper
