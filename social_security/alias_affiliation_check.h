// Whether the company-retirement novelty of an affiliation is held back
// because another code of the same person still holds that service. One
// person may stand under a principal code and the derived codes of his
// additional relations (EMX); the administrators know one person, so while a
// related code keeps an active affiliation to the service, retiring one code's
// affiliation reports nothing.
//
//   // EMP: the employee; ESE: his affiliation, already set to retired.
//   std::string alias = LEERVSV("liq:MnjAlias", 0, "Manejo de Alias", "Alfanumerica", "");  // at opening
//   bool held = false;
//   if (AliasAffiliationCheck(alias, held) != 0) ...   // a statement failed: stopped, roll back
//   if (!held) ... WriteNoveltyDateNovelty(...)         // ESE holds the same affiliation again
//
// The related codes: his principal (EMP.IDEMPLEADOOR), when he is a derived
// employee whose principal exists; when he is a principal, the derived
// employees (EMX.IDEMPLEADO) of his relations of kind "N" or "C" in force
// (blank EMX.ESTADO). Derived employees sharing his principal are not related
// to him. A related code holds the novelty back only with an affiliation to
// the same service that exists and is not retired ("R"): a related code
// without one never keeps the novelty from being reported.
#pragma once

#include <string>

namespace kper {

// AliasAffiliationCheck for the affiliation in the ESE buffer (its employee
// and service) of the employee in the EMP buffer. `mnj_alias`: the value of
// "liq:MnjAlias" as the window read it when it opened; only its first
// character counts, "N" or "C" in either case switching the check on (they act
// the same), anything else off (then the answer is always off).
// `related_still_affiliated` gets the answer. It changes no row. Afterwards
// ESE holds the affiliation again, read anew (cleared when it is gone); A_EMP,
// WDUM and EMX hold what the check read last. Answers 0, or the error code of
// a refused statement after the program stop ("<error> <driver's text>") the
// clerk carried on from; the answer is then on, so that nothing is written on
// a guess.
[[nodiscard]] int AliasAffiliationCheck(const std::string& mnj_alias, bool& related_still_affiliated);

}  // namespace kper
