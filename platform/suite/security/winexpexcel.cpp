// KVF77:WINEXPEXCEL: the export window, and the export queues' columns.
#include <string>
#include <vector>

#include "platform/classlib/globals.h"
#include "platform/classlib/window_manager.h"
#include "platform/report/export.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"
#include "platform/suite/security/kvf77_report.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper {
namespace {

// Exports a report's rows to a file in one of the formats the report offers. KVF77_WINEXPEXCEL
// reads the numbered parameters, selects the formats, and copies the wanted columns and rows into
// one ExportTable. ExportDialog takes that table over, asks for the format and the file name, and
// hands everything to WriteExport. Columns are numbered from 1 and reach their QdatRow member
// through the table below, so its entries must stay in order from C1 to C140.
constexpr CString<256> QdatRow::* kColumns[140] = {
    &QdatRow::C1, &QdatRow::C2, &QdatRow::C3, &QdatRow::C4, &QdatRow::C5, &QdatRow::C6, &QdatRow::C7, &QdatRow::C8,
    &QdatRow::C9, &QdatRow::C10, &QdatRow::C11, &QdatRow::C12, &QdatRow::C13, &QdatRow::C14, &QdatRow::C15, &QdatRow::C16,
    &QdatRow::C17, &QdatRow::C18, &QdatRow::C19, &QdatRow::C20, &QdatRow::C21, &QdatRow::C22, &QdatRow::C23, &QdatRow::C24,
    &QdatRow::C25, &QdatRow::C26, &QdatRow::C27, &QdatRow::C28, &QdatRow::C29, &QdatRow::C30, &QdatRow::C31, &QdatRow::C32,
    &QdatRow::C33, &QdatRow::C34, &QdatRow::C35, &QdatRow::C36, &QdatRow::C37, &QdatRow::C38, &QdatRow::C39, &QdatRow::C40,
    &QdatRow::C41, &QdatRow::C42, &QdatRow::C43, &QdatRow::C44, &QdatRow::C45, &QdatRow::C46, &QdatRow::C47, &QdatRow::C48,
    &QdatRow::C49, &QdatRow::C50, &QdatRow::C51, &QdatRow::C52, &QdatRow::C53, &QdatRow::C54, &QdatRow::C55, &QdatRow::C56,
    &QdatRow::C57, &QdatRow::C58, &QdatRow::C59, &QdatRow::C60, &QdatRow::C61, &QdatRow::C62, &QdatRow::C63, &QdatRow::C64,
    &QdatRow::C65, &QdatRow::C66, &QdatRow::C67, &QdatRow::C68, &QdatRow::C69, &QdatRow::C70, &QdatRow::C71, &QdatRow::C72,
    &QdatRow::C73, &QdatRow::C74, &QdatRow::C75, &QdatRow::C76, &QdatRow::C77, &QdatRow::C78, &QdatRow::C79, &QdatRow::C80,
    &QdatRow::C81, &QdatRow::C82, &QdatRow::C83, &QdatRow::C84, &QdatRow::C85, &QdatRow::C86, &QdatRow::C87, &QdatRow::C88,
    &QdatRow::C89, &QdatRow::C90, &QdatRow::C91, &QdatRow::C92, &QdatRow::C93, &QdatRow::C94, &QdatRow::C95, &QdatRow::C96,
    &QdatRow::C97, &QdatRow::C98, &QdatRow::C99, &QdatRow::C100, &QdatRow::C101, &QdatRow::C102, &QdatRow::C103, &QdatRow::C104,
    &QdatRow::C105, &QdatRow::C106, &QdatRow::C107, &QdatRow::C108, &QdatRow::C109, &QdatRow::C110, &QdatRow::C111, &QdatRow::C112,
    &QdatRow::C113, &QdatRow::C114, &QdatRow::C115, &QdatRow::C116, &QdatRow::C117, &QdatRow::C118, &QdatRow::C119, &QdatRow::C120,
    &QdatRow::C121, &QdatRow::C122, &QdatRow::C123, &QdatRow::C124, &QdatRow::C125, &QdatRow::C126, &QdatRow::C127, &QdatRow::C128,
    &QdatRow::C129, &QdatRow::C130, &QdatRow::C131, &QdatRow::C132, &QdatRow::C133, &QdatRow::C134, &QdatRow::C135, &QdatRow::C136,
    &QdatRow::C137, &QdatRow::C138, &QdatRow::C139, &QdatRow::C140,
};

struct Format {
  const char* name;  // as parameter 8 offers it
  const char* text;  // as the window shows it
  report::ExportFormat format;
};
// The names must be in upper case, because the requested name is passed through UPPER before it is
// compared. Other code keeps pointers into this array, which lasts as long as the program, so
// nobody frees them.
constexpr Format kFormats[] = {
    {"HTML", "Página web (HTML)", report::ExportFormat::kHtml},
    {"EXCEL", "Hoja de cálculo (Excel)", report::ExportFormat::kExcel},
    {"WORD", "Documento (Word)", report::ExportFormat::kWord},
    {"ASCII", "Texto separado (ASCII)", report::ExportFormat::kAscii},
    {"XML", "XML", report::ExportFormat::kXml},
};

// The entries of a list of the form "a|b|c|" or "1,2,3,".
std::vector<std::string> Split(const std::string& list, char separator) {
  std::vector<std::string> out;
  std::string current;
  // The extra separator flushes the last entry when the list does not end in one: "1,2" and "1,2,"
  // both give 1 and 2.
  for (char c : list + std::string(1, separator)) {
    if (c == separator) {
      std::string v = CLIP(LEFT(current));
      // Blank pieces are dropped, so "HTML||XML" gives two entries and a blank list gives none.
      // The callers test for that empty result.
      if (!v.empty()) out.push_back(v);
      current.clear();
    } else {
      current += c;
    }
  }
  return out;
}

// Parameters are numbered from 1. One beyond the end of the queue reads as empty text, so a short
// queue and a blank parameter are treated alike.
std::string Parameter(FieldParQueue& q, std::size_t n) {
  if (n < 1 || n > q.rows().size()) return "";
  return q.rows()[n - 1].FIELDPAR.str();
}

// Needs at least one format: Init and Chosen take the first without checking, and
// KVF77_WINEXPEXCEL returns early when there is none.
class ExportDialog : public classlib::WindowManager {
 public:
  ExportDialog(report::ExportTable table, report::ExportOptions options, std::vector<const Format*> formats,
               std::string base)
      : WindowManager(window_), table_(std::move(table)), options_(options), formats_(std::move(formats)),
        base_(std::move(base)) {
    // Reads the member table_, since the parameter has already been moved from.
    window_.SetTitle("Exportar " + table_.title);
    window_.AddPrompt("?Filas:PROMPT", "Filas :");
    window_.AddText("?Filas", std::to_string(table_.rows.size()));
    std::string choices;
    // Each choice is a pair, the text shown and then "#" with the value stored in format_. HTML
    // and XML give "Página web (HTML)|#HTML|XML|#XML", so format_ holds a name that Chosen can
    // look up.
    for (const Format* f : formats_) choices += std::string(choices.empty() ? "" : "|") + f->text + "|#" + f->name;
    window_.AddPrompt("?Formato:PROMPT", "Formato :");
    format_control_ = window_.AddDropList("?Formato", format_, choices);
    window_.AddPrompt("?Archivo:PROMPT", "Archivo :");
    file_control_ = window_.AddEntry("?Archivo", file_, "@s1024");
    browse_ = window_.AddButton("?BuscarArchivo", "...");
    export_ = window_.AddButton("?Exportar", "&Exportar");
    cancel_ = window_.AddButton("?Cancelar", "&Cancelar");
  }

  int Init() override {
    int rc = WindowManager::Init();
    if (rc) return rc;
    CancelControl = cancel_;
    // The first format offered is the default. Format and file name are set before Open so that
    // the window starts with them.
    format_ = formats_.front()->name;
    file_ = base_ + report::ExportExtension(formats_.front()->format);
    return Open();
  }

  int TakeAccepted() override {
    int f = field();
    if (f == format_control_) {
      // The proposed name follows the format until the clerk names the file.
      if (!file_edited_) {
        file_ = base_ + report::ExportExtension(Chosen()->format);
        window_.ShowValues(file_control_);
      }
      return kLevelNotify;
    }
    if (f == file_control_) {
      // The flag is never cleared again: from here on, changing the format leaves the clerk's file
      // name alone, extension included.
      file_edited_ = true;
      return kLevelNotify;
    }
    if (f == browse_) {
      ui::FileRequest request;
      request.title = "Exportar a";
      // Filters come in pairs of description and pattern. The chosen format's comes first, then
      // one for every file.
      request.filters = std::string(Chosen()->text) + "|*" + report::ExportExtension(Chosen()->format) +
                        "|Todos los archivos|*.*";
      request.initial = file_;
      request.save = true;
      // If no file is picked, the name and file_edited_ stay as they were.
      if (auto chosen = ui::CurrentDisplay().PickFile(request)) {
        file_ = *chosen;
        file_edited_ = true;
        window_[file_control_].dirty = false;
        window_.ShowValues(file_control_);
      }
      return kLevelNotify;
    }
    if (f == export_) {
      // Brings what is on the screen into file_ and format_ before they are read.
      window_.Update();
      std::string name = CLIP(file_);
      if (name.empty()) {
        ui::MESSAGE("Indique el nombre del archivo.", "Revise", ui::Icon::kExclamation);
        window_.Select(file_control_);
        return kLevelNotify;
      }
      std::string path = ResolvePath(name).string();
      std::string error;
      // The format comes from the drop list alone; a name with another extension does not change
      // it. On failure the window stays open, so the clerk can correct the name and try again.
      if (!report::WriteExport(table_, Chosen()->format, path, options_, &error)) {
        ui::MESSAGE("No se pudo exportar el reporte.|" + error, "Atención", ui::Icon::kExclamation);
        return kLevelNotify;
      }
      ui::MESSAGE("Se exportaron " + std::to_string(table_.rows.size()) + " filas a " + path + ".", "Exportar",
                  ui::Icon::kInformation);
      Close(kRequestCompleted);
      return kLevelNotify;
    }
    return WindowManager::TakeAccepted();
  }

 private:
  // Falls back to the first format when format_ matches none, so the result is never null while
  // formats_ has an entry.
  const Format* Chosen() const {
    for (const Format* f : formats_)
      if (CLIP(format_) == f->name) return f;
    return formats_.front();
  }

  ui::Window window_;
  report::ExportTable table_;
  report::ExportOptions options_;
  std::vector<const Format*> formats_;
  std::string base_, format_, file_;
  bool file_edited_ = false;
  int format_control_ = 0, file_control_ = 0, browse_ = 0, export_ = 0, cancel_ = 0;
};

}  // namespace

// Column n is at index n - 1, so 140 reads index 139. Any number outside 1 to 140 yields C1
// instead of failing; a caller that must reject such numbers has to check them first.
CString<256>& QdatColumn(QdatRow& row, int n) { return row.*kColumns[n < 1 || n > 140 ? 0 : n - 1]; }
const CString<256>& QdatColumn(const QdatRow& row, int n) { return row.*kColumns[n < 1 || n > 140 ? 0 : n - 1]; }

void KVF77_WINEXPEXCEL(QhlQueue& columns, QdatQueue& data, FieldParQueue& parameters, int, const std::string& title,
                       int, const std::optional<std::string>&, const std::string& base_name) {
  std::vector<const Format*> formats;
  // The formats keep the order of the request, which decides the default. "XML|pdf|html|" gives
  // XML and HTML with XML selected: case is ignored and unknown names are skipped.
  for (const std::string& name : Split(Parameter(parameters, 8), '|'))
    for (const Format& f : kFormats)
      if (UPPER(name) == f.name) formats.push_back(&f);
  if (formats.empty()) {
    ui::MESSAGE("El reporte no ofrece formatos de exportación.", "Atención", ui::Icon::kExclamation);
    return;
  }
  report::ExportTable table;
  table.title = CLIP(title);
  table.language = CLIP(Parameter(parameters, 3));
  std::vector<int> ids;
  for (const std::string& id : Split(Parameter(parameters, 1), ',')) ids.push_back(static_cast<int>(TextToLong(id)));
  // Without a list of columns in parameter 1, the columns queue is exported in its own order.
  if (ids.empty())
    for (const QhlRow& c : columns.rows()) ids.push_back(c.ID);
  std::vector<int> used;
  // The order of ids, not of the queue, sets the order of the exported columns. With queue columns
  // 1 to 5, "3,200,1," gives columns 3 and 1. The range test matters because QdatColumn would
  // answer C1 for 200.
  for (int id : ids) {
    for (const QhlRow& c : columns.rows()) {
      if (c.ID != id || id < 1 || id > 140) continue;
      table.columns.push_back({CLIP(c.NOMBRE.str()), CLIP(c.PICT.str()), c.LONGITUD});
      // Grows together with table.columns, so entry i of used is the source of exported column i.
      // The break keeps a second queue row with the same ID from adding the column twice.
      used.push_back(id);
      break;
    }
  }
  for (const QdatRow& row : data.rows()) {
    std::vector<std::string> values;
    // Values follow used, which keeps each cell under its own heading.
    for (int id : used) values.push_back(QdatColumn(row, id).str());
    table.rows.push_back(std::move(values));
  }
  report::ExportOptions options;
  // Not clipped, unlike the root below, because blanks may be the separator itself. An empty value
  // keeps the default in ExportOptions.
  std::string separator = Parameter(parameters, 2);
  if (!separator.empty()) options.separator = separator;
  std::string root = CLIP(Parameter(parameters, 9));
  if (!root.empty()) options.root = root;
  // The table is moved into the dialog and must not be used here afterwards.
  ExportDialog dialog(std::move(table), options, formats, CLIP(base_name));
  dialog.Run();
}

}  // namespace kper
