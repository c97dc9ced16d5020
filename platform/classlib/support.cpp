/*
 * Reads and writes settings through an IniFile built anew for each call; while the file name is
 * empty, before Init or after Kill, Fetch answers the default and Update false.
 */
#include "platform/classlib/support.h"

#include "platform/runtime/ini_file.h"

namespace kper::classlib {

void IniClass::Init(const std::string& file, int option1, int option2) {
  file_ = file;
  option1_ = option1;
  option2_ = option2;
}

std::string IniClass::Fetch(const std::string& section, const std::string& entry, const std::string& dflt) const {
  if (file_.empty()) return dflt;
  return IniFile(file_).Get(section, entry, dflt);
}

bool IniClass::Update(const std::string& section, const std::string& entry, const std::string& value) const {
  if (file_.empty()) return false;
  return IniFile(file_).Put(section, entry, value);
}

}  // namespace kper::classlib
