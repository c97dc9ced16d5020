// ASCII files: text files of lines, opened, created, removed, copied and
// measured by name. Names resolve through ResolvePath (".\TRAZA.TXT" lives in
// the data folder).
//
//   AsciiFile trace(".\\TRAZA.TXT");
//   if (trace.Create() == kAsciiOk && trace.Open() == kAsciiOk) {
//     (void)trace.Append("Empleado 0001   ");   // on disk: "Empleado 0001\n"
//     std::string line;
//     while (trace.Next(line) == kAsciiOk) { ... }  // "Empleado 0001", then kAsciiEndOfFile
//     trace.Close();
//   }
//   FileSize(".\\TRAZA.TXT");                   // 14
//   AsciiFile("NOHAY.TXT").Open();              // kAsciiFileNotFound
//   AsciiErrorText(kAsciiFileNotFound);         // "Archivo no encontrado"
//
// Lines are written as UTF-8 and end in '\n'. On reading, a line that is valid
// UTF-8 is taken as it is and any other line as Windows-1252, line by line, so
// a file that another program of the suite wrote (or appended to) reads right;
// a '\r' before the '\n' and a UTF-8 byte-order mark at the start are dropped.
// A line has no length limit: the 1,500- or 5,000-character records of the
// callers are their own buffers.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace kper {

// The answers of the ASCII file operations: the system's error numbers.
enum AsciiError : int {
  kAsciiOk = 0,
  kAsciiFileNotFound = 2,   // the file does not exist (its folder does)
  kAsciiPathNotFound = 3,   // a folder of the path does not exist
  kAsciiAccessDenied = 5,   // no permission, a folder where a file was expected, or a file opened read-only
  kAsciiEndOfFile = 33,     // no more lines: the record is not available
  kAsciiNotOpen = 37,       // reading or appending on a file that is not open
  kAsciiSystemError = 90,   // any other failure of the system (disk full, read error)
};

// Plain Spanish words for an answer: "Archivo no encontrado"; "" for kAsciiOk,
// "Error desconocido" for a number outside the list.
std::string AsciiErrorText(int code);

class AsciiFile {
 public:
  explicit AsciiFile(std::string name);  // resolved through ResolvePath
  ~AsciiFile();
  AsciiFile(AsciiFile&& other) noexcept;
  AsciiFile& operator=(AsciiFile&& other) noexcept;
  AsciiFile(const AsciiFile&) = delete;
  AsciiFile& operator=(const AsciiFile&) = delete;

  // Empties the file, or creates it empty and readable by its owner only; the
  // file is closed afterwards (and closed first when it was open): Open it to
  // read or append.
  [[nodiscard]] int Create();
  // Opens the file for reading from its first line and for appending; a file
  // the process may read but not write opens for reading only (Append then
  // answers kAsciiAccessDenied). Opening an open file reopens it.
  [[nodiscard]] int Open();
  // Closes the file; closing a closed file does nothing.
  void Close();
  // Writes the line without its trailing blanks, and a '\n', at the end of the
  // file, and flushes it; a last line that another program left without its
  // '\n' gets one first. Does not move the reading position.
  [[nodiscard]] int Append(const std::string& line_utf8);
  // Reads the next line (without its end) into `line_utf8`; at the end answers
  // kAsciiEndOfFile and empties it, and a later call sees lines appended since.
  // A last line without '\n' is still a line.
  [[nodiscard]] int Next(std::string& line_utf8);

  bool IsOpen() const { return file_ != nullptr; }
  // The resolved path.
  const std::string& path() const { return path_; }

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::string path_;
  std::unique_ptr<std::FILE, Closer> file_;
  bool writable_ = false;
  long read_offset_ = 0;  // where the next line starts
  bool at_read_offset_ = true;  // the stream stands at read_offset_
};

// Deletes the file: kAsciiOk, kAsciiFileNotFound, kAsciiPathNotFound, or
// kAsciiAccessDenied (a folder is not removed).
[[nodiscard]] int RemoveFile(const std::string& name);
// Copies a file over `to`, replacing what was there: kAsciiFileNotFound when
// `from` is missing, kAsciiPathNotFound when the folder of `to` is. Copying a
// file onto itself changes nothing and answers kAsciiOk.
[[nodiscard]] int CopyFile(const std::string& from, const std::string& to);
// The size of the file in bytes; -1 when there is no such file (a folder is none).
long FileSize(const std::string& name);
// Whether a file of that name exists (a folder is not a file).
bool FileExists(const std::string& name);

// A line of a text file of the suite as a working text: UTF-8 as it is, or,
// when it is not valid UTF-8, read as Windows-1252. Settings files share it.
std::string FileLineToUtf8(std::string_view bytes);

}  // namespace kper
