// The export writers: a report's rows as an HTML page, a spreadsheet (.xlsx),
// a word-processor document (.docx), a separated text file or an XML file.
//
//   ExportTable t;
//   t.title = "Reporte Documentacion Requerida";
//   t.columns = {{"CODIGO DE EMPLEADO", "@s20"}, {"FECHA  ANTIGüEDAD", "@d6."}};
//   t.rows = {{"0001", "80000"}};                 // raw values: a date as its day number
//   ShownValue(t.columns[1], "80000");            // "09.01.2020"
//   std::string error;
//   WriteExport(t, ExportFormat::kExcel, "/home/ana/Kper_RptDOE.xlsx", {}, &error);
//
// Each writer writes a temporary file beside the target and renames it over
// the target when the file is whole: a failure leaves the old file as it was.
//   - HTML: one table, every value escaped; the page's language from t.language.
//   - Excel: the titles in row 1, one row per entry from row 2; a date column is
//     real date cells shown with the picture's layout ("@d6." dd.mm.yyyy), a
//     number column numbers, every other value a text cell (never a formula).
//   - Word: the title and one table, titles in bold.
//   - ASCII: a line of titles, then a line per entry, values between
//     separators; a value holding the separator, a quote or a line break is
//     quoted, its quotes doubled. UTF-8.
//   - XML: <root title="..."><FILA><CAMPO columna="1" nombre="...">value</CAMPO>...</FILA>...</root>
#pragma once

#include <string>
#include <vector>

namespace kper::report {

struct ExportColumn {
  std::string title;
  std::string picture;  // "@s20", "@d6.", "@n12.2"
  int length = 0;       // characters the caller suggests; 0 the picture's width
};

struct ExportTable {
  std::string title;
  std::string language;  // "Spanish", "English"; anything else: not said
  std::vector<ExportColumn> columns;
  std::vector<std::vector<std::string>> rows;  // raw values, one per column (a missing one is blank)
};

enum class ExportFormat { kHtml, kExcel, kWord, kAscii, kXml };

struct ExportOptions {
  std::string separator = ";";   // ASCII
  std::string root = "REPORT";   // XML: the root element's name
};

// The file-name extension of a format: ".html", ".xlsx", ".docx", ".txt", ".xml".
const char* ExportExtension(ExportFormat format);

// A raw value as its column shows it: formatted with the picture, trailing blanks removed.
std::string ShownValue(const ExportColumn& column, const std::string& raw);

// Writes the file; false, with the reason in `error`, when it cannot (a bad
// XML root name included), leaving any older file as it was.
[[nodiscard]] bool WriteExport(const ExportTable& table, ExportFormat format, const std::string& path,
                               const ExportOptions& options, std::string* error);

}  // namespace kper::report
