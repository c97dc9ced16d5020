/*
 * Writes one small table in each export format and reads the result back, mostly through a parser
 * or an independent program rather than by comparing raw bytes. The fixture builds the table and a
 * folder of its own before each test and deletes the folder afterwards, so tests share no files.
 * The values are chosen to break a careless writer: markup, quotes, the separator, a formula and a
 * missing date. The last test checks that a refused export changes nothing on disk.
 */
#include "platform/report/export.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/report/testing/read_back.h"
#include "platform/runtime/date_time.h"

namespace kper::report {
namespace {

using testing::ReadFile;
using testing::XmlDocument;

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the X's in place, so from the next line on dir_ names the real folder that
    // Path and TearDown use.
    dir_ = std::filesystem::temp_directory_path() / "kper-export-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir_.data()));
    // Values a clerk may have typed: markup, a formula, the separator, quotes.
    table_.title = "Reporte Documentacion Requerida";
    table_.language = "Spanish";
    table_.columns = {{"CODIGO DE EMPLEADO", "@s20", 100}, {"NOMBRE", "@s45", 100},
                      {"FECHA  ANTIGüEDAD", "@d6.", 100}, {"DOCTO", "@s2", 100},
                      {"DESCRIPCION", "@s30", 100}, {"CUMPLIDO", "@s1", 100}};
    // A date travels as its day number in text; the tests expect this one back as 07.03.2019. The
    // second row's "0" stands for no date.
    seniority_ = FromCivil(2019, 3, 7).day_number();
    table_.rows = {
        {"0001", "Peña Gómez <b>Ana</b> & \"Cía\"", std::to_string(seniority_), "01", "=SUM(A1:A9)", "1"},
        {"0002", "Ruiz; Luis", "0", "02", "Cédula", "0"},
    };
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return dir_ + "/" + name; }
  // Checks with EXPECT because an ASSERT cannot be used in a function that returns a value. The
  // base name is fixed, so two writes of one format in a test hit the same file.
  std::string Write(ExportFormat format, ExportOptions options = {}) {
    std::string path = Path("Kper_RptDOE") + ExportExtension(format);
    std::string error;
    EXPECT_TRUE(WriteExport(table_, format, path, options, &error)) << error;
    return path;
  }

  std::string dir_;
  ExportTable table_;
  int seniority_ = 0;
};

TEST_F(ExportTest, HtmlEscapesEveryValue) {
  XmlDocument html = XmlDocument::Parse(ReadFile(Write(ExportFormat::kHtml)), {}, true);
  EXPECT_EQ(html.Select("/html")[0].at("lang"), "es");
  EXPECT_EQ(html.Texts("//th")[2], "FECHA  ANTIGüEDAD");
  auto cells = html.Texts("//tbody/tr[1]/td");
  ASSERT_EQ(cells.size(), 6u);
  EXPECT_EQ(cells[1], "Peña Gómez <b>Ana</b> & \"Cía\"");  // text, not markup
  EXPECT_EQ(cells[2], "07.03.2019");
  // The typed "<b>" must not have become an element of the page.
  EXPECT_TRUE(html.Select("//tbody//b").empty());
  EXPECT_EQ(html.Texts("//tbody/tr[2]/td")[2], "");  // no date
}

TEST_F(ExportTest, SpreadsheetHasRealDatesAndNoFormulas) {
  // The system's python, which the openpyxl package serves.
  const std::string python = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
  std::string path = Write(ExportFormat::kExcel);
  // openpyxl, an independent reader: each cell's value, its type and its format.
  int status = 0;
  // Prints one line per cell: coordinate, type, number format and value. Dates are formatted in
  // Python, so the check compares the calendar day and not a serial number.
  std::string out = testing::RunProgram(
      {python, "-c",
       "import sys, openpyxl\n"
       "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
       "for row in ws.iter_rows():\n"
       "    for c in row:\n"
       "        v = c.value\n"
       "        shown = v.strftime('%d.%m.%Y') if hasattr(v, 'strftime') else v\n"
       "        print(c.coordinate, c.data_type, c.number_format, repr(shown))\n",
       path},
      &status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_NE(out.find("A1 s General 'CODIGO DE EMPLEADO'"), std::string::npos) << out;
  EXPECT_NE(out.find("A2 s General '0001'"), std::string::npos) << out;            // a code stays text
  // openpyxl reports type d for a numeric cell whose format is a date format, so this line proves
  // both the number and the layout.
  EXPECT_NE(out.find("C2 d dd.mm.yyyy '07.03.2019'"), std::string::npos) << out;  // a real date
  EXPECT_NE(out.find("E2 s General '=SUM(A1:A9)'"), std::string::npos) << out;    // text, never a formula
  // iter_rows covers the whole used rectangle, so a cell that was never written is printed too,
  // with the reader's default type n.
  EXPECT_NE(out.find("C3 n General None"), std::string::npos) << out;             // no date: an empty cell
}

TEST_F(ExportTest, WordDocumentHoldsTheTable) {
  std::string xml = testing::ZipEntry(Write(ExportFormat::kWord), "word/document.xml");
  XmlDocument doc = XmlDocument::Parse(xml, {{"w", "http://schemas.openxmlformats.org/wordprocessingml/2006/main"}});
  EXPECT_EQ(doc.Texts("//w:body/w:p[1]")[0], "Reporte Documentacion Requerida");
  auto rows = doc.Select("//w:tbl/w:tr");
  // The title row and two entries. XPath counts from 1, so tr[2] below is the first entry, while
  // the vectors count from 0.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(doc.Texts("//w:tbl/w:tr[1]/w:tc")[5], "CUMPLIDO");
  auto first = doc.Texts("//w:tbl/w:tr[2]/w:tc");
  EXPECT_EQ(first[1], "Peña Gómez <b>Ana</b> & \"Cía\"");
  EXPECT_EQ(first[2], "07.03.2019");
}

TEST_F(ExportTest, AsciiSplitsOnTheSeparatorAndQuotesWhatHoldsIt) {
  std::string text = ReadFile(Write(ExportFormat::kAscii));
  // The whole file is compared, final line break included. The missing date leaves two separators
  // side by side.
  EXPECT_EQ(text,
            "CODIGO DE EMPLEADO;NOMBRE;FECHA  ANTIGüEDAD;DOCTO;DESCRIPCION;CUMPLIDO\n"
            "0001;\"Peña Gómez <b>Ana</b> & \"\"Cía\"\"\";07.03.2019;01;=SUM(A1:A9);1\n"
            "0002;\"Ruiz; Luis\";;02;Cédula;0\n");
}

TEST_F(ExportTest, XmlUnderTheNamedRoot) {
  XmlDocument xml = XmlDocument::Parse(ReadFile(Write(ExportFormat::kXml)));
  auto root = xml.Select("/REPORT");
  ASSERT_EQ(root.size(), 1u);
  EXPECT_EQ(root[0].at("titulo"), "Reporte Documentacion Requerida");
  EXPECT_EQ(xml.Select("/REPORT/FILA").size(), 2u);
  auto fields = xml.Select("/REPORT/FILA[1]/CAMPO");
  ASSERT_EQ(fields.size(), 6u);
  EXPECT_EQ(fields[1].at("nombre"), "NOMBRE");
  EXPECT_EQ(fields[1].at(""), "Peña Gómez <b>Ana</b> & \"Cía\"");
}

TEST_F(ExportTest, AFailedWriteLeavesTheOldFileAsItWas) {
  std::string path = Write(ExportFormat::kXml);
  std::string before = ReadFile(path);
  std::string error;
  // A blank is not allowed in an XML name, so this is refused; the next export fails because its
  // folder does not exist.
  EXPECT_FALSE(WriteExport(table_, ExportFormat::kXml, path, {";", "bad root"}, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(WriteExport(table_, ExportFormat::kExcel, dir_ + "/no/such/folder/x.xlsx", {}, &error));
  EXPECT_EQ(ReadFile(path), before);
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_)) ++files;
  EXPECT_EQ(files, 1);  // no temporary file left behind
}

}  // namespace
}  // namespace kper::report
