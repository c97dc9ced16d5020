// Oconfama, "Informe para Caja de Compensacion": the report of the employee
// in the EMP buffer for his family-compensation fund (EMP.CDG_CCF). The
// clerk takes the fund's print format (CCF.FORMATO) or chooses another of
// the kind "Documento", and "Imprimir" calls the print-format library of
// that code in the formats folder (GLO.PATHDLL):
//
//   GLO.PATHDLL = "/srv/kper/formatos";
//   Oconfama();     // "cc01", "Imprimir": runs CC01_F() of /srv/kper/formatos/CC01.so
//
// Only a library that cannot be anything else is loaded: a code of one to
// five letters or digits, of the kind "Documento" in PLT when printed, whose
// file lies in the folder, where neither the folder nor the file can be
// written by the group or others, and whose name fits in 60 characters.
// Otherwise, or when the library or its entry is missing, the clerk reads
// "Formato de Impresion no definido " and the file's name. What the library
// may read of the module: format_library.h.
#pragma once

namespace kper {

void Oconfama();

}  // namespace kper
