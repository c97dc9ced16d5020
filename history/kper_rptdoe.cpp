// KPER:RPTDOE, the required-documents report of the current employee.
#include "history/kper_rptdoe.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "frame/exports.h"
#include "frame/kper_init.h"
#include "frame/module_globals.h"
#include "frame/procedure_frame.h"
#include "platform/classlib/print_preview.h"
#include "platform/classlib/process.h"
#include "platform/classlib/report_manager.h"
#include "platform/data/view.h"
#include "platform/report/files.h"
#include "platform/report/page_renderer.h"
#include "platform/report/report.h"
#include "platform/runtime/ascii_file.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/queue.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/security/kvf77_report.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/documents.h"
#include "platform/suite/tables/emp.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/message.h"

namespace kper {
namespace {

// Serves as the rights name, the process name in KVF, the preview's name and, with its colon
// replaced, the export's file name.
constexpr const char* kSecurityName = "Kper:RptDOE";
// First line of the ".wkv" index. It repeats the detail area and the 354 height of the document
// band from DeclareLayout, so a change to either belongs in both places.
constexpr const char* kLayoutLine = "#REPORT,AT(365,1406,8115,8677),PAPER(PAPER:LETTER)#DETAIL,AT(,,,354)";

// A page file of the report, in page order.
struct PreviewFileRow {
  std::string NAME;  // the whole path: a cut name would name another file
};

// A value of the ".kvt" line: quoted when it holds a comma or a quote.
std::string KvtValue(const std::string& v) {
  // A value without a comma or quote passes as it is. Otherwise it is wrapped in quotes and its
  // own quotes are doubled: Carta "A", copia becomes "Carta ""A"", copia".
  if (v.find(',') == std::string::npos && v.find('"') == std::string::npos) return v;
  return "\"" + Replace(v, "\"", "\"\"") + "\"";
}

// Declared ahead because EmployeeProcess keeps a reference to the report, while RptDoe holds an
// EmployeeProcess by value. TakeRecord is defined below both, where RptDoe is complete.
class RptDoe;

// The report's process: each employee record read (one) prints his documents.
class EmployeeProcess : public classlib::ProcessClass {
 public:
  explicit EmployeeProcess(RptDoe& report) : report_(report) {}
  int TakeRecord() override;

 private:
  RptDoe& report_;
};

// One run of the report. Init settles the destination, opens everything and starts the manager;
// timer events then drive the manager, and the process hands the employee's record to
// LoadRequiredDocuments, which prints the bands and gathers the export and text rows. Kill ends
// the run through EndReport, which delivers the files, shows the preview and frees the pages. The
// table buffers EMP, CTB, DOC and DOE carry the data between these steps, so a band must be
// printed while they hold its row.
class RptDoe : public ProcedureFrame {
 public:
  RptDoe() : ProcedureFrame(window_), view_(EMP), process_(*this) {
    progress_ = classlib::AddProgressWindow(window_);
    SecurityName = kSecurityName;
    Kind = WindowKind::kWindow;
    UseTable(CTB);
    UseTable(DOC);
    UseTable(DOE);
    Controls = {"?Progress:Cancel"};
    CancelButton = progress_.cancel;
    // Called from the body, when LOC_TITULO and LOC_NOMBRE already exist, since the layout is
    // bound to them.
    DeclareLayout();
  }

  using ProcedureFrame::Run;

  int Init() override;
  int Kill() override;
  int TakeWindowEvent() override;
  int TakeAccepted() override;

  // ---- routines
  void LoadRequiredDocuments();
  void AddExportRow();
  void DeliverReport(const std::vector<std::string>& pages);
  void ExportReportColumns();

 private:
  void DeclareLayout();
  void ApplyUserSettings();
  bool OpenTextFile();
  void AppendTextLine();
  void FinishTextFile(bool completed);
  void EndReport();
  [[nodiscard]] bool IsDestination(const char* name) const { return UPPER(destination_) == UPPER(name); }

  ui::Window window_;
  classlib::ProgressControls progress_;
  report::Report report_;
  report::Control* logo_ = nullptr;
  report::Band* title_band_ = nullptr;
  report::Band* document_band_ = nullptr;
  data::View view_;
  EmployeeProcess process_;
  classlib::ReportManager manager_;
  classlib::PrintPreviewClass preview_;

  // ---- local data of one run
  String<60> LOC_TITULO;
  String<45> LOC_NOMBRE;
  std::string statement_;           // the selection of DOE
  int counter_ = 0;                 // the progress counter, 0 to 99
  Queue<PreviewFileRow> MYPREVIEWFILENAME;
  QhlQueue QHL;
  FieldParQueue Q;
  // Filled while the report runs and read when the clerk picks "Exportacion" in the preview, so it
  // has to last until the preview closes.
  QdatQueue QDAT;
  String<100> export_title_;
  std::string destination_;         // KVF.DESTINO without trailing blanks
  std::string text_file_;           // "Archivo": the temporary the ".kvt" is written to
  // Holds a value only while the text file is open; AppendTextLine does nothing without it.
  std::optional<AsciiFile> ASC4;
  // Set by the first failed write. Later lines are then skipped and FinishTextFile removes the
  // temporary instead of renaming it.
  bool text_failed_ = false;
  bool started_ = false;            // the report's run began (the progress window opened)
};

int EmployeeProcess::TakeRecord() {
  report_.LoadRequiredDocuments();
  return kLevelBenign;
}

// Ties the bands to buffers and local fields rather than to values. Whatever a band shows must
// therefore be loaded before that band is printed.
void RptDoe::DeclareLayout() {
  report_.SetDetailArea({365, 1406, 8115, 8677});
  report::Band& h = report_.PageHeader({365, 271, 8115, 1104});
  logo_ = &h.Image(31, 10, 781, 740, "TAREMO.JPG");
  h.Field(917, 10, GLO.EMPRESA, "@s100").SetSize(10).SetBold();
  h.PageNumber(6958, 21, "Página  ");
  h.Text(979, 281, "Sistema - Korvelan");
  h.Text(3010, 281, "Documentación Requerida").SetSize(9).SetBold();
  h.Text(6615, 281, "Fecha :");
  h.Field(7042, 281, GLO.FECHA, "@d6.");
  h.Text(938, 469, "Ref.Kper:RptDOE");
  h.Field(2292, 469, GLO.USUARIO, "@s8");
  h.Text(6688, 469, "Hora :");
  h.Field(7167, 469, GLO.HORA, "@t4.");
  h.Field(3042, 646, LOC_TITULO, "@s60");
  h.Text(271, 865, "Empleado");
  h.Text(1708, 865, "Apellidos    Nombre");
  h.Text(5760, 865, "Fecha");

  // The header shows LOC_NOMBRE, so the name has to be composed before the employee's first band
  // is printed.
  report::Group& g = report_.AddGroup(EMP.EMPLEADO, 250, 125);
  g.header.Line(94, 10, 7875, 0);
  g.header.Field(260, 42, EMP.EMPLEADO, "@s20");
  g.header.Field(1854, 42, LOC_NOMBRE, "@s45").SetBold();
  g.header.Field(5583, 42, EMP.F_ANTIGUEDAD, "@d6.");
  g.footer.Line(94, 10, 7875, 0);

  // The two detail bands are kept by pointer because LoadRequiredDocuments prints them separately:
  // the headings once, the document band once per DOE row.
  title_band_ = &report_.AddDetail(271);
  title_band_->Text(313, 10, "Documento");
  title_band_->Text(1885, 10, "Descripcion");
  title_band_->Text(4656, 10, "Cumplido ?");
  title_band_->Line(198, 208, 7698, 0);

  document_band_ = &report_.AddDetail(354);
  document_band_->Line(146, 21, 7854, 0);
  document_band_->Field(292, 52, DOE.DOCTO, "@s2");
  document_band_->Field(1667, 73, DOC.DESCRIPCION, "@s30");
  document_band_->Check(4719, 52, "Cumplido ?", DOE.ESTADO, "1");
  document_band_->Line(146, 292, 7854, 0);

  report_.PageFooter({354, 10104, 8135, 229});
}

int RptDoe::Init() {
  if (classlib::ErrorClass* errors = CurrentErrors()) errors->SetProcedureName(SecurityName);
  int rc = WindowManager::Init();
  if (rc) return rc;
  if (classlib::ErrorClass* errors = CurrentErrors()) Errors = errors;
  Toolbar = &toolbar();
  Translator = &GlobalTranslator();

  // Set before O_GETDEV, because a blank PROCESO after that call is one of the two signs that end
  // the run.
  KVF.PROCESO = kSecurityName;
  GLO.FECHA = TODAY();
  GLO.HORA = CLOCK();
  O_GETDEV();
  // Leaves before any table or the text file is opened; started_ is still false, so Kill delivers
  // nothing.
  if (GLOBALREQUEST == kRequestCancelled || CLIP(KVF.PROCESO.str()).empty()) return kLevelFatal;

  destination_ = CLIP(KVF.DESTINO.str());
  report::PrintJob job;
  job.title = "Documentación Requerida";
  report::PageRenderer* renderer = report::CurrentPageRenderer();
  if (destination_ == "Disco") {
    // Printing goes to the file: the printer the clerk had stays his for the next report.
    KVF.SAVPRINTER = renderer ? renderer->DefaultPrinter() : std::string();
    job.printer = CLIP(KVF.GENPRINT.str());
    job.pdf_file = ResolvePath(CLIP(KVF.TMPFILE.str())).string();
  }
  job.copies = static_cast<int>(KVF.NCOPIAS);
  // Cleared only now, since the test above still needed the answer in GLOBALREQUEST.
  GLOBALREQUEST = 0;
  GLOBALRESPONSE = 0;

  if ((rc = ProcedureRightsCheck()) != 0) return rc;
  CancelControl = CancelButton;
  if ((rc = OpenTables()) != 0) return rc;
  manager_.Init(*this, process_, report_, progress_, 10);
  if ((rc = Open()) != 0) return rc;
  window().Alert(ui::kAltF11);
  window().Alert(ui::kAltF12);  // alerted as every window's, though the report leaves it alone
  ControlRightsPass();

  // A failure here has already shown its message and cleaned up. After a success there is no early
  // return before started_ is set, so Kill will either finish the temporary or remove it.
  if (IsDestination("Archivo") && !OpenTextFile()) return kLevelFatal;

  view_.SetOrder(EMP.EMPLLAVE);
  view_.ClearConditions();
  // Limits the view to the employee in the EMP buffer at this moment, so the caller must have that
  // record loaded. The code goes in as a parameter and needs no quoting.
  int employee = EMP.info().FieldIndex("EMPLEADO");
  view_.AddCondition(data::ColumnSql(EMP, employee) + " = ?", {EMP.GetValue(employee)});
  process_.Init(view_);
  preview_.Init(CurrentSettings(), kSecurityName);
  preview_.Title = "Documentación Requerida";
  preview_.AllowUserZoom = true;
  preview_.Maximize = true;
  // Must precede ApplyUserSettings, which sets the landscape flag on this copy of the job;
  // assigning the job later would overwrite it.
  preview_.Job = job;
  int exporting = preview_.AddItem("Exportacion");
  preview_.TakeItem = [this, exporting](int item) {
    if (item == exporting) ExportReportColumns();
  };

  ApplyUserSettings();
  // Emptied before the run so that no rows but its own reach the export.
  QDAT.Free();
  MYPREVIEWFILENAME.Free();
  manager_.Open();
  started_ = true;
  return 0;
}

void RptDoe::ApplyUserSettings() {
  std::string logo = CLIP(KVF.LOGO.str());
  std::error_code ec;
  // The logo from DeclareLayout stays when no other is set or the file is not there. The error
  // code keeps a failing file check from throwing.
  if (!logo.empty() && std::filesystem::is_regular_file(ResolvePath(logo), ec)) logo_->file = logo;
  report_.TranslateTexts([this](const std::string& text) { return Translator ? Translator->Translate(text) : text; });
  // Only settings that are filled in replace the defaults of report::Font: a FONTSIZE of 0 or a
  // blank typeface keeps the default. The color is taken as it is.
  if (KVF.SLCFONT != 0) {
    report::Font f;
    if (!CLIP(KVF.TYPEFACE.str()).empty()) f.typeface = CLIP(KVF.TYPEFACE.str());
    if (KVF.FONTSIZE > 0) f.size = static_cast<int>(KVF.FONTSIZE);
    f.color = KVF.FONTCOLOR;
    if (KVF.FONTSTYLE != 0) f.style = KVF.FONTSTYLE;
    report_.ReplaceFonts(f);
  }
  report_.SetLandscape(KVF.LANDSCAPE != 0);
  preview_.Job.landscape = KVF.LANDSCAPE != 0;
}

int RptDoe::TakeWindowEvent() {
  // The report advances from here: each timer event goes to the manager, whose level is returned,
  // and does not reach the base class.
  if (EVENT() == ui::EventKind::kTimer) return manager_.TakeTimer();
  if (EVENT() == ui::EventKind::kAlertKey && keycode() == ui::kAltF12) return kLevelBenign;
  return ProcedureFrame::TakeWindowEvent();
}

int RptDoe::TakeAccepted() {
  if (field() == progress_.cancel) {
    // Only marks the run as cancelled; the text file is dropped and the response set later, in
    // EndReport.
    manager_.Cancel();
    return kLevelNotify;
  }
  return ProcedureFrame::TakeAccepted();
}

void RptDoe::LoadRequiredDocuments() {
  counter_ = 0;
  LOC_NOMBRE = CLIP(EMP.APELLIDO.str()) + " " + CLIP(EMP.NOMBRE.str());
  manager_.SetProgressText(CLIP(LOC_NOMBRE.str()));
  counter_ = (counter_ + 1) % 100;
  window().Touch();

  CTB.Clear();
  CTB.TP_CONTR = EMP.TP_CONTR;
  // An unknown contract type leaves CTB blank, so the title is just the code: "01" with "Fijo"
  // gives "01 Fijo", without a match "01 ".
  if (CTB.TryFetch(CTB.CTBLLAVE) != 0) CTB.Clear();
  LOC_TITULO = CLIP(EMP.TP_CONTR.str()) + " " + CTB.DESCRIPCION.str();

  // Printed before the query, so an employee with no required documents still gets his headings.
  report_.Print(*title_band_);

  // Sorted by ESTADO first, so documents in the same state stand together, and by code within each
  // state.
  statement_ = "SELECT * FROM DOE  WHERE  DOE.EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO.str()) + " AND " +
               " DOE.TP_CONTR = " + FNSQLFMT(EMP.TP_CONTR.str()) + " ORDER BY DOE.ESTADO,DOE.DOCTO ";
  if (DOE.SQL(CLIP(statement_)) != 0) {
    STOP(DOE.ErrorText() + " DOE " + DOE.FileError());
    // Should STOP return, the report goes on with the headings alone.
    return;
  }
  while (DOE.Next() == 0) {
    DOC.Clear();
    DOC.DOCTO = DOE.DOCTO;
    // Without this Clear a document missing from the catalogue could be printed with something
    // other than a blank description.
    if (DOC.TryFetch(DOC.DOCLLAVE) != 0) DOC.Clear();
    report_.Print(*document_band_);
    AddExportRow();
    if (IsDestination("Archivo")) AppendTextLine();
  }
}

void RptDoe::AddExportRow() {
  QDAT.C1 = EMP.EMPLEADO;
  QDAT.C2 = LOC_NOMBRE.str();
  // The hire date travels as its day number in text; column 3 of the export has the picture "@d6."
  // to show it as a date.
  QDAT.C3 = std::to_string(EMP.F_ANTIGUEDAD.day_number());
  QDAT.C4 = DOE.DOCTO;
  QDAT.C5 = DOC.DESCRIPCION;
  QDAT.C6 = DOE.ESTADO;
  QDAT.Add();
}

// ---- "Archivo": the ".kvt", written beside its target and renamed over it when whole

bool RptDoe::OpenTextFile() {
  // With TMPFILE "docs" the target is "docs.kvt".
  ReportFileName = CLIP(KVF.TMPFILE.str()) + ".kvt";
  std::string error;
  std::optional<std::string> tmp = report::TemporaryBeside(ResolvePath(ReportFileName).string(), &error);
  // Starts as an error so that a temporary that could not be named takes the same branch as one
  // that could not be opened. The message then uses error in the first case and the text for rc in
  // the second.
  int rc = kAsciiSystemError;
  if (tmp) {
    text_file_ = *tmp;
    ASC4.emplace(text_file_);
    rc = ASC4->Open();
  }
  if (rc != kAsciiOk) {
    ui::MESSAGE("No se pudo crear el archivo " + ReportFileName + ".|" + (tmp ? AsciiErrorText(rc) : error),
                "Atención", ui::Icon::kExclamation);
    FinishTextFile(false);
    return false;
  }
  return true;
}

void RptDoe::AppendTextLine() {
  // After a first failure the remaining documents are skipped silently, so the clerk sees one
  // message and not one per row.
  if (!ASC4 || text_failed_) return;
  // Names and values alternate, with a comma at the end: Cumplido
  // ?,1,Documento,CC,Descripcion,"Cédula, copia",
  std::string line = "Cumplido ?," + KvtValue(CLIP(DOE.ESTADO.str())) + ",Documento," + KvtValue(CLIP(DOE.DOCTO.str())) +
                     ",Descripcion," + KvtValue(CLIP(DOC.DESCRIPCION.str())) + ",";
  if (int rc = ASC4->Append(line); rc != kAsciiOk) {
    text_failed_ = true;
    ui::MESSAGE("No se pudo escribir el archivo " + ReportFileName + ".|" + AsciiErrorText(rc), "Atención",
                ui::Icon::kExclamation);
  }
}

void RptDoe::FinishTextFile(bool completed) {
  // Closed before the rename or removal, which Windows can refuse while a file is open.
  if (ASC4) {
    ASC4->Close();
    ASC4.reset();
  }
  // An empty name means there is nothing to finish, so calling this for another destination, or a
  // second time, does nothing.
  if (text_file_.empty()) return;
  std::string error;
  if (completed && !text_failed_) {
    if (!report::ReplaceWith(text_file_, ResolvePath(ReportFileName).string(), &error))
      ui::MESSAGE("No se pudo escribir el archivo " + ReportFileName + ".|" + error, "Atención", ui::Icon::kExclamation);
  } else {
    std::error_code ec;
    std::filesystem::remove(text_file_, ec);
  }
  text_file_.clear();
}

// ---- the end of the report

int RptDoe::Kill() {
  int rc = ProcedureFrame::Kill();
  // While a stop unwinds nothing is delivered.
  if (rc == 0 && started_) {
    // Reset before the delivery, so a second Kill cannot deliver the report again.
    started_ = false;
    EndReport();
  } else if (started_) {
    started_ = false;
    FinishTextFile(false);
  }
  return rc;
}

void RptDoe::EndReport() {
  // A cancelled report delivers nothing, and its pages go with it.
  if (!manager_.End()) {
    FinishTextFile(false);
    // Tells the caller that the run was cancelled.
    Response = kRequestCancelled;
    return;
  }
  MYPREVIEWFILENAME.Free();
  std::vector<std::string> pages = manager_.PageFileNames();
  for (const std::string& p : pages) {
    MYPREVIEWFILENAME.NAME = CLIP(p);
    MYPREVIEWFILENAME.Add();
  }
  DeliverReport(pages);
  // Here true means only that the report ran to its end; a failed write still discards the file.
  if (IsDestination("Archivo")) FinishTextFile(true);
  if (pages.empty())
    ui::MESSAGE("El reporte no tiene páginas.", "Documentación Requerida", ui::Icon::kInformation);
  else
    preview_.Display(pages);
  // Comes last because DeliverReport copies these page files and the preview displays them.
  manager_.FreePages();
  MYPREVIEWFILENAME.Free();
}

void RptDoe::DeliverReport(const std::vector<std::string>& pages) {
  long n = static_cast<long>(pages.size());
  // Runs for every destination, with the page count and a page number from 1; only what follows is
  // limited to "MetaFile" and "Email".
  for (long i = 1; i <= n; ++i) CONTEOPAGINAS(pages[static_cast<std::size_t>(i - 1)], n, i);
  if (!(IsDestination("MetaFile") || IsDestination("Email")) || pages.empty()) return;

  std::string base = CLIP(KVF.TMPFILE.str());
  std::vector<std::string> copied;
  std::string failed;
  for (const std::string& page : pages) {
    std::error_code ec;
    auto size = std::filesystem::file_size(page, ec);
    if (ec || size == 0) continue;  // a page that cannot be read or is empty is left out
    char number[8];
    // Numbered by copies made and not by page, so a skipped page leaves no gap: if page 2 of 3 is
    // empty, page 3 becomes 002.
    std::snprintf(number, sizeof number, "%03zu", copied.size() + 1);
    std::string copy = base + number + ".svg";
    std::filesystem::copy_file(page, ResolvePath(copy), std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
      // Collected so that one message after the loop names every page that failed; the others are
      // still delivered.
      failed += "|" + copy + ": " + ec.message();
      continue;
    }
    copied.push_back(copy);
  }
  if (!failed.empty())
    ui::MESSAGE("No se pudieron copiar páginas del reporte:" + failed, "Atención", ui::Icon::kExclamation);
  if (copied.empty()) return;

  ReportFileName = base + ".wkv";
  // The index is the layout line followed by one copied file name per line, in page order.
  std::string index = std::string(kLayoutLine) + "\n";
  for (const std::string& c : copied) index += c + "\n";
  std::string error;
  if (!report::WriteWhole(ResolvePath(ReportFileName).string(), index, &error)) {
    ui::MESSAGE("No se pudo escribir el índice " + ReportFileName + " de las páginas.|" + error, "Atención",
                ui::Icon::kExclamation);
    // Leaves before the mail, which would otherwise name an index that was not written.
    return;
  }
  MYPREVIEWFILENAME.Free();
  if (IsDestination("Email"))
    O_ENVIARMAIL(0, KVF.COMPANIA.str(), "", "", "", CLIP(ReportFileName), KVF.PROCESO.str(), 1, "");
}

void RptDoe::ExportReportColumns() {
  // The preview can ask for the export more than once, so the headings are rebuilt each time while
  // the rows in QDAT stay.
  QHL.Free();
  struct Column {
    short id;
    const char* title;
    const char* picture;
  };
  // Ids 1 to 6 follow C1 to C6 as AddExportRow fills them; a new column needs a change in both
  // places.
  const Column columns[] = {
      {1, "CODIGO DE EMPLEADO", "@s20"}, {2, "NOMBRE", "@s45"}, {3, "FECHA  ANTIGüEDAD", "@d6."},
      {4, "DOCTO", "@s2"},               {5, "DESCRIPCION", "@s30"}, {6, "CUMPLIDO", "@s1"},
  };
  for (const Column& c : columns) {
    QHL.ID = c.id;
    QHL.NOMBRE = c.title;
    QHL.LONGITUD = 100;
    QHL.PICT = c.picture;
    QHL.Add();
  }
  Q.Free();
  // The entries carry a value and no name, so only their position tells them apart. Keep the blank
  // ones and the order.
  for (const char* p : {"1,2,3,4,5,6,", ";", "Spanish", "", "1", "", "6", "HTML|EXCEL|WORD|ASCII|XML|", "REPORT"}) {
    Q.FIELDPAR = p;
    Q.Add();
  }
  export_title_ = "Reporte Documentacion Requerida";
  // The data folder stands in for the current directory.
  std::string base = (DataFolder() / Replace(kSecurityName, ":", "_")).string();
  KVF77_WINEXPEXCEL(QHL, QDAT, Q, 0, CLIP(export_title_.str()), 0, std::nullopt, base);
}

}  // namespace

void KPER_RPTDOE() { RunProcedure<RptDoe>(); }

KPER_EXPORT("KPER:RPTDOE", "Documentación Requerida", [] { KPER_RPTDOE(); });

}  // namespace kper
