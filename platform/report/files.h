// Whole files: written beside their target and renamed over it once whole,
// so a reader never sees half a file and a failure leaves the old one. The
// export writers and the report's text outputs use them.
//
//   std::string error;
//   WriteWhole("/home/ana/DOC.wkv", "#REPORT...\n/home/ana/DOC001.svg\n", &error);
//   auto tmp = TemporaryBeside("/home/ana/DOC.kvt", &error);   // "/home/ana/DOC.kvt.Xa12Bc", mode 600
//   ... fill *tmp ...
//   ReplaceWith(*tmp, "/home/ana/DOC.kvt", &error);
#pragma once

#include <optional>
#include <string>

#include "platform/report/export.h"

namespace kper::report {

// An empty file of mode 600 beside `path`, for a writer to fill; nullopt with the reason.
std::optional<std::string> TemporaryBeside(const std::string& path, std::string* error);
// Renames the temporary over the target; on failure removes the temporary.
bool ReplaceWith(const std::string& temporary, const std::string& path, std::string* error);
// The contents written whole, then renamed over the target.
bool WriteWhole(const std::string& path, const std::string& contents, std::string* error);

// The writers of the zipped formats (export.h's WriteExport calls them).
bool WriteXlsx(const ExportTable& table, const std::string& path, std::string* error);
bool WriteDocx(const ExportTable& table, const std::string& path, std::string* error);

}  // namespace kper::report
