/*
 * Reads the current header's relation kind into a shared buffer, left blank on a miss.
 */
#include "relations/relation_kind.h"

#include "platform/suite/tables/multiple_relations.h"

namespace kper {

void FetchRelationKind() {
  RMU.Clear();
  RMU.CNSRMU = EMD.CNSRMU;
  if (RMU.TryFetch(RMU.RMULLAVE) != 0) RMU.Clear();
}

}  // namespace kper
