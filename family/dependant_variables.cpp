/*
 * Looks a definition up by use and name in the shared VGS buffer, and inserts one only when the
 * lookup fails.
 */
#include "family/dependant_variables.h"

#include "platform/suite/tables/family.h"

namespace kper {

void EnsureDependantVariable(const std::string& name, const std::string& description,
                             const std::string& default_value) {
  VGS.Clear();
  VGS.USO = kDependantsUse;
  VGS.IDVARIABLE = name;
  if (VGS.TryFetch(VGS.VGSIDVARIABLE) == 0) return;
  // Drops whatever the failed lookup left in the buffer.
  VGS.Clear();
  VGS.IDVARIABLE = name;
  VGS.USO = kDependantsUse;
  VGS.DESCRIPCION = description;
  VGS.TIPO = "Alfanumerica";
  VGS.DATO_DF = default_value;
  (void)VGS.TryInsert();
}

}  // namespace kper
