// What the export writers share: whole files written beside their target and
// renamed over it, and the two writers of zipped formats.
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

bool WriteXlsx(const ExportTable& table, const std::string& path, std::string* error);
bool WriteDocx(const ExportTable& table, const std::string& path, std::string* error);

}  // namespace kper::report
