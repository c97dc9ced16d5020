// XPER:WINNVS, the chooser of the novelty queries of the affiliation
// selected in the affiliation browse and its period.
//
//   XPER_WINNVS();
//
// Not built yet: the window says so and closes.
#pragma once

namespace kper {

void XPER_WINNVS();

}  // namespace kper
