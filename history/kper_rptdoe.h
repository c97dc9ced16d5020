// KPER:RPTDOE, "Documentación Requerida": the documents the current
// employee's contract type requires, with what he delivered, sent where the
// clerk chooses in the device dialog.
//
//   EMP.EMPLEADO = "0001";  EMP.Fetch(EMP.EMPLLAVE);   // the employee in the EMP buffer
//   KPER_RPTDOE();
//   GLOBALRESPONSE;         // 1 completed, 2 cancelled (nothing delivered)
//
// The destinations (KVF.DESTINO, with the base name KVF.TMPFILE):
//   "Pantalla"   the preview, printed from there on the printer chosen there;
//   "Disco"      the preview, printed from there into the PDF KVF.TMPFILE;
//   "Archivo"    also KVF.TMPFILE + ".kvt": one line per document row,
//                "Cumplido ?,<state>,Documento,<code>,Descripcion,<description>,"
//                (a value holding a comma or a quote is quoted, its quotes doubled; UTF-8);
//   "MetaFile"   also the pages copied to KVF.TMPFILE + "001.svg", "002.svg", ...
//                and their index KVF.TMPFILE + ".wkv";
//   "Email"      as "MetaFile", then the pages mailed (O_ENVIARMAIL).
// "Archivo", "MetaFile" and "Email" are recognised in any case, "Disco" only
// as written. From the preview the clerk also exports the printed rows
// ("Exportacion"): HTML, spreadsheet, word-processor, ASCII or XML.
//
// A cancelled report (in the device dialog or the progress window) delivers
// nothing: no file is written or replaced and nothing is counted or mailed.
// The ".kvt" is written beside its target and replaces it only when whole.
#pragma once

namespace kper {

void KPER_RPTDOE();

}  // namespace kper
