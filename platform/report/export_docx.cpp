// The word-processor writer: the smallest package a word processor opens,
// its title and one table.
#include <zip.h>

#include <cstdio>
#include <optional>
#include <vector>

#include "platform/report/files.h"
#include "platform/report/xml_text.h"
#include "platform/runtime/picture.h"

namespace kper::report {
namespace {

constexpr int kTextWidth = 12240 - 2 * 1134;  // letter width less the margins, in twentieths of a point

// The part names here, the targets in kRelationships and the entry names in WriteDocx must agree:
// a reader goes from the relationship to the part and looks up its type here.
const char kContentTypes[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "<Override PartName=\"/docProps/core.xml\" ContentType=\"application/vnd.openxmlformats-package.core-properties+xml\"/>"
    "</Types>\n";

const char kRelationships[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "<Relationship Id=\"rId2\" "
    "Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
    "Target=\"docProps/core.xml\"/>"
    "</Relationships>\n";

std::string Core(const std::string& title) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
         "<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
         "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>" +
         XmlEscape(title) + "</dc:title></cp:coreProperties>\n";
}

// The text is escaped here, so callers pass it plain. The preserve attribute keeps repeated and
// outer blanks, as in "FECHA  ANTIGüEDAD".
std::string Run(const std::string& text, bool bold) {
  return std::string("<w:r>") + (bold ? "<w:rPr><w:b/></w:rPr>" : "") + "<w:t xml:space=\"preserve\">" +
         XmlEscape(text) + "</w:t></w:r>";
}

// Goes over the columns twice: the shares can only be computed once the first loop has the sum of
// all widths. The second loop also writes the title cells.
std::string Document(const ExportTable& t) {
  std::vector<int> widths;
  int total = 0;
  for (const ExportColumn& c : t.columns) {
    // The suggested length counts only from 1 to 99; otherwise a picture longer than two
    // characters gives 10 and a shorter one 5. A picture that parses with a width overrides that,
    // and half the title's bytes is the floor: the 18 of "CODIGO DE EMPLEADO" ask for at least 9.
    int w = c.length > 0 && c.length < 100 ? c.length : static_cast<int>(c.picture.size() > 2 ? 10 : 5);
    if (std::optional<Picture> p = Picture::Parse(c.picture); p && p->width > 0) w = p->width;
    if (w < static_cast<int>(c.title.size()) / 2) w = static_cast<int>(c.title.size()) / 2;
    widths.push_back(w);
    total += w;
  }
  std::string grid, header;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    // Each column's share of the 9972 text width: widths of 20 and 30 give 3988 and 5983. The
    // division rounds down, so the columns together never exceed the text width.
    int twips = total ? kTextWidth * widths[i] / total : kTextWidth;
    grid += "<w:gridCol w:w=\"" + std::to_string(twips) + "\"/>";
    header += "<w:tc><w:p>" + Run(t.columns[i].title, true) + "</w:p></w:tc>";
  }
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
      "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
      "<w:p><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:r><w:rPr><w:b/><w:sz w:val=\"28\"/></w:rPr>"
      "<w:t xml:space=\"preserve\">" +
      XmlEscape(t.title) +
      "</w:t></w:r></w:p>"
      "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/><w:tblBorders>"
      "<w:top w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
      "<w:left w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
      "<w:bottom w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
      "<w:right w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
      "<w:insideH w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
      "<w:insideV w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>"
      "</w:tblBorders></w:tblPr><w:tblGrid>" +
      grid + "</w:tblGrid><w:tr>" + header + "</w:tr>";
  for (const auto& row : t.rows) {
    out += "<w:tr>";
    // Walks the columns, not the row, so every table row has as many cells as the grid: a short
    // row is filled up with blanks and surplus values are left out. A blank cell still gets the
    // paragraph the format requires.
    for (std::size_t i = 0; i < t.columns.size(); ++i)
      out += "<w:tc><w:p>" + Run(ShownValue(t.columns[i], i < row.size() ? row[i] : std::string()), false) +
             "</w:p></w:tc>";
    out += "</w:tr>";
  }
  // The page width and side margins repeat the figures kTextWidth is computed from; change them
  // together.
  out +=
      "</w:tbl><w:p/><w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/>"
      "<w:pgMar w:top=\"1134\" w:right=\"1134\" w:bottom=\"1134\" w:left=\"1134\" w:header=\"708\" w:footer=\"708\" "
      "w:gutter=\"0\"/></w:sectPr></w:body></w:document>\n";
  return out;
}

}  // namespace

bool WriteDocx(const ExportTable& table, const std::string& path, std::string* error) {
  std::optional<std::string> tmp = TemporaryBeside(path, error);
  if (!tmp) return false;
  int code = 0;
  zip_t* zip = zip_open(tmp->c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!zip) {
    std::remove(tmp->c_str());
    if (error) *error = "No se pudo crear el archivo " + path;
    return false;
  }
  // The buffers must live until the archive is closed.
  const std::vector<std::pair<std::string, std::string>> parts = {
      {"[Content_Types].xml", kContentTypes},
      {"_rels/.rels", kRelationships},
      {"docProps/core.xml", Core(table.title)},
      {"word/document.xml", Document(table)},
  };
  bool ok = true;
  for (const auto& [name, data] : parts) {
    zip_source_t* src = zip_source_buffer(zip, data.data(), data.size(), 0);
    if (!src || zip_file_add(zip, name.c_str(), src, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      // The archive takes over a source only when the add succeeds; a refused one is still ours to
      // free.
      if (src) zip_source_free(src);
      ok = false;
      break;
    }
  }
  std::string why;
  // The archive is written only by zip_close. When that fails the handle stays open, so it is
  // discarded here, after its message has been copied: the text belongs to the handle. On success
  // the handle is already gone.
  if (ok && zip_close(zip) != 0) {
    ok = false;
    why = zip_strerror(zip);
    zip_discard(zip);
  } else if (!ok) {
    why = zip_strerror(zip);
    zip_discard(zip);
  }
  if (!ok) {
    std::remove(tmp->c_str());
    if (error) *error = "No se pudo escribir el archivo " + path + (why.empty() ? "" : ": " + why);
    return false;
  }
  // ReplaceWith removes the temporary itself when the rename fails.
  return ReplaceWith(*tmp, path, error);
}

}  // namespace kper::report
