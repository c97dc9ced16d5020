/*
 * Prints whole reports to real page files, parses the SVG back and checks coordinates, fonts,
 * ticks and page counts through XPath. Several tests share one report whose fields are bound to
 * plain strings; its run changes those strings before the Print calls, which is how rows and group
 * breaks come about. Positions are expected as area origin plus band offset plus control offset,
 * in the units of the viewBox.
 */
#include "platform/report/report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/report/testing/read_back.h"

namespace kper::report {
namespace {

using testing::Node;
using testing::ReadFile;
using testing::XmlDocument;

// XPath 1.0 matches an unprefixed name only to elements in no namespace, so the queries need a
// prefix for SVG's.
const std::map<std::string, std::string> kSvg = {{"s", "http://www.w3.org/2000/svg"}};

int Int(const Node& n, const char* attr) { return std::stoi(n.at(attr)); }

// A report shaped like the module's: a page header with the page number, a
// group per employee, a title band, a document band, an empty page footer.
struct Fixture {
  // The report's fields hold references to these strings, so they must live as long as r prints.
  std::string employee, document, state;
  Report r;
  Band* title = nullptr;
  Band* line = nullptr;

  explicit Fixture(const std::string& logo = "") {
    r.SetDetailArea({365, 1406, 8115, 8677});
    Band& h = r.PageHeader({365, 271, 8115, 1104});
    h.Image(31, 10, 781, 740, logo);
    h.PageNumber(6958, 21, "Página  ");
    h.Text(3010, 281, "Documentación Requerida").SetSize(9).SetBold();
    r.PageFooter({354, 10104, 8135, 229});
    Group& g = r.AddGroup(employee, 250, 125);
    g.header.Line(94, 10, 7875, 0);
    g.header.Field(260, 42, employee, "@s20");
    g.footer.Line(94, 10, 7875, 0);
    title = &r.AddDetail(271);
    title->Text(313, 10, "Documento");
    line = &r.AddDetail(354);
    line->Field(292, 52, document, "@s2");
    line->Check(4719, 52, "Cumplido ?", state);
  }

  // Two employees of 30 documents each; states alternate "1", "0", " ".
  std::unique_ptr<PageFiles> Run() {
    r.Open();
    for (int e = 0; e < 2; ++e) {
      // Set before the title prints, so that the title band, not the first row, triggers the group
      // break.
      employee = e == 0 ? "0001" : "0002";
      r.Print(*title);
      for (int d = 0; d < 30; ++d) {
        document = std::to_string(10 + d);
        state = d % 3 == 0 ? "1" : d % 3 == 1 ? "0" : " ";
        r.Print(*line);
      }
    }
    std::string error;
    auto pages = r.Close(&error);
    EXPECT_TRUE(pages) << error;
    return pages;
  }
};

// The detail area ends at 1406 + 8677 = 10083. Page one holds the group header, the title and 23
// rows: 1406 + 250 + 271 + 23 * 354 = 10069, and another row would end at 10423. Page two takes
// the last 7 rows, the group change and 15 more; page three the other 15.
TEST(ReportEngine, SixtyRowsFlowOntoNumberedPagesWithGroupBandsAtTheirCoordinates) {
  Fixture f;
  auto pages = f.Run();
  ASSERT_TRUE(pages);
  // Each page holds (8677 - ...) / 354 document bands: 24 at most; 60 rows,
  // two title bands and the group bands need three pages.
  ASSERT_EQ(pages->files().size(), 3u);
  const Rect area = f.r.detail_area();
  int header_count = 0, footer_lines = 0, document_lines = 0;
  std::vector<std::string> ticks;
  for (std::size_t p = 0; p < pages->files().size(); ++p) {
    XmlDocument svg = XmlDocument::Parse(ReadFile(pages->files()[p]), kSvg);
    auto root = svg.Select("/s:svg");
    ASSERT_EQ(root.size(), 1u);
    EXPECT_EQ(root[0].at("viewBox"), "0 0 8500 11000");
    auto number = svg.Select("//s:text[starts-with(., 'Página')]");
    ASSERT_EQ(number.size(), 1u);
    EXPECT_EQ(number[0].at(""), "Página  " + std::to_string(p + 1));
    EXPECT_EQ(Int(number[0], "x"), 365 + 6958);
    // An SVG text's y is its baseline, hence the font's ascent on top of the area and control
    // offsets.
    EXPECT_EQ(Int(number[0], "y"), 271 + 21 + Ascent(Font{}));
    auto bold = svg.Select("//s:text[. = 'Documentación Requerida']");
    ASSERT_EQ(bold.size(), 1u);
    EXPECT_EQ(bold[0].at("font-weight"), "bold");
    EXPECT_EQ(bold[0].at("font-size"), "125");  // 9 pt in thousandths of an inch
    // Only the document field starts at this x, so each match is one row. Its band's top is found
    // by taking the ascent and the offset 52 away from the baseline.
    for (const Node& t : svg.Select("//s:text[@x = '" + std::to_string(365 + 292) + "']")) {
      ++document_lines;
      // Every band lies within the detail area.
      int top = Int(t, "y") - Ascent(Font{}) - 52;
      EXPECT_GE(top, area.y);
      EXPECT_LE(top + 354, area.y + area.height);
    }
    for (const Node& code : svg.Select("//s:text[@x = '" + std::to_string(365 + 260) + "']")) {
      ++header_count;
      if (header_count == 1) {
        EXPECT_EQ(code.at(""), "0001");
        EXPECT_EQ(Int(code, "y"), area.y + 42 + Ascent(Font{}));  // the group opens the first page
      }
    }
    // Pages and matches both come in print order, so ticks lines up with the rows, whose states
    // repeat "1", "0" and blank.
    for (const Node& g : svg.Select("//s:g")) ticks.push_back(g.at("class"));
    footer_lines += static_cast<int>(svg.Select("//s:line[@x1 = '" + std::to_string(365 + 94) + "']").size());
  }
  EXPECT_EQ(document_lines, 60);
  EXPECT_EQ(header_count, 2);
  EXPECT_EQ(footer_lines, 4);  // two group headers and two group footers draw that line
  ASSERT_EQ(ticks.size(), 60u);
  EXPECT_EQ(ticks[0], "check-on");   // "1"
  EXPECT_EQ(ticks[1], "check-off");  // "0"
  EXPECT_EQ(ticks[2], "check-off");  // blank
}

// In landscape the detail area ends at 1406 + 6177 = 7583, so page one fits 15 rows after its
// headings (down to 7237) and the run spreads 15, 15, 17 and 13 rows over four pages.
TEST(ReportEngine, ReplacedFontsAndLandscape) {
  struct Case {
    bool landscape;
    bool replace;
    std::size_t pages;
    const char* view_box;
  } cases[] = {
      {false, true, 3, "0 0 8500 11000"},
      {true, false, 4, "0 0 11000 8500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.landscape ? "landscape" : "portrait");
    Fixture f;
    f.r.SetLandscape(c.landscape);
    Font courier{"Courier New", 11, 0x0000FF, kFontItalic | kFontNormal};
    if (c.replace) f.r.ReplaceFonts(courier);
    auto pages = f.Run();
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->files().size(), c.pages);
    XmlDocument svg = XmlDocument::Parse(ReadFile(pages->files()[0]), kSvg);
    EXPECT_EQ(svg.Select("/s:svg")[0].at("viewBox"), c.view_box);
    for (const Node& t : svg.Select("//s:text")) {
      if (c.replace) {
        EXPECT_EQ(t.at("font-family"), "Courier New");
        // 11 pt is 11 * 1000 / 72 = 152.78 thousandths of an inch, written with one decimal.
        EXPECT_EQ(t.at("font-size"), "152.8");
        // The low byte of the colour is red: 0x0000FF comes out as #ff0000.
        EXPECT_EQ(t.at("fill"), "#ff0000");
        EXPECT_EQ(t.at("font-style"), "italic");
        EXPECT_EQ(t.count("font-weight"), 0u) << t.at("");  // the bold title too takes the one font
      } else {
        EXPECT_EQ(t.at("font-family"), "Arial");
      }
    }
    // The page footer's area keeps its distance from the bottom of the shorter page.
    EXPECT_EQ(f.r.footer_area().y, c.landscape ? 10104 - 2500 : 10104);
  }
}

TEST(ReportEngine, ImageFromAFileThatExistsAndNothingForAMissingOne) {
  // mkdtemp fills in the X's within the string's own buffer, so dir then names the new folder.
  std::string dir = std::filesystem::temp_directory_path() / "kper-report-image-XXXXXX";
  ASSERT_TRUE(mkdtemp(dir.data()));
  std::string logo = dir + "/logo.png";
  {
    std::ofstream out(logo, std::ios::binary);
    // The PNG signature alone marks the file as an image; the bytes after it are not a valid
    // picture and need not be.
    out << std::string("\x89PNG\r\n\x1A\n", 8) << "rest";
  }
  for (const std::string& file : {logo, dir + "/missing.jpg"}) {
    Fixture f(file);
    auto pages = f.Run();
    ASSERT_TRUE(pages);
    XmlDocument svg = XmlDocument::Parse(ReadFile(pages->files()[0]), kSvg);
    auto images = svg.Select("//s:image");
    if (file == logo) {
      ASSERT_EQ(images.size(), 1u);
      EXPECT_EQ(images[0].at("xlink:href").rfind("data:image/png;base64,", 0), 0u);
      EXPECT_EQ(Int(images[0], "x"), 365 + 31);
      EXPECT_EQ(Int(images[0], "width"), 781);
    } else {
      EXPECT_TRUE(images.empty());
    }
  }
  std::filesystem::remove_all(dir);
}

TEST(ReportEngine, PageFilesLiveInAPrivateFolderRemovedWithTheList) {
  Fixture f;
  auto pages = f.Run();
  ASSERT_TRUE(pages);
  std::string folder = pages->folder();
  auto perms = std::filesystem::status(folder).permissions();
  EXPECT_EQ(perms & std::filesystem::perms::all, std::filesystem::perms::owner_all);
  for (const std::string& file : pages->files()) EXPECT_EQ(file.rfind(folder + "/", 0), 0u);
  pages.reset();
  EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST(ReportEngine, TextsAreEscapedAndANameIsCutByItsPicture) {
  Report r;
  std::string name = "Peña & <Cía> \"Ltda\" con un nombre muy largo que pasa de los cuarenta y cinco";
  Band& b = r.AddDetail(300);
  b.Field(0, 0, name, "@s45");
  r.Open();
  r.Print(b);
  std::string error;
  auto pages = r.Close(&error);
  ASSERT_TRUE(pages) << error;
  XmlDocument svg = XmlDocument::Parse(ReadFile(pages->files()[0]), kSvg);
  // The parser has undone the escaping, so the text compares with the raw name, cut to 45.
  EXPECT_EQ(svg.Texts("//s:text"), std::vector<std::string>{CLIP(SUB(name, 1, 45))});
}

TEST(ReportEngine, NothingPrintedGivesNoPages) {
  Report r;
  r.AddDetail(100);
  r.Open();
  std::string error;
  // An empty run still yields a list; nullptr is kept for failures.
  auto pages = r.Close(&error);
  ASSERT_TRUE(pages);
  EXPECT_TRUE(pages->files().empty());
}

}  // namespace
}  // namespace kper::report
