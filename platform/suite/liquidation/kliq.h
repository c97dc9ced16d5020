// KLIQ, the payroll-liquidation library as the module calls it: parameters
// (system variables), SQL literals, counters, structure levels, the current
// salary row and the salary computations, the enrolment restriction, the
// per-user data filter and a few services of the employee's data.
//
//   std::string redondeo = LEERVSV("Xper:RedondeoHSL", 0, "Redondeo del HSL", "Alfanumerica", "");
//   WDUM.SQL("SELECT COUNT(*) FROM HSL WHERE HSL.EMPLEADO = " + FNSQLFMT(EMP.EMPLEADO));
//   GLO.MODULO = "XPEREMD";  OGENCNS();          // CNS.CONSECUTIVO: the new number
//   if (O_CNSHSL() == 0) { ... HSL.SALARIO ... } // the employee's current salary row
//   TNM.HRS_DIA = O_CALCHRSDIA(EMP.TIPO_NOM, "1", "XPER:FRMHSL", 0);   // 8, TNM row in the buffer
//   DIGITODV("900123456");                        // "8"
//
// Texts go in and come out as UTF-8 working texts. Every operation works on
// the calling thread's buffers and on the suite's database (the connection of
// the buffers it uses); a database that refuses a statement never throws out
// of here: the operation answers as documented for "nothing found".
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace kper::classlib {
class ErrorClass;
class IniClass;
}  // namespace kper::classlib

namespace kper {

// ---- start-up and shut-down

// Records that the module started the library, with the host's error and
// settings objects (either may be null; they are kept, never used here).
void KLIQ_INIT(classlib::ErrorClass* errors, classlib::IniClass* settings);
// Records that the module shut the library down.
void KLIQ_KILL();

// What the library has been asked to do in this process, for the host's log
// and for tests: start-up and shut-down counts and the employee-data exports.
struct KliqExport {
  std::string employee;  // the employee code, trailing blanks removed
  int request = 0;       // 1 insert, 2 change
  int option = 0;
};
struct KliqRecord {
  int init_calls = 0;
  int kill_calls = 0;
  classlib::ErrorClass* errors = nullptr;
  classlib::IniClass* settings = nullptr;
  std::vector<KliqExport> exports;
};
// A copy of the record, taken under its lock.
KliqRecord KliqRecorded();

// ---- parameters

// The stored value of the system variable `key` in VSV, trailing blanks
// removed. A key the table does not hold yet is stored with the default, the
// description and the type, and the default is answered (as stored: cut to 255
// characters). Keys compare exactly as given (case counts), trailing blanks
// removed, and are cut to 60 characters. `option` is the byte the callers pass
// (0, once 1): it does not change the answer. A database that refuses the read
// or the store answers the default.
std::string LEERVSV(const std::string& key, int option, const std::string& description, const std::string& type,
                    const std::string& default_value = "");

// The value of the general-table setting `name` (TGE.VALOR), trailing blanks
// removed; "" when the setting is missing. The two texts and the two bytes the
// callers pass are accepted and do not change the answer.
std::string VERTGE(const std::string& name, const std::string& text1 = "", const std::string& text2 = "",
                   int option1 = 0, int option2 = 0);

// ---- SQL literals

// The value as a quoted SQL literal, to be appended after an operator:
// FNSQLFMT("O'Neil  ") is "'O''Neil'", FNSQLFMT("") is "' '", FNSQLFMT(1000) is
// "'1000'" (numbers quoted, so they compare with text columns on every database).
std::string FNSQLFMT(const std::string& value);
std::string FNSQLFMT(const char* value);
std::string FNSQLFMT(double value);
std::string FNSQLFMT(int value);  // so that FNSQLFMT(0) is a number, not a null text
std::string FNSQLFMT(long value);

// ---- counters

// Advances the counter named by GLO.MODULO in CNS and leaves its row, with the
// new number, in the CNS buffer. The advance is one row-locking UPDATE inside a
// transaction on the CNS buffer's connection, so two clerks never get the same
// number; a counter without a row starts at 1. Answers 0, or an error code when
// the name is blank or the database refused (CNS then holds the name and
// CONSECUTIVO 0, never a stale number).
int OGENCNS();
// GLO.MODULO is one value for the whole process: a caller on any thread holds
// this lock while it sets GLO.MODULO, calls OGENCNS and restores the name.
std::mutex& CounterNameLock();

// ---- salary history and payroll types

// Loads into HSL the current salary row of the employee in the EMP buffer: the
// row EMP.CNSHSL names, when it belongs to that employee (HSL.EMPLEADO equals
// EMP.EMPLEADO). Answers 0 when the row is in HSL; 1 when EMP.CNSHSL is not
// positive or names no row; 2 when the row it names belongs to another
// employee. On any answer but 0 the HSL buffer is cleared, so a caller that
// writes HSL afterwards can never touch another employee's row.
uint8_t O_CNSHSL();

// Hours per day of the payroll type `payroll_type`, leaving its TNM row in the
// buffer: TNM.HRS_DIA when positive, otherwise TNM.HORS_POR_MES / 30 (a
// commercial month). A type without a row clears TNM and answers 0; 0 or less
// means the type has no hours per day. `mode`, `caller` and `option` (the
// callers pass "1", their procedure name and 0) do not change the answer.
double O_CALCHRSDIA(const std::string& payroll_type, const std::string& mode, const std::string& caller,
                    int option);

// The working-day factor of the kind `jornada` (EMP.JORNADA): 1 for a full
// working day ("C") or a blank kind; for a part-time day ("P", and any other
// kind) the part of a full day worked, EMP.N_HRS_P / TNM.HRS_DIA from the
// buffers the caller prepared (the employee's record and his payroll type, as
// O_CALCHRSDIA leaves it), or 1 when either is not positive.
double O_FACTOR(const std::string& jornada);

// The factor of a salary row given its HSL.EMPLEADO, HSL.CNSEMD and
// HSL.TPSALARIO: 1 for every salary type, the row's salary counting whole
// (subjects and templates change nothing here).
double O_FCTHSL(const std::string& employee, const std::string& subjects, const std::string& salary_type);

// ---- enrolment restriction

// The enrolment restriction of an employee, as a number (not a text to be
// read as one): 0 none, 1 the employee is restricted, 2 his retirement is barred. The switch is the parameter read
// with LEERVSV(key, option, description, type, default) ("Restriccion", "N" by
// default): when its first character, in upper case, is neither "S" nor "M"
// the answer is 0. Otherwise it is RST.RESTRICCION of the row of the list kind
// `kind` ("R") for the employee's code, or failing that for his identity
// document (a row with a blank code); 0 when neither exists. Blank codes and
// documents match nothing.
int O_LISTARST(const std::string& kind, const std::string& document, const std::string& employee,
               const std::string& key, int option, const std::string& description, const std::string& type,
               const std::string& default_value);

// ---- structure levels

// The code of the level named `level_name` (compared without regard to case,
// trailing blanks removed), leaving its definition row, with its per-company
// flag DTR.IND_CIA, in the DTR buffer; "" (and DTR cleared) when no level has
// that name. `option` (0) does not change the answer.
std::string VERDTR(const std::string& level_name, int option);

// `name` with every `from` turned into `to`, trailing blanks removed:
// OCHGCAMPO("EMP.CCOSTO", ".", ":") is "EMP:CCOSTO".
std::string OCHGCAMPO(const std::string& name, const std::string& from, const std::string& to);

// Empties GLO.QCL and fills it with the levels DTRT gives for the table
// `label`, in DTRT.ORDEN order: name, field name in dot notation, prompt,
// in-use flag (SELECCION), and from the level's DTR definition its code and
// per-company flag. A level without a definition is general, its code its name.
void O_CREARQCL(const std::string& label);

// Looks up the structure value `value` of the level `level_name` for the table
// `label`: a level kept per company (DTR.IND_CIA) is fetched from DTX under the
// user's company GLO.CIAUSR and the answer is 2; any other level is fetched
// from DTS and the answer is 1. The buffer answered holds the row, or is cleared
// (so its description is blank) when the value has no row.
int O_TRAEDST_DTX(const std::string& label, const std::string& value, const std::string& level_name);

// Empties GLO.QTX and adds one row per item of `list`, a comma-separated list
// optionally enclosed in brackets ("(Ccosto,Oficio)"), in list order, each item
// without surrounding blanks (an empty item is an empty row); at most
// `max_items` rows (no limit when it is not positive). A blank list adds none.
// Answers the number of rows as text.
std::string O_BUSCAGR(const std::string& list, int max_items);

// Records the text of the code `code` of the kind `kind` ("Motivo Retiro") as a
// DTR row (CLASIFICA kind, INDICE code, DESCRIPCION text). An existing row gets
// the new text when `replace` is non-zero; a new row takes `per_company` as its
// IND_CIA. A blank kind or code records nothing; failures are not reported.
void O_CREARDTR(const std::string& kind, const std::string& code, const std::string& text, int replace,
                int per_company);

// ---- per-user data filter

// The data filter of the user (KVF.USUARIO, or GLO.USUARIO when that is blank)
// on the table whose label is KVF.SELFSV, from FSV. Answers 0 and leaves the
// condition, in brackets, in GLO.FILTRO_SELF when one applies; answers 1 with
// GLO.FILTRO_SELF blank when the user has none. A stored filter that is not a
// condition the database accepts on that table (or holds a ";") applies as
// "(1 = 0)": nothing is shown rather than everything. `option1` and `option2`
// (the callers pass 0 and 9) do not change the answer. The answer is a byte;
// a caller that keeps it in a wider integer holds the same number.
uint8_t O_VERSELFSV(int option1, int option2);

// ---- employee data

// The employee-data export, called after an employee's record is saved: the
// call is recorded (KliqRecorded().exports) and nothing else happens.
void FN_DAT_EMP_XML(const std::string& employee, int request, int option);

// The check digit of a Colombian tax identity number (modulus 11, weights
// 3, 7, 13, ... 71 from the last digit): a text whose first character is the
// digit. Separators (blanks, points, commas) are skipped and a "-" ends the
// number; "" when it has no digit, more than 15 digits or another character.
// DIGITODV("900.123.456") is "8".
std::string DIGITODV(const std::string& number);

// Gives the identifier `identifier` a value row in VGSD for every variable
// that VGS defines for the use `use`; rows already present stay as they are. A
// new row takes the definition's default (a "Numerica" one written with the
// picture @n12, as the variable forms keep numbers). Failures are not reported.
void CREARVGSD(const std::string& use, const std::string& identifier);

}  // namespace kper
