// XPRE:MNUDATOS, "Datos Complementarios para Empleado": the button menu of
// every record that hangs off one employee. The employee browse opens it for
// the employee of its current row (EMP buffer, GLO.EMPLEADO, GLO.NOMBRE),
// saying in EmployeeFormRequest whether the clerk may change him, and, when
// the menu's employee form was completed (EmployeeChangedFlag 1), runs its
// post-update sequence as a change.
//
//   EmployeeFormRequest = kChangeRecord;   // the browse's change right
//   XPRE_MNUDATOS();
//   if (EmployeeChangedFlag == 1) ...      // the employee form completed inside the menu
//
// Each button reads the employee again before its window opens ("Empleado no
// encontrado" and no window when he is gone). For an employee whom the
// enrolment restriction answers 1, only "Variables de Empleado", "Registro de
// Huellas", "Historico de Retiros" and "&Salir" are shown, and the others come
// back once his variables lift it. "Registro de Huellas" starts the program
// that ".\KVF.INI" names ([DEFINIDOS] Huellero, relative to the data folder)
// with the employee's code as its one argument.
#pragma once

#include <cstdint>

namespace kper {

void XPRE_MNUDATOS();

// 1 once the employee form opened from the menu completed; set to 0 when the
// menu opens and left at 1 until it opens again, so a later cancelled opening
// of the form does not hide the completed change. Shared by every thread.
extern uint8_t EmployeeChangedFlag;

// The request the menu opens the employee form with: kChangeRecord when its
// caller may change the employee, otherwise kViewRecord. The menu puts it
// back to kViewRecord when it closes, so only the caller that set it gets a change.
extern int EmployeeFormRequest;

}  // namespace kper
