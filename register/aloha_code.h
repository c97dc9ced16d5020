// The code an employee carries for the outside software Aloha: a number kept
// as the employee variable "Emp:CodigoAloha" (a row of EMV, defined in VEP),
// taken from the counter "ALOHA" of CNS. The first code is 1000; the counter
// holds the last code handed out, and a value some employee already holds is
// skipped. The employee form and the retirement-history form give codes
// through here, so one counter and one variable serve both.
//
//   AlohaAssignment a = AssignAlohaCodeTo("0007", "52123456");
//   a.ok && a.code == "1000" && a.added     // his new EMV row, the counter at 1000
//   AssignAlohaCodeTo("0007", "52123456").code == "1000"   // he keeps it; added false
//   AssignAlohaCodeTo("0008", "52999999").code == "1001"
//
// The counter row is locked, advanced and the employee's row written in one
// transaction, so two clerks never hand out one code. A refused statement or
// write shows the program stop; when the clerk carries on, nothing was
// written and the answer is not ok.
#pragma once

#include <string>

namespace kper {

// The variable the code is kept under, and the one rows of another form
// may still be stored under (counted as taken all the same).
inline constexpr const char* kAlohaVariable = "Emp:CodigoAloha";
inline constexpr const char* kAlohaVariableOfRetirements = "MEFT:CodigoAloha";

struct AlohaAssignment {
  bool ok = false;     // false: the database refused, nothing was written
  std::string code;    // the employee's code, in decimal
  bool added = false;  // this call added the employee's row (he had none)
};

// Gives the employee (code and identity document) his code: the one he has,
// or the next free one of the counter.
AlohaAssignment AssignAlohaCodeTo(const std::string& employee, const std::string& document);

// The employee's code, "" when he has none. Reads only.
std::string ReadAlohaCode(const std::string& employee);

// In the caller's transaction: the row of `from` becomes the row of `to`
// (a new employee whose code the clerk changed). True when there was nothing
// to move; false when the database refused.
bool MoveAlohaCode(const std::string& from, const std::string& to);

// Deletes the employee's row (a new employee who was not saved). False when
// the database refused.
bool RemoveAlohaCode(const std::string& employee);

// In the caller's transaction: locks the counter, creates it at 1000 when it
// is missing, advances it past every code some employee holds, and leaves it
// in CNS (CNS.CONSECUTIVO, the code to give). False when refused.
bool NextAlohaCode();

// Whether no employee holds `code`: 1 free, 0 held, -1 the statement was
// refused (after the stop).
int IsAlohaCodeFree(long code);

}  // namespace kper
