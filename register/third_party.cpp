#include "register/third_party.h"

#include <utility>

#include "platform/classlib/globals.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/pro.h"

namespace kper {
namespace {

// A name split at its first blank: "DE LA CRUZ" gives "DE" and "LA CRUZ".
std::pair<std::string, std::string> SplitAtFirstBlank(const std::string& clipped) {
  std::size_t blank = clipped.find(' ');
  if (blank == std::string::npos) return {clipped, std::string()};
  return {clipped.substr(0, blank), clipped.substr(blank + 1)};
}

void StopOnWrite(const char* what) {
  STOP(std::string(what) + CLIP(EMP.DOCTO_IDENT.str()) + " " + PRO.ErrorText() + " " +
       std::to_string(PRO.ErrorCode()) + " " + PRO.label());
}

}  // namespace

void FillThirdPartyRow(const std::string& payable, const std::string& receivable, const std::string& alternate_rule) {
  const std::string surname = CLIP(EMP.APELLIDO.str());
  const std::string name = CLIP(EMP.NOMBRE.str());
  PRO.CODIGO = CLIP(EMP.DOCTO_IDENT.str());
  PRO.NOMBRE = surname + " " + name;
  PRO.NIT = CLIP(EMP.DOCTO_IDENT.str());
  PRO.DIGITO = SUB(DIGITODV(PRO.NIT.str()), 1, 1);
  PRO.CLASE_DOCTO = CLIP(EMP.CLASE_DOCTO.str());
  PRO.DIRECCION = CLIP(EMP.DIRECCION.str());
  PRO.TIPO_PERSONA = "Natural";
  PRO.CIUDAD = CLIP(EMP.CIUDAD.str());
  PRO.TELEFONO = CLIP(EMP.TELEFONO.str());
  PRO.TELE_OFC = CLIP(EMP.TELE_OFC.str());
  PRO.F_INGRESO = EMP.F_INGRESO;
  PRO.F_ANTIGUEDAD = EMP.F_ANTIGUEDAD;
  PRO.F_VCMT_CONTR = EMP.F_VCMT_CONTR;
  PRO.CTA_BCO = CLIP(EMP.CTA_BCO.str());
  PRO.TIPO_TERCERO = "(Empleado,Cliente,Proveedor)";
  PRO.E_MAIL = CLIP(EMP.E_MAIL.str());
  PRO.BANCO = CLIP(EMP.BANCO.str());
  PRO.TIPO_CTA = "S";
  if (CLIP(EMP.TIPO_CTA.str()) != "A") PRO.TIPO_CTA = "D";
  PRO.SUCURSAL = CLIP(EMP.SUCURSAL.str());
  PRO.CXP = CLIP(payable);
  PRO.CXC = CLIP(receivable);
  auto [surname1, surname2] = SplitAtFirstBlank(surname);
  PRO.APELLIDO1 = surname1;
  PRO.APELLIDO2 = surname2;
  auto [name1, name2] = SplitAtFirstBlank(name);
  PRO.NOMBRE1 = name1;
  PRO.NOMBRE2 = name2;
  PRO.MARCA = "S";
  PRO.USUARIO = GLO.USUARIO;
  PRO.F_ACTUALIZA = TODAY();
  PRO.F_NACE = EMP.F_NACE;
  // The alternate code follows the employee class only when the installation says so.
  const std::string employee_class = CLIP(EMP.CLASE_EMP.str());
  if (UPPER(CLIP(alternate_rule)) == "CE" && !employee_class.empty() &&
      employee_class != CLIP(PRO.COD_ALTERNO.str()))
    PRO.COD_ALTERNO = employee_class;
}

void UpsertThirdPartyForEmployee(int request, const std::string& payable, const std::string& receivable) {
  if (request == kDeleteRecord) return;
  const std::string rule = Cut(LEERVSV("Kper:MnjCodAlt", 0, "Maneja Codigo Alterno", "Alfanumerica", "N"), 5);
  PRO.Clear();
  PRO.CODIGO = CLIP(EMP.DOCTO_IDENT.str());
  // Any failure of the read counts as a missing row: a duplicate then stops below.
  if (PRO.TryFetch(PRO.PROLLAVE) == 0) {
    FillThirdPartyRow(payable, receivable, rule);
    if (PRO.TryUpdate() != 0) StopOnWrite("ERROR MODIFICANDO PRO ");
    return;
  }
  PRO.Clear();
  FillThirdPartyRow(payable, receivable, rule);
  if (PRO.TryInsert() != 0) StopOnWrite("ERROR CREANDO PRO ");
}

}  // namespace kper
