// RRU: the suite's trace file, a text file of one line (of up to 1,500
// characters) per record, in the data folder. The employee browse keeps it
// open while its window is; the contract-renewal check empties it at each
// call and the accounting export adds one line per export.
//
//   RRU.Open();                            // created empty when missing
//   RRU.LINEA = "Crear Datos en Tabla UN_IMPOTERCGENE EMPLEADO 0001";
//   (void)RRU.Add();                       // one line, trailing blanks removed
//   RRU.Reset();                           // closed, removed, created empty, open again
//   RRU.Size();                            // 0
//   RRU.Close();
//
// Like a table it counts its users: nested windows open and close it in pairs
// and the file closes with the last. Answers are the ASCII files' error
// numbers (ascii_file.h). One file per thread's buffer; threads that trace at
// once share the file on disk, as they share the suite's.
#pragma once

#include <string>

#include "platform/runtime/ascii_file.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/text.h"

namespace kper {

class RRU_File {
 public:
  explicit RRU_File(std::string name) : name_(std::move(name)), file_(name_) { LINEA.Clear(); }

  // The record: one line.
  String<1500> LINEA;

  // Opens (creating the file when it is missing) and counts a user.
  [[nodiscard]] int Open() {
    if (users_++ > 0 && file_.IsOpen()) return kAsciiOk;
    Rebind();
    if (!FileExists(name_)) {
      int rc = file_.Create();
      if (rc != kAsciiOk) return Failed(rc);
    }
    int rc = file_.Open();
    return rc == kAsciiOk ? rc : Failed(rc);
  }
  // Counts a user off; the last one closes the file.
  void Close() {
    if (users_ > 0 && --users_ > 0) return;
    file_.Close();
  }
  bool IsOpen() const { return file_.IsOpen(); }

  // Appends LINEA as a line (creating the file when it is missing).
  [[nodiscard]] int Add() {
    bool was_open = file_.IsOpen();
    if (!was_open) {
      Rebind();
      int rc = FileExists(name_) ? kAsciiOk : file_.Create();
      if (rc == kAsciiOk) rc = file_.Open();
      if (rc != kAsciiOk) return rc;
    }
    int rc = file_.Append(LINEA.str());
    if (!was_open) file_.Close();
    return rc;
  }
  // Empties the file: closed, removed, created empty and opened again when it was open.
  [[nodiscard]] int Reset() {
    bool was_open = file_.IsOpen();
    file_.Close();
    Rebind();
    (void)RemoveFile(name_);
    int rc = file_.Create();
    if (rc != kAsciiOk) return rc;
    return was_open ? file_.Open() : kAsciiOk;
  }
  // Closes the file without counting a user off (before another program reads
  // it), and opens it again.
  void Suspend() { file_.Close(); }
  // Closes the file for every user and empties the record.
  void Release() {
    file_.Close();
    users_ = 0;
    LINEA.Clear();
  }
  [[nodiscard]] int Resume() { return users_ > 0 ? file_.Open() : kAsciiOk; }

  // Bytes on disk; -1 when the file is missing.
  long Size() const { return FileSize(name_); }
  // The file's full name.
  const std::string& path() const { return file_.path(); }

 private:
  // A closed file takes its name afresh: the data folder may have changed.
  void Rebind() {
    if (!file_.IsOpen()) file_ = AsciiFile(name_);
  }
  int Failed(int rc) {
    --users_;
    return rc;
  }
  std::string name_;
  AsciiFile file_;
  int users_ = 0;
};

// The thread's trace file.
inline thread_local RRU_File RRU{".\\RRU.TXT"};
inline const bool kper_reset_RRU = AddStateReset([] { RRU.Release(); });

}  // namespace kper
