// What a print-format library may read of the module while its entry runs.
// Such a library (the compensation fund's report of Oconfama, one library per
// format) is built apart and called by name: these entries are plain C, so it
// needs none of the module's headers.
//
//   extern "C" const char* KPER_FORMAT_EMPLOYEE(void);
//   extern "C" void CC01_F(void) {
//     const char* employee = KPER_FORMAT_EMPLOYEE();   // "1001"
//     ...
//   }
#pragma once

extern "C" {

// The code of the employee in the calling thread's EMP buffer, UTF-8,
// without trailing blanks ("" when the buffer holds none). Valid until the
// next call on the same thread.
const char* KPER_FORMAT_EMPLOYEE(void);

}
