/*
 * Shows the values of an assigned template as text and creates the rows of a new assignment.
 * Display works through shared buffers: the field of the row in EPX is read into PLX, and its type
 * then picks the column, so that read must come first. Creation draws a number, lists the
 * template's fields, then writes the assignment and its value rows in one transaction.
 */
#include "relations/template_values.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/errors.h"
#include "platform/data/transaction.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/templates.h"
#include "relations/header_consecutive.h"

namespace kper {

TemplateKind TemplateValueKind(const std::string& type) {
  // Whole words are compared: "real   " becomes "REAL" and is a number, while "Longitud" is not
  // "LONG" and falls through to text.
  const std::string t = UPPER(CLIP(type));
  if (t == "LONG" || t == "REAL") return TemplateKind::kNumber;
  if (t == "FECHA") return TemplateKind::kDate;
  if (t == "MEMO") return TemplateKind::kMemo;
  return TemplateKind::kText;
}

void ReadTemplateField() {
  PLX.Clear();
  PLX.POLITICA = EPX.POLITICA;
  PLX.CNS = EPX.CNS_PLX;
  if (PLX.TryFetch(PLX.PLXLLAVE) != 0) PLX.Clear();
}

std::string TemplateValueText() {
  std::string text;
  switch (TemplateValueKind(PLX.TIPO.str())) {
    case TemplateKind::kNumber: text = NumberToText(EPX.VALOR); break;
    case TemplateKind::kDate: text = FORMAT(EPX.FECHA, "@d6."); break;
    case TemplateKind::kMemo: text = EPX.MEMOS.str(); break;
    case TemplateKind::kText: text = EPX.ALFA.str(); break;
  }
  return Cut(text, 40);
}

int CreateTemplateValueRows(const std::function<int()>& write_assignment, std::string* why) {
  if (why) why->clear();
  std::string number = IssueHeaderConsecutive("XPEREPT", why);
  if (number.empty()) return data::kFileSystemError;
  // Set before the writer runs, because each value row below copies its number from EPT.
  EPT.CNS = number;

  const std::string statement = "SELECT * FROM PLX  WHERE  PLX.POLITICA  = " + FNSQLFMT(EPT.POLITICA.str()) +
                                " ORDER BY PLX.POLITICA, PLX.CNS";
  if (PLX.SQL(CLIP(statement)) != 0) {
    const std::string error = PLX.FileError().empty() ? PLX.ErrorText() : PLX.FileError();
    STOP(error + "  " + std::to_string(PLX.ErrorCode()));
    if (why) why->clear();
    return data::kFileSystemError;
  }
  // The field numbers are gathered before the transaction opens, so the insert loop does not
  // depend on the PLX cursor.
  std::vector<int32_t> fields;
  while (PLX.Next() == 0) fields.push_back(PLX.CNS);

  data::Transaction tx(EPT.connection());
  if (!tx.ok()) {
    if (why) *why = "No se pudo grabar el registro: " + tx.error().message;
    return data::kFileSystemError;
  }
  // Returning from here on without Commit is what keeps a partly written assignment out of the
  // database.
  if (int rc = write_assignment(); rc != 0) return rc;
  for (int32_t field : fields) {
    EPX.Clear();
    EPX.EMPLEADO = EPT.EMPLEADO;
    EPX.CNS = EPT.CNS;
    EPX.POLITICA = EPT.POLITICA;
    EPX.CNS_PLX = field;
    if (EPX.TryInsert() != 0) {
      if (why)
        *why = "No se pudo crear el valor del campo " + std::to_string(field) + " de la plantilla " +
               CLIP(EPT.POLITICA.str()) + ": " + EPX.ErrorText() +
               (EPX.FileError().empty() ? "" : " " + EPX.FileError()) + "|La plantilla no se asignó.";
      // A failed insert whose error code reads 0 must still answer non-zero, since 0 means
      // committed.
      return EPX.ErrorCode() != 0 ? EPX.ErrorCode() : data::kFileSystemError;
    }
  }
  if (!tx.Commit()) {
    if (why) *why = "No se pudo grabar el registro: " + tx.error().message;
    return data::kFileSystemError;
  }
  return 0;
}

}  // namespace kper
