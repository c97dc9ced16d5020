/*
 * Advances a named counter and builds a twelve-digit number from today's year and the counter's
 * new value. The name reaches OGENCNS through GLO.MODULO, set and put back under one lock, and
 * CNS.CONSECUTIVO is read before that lock is released.
 */
#include "relations/header_consecutive.h"

#include <mutex>
#include <string>

#include "platform/runtime/date_time.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/system_tables.h"

namespace kper {

namespace {
constexpr long kLargestCounter = 99999999;
}  // namespace

std::string HeaderNumber(long year, long counter) {
  if (counter < 0 || counter > kLargestCounter || year < 0 || year > 9999) return "";
  // Zero-filled fixed widths: year 2024 and counter 57 give "202400000057".
  std::string digits = FORMAT(static_cast<double>(year), "@n04") + FORMAT(static_cast<double>(counter), "@n08");
  return FORMAT(TextToNumber(digits), "@n012");
}

std::string IssueHeaderConsecutive(const std::string& counter_name, std::string* why) {
  int rc = 0;
  long value = 0;
  {
    // GLO.MODULO is one name for the whole process.
    std::lock_guard<std::mutex> lock(CounterNameLock());
    std::string saved = GLO.MODULO.str();
    GLO.MODULO = counter_name;
    rc = OGENCNS();
    value = CNS.CONSECUTIVO;
    GLO.MODULO = saved;
  }
  std::string name = CLIP(counter_name);
  // A value of zero or less counts as a failure even when rc is 0.
  if (rc != 0 || value <= 0) {
    if (why) *why = "No se pudo avanzar el consecutivo " + name + ": el registro no se grabó.";
    return "";
  }
  std::string number = HeaderNumber(YEAR(TODAY()), value);
  // The value is positive here, so an empty number means it passed 99999999.
  if (number.empty() && why)
    *why = "El consecutivo " + name + " llegó a " + std::to_string(value) +
           " y no cabe en los ocho dígitos del número: el registro no se grabó.";
  return number;
}

}  // namespace kper
