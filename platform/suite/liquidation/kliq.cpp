/*
 * Supplies the suite's shared services over its tables: stored parameters, counters, salary and
 * payroll lookups, enrolment restrictions, structure levels, the per-user row filter and a check
 * digit. Many functions work through table buffers that stay loaded as part of the answer:
 * O_TRAEDST_DTX uses the DTR row VERDTR left, and O_FACTOR reads the TNM row O_CALCHRSDIA loads. A
 * refused statement or a missing row usually comes back as a code, a blank or a default. Start-up,
 * shut-down and export calls are noted in one record shared by all threads, and each access to it
 * holds its mutex.
 */
#include "platform/suite/liquidation/kliq.h"

#include <algorithm>
#include <cctype>

#include "platform/data/connection.h"
#include "platform/data/errors.h"
#include "platform/data/sql_literal.h"
#include "platform/data/transaction.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/state_reset.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/hsl.h"
#include "platform/suite/tables/liquidation_tables.h"
#include "platform/suite/tables/structure.h"
#include "platform/suite/tables/system_tables.h"
#include "platform/suite/tables/tnm.h"

namespace kper {

namespace {

using data::Connection;
using data::Statement;
using data::TableBuffer;
using data::Value;

std::mutex g_record_mutex;
KliqRecord g_record;
const bool kRecordReset = AddStateReset([] {
  std::lock_guard<std::mutex> lock(g_record_mutex);
  g_record = KliqRecord();
});

// A text as the data layer binds a text field: record bytes, no zeros, no
// trailing blanks, blank as one blank.
Value TextParam(const std::string& utf8) {
  std::string bytes = Utf8ToCp1252(utf8);
  bytes.erase(std::remove(bytes.begin(), bytes.end(), '\0'), bytes.end());
  bytes.resize(detail::ClippedLength(bytes));
  return Value::Text(bytes.empty() ? std::string(" ") : bytes);
}

// A text cell of the current row as record bytes without trailing blanks ("" for NULL).
std::string CellBytes(Statement& st, int column) {
  Value v = st.Get(column, Value::Type::kText);
  if (v.IsNull()) return "";
  v.s.resize(detail::ClippedLength(v.s));
  return v.s;
}

long CellNumber(Statement& st, int column) {
  Value v = st.Get(column, Value::Type::kInt);
  return v.IsNull() ? 0 : static_cast<long>(v.i);
}

std::string Trim(const std::string& s) {
  std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  std::size_t e = s.find_last_not_of(' ');
  return s.substr(b, e - b + 1);
}

// Reads into `table` the first row of "SELECT its columns FROM it WHERE ...";
// false, with the buffer cleared, when there is none or the database refused.
bool LoadFirst(TableBuffer& table, const std::string& where_and_order, std::vector<Value> params) {
  std::string sql = "SELECT " + table.ColumnList("") + " FROM " + table.info().sql_name + " WHERE " + where_and_order;
  Statement& st = table.connection().Cached(sql);
  bool found = st.RunOnce(sql, std::move(params)) && st.Fetch();
  // Cleared after the statement ran and before a row is loaded, so a miss leaves no earlier row
  // behind.
  table.Clear();
  if (found) table.LoadRow(st, 1);
  st.CloseCursor();
  return found;
}

// A table label as it may stand in statement text: letters, digits and "_".
bool IsPlainName(const std::string& s) {
  // The cast matters: isalnum is undefined for a negative char, which an accented byte can be.
  return !s.empty() &&
         std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

}  // namespace

// ---- start-up and shut-down

void KLIQ_INIT(classlib::ErrorClass* errors, classlib::IniClass* settings) {
  std::lock_guard<std::mutex> lock(g_record_mutex);
  ++g_record.init_calls;
  g_record.errors = errors;
  g_record.settings = settings;
}

void KLIQ_KILL() {
  std::lock_guard<std::mutex> lock(g_record_mutex);
  ++g_record.kill_calls;
}

KliqRecord KliqRecorded() {
  std::lock_guard<std::mutex> lock(g_record_mutex);
  return g_record;
}

// ---- parameters

std::string LEERVSV(const std::string& key, int option, const std::string& description, const std::string& type,
                    const std::string& default_value) {
  (void)option;  // the same variable whatever byte the caller passes
  std::string name = CLIP(key);
  VSV.Clear();
  VSV.VARIABLE = name;
  // The default passes through the field, so the fallback is cut to what a stored value could
  // hold. It is taken now because the fetch below reuses the buffer.
  VSV.VALOR = default_value;
  std::string fallback = CLIP(VSV.VALOR.str());
  if (name.empty()) return fallback;
  if (VSV.TryFetch(VSV.VSVLLAVE) == 0) return CLIP(VSV.VALOR.str());
  // Only a missing row goes on to the insert; after any other error the default is returned and
  // nothing is written.
  if (VSV.ErrorCode() != data::kRecordNotFound) return fallback;
  VSV.Clear();
  VSV.VARIABLE = name;
  VSV.DESCRIPCION = description;
  VSV.TIPO = type;
  VSV.VALOR = default_value;
  if (VSV.TryInsert() != 0 && VSV.ErrorCode() == data::kDuplicateKey) {
    // Another clerk stored it a moment ago: his row stands.
    VSV.Clear();
    VSV.VARIABLE = name;
    if (VSV.TryFetch(VSV.VSVLLAVE) == 0) return CLIP(VSV.VALOR.str());
  }
  return fallback;
}

std::string VERTGE(const std::string& name, const std::string& text1, const std::string& text2, int option1,
                   int option2) {
  (void)text1;
  (void)text2;
  (void)option1;
  (void)option2;
  TGE.Clear();
  std::string n = CLIP(name);
  if (n.empty()) return "";
  TGE.NOMBRE = n;
  if (TGE.TryFetch(TGE.TGELLAVE) != 0) {
    TGE.Clear();
    return "";
  }
  return CLIP(TGE.VALOR.str());
}

// ---- SQL literals

std::string FNSQLFMT(const std::string& value) { return data::SqlLiteral(value); }
std::string FNSQLFMT(const char* value) { return data::SqlLiteral(value ? std::string(value) : std::string()); }
std::string FNSQLFMT(double value) { return data::SqlLiteral(value); }
std::string FNSQLFMT(int value) { return data::SqlLiteral(static_cast<double>(value)); }
std::string FNSQLFMT(long value) { return data::SqlLiteral(static_cast<double>(value)); }

// ---- counters

std::mutex& CounterNameLock() {
  // OGENCNS does not take this lock itself. The name it reads from GLO.MODULO is shared by every
  // thread, so a caller must keep others from changing it between setting it and the call.
  static std::mutex lock;
  return lock;
}

// Advances the counter named in GLO.MODULO and leaves its row in CNS: a stored 41 returns 0 with
// CONSECUTIVO 42, and a name not yet stored starts at 1. Advancing and reading share one
// transaction, so the number read is the one this call made, not a later clerk's.
int OGENCNS() {
  std::string name = CLIP(GLO.MODULO.str());
  // Leaves CONSECUTIVO at 0, so a failure does not look like a drawn number. A code passed as
  // CNS.ErrorCode() is evaluated before Clear() runs here.
  auto fail = [&](int code) {
    CNS.Clear();
    CNS.MODULO_ = name;
    CNS.CONSECUTIVO = 0;
    return code;
  };
  if (name.empty()) return fail(data::kRecordNotFound);
  CNS.Clear();
  CNS.MODULO_ = name;
  Value key = CNS.GetValue(CNS.info().FieldIndex("MODULO_"));
  Connection& db = CNS.connection();
  const std::string& table = CNS.info().sql_name;

  data::Transaction tx(db);
  if (!tx.ok()) return fail(data::kFileSystemError);
  Statement st(db);
  // The UPDATE takes the row's lock: a second clerk waits here until the first commits.
  const std::string advance =
      "UPDATE " + table + " SET CONSECUTIVO = COALESCE(CONSECUTIVO, 0) + 1 WHERE MODULO_ = ?";
  // At most two rounds: the update finds no row, the insert loses to another clerk, and the update
  // runs again on the row he made. A second failed insert gives up.
  for (int attempt = 0;; ++attempt) {
    if (!st.Run(advance, {key})) return fail(data::kFileSystemError);
    if (st.RowCount() > 0) break;
    CNS.Clear();
    CNS.MODULO_ = name;
    CNS.CONSECUTIVO = 1;
    if (CNS.TryInsert() == 0) break;
    // Another clerk started the counter at the same moment: advance his row.
    if (CNS.ErrorCode() != data::kDuplicateKey || attempt > 0) return fail(CNS.ErrorCode());
  }
  CNS.Clear();
  CNS.MODULO_ = name;
  if (CNS.TryFetch(CNS.CNSLLAVE) != 0) return fail(CNS.ErrorCode());
  if (!tx.Commit()) return fail(data::kFileSystemError);
  return 0;
}

// ---- salary history and payroll types

uint8_t O_CNSHSL() {
  // Returns 0 with the employee's row in HSL, 1 when there is no link, no row or a failed read,
  // and 2 when the row belongs to another employee. HSL is blank after 1 and 2.
  int32_t link = EMP.CNSHSL;
  HSL.Clear();
  if (link <= 0) return 1;
  // Whose row it is, asked before anything reaches the buffer: a row of another
  // employee is never loaded, so no later write of HSL can reach it.
  Statement owner(HSL.connection());
  if (!owner.Run("SELECT EMPLEADO FROM " + HSL.info().sql_name + " WHERE CNSHSL = ?", {Value::Int(link)}) ||
      !owner.Fetch())
    return 1;
  std::string employee = CellBytes(owner, 1);
  owner.CloseCursor();
  if (CompareText(employee, EMP.EMPLEADO.raw()) != 0) return 2;
  HSL.CNSHSL = link;
  if (HSL.TryFetch(HSL.HSLLLAVE0) != 0) {
    HSL.Clear();
    return 1;
  }
  if (!(HSL.EMPLEADO == EMP.EMPLEADO)) {  // changed hands in between
    HSL.Clear();
    return 2;
  }
  return 0;
}

// Hours per day of a payroll type: the daily figure, or else a thirtieth of the monthly one, so
// 240 a month gives 8. A result of 0 means unknown. When the type is found its TNM row stays
// loaded for O_FACTOR.
double O_CALCHRSDIA(const std::string& payroll_type, const std::string& mode, const std::string& caller,
                    int option) {
  (void)mode;
  (void)caller;
  (void)option;
  TNM.Clear();
  std::string type = CLIP(payroll_type);
  if (type.empty()) return 0;
  TNM.TIPO_NOM = type;
  if (TNM.TryFetch(TNM.TNMLLAVE) != 0) {
    TNM.Clear();
    return 0;
  }
  double per_day = TNM.HRS_DIA;
  if (per_day > 0) return per_day;
  double per_month = TNM.HORS_POR_MES;
  return per_month > 0 ? per_month / 30.0 : 0;
}

// Reads EMP and TNM as they stand, so both must already hold the right rows. Blank or "C" gives 1;
// otherwise 4 hours against a full day of 8 give 0.5, and a missing figure on either side gives 1.
double O_FACTOR(const std::string& jornada) {
  std::string kind = UPPER(CLIP(jornada));
  if (kind.empty() || kind == "C") return 1.0;
  double hours = EMP.N_HRS_P;
  double full_day = TNM.HRS_DIA;
  return hours > 0 && full_day > 0 ? hours / full_day : 1.0;
}

double O_FCTHSL(const std::string& employee, const std::string& subjects, const std::string& salary_type) {
  (void)employee;
  (void)subjects;
  (void)salary_type;
  return 1.0;
}

// ---- enrolment restriction

int O_LISTARST(const std::string& kind, const std::string& document, const std::string& employee,
               const std::string& key, int option, const std::string& description, const std::string& type,
               const std::string& default_value) {
  // Only a first letter "S" or "M", in either case, switches the check on. Reading the variable
  // may also store it with its default.
  std::string on = UPPER(SUB(LEERVSV(key, option, description, type, default_value), 1, 1));
  if (on != "S" && on != "M") return 0;
  std::string code = CLIP(employee);
  std::string doc = CLIP(document);
  const std::string& table = RST.info().sql_name;
  Statement st(RST.connection());
  // The employee code decides first. The document is tried only when that gave no row, and it
  // matches only rows without an employee, so a row naming some other employee is not picked up
  // through the document.
  if (!code.empty() &&
      st.Run("SELECT RESTRICCION FROM " + table + " WHERE TIPO = ? AND EMPLEADO = ? ORDER BY DOCTO_IDENT",
             {TextParam(kind), TextParam(code)}) &&
      st.Fetch()) {
    long level = CellNumber(st, 1);
    st.CloseCursor();
    return static_cast<int>(level);
  }
  st.CloseCursor();
  if (!doc.empty() &&
      st.Run("SELECT RESTRICCION FROM " + table +
                 " WHERE TIPO = ? AND DOCTO_IDENT = ? AND (EMPLEADO IS NULL OR TRIM(EMPLEADO) = '')",
             {TextParam(kind), TextParam(doc)}) &&
      st.Fetch()) {
    long level = CellNumber(st, 1);
    st.CloseCursor();
    return static_cast<int>(level);
  }
  return 0;
}

// ---- structure levels

std::string VERDTR(const std::string& level_name, int option) {
  (void)option;
  std::string name = CLIP(level_name);
  if (name.empty()) {
    DTR.Clear();
    return "";
  }
  // The exact spelling first, then any other case of it.
  if (!LoadFirst(DTR, "UPPER(CLASIFICA) = UPPER(?) ORDER BY CASE WHEN CLASIFICA = ? THEN 0 ELSE 1 END, CLASIFICA, INDICE",
                 {TextParam(name), TextParam(name)}))
    return "";
  return CLIP(DTR.INDICE.str());
}

std::string OCHGCAMPO(const std::string& name, const std::string& from, const std::string& to) {
  std::string clipped = CLIP(name);
  // An empty `from` never reaches Replace. "EMP:CCOSTO" with ":" and "_" gives "EMP_CCOSTO".
  return from.empty() ? clipped : Replace(clipped, from, to);
}

void O_CREARQCL(const std::string& label) {
  // Emptied before any test, so a blank label or a refused query leaves no levels of an earlier
  // table.
  GLO.QCL.Free();
  std::string table = CLIP(label);
  if (table.empty()) return;
  const std::string& dtrt = DTRT.info().sql_name;
  const std::string& dtr = DTR.info().sql_name;
  // A level's definition is its DTR row of the lowest code (a level has one).
  std::string sql = "SELECT T.CLASIFICA, T.CAMPO, T.PROMPT, T.ORDEN, T.SELECCION, D.INDICE, D.IND_CIA FROM " + dtrt +
                    " T LEFT JOIN " + dtr + " D ON D.CLASIFICA = T.CLASIFICA AND D.INDICE = (SELECT MIN(R.INDICE) FROM " +
                    dtr + " R WHERE R.CLASIFICA = T.CLASIFICA) WHERE UPPER(T.TABLA) = UPPER(?) ORDER BY T.ORDEN, T.CLASIFICA";
  Statement& st = DTRT.connection().Cached(sql);
  if (!st.RunOnce(sql, {TextParam(table)})) return;
  auto& q = GLO.QCL;
  while (st.Fetch()) {
    // A fresh row each time: DESDE and HASTA are not filled here and would otherwise keep whatever
    // the buffer held.
    q.buffer() = QclRow();
    q.CLASIFICA.SetRaw(CellBytes(st, 1));
    q.CAMPO.SetRaw(CellBytes(st, 2));
    q.PROMPT.SetRaw(CellBytes(st, 3));
    q.CNS = CellNumber(st, 4);
    q.SELECCION = static_cast<uint8_t>(CellNumber(st, 5));
    std::string code = CellBytes(st, 6);
    // The left join gives no code for a level without a definition; its name then serves as the
    // code, as in O_TRAEDST_DTX.
    q.INDICE.SetRaw(code.empty() ? q.CLASIFICA.raw() : std::string_view(code));
    q.IND_CIA = static_cast<uint8_t>(CellNumber(st, 7) != 0 ? 1 : 0);
    q.Add();
  }
  st.CloseCursor();
}

int O_TRAEDST_DTX(const std::string& label, const std::string& value, const std::string& level_name) {
  (void)label;
  // Returns 2 when the value was looked up in DTX under GLO.CIAUSR, 1 when in DTS. The number
  // tells which buffer to read, not whether a row was found: on a miss that buffer is blank.
  std::string code = VERDTR(level_name, 0);
  bool per_company = !code.empty() && DTR.IND_CIA != 0;
  if (code.empty()) code = CLIP(level_name);
  if (per_company) {
    DTX.Clear();
    DTX.COMPANIA = GLO.CIAUSR;
    DTX.INDICE = code;
    DTX.CODIGO = CLIP(value);
    if (DTX.TryFetch(DTX.DTXLLAVE) != 0) DTX.Clear();
    return 2;
  }
  DTS.Clear();
  DTS.INDICE = code;
  DTS.CODIGO = CLIP(value);
  if (DTS.TryFetch(DTS.DTSLLAVE) != 0) DTS.Clear();
  return 1;
}

std::string O_BUSCAGR(const std::string& list, int max_items) {
  GLO.QTX.Free();
  // "(A, B,C)" gives rows A, B and C and returns "3". Empty items count: "A,,B" gives three rows,
  // the middle one blank.
  std::string items = Trim(list);
  if (items.size() >= 2 && items.front() == '(' && items.back() == ')') items = Trim(items.substr(1, items.size() - 2));
  if (items.empty()) return "0";
  std::size_t start = 0;
  // A max_items of 0 or less sets no limit; with 2, "A,B,C" stops after B and the rest is dropped.
  while (max_items <= 0 || GLO.QTX.Records() < static_cast<std::size_t>(max_items)) {
    std::size_t comma = items.find(',', start);
    GLO.QTX.buffer() = QtxRow();
    GLO.QTX.TEXTO = Trim(items.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    GLO.QTX.Add();
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return std::to_string(GLO.QTX.Records());
}

// An existing code keeps its row when `replace` is 0; otherwise only its description changes.
// `per_company` takes effect on insert alone.
void O_CREARDTR(const std::string& kind, const std::string& code, const std::string& text, int replace,
                int per_company) {
  std::string k = CLIP(kind);
  std::string c = CLIP(code);
  if (k.empty() || c.empty()) return;
  DTR.Clear();
  DTR.CLASIFICA = k;
  DTR.INDICE = c;
  if (DTR.TryFetch(DTR.DTRLLAVE) == 0) {
    if (replace == 0) return;
    DTR.DESCRIPCION = text;
    (void)DTR.TryUpdate();
    return;
  }
  DTR.Clear();
  DTR.CLASIFICA = k;
  DTR.INDICE = c;
  DTR.DESCRIPCION = text;
  DTR.IND_CIA = static_cast<uint8_t>(per_company != 0 ? 1 : 0);
  if (DTR.TryInsert() != 0 && DTR.ErrorCode() == data::kDuplicateKey && replace != 0) {
    // Another clerk recorded the code a moment ago: the text given now is the later one.
    DTR.Clear();
    DTR.CLASIFICA = k;
    DTR.INDICE = c;
    if (DTR.TryFetch(DTR.DTRLLAVE) == 0) {
      DTR.DESCRIPCION = text;
      (void)DTR.TryUpdate();
    }
  }
}

// ---- per-user data filter

uint8_t O_VERSELFSV(int option1, int option2) {
  (void)option1;
  (void)option2;
  // Cleared first, so the filter of an earlier call does not outlive this one. A return of 1 means
  // it stayed blank, 0 that a condition was set.
  GLO.FILTRO_SELF.Clear();
  std::string user = CLIP(KVF.USUARIO.str());
  if (user.empty()) user = CLIP(GLO.USUARIO.str());
  std::string label = Trim(KVF.SELFSV.str());
  if (user.empty() || label.empty()) return 1;
  FSV.Clear();
  FSV.USUARIO = user;
  FSV.TABLA = label;
  if (FSV.TryFetch(FSV.FSVLLAVE) != 0) {
    FSV.Clear();
    return 1;
  }
  std::string filter = Trim(FSV.FILTRO.str());
  if (filter.empty()) return 1;
  // In brackets, so that the callers' " AND " binds the whole condition.
  std::string condition = "(" + filter + ")";
  // A filter the database would refuse must not fall back to showing every
  // row: it shows none. A ";" could carry a second statement: refused unread.
  bool accepted = filter.find(';') == std::string::npos && IsPlainName(label);
  if (accepted) {
    Statement probe(FSV.connection());
    // "AND 1 = 0" lets the database judge the table and the condition without matching a row.
    accepted = probe.Run("SELECT COUNT(*) FROM " + label + " WHERE " + condition + " AND 1 = 0");
  }
  GLO.FILTRO_SELF = accepted ? condition : std::string("(1 = 0)");
  return 0;
}

// ---- employee data

void FN_DAT_EMP_XML(const std::string& employee, int request, int option) {
  std::lock_guard<std::mutex> lock(g_record_mutex);
  g_record.exports.push_back(KliqExport{CLIP(employee), request, option});
}

// Takes a weighted sum modulo 11, with the weights counted from the last digit: "12" gives 2*3 +
// 1*7 = 13, remainder 2, digit 9. Blanks, points and commas are skipped; any other character
// before a "-" gives "".
std::string DIGITODV(const std::string& number) {
  static constexpr int kWeights[15] = {3, 7, 13, 17, 19, 23, 29, 37, 41, 43, 47, 53, 59, 67, 71};
  std::string digits;
  for (char c : number) {
    if (c >= '0' && c <= '9') {
      digits += c;
    } else if (c == '-') {
      break;  // what follows is a check digit already written
    } else if (c != ' ' && c != '.' && c != ',') {
      return "";
    }
  }
  // There are 15 weights, so a longer number would read past the table.
  if (digits.empty() || digits.size() > 15) return "";
  int sum = 0;
  for (std::size_t i = 0; i < digits.size(); ++i) sum += (digits[digits.size() - 1 - i] - '0') * kWeights[i];
  int rest = sum % 11;
  // A remainder of 0 or 1 is the digit itself; 2 to 10 give 9 down to 1, so one character is
  // always enough.
  int digit = rest < 2 ? rest : 11 - rest;
  return std::string(1, static_cast<char>('0' + digit));
}

// Adds a VGSD row for each VGS variable of the use that the identifier lacks. Existing rows are
// left as they are, so calling it again does not overwrite edited values.
void CREARVGSD(const std::string& use, const std::string& identifier) {
  std::string u = Cut(CLIP(use), 20);
  std::string id = Cut(CLIP(identifier), 20);
  if (u.empty() || id.empty()) return;
  Connection& db = Connection::Main();
  struct Missing {
    std::string name, type, default_value;  // record bytes
  };
  std::vector<Missing> missing;
  {
    Statement q(db);
    if (!q.Run("SELECT IDVARIABLE, TIPO, DATO_DF FROM VGS WHERE USO = ? AND NOT EXISTS (SELECT 1 FROM VGSD D WHERE "
               "D.IDENTIFICADOR = ? AND D.USO = VGS.USO AND D.IDVARIABLE = VGS.IDVARIABLE) ORDER BY IDVARIABLE",
               {TextParam(u), TextParam(id)}))
      return;
    while (q.Fetch()) missing.push_back({CellBytes(q, 1), CellBytes(q, 2), CellBytes(q, 3)});
  }
  Statement add(db);
  for (const Missing& m : missing) {
    // Back to UTF-8 for the text functions below, since TextParam converts to record bytes again.
    // The name skips both conversions and is bound as it was read.
    std::string value = Cp1252ToUtf8(m.default_value);
    // A numeric default is stripped of its formatting, read as a number and written in one
    // picture; text that is no number is read as 0.
    if (UPPER(CLIP(Cp1252ToUtf8(m.type))) == "NUMERICA") value = FORMAT(TextToNumber(DEFORMAT(value, "@n12")), "@n12");
    // A row another clerk added meanwhile makes this insert fail: that row stands.
    (void)add.Run("INSERT INTO VGSD (USO, IDENTIFICADOR, IDVARIABLE, DATO, COMPLEMENTO) VALUES (?, ?, ?, ?, ?)",
                  {TextParam(u), TextParam(id), Value::Text(m.name.empty() ? std::string(" ") : m.name),
                   TextParam(Cut(value, 60)), TextParam("")});
  }
}

}  // namespace kper
