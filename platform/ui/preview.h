// The print preview as a display shows it: the page files of a report, the
// zoom, the window's place, the extra menu items and what printing will use.
// The display shows the pages until the clerk closes the preview, prints, or
// chooses an extra item, and answers which; the class library's preview
// (classlib/print_preview.h) prints or runs the item and shows it again.
//
//   Preview p;
//   p.pages = {"/tmp/kper-report-Ab12Cd/page0001.svg"};
//   p.items = {"Exportacion"};
//   PreviewAction a = CurrentDisplay().ShowPreview(p);   // a.kind == kItem, a.item == 1
//   p.zoom, p.page, p.geometry, p.maximized                // as the clerk left them
#pragma once

#include <string>
#include <vector>

namespace kper::ui {

inline constexpr int kZoomWholePage = -1;  // the whole page fits the window
inline constexpr int kZoomPageWidth = -2;  // the page's width fits the window
inline constexpr int kZoomMinimum = 50;    // percent
inline constexpr int kZoomMaximum = 200;

// The zoom as given, or the page width when it is neither a fit nor 50 to 200 percent.
int ValidZoom(int zoom);

struct Geometry {
  int x = 0, y = 0, width = 0, height = 0;
  bool IsSet() const { return width > 0 && height > 0; }
  bool operator==(const Geometry&) const = default;
};

struct Preview {
  std::string title;
  std::vector<std::string> pages;     // the page files (SVG), in page order
  int zoom = kZoomPageWidth;          // kZoomWholePage, kZoomPageWidth or a percentage
  bool allow_zoom = true;             // the clerk may change the zoom
  bool maximized = false;
  Geometry geometry;                  // the window's place when not maximised (unset: the display's choice)
  int page = 1;                       // the page shown, 1-based
  std::vector<std::string> items;     // extra menu items, in order
  std::vector<std::string> printers;  // the printers the clerk may choose
  std::string printer;                // the one chosen when the preview opens (empty: the default)
  std::string print_file;             // not empty: printing writes this file instead (no printer choice)
  int copies = 1;
  bool landscape = false;
};

struct PreviewAction {
  enum class Kind { kClose, kPrint, kItem };
  Kind kind = Kind::kClose;
  int item = 0;          // kItem: the extra item chosen, 1-based
  std::string printer;   // kPrint: the printer chosen (empty: the default)
};

}  // namespace kper::ui
