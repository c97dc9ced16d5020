// The demo data of the embedded default: a small Colombian company with its
// employees, their salary history and affiliations, and every catalogue the
// employee form and browse look their codes up in. Written through the table
// buffers, so it goes into SQLite and PostgreSQL alike.
//
//   std::string error;
//   if (!demo::InsertDemoData(&error)) std::cerr << error;   // nothing written: it is one transaction
//   CIA.COMPANIA == demo::kCompany;                          // "01", "Manufacturas Andinas S.A.S."
//
// The employees (codes "1001" ... "1030", and the derived "1005N02"):
//   - active ones of both payroll types, on the four contract types, in
//     Bogotá, Medellín, Cali, Barranquilla and Bucaramanga, each with a salary
//     row at entry and the yearly increases since, and three affiliations;
//   - kRetired retired ones (state "R", retirement date, affiliations retired);
//   - one derived employee of an additional payroll relation of "1005"
//     (EMP.IDEMPLEADOOR "1005") with its own salary row, and that relation
//     (EMX, payroll M/1, in force).
// Each employee's EMP.CNSHSL and EMP.F_ULT_SALAR name his latest salary row;
// each retired one has his retirement-history row (MEFT) in a payroll period
// of 2023 to 2025 (CPR).
//
// It holds no user: the administrator is never part of the demo data.
#pragma once

#include <string>

namespace kper::demo {

inline constexpr const char* kCompany = "01";
inline constexpr const char* kCompanyName = "Manufacturas Andinas S.A.S.";
inline constexpr int kEmployees = 30;      // principal employees, retired ones included
inline constexpr int kRetired = 3;
inline constexpr const char* kDerivedEmployee = "1005N02";
inline constexpr const char* kDerivedPrincipal = "1005";

// Inserts the demo data in one transaction into a database whose tables
// exist; false, with the table and the driver's text, when a row is refused
// (then nothing stays). Meant for a fresh database: a row that exists
// already is refused as a duplicate.
[[nodiscard]] bool InsertDemoData(std::string* error);

}  // namespace kper::demo
