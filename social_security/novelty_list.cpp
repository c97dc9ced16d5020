/*
 * Narrows a browse to one employee's novelties and gives each row its catalogue description, both
 * by overriding steps of the base browse.
 */
#include "social_security/novelty_list.h"

#include <string>

#include "platform/data/value.h"
#include "platform/data/view.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/nvs.h"
#include "platform/suite/tables/social_security.h"

namespace kper {

int NoveltyList::ApplyFilter() {
  BrowseClass::ApplyFilter();
  if (!by_employee_and_document_) return 0;
  const std::string column = data::ColumnSql(NVS, NVS.info().FieldIndex("EMPLEADO"));
  data::Value code = EMP.GetValue(EMP.info().FieldIndex("EMPLEADO"));
  data::Value document = EMP.GetValue(EMP.info().FieldIndex("DOCTO_IDENT"));
  // A blank document, or one equal to the code, leaves one value to match. Code 0001 with document
  // 79123456 gives IN (0001, 79123456); with document 0001 it gives = 0001.
  if (CLIP(EMP.DOCTO_IDENT.str()).empty() || CLIP(EMP.DOCTO_IDENT.str()) == CLIP(EMP.EMPLEADO.str()))
    view().AddCondition(column + " = ?", {code});
  else
    view().AddCondition(column + " IN (?, ?)", {code, document});
  return 0;
}

void NoveltyList::SetQueueRecord() {
  SNV.Clear();
  SNV.COD_NOVEDAD = NVS.COD_NOVEDAD;
  if (SNV.TryFetch(SNV.SNVLLAVE) != 0) SNV.Clear();
  description = SNV.DESCRIPCION;
  BrowseClass::SetQueueRecord();
}

}  // namespace kper
