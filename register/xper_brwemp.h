// XPER:BRWEMP, "Empleados": the employee browse, the hub of the employee
// register. One row per employee, eight sort tabs with their locators, sorting
// by column header, the photo of the selected employee, the company, retired
// and per-user filters of the installation, the query-by-example; Insert and
// Change open the employee form and run the post-update sequence after it,
// "Novedades" the state-change window and "Datos Complementarios" the menu of
// the employee's records. No employee is ever deleted from here.
//
//   XPER_BRWEMP("");               // the ordinary browse, as the host's menu opens it
//   XPER_BRWEMP("C0001");          // re-entry review of employee 0001: that employee
//                                  // alone, Close reads "Seguir"
//   RehireResult == "1";           // the review was closed with "Seguir" ("0" otherwise)
//   GLOBALRESPONSE;                // 2: the browse always answers cancelled
//
// The argument is the mode character followed by an employee code (20
// characters); the code is read only in re-entry review ("C", any case).
#pragma once

#include <string>

#include "frame/module_globals.h"

namespace kper {

void XPER_BRWEMP(const std::string& argument);

}  // namespace kper
