// Settings files: INI files read and written as the suite's programs share them.
//
//   IniFile kvf(".\\KVF.INI");                  // the data folder's KVF.INI
//   kvf.Get("DEFINIDOS", "Huellero", "N");      // "N" while the entry is missing
//   if (!kvf.Put("psl", "compania", "Compañía Ñandú S.A.")) { ... }   // creates file and section
//   kvf.Get("PSL", "COMPANIA");                 // "Compañía Ñandú S.A.": names are case-blind
//   GETINI("PSL", "OPCIONES", "", ".\\KVF.INI"); // the same reading as a free function
//
// A file is lines of "[section]", "entry=value" and ";comment". Section and
// entry names compare without regard to case (accented letters too), as
// Windows compares them; names and values are trimmed of surrounding blanks.
// The first section of a name, and its first entry of a name, are the ones
// read and written; lines before the first section belong to none. A file
// the program creates is readable by its owner only (it may hold a
// connection's password); a file rewritten keeps its permissions.
//
// Each line is read as UTF-8, or as Windows-1252 when it is not valid UTF-8,
// so a file that another program of the suite wrote, or changed one line of,
// reads right. A write rewrites the whole file as UTF-8, keeping every other
// line, comment and blank line in its order, and the file's line ends.
#pragma once

#include <string>

namespace kper {

class IniFile {
 public:
  explicit IniFile(std::string name);  // resolved through ResolvePath

  // The value of the entry; `default_value` when the file, the section or the
  // entry is missing (an entry present with nothing after "=" answers "").
  // Reads the file at each call: another program may have changed it.
  std::string Get(const std::string& section, const std::string& entry,
                  const std::string& default_value = "") const;

  // Sets the entry, creating the file, the section (at the end) and the entry
  // (after the section's last line) as needed; an existing entry keeps its
  // spelling and place. The file is replaced whole and at once (a temporary
  // file renamed over it), so a reader never sees half a file. Answers false,
  // leaving the file as it was, when it cannot write (a missing folder, no
  // permission, a folder of the file's name), when a file is there that it
  // cannot read (rewriting it would lose its lines), or when the names or the value cannot be an INI line: a blank
  // section or entry, a line break anywhere, "]" in the section, "=" in the
  // entry, or an entry starting with ";" or "[".
  [[nodiscard]] bool Put(const std::string& section, const std::string& entry, const std::string& value);

  // Whether the file reads as a settings file: 0 when each line is a
  // "[section]", an "entry=value", a comment (";" or "#") or blank; else the
  // number (from 1) of the first line that is none of these or holds a NUL.
  // kUnreadable when the file is missing, is no file, or cannot be read.
  static constexpr int kUnreadable = -1;
  int FirstInvalidLine() const;

  // The resolved path.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// IniFile(file).Get(section, entry, default_value).
std::string GETINI(const std::string& section, const std::string& entry, const std::string& default_value,
                   const std::string& file);
// IniFile(file).Put(section, entry, value).
[[nodiscard]] bool PUTINI(const std::string& section, const std::string& entry, const std::string& value,
                          const std::string& file);

}  // namespace kper
