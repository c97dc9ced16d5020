/*
 * Turns a page's list of items into one SVG document and keeps the documents of a run as numbered
 * files in a private folder. PageSvg walks the items in order and hands each to small writers that
 * append to one string; all of them work in thousandths of an inch, which the viewBox makes the
 * SVG's own unit. Texts are placed by their top, so the Ascent of their font is added to reach the
 * baseline SVG expects. PageFiles owns the folder: Create makes it, Add writes the next page, and
 * the destructor removes everything.
 */
#include "platform/report/page.h"

#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "platform/report/xml_text.h"

namespace kper::report {
namespace {

// The size of a check box, and the gap between it and its caption.
constexpr int kCheckSide = 125;
constexpr int kCheckGap = 60;
constexpr int kLineWidth = 10;
constexpr double kAscent = 0.905;  // Arial's, and its metric twin's

// There are 72 points to the inch, so size 10 is 138.9 units.
double FontUnits(const Font& f) { return f.size * 1000.0 / 72.0; }

// Whole values are written without decimals and others with one: 11 inches is "11", 8.5 is "8.5".
std::string Num(double v) {
  char buf[32];
  if (v == std::floor(v)) {
    std::snprintf(buf, sizeof buf, "%.0f", v);
  } else {
    std::snprintf(buf, sizeof buf, "%.1f", v);
  }
  return buf;
}

// 0x00BBGGRR as "#rrggbb".
std::string Colour(long bgr) {
  char buf[8];
  // The mask keeps 24 bits, so each part below is two digits and the result fits the buffer
  // exactly. Red is the lowest byte: 0x00FF8000 becomes "#0080ff".
  unsigned long v = static_cast<unsigned long>(bgr) & 0xFFFFFF;
  std::snprintf(buf, sizeof buf, "#%02lx%02lx%02lx", v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
  return buf;
}

void WriteText(std::string& out, int x, int top, const std::string& text, const Font& f) {
  // SVG places text by its baseline: Arial 10 has an ascent of 126, so a top of 10 gives y 136.
  out += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(top + Ascent(f)) + "\" font-family=\"" +
         XmlEscape(f.typeface) + "\" font-size=\"" + Num(FontUnits(f)) + "\"";
  if (f.bold()) out += " font-weight=\"bold\"";
  if (f.italic()) out += " font-style=\"italic\"";
  if (f.style & (kFontUnderline | kFontStrikeout))
    out += std::string(" text-decoration=\"") + ((f.style & kFontUnderline) ? "underline" : "line-through") + "\"";
  out += " fill=\"" + Colour(f.color) + "\" xml:space=\"preserve\">" + XmlEscape(text) + "</text>\n";
}

void WriteLine(std::string& out, int x1, int y1, int x2, int y2) {
  out += "<line x1=\"" + std::to_string(x1) + "\" y1=\"" + std::to_string(y1) + "\" x2=\"" + std::to_string(x2) +
         "\" y2=\"" + std::to_string(y2) + "\" stroke=\"#000000\" stroke-width=\"" + std::to_string(kLineWidth) +
         "\"/>\n";
}

void WriteRect(std::string& out, int x, int y, int w, int h) {
  out += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(w) +
         "\" height=\"" + std::to_string(h) + "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"" +
         std::to_string(kLineWidth) + "\"/>\n";
}

}  // namespace

int Ascent(const Font& font) { return static_cast<int>(std::lround(FontUnits(font) * kAscent)); }

Item Item::Text(int x, int y, std::string text, Font font) {
  Item i;
  i.kind = ItemKind::kText;
  i.x = x;
  i.y = y;
  i.text = std::move(text);
  i.font = std::move(font);
  return i;
}

Item Item::Line(int x, int y, int width, int height) {
  Item i;
  i.kind = ItemKind::kLine;
  i.x = x;
  i.y = y;
  i.width = width;
  i.height = height;
  return i;
}

Item Item::Box(int x, int y, int width, int height) {
  Item i = Line(x, y, width, height);
  i.kind = ItemKind::kBox;
  return i;
}

// Only the first bytes are looked at; an empty or shorter string matches nothing and gives "".
std::string ImageMime(const std::string& b) {
  if (b.size() >= 3 && b.compare(0, 3, "\xFF\xD8\xFF") == 0) return "image/jpeg";
  if (b.size() >= 8 && b.compare(0, 8, "\x89PNG\r\n\x1A\n") == 0) return "image/png";
  if (b.size() >= 6 && (b.compare(0, 6, "GIF87a") == 0 || b.compare(0, 6, "GIF89a") == 0)) return "image/gif";
  if (b.size() >= 2 && b.compare(0, 2, "BM") == 0) return "image/bmp";
  return "";
}

std::string PageSvg(const Page& page) {
  std::string out =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.2\""
      " baseProfile=\"tiny\" width=\"" +
      Num(page.width / 1000.0) + "in\" height=\"" + Num(page.height / 1000.0) + "in\" viewBox=\"0 0 " +
      std::to_string(page.width) + " " + std::to_string(page.height) + "\">\n";
  // SVG paints in document order, so the white ground must come before the items, and a later item
  // covers an earlier one.
  out += "<rect x=\"0\" y=\"0\" width=\"" + std::to_string(page.width) + "\" height=\"" +
         std::to_string(page.height) + "\" fill=\"#ffffff\" stroke=\"none\"/>\n";
  for (const Item& i : page.items) {
    switch (i.kind) {
      case ItemKind::kText:
        WriteText(out, i.x, i.y, i.text, i.font);
        break;
      case ItemKind::kLine:
        WriteLine(out, i.x, i.y, i.x + i.width, i.y + i.height);
        break;
      case ItemKind::kBox:
        WriteRect(out, i.x, i.y, i.width, i.height);
        break;
      case ItemKind::kImage:
        // The image is stretched to the item's width and height, whatever its own proportions.
        out += "<image x=\"" + std::to_string(i.x) + "\" y=\"" + std::to_string(i.y) + "\" width=\"" +
               std::to_string(i.width) + "\" height=\"" + std::to_string(i.height) +
               "\" preserveAspectRatio=\"none\" xlink:href=\"data:" + i.mime + ";base64," + Base64(i.image) +
               "\"/>\n";
        break;
      case ItemKind::kCheck: {
        // The box stands level with the caption's capitals.
        int top = i.y + std::max(0, Ascent(i.font) - kCheckSide);
        out += std::string("<g class=\"") + (i.ticked ? "check-on" : "check-off") + "\">\n";
        WriteRect(out, i.x, top, kCheckSide, kCheckSide);
        if (i.ticked) {
          // The tick is two strokes with fixed offsets inside the 125 unit box; a change of
          // kCheckSide needs new ones.
          WriteLine(out, i.x + 20, top + 65, i.x + 50, top + 105);
          WriteLine(out, i.x + 50, top + 105, i.x + 110, top + 20);
        }
        out += "</g>\n";
        // The caption starts 185 units right of the item's x and keeps the item's own y, not the
        // box's top, which may have been moved down.
        if (!i.text.empty()) WriteText(out, i.x + kCheckSide + kCheckGap, i.y, i.text, i.font);
        break;
      }
    }
  }
  out += "</svg>\n";
  return out;
}

std::unique_ptr<PageFiles> PageFiles::Create(std::string* error) {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) base = "/tmp";
  // mkdtemp overwrites the X's in this string, so it needs a writable copy and holds the folder's
  // real name afterwards.
  std::string pattern = (base / "kper-report-XXXXXX").string();
  // mkdtemp makes the folder with mode 700: the pages are the clerk's alone.
  if (!mkdtemp(pattern.data())) {
    if (error) *error = "No se pudo crear la carpeta de las páginas (" + pattern + "): " + std::strerror(errno);
    return nullptr;
  }
  // The constructor is private, which rules out make_unique. From here on the object owns the
  // folder.
  return std::unique_ptr<PageFiles>(new PageFiles(pattern));
}

PageFiles::~PageFiles() {
  std::error_code ec;
  // The error code overload does not throw on a failed removal, which in a destructor would end
  // the program.
  std::filesystem::remove_all(folder_, ec);
}

bool PageFiles::Add(const std::string& svg, std::string* error) {
  char name[32];
  // The number comes from the pages already added, so a failed page's number is used again by the
  // next call. The padding keeps name order equal to page order up to 9999.
  std::snprintf(name, sizeof name, "page%04zu.svg", files_.size() + 1);
  std::string path = folder_ + "/" + name;
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) {
      ::chmod(path.c_str(), 0600);
      out << svg;
    }
    // The flush pushes buffered bytes out now, so that a full disk is reported here and not lost
    // when the stream closes.
    if (!out || !out.flush()) {
      if (error) *error = "No se pudo escribir la página " + path + ": " + std::strerror(errno);
      return false;
    }
  }
  // Listed only once the file is written and its stream closed.
  files_.push_back(path);
  return true;
}

}  // namespace kper::report
