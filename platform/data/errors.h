// The runtime's error codes of file operations, and their texts.
#pragma once

#include <string>

namespace kper::data {

enum ErrorCodes : int {
  kNoError = 0,
  kFileNotFound = 2,          // the table does not exist in the database
  kAccessDenied = 5,
  kRecordNotAvailable = 33,   // no further row (end of Next/Previous)
  kRecordNotFound = 35,       // a fetch found no row; an update or delete of a row never read found none
  kFileNotOpen = 37,
  kDuplicateKey = 40,         // an insert or update would repeat a unique key
  kInvalidRecordDeclaration = 47,  // the table's columns differ from its declaration
  kRecordChanged = 89,        // an update or delete found its row changed or deleted since it was read
  kFileSystemError = 90,      // the driver refused the statement: FileErrorCode()/FileError() tell why
  kFieldOutOfRange = 100,     // ValidateField: the value lies outside its field's rule
};

// "Record Not Found", "Creates Duplicate Key", ...; "" for 0.
std::string ErrorText(int code);

}  // namespace kper::data
