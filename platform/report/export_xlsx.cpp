// The spreadsheet writer: real date and number cells, every other value a
// text cell, so that nothing a clerk typed is ever taken for a formula.
#include <xlsxwriter.h>

#include <cstdio>
#include <optional>

#include "platform/report/files.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace kper::report {
namespace {

// A date picture's layout as a spreadsheet number format: "@d6." is "dd.mm.yyyy".
std::string DateFormat(const Picture& p) {
  std::string s(1, p.separator == '_' ? ' ' : p.separator == '\'' ? ',' : p.separator);
  switch (p.style) {
    case 1: return "mm" + s + "dd" + s + "yy";
    case 2: return "mm" + s + "dd" + s + "yyyy";
    case 5: return "dd" + s + "mm" + s + "yy";
    case 9: return "yy" + s + "mm" + s + "dd";
    case 10: return "yyyy" + s + "mm" + s + "dd";
    case 11: return "yymmdd";
    case 12: return "yyyymmdd";
    // A style without a case of its own lands here, 6 among them: with '.' it gives "dd.mm.yyyy".
    // Styles 11 and 12 ignore the separator.
    default: return "dd" + s + "mm" + s + "yyyy";
  }
}

std::string NumberFormat(const Picture& p) {
  // Grouping with a blank fill and two decimals gives "#,##0.00"; another fill character drops the
  // grouping and gives "0.00".
  std::string f = p.grouping && p.fill == ' ' ? "#,##0" : "0";
  if (p.decimals > 0) f += "." + std::string(static_cast<std::size_t>(p.decimals), '0');
  return f;
}

// XML 1.0 holds no control characters but tab and line breaks.
std::string Printable(std::string s) {
  for (char& c : s) {
    // Without the cast, where char is signed, the bytes of an accented UTF-8 letter would be
    // negative, pass the test below and be blanked.
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 && c != '\t' && c != '\n' && c != '\r') c = ' ';
  }
  return s;
}

}  // namespace

bool WriteXlsx(const ExportTable& table, const std::string& path, std::string* error) {
  std::optional<std::string> tmp = TemporaryBeside(path, error);
  if (!tmp) return false;
  lxw_workbook_options options{};
  lxw_workbook* book = workbook_new_opt(tmp->c_str(), &options);
  if (!book) {
    std::remove(tmp->c_str());
    if (error) *error = "No se pudo crear el archivo " + path;
    return false;
  }
  std::string title = Printable(table.title);
  lxw_doc_properties properties{};
  properties.title = title.data();
  workbook_set_properties(book, &properties);
  lxw_worksheet* sheet = workbook_add_worksheet(book, "Datos");
  lxw_format* bold = workbook_add_format(book);
  format_set_bold(bold);

  // Both lists get one entry per column, empty or null ones included, because the row loop indexes
  // them by column number.
  std::vector<std::optional<Picture>> pictures;
  std::vector<lxw_format*> formats;
  for (std::size_t c = 0; c < table.columns.size(); ++c) {
    const ExportColumn& col = table.columns[c];
    std::optional<Picture> p = Picture::Parse(col.picture);
    lxw_format* f = nullptr;
    if (p && (p->kind == Picture::Kind::kDate || p->kind == Picture::Kind::kNumber)) {
      f = workbook_add_format(book);
      // The format text is a temporary that lives until this call returns; the library keeps its
      // own copy.
      format_set_num_format(f, p->kind == Picture::Kind::kDate ? DateFormat(*p).c_str() : NumberFormat(*p).c_str());
    }
    pictures.push_back(p);
    formats.push_back(f);
    // The picture's width wins over the suggested length, and 12 is the fallback. The cap of 60
    // comes before the title check, so a long title may still exceed it: a width of 100 becomes
    // 60, but 70 under a title of 70 bytes.
    double width = p && p->width > 0 ? p->width : (col.length > 0 ? col.length : 12);
    if (width > 60) width = 60;
    if (width < static_cast<double>(col.title.size())) width = static_cast<double>(col.title.size());
    worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width + 1, nullptr);
    worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), Printable(col.title).c_str(), bold);
  }
  worksheet_freeze_panes(sheet, 1, 0);

  for (std::size_t r = 0; r < table.rows.size(); ++r) {
    const auto& row = table.rows[r];
    // Row 0 holds the titles, so entry 0 goes to sheet row 1.
    auto rr = static_cast<lxw_row_t>(r + 1);
    for (std::size_t c = 0; c < table.columns.size(); ++c) {
      std::string raw = c < row.size() ? row[c] : std::string();
      auto cc = static_cast<lxw_col_t>(c);
      const std::optional<Picture>& p = pictures[c];
      if (p && p->kind == Picture::Kind::kDate) {
        Date d(static_cast<int32_t>(TextToLong(raw)));
        if (!d.IsSet()) continue;  // no date: an empty cell
        CivilDate civil = ToCivil(d);
        lxw_datetime when{civil.year, civil.month, civil.day, 0, 0, 0.0};
        worksheet_write_datetime(sheet, rr, cc, &when, formats[c]);
      } else if (p && p->kind == Picture::Kind::kNumber && IsNumeric(CLIP(raw))) {
        // The raw value is written and the cell's format does the rounding and grouping. Text in a
        // number column that is not numeric takes the branch below instead.
        worksheet_write_number(sheet, rr, cc, TextToNumber(raw), formats[c]);
      } else {
        std::string shown = Printable(ShownValue(table.columns[c], raw));
        if (!shown.empty()) worksheet_write_string(sheet, rr, cc, shown.c_str(), nullptr);
      }
    }
  }
  // Writes the file and frees the workbook whether or not it succeeds, so on failure only the
  // temporary is left to remove.
  lxw_error rc = workbook_close(book);
  if (rc != LXW_NO_ERROR) {
    std::remove(tmp->c_str());
    if (error) *error = "No se pudo escribir el archivo " + path + ": " + lxw_strerror(rc);
    return false;
  }
  return ReplaceWith(*tmp, path, error);
}

}  // namespace kper::report
