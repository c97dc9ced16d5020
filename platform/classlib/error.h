// The class library's error objects: the error status of a thread and the
// error object that a window procedure names itself to and that every file
// manager reports through.
//
//   ErrorClass errors;  errors.Init(&ThreadErrorStatus());
//   errors.SetProcedureName("xper:frmEMP");
//   errors.Throw(kMsgInsertIllegal);         // error 23: the window allows no insert (a message box)
//   EMP.SetErrors(&errors);                  // EMP.Insert() on a duplicate code shows why
#pragma once

#include <string>

#include "platform/data/table.h"

namespace kper::classlib {

// Error numbers of the class library.
inline constexpr int kMsgRecordNotFound = 1;
inline constexpr int kMsgDuplicateKey = 5;
inline constexpr int kMsgRequiredField = 9;
inline constexpr int kMsgFieldOutOfRange = 10;  // a value outside its field's rule in the data library
inline constexpr int kMsgInsertIllegal = 23;   // the window allows no insert
inline constexpr int kMsgChangeIllegal = 24;
inline constexpr int kMsgDeleteIllegal = 25;
inline constexpr int kMsgRecordChanged = 89;   // another user changed or deleted the record since it was read
inline constexpr int kMsgFileError = 90;

// The error status of one thread: the last error reported.
class ErrorStatusClass {
 public:
  int error_number = 0;
  std::string text;
};
ErrorStatusClass& ThreadErrorStatus();

class ErrorClass : public data::FileErrorReporter {
 public:
  void Init(ErrorStatusClass* status) { status_ = status; }
  ErrorStatusClass* status() const { return status_; }

  // The procedure whose window is open (empty: none).
  void SetProcedureName(const std::string& name = "") { procedure_ = name; }
  const std::string& procedure_name() const { return procedure_; }

  // Reports an error of the class library by number: a message box; answers a level.
  int Throw(int error_number, const std::string& detail = "");
  // The text of an error number.
  static std::string Text(int error_number);

  // A file manager's failure (data::FileErrorReporter).
  void ReportFileError(data::TableBuffer& table, const std::string& operation) override;

 private:
  ErrorStatusClass* status_ = nullptr;
  std::string procedure_;
};

}  // namespace kper::classlib
