// What the novelty queries' lists share: each row's description from the
// novelty catalogue, and the employee's rows found under his code and, where
// it differs, under his identity document.
//
//   NoveltyList list_;
//   list_.Init(browse_, view_, NVS, *this);
//   list_.AddField(NVS.COD_NOVEDAD);  list_.AddField(list_.description);   // LOC:DESCRIPCION
//   list_.RangeOnEmployeeAndDocument();        // NVS.EMPLEADO IN (EMP.EMPLEADO, EMP.DOCTO_IDENT)
#pragma once

#include "platform/classlib/browse.h"
#include "platform/runtime/text.h"

namespace kper {

class NoveltyList : public classlib::BrowseClass {
 public:
  // LOC:DESCRIPCION, the row's novelty code as the catalogue describes it;
  // blank for a code it lacks.
  CString<21> description;

  // The rows filed under the current employee's code or under his identity
  // document, both read from the EMP buffer each time the list is: the novelty
  // writers file a row under the code, older rows stand under the document.
  void RangeOnEmployeeAndDocument() { by_employee_and_document_ = true; }

  int ApplyFilter() override;
  void SetQueueRecord() override;

 private:
  bool by_employee_and_document_ = false;
};

}  // namespace kper
