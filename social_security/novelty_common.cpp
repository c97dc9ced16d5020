/*
 * Copies values between the shared record buffers to build a novelty in NVS, then inserts it. The
 * sources (GLO, ESE, EMP, CAT) must be loaded before the copies, since the fill functions read no
 * table. An insert that fails goes through the stop, which hands back an error code so that a
 * caller can give up its cascade.
 */
#include "social_security/novelty_common.h"

#include <string>

#include "platform/data/table.h"
#include "platform/runtime/stop.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/ese.h"
#include "platform/suite/tables/nvs.h"
#include "platform/suite/tables/social_security.h"

namespace kper {

void FillNoveltyAffiliationPart() {
  NVS.ANO = GLO.ANO;
  NVS.MES = GLO.MES;
  NVS.EMP_SS = ESE.EMP_SS;
  NVS.SUCURSAL = ESE.SUCURSAL;
  NVS.SERVICIO = ESE.SERVICIO;
  NVS.DOCTO_IDENT = ESE.DOCTO_IDENT;
  NVS.EMPLEADO = ESE.EMPLEADO;
}

void FillNoveltyEmployeeSnapshot() {
  NVS.TIPO_NOM = EMP.TIPO_NOM;
  NVS.CLASE_NOM = EMP.CLASE_NOM;
  NVS.REL_LABORAL = EMP.REL_LABORAL;
  NVS.REL_SINDICAL = EMP.REL_SINDICAL;
  NVS.GRUPO = EMP.GRUPO;
  NVS.SUBGRUPO = EMP.SUBGRUPO;
  NVS.AREA = EMP.AREA;
  NVS.OFICIO = EMP.OFICIO;
  NVS.DPTO = EMP.DPTO;
  NVS.CCOSTO = EMP.CCOSTO;
  NVS.CDG_CCF = EMP.CDG_CCF;
  NVS.UBICACION = EMP.UBICACION;
  NVS.NIVEL = EMP.NIVEL;
  NVS.SECCION = EMP.SECCION;
  NVS.SUC_CIA = EMP.SUC_CIA;
  NVS.CLASE_EMP = EMP.CLASE_EMP;
  NVS.DIVISION = EMP.DIVISION;
  NVS.SUBDIVISION = EMP.SUBDIVISION;
  NVS.PROYECTO = EMP.PROYECTO;
  NVS.PRODUCTO = EMP.PRODUCTO;
  NVS.TP_CONTR = EMP.TP_CONTR;
  NVS.USUARIO = GLO.USUARIO;
  NVS.TIPO_COTIZANTE = EMP.TIPO_COTIZANTE;
  NVS.NROCONTRATO = EMP.NROCONTRATO;
}

void FillNoveltyCommonFields() {
  FillNoveltyEmployeeSnapshot();
  // CAT must still hold the period's row here, also when a generator repeats this step for rows of
  // later months.
  NVS.TIPO_PLANILLA = CAT.TIPO_PLANILLA;
  NVS.IDPERIODO = CAT.IDPERIODO;
}

int StopOnFailedWrite(const data::TableBuffer& table) {
  std::string text = table.ErrorText();
  // The driver's own words say why a statement was refused (a constraint, a lock).
  if (table.ErrorCode() == data::kFileSystemError && !table.FileError().empty()) text += " " + table.FileError();
  STOP("ERROR " + std::to_string(table.ErrorCode()) + " " + table.info().label + text);
  // A failed write that left code 0 would look like success to a caller testing for 0, so it is
  // answered as a file-system error.
  return table.ErrorCode() != 0 ? table.ErrorCode() : data::kFileSystemError;
}

int AddNovelty() {
  // The database numbers the row (CNSNVS): none of the generators does.
  if (NVS.TryInsert() == 0) return 0;
  return StopOnFailedWrite(NVS);
}

}  // namespace kper
