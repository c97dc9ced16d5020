// KPER:FRMVGSDDEE, "Registro de Variables para Dependientes": one value of a
// dependant's variable, in the VGSD buffer, with its dependant in the DEE
// buffer; opened by KPER:BRWVGSDDEE with GLOBALREQUEST 2 (change), 3 (delete)
// or 6 (view). An insert is refused with the class library's error 23.
//
//   GLOBALREQUEST = kChangeRecord;
//   KPER_FRMVGSDDEE();  // GLOBALRESPONSE 1 when written
//
// By its definition's type: a "Numerica" value is kept as the picture @n12
// writes it, a "Fecha" value is chosen on the calendar "C" and kept as its
// day number. The value of "PRO:CXP" or "PRO:CXC" (any capitals) is also the
// payable or receivable account of the third party whose code is the
// dependant's document: both are written in one transaction, or neither.
#pragma once

namespace kper {

void KPER_FRMVGSDDEE();

}  // namespace kper
