#include "register/srcexppslter.h"

#include <cstdio>
#include <utility>

#include "frame/kper_init.h"
#include "frame/module_globals.h"
#include "platform/data/connection.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/rru.h"
#include "platform/suite/tables/un_impotercgene.h"

namespace kper {
namespace {

constexpr const char* kKvfIni = ".\\KVF.INI";
constexpr const char* kKvfEmprIni = ".\\KVFEMPR.INI";

// The settings of one run.
struct ExportSettings {
  std::string per_payroll;  // "Kexp:VsvPorNom"
  double display = 0;       // "Texp:ExpMCN": read, used by no step
  std::string company;      // "Kexp:CompaniaPSL"
  std::string currency;     // "Kexp:CodMonedaPSL": read; the row's currencies are "PESOC"
};

// The outside database of this thread: opened for one export and closed after it.
data::Connection& ExportConnection() {
  static thread_local data::Connection connection;
  return connection;
}

ExportSettings ReadExportSettings() {
  ExportSettings s;
  s.per_payroll = Cut(LEERVSV("Kexp:VsvPorNom", 0, "GP Maneja variables por tipo-clase nomina ", "N"), 1);
  s.display = TextToNumber(LEERVSV("Texp:ExpMCN", 0, "Visualizar Texp:ExpMCN", "Numerica"));
  // The payroll's own keys unless the switch is "N" (blank included).
  std::string suffix = UPPER(s.per_payroll) == "N" ? std::string() : GLO.TIPO_NOM.str() + GLO.CLASE_NOM.str();
  s.company = Cut(LEERVSV("Kexp:CompaniaPSL" + suffix, 0, "Compania PSL", "Alfanumerica", "01"), 2);
  s.currency = Cut(LEERVSV("Kexp:CodMonedaPSL" + suffix, 0, "Codigo de la Moneda PSL por defecto", "Alfanumerica",
                           "COP"),
                   3);
  return s;
}

// The owner text into ExportOwner; 1 when one was found. The settings file's
// per-payroll entry is read only when the switch is "S".
uint8_t GetExportConnectionString(const ExportSettings& s) {
  std::string owner = GETINI("PSL", "COMPANIA", "", kKvfIni);
  if (UPPER(s.per_payroll) == "S") owner = GETINI("PSL", "CIA" + GLO.TIPO_NOM.str() + GLO.CLASE_NOM.str(), "", kKvfIni);
  if (owner.empty()) owner = GETINI(CLIP(GLO.COMPANIA.str()), "PSL_COMPANIA", "", kKvfEmprIni);
  ExportOwner = owner;
  return owner.empty() ? 0 : 1;
}

void CloseExportTable() {
  while (UN_IMPOTERCGENE.IsOpen()) UN_IMPOTERCGENE.Close();
  ExportConnection().Close();
}

void RollbackExport() {
  data::Connection& c = ExportConnection();
  while (c.transaction_depth() > 0) c.Rollback();
  CloseExportTable();
}

// Opens the outside table on its own connection and begins the export's
// transaction there; 1 when both succeeded. Nothing is shown: the driver's
// text could carry the connection string.
uint8_t OpenExportTable() {
  ExportOptions = GETINI("PSL", "OPCIONES", "/TRUSTEDCONNECTION = TRUE ", kKvfIni);
  // So that the entry exists after the first export; a file that cannot be
  // written loses only that.
  (void)PUTINI("PSL", "OPCIONES", ExportOptions.str(), kKvfIni);
  data::Connection& c = ExportConnection();
  const std::string owner = CLIP(ExportOwner.str());
  if (!c.Open(owner)) return 0;
  // The export waits at most a second for another writer's lock: the
  // embedded driver takes its wait from the connection string only.
  if (c.dialect() == data::Dialect::kSQLite && UPPER(owner).find("TIMEOUT") == std::string::npos) {
    if (!c.Open(owner + (owner.empty() || owner.back() == ';' ? "" : ";") + "Timeout=1000")) return 0;
  } else if (c.dialect() == data::Dialect::kPostgreSQL) {
    (void)c.Execute("SET lock_timeout = '1s'");
  }
  UN_IMPOTERCGENE.SetConnection(&c);
  if (UN_IMPOTERCGENE.Open() != 0) return 0;
  return c.Begin() ? 1 : 0;
}

// The surname up to its first blank, and what follows that blank.
std::pair<std::string, std::string> Surnames(const std::string& clipped) {
  std::size_t blank = clipped.find(' ');
  if (blank == std::string::npos) return {clipped, std::string()};
  return {clipped.substr(0, blank), clipped.substr(blank + 1)};
}

void FillExportRow(const ExportSettings& s) {
  UN_IMPOTERCGENE.Clear();
  const Date today = TODAY();
  const std::string document = CLIP(EMP.DOCTO_IDENT.str());
  auto [first_surname, other_surnames] = Surnames(CLIP(EMP.APELLIDO.str()));
  char month[3];
  std::snprintf(month, sizeof month, "%02d", MONTH(today));
  UN_IMPOTERCGENE.ITGOPERACION = "C";
  UN_IMPOTERCGENE.ITGCONTROL = "TER" + std::to_string(YEAR(today)) + month;
  UN_IMPOTERCGENE.ITGCOMPANIA = s.company;
  UN_IMPOTERCGENE.ITGCODITERCE = document;
  UN_IMPOTERCGENE.ITGCONSECUTIVO = 0;
  UN_IMPOTERCGENE.ITGNATURALEZA = "N";
  UN_IMPOTERCGENE.ITGTIPOIDEN = SUB(EMP.CLASE_DOCTO.str(), 1, 1);
  UN_IMPOTERCGENE.ITGNIT = document;
  UN_IMPOTERCGENE.ITGRAZOSOCI = first_surname;
  UN_IMPOTERCGENE.ITGSEGUAPEL = other_surnames;
  UN_IMPOTERCGENE.ITGNOMBRE = CLIP(EMP.NOMBRE.str());
  UN_IMPOTERCGENE.ITGACTIECON = "0010";
  UN_IMPOTERCGENE.ITGCODIGO = "AC";
  UN_IMPOTERCGENE.ITGDIRELINE1 = SUB(CLIP(EMP.DIRECCION.str()), 1, 30);
  UN_IMPOTERCGENE.ITGCIUDAD = CLIP(EMP.CIUDAD.str());
  UN_IMPOTERCGENE.ITGTELEFONO1 = CLIP(EMP.TELEFONO.str());
  UN_IMPOTERCGENE.ITGTELEFONO2 = CLIP(EMP.CELULAR.str());
  UN_IMPOTERCGENE.ITGFAX = CLIP(EMP.TELE_OFC.str());
  UN_IMPOTERCGENE.ITGAGENRETE = "N";
  UN_IMPOTERCGENE.ITGGRANCONT = "N";
  UN_IMPOTERCGENE.ITGAUTORETE = "N";
  UN_IMPOTERCGENE.ITGEXENRETE = "N";
  UN_IMPOTERCGENE.ITGREGIIVA = "N";
  UN_IMPOTERCGENE.ITGESEMPL = "N";
  UN_IMPOTERCGENE.ITGEMAIL = CLIP(EMP.E_MAIL.str());
  UN_IMPOTERCGENE.ITGMATRESTAPROV = "S";
  UN_IMPOTERCGENE.ITGMATRESTACLIE = "N";
  UN_IMPOTERCGENE.ITGTIPOPROV = "NOMIN";
  UN_IMPOTERCGENE.ITGCODIGOPROV = "AC";
  UN_IMPOTERCGENE.ITGDESCUENTOPROV = 0;
  UN_IMPOTERCGENE.ITGMONENEGOPROV = "PESOC";
  UN_IMPOTERCGENE.ITGMONEPAGOPROV = "PESOC";
  UN_IMPOTERCGENE.ITGBENEFICIARIOPROV = "N";
  UN_IMPOTERCGENE.ITGMANEPEDIPENDPROV = "N";
  UN_IMPOTERCGENE.ITGCLIEDESD_DATE = DATE(1, 1, 1900);
  UN_IMPOTERCGENE.ITGCLIEDESD_TIME = Time(0);
  UN_IMPOTERCGENE.ITGLOCACLIE = "N";
  UN_IMPOTERCGENE.ITGCUPOASIGCLIE = 0;
  UN_IMPOTERCGENE.ITGULTICAMBCUPOCLIE_DATE = today;
  UN_IMPOTERCGENE.ITGULTICAMBCUPOCLIE_TIME = Time(0);
  UN_IMPOTERCGENE.ITGDESCUENTOCLIE = 0;
  UN_IMPOTERCGENE.ITGMANEPEDIPENDCLIE = "N";
  UN_IMPOTERCGENE.ITGLIBRFACTCLIE = "N";
  UN_IMPOTERCGENE.ITGLIQUINTECLIE = "N";
  UN_IMPOTERCGENE.ITGTASAINTE1CLIE = 0;
  UN_IMPOTERCGENE.ITGTASAINTE2CLIE = 0;
  UN_IMPOTERCGENE.ITGPERIAPLITASA1CLIE = 0;
  UN_IMPOTERCGENE.ITGIDENTIFICADOR = 0;
  UN_IMPOTERCGENE.ITGPAIS = CLIP(DEP.PAIS.str());
  // From the employee's own city code, whether or not the city is known.
  UN_IMPOTERCGENE.ITGDEPARTAMEN = SUB(EMP.CIUDAD.str(), 1, 2);
  UN_IMPOTERCGENE.ITGESTRAN = "N";
  UN_IMPOTERCGENE.ITGDECLARENTA = "N";
}

bool FetchEmployee(const std::string& code) {
  EMP.Clear();
  EMP.EMPLEADO = code;
  return EMP.TryFetch(EMP.EMPLLAVE) == 0;
}

uint8_t AddThirdPartyRow(const std::string& code, const ExportSettings& s) {
  if (!FetchEmployee(code)) return 0;
  CIU.Clear();
  CIU.CIUDAD = EMP.CIUDAD;
  if (CIU.TryFetch(CIU.CIULLAVE) != 0) CIU.Clear();
  DEP.Clear();
  DEP.DEPARTAMENTO = CIU.DEPARTAMENTO;
  if (DEP.TryFetch(DEP.DEPLLAVE) != 0) DEP.Clear();
  if (!FetchEmployee(code)) return 0;
  FillExportRow(s);
  uint8_t added = 0;
  if (UN_IMPOTERCGENE.TryInsert() != 0) {
    RRU.LINEA = "Error al Crear Datos en Tabla UN_IMPOTERCGENE " + UN_IMPOTERCGENE.FileError() + " EMPLEADO " + code;
  } else {
    RRU.LINEA = "Crear Datos en Tabla UN_IMPOTERCGENE EMPLEADO " + code;
    added = 1;
  }
  // The trace only explains; its failure changes nothing.
  (void)RRU.Add();
  return added;
}

}  // namespace

std::string SRCEXPPSLTER(const std::string& employee) {
  // The transaction begins on the outside connection as soon as it is open,
  // so that a refused row is rolled back with everything of the run.
  ExportSettings settings = ReadExportSettings();
  if (GetExportConnectionString(settings) == 0) {
    RollbackExport();
    return "Errores al Obtener String de Conexion a BD de PSL. Se Cancela Exportacion|Error";
  }
  if (OpenExportTable() == 0) {
    RollbackExport();
    return "Errores al Abrir Conexion a BD de PSL. Se Cancela Exportacion|Error";
  }
  if (AddThirdPartyRow(employee, settings) == 0) {
    RollbackExport();
    return "Proceso Terminado con Errores|Error";
  }
  if (!ExportConnection().Commit()) {
    RollbackExport();
    return "Proceso Terminado con Errores|Error";
  }
  CloseExportTable();
  GLO.TREG = 100;
  return "Proceso Terminado Satisfactoriamente|Ok";
}

}  // namespace kper
