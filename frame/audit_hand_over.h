// The audit pair of the record a form saves, handed to the form by the window
// that opened it and logs its changes: while one stands for a table, the next
// form of that table that opens on this thread takes the writer and runs it
// inside the transaction of the record, so the record and its pair commit
// together or not at all. A writer that answers false (an entry could not be
// written) rolls the save back.
//
//   {
//     AuditHandOver pair("MEFT", [&] { return WriteMyPair(); });
//     KPER_FRMMEFT_EMR();                 // its completion calls the writer
//   }
//   // in the form's opening:
//   std::function<bool()> writer = AuditHandOver::Take("MEFT");   // empty: none handed over
#pragma once

#include <functional>
#include <string>

namespace kper {

class AuditHandOver {
 public:
  AuditHandOver(std::string label, std::function<bool()> write_pair);
  ~AuditHandOver();
  AuditHandOver(const AuditHandOver&) = delete;
  AuditHandOver& operator=(const AuditHandOver&) = delete;

  // The writer handed over for the table on this thread and not taken yet
  // (empty: none); once taken, a form opened from the form finds none.
  static std::function<bool()> Take(const std::string& label);

 private:
  std::string label_;
  std::function<bool()> previous_;
};

}  // namespace kper
