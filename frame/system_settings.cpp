/*
 * Loads the settings row into the shared VSY buffer, on demand or while blank.
 */
#include "frame/system_settings.h"

#include "platform/runtime/stop.h"
#include "platform/suite/tables/system_tables.h"

namespace kper {

void ReadSystemSettings() {
  if (VSY.SQL("SELECT * FROM VSY") != 0) {
    STOP(VSY.ErrorText() + " " + VSY.FileError());
    VSY.Clear();
  } else if (VSY.Next() != 0) {
    VSY.Clear();
  }
}

void EnsureSystemSettings() {
  data::BufferSnapshot held = VSY.Snapshot();
  // The blank image comes from clearing VSY itself, hence the snapshot.
  VSY.Clear();
  bool blank = VSY.Image() == held.image;
  VSY.Restore(held);
  if (blank) ReadSystemSettings();
}

}  // namespace kper
