// The employee's identity document as a person of the suite: the EDCT row of
// the document number and class in the EMP buffer, added when it is missing
// (the employee browse after a change, the complementary-data menu before the
// identity-documents list).
//
//   EnsureIdentityDocument();   // EDCT holds ("79123456", "C", "79123456")
//
// An employee without a document number adds nothing; a failed addition is
// not reported: the employee record stands without it.
#pragma once

namespace kper {

void EnsureIdentityDocument();

}  // namespace kper
