// The report engine: bands of controls flowed onto pages.
//
// A report is declared once: its paper, its detail area, its page header and
// footer with their areas, its groups (a break field with a header and a
// footer band) and its detail bands. Printing a detail band places it below
// the last one in the detail area; a band that does not fit starts a new page,
// which the page footer closes and the page header opens. Before a band is
// placed the groups' break fields are compared with their values at the last
// band: on a change the footers of the groups that changed are printed, inner
// first, then their headers, outer first (the first band opens every group).
// Fields are read when their band is printed.
//
//   Report r;
//   r.SetDetailArea({365, 1406, 8115, 8677});
//   Band& header = r.PageHeader({365, 271, 8115, 1104});
//   header.Text(3010, 281, "Documentación Requerida").SetSize(9).SetBold();
//   header.PageNumber(6958, 21, "Página  ");               // "Página  1"
//   Group& g = r.AddGroup(EMP.EMPLEADO, 250, 125);         // breaks on the employee
//   g.header.Field(260, 42, EMP.EMPLEADO, "@s20");
//   g.footer.Line(94, 10, 7875, 0);
//   Band& detail = r.AddDetail("document", 354);
//   detail.Field(292, 52, DOE.DOCTO, "@s2");
//   detail.Check(4719, 52, "Cumplido ?", DOE.ESTADO);        // ticked when the value is "1"
//   r.Open();
//   ... r.Print(detail) for each row ...
//   std::string error;
//   std::unique_ptr<PageFiles> pages = r.Close(&error);     // the group footers, the last page, the SVG files
//
// Fonts: every control takes the report's default font (Arial 8 pt) unless it
// sets its own; ReplaceFonts gives every control one font, overrides included.
// In landscape the page is 11000 by 8500: an area given for the portrait page
// keeps its distance from the page bottom when it reaches below the shorter
// page (the detail area shortens, the page footer moves up).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/report/page.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/packed.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace kper::report {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

// A variable a field shows, read when its band prints: a record field, a
// procedure variable or a global.
class FieldRef {
 public:
  enum class Kind { kNone, kText, kNumber, kDate, kTime };

  FieldRef() = default;
  template <std::size_t N>
  FieldRef(const CString<N>& v) : kind_(Kind::kText), text_([&v] { return v.str(); }) {}  // NOLINT
  template <std::size_t N>
  FieldRef(const String<N>& v) : kind_(Kind::kText), text_([&v] { return v.str(); }) {}  // NOLINT
  FieldRef(const std::string& v) : kind_(Kind::kText), text_([&v] { return v; }) {}  // NOLINT
  template <typename T>
  FieldRef(const Packed<T>& v) : kind_(Kind::kNumber), number_([&v] { return static_cast<double>(v.value()); }) {}  // NOLINT
  FieldRef(const double& v) : kind_(Kind::kNumber), number_([&v] { return v; }) {}  // NOLINT
  FieldRef(const long& v) : kind_(Kind::kNumber), number_([&v] { return static_cast<double>(v); }) {}  // NOLINT
  FieldRef(const Date& v) : kind_(Kind::kDate), number_([&v] { return v.day_number(); }) {}  // NOLINT
  FieldRef(const Time& v) : kind_(Kind::kTime), number_([&v] { return v.clock_value(); }) {}  // NOLINT

  Kind kind() const { return kind_; }
  bool IsSet() const { return kind_ != Kind::kNone; }
  // Texts as they are; numbers, dates and times as the runtime writes their values.
  std::string Text() const;
  // The value shown with a picture (its plain text without one).
  std::string Format(const std::optional<Picture>& picture) const;

 private:
  Kind kind_ = Kind::kNone;
  std::function<std::string()> text_;
  std::function<double()> number_;
};

enum class ControlKind { kText, kField, kLine, kBox, kImage, kCheck, kPageNumber };

struct Control {
  ControlKind kind = ControlKind::kText;
  int x = 0, y = 0, width = 0, height = 0;  // within the band
  std::string text;                        // a text, a check box's caption, a page number's prefix
  FieldRef value;                          // a field's or check box's variable
  std::optional<Picture> picture;          // a field's
  std::string true_value = "1";            // a check box is ticked when its value is this
  std::string file;                        // an image's file
  std::optional<Font> font;                // none: the report's default

  Control& SetFont(const Font& f) { font = f; return *this; }
  Control& SetSize(int points);
  Control& SetBold();

 private:
  friend class Report;
  std::optional<std::string> image_bytes_;  // read once, at the first print
};

class Band {
 public:
  explicit Band(int height = 0) : height(height) {}
  Control& Text(int x, int y, std::string text);
  // A variable shown with its picture; "@s20" cuts a text to 20 characters.
  Control& Field(int x, int y, FieldRef value, const std::string& picture);
  // From (x, y) by (width, height): a line across has height 0.
  Control& Line(int x, int y, int width, int height);
  Control& Box(int x, int y, int width, int height);
  // A file that is missing or is no image prints nothing.
  Control& Image(int x, int y, int width, int height, std::string file);
  Control& Check(int x, int y, std::string caption, FieldRef value, std::string true_value = "1");
  // The prefix followed by the page's number.
  Control& PageNumber(int x, int y, std::string prefix);

  int height = 0;
  std::deque<Control> controls;  // a deque: the references handed out stay valid
};

struct Group {
  FieldRef break_field;
  Band header;
  Band footer;
  std::optional<std::string> last;  // the break field at the last band; none before the first
};

class Report {
 public:
  Report() = default;
  Report(const Report&) = delete;
  Report& operator=(const Report&) = delete;

  // ---- declaration
  void SetPaper(int width, int height) { paper_width_ = width; paper_height_ = height; }
  void SetLandscape(bool landscape) { landscape_ = landscape; }
  bool landscape() const { return landscape_; }
  void SetDetailArea(Rect at) { detail_area_ = at; }
  Band& PageHeader(Rect at);
  Band& PageFooter(Rect at);
  Group& AddGroup(FieldRef break_field, int header_height, int footer_height);
  Band& AddDetail(int height);
  void SetDefaultFont(const Font& font) { default_font_ = font; }
  const Font& default_font() const { return default_font_; }
  // Every control, overrides included, takes this font.
  void ReplaceFonts(const Font& font) { replaced_font_ = font; }
  // Passes the fixed texts (texts, captions, page-number prefixes) through a translator.
  void TranslateTexts(const std::function<std::string(const std::string&)>& translate);

  // ---- printing
  // Starts a run: no page yet, every group unopened.
  void Open();
  void Print(Band& band);
  // Prints the open groups' footers, closes the last page and writes every
  // page to a new PageFiles; nullptr, with the reason, when a file cannot be
  // written. A report that printed nothing has no pages.
  std::unique_ptr<PageFiles> Close(std::string* error);
  // Ends a run without writing anything (a cancelled report).
  void Discard();

  const std::vector<Page>& pages() const { return pages_; }
  int page_number() const { return static_cast<int>(pages_.size()); }
  // The areas as the run lays them out (landscape applied).
  Rect detail_area() const;
  Rect footer_area() const;

 private:
  void Place(Band& band);
  void Render(Band& band, int origin_x, int origin_y);
  void StartPage();
  void EndPage();
  Rect Fit(Rect at) const;
  int PageWidth() const { return landscape_ ? paper_height_ : paper_width_; }
  int PageHeight() const { return landscape_ ? paper_width_ : paper_height_; }

  int paper_width_ = kLetterWidth, paper_height_ = kLetterHeight;
  bool landscape_ = false;
  Rect detail_area_{0, 0, kLetterWidth, kLetterHeight};
  Rect header_area_, footer_area_;
  std::unique_ptr<Band> header_, footer_;
  std::deque<Group> groups_;
  std::deque<Band> details_;
  Font default_font_;
  std::optional<Font> replaced_font_;

  std::vector<Page> pages_;
  bool page_open_ = false;
  int y_ = 0;  // where the next band goes on the open page
};

}  // namespace kper::report
