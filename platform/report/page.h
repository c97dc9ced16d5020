// Printed pages as display lists, each written as one SVG file into a private
// folder of its run. Every renderer (the preview, the printer, a PDF) draws
// these files, so what the clerk previews is what is printed or mailed.
//
//   Page page;                                   // letter, portrait: 8500 by 11000 thousandths of an inch
//   page.items.push_back(Item::Text(917, 10, "Korvelan S.A.", Font{"Arial", 10, 0, kFontBold}));
//   page.items.push_back(Item::Line(94, 300, 7875, 0));
//   std::string svg = PageSvg(page);             // a self-contained SVG document (images embedded)
//
//   std::string error;
//   auto files = PageFiles::Create(&error);      // a folder of mode 700 under the temporary folder
//   files->Add(svg, &error);                     // <folder>/page0001.svg, mode 600
//   files->files();                              // {"/tmp/kper-report-Xa1b2c/page0001.svg"}
//   files.reset();                               // the files and the folder are gone
//
// Units are thousandths of an inch from the page's top left corner. A text's
// (x, y) is its top left: its baseline stands the font's ascent (0.905 of
// the size) below y.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace kper::report {

inline constexpr int kLetterWidth = 8500;    // thousandths of an inch
inline constexpr int kLetterHeight = 11000;

// Font styles, added together: the weight (400 normal, 700 bold) and flags.
inline constexpr long kFontNormal = 400;
inline constexpr long kFontBold = 700;
inline constexpr long kFontItalic = 0x1000;
inline constexpr long kFontUnderline = 0x2000;
inline constexpr long kFontStrikeout = 0x4000;

struct Font {
  std::string typeface = "Arial";
  int size = 8;              // points
  long color = 0;            // 0x00BBGGRR, as the suite keeps colours; 0 black
  long style = kFontNormal;  // weight plus flags
  bool bold() const { return (style & 0xFFF) >= 600; }
  bool italic() const { return (style & kFontItalic) != 0; }
  bool operator==(const Font&) const = default;
};

// The font's ascent in thousandths of an inch: where its baseline stands below a text's top.
int Ascent(const Font& font);

enum class ItemKind { kText, kLine, kBox, kImage, kCheck };

struct Item {
  ItemKind kind = ItemKind::kText;
  int x = 0, y = 0, width = 0, height = 0;  // a line runs from (x, y) to (x + width, y + height)
  std::string text;                         // a text; a check box's caption (UTF-8)
  Font font;
  bool ticked = false;                      // a check box
  std::string image;                        // an image's bytes
  std::string mime;                         // "image/jpeg", "image/png", ...

  static Item Text(int x, int y, std::string text, Font font = {});
  static Item Line(int x, int y, int width, int height);
  static Item Box(int x, int y, int width, int height);
};

struct Page {
  int width = kLetterWidth;
  int height = kLetterHeight;
  std::vector<Item> items;
};

// The page as an SVG document (UTF-8, texts escaped, images embedded).
std::string PageSvg(const Page& page);

// The MIME type of an image by its first bytes ("" when it is none the SVG renderers read).
std::string ImageMime(const std::string& bytes);

// The page files of one run: a private folder and its files in page order.
// Freed, it removes them.
class PageFiles {
 public:
  // Makes the folder (mode 700) under the temporary folder; nullptr, with the
  // reason in `error`, when it cannot.
  static std::unique_ptr<PageFiles> Create(std::string* error);
  ~PageFiles();
  PageFiles(const PageFiles&) = delete;
  PageFiles& operator=(const PageFiles&) = delete;

  // Writes the next page's file (mode 600); false, with the reason, when it cannot.
  [[nodiscard]] bool Add(const std::string& svg, std::string* error);
  const std::string& folder() const { return folder_; }
  const std::vector<std::string>& files() const { return files_; }

 private:
  explicit PageFiles(std::string folder) : folder_(std::move(folder)) {}
  std::string folder_;
  std::vector<std::string> files_;
};

}  // namespace kper::report
