/*
 * Flows bands down a page and turns the finished pages into SVG files. Print compares the group
 * break texts, then hands footers, headers and the band itself to Place, which opens and closes
 * pages as room runs out and has Render append drawing items to the last page. No page file is
 * written before Close. Open comes first, then the Print calls, then Close or Discard; the
 * variables behind the fields must outlive the run, because they are read through references.
 */
#include "platform/report/report.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/runtime/paths.h"

namespace kper::report {

// ---- FieldRef

std::string FieldRef::Text() const {
  switch (kind_) {
    case Kind::kText: return text_();
    case Kind::kNone: return {};
    default: return NumberToText(number_());
  }
}

// Dates and times take the number path. A field without a variable still passes an empty text
// through its picture.
std::string FieldRef::Format(const std::optional<Picture>& picture) const {
  if (!picture) return Text();
  if (kind_ == Kind::kText) return picture->Format(text_());
  if (kind_ == Kind::kNone) return picture->Format(std::string());
  return picture->Format(number_());
}

// ---- controls and bands

Control& Control::SetSize(int points) {
  // The copy starts from the control's own font or a plain Font{}, not from the report's
  // default_font_, so a control changed here no longer follows SetDefaultFont.
  Font f = font.value_or(Font{});
  f.size = points;
  font = f;
  return *this;
}

Control& Control::SetBold() {
  Font f = font.value_or(Font{});
  f.style = (f.style & ~0xFFFL) | kFontBold;
  font = f;
  return *this;
}

Control& Band::Text(int x, int y, std::string text) {
  Control& c = controls.emplace_back();
  c.kind = ControlKind::kText;
  c.x = x;
  c.y = y;
  c.text = std::move(text);
  return c;
}

Control& Band::Field(int x, int y, FieldRef value, const std::string& picture) {
  Control& c = controls.emplace_back();
  c.kind = ControlKind::kField;
  c.x = x;
  c.y = y;
  c.value = std::move(value);
  c.picture = Picture::Parse(picture);
  return c;
}

Control& Band::Line(int x, int y, int width, int height) {
  Control& c = controls.emplace_back();
  c.kind = ControlKind::kLine;
  c.x = x;
  c.y = y;
  c.width = width;
  c.height = height;
  return c;
}

Control& Band::Box(int x, int y, int width, int height) {
  Control& c = Line(x, y, width, height);
  c.kind = ControlKind::kBox;
  return c;
}

Control& Band::Image(int x, int y, int width, int height, std::string file) {
  Control& c = Box(x, y, width, height);
  c.kind = ControlKind::kImage;
  c.file = std::move(file);
  return c;
}

Control& Band::Check(int x, int y, std::string caption, FieldRef value, std::string true_value) {
  Control& c = Text(x, y, std::move(caption));
  c.kind = ControlKind::kCheck;
  c.value = std::move(value);
  c.true_value = std::move(true_value);
  return c;
}

Control& Band::PageNumber(int x, int y, std::string prefix) {
  Control& c = Text(x, y, std::move(prefix));
  c.kind = ControlKind::kPageNumber;
  return c;
}

// ---- the report

Band& Report::PageHeader(Rect at) {
  header_area_ = at;
  header_ = std::make_unique<Band>(at.height);
  return *header_;
}

Band& Report::PageFooter(Rect at) {
  footer_area_ = at;
  footer_ = std::make_unique<Band>(at.height);
  return *footer_;
}

Group& Report::AddGroup(FieldRef break_field, int header_height, int footer_height) {
  Group& g = groups_.emplace_back();
  g.break_field = std::move(break_field);
  g.header.height = header_height;
  g.footer.height = footer_height;
  return g;
}

Band& Report::AddDetail(int height) { return details_.emplace_back(height); }

void Report::TranslateTexts(const std::function<std::string(const std::string&)>& translate) {
  auto band = [&](Band& b) {
    for (Control& c : b.controls)
      if (c.kind == ControlKind::kText || c.kind == ControlKind::kCheck || c.kind == ControlKind::kPageNumber)
        c.text = translate(c.text);
  };
  if (header_) band(*header_);
  if (footer_) band(*footer_);
  for (Group& g : groups_) {
    band(g.header);
    band(g.footer);
  }
  for (Band& b : details_) band(b);
}

Rect Report::Fit(Rect at) const {
  // An area laid out for the portrait page keeps its distance from the bottom
  // when the landscape page is too short for it.
  if (!landscape_) return at;
  // On letter paper turned sideways the page is 2500 shorter (11000 - 8500). A footer at y 10104
  // starts below 8500 - 2500 = 6000 and moves up to 7604; a detail area at y 1406, 8677 high,
  // stays put and shrinks to 6177.
  int shorter = paper_height_ - paper_width_;
  if (shorter <= 0 || at.y + at.height <= PageHeight()) return at;
  if (at.y >= PageHeight() - shorter || at.y + at.height - shorter < at.y) {
    at.y -= shorter;
  } else {
    at.height -= shorter;
  }
  return at;
}

Rect Report::detail_area() const { return Fit(detail_area_); }
Rect Report::footer_area() const { return Fit(footer_area_); }

void Report::Open() {
  pages_.clear();
  page_open_ = false;
  y_ = 0;
  for (Group& g : groups_) g.last.reset();
}

void Report::StartPage() {
  // The page is added before the header is rendered, because Render draws on pages_.back() and
  // page_number() is the count of pages so far. The header area is used as declared, without Fit.
  Page& p = pages_.emplace_back();
  p.width = PageWidth();
  p.height = PageHeight();
  page_open_ = true;
  y_ = detail_area().y;
  if (header_) Render(*header_, header_area_.x, header_area_.y);
}

void Report::EndPage() {
  if (!page_open_) return;
  if (footer_) {
    Rect at = footer_area();
    Render(*footer_, at.x, at.y);
  }
  page_open_ = false;
}

// A band is never split, and none is held together with the next: a group header may end a page
// and its rows begin the following one.
void Report::Place(Band& band) {
  Rect area = detail_area();
  if (!page_open_) StartPage();
  // A band that does not fit goes to the next page, unless the page holds
  // nothing yet (a band taller than the area is printed as it is).
  if (y_ + band.height > area.y + area.height && y_ > area.y) {
    EndPage();
    StartPage();
  }
  Render(band, area.x, y_);
  y_ += band.height;
}

void Report::Print(Band& band) {
  // The outermost group whose break field changed: it and every group inside it close and open again.
  std::size_t changed = groups_.size();
  for (std::size_t i = 0; i < groups_.size(); ++i) {
    // Break values are compared as text. The break variable already holds its new value here, so a
    // closing footer that shows it prints the new value, not the old group's.
    if (!groups_[i].last || *groups_[i].last != groups_[i].break_field.Text()) {
      changed = i;
      break;
    }
  }
  // Going from "0001" to "0002" in a report's only group gives changed = 0: footer, then header.
  // With no change it equals groups_.size() and both loops are skipped. Inner groups close even if
  // their own text is the same.
  for (std::size_t i = groups_.size(); i-- > changed;)
    if (groups_[i].last) Place(groups_[i].footer);
  for (std::size_t i = changed; i < groups_.size(); ++i) {
    groups_[i].last = groups_[i].break_field.Text();
    Place(groups_[i].header);
  }
  Place(band);
}

void Report::Render(Band& band, int origin_x, int origin_y) {
  Page& page = pages_.back();
  for (Control& c : band.controls) {
    Font font = replaced_font_ ? *replaced_font_ : c.font.value_or(default_font_);
    int x = origin_x + c.x, y = origin_y + c.y;
    switch (c.kind) {
      case ControlKind::kText:
        page.items.push_back(Item::Text(x, y, c.text, font));
        break;
      case ControlKind::kField:
        page.items.push_back(Item::Text(x, y, CLIP(c.value.Format(c.picture)), font));
        break;
      case ControlKind::kPageNumber:
        page.items.push_back(Item::Text(x, y, c.text + std::to_string(page_number()), font));
        break;
      case ControlKind::kLine:
        page.items.push_back(Item::Line(x, y, c.width, c.height));
        break;
      case ControlKind::kBox:
        page.items.push_back(Item::Box(x, y, c.width, c.height));
        break;
      case ControlKind::kImage: {
        // A missing or unreadable file is remembered as an empty string, so the disk is tried once
        // per control, even across runs. The error_code overload keeps is_regular_file from
        // throwing.
        if (!c.image_bytes_) {
          std::filesystem::path path = ResolvePath(c.file);
          std::error_code ec;
          std::ifstream in;
          if (!CLIP(c.file).empty() && std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
          c.image_bytes_ = in ? std::string(std::istreambuf_iterator<char>(in), {}) : std::string();
        }
        std::string mime = ImageMime(*c.image_bytes_);
        if (mime.empty()) break;
        Item i = Item::Box(x, y, c.width, c.height);
        i.kind = ItemKind::kImage;
        i.image = *c.image_bytes_;
        i.mime = mime;
        page.items.push_back(std::move(i));
        break;
      }
      case ControlKind::kCheck: {
        Item i = Item::Text(x, y, c.text, font);
        i.kind = ItemKind::kCheck;
        i.ticked = CLIP(c.value.Text()) == CLIP(c.true_value);
        page.items.push_back(std::move(i));
        break;
      }
    }
  }
}

std::unique_ptr<PageFiles> Report::Close(std::string* error) {
  // The footers go before EndPage, since they may themselves need a new page. Clearing last keeps
  // a second Close from printing them again.
  for (std::size_t i = groups_.size(); i-- > 0;)
    if (groups_[i].last) {
      Place(groups_[i].footer);
      groups_[i].last.reset();
    }
  EndPage();
  // pages_ stays filled, so pages() and page_number() still answer until the next Open or Discard.
  // If a page cannot be added, the PageFiles is destroyed and the caller gets no partial list.
  std::unique_ptr<PageFiles> files = PageFiles::Create(error);
  if (!files) return nullptr;
  for (const Page& p : pages_)
    if (!files->Add(PageSvg(p), error)) return nullptr;
  return files;
}

void Report::Discard() {
  pages_.clear();
  page_open_ = false;
  for (Group& g : groups_) g.last.reset();
}

}  // namespace kper::report
