// The derived employee of an additional relation: a second EMP row copied
// from the principal under the code principal + kind + relation code, with a
// salary row copied from the principal's current one, created when the
// relation is inserted and removed when it is deleted. XPER:BRWEMX runs
// SyncDerivedEmployee after its form completed, on the relation left in the
// EMX buffer.
//
//   DerivedEmployeeCode("1234", "N", "QNQ1");      // "1234NQNQ1"
//   JoinPayrollCode("Q", "1");                     // "Q 1": type and class, two characters each
//   EMX.EMPLEADO = "1234";  EMX.IDEMPLEADO = "1234NQNQ1";  EMX.TIPO_REL = "N";  EMX.RELACION = "QNQ1";
//   SyncDerivedEmployee(kInsertRecord);            // EMP 1234NQNQ1 on payroll QN/Q1, its HSL row linked
//   SyncDerivedEmployee(kDeleteRecord);            // EMP 1234NQNQ1 and every HSL row of 1234NQNQ1 gone
//
// The writes of one call are one transaction: a stop (the file error's text
// and a tag, " GET EMP", " ADD HSL" ...) rolls back whatever the call wrote,
// whether the clerk ends the program or carries on. The EMP buffer holds the
// principal's record again when the call ends, by any path.
#pragma once

#include <string>

namespace kper {

// The derived employee's code: each text with trailing blanks removed, joined,
// cut to 20 characters.
std::string DerivedEmployeeCode(const std::string& employee, const std::string& kind, const std::string& relation);

// A payroll relation's code: the payroll's type and class, each padded or cut
// to two characters, so that characters 1-2 and 3-4 read them back.
std::string JoinPayrollCode(const std::string& type, const std::string& payroll_class);
// Characters 1-2 and 3-4 of a payroll relation's code, trailing blanks removed.
std::string PayrollTypeOf(const std::string& relation);
std::string PayrollClassOf(const std::string& relation);

// Request 1 (a relation was inserted): creates the derived employee and its
// salary row. Nothing is created, and the clerk is told which payroll type it
// is, when the principal's or the derived employee's payroll type has no
// hours per day; the relation stays as saved.
// Request 3 (a relation was deleted): removes the derived employee and every
// salary row whose HSL.EMPLEADO is its code, and no other row. An EMP row of
// that code that is not a derived employee of the relation's principal
// (EMP.IDEMPLEADOOR) is left alone, and the clerk is told.
// Any other request: nothing.
void SyncDerivedEmployee(int request);

}  // namespace kper
