// What the family-group browse and the dependant form share about the
// dependants' variables: their use, and the definition of one of them added
// when the catalogue lacks it.
//
//   EnsureDependantVariable("Vgs:EstadoDEE", "Estado ", "A");   // VGS holds it afterwards (or could not add it)
#pragma once

#include <string>

namespace kper {

// The use of the generic variables that belong to a dependant; his identity
// document identifies his values.
inline constexpr const char* kDependantsUse = "Dependientes";

// Reads the definition of `name` for the dependants' use into the VGS buffer
// and, when the catalogue has none, adds it as a text variable with the
// description and default value. A definition already there stays as it is.
// A refused addition is not reported: the catalogue row is only a label for
// the values, which are kept without it.
void EnsureDependantVariable(const std::string& name, const std::string& description,
                             const std::string& default_value);

}  // namespace kper
