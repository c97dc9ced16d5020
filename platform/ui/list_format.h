// A list control's format string, parsed once: its columns and group headers.
//
//   auto f = ListFormat::Parse("43L(2)|M~Empleado~@s20@[40R(2)|M~Ingreso~C(0)@d6.@](80)|M~Fecha de~", &error);
//   f->columns[0].width == 43, f->columns[0].align == 'L', f->columns[0].indent == 2
//   f->columns[0].right_border && f->columns[0].resizable, f->columns[0].header == "Empleado"
//   f->columns[1].picture == "@d6.", f->columns[1].header_align == 'C', f->columns[1].group == 0
//   f->groups[0].header == "Fecha de"
//
// Column grammar: width, justification (L left, R right, C centre, D decimal)
// with an optional (indent); then flags: '|' right border, 'M' resizable, 'I'
// icon, '*' colours (four colour values per row: text, background, selected
// text, selected background; -1 the default), '_' underline, '/' new line, '?'
// and 'Y' and 'T' kept but without effect here; then ~header~ with an optional
// header justification and indent; then @picture@; then #field number#. A
// group is [columns](width) with its own flags and ~header~. A width of 0 hides
// the column.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kper::ui {

struct ListColumn {
  int width = 0;
  char align = 'L';
  int indent = 0;
  bool right_border = false;
  bool resizable = false;
  bool icon = false;
  bool colors = false;
  std::string header;
  char header_align = 'L';
  int header_indent = 0;
  std::string picture;  // "@s20"; empty: the value as it is
  int field_number = 0; // #n#: which queue field the column shows (0: the next one)
  int group = -1;       // index into ListFormat::groups
  bool hidden() const { return width == 0; }
};

struct ListGroup {
  std::string header;
  int width = 0;
  int first = 0, last = 0;  // column indices
  bool right_border = false;
  bool resizable = false;
};

struct ListFormat {
  std::vector<ListColumn> columns;
  std::vector<ListGroup> groups;
  static std::optional<ListFormat> Parse(const std::string& text, std::string* error);
};

// Writing a format string from a browse's table of columns: each column
// resizable with a right border and its data indented by 2, its header
// aligned as given (centred headers without indent), colours where asked.
//   ListFormatText({{"Ingreso", 40, 'R', "@d6.", 'C'}, {"Nombre", 80, 'L', "@s20"}}, {{1, 2, "Fecha de"}})
//   == "[40R(2)|M~Ingreso~C(0)@d6.@80L(2)|M~Nombre~@s20@](120)|M~Fecha de~"
struct ListColumnSpec {
  const char* header;
  int width;
  char align;
  const char* picture;
  char header_align = 'L';
  bool colors = false;
};
// A heading over columns `first` to `last` (1-based); a width of 0 spans theirs.
struct ListGroupSpec {
  int first, last;
  const char* header;
  int width = 0;
};
std::string ListFormatText(const std::vector<ListColumnSpec>& columns, const std::vector<ListGroupSpec>& groups);

}  // namespace kper::ui
