#include "register/aloha_code.h"

#include "platform/data/transaction.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/all.h"

namespace kper {
namespace {

constexpr const char* kCounter = "ALOHA";
constexpr long kFirstCode = 1000;

// The variable's definition, added the first time a code is given.
void EnsureDefinition() {
  VEP.Clear();
  VEP.VARIABLE_ = kAlohaVariable;
  if (VEP.TryFetch(VEP.VEPLLAVE) == 0) return;
  VEP.Clear();
  VEP.VARIABLE_ = kAlohaVariable;
  VEP.TIPO = "Alfanumerica";
  VEP.DESCRIPCION = "Codigo Aloha ";
  // Another clerk's definition of a moment ago serves as well.
  (void)VEP.TryInsert();
}

// The counter row under the lock: a second clerk waits here until the first
// one's transaction ends. Answers 1 locked, 0 no row, -1 refused.
int LockCounter() {
  data::Statement st(CNS.connection());
  CNS.Clear();
  CNS.MODULO_ = kCounter;
  data::Value key = CNS.GetValue(CNS.info().FieldIndex("MODULO_"));
  if (!st.Run("UPDATE " + CNS.info().sql_name + " SET CONSECUTIVO = CONSECUTIVO WHERE MODULO_ = ?", {key})) {
    STOP(std::to_string(data::kFileSystemError) + " " + st.error().message);
    return -1;
  }
  return st.RowCount() > 0 ? 1 : 0;
}

// The employee's row into the EMV buffer; false when he has none (the buffer cleared).
bool FetchRow(const std::string& employee) {
  EMV.Clear();
  EMV.EMPLEADO = employee;
  EMV.VARIABLE_ = kAlohaVariable;
  if (EMV.TryFetch(EMV.EMVLLAVE) == 0) return true;
  EMV.Clear();
  return false;
}

}  // namespace

int IsAlohaCodeFree(long code) {
  std::string statement = "SELECT * FROM EMV  WHERE  EMV.VARIABLE_ IN (" + FNSQLFMT(kAlohaVariable) + "," +
                          FNSQLFMT(kAlohaVariableOfRetirements) + ") AND " + " EMV.DATO      = " + FNSQLFMT(code);
  if (EMV.SQL(CLIP(statement)) != 0) {
    STOP(std::to_string(EMV.ErrorCode()) + " " + EMV.FileError());
    return -1;
  }
  return EMV.Next() == 0 ? 0 : 1;
}

bool NextAlohaCode() {
  int locked = LockCounter();
  if (locked < 0) return false;
  if (locked == 0) {
    CNS.Clear();
    CNS.MODULO_ = kCounter;
    CNS.CONSECUTIVO = kFirstCode;
    if (CNS.TryInsert() != 0) {
      if (CNS.ErrorCode() != data::kDuplicateKey) {
        STOP("CNS " + CNS.ErrorText() + " ADD");
        return false;
      }
      // Another clerk created the counter a moment ago: his row, once locked, serves.
      if (LockCounter() != 1) return false;
    }
  }
  CNS.Clear();
  CNS.MODULO_ = kCounter;
  if (CNS.TryFetch(CNS.CNSLLAVE) != 0) {
    STOP("CNS " + CNS.ErrorText() + " ADD");
    return false;
  }
  // A code some employee holds is never given again: the counter moves past it.
  long start = static_cast<long>(CNS.CONSECUTIVO);
  long code = start;
  for (;;) {
    int free = IsAlohaCodeFree(code);
    if (free < 0) return false;
    if (free == 1) break;
    ++code;
  }
  CNS.MODULO_ = kCounter;
  CNS.CONSECUTIVO = static_cast<int32_t>(code);
  if (code != start && CNS.TryUpdate() != 0) {
    STOP("CNS " + CNS.ErrorText() + " PUT");
    return false;
  }
  return true;
}

AlohaAssignment AssignAlohaCodeTo(const std::string& employee, const std::string& document) {
  AlohaAssignment out;
  data::Transaction tx(CNS.connection());
  if (!tx.ok()) {
    STOP(std::to_string(data::kFileSystemError) + " " + tx.error().message);
    return out;
  }
  // The counter's lock first: on SQLite a transaction that read before it
  // writes cannot wait for another writer.
  if (!NextAlohaCode()) return out;
  EnsureDefinition();
  bool found = FetchRow(employee);
  // An employee who has a code keeps it.
  if (EMV.DATO.IsBlank()) EMV.DATO = std::to_string(static_cast<long>(CNS.CONSECUTIVO));
  if (!found) {
    EMV.EMPLEADO = employee;
    EMV.VARIABLE_ = kAlohaVariable;
    EMV.DOCTO_IDENT = document;
    if (EMV.TryInsert() != 0) {
      STOP("EMV " + EMV.ErrorText() + " ADD");
      return out;
    }
  } else if (EMV.TryUpdate() != 0) {
    STOP("EMV " + EMV.ErrorText() + " PUT");
    return out;
  }
  std::string code = CLIP(EMV.DATO.str());
  if (!tx.Commit()) {
    STOP(std::to_string(data::kFileSystemError) + " " + tx.error().message);
    return out;
  }
  out.ok = true;
  out.code = code;
  out.added = !found;
  return out;
}

std::string ReadAlohaCode(const std::string& employee) {
  return FetchRow(employee) ? CLIP(EMV.DATO.str()) : std::string();
}

bool MoveAlohaCode(const std::string& from, const std::string& to) {
  if (CLIP(from) == CLIP(to) || !FetchRow(from)) return true;
  EMV.EMPLEADO = to;
  return EMV.TryUpdate() == 0;
}

bool RemoveAlohaCode(const std::string& employee) {
  if (!FetchRow(employee)) return true;
  return EMV.TryDelete() == 0;
}

}  // namespace kper
