// KPER:BRWPFS, the professions browse ("Profesiones"): every profession,
// ordered by description, with Insert, Change and Delete through KPER:FRMPFS.
// Opened to select (GLOBALREQUEST 4), "&Seleccionar" leaves the chosen row in
// the PFS buffer and answers 1; closed otherwise it answers 2.
//
//   PFS.Clear();  PFS.IDPROFESION = EMP.IDPROFESION;  GLOBALREQUEST = kSelectRecord;
//   KPER_BRWPFS();
//   if (GLOBALRESPONSE == kRequestCompleted) EMP.IDPROFESION = PFS.IDPROFESION;
#pragma once

namespace kper {

void KPER_BRWPFS();

}  // namespace kper
