#include "register/identity_document.h"

#include "platform/runtime/text.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/employee_records.h"

namespace kper {

void EnsureIdentityDocument() {
  // A row without a number would stand for no one.
  if (EMP.DOCTO_IDENT.IsBlank()) return;
  EDCT.Clear();
  EDCT.DOCTO_IDENT = CLIP(EMP.DOCTO_IDENT.str());
  EDCT.CLASE_DOCTO = CLIP(EMP.CLASE_DOCTO.str());
  if (EDCT.TryFetch(EDCT.EDCTLLAVE) == 0) return;
  EDCT.DOCTO_IDENT = CLIP(EMP.DOCTO_IDENT.str());
  EDCT.CLASE_DOCTO = CLIP(EMP.CLASE_DOCTO.str());
  EDCT.NRO_DOCUMENTO = CLIP(EMP.DOCTO_IDENT.str());
  (void)EDCT.TryInsert();
}

}  // namespace kper
