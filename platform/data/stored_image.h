// A record image as the database keeps it: what writing the record and
// reading it back would leave in the buffer. Two images of one row compare
// equal exactly when storing them stores the same row, so a form saved
// without an edit is not taken for a change because its buffer holds a blank
// text as " " where the row read back holds an empty field.
//
//   EMP.ESTADO = " ";
//   std::string buffer = EMP.Image();            // 0x20 0x00 in ESTADO
//   StoredImage(EMP.info(), buffer);             // 0x00 0x00: the blank reads back empty
//   StoredImage(EMP.info(), before) == StoredImage(EMP.info(), after);  // the same stored row
//
// Texts lose their trailing blanks, an all-blank CSTRING becomes the empty
// field, a date or time of 0 or less becomes 0; the other fields are kept.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/table_info.h"

namespace kper::data {

[[nodiscard]] std::string StoredImage(const TableInfo& table, std::string_view image);

}  // namespace kper::data
