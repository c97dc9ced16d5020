// The queries of the current employee's self-liquidation novelties that the
// novelty query chooser opens, each on what the affiliation browse left: the
// period in GLO.ANO and GLO.MES, the employee in EMP, the selected
// affiliation in ESE (cleared when none is) and the parameter row in PSS.
//
//   XPER_SLCNVSPE();   // of the period, every affiliation; its rows open XPER:FRMNVSPE
//   XPER_SLCNVSGE();   // of every period; its rows open XPER:FRMNVSPE
//   XPER_SLCNVSES();   // of the period and the selected affiliation; its rows open XPER:FRMNVSES
//   XPER_SLCNVSUL();   // the enrolment novelties (code PSS.NOVED_ING), read only
//
// The general and the enrolment queries list the rows filed under the
// employee's code and, where his identity document differs, under the
// document too; a new row is filed under the code.
#pragma once

namespace kper {

void XPER_SLCNVSPE();
void XPER_SLCNVSGE();
void XPER_SLCNVSES();
void XPER_SLCNVSUL();

}  // namespace kper
