/*
 * Makes up employee rows from one seeded random stream and loads them through an EMP_Table buffer.
 * GenerateEmployees opens the transaction and calls InsertBatches, which has Fill write employee n
 * into the buffer, reads the columns back and sends them in batches; the commit comes after the
 * last batch. Fill takes its draws from the generator's single rng_, so one draw added, dropped or
 * moved changes the values that follow it, in this row and the later ones. Such a change, or an
 * edit to the word lists, calls for a new kEmployeeGeneratorVersion. A load overwrites whatever
 * the caller had in the buffer.
 */
#include "bench/emp_generator.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "platform/data/schema.h"
#include "platform/data/sql_literal.h"
#include "platform/data/transaction.h"

namespace kper::bench {
namespace {

// Surnames common in Colombia: many rows share one, as in a real master, so
// the unique code decides the order among equals.
constexpr const char* kSurnames[] = {
    "Rodríguez", "Gómez",    "González", "Martínez", "García",   "López",     "Hernández", "Sánchez",
    "Ramírez",   "Pérez",    "Díaz",     "Muñoz",    "Rojas",    "Moreno",    "Jiménez",   "Vargas",
    "Castro",    "Gutiérrez", "Álvarez", "Romero",   "Ortiz",    "Suárez",    "Torres",    "Ruiz",
    "Herrera",   "Medina",   "Aguirre",  "Castillo", "Peña",     "Ospina",    "Cárdenas",  "Restrepo",
    "Quintero",  "Ríos",     "Mejía",    "Londoño",  "Zapata",   "Valencia",  "Acosta",    "Arango",
    "Cardona",   "Salazar",  "Osorio",   "Parra",    "Bermúdez", "Beltrán",   "Córdoba",   "Cuéllar",
    "Ibáñez",    "Patiño",   "Núñez",    "Chávez",   "Vélez",    "Echeverri", "Giraldo",   "Henao",
    "Montoya",   "Duque",    "Orozco",   "Agudelo",  "Bedoya",   "Calderón",  "Guzmán",    "Marín",
    "De la Hoz", "De Ávila", "Del Castillo", "Muñetón", "Saldaña", "Ordóñez",  "Zúñiga",    "Avendaño"};

// A draw is taken modulo the length of the list, so adding or removing a name changes what the
// same draw yields, not just the new entry.
constexpr const char* kMen[] = {"Juan",   "José",      "Luis",    "Carlos", "Andrés",  "Jorge",   "Diego",
                                "Julián", "Sebastián", "Camilo",  "Nicolás", "Óscar",  "Hernán",  "Germán",
                                "Iván",   "Jesús",     "Ramón",   "Martín", "Simón",   "Tomás",   "Juan Pablo",
                                "Juan Sebastián", "Luis Fernando", "José Ángel", "Fabián", "Héctor", "Rubén"};
constexpr const char* kWomen[] = {"María",      "Ana",        "Luz",     "Claudia",   "Sandra",     "Paola",
                                  "Ángela",     "Mónica",     "Natalia", "Sofía",     "Valentina",  "Lucía",
                                  "Mariana",    "Adriana",    "Liliana", "Patricia",  "Beatriz",    "Inés",
                                  "Verónica",   "Yolanda",    "María José", "Luz Ángela", "Ana Lucía",
                                  "María Fernanda", "Daniela", "Martha Cecilia", "Érika"};

// Municipality codes of the national statistics office.
constexpr const char* kCities[] = {"11001", "05001", "76001", "08001", "13001", "68001",
                                   "66001", "17001", "54001", "73001", "50001", "23001"};
constexpr const char* kNeighbourhoods[] = {"Chapinero", "El Poblado", "Laureles", "Kennedy",   "Suba",
                                           "Usaquén",   "Belén",      "San Fernando", "Teusaquillo",
                                           "Fontibón",  "Engativá",   "Bocagrande",   "Cabecera del Llano"};
constexpr const char* kStreets[] = {"Calle", "Carrera", "Avenida", "Transversal", "Diagonal", "Avenida Calle"};
constexpr const char* kBanks[] = {"1001", "1002", "1007", "1013", "1019", "1023", "1051", "1052"};
constexpr const char* kBranches[] = {"Centro", "Norte", "Chapinero", "El Poblado", "Unicentro", "Sur"};
constexpr const char* kDepartments[] = {"D01", "D02", "D03", "D04", "D05", "D06", "D07", "D08", "D09", "D10"};
constexpr const char* kCostCentres[] = {"1105", "1110", "2205", "2210", "3305", "3310", "4405", "5505"};
constexpr const char* kAreas[] = {"ADM", "CON", "PRO", "VEN", "RHU", "SIS", "LOG", "CAL"};
// Repeated entries are weights: IND fills three of seven places. This list and kRelations are read
// with the same index, so they must keep the same length and order.
constexpr const char* kContracts[] = {"IND", "IND", "IND", "FIJ", "FIJ", "OBR", "APR"};
constexpr const char* kRelations[] = {"INDEFINIDO", "INDEFINIDO", "INDEFINIDO", "FIJO", "FIJO", "OBRA", "APRENDIZAJE"};
constexpr const char* kBloodGroups[] = {"O+", "O+", "O+", "A+", "A+", "B+", "AB+", "O-", "A-"};
constexpr const char* kCivilStates[] = {"S", "C", "C", "UL", "UL", "D", "V"};
constexpr const char* kGroups[] = {"ADMINISTRATIVO", "OPERATIVO", "OPERATIVO", "COMERCIAL", "DIRECTIVO"};
constexpr const char* kPayForms[] = {"Consignación", "Consignación", "Consignación", "Cheque", "Efectivo"};

// Taking the array by reference lets the compiler deduce N; a plain pointer would not compile
// instead of giving a wrong count. The result is an int because Pick takes one.
template <typename T, std::size_t N>
constexpr int Count(const T (&)[N]) {
  return static_cast<int>(N);
}

// The mailbox part of a name: lower case, without accents or blanks.
std::string MailPart(std::string_view utf8) {
  // Each accented letter is two bytes in UTF-8, so it is matched as a string and not as a char.
  // Letters missing here pass through unchanged, byte by byte; a name with another accent needs
  // its own entry.
  static constexpr std::pair<std::string_view, char> kPlain[] = {
      {"á", 'a'}, {"é", 'e'}, {"í", 'i'}, {"ó", 'o'}, {"ú", 'u'}, {"ü", 'u'}, {"ñ", 'n'},
      {"Á", 'a'}, {"É", 'e'}, {"Í", 'i'}, {"Ó", 'o'}, {"Ú", 'u'}, {"Ñ", 'n'}};
  std::string out;
  for (std::size_t i = 0; i < utf8.size();) {
    bool replaced = false;
    for (const auto& [accented, plain] : kPlain) {
      // Near the end substr returns just the bytes that are left, so the comparison fails there
      // without reading past the text.
      if (utf8.substr(i, accented.size()) == accented) {
        out += plain;
        i += accented.size();
        replaced = true;
        break;
      }
    }
    if (replaced) continue;
    char c = utf8[i++];
    // Blanks are dropped, not replaced: "De Ávila" becomes "deavila".
    if (c == ' ') continue;
    out += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  return out;
}

// Takes exactly `count` draws, one per digit. The result is text and may begin with zeros.
std::string Digits(std::mt19937& rng, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) s += static_cast<char>('0' + rng() % 10);
  return s;
}

}  // namespace

std::string EmployeeCode(long n) {
  char buf[24];
  // Six digits are a minimum width: 42 gives "E000042", but 1234567 gives "E1234567", and from
  // there on text order no longer follows the numbers.
  std::snprintf(buf, sizeof buf, "E%06ld", n);
  return buf;
}

void EmployeeGenerator::Fill(EMP_Table& e, long n) {
  // Both years are included: date(1988, 2024) adds Pick(37), 0 to 36, to 1988. Days stop at 28 so
  // that the date exists in every month.
  auto date = [&](int first_year, int last_year) {
    return DATE(1 + Pick(12), 1 + Pick(28), first_year + Pick(last_year - first_year + 1));
  };
  // Many fields below are set only when a chance succeeds; without Clear they would keep the
  // previous employee's value.
  e.Clear();
  e.EMPLEADO = EmployeeCode(n);
  std::string first = kSurnames[Pick(Count(kSurnames))];
  // Drawn even when APELLIDO ends up with one surname, because E_MAIL2 may still use it.
  std::string second = kSurnames[Pick(Count(kSurnames))];
  e.APELLIDO = Chance(92) ? first + " " + second : first;
  bool woman = Chance(48);
  std::string name = woman ? kWomen[Pick(Count(kWomen))] : kMen[Pick(Count(kMen))];
  e.NOMBRE = name;
  e.SEXO = woman ? "F" : "M";

  Date hired = date(1988, 2024);
  e.F_INGRESO = hired;
  // Of the 85 percent that get this date, four in five repeat the hiring date; the others lie 30
  // to 2029 days before it.
  if (Chance(85)) e.F_ANTIGUEDAD = Chance(80) ? hired : hired - (30 + Pick(2000));
  e.F_NACE = Chance(97) ? date(1955, 2005) : Date(0);
  bool retired = Chance(18);
  e.ESTADO = retired ? "R" : "A";
  // At least 60 days are added, so a retirement falls after the hiring: 60 to 5059 days later.
  if (retired) e.F_RETIRO = hired + (60 + Pick(5000));
  if (Chance(75)) e.F_ULT_SALAR = hired + Pick(4000);
  if (Chance(3)) e.F_JUBILADO = date(2010, 2024);
  // One draw serves both lists, so the two fields agree: index 3 gives FIJ and FIJO. Only FIJ then
  // gets an end date, 180 to 1079 days after hiring.
  int contract = Pick(Count(kContracts));
  e.TP_CONTR = kContracts[contract];
  e.REL_LABORAL = kRelations[contract];
  if (e.TP_CONTR == "FIJ") e.F_VCMT_CONTR = hired + (180 + Pick(900));
  if (Chance(70)) e.FINGRVAC = hired;
  if (Chance(5)) e.FCH_L50 = date(1995, 2002);

  e.AREA = kAreas[Pick(Count(kAreas))];
  char oficio[8];
  std::snprintf(oficio, sizeof oficio, "OF%03d", 1 + Pick(60));
  e.OFICIO = oficio;
  e.TIPO_NOM = Chance(85) ? "01" : "02";
  e.CLASE_NOM = Chance(90) ? "01" : "02";
  // The second chance is drawn only when the first fails, which gives about 70, 15 and 15 percent.
  // Nested choices like this make the number of draws differ from row to row, so employee n comes
  // out the same only after 1 to n - 1 have been filled in turn.
  e.TURNO = Chance(70) ? "T1" : (Chance(50) ? "T2" : "T3");
  e.HORARIO = Chance(80) ? "H1" : "H2";
  e.REL_SINDICAL = Chance(25) ? "SINDICALIZADO" : "NO SINDICALIZADO";
  e.GRUPO = kGroups[Pick(Count(kGroups))];
  if (Chance(40)) e.SUBGRUPO = "SG" + std::to_string(1 + Pick(5));
  e.PROCEDIMTO = Chance(90) ? "1" : "2";
  // Dividing by 2.0 keeps the halves: 1.5 to 11.0 in steps of 0.5, and zero under procedure 1.
  e.PORC_RFTE = e.PROCEDIMTO == "2" ? 1.5 + Pick(20) / 2.0 : 0.0;
  e.DOCTO_IDENT = Chance(70) ? "10" + Digits(rng_, 8) : Digits(rng_, 8);
  e.CLASE_DOCTO = Chance(94) ? "CC" : (Chance(50) ? "CE" : "PAS");
  e.EXPEDIDO_EN = kCities[Pick(Count(kCities))];
  e.FORMAPAGO = kPayForms[Pick(Count(kPayForms))];
  // The bank fields stay as Clear left them for the other forms of payment. The text must match
  // the entry in kPayForms exactly.
  if (e.FORMAPAGO == "Consignación") {
    e.BANCO = kBanks[Pick(Count(kBanks))];
    e.SUCURSAL = kBranches[Pick(Count(kBranches))];
    e.CTA_BCO = Digits(rng_, 11);
    e.TIPO_CTA = Chance(85) ? "A" : "C";
    e.PROP_CTA = "S";
  }
  e.DPTO = kDepartments[Pick(Count(kDepartments))];
  e.CCOSTO = kCostCentres[Pick(Count(kCostCentres))];
  e.P_CARGO = static_cast<int16_t>(Pick(5));
  e.NRO_HIJOS = static_cast<int16_t>(Pick(4));
  e.EST_CIVIL = kCivilStates[Pick(Count(kCivilStates))];
  e.IND_P_LIQ = Chance(95) ? "S" : "N";
  e.GRUPO_RH = kBloodGroups[Pick(Count(kBloodGroups))];
  e.FACT_PREST = 1.0;
  e.JORNADA = Chance(90) ? "C" : "M";
  e.N_HRS_P = e.JORNADA == "C" ? 240.0 : 120.0;
  e.CLASE_VAC = "01";
  e.DIAS_PRUEBA = Chance(60) ? 60 : 0;
  e.CDG_CCF = "C00" + std::to_string(1 + Pick(6));
  e.EST_SBF = "A";
  e.SLD_CCF = Pick(3) * 15000.0;

  e.DIRECCION = std::string(kStreets[Pick(Count(kStreets))]) + " " + std::to_string(1 + Pick(180)) + " # " +
                std::to_string(1 + Pick(120)) + "-" + std::to_string(1 + Pick(99)) +
                (Chance(40) ? " Apto " + std::to_string(101 + Pick(1500)) : "");
  e.TELEFONO = Chance(60) ? "60" + std::to_string(1 + Pick(8)) + " " + Digits(rng_, 7) : "";
  // Kept in a local because CIUDAD_TRABAJA below repeats it; EXPEDIDO_EN and CIUDAD_N are drawn on
  // their own.
  std::string city = kCities[Pick(Count(kCities))];
  e.CIUDAD = city;
  e.BARRIO = kNeighbourhoods[Pick(Count(kNeighbourhoods))];
  // For a woman the && stops before Chance, so no draw is spent.
  if (!woman && Chance(50)) e.LIBRETA = Digits(rng_, 10);
  e.CLASE = Chance(50) ? "1" : "2";
  e.CARNET_EMPR = Chance(80) ? "S" : "N";
  e.NIVEL = "N" + std::to_string(1 + Pick(6));
  e.SECCION = "S" + std::to_string(1 + Pick(12));
  e.SUC_CIA = Chance(70) ? "PRINCIPAL" : "SUCURSAL " + std::to_string(1 + Pick(4));
  e.VAR_TRA_01 = Chance(30) ? 50000.0 * (1 + Pick(10)) : 0.0;
  e.VAR_TRA_02 = Chance(10) ? 1.0 + Pick(30) : 0.0;
  e.COMPANIA = Chance(80) ? "01" : "02";
  e.CIUDAD_N = kCities[Pick(Count(kCities))];
  e.CLASE_EMP = Chance(60) ? "EMPLEADO" : "OPERARIO";
  e.E_MAIL = MailPart(name.substr(0, name.find(' '))) + "." + MailPart(first) + std::to_string(n % 97) +
             "@empresa.com.co";
  e.CELULAR = "3" + std::to_string(Pick(3)) + std::to_string(Pick(10)) + Digits(rng_, 7);
  if (Chance(40)) e.TELE_OFC = "601 " + Digits(rng_, 7);
  if (Chance(40)) e.DIR_OFC = "Carrera 7 # 71-21 Oficina " + std::to_string(201 + Pick(900));
  e.DIVISION = Chance(50) ? "NORTE" : "SUR";
  if (Chance(30)) e.PROYECTO = "P-" + std::to_string(100 + Pick(50));
  e.TIPO_COTIZANTE = Chance(95) ? "01" : "12";
  e.CIUDAD_TRABAJA = city;
  e.IDPROFESION = 1 + Pick(40);
  // The first employee is left out because Pick(0) would take a remainder by zero. Below 500 the
  // pick is among the earlier numbers, so n = 3 gives 1 or 2; from 500 on it is among the first
  // 500.
  if (n > 1) e.JEFE_INMEDIATO = EmployeeCode(1 + Pick(static_cast<int>(n < 500 ? n - 1 : 500)));
  if (Chance(15)) e.CELULAR2 = "31" + Digits(rng_, 8);
  if (Chance(10)) e.E_MAIL2 = MailPart(first) + "." + MailPart(second) + "@correo.com.co";
  e.USUARIO = Chance(70) ? "ADMIN" : "NOMINA" + std::to_string(1 + Pick(3));
  e.CNSHSL = 1 + Pick(30);
  // Date and time are set together or not at all; the hours run from 7 to 17.
  if (Chance(80)) {
    e.F_ACTUALIZA_DATE = date(2018, 2024);
    e.F_ACTUALIZA_TIME = MakeTime(7 + Pick(11), Pick(60), Pick(60));
  }
  e.NROCONTRATO = "C-" + std::to_string(YEAR(hired)) + "-" + std::to_string(n);
}

namespace {

// A value as an SQL literal, as the driver would have stored it bound as a
// parameter: dates and times in the drivers' text forms, texts through
// SqlLiteral (quotes doubled, the blank rule kept).
void AppendLiteral(std::string& out, const data::Value& v) {
  char buf[64];
  switch (v.type) {
    case data::Value::Type::kInt: out += std::to_string(v.i); return;
    // Seventeen significant digits are enough for a double to read back as the same value.
    case data::Value::Type::kReal: std::snprintf(buf, sizeof buf, "%.17g", v.r); out += buf; return;
    // The record's text is in code page 1252 and the statement is UTF-8, so the conversion comes
    // before the quoting.
    case data::Value::Type::kText: out += data::SqlLiteral(Cp1252ToUtf8(v.s)); return;
    case data::Value::Type::kDate: {
      CivilDate c = ToCivil(v.date);
      std::snprintf(buf, sizeof buf, "'%04d-%02d-%02d'", c.year, c.month, c.day);
      out += buf;
      return;
    }
    case data::Value::Type::kTimestamp: {
      CivilDate c = ToCivil(v.date);
      // The time counts hundredths and the text form has milliseconds, hence the factor of ten: 25
      // becomes ".250".
      std::snprintf(buf, sizeof buf, "'%04d-%02d-%02d %02d:%02d:%02d.%03d'", c.year, c.month, c.day,
                    Hours(v.time), Minutes(v.time), Seconds(v.time), Hundredths(v.time) * 10);
      out += buf;
      return;
    }
    default: out += "NULL"; return;  // NULL; EMP has no other kind
  }
}

// A value as an element of a PostgreSQL array literal, its text left in the
// record's character set (the binding converts the whole literal).
void AppendArrayElement(std::string& out, const data::Value& v) {
  // Other types reuse AppendLiteral and lose the outer quotes, which an array element does not
  // take: '2024-03-05' becomes 2024-03-05. An unquoted NULL is the array's own null.
  if (v.type != data::Value::Type::kText) {
    std::string literal;
    AppendLiteral(literal, v);
    if (literal.size() >= 2 && literal.front() == '\'') literal = literal.substr(1, literal.size() - 2);
    out += literal;
    return;
  }
  // Text is quoted even when it seems needless: commas and braces inside then stay text, an empty
  // text stays an element, and the word NULL is not read as a null.
  out += '"';
  for (char ch : v.s) {
    if (ch == '"' || ch == '\\') out += '\\';
    out += ch;
  }
  out += '"';
}

// Rows in batches of a thousand: on PostgreSQL one array per column, taken
// apart by unnest (the server then converts each column with one input
// function); on SQLite a multi-row VALUES of literals. A statement per row, or
// a parameter per value, would spend most of a load in per-value work of the
// drivers and the server (binding; the SQLite driver prepares every INSERT
// anew). The values are the buffer's, as an Insert sends them.
bool InsertBatches(EMP_Table& emp, long rows, std::string* error) {
  constexpr long kBatch = 1000;
  const data::TableInfo& info = EMP_Table::Info();
  data::Connection& c = emp.connection();
  const bool postgres = c.dialect() == data::Dialect::kPostgreSQL;
  const std::size_t ncols = info.columns.size();
  std::string head = "INSERT INTO " + info.sql_name + " (";
  std::string unnest;
  for (std::size_t i = 0; i < ncols; ++i) {
    // info.columns holds indexes into info.fields; the same index goes to GetValue below, which
    // keeps names and values in the same order.
    const data::FieldInfo& f = info.fields[static_cast<std::size_t>(info.columns[i])];
    head += (i ? ", " : "") + f.name;
    unnest += (i ? ", " : "") + std::string("CAST(? AS ") + data::SqlType(f, c.dialect()) + "[])";
  }
  head += ") ";
  data::Statement st(c);
  // Prepared once for all batches. The number of rows lies in the arrays and not in the SQL, so a
  // short last batch runs through the same statement.
  if (postgres && !st.Prepare(head + "SELECT * FROM unnest(" + unnest + ")")) {
    if (error) *error = "insert: " + st.error().message;
    return false;
  }
  EmployeeGenerator gen;
  std::string sql;
  std::vector<std::string> arrays(ncols);
  for (long n = 1; n <= rows; ++n) {
    gen.Fill(emp, n);
    if (postgres) {
      for (std::size_t i = 0; i < ncols; ++i) {
        // An empty string marks the start of a batch. Each column gets one element per row, nulls
        // included, because unnest pairs the arrays by position and a skipped element would shift
        // the rows after it.
        arrays[i] += arrays[i].empty() ? '{' : ',';
        AppendArrayElement(arrays[i], emp.GetValue(info.columns[i]));
      }
    } else {
      // The head is written once per batch; later rows only add ", (" and their values.
      sql += sql.empty() ? head + "VALUES (" : ", (";
      for (std::size_t i = 0; i < ncols; ++i) {
        if (i) sql += ", ";
        AppendLiteral(sql, emp.GetValue(info.columns[i]));
      }
      sql += ')';
    }
    // Goes on to send at each full thousand and at the last row: 2500 rows are sent at 1000, 2000
    // and 2500. With zero rows the loop does not run and the result is true.
    if (n % kBatch != 0 && n < rows) continue;
    bool ok;
    if (postgres) {
      std::vector<data::Value> params;
      for (auto& a : arrays) {
        // The closing brace goes on a copy; clearing the original lets the next row open a new
        // array.
        params.push_back(data::Value::Text(a + "}"));
        a.clear();
      }
      st.Bind(std::move(params));
      ok = st.Execute();
      st.CloseCursor();
    } else {
      ok = c.Execute(sql);
      sql.clear();
    }
    if (!ok) {
      // The code named is the last of the failed batch, so the row at fault is one of up to a
      // thousand ending there. The message comes from whichever object ran the insert.
      if (error) *error = "insert up to " + EmployeeCode(n) + ": " + (postgres ? st.error() : c.error()).message;
      return false;
    }
  }
  return true;
}

}  // namespace

bool GenerateEmployees(EMP_Table& emp, long rows, std::string* error) {
  data::Transaction tx(emp.connection());
  if (!tx.ok()) {
    if (error) *error = "cannot begin: " + tx.error().message;
    return false;
  }
  // InsertBatches has already set the reason. Returning here leaves tx uncommitted, so the batches
  // sent before the failure do not count as loaded.
  if (!InsertBatches(emp, rows, error)) return false;
  if (!tx.Commit()) {
    if (error) *error = "commit: " + tx.error().message;
    return false;
  }
  return true;
}

}  // namespace kper::bench
