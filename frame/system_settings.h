// The system settings row (VSY) in its buffer. The employee browse reads it
// when it opens; what the module may reach without the browse (a form or
// the affiliation browse opened from the menu) reads it only when the buffer
// is still blank, once: the buffer then holds it for the next caller.
//
//   EnsureSystemSettings();   // VSY.MNJ_VACACIONES, VSY.REL_INTEGRAL, ... as stored
#pragma once

namespace kper {

// Reads the one row into VSY: a blank buffer when there is none, and when
// the read fails, after the data library's stop.
void ReadSystemSettings();
// ReadSystemSettings, unless the buffer holds something (anything but a
// cleared record).
void EnsureSystemSettings();

}  // namespace kper
