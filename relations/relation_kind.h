// The relation kind of a multiple-relation header, read into the thread's RMU
// buffer: the browse of the headers, its header form and its line form all
// read the kind there and rely on the kind read last.
//
//   EMD.CNSRMU = "HORAS-CCO";
//   FetchRelationKind();     // RMU holds that kind, or is cleared when there is none
//   RMU.INDICE2.IsBlank();   // true as well for a missing kind; its flags are 0
#pragma once

namespace kper {

// Clears RMU, puts EMD.CNSRMU of the EMD buffer into its code and reads the
// kind by RMU.RMULLAVE; a missing kind leaves RMU cleared (classes blank,
// flags 0), its code blank too.
void FetchRelationKind();

}  // namespace kper
