// XPER:FRMEPX, "Registro de  Plantillas": the form of the employee's value
// of one field of an assigned template (an EPX row), opened by XPER:BRWEPT
// with GLOBALREQUEST 2, 3 or 6 and the row in the EPX buffer. It shows the one
// entry of the field's kind (TemplateValueKind of its PLX type), labelled with
// the field's name; the other value columns keep what they hold. Value rows
// are born with their assignment: an insert request is refused with the
// class library's error 23 and writes nothing.
//
//   GLOBALREQUEST = kChangeRecord;
//   XPER_FRMEPX();      // a "Fecha" field: only the date and its calendar show
#pragma once

namespace kper {

void XPER_FRMEPX();

}  // namespace kper
