/*
 * Renders an ExportTable as HTML, separated text or XML in memory and puts the result on disk,
 * while Excel and Word go to WriteXlsx and WriteDocx. WriteExport is the way in and picks the
 * writer by format. In the three text formats, cell values pass through ShownValue before they are
 * quoted or escaped. WriteWhole then fills a temporary file next to the target and renames it into
 * place, so a failed write leaves an earlier export as it was. Failures come back as false, with a
 * message in Spanish when the caller passed a place for it.
 */
#include "platform/report/export.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/report/files.h"
#include "platform/report/xml_text.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace kper::report {
namespace {

// A row shorter than the column list yields empty cells. The writers loop over the columns, so
// values past the last column are dropped.
std::string Cell(const std::vector<std::string>& row, std::size_t i) { return i < row.size() ? row[i] : std::string(); }

std::string Html(const ExportTable& t) {
  // The comparison ignores case; any other language leaves the lang attribute out.
  std::string lang = UPPER(t.language) == "SPANISH" ? " lang=\"es\"" : UPPER(t.language) == "ENGLISH" ? " lang=\"en\"" : "";
  std::string out = "<!DOCTYPE html>\n<html" + lang + ">\n<head>\n<meta charset=\"utf-8\">\n<title>" +
                    XmlEscape(t.title) + "</title>\n</head>\n<body>\n<h1>" + XmlEscape(t.title) +
                    "</h1>\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<thead>\n<tr>";
  for (const ExportColumn& c : t.columns) out += "<th>" + XmlEscape(c.title) + "</th>";
  out += "</tr>\n</thead>\n<tbody>\n";
  for (const auto& row : t.rows) {
    out += "<tr>";
    for (std::size_t i = 0; i < t.columns.size(); ++i)
      out += "<td>" + XmlEscape(ShownValue(t.columns[i], Cell(row, i))) + "</td>";
    out += "</tr>\n";
  }
  out += "</tbody>\n</table>\n</body>\n</html>\n";
  return out;
}

// Quotes a value only when it holds a quote, a line break or the separator, doubling inner quotes:
// with ";" as separator, a"b;c becomes "a""b;c". The empty separator is tested first because
// find("") matches everywhere and would quote every value.
std::string Separated(const std::string& value, const std::string& separator) {
  bool quote = value.find('"') != std::string::npos || value.find('\n') != std::string::npos ||
               value.find('\r') != std::string::npos || (!separator.empty() && value.find(separator) != std::string::npos);
  if (!quote) return value;
  return "\"" + Replace(value, "\"", "\"\"") + "\"";
}

std::string Ascii(const ExportTable& t, const std::string& separator) {
  std::string out;
  auto line = [&](const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) out += (i ? separator : "") + Separated(values[i], separator);
    out += "\n";
  };
  std::vector<std::string> titles;
  for (const ExportColumn& c : t.columns) titles.push_back(c.title);
  line(titles);
  for (const auto& row : t.rows) {
    std::vector<std::string> values;
    for (std::size_t i = 0; i < t.columns.size(); ++i) values.push_back(ShownValue(t.columns[i], Cell(row, i)));
    line(values);
  }
  return out;
}

// Accepts a narrower set than XML does: ASCII letters, digits, "_", "-" and ".", starting with a
// letter or "_". Names beginning with "xml" in any case are reserved by the standard, so
// "XmlDatos" is refused.
bool IsXmlName(const std::string& s) {
  if (s.empty()) return false;
  auto first = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!first(s[0])) return false;
  for (char c : s)
    if (!first(c) && !(c >= '0' && c <= '9') && c != '-' && c != '.') return false;
  return s.size() < 3 || UPPER(s.substr(0, 3)) != "XML";
}

// The root is written unescaped, so it must have passed IsXmlName. Column titles go into an
// attribute, where spaces and accents are allowed, not into element names.
std::string Xml(const ExportTable& t, const std::string& root) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + " titulo=\"" + XmlEscape(t.title) + "\">\n";
  for (const auto& row : t.rows) {
    out += "  <FILA>\n";
    for (std::size_t i = 0; i < t.columns.size(); ++i)
      out += "    <CAMPO columna=\"" + std::to_string(i + 1) + "\" nombre=\"" + XmlEscape(t.columns[i].title) +
             "\">" + XmlEscape(ShownValue(t.columns[i], Cell(row, i))) + "</CAMPO>\n";
    out += "  </FILA>\n";
  }
  out += "</" + root + ">\n";
  return out;
}

}  // namespace

const char* ExportExtension(ExportFormat format) {
  switch (format) {
    case ExportFormat::kHtml: return ".html";
    case ExportFormat::kExcel: return ".xlsx";
    case ExportFormat::kWord: return ".docx";
    case ExportFormat::kAscii: return ".txt";
    case ExportFormat::kXml: return ".xml";
  }
  return "";
}

std::string ShownValue(const ExportColumn& column, const std::string& raw) {
  // A picture that does not parse is no error: the raw value is shown, clipped.
  std::optional<Picture> p = Picture::Parse(column.picture);
  if (!p) return CLIP(raw);
  return CLIP(p->Format(raw));
}

// ---- temporary files beside the target

std::optional<std::string> TemporaryBeside(const std::string& path, std::string* error) {
  // mkstemp overwrites the X's in place, so the pattern then holds the real name. Staying in the
  // target's directory keeps the later rename within one file system. The empty file is left for
  // the caller to rename or remove.
  std::string pattern = path + ".XXXXXX";
  int fd = mkstemp(pattern.data());
  if (fd < 0) {
    if (error) *error = "No se pudo crear el archivo " + path + ": " + std::strerror(errno);
    return std::nullopt;
  }
  ::close(fd);
  return pattern;
}

bool ReplaceWith(const std::string& temporary, const std::string& path, std::string* error) {
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (!ec) return true;
  // The reason is saved first because the remove below reuses ec.
  std::string why = ec.message();
  std::filesystem::remove(temporary, ec);
  if (error) *error = "No se pudo escribir el archivo " + path + ": " + why;
  return false;
}

bool WriteWhole(const std::string& path, const std::string& contents, std::string* error) {
  std::optional<std::string> tmp = TemporaryBeside(path, error);
  if (!tmp) return false;
  std::FILE* f = std::fopen(tmp->c_str(), "wb");
  bool ok = f && std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
  // Contents are forced to disk before the rename, so a crash should not leave the final name on a
  // half-written file. Testing ok last lets the flush run even after a short write.
  if (f) ok = (std::fflush(f) == 0) && (fsync(fileno(f)) == 0) && ok;
  // Closing can still report a write error, so it counts too.
  if (f && std::fclose(f) != 0) ok = false;
  if (!ok) {
    if (error) *error = "No se pudo escribir el archivo " + path + ": " + std::strerror(errno);
    std::remove(tmp->c_str());
    return false;
  }
  return ReplaceWith(*tmp, path, error);
}

bool WriteExport(const ExportTable& table, ExportFormat format, const std::string& path, const ExportOptions& options,
                 std::string* error) {
  switch (format) {
    case ExportFormat::kHtml: return WriteWhole(path, Html(table), error);
    case ExportFormat::kAscii: return WriteWhole(path, Ascii(table, options.separator), error);
    case ExportFormat::kXml:
      // Checked before any file is created, so a bad root leaves the target untouched.
      if (!IsXmlName(options.root)) {
        if (error) *error = "El nombre \"" + options.root + "\" no sirve como raíz de un archivo XML.";
        return false;
      }
      return WriteWhole(path, Xml(table, options.root), error);
    case ExportFormat::kExcel: return WriteXlsx(table, path, error);
    case ExportFormat::kWord: return WriteDocx(table, path, error);
  }
  return false;
}

}  // namespace kper::report
