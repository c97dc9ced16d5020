/*
 * Turns error numbers into Spanish texts, shows them in a message box and records the last one. A
 * file manager's failure enters through ReportFileError, which maps the data library's code to a
 * number here and hands the particulars to Throw. The status object is borrowed through Init;
 * without one, errors are shown but not recorded.
 */
#include "platform/classlib/error.h"

#include "platform/classlib/globals.h"
#include "platform/ui/message.h"

namespace kper::classlib {

ErrorStatusClass& ThreadErrorStatus() {
  // Each thread gets its own status on first use, and it ends with the thread, so a pointer to it
  // must not outlive that thread.
  thread_local ErrorStatusClass status;
  return status;
}

std::string ErrorClass::Text(int n) {
  switch (n) {
    case kMsgRecordNotFound: return "El registro no existe.";
    case kMsgDuplicateKey: return "Ya existe un registro con esa llave.";
    case kMsgRequiredField: return "Falta un dato requerido.";
    case kMsgFieldOutOfRange: return "El valor está fuera del rango permitido.";
    case kMsgInsertIllegal: return "Esta ventana no permite insertar registros.";
    case kMsgChangeIllegal: return "Esta ventana no permite cambiar registros.";
    case kMsgDeleteIllegal: return "Esta ventana no permite borrar registros.";
    case kMsgRecordChanged:
      return "Otro usuario cambió o borró este registro después de que usted lo leyó: no se grabó nada.";
    case kMsgFileError: return "Error de acceso a la base de datos.";
  }
  // An unlisted number still gives a text: 77 becomes "Error 77."
  return "Error " + std::to_string(n) + ".";
}

int ErrorClass::Throw(int error_number, const std::string& detail) {
  std::string text = Text(error_number);
  if (!detail.empty()) text += "|" + detail;
  if (status_) {
    status_->error_number = error_number;
    status_->text = text;
  }
  std::string caption = procedure_.empty() ? "Atención" : "Atención - " + procedure_;
  ui::MESSAGE(text, caption, ui::Icon::kExclamation);
  return kLevelNotify;
}

void ErrorClass::ReportFileError(data::TableBuffer& table, const std::string& operation) {
  int code = table.ErrorCode();
  std::string detail = "Tabla " + table.label() + ", " + operation + ": " + table.ErrorText() + " (" +
                       std::to_string(code) + ")";
  if (!table.FileError().empty()) detail += "|" + table.FileError();
  // Any code not listed becomes kMsgFileError; the detail still carries the original code.
  Throw(code == data::kDuplicateKey    ? kMsgDuplicateKey
        : code == data::kRecordNotFound ? kMsgRecordNotFound
        : code == data::kRecordChanged  ? kMsgRecordChanged
        : code == data::kFieldOutOfRange ? kMsgFieldOutOfRange
                                        : kMsgFileError,
        detail);
}

}  // namespace kper::classlib
