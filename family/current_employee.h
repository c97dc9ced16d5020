// The lists of an employee's records keep to the employee the
// complementary-data menu left in the EMP buffer: a range of the list's
// table field that holds the employee code, read again each time the list is.
//
//   RangeOnCurrentEmployee(list_, FEM, "EMPLEADO");   // FEM:EMPLEADO = EMP:EMPLEADO
//   RangeOnCurrentEmployee(list_, OGR, "OFICIO");     // an OGR row names the employee in OFICIO
#pragma once

#include "platform/classlib/browse.h"
#include "platform/data/table.h"
#include "platform/suite/tables/emp.h"

namespace kper {

inline void RangeOnCurrentEmployee(classlib::BrowseClass& list, data::TableBuffer& table, const char* field) {
  int employee = EMP.info().FieldIndex("EMPLEADO");
  list.AddRange(table.info().FieldIndex(field), [employee] { return EMP.GetValue(employee); });
}

}  // namespace kper
