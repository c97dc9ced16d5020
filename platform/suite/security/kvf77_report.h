// The security and utility library's report services: the output-device
// dialog, page counting, mailing a report and the export window.
//
//   KVF.PROCESO = "Kper:RptDOE";
//   O_GETDEV();                                   // "Dispositivo de Salida"
//   if (GLOBALREQUEST == 2 || CLIP(KVF.PROCESO.str()).empty()) return;   // cancelled
//   KVF.DESTINO;   // "Pantalla", "Disco", "Archivo", "MetaFile" or "Email", as written
//   KVF.GENPRINT;  // the printer chosen ("" the default one)
//   KVF.TMPFILE;   // the base name of the output files
//   KVF.NCOPIAS;   // 1 to 99
//
//   CONTEOPAGINAS("/tmp/kper-report-Ab12Cd/page0001.svg", 2, 1);   // recorded: RecordedPageCounts()
//   O_ENVIARMAIL(0, KVF.COMPANIA.str(), "", "", "", "/home/ana/DOC.wkv", "Kper:RptDOE", 1, "");
//   KVF77_WINEXPEXCEL(QHL, QDAT, Q, 0, "Reporte Documentacion Requerida", 0, std::nullopt, base_name);
//
// Mail is sent over SMTP with the settings of the section [Correo] of the
// suite's settings file (SetSuiteSettingsFile): Servidor, Puerto, Seguridad
// ("Ninguna", "STARTTLS" or "SSL"), Usuario, Remitente and ClaveArchivo, the
// file that holds the password (readable by its owner only; the password is
// never shown, logged or kept). The server's certificate is always verified,
// and a password is only ever sent over TLS.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/queue.h"
#include "platform/runtime/text.h"

namespace kper {

// ---- the output-device dialog

// The destinations, as KVF.DESTINO holds them.
inline constexpr const char* kDestinations[] = {"Pantalla", "Disco", "Archivo", "MetaFile", "Email"};

// "Dispositivo de Salida": the destination, the printer, the base name of the
// output files (through the file dialog, or typed) and the copies (1 to 99).
// Accepted, it leaves KVF.DESTINO, KVF.GENPRINT, KVF.TMPFILE and KVF.NCOPIAS
// and sets GLOBALREQUEST to 0; cancelled or closed, it sets GLOBALREQUEST to
// 2 and changes nothing else. A name longer than KVF.TMPFILE holds is
// refused, never cut; a file destination needs a name whose folder exists.
void O_GETDEV();

// ---- page counting

struct PageCountRecord {
  std::string file;
  long count = 0;   // pages of the report
  long number = 0;  // this page's number
  std::string user, process;
};
// Records that a report has page `number` of `count` in `file`.
void CONTEOPAGINAS(const std::string& file, long count, long number);
// Every page counted since the process started (or since the last clear).
std::vector<PageCountRecord> RecordedPageCounts();
void ClearPageCounts();

// ---- mail

// The settings file whose [Correo] section the mail reads (the host's);
// until it is set, "kper.ini" of the data folder.
void SetSuiteSettingsFile(const std::string& path);
std::string SuiteSettingsFile();

// Mails a report: reads the description file (its first line describes the
// layout, each further line names a page file), asks for the recipients and
// the subject in "Enviar por Correo", and sends one PDF of the pages. Every
// failure is told in a message and nothing is reported as sent; without a
// configured server it says so and sends nothing.
void O_ENVIARMAIL(int mode, const std::string& company, const std::string& to, const std::string& cc,
                  const std::string& subject, const std::string& description_file, const std::string& process,
                  int kind, const std::string& text);

// ---- the export window

// One column of an export.
struct QhlRow {
  short ID = 0;          // the column's number: its data is QDAT:C<ID>
  String<100> NOMBRE;    // title
  short LONGITUD = 0;    // length
  String<50> PICT;       // picture
};
// One parameter of an export.
struct FieldParRow {
  CString<200> FIELDPAR;
};
// One exported row: the columns' values, a date as its day number.
struct QdatRow {
  CString<256> C1, C2, C3, C4, C5, C6, C7, C8, C9, C10;
  CString<256> C11, C12, C13, C14, C15, C16, C17, C18, C19, C20;
  CString<256> C21, C22, C23, C24, C25, C26, C27, C28, C29, C30;
  CString<256> C31, C32, C33, C34, C35, C36, C37, C38, C39, C40;
  CString<256> C41, C42, C43, C44, C45, C46, C47, C48, C49, C50;
  CString<256> C51, C52, C53, C54, C55, C56, C57, C58, C59, C60;
  CString<256> C61, C62, C63, C64, C65, C66, C67, C68, C69, C70;
  CString<256> C71, C72, C73, C74, C75, C76, C77, C78, C79, C80;
  CString<256> C81, C82, C83, C84, C85, C86, C87, C88, C89, C90;
  CString<256> C91, C92, C93, C94, C95, C96, C97, C98, C99, C100;
  CString<256> C101, C102, C103, C104, C105, C106, C107, C108, C109, C110;
  CString<256> C111, C112, C113, C114, C115, C116, C117, C118, C119, C120;
  CString<256> C121, C122, C123, C124, C125, C126, C127, C128, C129, C130;
  CString<256> C131, C132, C133, C134, C135, C136, C137, C138, C139, C140;
};
using QhlQueue = Queue<QhlRow>;
using FieldParQueue = Queue<FieldParRow>;
using QdatQueue = Queue<QdatRow>;

// Column `n` (1 to 140) of a row.
CString<256>& QdatColumn(QdatRow& row, int n);
const CString<256>& QdatColumn(const QdatRow& row, int n);

// The export window: the formats offered by parameter 8 ("HTML|EXCEL|WORD|ASCII|XML|"),
// a file name proposed from `base_name` and the format's extension, and
// "Exportar", which writes the columns listed by parameter 1 ("1,2,3,") in
// that order with the separator of parameter 2 (ASCII), the language of
// parameter 3 and the XML root named by parameter 9. Parameters 4 to 7 and
// the two numbers are kept for the callers and change nothing here. A file
// written is told with its row count; a failure is told and the window stays.
void KVF77_WINEXPEXCEL(QhlQueue& columns, QdatQueue& data, FieldParQueue& parameters, int option1,
                       const std::string& title, int option2, const std::optional<std::string>& omitted,
                       const std::string& base_name);

}  // namespace kper
