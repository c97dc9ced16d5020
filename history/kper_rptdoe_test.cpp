// The required-documents report through the scripted display, on a fresh
// database: what it prints, each destination read back (SVG with libxml2,
// PDF with pdftotext and pdfinfo, the mail from an SMTP server on 127.0.0.1),
// the export, and the cancels that deliver nothing.
#include "history/kper_rptdoe.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/classlib/globals.h"
#include "platform/data/testing/test_database.h"
#include "platform/qt/qt_page_renderer.h"
#include "platform/report/page.h"
#include "platform/report/testing/read_back.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/paths.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77_report.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/suite/security/testing/smtp_server.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/documents.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/security_tables.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using testing::Node;
using testing::ReadFile;
using testing::XmlDocument;
using ui::ScriptedDisplay;

// XPath 1.0 matches unprefixed names only outside any namespace, so the page queries need this
// prefix: "//text" would find nothing in an SVG document, "//s:text" finds its texts.
const std::map<std::string, std::string> kSvg = {{"s", "http://www.w3.org/2000/svg"}};
constexpr const char* kProgress = "Generando Reportes...";
// The expected first line of a ".wkv" index, followed by one page path per line. Its first two AT
// numbers, 365 and 1406, are the left and top offsets the page assertions add to a field's own
// place.
constexpr const char* kLayoutLine = "#REPORT,AT(365,1406,8115,8677),PAPER(PAPER:LETTER)#DETAIL,AT(,,,354)";

// The texts of a page at one x, top to bottom.
std::vector<std::string> Column(const XmlDocument& svg, int x) {
  // The x is compared as exact text, so callers pass the page position: left offset plus the
  // field's place in its band. For the document codes that is 365 + 292, and the query becomes
  // //s:text[@x = '657'].
  return svg.Texts("//s:text[@x = '" + std::to_string(x) + "']");
}

// Each test starts with its own temporary folder, reset globals, a contract type, five catalogued
// documents and employee 0001 loaded in EMP. A test queues the clerk's answers on a
// ScriptedDisplay, runs KPER_RPTDOE, and then checks with Done() that the whole script was
// consumed.
class RptDoeTest : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // The last argument 0 keeps a platform already set in the environment; without one, Qt draws
    // offscreen and needs no screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    dir_ = std::filesystem::temp_directory_path() / "kper-rptdoe-XXXXXX";
    // mkdtemp replaces the XXXXXX inside dir_ itself, so this must come before any path is built
    // from dir_.
    ASSERT_TRUE(mkdtemp(dir_.data()));
    SetDataFolder(dir_);
    // No settings file exists at this point; only MailSettings writes one, so a test that doesn't
    // call it runs without a mail server.
    SetSuiteSettingsFile(dir_ + "/kper.ini");
    // The tests compare the recorded counts with exact numbers, one after a completed report and
    // none after cancelled ones, so counting must start from nothing.
    ClearPageCounts();
    GLOBALREQUEST = 0;
    testing::SecuritySetup().Admin("ADMIN");
    GLO.USUARIO = "ADMIN";
    GLO.EMPRESA = "Korvelan Demo S.A.";
    // The KVF fields are globals shared by the whole process, so a destination, file name or copy
    // count left by one test would otherwise reach the next.
    KVF.DESTINO = "";
    KVF.TMPFILE = "";
    KVF.NCOPIAS = 1;
    KVF.LOGO = "";
    KVF.SLCFONT = 0;
    KVF.LANDSCAPE = 0;

    CTB.Clear();
    CTB.TP_CONTR = "IND";
    CTB.DESCRIPCION = "Término indefinido";
    ASSERT_EQ(CTB.Insert(), 0) << CTB.FileError();
    const std::pair<const char*, const char*> documents[] = {
        {"01", "Fotocopia de la cédula"}, {"02", "Libreta militar"}, {"03", "Certificado de estudios"},
        {"04", "Examen médico de ingreso"}, {"05", "Hoja de vida"}};
    // The delivered rows hold only codes; the descriptions the report prints come from these
    // catalogue rows, so each code used for employee 0001 under IND has its entry here.
    for (const auto& [code, text] : documents) {
      DOC.Clear();
      DOC.DOCTO = code;
      DOC.DESCRIPCION = text;
      ASSERT_EQ(DOC.Insert(), 0) << DOC.FileError();
    }
    AddEmployee("0001", "PEÑA GÓMEZ", "José", "IND");
    // Delivered, not delivered and never confirmed, out of order; another
    // contract type's and another employee's rows stay out.
    AddDocument("0001", "IND", "03", "1");
    AddDocument("0001", "IND", "01", "0");
    // The blank state is a third value beside "0" and "1": it sorts first, prints as an unticked
    // box and leaves an empty value in the ".kvt" and the XML.
    AddDocument("0001", "IND", "04", " ");
    AddDocument("0001", "IND", "02", "1");
    AddDocument("0001", "IND", "05", "0");
    AddDocument("0001", "FIJ", "02", "0");
    AddDocument("0002", "IND", "01", "1");
    // The inserts leave the last added employee in the buffer and the report works on whoever is
    // in EMP, so the employee is read back last.
    LoadEmployee("0001");
  }
  void TearDown() override {
    // The renderer installed by the destinations test is a local of that test and is already
    // destroyed here; clearing the pointer keeps later code from using it.
    report::SetCurrentPageRenderer(nullptr);
    SetDataFolder("");
    SetSuiteSettingsFile("");
    std::filesystem::remove_all(dir_);
    DatabaseTest::TearDown();
  }

  // Clear() first, so that no field of the previous employee slips into the new row. A failing
  // ASSERT leaves only this helper, not the test that called it. The fixed seniority date is the
  // one expected in print as 07.03.2019.
  static void AddEmployee(const char* code, const char* surnames, const char* names, const char* contract) {
    EMP.Clear();
    EMP.EMPLEADO = code;
    EMP.APELLIDO = surnames;
    EMP.NOMBRE = names;
    EMP.TP_CONTR = contract;
    EMP.F_ANTIGUEDAD = FromCivil(2019, 3, 7);
    ASSERT_EQ(EMP.Insert(), 0) << EMP.FileError();
  }
  static void AddDocument(const char* employee, const char* contract, const char* document, const char* state) {
    DOE.Clear();
    DOE.EMPLEADO = employee;
    DOE.TP_CONTR = contract;
    DOE.DOCTO = document;
    DOE.ESTADO = state;
    ASSERT_EQ(DOE.Insert(), 0) << DOE.FileError();
  }
  static void LoadEmployee(const char* code) {
    EMP.Clear();
    EMP.EMPLEADO = code;
    ASSERT_EQ(EMP.TryFetch(EMP.EMPLLAVE), 0);
  }
  // The clerk's answer to the device dialog.
  void ChooseDevice(ScriptedDisplay& d, const std::string& destination, const std::string& base = "", int copies = 1) {
    // Nothing is shown yet: the answers are queued and played when the report opens its dialog, so
    // this must be called before KPER_RPTDOE. The destination completes the name of its option, as
    // in "?Destino:Disco".
    auto& w = d.In("Dispositivo de Salida");
    w.Choose("?Destino:" + destination);
    // Without a base name the file field is left as the dialog presents it, which suits
    // "Pantalla".
    if (!base.empty()) w.Type("?KVF:TMPFILE", base);
    w.Type("?KVF:NCOPIAS", std::to_string(copies)).Press("?Aceptar");
  }
  void MailSettings(int port) {
    // The stream is a temporary, closed at the end of the statement, so the settings are complete
    // on disk before the report reads them. Each call replaces the whole file.
    std::ofstream(dir_ + "/kper.ini") << "[Correo]\nServidor=127.0.0.1\nPuerto=" << port
                                      << "\nSeguridad=Ninguna\nRemitente=nomina@example.co\n";
  }
  std::vector<std::string> FilesInDir() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    // Directory iteration has no defined order; sorting lets two listings be compared for
    // equality.
    std::sort(out.begin(), out.end());
    return out;
  }

  std::string dir_;
};

TEST_F(RptDoeTest, PrintsTheEmployeesDocumentsByStateThenCodeAndExportsThem) {
  ScriptedDisplay d;
  ChooseDevice(d, "Pantalla");
  d.PreviewItem("Exportacion");
  d.In("Exportar").Choose("?Formato", "XML").Press("?Exportar");
  // The message is matched with its row count and full path: 5 is the number of 0001's IND rows,
  // out of the seven inserted.
  d.AnswerMessage(ui::kButtonOk, "Se exportaron 5 filas a " + dir_ + "/Kper_RptDOE.xml");
  d.PreviewClose();
  KPER_RPTDOE();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);
  ASSERT_EQ(d.previews().size(), 2u);  // shown again after the export
  const ui::Preview& shown = d.previews()[0].shown;
  EXPECT_EQ(shown.items, std::vector<std::string>{"Exportacion"});
  EXPECT_TRUE(shown.maximized);
  EXPECT_TRUE(shown.print_file.empty());
  ASSERT_EQ(shown.pages.size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(shown.pages[0]));  // the page list is freed

  // The page is parsed from the contents the display kept, because the page file itself no longer
  // exists once the report returns.
  XmlDocument svg = XmlDocument::Parse(d.previews()[0].page_contents[0], kSvg);
  // The blank state first, as both databases order it, then "0" before "1", each by code.
  EXPECT_EQ(Column(svg, 365 + 292), (std::vector<std::string>{"04", "01", "05", "02", "03"}));
  EXPECT_EQ(Column(svg, 365 + 1667), (std::vector<std::string>{"Examen médico de ingreso", "Fotocopia de la cédula",
                                                                "Hoja de vida", "Libreta militar",
                                                                "Certificado de estudios"}));
  std::vector<std::string> ticks;
  // Every group on the page is collected, so the check also fails if a group other than the five
  // tick boxes appears.
  for (const Node& g : svg.Select("//s:g")) ticks.push_back(g.at("class"));
  EXPECT_EQ(ticks, (std::vector<std::string>{"check-off", "check-off", "check-off", "check-on", "check-on"}));
  // The header, the employee's line and the title band at their places.
  EXPECT_EQ(Column(svg, 365 + 6958), std::vector<std::string>{"Página  1"});
  EXPECT_EQ(Column(svg, 365 + 917), std::vector<std::string>{"Korvelan Demo S.A."});
  EXPECT_EQ(Column(svg, 365 + 3042), std::vector<std::string>{"IND Término indefinido"});
  EXPECT_EQ(Column(svg, 365 + 7042), std::vector<std::string>{FORMAT(TODAY(), "@d6.")});
  EXPECT_EQ(Column(svg, 365 + 2292), std::vector<std::string>{"ADMIN"});
  // The node is selected rather than its text alone, because its weight and its y are checked too.
  auto name = svg.Select("//s:text[@x = '" + std::to_string(365 + 1854) + "']");
  ASSERT_EQ(name.size(), 1u);
  EXPECT_EQ(name[0].at(""), "PEÑA GÓMEZ José");
  EXPECT_EQ(name[0].at("font-weight"), "bold");
  // An SVG text's y is its baseline, not its top: page offset 1406, plus 42 for the field's place,
  // plus the ascent of the default font.
  EXPECT_EQ(std::stoi(name[0].at("y")), 1406 + 42 + report::Ascent(report::Font{}));
  EXPECT_EQ(Column(svg, 365 + 5583), std::vector<std::string>{"07.03.2019"});
  EXPECT_EQ(Column(svg, 365 + 4656), std::vector<std::string>{"Cumplido ?"});
  EXPECT_TRUE(svg.Select("//s:image").empty());  // no TAREMO.JPG in the data folder

  XmlDocument xml = XmlDocument::Parse(ReadFile(dir_ + "/Kper_RptDOE.xml"));
  auto rows = xml.Select("/REPORT/FILA");
  ASSERT_EQ(rows.size(), 5u);
  // XPath counts from 1, so FILA[1] is the first printed row, document 04. The employee's code,
  // name and date are repeated in the row, and its last value, the blank state, comes out empty.
  auto first = xml.Texts("/REPORT/FILA[1]/CAMPO");
  EXPECT_EQ(first, (std::vector<std::string>{"0001", "PEÑA GÓMEZ José", "07.03.2019", "04", "Examen médico de ingreso",
                                             ""}));
  // The preview was shown twice, but the report is counted once.
  EXPECT_EQ(RecordedPageCounts().size(), 1u);
}

TEST_F(RptDoeTest, AnEmployeeWithoutDocumentsGetsHisHeaderAndALongNameIsCut) {
  // The full name has 56 characters; the printed one ends after "FERNANDA", at 44, with no part of
  // "DEL" left over.
  AddEmployee("0003", "DE LA TORRE VALENCIA-ARBELÁEZ", "MARÍA FERNANDA DEL SOCORRO", "IND");
  LoadEmployee("0003");
  ScriptedDisplay d;
  ChooseDevice(d, "Pantalla");
  d.PreviewItem("Exportacion");
  d.In("Exportar").Choose("?Formato", "XML").Press("?Exportar");
  // With no rows the message gives no path, yet the XML file is still written, with a REPORT that
  // holds no FILA.
  d.AnswerMessage(ui::kButtonOk, "Se exportaron 0 filas");
  d.PreviewClose();
  KPER_RPTDOE();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(d.previews().size(), 2u);
  XmlDocument svg = XmlDocument::Parse(d.previews()[0].page_contents[0], kSvg);
  EXPECT_EQ(Column(svg, 365 + 260), std::vector<std::string>{"0003"});
  EXPECT_EQ(Column(svg, 365 + 1854), std::vector<std::string>{"DE LA TORRE VALENCIA-ARBELÁEZ MARÍA FERNANDA"});
  EXPECT_EQ(Column(svg, 365 + 313), std::vector<std::string>{"Documento"});
  // The title band is printed above, but no document code appears under it.
  EXPECT_TRUE(Column(svg, 365 + 292).empty());
  EXPECT_TRUE(XmlDocument::Parse(ReadFile(dir_ + "/Kper_RptDOE.xml")).Select("/REPORT/FILA").empty());
}

TEST_F(RptDoeTest, EachDestinationDeliversItsOutput) {
  ui::QtPageRenderer renderer;
  // The PDF and mail steps below need real page drawing, so a Qt renderer is installed for this
  // test; TearDown removes it.
  report::SetCurrentPageRenderer(&renderer);
  std::string base = dir_ + "/DOC";

  {
    SCOPED_TRACE("Disco: printing from the preview writes the PDF");
    ScriptedDisplay d;
    ChooseDevice(d, "Disco", base + ".pdf", 2);
    d.PreviewPrint();
    d.PreviewClose();
    KPER_RPTDOE();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(d.previews()[0].shown.print_file, base + ".pdf");
    std::string info = testing::RunProgram({"pdfinfo", base + ".pdf"});
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;  // two copies of one page
    std::string text = testing::RunProgram({"pdftotext", "-layout", base + ".pdf", "-"});
    EXPECT_NE(text.find("Documentación Requerida"), std::string::npos) << text;
    EXPECT_NE(text.find("PEÑA GÓMEZ José"), std::string::npos) << text;
    EXPECT_NE(text.find("Examen médico de ingreso"), std::string::npos) << text;
    // Setting KPER_RPTDOE_PDF to a path keeps a copy for looking at. copy_file throws if that path
    // already exists, so name a new file.
    if (const char* look = std::getenv("KPER_RPTDOE_PDF")) std::filesystem::copy_file(base + ".pdf", look);
    // The next block asserts that this same PDF does not exist, which would mean nothing if this
    // one stayed.
    std::filesystem::remove(base + ".pdf");
  }
  {
    SCOPED_TRACE("disco in lower case is the preview with its printer");
    ScriptedDisplay d;
    // ChooseDevice would build an option name from the word, so the destination is entered
    // directly in its field to keep the lower case.
    d.In("Dispositivo de Salida").Choose("?KVF:DESTINO", "disco").Type("?KVF:TMPFILE", base + ".pdf").Press("?Aceptar");
    d.PreviewClose();
    KPER_RPTDOE();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(KVF.DESTINO.str(), "disco");
    ASSERT_EQ(d.previews().size(), 1u);
    EXPECT_TRUE(d.previews()[0].shown.print_file.empty());
    EXPECT_FALSE(std::filesystem::exists(base + ".pdf"));
  }
  {
    SCOPED_TRACE("Archivo: the .kvt lines");
    ScriptedDisplay d;
    ChooseDevice(d, "Archivo", base);
    d.PreviewClose();
    KPER_RPTDOE();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(ReadFile(base + ".kvt"),
              "Cumplido ?,,Documento,04,Descripcion,Examen médico de ingreso,\n"
              "Cumplido ?,0,Documento,01,Descripcion,Fotocopia de la cédula,\n"
              "Cumplido ?,0,Documento,05,Descripcion,Hoja de vida,\n"
              "Cumplido ?,1,Documento,02,Descripcion,Libreta militar,\n"
              "Cumplido ?,1,Documento,03,Descripcion,Certificado de estudios,\n");
  }
  {
    SCOPED_TRACE("MetaFile: the page files and their index");
    ScriptedDisplay d;
    ChooseDevice(d, "MetaFile", base);
    d.PreviewClose();
    KPER_RPTDOE();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    // The index lists one page only: the base name, a three-digit page number and ".svg", giving
    // DOC001.svg.
    EXPECT_EQ(ReadFile(base + ".wkv"), std::string(kLayoutLine) + "\n" + base + "001.svg\n");
    XmlDocument page = XmlDocument::Parse(ReadFile(base + "001.svg"), kSvg);
    EXPECT_EQ(Column(page, 365 + 292).size(), 5u);
  }
  {
    SCOPED_TRACE("Email: the pages mailed to the server");
    testing::SmtpServer server;
    // The port is the one the server got, so the server must be created before the settings are
    // written.
    MailSettings(server.port());
    ScriptedDisplay d;
    ChooseDevice(d, "Email", dir_ + "/MAIL");
    d.In("Enviar por Correo").Type("?Para", "ana@example.co").Press("?Enviar");
    d.AnswerMessage(ui::kButtonOk, "El reporte se envió a ana@example.co");
    d.PreviewClose();
    KPER_RPTDOE();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    // The message must have reached the server before messages()[0] is read.
    ASSERT_TRUE(server.WaitForMessages(1));
    std::string pdf = testing::MimePart(server.messages()[0].data, "application/pdf");
    std::ofstream(dir_ + "/received.pdf", std::ios::binary) << pdf;
    std::string text = testing::RunProgram({"pdftotext", dir_ + "/received.pdf", "-"});
    EXPECT_NE(text.find("Libreta militar"), std::string::npos) << text;
    EXPECT_EQ(ReadFile(dir_ + "/MAIL.wkv"), std::string(kLayoutLine) + "\n" + dir_ + "/MAIL001.svg\n");
  }
  {
    SCOPED_TRACE("Email without a server: told, nothing sent");
    // Without the settings file no mail server is configured, which is the case tested here.
    std::filesystem::remove(dir_ + "/kper.ini");
    ScriptedDisplay d;
    ChooseDevice(d, "Email", dir_ + "/MAIL");
    d.AnswerMessage(ui::kButtonOk, "No está configurado el servidor de correo");
    d.PreviewClose();
    KPER_RPTDOE();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

TEST_F(RptDoeTest, ACancelledReportWritesAndMailsNothing) {
  std::string base = dir_ + "/DOC";
  // An earlier file under the target's name shows that a cancel neither replaces nor truncates it.
  std::ofstream(base + ".kvt") << "an earlier report\n";
  testing::SmtpServer server;
  // Mail is fully configured with a listening server, so an empty mailbox at the end results from
  // the cancel and not from missing settings.
  MailSettings(server.port());
  // Taken after the settings and the earlier ".kvt" are written, so both belong to the listing
  // each case must leave unchanged.
  std::vector<std::string> before = FilesInDir();
  struct Case {
    const char* name;
    std::function<void(ScriptedDisplay&)> script;
  } cases[] = {
      {"the device dialog", [&](ScriptedDisplay& d) { d.In("Dispositivo de Salida").Press("?Cancelar"); }},
      {"the progress window, Archivo",
       [&](ScriptedDisplay& d) {
         ChooseDevice(d, "Archivo", base);
         d.In(kProgress).Press("?Progress:Cancel");
       }},
      {"the progress window, Email",
       [&](ScriptedDisplay& d) {
         ChooseDevice(d, "Email", base);
         d.In(kProgress).Press("?Progress:Cancel");
       }},
      {"the progress window closed",
       [&](ScriptedDisplay& d) {
         ChooseDevice(d, "MetaFile", base);
         d.In(kProgress).Close();
       }},
  };
  // The cases share one folder and one server, so anything a case leaves behind also fails the
  // cases after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedDisplay d;
    c.script(d);
    KPER_RPTDOE();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
    EXPECT_TRUE(d.previews().empty());
    EXPECT_EQ(FilesInDir(), before);
    EXPECT_EQ(ReadFile(base + ".kvt"), "an earlier report\n");
  }
  // Checked once after the loop, this covers all four cancels together.
  EXPECT_TRUE(RecordedPageCounts().empty());
  EXPECT_FALSE(server.WaitForMessages(1, 1));
}

TEST_F(RptDoeTest, RightsControlRightsAndAltF11Only) {
  // LUIS gets no grant for Kper:RptDOE. The device dialog is still answered first; the refusal
  // comes after it and ends as a cancelled report.
  testing::SecuritySetup().User("LUIS");
  ScriptedDisplay d;
  ChooseDevice(d, "Pantalla");
  KPER_RPTDOE();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  ASSERT_EQ(d.windows().size(), 1u);  // the progress window never opened

  // The control rights reach the progress window's Cancel.
  testing::SecuritySetup().User("EVA", "G1").Grant("Kper:RptDOE", 0, 0, 0, 1).ControlRight(
      "Kper:RptDOE", "?Progress:Cancel", "G1", "1 ");
  ScriptedDisplay c;
  ChooseDevice(c, "Pantalla");
  c.In(kProgress).ExpectState("?Progress:Cancel", "hidden");
  c.PreviewClose();
  KPER_RPTDOE();
  EXPECT_TRUE(c.Done()) << c.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCompleted);

  // The rights setups above changed the current user, so ADMIN is logged in again before the keys
  // are tried.
  testing::SecuritySetup().LogIn("ADMIN");
  ScriptedDisplay e;
  ChooseDevice(e, "Pantalla");
  // Both keys are pressed but only one message is scripted, so the answer below belongs to Alt+F11
  // alone.
  e.In(kProgress).Key(ui::kAltF12).Key(ui::kAltF11);
  e.AnswerMessage(ui::kButtonOk, "Kper_RptDOE");  // Alt+F11's service; Alt+F12 asks nothing
  e.PreviewClose();
  KPER_RPTDOE();
  EXPECT_TRUE(e.Done()) << e.Remaining();
}

}  // namespace
}  // namespace kper
