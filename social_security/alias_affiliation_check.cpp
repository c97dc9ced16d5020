#include "social_security/alias_affiliation_check.h"

#include <set>
#include <string>

#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/emx.h"
#include "platform/suite/tables/ese.h"
#include "platform/suite/tables/work_tables.h"

namespace kper {
namespace {

int StatementFailed(const data::TableBuffer& table) {
  STOP(table.ErrorText() + " " + table.FileError());
  return table.ErrorCode();
}

// The affiliation of `employee` to `service` into the ESE buffer; cleared when there is none.
bool ReadAffiliation(const std::string& employee, const std::string& service) {
  ESE.Clear();
  ESE.EMPLEADO = employee;
  ESE.SERVICIO = service;
  if (ESE.TryFetch(ESE.ESELLAVE) == 0) return true;
  ESE.Clear();
  return false;
}

}  // namespace

int AliasAffiliationCheck(const std::string& mnj_alias, bool& related_still_affiliated) {
  related_still_affiliated = false;
  const std::string alias_mode = UPPER(SUB(mnj_alias, 1, 1));
  if (alias_mode != "N" && alias_mode != "C") return 0;
  // The related codes, in ascending order without repeats.
  std::set<std::string> related;

  bool principal_found = false;
  if (!EMP.IDEMPLEADOOR.IsBlank()) {
    A_EMP.Clear();
    A_EMP.EMPLEADO = EMP.IDEMPLEADOOR;
    if (A_EMP.TryFetch(A_EMP.EMPLLAVE) != 0) return 0;
    principal_found = true;
    related.insert(CLIP(A_EMP.EMPLEADO.str()));
  }

  const std::string in_force = " WHERE  EMX.EMPLEADO  = " + FNSQLFMT(EMP.EMPLEADO.str()) + " AND " +
                               " EMX.ESTADO  = " + FNSQLFMT(" ");
  if (WDUM.SQL("SELECT COUNT(*) FROM EMX " + in_force) != 0) {
    related_still_affiliated = true;
    return StatementFailed(WDUM);
  }
  long relations = 0;
  while (WDUM.Next() == 0) relations = TextToLong(WDUM.CAMPO1.str());

  if (relations != 0 && !(principal_found && relations == 1)) {
    if (EMX.SQL("SELECT * FROM EMX " + in_force + " ORDER BY EMX.TIPO_REL,EMX.EMPLEADO") != 0) {
      related_still_affiliated = true;
      return StatementFailed(EMX);
    }
    while (EMX.Next() == 0) {
      const std::string kind = UPPER(CLIP(EMX.TIPO_REL.str()));
      if (kind != "N" && kind != "C") continue;
      if (principal_found && EMX.IDEMPLEADO == EMP.EMPLEADO) continue;
      related.insert(CLIP(EMX.IDEMPLEADO.str()));
    }
  }
  if (related.empty()) return 0;

  const std::string employee = ESE.EMPLEADO.str(), service = ESE.SERVICIO.str();
  for (const std::string& code : related) {
    A_EMP.Clear();
    A_EMP.EMPLEADO = code;
    if (A_EMP.TryFetch(A_EMP.EMPLLAVE) != 0) continue;
    // Only an affiliation that exists and is not retired keeps the person at
    // the administrator: a related code that never had one must not hold
    // the novelty back for good.
    if (ReadAffiliation(A_EMP.EMPLEADO.str(), service) && ESE.ESTADO != "R") related_still_affiliated = true;
  }
  ReadAffiliation(employee, service);
  return 0;
}

}  // namespace kper
