// The runtime's call by name: loads a library by its file name and runs one
// of its entries, which takes nothing and returns nothing.
//
//   int rc = CallByName("/srv/kper/formatos/CC01.so", "CC01_F");
//   // 0: the entry ran; kLibraryNotLoaded or kEntryNotFound otherwise
//   CallByNameError();   // the loader's text of the last failure on this thread
//
// The library is loaded with every symbol bound at once and kept to itself
// (RTLD_NOW | RTLD_LOCAL), and unloaded after the call. The caller decides
// which files may be loaded: this only loads the one it is given.
#pragma once

#include <string>

namespace kper {

inline constexpr int kLibraryNotLoaded = 1;
inline constexpr int kEntryNotFound = 2;

int CallByName(const std::string& library, const std::string& entry);
const std::string& CallByNameError();

}  // namespace kper
