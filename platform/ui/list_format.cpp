/*
 * Converts the format string of a list control to structures and back. Parse sets a Reader over
 * the text, which moves one cursor from left to right and fills the columns and groups of a
 * ListFormat. Groups and columns point at each other by index, so the order in which they are
 * appended matters. ListFormatText goes the other way, laying out each column through ColumnText
 * and wrapping grouped ones in brackets with their heading.
 */
#include "platform/ui/list_format.h"

#include <cctype>

namespace kper::ui {
namespace {

class Reader {
 public:
  // Keeps a reference to the text, so the string must outlive the reader.
  Reader(const std::string& s, std::string* error) : s_(s), error_(error) {}

  bool AtEnd() const { return pos_ >= s_.size(); }
  // The NUL at the end matches no letter or sign tested below, which lets callers look ahead
  // without a bounds check.
  char Peek() const { return AtEnd() ? '\0' : s_[pos_]; }

  // Answers false so that a caller can end with return Fail(...). The position is 1-based, and a
  // null error pointer drops the message.
  bool Fail(const std::string& what) {
    if (error_) *error_ = what + " at position " + std::to_string(pos_ + 1);
    return false;
  }

  // A number of at most kMaxNumber: widths, indents and field numbers are small.
  static constexpr int kMaxNumber = 99999;
  // False with the cursor unmoved when no digit stands here.
  bool Number(int& out) {
    if (!std::isdigit(static_cast<unsigned char>(Peek()))) return false;
    out = 0;
    while (std::isdigit(static_cast<unsigned char>(Peek()))) {
      out = out * 10 + (s_[pos_++] - '0');
      // Tested after each digit, so the value stays below 1000000 and cannot overflow an int.
      if (out > kMaxNumber) return Fail("a number is larger than " + std::to_string(kMaxNumber));
    }
    return true;
  }

  // A justification letter with an optional (indent).
  bool Justification(char& align, int& indent) {
    // Lower case is accepted, but the upper-case letter is what gets stored.
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(Peek())));
    if (c != 'L' && c != 'R' && c != 'C' && c != 'D') return false;
    align = c;
    ++pos_;
    // Without parentheses the indent keeps the value the caller gave it.
    if (Peek() == '(') {
      ++pos_;
      bool negative = Peek() == '-';
      if (negative) ++pos_;
      if (!Number(indent)) return Fail("an indent must be a number");
      if (negative) indent = -indent;
      if (Peek() != ')') return Fail("a \")\" is missing after an indent");
      ++pos_;
    }
    return true;
  }

  // The cursor must stand on the opening delimiter. There is no escape, so the text ends at the
  // next delimiter; an empty text is accepted.
  bool Delimited(char delim, std::string& out) {
    ++pos_;  // the opening delimiter
    std::size_t end = s_.find(delim, pos_);
    if (end == std::string::npos) return Fail(std::string("a closing '") + delim + "' is missing");
    out = s_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return true;
  }

  // Flags come in any order and may repeat; the first other character ends them and is left for
  // the caller. Groups pass null for icon and colors, so there an 'I' or '*' ends the flags.
  bool Flags(bool& border, bool& resizable, bool* icon, bool* colors) {
    while (true) {
      char c = Peek();
      if (c == '|') border = true;
      else if (c == 'M' || c == 'm') resizable = true;
      else if ((c == 'I' || c == 'i') && icon) *icon = true;
      else if (c == '*' && colors) *colors = true;
      else if (c == '_' || c == '/' || c == 'Y' || c == 'y' || c == 'T' || c == 't' || c == 'F' || c == 'f' ||
               c == 'Z' || c == 'z' || c == 'S' || c == 's' || c == 'E' || c == 'e') {
      } else
        return true;
      ++pos_;
    }
  }

  // The parts must come in this order. "40R(2)|M~Ingreso~C(0)@d6.@" gives width 40, align R,
  // indent 2, both flags, header "Ingreso" centred with indent 0, and picture "@d6.".
  bool Column(ListColumn& col) {
    if (Peek() == '?') ++pos_;  // a tree or locator mark: no effect here
    if (!Number(col.width)) return Fail("a column must start with its width");
    if (!Justification(col.align, col.indent)) return Fail("a column needs its justification (L, R, C or D)");
    if (!Flags(col.right_border, col.resizable, &col.icon, &col.colors)) return false;
    if (Peek() == '~') {
      if (!Delimited('~', col.header)) return false;
      // A header without its own justification takes the column's letter, but not its indent.
      col.header_align = col.align;
      col.header_indent = 0;
      Justification(col.header_align, col.header_indent);
    }
    if (Peek() == '@') {
      std::string pic;
      if (!Delimited('@', pic)) return false;
      // The leading '@' was consumed as the delimiter and is put back, as it belongs to the
      // picture.
      col.picture = "@" + pic;
    }
    if (Peek() == '#') {
      ++pos_;
      if (!Number(col.field_number)) return Fail("a field number must be a number");
      if (Peek() != '#') return Fail("a closing '#' is missing");
      ++pos_;
    }
    if (Peek() == '*') {  // colours may also follow the picture
      col.colors = true;
      ++pos_;
    }
    return true;
  }

  bool List(ListFormat& f) {
    while (!AtEnd()) {
      if (Peek() == '[') {
        ++pos_;
        ListGroup g;
        g.first = static_cast<int>(f.columns.size());
        // The group's index is known before it is appended because groups cannot nest: inside one,
        // a '[' fails as a missing width.
        int index = static_cast<int>(f.groups.size());
        while (!AtEnd() && Peek() != ']') {
          ListColumn col;
          if (!Column(col)) return false;
          col.group = index;
          f.columns.push_back(std::move(col));
        }
        if (Peek() != ']') return Fail("a group is not closed with ']'");
        ++pos_;
        // Inclusive, so an empty group ends with last one below first.
        g.last = static_cast<int>(f.columns.size()) - 1;
        if (Peek() == '(') {
          ++pos_;
          if (!Number(g.width)) return Fail("a group width must be a number");
          if (Peek() != ')') return Fail("a \")\" is missing after a group width");
          ++pos_;
        }
        if (!Flags(g.right_border, g.resizable, nullptr, nullptr)) return false;
        if (Peek() == '~' && !Delimited('~', g.header)) return false;
        char a;
        int ind;
        // A justification after the group's heading is read past and dropped, since ListGroup has
        // no place for it.
        Justification(a, ind);
        f.groups.push_back(std::move(g));
        continue;
      }
      ListColumn col;
      if (!Column(col)) return false;
      f.columns.push_back(std::move(col));
    }
    return true;
  }

 private:
  const std::string& s_;
  std::size_t pos_ = 0;
  std::string* error_;
};

}  // namespace

std::optional<ListFormat> ListFormat::Parse(const std::string& text, std::string* error) {
  ListFormat f;
  Reader r(text, error);
  if (!r.List(f)) return std::nullopt;
  return f;
}

namespace {
// {"Ingreso", 40, 'R', "@d6.", 'C'} becomes "40R(2)|M~Ingreso~C(0)@d6.@". The picture brings its
// own opening '@', and the header's letter is written where it differs from the column's.
std::string ColumnText(const ListColumnSpec& c) {
  std::string f = std::to_string(c.width) + c.align + "(2)|M" + (c.colors ? "*" : "") + "~" + c.header + "~";
  if (c.header_align != c.align) f += std::string(1, c.header_align) + (c.header_align == 'C' ? "(0)" : "(2)");
  return f + c.picture + "@";
}
}  // namespace

std::string ListFormatText(const std::vector<ListColumnSpec>& columns, const std::vector<ListGroupSpec>& groups) {
  std::string format;
  const int n = static_cast<int>(columns.size());
  for (int column = 1; column <= n; ++column) {
    const ListGroupSpec* group = nullptr;
    // Groups are found by their first column; if two start at the same one, the later entry wins.
    for (const ListGroupSpec& g : groups)
      if (g.first == column) group = &g;
    if (!group) {
      format += ColumnText(columns[static_cast<std::size_t>(column - 1)]);
      continue;
    }
    int width = 0;
    format += "[";
    // The second bound stops a group that reaches past the last column.
    for (int c = group->first; c <= group->last && c <= n; ++c) {
      format += ColumnText(columns[static_cast<std::size_t>(c - 1)]);
      width += columns[static_cast<std::size_t>(c - 1)].width;
    }
    // A width of 0 is replaced by the sum of the columns': 40 and 80 give "(120)".
    format += "](" + std::to_string(group->width ? group->width : width) + ")|M~" + group->header + "~";
    // The loop's own increment then moves to the column after the group.
    column = group->last;
  }
  return format;
}

}  // namespace kper::ui
