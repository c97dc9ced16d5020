// The report services through the scripted display: the device dialog, the
// page count, the export window and the mail (to an SMTP server on 127.0.0.1
// run by the test, the PDF read back with poppler's pdftotext).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/classlib/globals.h"
#include "platform/qt/qt_page_renderer.h"
#include "platform/report/report.h"
#include "platform/report/testing/read_back.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/paths.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77_report.h"
#include "platform/suite/security/testing/smtp_server.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using testing::ReadFile;
using ui::ScriptedDisplay;

// Fixture that gives each test its own temporary folder, used as the data folder and as the home
// of the kper.ini the mail reads. Tests queue the clerk's steps on a ScriptedDisplay first, then
// call the service; Done() then proves that every queued step was used, and Remaining() tells
// which were not.
class ReportServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a platform already set in the environment; otherwise Qt draws without a
    // screen.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // mkdtemp needs the six trailing X characters and replaces them in place, so from the next
    // line on dir_ holds the real folder name.
    dir_ = std::filesystem::temp_directory_path() / "kper-kvf77-report-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir_.data()));
    // Runs before the assignments to KVF and GLOBALREQUEST below, which set the starting values
    // the tests rely on.
    ResetGlobals();
    SetDataFolder(dir_);
    SetSuiteSettingsFile(dir_ + "/kper.ini");
    KVF.USUARIO = "ANA";
    KVF.PROCESO = "Kper:RptDOE";
    GLOBALREQUEST = 2;  // left by an earlier window: an accepted dialog must not read as cancelled
    ClearPageCounts();
  }
  // The two path settings belong to the process, not the fixture, so they are replaced before the
  // folder they point into is deleted.
  void TearDown() override {
    SetDataFolder("");
    SetSuiteSettingsFile("");
    std::filesystem::remove_all(dir_);
  }
  // The temporary stream closes at the end of its statement, so chmod acts on a finished file.
  // chmod sets the mode exactly, whatever the umask, which the password-file case depends on.
  void WriteFile(const std::string& name, const std::string& text, int mode = 0600) {
    std::ofstream(dir_ + "/" + name) << text;
    chmod((dir_ + "/" + name).c_str(), static_cast<mode_t>(mode));
  }
  std::string dir_;
};

TEST_F(ReportServicesTest, DeviceDialogLeavesTheChoiceOrCancels) {
  {
    ScriptedDisplay d;
    d.In("Dispositivo de Salida")
        .Choose("?Destino:MetaFile")
        .Type("?KVF:TMPFILE", dir_ + "/DOC")
        .Type("?KVF:NCOPIAS", "3")
        .Press("?Aceptar");
    O_GETDEV();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(GLOBALREQUEST, 0);
    EXPECT_EQ(KVF.DESTINO.str(), "MetaFile");
    EXPECT_EQ(KVF.TMPFILE.str(), dir_ + "/DOC");
    EXPECT_EQ(KVF.NCOPIAS, 3);
    // The destinations as written.
    std::vector<std::string> radios;
    // Order counts as well as wording, since the radio texts are gathered in the order the window
    // lists them.
    for (const auto& c : d.windows()[0].controls)
      if (c.kind == "radio") radios.push_back(c.text);
    EXPECT_EQ(radios, (std::vector<std::string>{"Pantalla", "Disco", "Archivo", "MetaFile", "Email"}));
  }
  {
    // Refused entries keep the dialog open; Cancel then leaves everything as it was.
    ScriptedDisplay d;
    // Each step breaks one rule: 0 copies is below 1, then 2 copies pass but the folder is
    // missing, then the folder exists but 250 more characters do not fit. Archivo, chosen once,
    // stays selected and is what makes the folder matter.
    d.In("Dispositivo de Salida").Choose("?Destino:Archivo").Type("?KVF:NCOPIAS", "0").Press("?Aceptar");
    d.AnswerMessage(ui::kButtonOk, "copias va de 1 a 99");
    d.In("Dispositivo de Salida").Type("?KVF:NCOPIAS", "2").Type("?KVF:TMPFILE", dir_ + "/no/such/DOC").Press("?Aceptar");
    d.AnswerMessage(ui::kButtonOk, "No existe la carpeta");
    d.In("Dispositivo de Salida").Type("?KVF:TMPFILE", dir_ + "/" + std::string(250, 'x')).Press("?Aceptar");
    d.AnswerMessage(ui::kButtonOk, "demasiado largo");
    d.In("Dispositivo de Salida").Press("?Cancelar");
    O_GETDEV();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(GLOBALREQUEST, 2);
    // MetaFile and 3 come from the accepted dialog above. The cancelled one held Archivo and 2, so
    // these values show that entries reach KVF only on acceptance.
    EXPECT_EQ(KVF.DESTINO.str(), "MetaFile");
    EXPECT_EQ(KVF.NCOPIAS, 3);
  }
}

TEST_F(ReportServicesTest, PagesAreCounted) {
  CONTEOPAGINAS("/tmp/p1.svg", 2, 1);
  CONTEOPAGINAS("/tmp/p2.svg", 2, 2);
  // Exactly two records are expected because SetUp cleared the list, which otherwise lasts as long
  // as the process.
  auto counts = RecordedPageCounts();
  ASSERT_EQ(counts.size(), 2u);
  EXPECT_EQ(counts[1].file, "/tmp/p2.svg");
  EXPECT_EQ(counts[1].count, 2);
  EXPECT_EQ(counts[1].number, 2);
  EXPECT_EQ(counts[1].user, "ANA");
  EXPECT_EQ(counts[1].process, "Kper:RptDOE");
}

TEST_F(ReportServicesTest, ExportWritesTheChosenFormatWithTheListedColumns) {
  QhlQueue qhl;
  const char* titles[] = {"CODIGO DE EMPLEADO", "NOMBRE", "FECHA  ANTIGüEDAD"};
  const char* pictures[] = {"@s20", "@s45", "@d6."};
  // The queue's own fields are its row buffer: they are filled, then Add appends them. IDs 1 to 3
  // tie the titles to C1, C2 and C3 of the data row.
  for (short i = 1; i <= 3; ++i) {
    qhl.ID = i;
    qhl.NOMBRE = titles[i - 1];
    qhl.PICT = pictures[i - 1];
    qhl.LONGITUD = 100;
    qhl.Add();
  }
  QdatQueue qdat;
  qdat.C1 = "0001";
  qdat.C2 = "Peña <Ana>";
  // Dates travel as day numbers; the picture @d6. of column 3 turns this one into 07.03.2019 in
  // the output.
  qdat.C3 = std::to_string(FromCivil(2019, 3, 7).day_number());
  qdat.Add();
  FieldParQueue q;
  // Parameters go by position, so the unused ones must still be added. Here the first lists the
  // columns, the eighth the formats and the ninth the XML root.
  for (const char* p : {"3,1,", ";", "Spanish", "", "1", "", "6", "HTML|EXCEL|WORD|ASCII|XML|", "FILAS"}) {
    q.FIELDPAR = p;
    q.Add();
  }
  std::string base = dir_ + "/Kper_RptDOE";
  ScriptedDisplay d;
  // HTML is first in the format list, so its extension is proposed at the start; choosing XML must
  // change the proposed name too.
  d.In("Exportar").Expect("?Archivo", base + ".html").Choose("?Formato", "XML").Expect("?Archivo", base + ".xml").Press("?Exportar");
  d.AnswerMessage(ui::kButtonOk, "Se exportaron 1 filas a " + base + ".xml");
  KVF77_WINEXPEXCEL(qhl, qdat, q, 0, "Reporte Documentacion Requerida", 0, std::nullopt, base);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  testing::XmlDocument xml = testing::XmlDocument::Parse(ReadFile(base + ".xml"));
  auto fields = xml.Select("/FILAS/FILA/CAMPO");
  // "3,1," gives C3 then C1. Column 2 is left out, and the trailing comma adds no empty third
  // field.
  ASSERT_EQ(fields.size(), 2u);  // the columns of parameter 1, in its order
  EXPECT_EQ(fields[0].at("nombre"), "FECHA  ANTIGüEDAD");
  EXPECT_EQ(fields[0].at(""), "07.03.2019");
  EXPECT_EQ(fields[1].at(""), "0001");
}

// Two page files and their description, as the report leaves them.
std::string WritePagesAndDescription(const std::string& dir) {
  // The field is bound to this variable, not to a copy of its text, so changing it before each
  // Print changes what the band shows.
  static std::string name;
  report::Report r;
  // The band is tall enough that two of them do not share a page: two prints give the two pages
  // counted in the PDF later.
  report::Band& b = r.AddDetail(6000);
  b.Field(500, 500, name, "@s45");
  r.Open();
  for (const char* n : {"Peña Gómez Ana", "Ruiz Luis"}) {
    name = n;
    r.Print(b);
  }
  std::string error;
  auto pages = r.Close(&error);
  EXPECT_TRUE(pages) << error;
  std::string index = "#REPORT,AT(365,1406,8115,8677),PAPER(PAPER:LETTER)#DETAIL,AT(,,,354)\n";
  // Pages are copied as DOC001.svg and DOC002.svg into the test folder, so the files named in the
  // description last until TearDown.
  for (std::size_t i = 0; i < pages->files().size(); ++i) {
    std::string copy = dir + "/DOC00" + std::to_string(i + 1) + ".svg";
    std::filesystem::copy_file(pages->files()[i], copy);
    index += copy + "\n";
  }
  std::ofstream(dir + "/DOC.wkv") << index;
  return dir + "/DOC.wkv";
}

TEST_F(ReportServicesTest, MailSendsOnePdfOfThePagesToTheLocalServer) {
  ui::QtPageRenderer renderer;
  // Registered by pointer to a local object, so it is unregistered at the end of the test, before
  // the renderer is destroyed.
  report::SetCurrentPageRenderer(&renderer);
  testing::SmtpServer server;
  ASSERT_GT(server.port(), 0);
  // No Usuario means no password is needed, which is why Seguridad=Ninguna is accepted here. The
  // port is the one the test server obtained.
  WriteFile("kper.ini", "[Correo]\nServidor=127.0.0.1\nPuerto=" + std::to_string(server.port()) +
                            "\nSeguridad=Ninguna\nRemitente=nomina@example.co\n");
  std::string wkv = WritePagesAndDescription(dir_);
  ScriptedDisplay d;
  d.In("Enviar por Correo")
      .Type("?Para", "ana@example.co; luis@example.co")
      .Type("?CC", "jefe@example.co")
      .Type("?Asunto", "Documentación Requerida")
      .Press("?Enviar");
  d.AnswerMessage(ui::kButtonOk, "El reporte se envió a ana@example.co");
  O_ENVIARMAIL(0, "01", "", "", "", wkv, "Kper:RptDOE", 1, "");
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // The server receives apart from the test, so the message is awaited before it is read.
  ASSERT_TRUE(server.WaitForMessages(1));
  auto m = server.messages()[0];
  EXPECT_EQ(m.from, "nomina@example.co");
  // The semicolon list is split into two recipients and the CC follows them; the To header joins
  // only the first two, with a comma.
  EXPECT_EQ(m.recipients, (std::vector<std::string>{"ana@example.co", "luis@example.co", "jefe@example.co"}));
  EXPECT_EQ(testing::MailHeader(m.data, "To"), "ana@example.co, luis@example.co");
  // The ó is not ASCII, so the subject must travel as a base64 encoded word.
  EXPECT_EQ(testing::MailHeader(m.data, "Subject"), "=?UTF-8?B?RG9jdW1lbnRhY2nDs24gUmVxdWVyaWRh?=");
  std::string pdf = testing::MimePart(m.data, "application/pdf");
  ASSERT_FALSE(pdf.empty());
  std::ofstream(dir_ + "/received.pdf", std::ios::binary) << pdf;
  std::string text = testing::RunProgram({"pdftotext", dir_ + "/received.pdf", "-"});
  EXPECT_NE(text.find("Peña Gómez Ana"), std::string::npos) << text;
  EXPECT_NE(text.find("Ruiz Luis"), std::string::npos) << text;
  EXPECT_NE(testing::RunProgram({"pdfinfo", dir_ + "/received.pdf"}).find("Pages:           2"), std::string::npos);
  report::SetCurrentPageRenderer(nullptr);
}

TEST_F(ReportServicesTest, MailRefusesWhatCannotBeSentSafelyAndSendsNothing) {
  ui::QtPageRenderer renderer;
  report::SetCurrentPageRenderer(&renderer);
  testing::SmtpServer server;
  std::string wkv = WritePagesAndDescription(dir_);
  std::string correo = "[Correo]\nServidor=127.0.0.1\nPuerto=" + std::to_string(server.port()) +
                       "\nRemitente=nomina@example.co\n";
  // Each case pairs settings and a password-file mode with part of the message expected. Only the
  // last names the file clave, whose mode 0644 lets others read it.
  struct Case {
    const char* name;
    std::string settings;
    int password_mode;
    const char* message;
  } cases[] = {
      {"no server", "[KPER]\nAplicacion=NOMINA\n", 0600, "No está configurado el servidor de correo (sección [Correo] del archivo de configuración)."},
      {"a password in clear", correo + "Usuario=nomina\nSeguridad=Ninguna\n", 0600, "STARTTLS o SSL"},
      {"a password others read", correo + "Usuario=nomina\nSeguridad=STARTTLS\nClaveArchivo=" + dir_ + "/clave\n", 0644,
       "chmod 600"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile("kper.ini", c.settings);
    WriteFile("clave", "secreto\n", c.password_mode);
    ScriptedDisplay d;
    // No "Enviar por Correo" step is queued, so the refusal must come before the dialog opens.
    d.AnswerMessage(ui::kButtonOk, c.message);
    O_ENVIARMAIL(0, "01", "", "", "", wkv, "Kper:RptDOE", 1, "");
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(d.messages()[0].text.find("secreto"), std::string::npos);
  }
  // The clerk's refused address keeps the dialog open; Cancel sends nothing.
  WriteFile("kper.ini", correo);
  ScriptedDisplay d;
  // The line break is refused on entry, before Enviar is pressed. Next, one bad address, "otro",
  // refuses the whole list although the first is valid.
  d.In("Enviar por Correo").Type("?Para", "ana@example.co\r\nBcc: otro@example.co");
  d.AnswerMessage(ui::kButtonOk, "caracteres de control");  // the entry takes no header of its own
  d.In("Enviar por Correo").Type("?Para", "ana@example.co, otro").Press("?Enviar");
  d.AnswerMessage(ui::kButtonOk, "no es válida");
  d.In("Enviar por Correo").Press("?Cancelar");
  O_ENVIARMAIL(0, "01", "", "", "", wkv, "Kper:RptDOE", 1, "");
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // The same server runs for the whole test, so this covers the three refused cases as well as the
  // cancelled dialog.
  EXPECT_FALSE(server.WaitForMessages(1, 1));
  report::SetCurrentPageRenderer(nullptr);
}

}  // namespace
}  // namespace kper
