/*
 * Fills the database tables with the records of one invented company, in one transaction. Each
 * loader clears a global table buffer, sets its fields and hands it to the insert helper, which
 * turns a refusal into an exception that stops the whole load. InsertDemoData runs the loaders in
 * dependency order: catalogues and social security come before the staff, and the records that
 * fetch employees back come after them. The buffers are shared state, so some steps read a key or
 * a document left in a buffer by the step before. The constant tables refer to one another by code
 * and have to be changed together.
 */
#include "data/demo_data.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/transaction.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/text.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/all.h"

namespace kper::demo {
namespace {

// A refused row ends the load; the transaction then rolls everything back.
struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Works on whatever row the caller has just set in the buffer, and returns only if the insert gave
// 0. The message joins the table's label, its own error text and, when there is one, the
// file-level error, so the caller of InsertDemoData can tell which table refused the row.
void Add(data::TableBuffer& t) {
  if (t.TryInsert() != 0)
    throw Refused(t.label() + ": " + t.ErrorText() + (t.FileError().empty() ? "" : " - " + t.FileError()));
}

// ---- places

struct Department {
  // Two digits, equal to the first two of the city codes below. LoadPlaces cuts the department out
  // of the city code, so a new city such as one starting with 15 needs its department row here as
  // well.
  const char* code;
  const char* name;
};
constexpr Department kDepartments[] = {
    {"05", "Antioquia"},   {"08", "Atlántico"},   {"11", "Bogotá, D.C."},       {"13", "Bolívar"},
    {"17", "Caldas"},      {"25", "Cundinamarca"}, {"54", "Norte de Santander"}, {"66", "Risaralda"},
    {"68", "Santander"},   {"73", "Tolima"},       {"76", "Valle del Cauca"},
};

struct City {
  const char* code;  // DANE
  const char* name;
};
constexpr City kCities[] = {
    {"05001", "Medellín"},   {"05088", "Bello"},        {"05360", "Itagüí"},     {"08001", "Barranquilla"},
    {"11001", "Bogotá, D.C."}, {"13001", "Cartagena de Indias"}, {"17001", "Manizales"}, {"25175", "Chía"},
    {"25754", "Soacha"},     {"54001", "Cúcuta"},       {"66001", "Pereira"},    {"68001", "Bucaramanga"},
    {"68276", "Floridablanca"}, {"73001", "Ibagué"},    {"76001", "Cali"},       {"76520", "Palmira"},
};

struct Neighbourhood {
  // A code of kCities. The neighbourhood codes start again at 01 in each city: 01 is one place
  // under 11001 and another under 05001, so a neighbourhood is identified by the two codes
  // together.
  const char* city;
  const char* code;
  const char* name;
};
constexpr Neighbourhood kNeighbourhoods[] = {
    {"11001", "01", "Chapinero"},  {"11001", "02", "Usaquén"},   {"11001", "03", "Teusaquillo"},
    {"11001", "04", "Kennedy"},    {"11001", "05", "Suba"},      {"05001", "01", "El Poblado"},
    {"05001", "02", "Laureles"},   {"05001", "03", "Belén"},     {"76001", "01", "San Fernando"},
    {"76001", "02", "Granada"},    {"08001", "01", "El Prado"},  {"08001", "02", "Riomar"},
    {"68001", "01", "Cabecera del Llano"}, {"68001", "02", "San Alonso"},
};

// ---- banks

struct Bank {
  // The staff table and the company's accounts name banks by this code, so a code used there needs
  // its row in kBanks.
  const char* code;
  const char* name;
};
constexpr Bank kBanks[] = {
    {"01", "Banco de Bogotá"}, {"02", "Banco Popular"},   {"07", "Bancolombia"},
    {"13", "BBVA Colombia"},   {"23", "Banco de Occidente"}, {"51", "Davivienda"},
    {"52", "Banco AV Villas"},
};
// One list serves all the banks: LoadBanks pairs each bank with each of these branches. Branch 01
// must stay, because the employees' accounts and the company's paying account are placed in it.
struct Branch {
  const char* code;
  const char* name;
};
constexpr Branch kBranches[] = {{"01", "Principal Bogotá"}, {"02", "Medellín Centro"}, {"03", "Cali Norte"}};

// The company pays from these accounts (bank, branch, account).
constexpr const char* kCompanyBank = "07";
constexpr const char* kCompanyBranch = "01";
constexpr const char* kCompanyAccount = "03112345678";

// ---- employees

struct Employee {
  // The key of the employee in all the tables loaded here. FillEmployee also passes it to
  // std::stoi to make up an address and telephone numbers, so it has to be numeric.
  const char* code;
  const char* surnames;
  const char* names;
  const char* sex;
  int birth[3];  // year, month, day
  // Has to differ between employees: the bank account number is built from it, and the identity
  // document record is inserted under it. The social security affiliations carry it too.
  const char* document;
  const char* city;
  const char* neighbourhood;
  int entry[3];
  // This code and the three after it are values of the structure levels that LoadStructure writes.
  // LoadHierarchyAndSettlements then chooses the employee's group from the cost centre and the job
  // title.
  const char* oficio;
  const char* dpto;
  const char* ccosto;
  const char* area;
  const char* tipo_nom;   // "Q" fortnightly, "M" monthly
  const char* clase_nom;  // "1" staff, "2" plant workers, "3" apprentices
  // Decides more than the contract type: FillEmployee derives the expiry date from it, and AP also
  // sets the labour relation and the contributor type.
  const char* contract;   // CTB
  double salary;          // the salary of the latest row
  int retired[3];         // {0, 0, 0}: active
  const char* bank;
  // The position, counted from 1, of the profession in the list of LoadCatalogues, which numbers
  // them as it inserts them. A 3, for example, is the third title of that list.
  long profession;
  const char* marital;
  const char* blood;
  const char* ccf;
  // This and the pension code below are the staff_code values of kAdministrators, not the codes
  // stored in the affiliations. AdministratorOf translates them and refuses the load when one is
  // not listed.
  const char* eps;
  const char* afp;
};

// Used as the wage of the latest year, as the base of the integral threshold (13 times) and of the
// administrators' salary cap (25 times). Staff rows that name it follow the legal minimum in each
// year of their history.
constexpr double kMinimumWage2025 = 1423500;

// Other loaders name some of these people by literal code: 1001, 1002, 1004, 1005, 1007, 1009,
// 1013, 1028, 1029 and 1030. Removing or renumbering one of them makes a later fetch fail or
// leaves records without their employee. Payroll type and class must also form a pair that
// LoadCatalogues defines: Q with 1 or 2, M with 1 or 3.
constexpr Employee kStaff[] = {
    {"1001", "Restrepo Uribe", "Carlos Andrés", "M", {1972, 3, 14}, "79456123", "11001", "02", {2012, 2, 1}, "GERENT", "ADM", "1000", "01", "M", "1", "IN", 24000000, {0, 0, 0}, "07", 1, "Ca", "O+", "01", "EPS010", "230301"},
    {"1002", "Gómez Pardo", "María Fernanda", "F", {1985, 7, 2}, "52789456", "11001", "01", {2015, 5, 18}, "JEFRH", "RH", "1000", "01", "M", "1", "IN", 9800000, {0, 0, 0}, "51", 6, "Ca", "A+", "01", "EPS005", "230201"},
    {"1003", "Martínez Rojas", "Luis Alberto", "M", {1988, 11, 23}, "80123789", "11001", "04", {2016, 3, 1}, "CONTAD", "FIN", "1000", "01", "M", "1", "IN", 7200000, {0, 0, 0}, "01", 2, "So", "O+", "01", "EPS037", "230301"},
    {"1004", "Peña Ramírez", "Ana Lucía", "F", {1993, 1, 9}, "1020745896", "11001", "03", {2019, 8, 12}, "ANANOM", "RH", "1000", "03", "Q", "1", "IN", 3900000, {0, 0, 0}, "07", 8, "Un", "B+", "01", "EPS010", "231001"},
    {"1005", "Hernández Castro", "Jorge Iván", "M", {1980, 6, 30}, "79888123", "11001", "05", {2014, 9, 1}, "SUPPRO", "PRO", "2000", "02", "Q", "2", "IN", 5400000, {0, 0, 0}, "13", 4, "Ca", "O-", "03", "EPS037", "230201"},
    {"1006", "López Díaz", "Diana Marcela", "F", {1990, 4, 17}, "1018456789", "11001", "01", {2018, 1, 15}, "AUXADM", "ADM", "1000", "03", "Q", "1", "IN", 2350000, {0, 0, 0}, "51", 10, "So", "A-", "01", "EPS005", "230301"},
    {"1007", "Ramírez Ospina", "Julián David", "M", {1995, 12, 5}, "1032456123", "11001", "04", {2021, 6, 1}, "DESARR", "TI", "4000", "03", "M", "1", "IN", 6800000, {0, 0, 0}, "07", 3, "So", "O+", "01", "EPS010", "230201"},
    {"1008", "Sánchez Muñoz", "Paola Andrea", "F", {1991, 9, 27}, "1019876543", "11001", "02", {2020, 2, 3}, "VENDED", "COM", "3000", "02", "Q", "1", "FI", 2100000, {0, 0, 0}, "01", 1, "Ca", "O+", "02", "EPS037", "231001"},
    {"1009", "Torres Vargas", "Andrés Felipe", "M", {1998, 2, 11}, "1000234567", "25754", "", {2022, 4, 4}, "OPEPRO", "PRO", "2000", "02", "Q", "2", "OL", kMinimumWage2025, {0, 0, 0}, "52", 10, "So", "A+", "03", "EPS037", "230301"},
    {"1010", "Moreno Gil", "Sandra Milena", "F", {1987, 5, 21}, "52456789", "11001", "04", {2017, 10, 2}, "OPEPRO", "PRO", "2000", "02", "Q", "2", "IN", 1650000, {0, 0, 0}, "52", 10, "Ca", "O+", "03", "EPS037", "230201"},
    {"1011", "Jiménez Arango", "Santiago", "M", {2004, 8, 8}, "1001987654", "11001", "05", {2024, 7, 15}, "APREND", "TI", "4000", "03", "M", "3", "AP", 1067625, {0, 0, 0}, "07", 10, "So", "O+", "01", "EPS010", "230301"},
    {"1012", "Castro Londoño", "Valentina", "F", {2003, 3, 30}, "1002345678", "11001", "03", {2024, 2, 1}, "APREND", "RH", "1000", "03", "M", "3", "AP", kMinimumWage2025, {0, 0, 0}, "51", 8, "So", "A+", "01", "EPS005", "230201"},
    {"1013", "Ortiz Salazar", "Camilo Ernesto", "M", {1983, 10, 12}, "71654987", "05001", "01", {2013, 4, 8}, "SUPPRO", "PRO", "2000", "02", "Q", "2", "IN", 5100000, {0, 0, 0}, "07", 4, "Ca", "B+", "04", "EPS010", "230201"},
    {"1014", "Zapata Echeverri", "Luisa Fernanda", "F", {1992, 7, 19}, "1037654321", "05001", "02", {2019, 3, 11}, "VENDED", "COM", "3000", "02", "Q", "1", "FI", 2450000, {0, 0, 0}, "13", 9, "So", "O+", "04", "EPS010", "230301"},
    {"1015", "Vélez Cardona", "Mateo", "M", {1997, 1, 25}, "1036789012", "05001", "03", {2021, 9, 6}, "CONDUC", "COM", "3000", "02", "Q", "2", "FI", 1950000, {0, 0, 0}, "01", 10, "Un", "O+", "04", "EPS037", "231001"},
    {"1016", "Gutiérrez Ríos", "Natalia", "F", {1989, 12, 1}, "43987654", "05001", "01", {2016, 11, 14}, "ASISTE", "ADM", "1000", "03", "M", "1", "IN", 3600000, {0, 0, 0}, "51", 1, "Ca", "A+", "04", "EPS005", "230201"},
    {"1017", "Aristizábal Mejía", "Juan Pablo", "M", {1994, 6, 3}, "1040123456", "05001", "02", {2022, 8, 1}, "DESARR", "TI", "4000", "03", "M", "1", "FI", 6200000, {0, 0, 0}, "07", 3, "So", "O-", "04", "EPS010", "230301"},
    {"1018", "Quintero Caicedo", "Leidy Johana", "F", {1990, 2, 14}, "31987654", "76001", "01", {2018, 5, 2}, "VENDED", "COM", "3000", "02", "Q", "1", "IN", 2600000, {0, 0, 0}, "23", 9, "Ca", "O+", "05", "EPS037", "230201"},
    {"1019", "Mosquera Valencia", "John Fredy", "M", {1986, 9, 9}, "94456789", "76001", "02", {2015, 7, 1}, "OPEPRO", "PRO", "2000", "02", "Q", "2", "IN", 1750000, {0, 0, 0}, "23", 10, "Ca", "B-", "05", "EPS037", "230301"},
    {"1020", "Lozano Bermúdez", "Carolina", "F", {1996, 4, 6}, "1144056789", "76001", "01", {2023, 1, 16}, "AUXADM", "FIN", "1000", "03", "Q", "1", "OL", 2050000, {0, 0, 0}, "23", 2, "So", "A+", "05", "EPS005", "231001"},
    {"1021", "De la Hoz Barrios", "Rafael Antonio", "M", {1984, 11, 30}, "72234567", "08001", "01", {2014, 2, 17}, "VENDED", "COM", "3000", "02", "Q", "1", "IN", 2900000, {0, 0, 0}, "01", 9, "Ca", "O+", "06", "EPS010", "230201"},
    {"1022", "Pérez Charris", "Yesenia", "F", {1993, 8, 22}, "1140823456", "08001", "02", {2020, 10, 5}, "AUXADM", "ADM", "1000", "03", "Q", "1", "FI", 2200000, {0, 0, 0}, "51", 10, "Un", "O+", "06", "EPS037", "230301"},
    {"1023", "Ñáñez Suárez", "Óscar Mauricio", "M", {1982, 5, 15}, "91234567", "68001", "01", {2013, 9, 23}, "SUPPRO", "PRO", "2000", "02", "Q", "2", "IN", 4800000, {0, 0, 0}, "02", 4, "Ca", "A-", "02", "EPS037", "230201"},
    {"1024", "Duarte Rueda", "Claudia Patricia", "F", {1988, 3, 3}, "63567890", "68001", "02", {2017, 6, 6}, "CONTAD", "FIN", "1000", "01", "M", "1", "IN", 6500000, {0, 0, 0}, "02", 2, "Se", "O+", "02", "EPS005", "231001"},
    {"1025", "Acevedo Franco", "Daniel Esteban", "M", {1999, 10, 18}, "1005123987", "11001", "04", {2023, 3, 1}, "OPEPRO", "PRO", "2000", "02", "Q", "2", "OL", kMinimumWage2025, {0, 0, 0}, "52", 10, "So", "O+", "03", "EPS037", "230301"},
    {"1026", "Rincón Patiño", "Laura Sofía", "F", {1997, 12, 24}, "1015456321", "11001", "02", {2021, 11, 2}, "ANANOM", "RH", "1000", "03", "Q", "1", "FI", 3400000, {0, 0, 0}, "13", 8, "So", "AB+", "01", "EPS010", "230201"},
    {"1027", "Cárdenas Niño", "Hernán Darío", "M", {1975, 1, 7}, "19456789", "11001", "01", {2010, 1, 18}, "CONTAD", "FIN", "1000", "01", "M", "1", "IN", 19500000, {0, 0, 0}, "01", 9, "Ca", "O+", "01", "EPS005", "230301"},
    {"1028", "Salcedo Ibáñez", "Gloria Inés", "F", {1968, 4, 28}, "41789123", "11001", "03", {2008, 3, 3}, "AUXADM", "ADM", "1000", "03", "Q", "1", "IN", 2500000, {2024, 12, 31}, "01", 10, "Vi", "O+", "01", "EPS037", "230201"},
    {"1029", "Benítez Ochoa", "Fabián Leonardo", "M", {1991, 7, 7}, "1026123987", "05001", "03", {2019, 4, 1}, "OPEPRO", "PRO", "2000", "02", "Q", "2", "FI", 1600000, {2025, 3, 15}, "52", 10, "So", "O+", "04", "EPS010", "230301"},
    {"1030", "Muñoz Galeano", "Marta Cecilia", "F", {1979, 9, 19}, "51987321", "76001", "02", {2011, 8, 16}, "VENDED", "COM", "3000", "02", "Q", "1", "IN", 3100000, {2023, 6, 30}, "23", 9, "Ca", "A+", "05", "EPS037", "231001"},
};
// Ties the table to the count the header publishes: adding or dropping a row without changing
// kEmployees stops the build.
static_assert(sizeof(kStaff) / sizeof(kStaff[0]) == kEmployees);

// The legal minimum monthly wage of a year: no salary row of that year is below it.
double MinimumWage(int year) {
  // Years outside the listed ones take the nearest end: anything before 2019 gives 781242, and
  // 2025 or later gives the 2025 wage. A new year therefore needs its own case, or it silently
  // repeats the last amount.
  switch (year) {
    case 2019: return 828116;
    case 2020: return 877803;
    case 2021: return 908526;
    case 2022: return 1000000;
    case 2023: return 1160000;
    case 2024: return 1300000;
    default: return year < 2019 ? 781242 : kMinimumWage2025;
  }
}

// Integral salaries start at 13 minimum wages.
bool Integral(double salary) { return salary >= 13 * kMinimumWage2025; }

// Turns a year, month, day triple into a date; DATE takes month, day, year, hence the reordering.
// A year of 0 gives Date(0), which is how an active employee gets an empty retirement date. The
// parameter is a reference to an array of three, so a triple of another length does not compile.
Date D(const int (&ymd)[3]) { return ymd[0] ? DATE(ymd[1], ymd[2], ymd[0]) : Date(0); }

// The salary of an employee in a year: the latest one less 8% for each year
// back, rounded to the thousand, and never below that year's minimum wage
// (apprentices earn a share of it). A minimum-wage employee follows it.
double SalaryIn(const Employee& e, int year, int last_year) {
  // The share is taken against the 2025 wage and then applied to the wage of the year asked for.
  // For 1011 it is 1067625 / 1423500 = 0.75, so the 2024 row is 0.75 x 1300000 = 975000. Someone
  // on exactly the minimum has a share of 1 and gets 1160000, 1300000 and 1423500 for 2023 to
  // 2025.
  double share = e.salary / kMinimumWage2025;
  if (e.salary <= kMinimumWage2025) return std::round(MinimumWage(year) * share);
  // Counts back from last_year, the retirement year for those who left. For 1002, 9800000 in 2025
  // gives 9800000 / 1.08 = 9074074 for 2024, rounded to 9074000. In last_year itself the divisor
  // is 1, so the row equals the staff table's salary as long as that is a whole number of
  // thousands.
  double s = e.salary / std::pow(1.08, last_year - year);
  s = std::round(s / 1000) * 1000;
  return std::max(s, MinimumWage(year));
}

// ---- the loader

void LoadCompany() {
  // Clearing comes first in nearly all the blocks of the loaders: the buffer is global and still
  // holds the previous row, and a field not assigned again would be carried into the new one.
  CIA.Clear();
  CIA.COMPANIA = kCompany;
  CIA.NOMBRE = kCompanyName;
  CIA.NIT = "900123456";
  // The check digit is computed from the same number as the line above, so the two literals have
  // to be changed together.
  CIA.DIGITO = DIGITODV("900123456");
  CIA.CIUDAD = "11001";
  CIA.DIRECCION = "Avenida Calle 26 # 68B-31";
  CIA.TELEFONO = "601 7450000";
  Add(CIA);
}

void LoadPlaces() {
  for (const auto& d : kDepartments) {
    DEP.Clear();
    DEP.DEPARTAMENTO = d.code;
    DEP.NOMBRE = d.name;
    DEP.PAIS = "169";
    Add(DEP);
  }
  for (const auto& c : kCities) {
    CIU.Clear();
    CIU.CIUDAD = c.code;
    // Takes the first two characters: 05088 goes under department 05. Departments are inserted
    // before cities and cities before neighbourhoods, so a row's parent is already there when it
    // is added.
    CIU.DEPARTAMENTO = std::string(c.code, 2);
    CIU.NOMBRE = c.name;
    Add(CIU);
  }
  for (const auto& n : kNeighbourhoods) {
    BRR.Clear();
    BRR.DEPARTAMENTO = std::string(n.city, 2);
    BRR.CIUDAD = n.city;
    BRR.BARRIO = n.code;
    BRR.NOMBRE = n.name;
    Add(BRR);
  }
}

void LoadBanks() {
  for (const auto& b : kBanks) {
    BCO.Clear();
    BCO.BANCO = b.code;
    BCO.NOMBRE = b.name;
    Add(BCO);
    // The bank as a whole (a blank branch), then its branches.
    BCU.Clear();
    BCU.BANCO = b.code;
    BCU.SUCURSAL = "";
    BCU.NOMBRE = b.name;
    Add(BCU);
    // With the blank branch above, each of the seven banks gets four rows, 28 in all. The bank's
    // name is put in front of the branch's, since the same three branches repeat under all of
    // them.
    for (const auto& br : kBranches) {
      BCU.Clear();
      BCU.BANCO = b.code;
      BCU.SUCURSAL = br.code;
      BCU.NOMBRE = std::string(b.name) + " - " + br.name;
      Add(BCU);
    }
  }
  struct Account {
    const char *bank, *branch, *account, *description;
  };
  // The first row is built from the constants that the payrolls and the employees' paying account
  // use, so the three cannot drift apart. Each row's bank and branch must be among those inserted
  // just above.
  constexpr Account kAccounts[] = {
      {kCompanyBank, kCompanyBranch, kCompanyAccount, "Corriente nómina Bancolombia"},
      {"01", "01", "001987654321", "Corriente proveedores Banco de Bogotá"},
      {"51", "02", "456700112233", "Ahorros Davivienda Medellín"},
  };
  for (const auto& a : kAccounts) {
    BCT.Clear();
    BCT.BANCO = a.bank;
    BCT.SUCURSAL = a.branch;
    BCT.CTA_BCO = a.account;
    BCT.DESCRIPCION = a.description;
    Add(BCT);
  }
}

void LoadCatalogues() {
  struct Pair {
    const char *code, *text;
  };
  for (const Pair& p : {Pair{"C", "Cédula de ciudadanía"}, Pair{"E", "Cédula de extranjería"},
                        Pair{"T", "Tarjeta de identidad"}, Pair{"P", "Pasaporte"}, Pair{"R", "Registro civil"},
                        Pair{"D", "Documento de identificación extranjero"}}) {
    DCT.Clear();
    DCT.CLASE_DOCTO = p.code;
    DCT.DESCRIPCION = p.text;
    Add(DCT);
  }
  struct Contract {
    const char *code, *text, *expires;
    long trial_days;
  };
  for (const Contract& c : {Contract{"IN", "Término indefinido", "N", 60}, Contract{"FI", "Término fijo", "S", 60},
                            Contract{"OL", "Obra o labor", "S", 30}, Contract{"AP", "Aprendizaje", "S", 0}}) {
    CTB.Clear();
    CTB.TP_CONTR = c.code;
    CTB.DESCRIPCION = c.text;
    // Agrees with FillEmployee, which gives an expiry date to the FI, OL and AP contracts, marked
    // S here, and leaves it empty for IN. A new contract type that expires needs both places
    // changed.
    CTB.VENCE = c.expires;
    CTB.DIAS_PRUEBA = c.trial_days;
    Add(CTB);
  }
  struct PayrollType {
    const char *code, *text;
    double hours_month, hours_day, days_period;
  };
  for (const PayrollType& t : {PayrollType{"Q", "Quincenal", 240, 8, 15}, PayrollType{"M", "Mensual", 240, 8, 30}}) {
    TNM.Clear();
    TNM.TIPO_NOM = t.code;
    TNM.DESCRIPCION = t.text;
    TNM.HORS_POR_MES = t.hours_month;
    TNM.HRS_DIA = t.hours_day;
    TNM.DIAS_P = t.days_period;
    Add(TNM);
  }
  for (const Pair& p : {Pair{"1", "Empleados"}, Pair{"2", "Operarios de planta"}, Pair{"3", "Aprendices"}}) {
    CNM.Clear();
    CNM.CLASE_NOM = p.code;
    CNM.DESCRIPCION = p.text;
    Add(CNM);
  }
  struct Payroll {
    const char *type, *kind, *text;
  };
  // The combinations of payroll type and class that the staff table uses. All four pay from the
  // company's one account.
  for (const Payroll& p : {Payroll{"Q", "1", "Quincenal empleados"}, Payroll{"Q", "2", "Quincenal operarios"},
                           Payroll{"M", "1", "Mensual empleados"}, Payroll{"M", "3", "Mensual aprendices"}}) {
    NOM.Clear();
    NOM.TIPO_NOM = p.type;
    NOM.CLASE_NOM = p.kind;
    NOM.DESCRIPCION = p.text;
    NOM.BANCO = kCompanyBank;
    NOM.SUCURSAL = kCompanyBranch;
    NOM.CTA_BCO = kCompanyAccount;
    Add(NOM);
  }
  for (const Pair& p : {Pair{"D", "Diurno"}, Pair{"N", "Nocturno"}, Pair{"R", "Rotativo"}}) {
    TUR.Clear();
    TUR.TURNO = p.code;
    TUR.DESCRIPCION = p.text;
    Add(TUR);
  }
  for (const Pair& p : {Pair{"1", "Lunes a viernes de 8:00 a 17:00"}, Pair{"2", "Lunes a sábado de 6:00 a 14:00"},
                        Pair{"3", "Lunes a sábado de 14:00 a 22:00"}}) {
    HOR.Clear();
    HOR.HORARIO = p.code;
    HOR.DESCRIPCION = p.text;
    Add(HOR);
  }
  for (const Pair& p : {Pair{"1", "Vacaciones de ley (15 días hábiles)"}, Pair{"2", "Vacaciones colectivas"}}) {
    TVA.Clear();
    TVA.CLASE_VAC = p.code;
    TVA.DESCRIPCION = p.text;
    Add(TVA);
  }
  for (const Pair& p : {Pair{"LEY50", "Ley 50 de 1990"}, Pair{"INTEGRAL", "Salario integral"},
                        Pair{"APRENDIZ", "Contrato de aprendizaje"}, Pair{"ANTERIOR", "Régimen anterior a la Ley 50"}}) {
    REL.Clear();
    REL.REL_LABORAL = p.code;
    REL.DESCRIPCION = p.text;
    Add(REL);
  }
  for (const Pair& p : {Pair{"NS", "No sindicalizado"}, Pair{"SINT", "Sindicato de trabajadores"}}) {
    RSI.Clear();
    RSI.REL_SINDICAL = p.code;
    RSI.DESCRIPCION = p.text;
    Add(RSI);
  }
  struct PaymentForm {
    const char *code, *text, *bank;
  };
  for (const PaymentForm& p : {PaymentForm{"CTA", "Consignación en cuenta", "S"}, PaymentForm{"CHQ", "Cheque", "N"},
                               PaymentForm{"EFE", "Efectivo", "N"}}) {
    FPF.Clear();
    FPF.FORMAPAGO = p.code;
    FPF.DESCRIPCION = p.text;
    FPF.IND_BANCO = p.bank;
    FPF.MULT_CTAS = "0";
    Add(FPF);
  }
  for (const Pair& p : {Pair{"01", "Compensar"}, Pair{"02", "Cajasan"}, Pair{"03", "Colsubsidio"},
                        Pair{"04", "Comfama"}, Pair{"05", "Comfenalco Valle"},
                        Pair{"06", "Comfamiliar Atlántico"}}) {
    CCF.Clear();
    CCF.CDG_CCF = p.code;
    CCF.NOMBRE = p.text;
    Add(CCF);
  }
  for (const Pair& p : {Pair{"01", "Dependiente"}, Pair{"12", "Aprendices en etapa lectiva"},
                        Pair{"19", "Aprendices en etapa productiva"}, Pair{"51", "Trabajador de tiempo parcial"}}) {
    TCOT.Clear();
    TCOT.TIPO_COTIZANTE = p.code;
    TCOT.DESCRIPCION = p.text;
    Add(TCOT);
  }
  const char* professions[] = {"Administrador de empresas", "Contador público", "Ingeniero de sistemas",
                               "Ingeniero industrial", "Abogado", "Psicólogo", "Técnico en logística",
                               "Tecnólogo en gestión del talento humano", "Economista", "Bachiller"};
  long id = 0;
  // The identifier is the position in the list, and the staff table stores that number. Inserting
  // a title in the middle would shift the profession of the employees who point further down; new
  // ones belong at the end.
  for (const char* p : professions) {
    PFS.Clear();
    PFS.IDPROFESION = ++id;
    PFS.PROFESION = p;
    Add(PFS);
  }
  for (const Pair& p : {Pair{"MESERO", "Mesero"}, Pair{"CAJERO", "Cajero"}, Pair{"ADMPTO", "Administrador de punto"}}) {
    OFN.Clear();
    OFN.PERFIL = p.code;
    OFN.DESCRIPCION = p.text;
    Add(OFN);
  }
  for (const Pair& p : {Pair{"01", "Ingreso del empleado"}, Pair{"02", "Incremento anual"}, Pair{"03", "Promoción"},
                        Pair{"04", "Ajuste por desempeño"}, Pair{"05", "Cambio de jornada"}}) {
    TMT.Clear();
    TMT.COD_MOTIVO = p.code;
    TMT.MOTIVO = p.text;
    Add(TMT);
  }
  for (const Pair& p : {Pair{"COP", "Peso colombiano"}, Pair{"USD", "Dólar estadounidense"}, Pair{"EUR", "Euro"}}) {
    MND.Clear();
    MND.MONEDA = p.code;
    MND.DESCRIPCION = p.text;
    Add(MND);
  }
}

// Job titles and the organisational levels of the employee table.
void LoadStructure() {
  struct Pair {
    const char *code, *text;
  };
  const Pair jobs[] = {{"GERENT", "Gerente general"},          {"JEFRH", "Jefe de gestión humana"},
                       {"CONTAD", "Contador"},                 {"ANANOM", "Analista de nómina"},
                       {"AUXADM", "Auxiliar administrativo"},  {"ASISTE", "Asistente de gerencia"},
                       {"SUPPRO", "Supervisor de producción"}, {"OPEPRO", "Operario de producción"},
                       {"VENDED", "Asesor comercial"},         {"CONDUC", "Conductor"},
                       {"DESARR", "Desarrollador de software"}, {"APREND", "Aprendiz SENA"}};
  for (const Pair& j : jobs) {
    OFI.Clear();
    OFI.OFICIO = j.code;
    OFI.DESCRIPCION = j.text;
    Add(OFI);
  }
  struct Level {
    const char *name, *code, *field, *prompt;
    short order;
    std::vector<Pair> values;
  };
  // The code of a level links three things: its definition, the EMP field that holds it and its
  // list of values. The value codes must cover what the staff table puts in those fields. Oficio
  // has an empty list on purpose, which the loop below takes as a request to use the job titles.
  const Level levels[] = {
      {"Depto", "DPTO", "EMP.DPTO", "Departamento", 1,
       {{"ADM", "Administración"}, {"FIN", "Finanzas"}, {"RH", "Gestión humana"}, {"PRO", "Producción"},
        {"COM", "Comercial"}, {"TI", "Tecnología"}}},
      {"Ccosto", "CCOSTO", "EMP.CCOSTO", "Centro de costo", 2,
       {{"1000", "Administración general"}, {"2000", "Planta de producción"}, {"3000", "Ventas"},
        {"4000", "Tecnología"}}},
      {"Area", "AREA", "EMP.AREA", "Área", 3, {{"01", "Dirección"}, {"02", "Operaciones"}, {"03", "Apoyo"}}},
      {"Oficio", "OFICIO", "EMP.OFICIO", "Oficio", 4, {}},
  };
  for (const Level& l : levels) {
    // Three tables per level: DTR defines it, DTRT ties it to a field of the employee table with
    // its prompt and order, and DTS lists its values. DTRT names the level by its name and DTS by
    // its code.
    DTR.Clear();
    DTR.CLASIFICA = l.name;
    DTR.INDICE = l.code;
    DTR.DESCRIPCION = l.prompt;
    DTR.IND_CIA = 0;
    Add(DTR);
    DTRT.Clear();
    DTRT.TABLA = "EMP";
    DTRT.CLASIFICA = l.name;
    DTRT.CAMPO = l.field;
    DTRT.PROMPT = l.prompt;
    DTRT.ORDEN = l.order;
    DTRT.SELECCION = 1;
    Add(DTRT);
    // The job titles are the Oficio level's values too.
    std::vector<Pair> values = l.values;
    // An empty list stands for the jobs inserted above, so a title is written once and appears
    // both as a job and as a value of the level. A level added without values would receive the
    // job titles too.
    if (values.empty())
      for (const Pair& j : jobs) values.push_back(j);
    for (const Pair& v : values) {
      DTS.Clear();
      DTS.INDICE = l.code;
      DTS.CODIGO = v.code;
      DTS.DESCRIPCION = v.text;
      Add(DTS);
    }
  }
}

void LoadSettings() {
  VSY.Clear();
  // The one row of general settings. The two relation codes set below must be the ones
  // LoadCatalogues inserts and FillEmployee assigns, and 0.7 is the same factor that integral
  // salaries carry in the employee and salary rows.
  VSY.IDVSY = 1;
  VSY.FACTOR_PREST = 0.7;
  VSY.REL_INTEGRAL = "INTEGRAL";
  VSY.REL_LEY50 = "LEY50";
  VSY.MNJ_VACACIONES = "E";
  VSY.FACT_INTEGRAL = "S";
  Add(VSY);

  DVT.Clear();
  DVT.IDDVT = "DVT";
  DVT.ETIQUETA_01 = "Bonificación";
  DVT.ETIQUETA_02 = "Auxilio aliment";
  DVT.ETIQUETA_03 = "Horas extra";
  DVT.ETIQUETA_04 = "Comisiones";
  DVT.ETIQUETA_05 = "Viáticos";
  Add(DVT);

  // The installation's parameters at the defaults the procedures read them with.
  struct Parameter {
    // The key is the text the parameter is looked up by, so it is kept letter for letter,
    // including its mixed case. An empty value still gets a row.
    const char *key, *description, *type, *value;
  };
  constexpr Parameter kParameters[] = {
      {"CH033:Asociacion", "Asociacion Pago Personal", "Alfanumerica", ""},
      {"CH033:ConceptoASE", "Concepto Pago Personal", "Alfanumerica", ""},
      {"Emp:Bco_Cheques", "Validar Banco Forma Pago Cheque", "Afanumerica", "N"},
      {"Emp:CodigoAloha", "Manejar Codigo para software Aloha", "Alfanumerica", "N"},
      {"Emp:CtrolDocto", "Control documento", "Alfanumerica", "N"},
      {"Emp:CuentaCXC", "Cuenta por cobrar empleado", "Alfanumerica", "130505"},
      {"Emp:CuentaCXP", "Cuenta por pagar empleado", "Alfanumerica", "220501"},
      {"Emp:FPG_Cheques", "Forma Pago Cheque", "Afanumerica", ""},
      {"Emp:Foto", "Foto del Empleado", "Alfanumerica", ""},
      {"Emp:ProyectoAutomatico", "Maneja Proyecto Automatico", "Alfanumerica", ""},
      {"Emp:ProyectoAutomaticoIndices", "Indices para el Manejo de Proyecto Automatico", "Alfanumerica",
       "Ccosto,Oficio"},
      {"Emp:SegCtl", "Ver Empleados Selfservice por Condicion de Controles ", "Alfanumerica", "N"},
      {"Emp:ValideCTA", "Validar la Cuenta del Empleado", "Afanumerica", "S"},
      {"EmpRet", "Ver Empleados Retirados por Condicion del Usuario ", "Alfanumerica", ""},
      {"EmpXCia", "Empleados por Compania", "Numerica", "0"},
      {"EmpXCont", "Empleado por Contrato", "Alfanumerica", "S"},
      {"KPER:MNJMULCTAS", "Manejo Multiples cuentas", "Alfanumerica", "N"},
      {"Kdot:EstrucADM", "Indica la Estructura Administrativa", "Alfanumerica", ""},
      {"Kdot:MnjEstrucADM", "Indica si maneja dotacion por Estructura Administrativa", "Alfanumerica", ""},
      {"Kexp:CodMonedaPSL", "Codigo de la Moneda PSL por defecto", "Alfanumerica", "COP"},
      {"Kexp:CompaniaPSL", "Compania PSL", "Alfanumerica", "01"},
      {"Kexp:NativaMCH", "Exportacion Nativa 1-Korvelan,2-GregPlain", "Numerica", ""},
      {"Kper:ActCedula", "Actualiza la cedula", "Alfanumerica", "N"},
      {"Kper:Cdg_ccf", "Manejar Codigo de Caja por Default", "Alfanumerica", ""},
      {"Kper:ControlRet", "Maneja control de Retirados Retirados", "Alfanumerica", "N"},
      {"Kper:CtrolEdadInf", "Actualiza la cedula", "Numerica", "0"},
      {"Kper:CtrolEdadSup", "Actualiza la cedula", "Numerica", "0"},
      {"Kper:FrmEmp2", "Forma Empleado 2 a Mostrar", "Alfanumerica", "N"},
      {"Kper:MnjCodAlt", "Maneja Codigo Alterno", "Alfanumerica", "N"},
      {"Kper:MnjCtrolEMP", "Muestra BrwEMP en Reingreso de Empleados", "Alfanumerica", "S"},
      {"Kper:MnjCtrol_Ant", "Control de antiguedad", "Alfanumerica", "N"},
      {"Kper:PermiteChgEmp", "Permitir Cambiar Codigo del empleado", "Afanumerica", "N"},
      {"Kper:TipMotivo", "Tipo de Motivo para historia laboral ", "Alfanumerica", "N"},
      {"Kvig:WinMnjRenovDebug", "Visualizar el Manejo de Vencimientos de Contrato", "Numerica", "0"},
      {"MEFT:Bco_Cheques", "Validar Banco Forma Pago Cheque", "Afanumerica", "N"},
      {"MEFT:CodigoAloha", "Manejar Codigo para software Aloha", "Alfanumerica", "N"},
      {"MEFT:CtrolDocto", "Control documento", "Alfanumerica", "N"},
      {"MEFT:FPG_Cheques", "Forma Pago Cheque", "Afanumerica", ""},
      {"MEFT:ValideCTA", "Validar la Cuenta del Empleado", "Afanumerica", "S"},
      {"Meft:BENEF_PAI", "Maneja BENEF_PAI al crear MEFT", "Alfanumerica", "N"},
      {"Meft:BENEF_PPG", "Maneja BENEF_PPG al crear MEFT", "Alfanumerica", "N"},
      {"Meft:MnjAFC", "Maneja AFC al crear MEFT", "Alfanumerica", "N"},
      {"Meft:MnjAPV", "Maneja APV al crear MEFT", "Alfanumerica", "N"},
      {"SELF:CnsEmpprefijo", "Manejo del Codigo Empleado E,D,M", "Alfanumerica", ""},
      {"Texp:ExpMCN", "Visualizar Texp:ExpMCN", "Numerica", ""},
      {"Xper:RedondeoHSL", "Redondeo del HSL", "Alfanumerica", ""},
      {"liq:MnjAlias", "Manejo de Alias", "Alfanumerica", ""},
  };
  // One more parameter, the class of occupational conditions, is inserted by LoadFamilies next to
  // the coded values it names.
  for (const Parameter& p : kParameters) {
    VSV.Clear();
    VSV.VARIABLE = p.key;
    VSV.DESCRIPCION = p.description;
    VSV.TIPO = p.type;
    VSV.VALOR = p.value;
    Add(VSV);
  }
}

// ---- social security

// The administrators the affiliations name, by service: health ("01"),
// pensions ("02") and occupational risks ("03"), each with the employees'
// codes of the staff table; and those of the compensation funds ("04"), to
// which no employee is affiliated yet.
struct Administrator {
  // Two codes for one administrator: code is what the affiliations store, staff_code is what the
  // staff table writes. EPS037, for instance, is stored as 03. The last field is the service it
  // provides, which selects the contribution rate in LoadSocialSecurity.
  const char *code, *staff_code, *name, *service;
};
constexpr Administrator kAdministrators[] = {
    {"01", "EPS010", "EPS Sura", "01"},        {"02", "EPS005", "EPS Sanitas", "01"},
    {"03", "EPS037", "Nueva EPS", "01"},        {"04", "230301", "Porvenir", "02"},
    {"05", "230201", "Protección", "02"},       {"06", "231001", "Colfondos", "02"},
    {"07", "14-23", "ARL Positiva", "03"},      {"08", "", "Compensar", "04"},
    {"09", "", "Comfama", "04"},
};
// The same for all employees, so it is not a column of the staff table. It has to equal the
// staff_code of the service 03 row above, or AdministratorOf refuses the first employee.
constexpr const char* kRiskAdministrator = "14-23";

// Searches the table in order and returns the code of the first match. The pointer is to a literal
// and stays valid. A code that is not listed throws, and since this runs inside InsertDemoData's
// try block the whole load is undone.
const char* AdministratorOf(const char* staff_code) {
  for (const Administrator& a : kAdministrators)
    if (std::string(a.staff_code) == staff_code) return a.code;
  throw Refused(std::string("ESS: no administrator for ") + staff_code);
}

// The administrators' branches: one per department where the company has staff.
struct SsBranch {
  const char *code, *name;
};
// Must cover the departments of the staff's cities, which are 05, 08, 11, 25, 68 and 76. An
// employee added in Manizales (17001) would get branch 17 in his affiliations, with no such
// branch, work centre or combination loaded.
constexpr SsBranch kSsBranches[] = {{"05", "Medellín"},     {"08", "Barranquilla"}, {"11", "Bogotá D.C."},
                                    {"25", "Cundinamarca"}, {"68", "Bucaramanga"},  {"76", "Cali"}};

// An employee's branch: his city's department.
std::string BranchOf(const char* city) { return std::string(city).substr(0, 2); }
// His work centre: the branch's, risk class III for plant workers.
std::string WorkCentreOf(const char* city, const char* clase_nom) {
  // Builds the same codes that LoadSocialSecurity inserts as work centres: 1009, a plant worker
  // living in 25754, gets 25-R3, while 1007, on staff in 11001, gets plain 11. The suffix must
  // stay equal in both places.
  return BranchOf(city) + (std::string(clase_nom) == "2" ? "-R3" : "");
}

// The parameter row with the novelty codes and their descriptions, the services, the administrators
// with their salary caps, branches and combinations, the novelties each
// service allows, the work centres and the periods of 2025 and 2026 (January
// 2025 closed).
void LoadSocialSecurity() {
  PSS.Clear();
  PSS.IDPSS = 1;
  PSS.NOVED_ING = "ING";
  PSS.NOVED_RET = "RET";
  PSS.NOVED_TRS = "TAE";
  PSS.NOVED_TRE = "TDE";
  PSS.NOVED_CSA = "VSP";
  PSS.NOVED_CCT = "VCT";
  Add(PSS);
  // The catalogue describes each of them; a list shows 20 characters.
  for (const auto& [code, description] :
       {std::pair{"ING", "Ingreso"}, std::pair{"RET", "Retiro"}, std::pair{"TAE", "Traslado salida"},
        std::pair{"TDE", "Traslado ingreso"}, std::pair{"VSP", "Variación de salario"},
        std::pair{"VCT", "Variación C. Trabajo"}}) {
    SNV.Clear();
    SNV.COD_NOVEDAD = code;
    SNV.DESCRIPCION = description;
    Add(SNV);
  }

  struct Service {
    const char *code, *name, *kind;
    // Is 1 for occupational risks alone. It goes with AddEmployeeWithHistory, where only the
    // affiliation to that service names a work centre.
    int16_t work_centres;
    double rate;
    std::vector<const char*> novelties;
  };
  const Service services[] = {{"01", "Salud", "S", 0, 12.5, {"ING", "RET", "TAE", "TDE", "VSP"}},
                              {"02", "Pensión", "P", 0, 16.0, {"ING", "RET", "TAE", "TDE", "VSP"}},
                              {"03", "Riesgos Laborales", "R", 1, 0.522, {"ING", "RET", "VSP", "VCT"}},
                              {"04", "Caja de Compensación Familiar", "C", 0, 4.0, {"ING", "RET", "TAE", "TDE", "VSP"}}};
  for (const Service& s : services) {
    SER.Clear();
    SER.SERVICIO = s.code;
    SER.DESCRIPCION = s.name;
    SER.CLASE = s.kind;
    SER.IND_CT = s.work_centres;
    Add(SER);
    // Incremented before use, so the first novelty of a service takes column 15. The order of the
    // list therefore matters: VSP falls in column 19 for health but in 17 for occupational risks,
    // whose list leaves out the two transfers.
    int16_t column = 14;
    for (const char* code : s.novelties) {
      NPS.Clear();
      NPS.SERVICIO = s.code;
      NPS.COD_NOVEDAD = code;
      NPS.COLUMNA = ++column;
      Add(NPS);
    }
  }
  for (const SsBranch& b : kSsBranches) {
    SUC.Clear();
    SUC.SUCURSAL = b.code;
    SUC.NOMBRE_SUC = b.name;
    Add(SUC);
    // Offices in risk class I, plants in class III.
    struct Centre {
      const char *suffix, *risk;
      double rate;
    };
    // Two centres per branch, 12 in all. The code is the branch plus the suffix, which
    // WorkCentreOf reproduces for the employees.
    for (const Centre& c : {Centre{"", " - Riesgo I", 0.522}, Centre{"-R3", " - Riesgo III", 2.436}}) {
      CTR.Clear();
      CTR.CODIGO_CT = std::string(b.code) + c.suffix;
      CTR.DESCRIPCION = std::string("Centro de trabajo ") + b.name + c.risk;
      CTR.TARIFA = c.rate;
      Add(CTR);
    }
  }
  for (const Administrator& a : kAdministrators) {
    ESS.Clear();
    ESS.EMP_SS = a.code;
    ESS.DESCRIPCION = a.name;
    // 25 x 1423500 = 35587500, the same cap for all the administrators whatever their service.
    ESS.TOPE_SALARIO = 25 * kMinimumWage2025;
    Add(ESS);
    // Every administrator is combined with every branch, 9 x 6 = 54 rows, so whichever city an
    // employee lives in, his administrator has the branch that BranchOf gives.
    for (const SsBranch& b : kSsBranches) {
      ESV.Clear();
      ESV.EMP_SS = a.code;
      ESV.SUCURSAL = b.code;
      ESV.SERVICIO = a.service;
      ESV.BANCO = kCompanyBank;
      ESV.SUCURSAL_BCO = kCompanyBranch;
      // Finds the rate through the service, so a rate is written once, in the services list. A
      // service code missing from that list would leave the contribution as Clear left it.
      for (const Service& s : services)
        if (std::string(s.code) == a.service) ESV.APORTE = s.rate;
      Add(ESV);
    }
  }
  int32_t id = 0;
  for (int year : {2025, 2026}) {
    for (int month = 1; month <= 12; ++month) {
      CAT.Clear();
      CAT.IDPERIODO = ++id;
      CAT.ANO = std::to_string(year);
      // Padded to two digits, so January is 01. The payroll periods of LoadRetirementHistory write
      // the month without the zero, so the two are not comparable as text.
      CAT.MES = (month < 10 ? "0" : "") + std::to_string(month);
      CAT.F_INI = DATE(month, 1, year);
      // The last day of a month is the day before the first of the next one, which takes care of
      // month lengths and leap years. December has to move to January of the following year: for
      // 12/2025 this is 1 January 2026 less one day, 31 December 2025.
      CAT.F_FIN = Date(DATE(month == 12 ? 1 : month + 1, 1, month == 12 ? year + 1 : year).day_number() - 1);
      CAT.ESTADO = year == 2025 && month == 1 ? "C" : " ";
      CAT.TIPO_PLANILLA = "I";
      Add(CAT);
    }
  }
}

// One employee record from its row; the rest of the fields as a new
// employee gets them.
void FillEmployee(const Employee& e) {
  // Rebuilds the whole buffer, so anything a caller set in EMP before the call is lost. Fields
  // that differ from the staff row, such as those of the derived employee, have to be set after
  // it. Nothing is inserted here.
  EMP.Clear();
  EMP.EMPLEADO = e.code;
  EMP.APELLIDO = e.surnames;
  EMP.NOMBRE = e.names;
  EMP.SEXO = e.sex;
  EMP.F_NACE = D(e.birth);
  EMP.F_INGRESO = D(e.entry);
  // Seniority and vacations count from the entry date, as there is no separate date for them in
  // the staff table.
  EMP.F_ANTIGUEDAD = D(e.entry);
  EMP.FINGRVAC = D(e.entry);
  EMP.OFICIO = e.oficio;
  EMP.DPTO = e.dpto;
  EMP.CCOSTO = e.ccosto;
  EMP.AREA = e.area;
  EMP.TIPO_NOM = e.tipo_nom;
  EMP.CLASE_NOM = e.clase_nom;
  // Plant workers, class 2, rotate shifts and take timetable 2; the others work by day on
  // timetable 1. The codes are those of the shift and timetable catalogues.
  EMP.TURNO = std::string(e.clase_nom) == "2" ? "R" : "D";
  EMP.HORARIO = std::string(e.clase_nom) == "2" ? "2" : "1";
  bool apprentice = std::string(e.contract) == "AP";
  // The contract is tested before the salary, so an apprentice keeps his own relation whatever he
  // earns. Of the rest, 1001 and 1027 reach the integral threshold of 18505500 and the others fall
  // under LEY50.
  EMP.REL_LABORAL = apprentice ? "APRENDIZ" : Integral(e.salary) ? "INTEGRAL" : "LEY50";
  EMP.REL_SINDICAL = std::string(e.clase_nom) == "2" ? "SINT" : "NS";
  EMP.PROCEDIMTO = "1";
  EMP.DOCTO_IDENT = e.document;
  EMP.CLASE_DOCTO = "C";
  EMP.EXPEDIDO_EN = e.city;
  EMP.FORMAPAGO = "CTA";
  EMP.BANCO = e.bank;
  // Branch 01 exists for each bank because LoadBanks repeats the same branches under all of them.
  EMP.SUCURSAL = "01";
  // Each employee's own account: no two share one.
  EMP.CTA_BCO = std::string(e.bank) + e.document;
  EMP.TIPO_CTA = "A";
  EMP.PROP_CTA = "P";
  EMP.BANCO_G = kCompanyBank;
  EMP.SUCURSAL_G = kCompanyBranch;
  EMP.CTA_BCO_G = kCompanyAccount;
  // The year of the retirement triple is the test for having left. The same test chooses the last
  // salary year, the state of the affiliations and who gets a retirement history row.
  EMP.ESTADO = e.retired[0] ? "R" : " ";
  EMP.F_RETIRO = D(e.retired);
  EMP.P_CARGO = static_cast<short>(std::string(e.marital) == "Ca" ? 2 : 0);
  EMP.NRO_HIJOS = static_cast<short>(std::string(e.marital) == "Ca" ? 1 : 0);
  EMP.EST_CIVIL = e.marital;
  EMP.TP_CONTR = e.contract;
  // Ends the day before the anniversary of entry in 2026, whatever the year of entry: 1008, who
  // entered on 3 February 2020, gets 2 February 2026. Retired employees are not treated apart, so
  // 1029 also gets a 2026 date.
  if (std::string(e.contract) == "FI") EMP.F_VCMT_CONTR = DATE(e.entry[1], e.entry[2], 2026) - 1;
  if (std::string(e.contract) == "OL") EMP.F_VCMT_CONTR = DATE(6, 30, 2026);
  // Two years from entry, less a day: 15 July 2024 gives 14 July 2026. Contracts of type IN meet
  // none of the three conditions and keep the empty date.
  if (apprentice) EMP.F_VCMT_CONTR = DATE(e.entry[1], e.entry[2], e.entry[0] + 2) - 1;
  EMP.GRUPO_RH = e.blood;
  // Only an integral salary carries a benefit factor, only the Law-50
  // relation its date of change (from the seniority date).
  EMP.FACT_PREST = Integral(e.salary) ? 0.7 : 0.0;
  // Reads back the relation assigned further up, so it must stay below both that line and the
  // seniority date it copies.
  if (std::string(EMP.REL_LABORAL.str()) == "LEY50") EMP.FCH_L50 = EMP.F_ANTIGUEDAD;
  EMP.JORNADA = "C";
  EMP.CLASE_VAC = "1";
  EMP.CDG_CCF = e.ccf;
  EMP.EST_SBF = "Nor";
  // Made up from the employee's code so that each load gives the same result. For 1001 the
  // remainder by 70 is 21, which makes the street number 41.
  std::string street = std::string("Calle ") + std::to_string(20 + (std::stoi(e.code) % 70)) + " # " +
                       std::to_string(5 + (std::stoi(e.code) % 40)) + "-" + std::to_string(10 + std::stoi(e.code) % 80);
  EMP.DIRECCION = street;
  // The prefix depends on the city: 601 for 11001, 604 for 05001 and 602 for any other. The number
  // adds 131 per unit of the code, so two employees do not share one.
  EMP.TELEFONO = "60" + std::string(std::string(e.city) == "11001" ? "1" : std::string(e.city) == "05001" ? "4" : "2") +
                 " " + std::to_string(3000000 + std::stoi(e.code) * 131);
  EMP.CIUDAD = e.city;
  EMP.BARRIO = e.neighbourhood;
  EMP.CARNET_EMPR = "S";
  EMP.COMPANIA = kCompany;
  EMP.CIUDAD_N = e.city;
  // Those living in 25754 work in 11001; the others work where they live. The social security
  // branch does not follow this change, as BranchOf is given the city of residence.
  EMP.CIUDAD_TRABAJA = std::string(e.city) == "25754" ? "11001" : e.city;
  EMP.E_MAIL = LOWER(std::string("empleado") + e.code) + "@manufacturasandinas.example";
  EMP.CELULAR = "3" + std::to_string(100000000 + std::stoi(e.code) * 7919);
  // Tells the two stages of apprenticeship apart by pay: 1011 earns less than the minimum wage and
  // gets 12, 1012 earns all of it and gets 19. Anyone else is 01.
  EMP.TIPO_COTIZANTE = apprentice ? (e.salary < kMinimumWage2025 ? "12" : "19") : "01";
  EMP.IDPROFESION = e.profession;
  EMP.USUARIO = "KPER";
  // The entry date written as a number: 2012, 2 and 1 give 20120201. The salary rows and
  // affiliations copy it, which ties them to this period of employment.
  EMP.NROCONTRATO = std::to_string(e.entry[0] * 10000 + e.entry[1] * 100 + e.entry[2]);
}

// The salary rows from entry to the last year (the retirement's, or 2025),
// then the employee record naming the latest.
void AddEmployeeWithHistory(const Employee& e) {
  // A first fill, needed because the salary rows below copy the contract number from EMP. The
  // record is not inserted until the history exists and its last row's key is known.
  FillEmployee(e);
  int last_year = e.retired[0] ? e.retired[0] : 2025;
  // The history goes back to 2022 at most. Someone who entered in 2015 gets four rows, 2022 to
  // 2025; 1012, who entered in 2024, gets two. The entry year must not be later than last_year, or
  // the loop would write no row and the employee would point to salary 0.
  int first_year = std::max(e.entry[0], 2022);
  long latest = 0;
  Date latest_date(0);
  for (int year = first_year; year <= last_year; ++year) {
    HSL.Clear();
    HSL.EMPLEADO = e.code;
    // The entry year's row bears the real entry date and motive 01; the others start on 1 January
    // with motive 02. Those who entered before 2022 have no entry row, since that year lies
    // outside the history.
    bool entry_row = year == e.entry[0];
    HSL.F_AUMENTO = entry_row ? D(e.entry) : DATE(1, 1, year);
    HSL.SALARIO = SalaryIn(e, year, last_year);
    HSL.COD_MOTIVO = entry_row ? "01" : "02";
    HSL.TIPO_NOM = e.tipo_nom;
    HSL.N_HRS_P = 0;
    // A salary that is not integral has a factor of 1 here but 0 in the employee record; an
    // integral one has 0.7 in both.
    HSL.FACT_PREST = Integral(e.salary) ? 0.7 : 1.0;
    HSL.TPSALARIO = "N";
    HSL.USUARIO = "KPER";
    HSL.F_ACTUALIZA = HSL.F_AUMENTO;
    HSL.NROCONTRATO = EMP.NROCONTRATO;
    HSL.HRS_DIA = 8;
    Add(HSL);
    // The loader does not set this key, so it is read from the buffer after the insert. Years run
    // upwards, so the values left when the loop ends are those of the latest salary.
    latest = HSL.CNSHSL;
    latest_date = HSL.F_AUMENTO;
  }
  // Starts again from the staff row, so the link to the latest salary and its date must be set
  // after this call or they would be wiped.
  FillEmployee(e);
  EMP.CNSHSL = latest;
  EMP.F_ULT_SALAR = latest_date;
  Add(EMP);

  // One identity document per staff row. The derived employee gets none of his own, because he
  // carries the principal's document.
  EDCT.Clear();
  EDCT.DOCTO_IDENT = e.document;
  EDCT.CLASE_DOCTO = "C";
  EDCT.NRO_DOCUMENTO = e.document;
  Add(EDCT);

  // Health, pension and occupational risks, as of the entry date.
  const char* administrators[] = {e.eps, e.afp, kRiskAdministrator};
  const char* services[] = {"01", "02", "03"};
  // The two arrays run in parallel: position s of one must be the administrator of the service at
  // position s of the other. The service codes have to match those that kAdministrators gives the
  // same administrators.
  for (int s = 0; s < 3; ++s) {
    ESE.Clear();
    ESE.EMP_SS = AdministratorOf(administrators[s]);
    ESE.SUCURSAL = BranchOf(e.city);
    ESE.SERVICIO = services[s];
    ESE.EMPLEADO = e.code;
    ESE.F_VIGENCIA = D(e.entry);
    ESE.SAL_REP = e.salary;
    ESE.SAL_ANT = e.salary;
    // Only occupational risks, the third service, is kept by work centre. For the other two the
    // field stays as Clear left it.
    if (s == 2) ESE.CODIGO_CT = WorkCentreOf(e.city, e.clase_nom);
    ESE.ESTADO = e.retired[0] ? "R" : " ";
    ESE.SAL_INT = Integral(e.salary) ? "S" : "N";
    ESE.SAL_FIJO = 1;
    ESE.NROCONTRATO = EMP.NROCONTRATO;
    ESE.DOCTO_IDENT = e.document;
    Add(ESE);
  }
}

// The derived employee of an additional payroll relation: the principal's
// record under the code principal + relation kind + relation code, on a
// payroll of its own, with one salary row.
void AddDerivedEmployee() {
  // Points into the constant staff table, so it outlives the loop. The check after it matters
  // because the header's code and the table are kept in different places.
  const Employee* principal = nullptr;
  for (const Employee& e : kStaff)
    if (std::string(e.code) == kDerivedPrincipal) principal = &e;
  if (!principal) throw Refused("EMP: no principal employee for the derived one");
  // The salary row goes in first, as its key is needed by the employee record. The salary is the
  // additional payroll's own, 1200000, and is not derived from the principal's.
  HSL.Clear();
  HSL.EMPLEADO = kDerivedEmployee;
  HSL.F_AUMENTO = DATE(2, 1, 2025);
  HSL.SALARIO = 1200000;
  HSL.COD_MOTIVO = "01";
  HSL.TIPO_NOM = "M";
  HSL.FACT_PREST = 1.0;
  HSL.TPSALARIO = "N";
  HSL.USUARIO = "KPER";
  HSL.F_ACTUALIZA = HSL.F_AUMENTO;
  HSL.HRS_DIA = 8;
  Add(HSL);
  long cns = HSL.CNSHSL;

  // Everything not set again below is shared with the principal: names, document, bank account,
  // address, contract type and cost centre. The assignments must follow this call, which clears
  // the buffer.
  FillEmployee(*principal);
  EMP.EMPLEADO = kDerivedEmployee;
  EMP.IDEMPLEADOOR = kDerivedPrincipal;
  EMP.TIPO_NOM = "M";
  EMP.CLASE_NOM = "1";
  EMP.F_INGRESO = DATE(2, 1, 2025);
  EMP.F_ANTIGUEDAD = DATE(2, 1, 2025);
  EMP.FINGRVAC = DATE(2, 1, 2025);
  EMP.CNSHSL = cns;
  EMP.F_ULT_SALAR = DATE(2, 1, 2025);
  EMP.NROCONTRATO = "20250201";
  Add(EMP);
}

// The additional payroll relation in force that brings the derived employee:
// payroll M/1 (type and class, two characters each) of the principal.
void AddDerivedRelation() {
  EMX.Clear();
  EMX.EMPLEADO = kDerivedPrincipal;
  EMX.IDEMPLEADO = kDerivedEmployee;
  EMX.TIPO_REL = "N";
  // Type and class in fixed positions: M padded with a space to two characters, then 1. The space
  // is part of the code and has to stay.
  EMX.RELACION = "M 1";
  EMX.F_INI = DATE(2, 1, 2025);
  EMX.ESTADO = " ";
  Add(EMX);
}

// ---- the employees' other records: severance funds, associations, variables,
// groupings and work-clothing allotments with the items of equipment they hand out

void LoadOtherEmployeeRecords() {
  struct Row2 {
    const char *a, *b;
  };
  for (const Row2& f : {Row2{"01", "Fondo Nacional de Cesantías"}, Row2{"02", "Cesantías del Pacífico"},
                        Row2{"03", "Cesantías Andinas"}}) {
    FNC.Clear();
    FNC.FONDO = f.a;
    FNC.DESCRIPCION = f.b;
    Add(FNC);
  }
  for (const Row2& a : {Row2{"FEMP", "Fondo de Empleados"}, Row2{"SIND", "Sindicato de Trabajadores"},
                        Row2{"COOP", "Cooperativa Multiactiva"}}) {
    ASO.Clear();
    ASO.ASOCIACION = a.a;
    ASO.DESCRIPCION = a.b;
    Add(ASO);
  }
  struct Concept {
    const char *code, *text, *short_name;
  };
  for (const Concept& c : {Concept{"D310", "Aporte al fondo de empleados", "FONDOEMP"},
                           Concept{"D311", "Ahorro voluntario en el fondo de empleados", "AFC"},
                           Concept{"D320", "Cuota sindical", "SINDICATO"},
                           Concept{"D330", "Cuota de la cooperativa", "COOPERATIVA"}}) {
    CPT.Clear();
    CPT.CONCEPTO = c.code;
    CPT.DESCRIPCION = c.text;
    CPT.DES_CORTA = c.short_name;
    Add(CPT);
  }
  // Links an association to a concept inserted just above. The association rows of employee 1007
  // further down use two of these pairs, FEMP with D310 and with D311.
  for (const Row2& p : {Row2{"FEMP", "D310"}, Row2{"FEMP", "D311"}, Row2{"SIND", "D320"}, Row2{"COOP", "D330"}}) {
    ASCP.Clear();
    ASCP.ASOCIACION = p.a;
    ASCP.CONCEPTO = p.b;
    Add(ASCP);
  }
  for (const Row2& g : {Row2{"TALLA", "Talla de uniforme"}, Row2{"TRANSPORTE", "Medio de transporte"}}) {
    AGR.Clear();
    AGR.AGRUPACION = g.a;
    AGR.DESCRIPCION = g.b;
    Add(AGR);
  }
  struct Value {
    const char *grouping, *value, *text;
  };
  for (const Value& v : {Value{"TALLA", "S", "Pequeña"}, Value{"TALLA", "M", "Mediana"}, Value{"TALLA", "L", "Grande"},
                         Value{"TRANSPORTE", "RUTA", "Ruta de la empresa"},
                         Value{"TRANSPORTE", "PROPIO", "Vehículo propio"}}) {
    AGD.Clear();
    AGD.AGRUPACION = v.grouping;
    AGD.DATO = v.value;
    AGD.DESCRIPCION = v.text;
    Add(AGD);
  }
  struct AllotmentClass {
    const char *code, *text;
    int16_t automatic;
    const char* mode;
  };
  for (const AllotmentClass& c : {AllotmentClass{"OVEROL", "Overol de trabajo", 0, "MANUAL"},
                                  AllotmentClass{"BOTAS", "Botas de seguridad", 0, "MANUAL"},
                                  AllotmentClass{"PORTATIL", "Computador portátil", 1, "AUTOMATICA"}}) {
    CDT.Clear();
    CDT.CLASE_DOTA = c.code;
    CDT.DESCRIPCION = c.text;
    CDT.IND_AUTOMATICA = c.automatic;
    CDT.MODO = c.mode;
    Add(CDT);
  }
  struct Item {
    const char *code, *text, *holder;
  };
  // The holder of PC-0001 is 1007, whose allotment below names that same item. The two rows
  // describe one handover and have to agree.
  for (const Item& i : {Item{"PC-0001", "Portátil 14 pulgadas", "1007"}, Item{"PC-0002", "Portátil 14 pulgadas", ""},
                        Item{"PC-0003", "Portátil 15 pulgadas", ""}, Item{"PC-0004", "Portátil 15 pulgadas", ""}}) {
    EQP.Clear();
    EQP.EQUIPO = i.code;
    EQP.DESCRIPCION = i.text;
    EQP.EMPLEADO = i.holder;
    Add(EQP);
  }
  struct Definition {
    const char *name, *type, *text;
  };
  for (const Definition& d : {Definition{"Emp:Foto", "Imagen", "Foto del empleado"},
                              Definition{"FECHA_CARNE", "Fecha", "Fecha de entrega del carné"},
                              Definition{"TALLA_CAMISA", "Alfanumerica", "Talla de camisa"}}) {
    VEP.Clear();
    VEP.VARIABLE_ = d.name;
    VEP.TIPO = d.type;
    VEP.DESCRIPCION = d.text;
    Add(VEP);
  }

  // A few employees with their records.
  for (const Row2& f : {Row2{"1001", "01"}, Row2{"1002", "02"}, Row2{"1007", "03"}}) {
    FEM.Clear();
    FEM.EMPLEADO = f.a;
    FEM.FONDO = f.b;
    Add(FEM);
  }
  ASE.Clear();
  ASE.EMPLEADO = "1007";
  ASE.ASOCIACION = "FEMP";
  ASE.CONCEPTO = "D310";
  ASE.PORCENT = 2;
  ASE.COND_PER = 0;
  Add(ASE);
  // Not cleared this time: the second row keeps the employee and association of the first. That is
  // why the percentage has to be put back to 0 before the fixed amount of 150000 is set.
  ASE.CONCEPTO = "D311";
  ASE.PORCENT = 0;
  ASE.VR_FIJO = 150000;
  ASE.COND_PER = 1;
  Add(ASE);
  struct Grouping {
    const char *employee, *grouping, *value, *text;
  };
  for (const Grouping& g : {Grouping{"1007", "TALLA", "M", "Mediana"}, Grouping{"1007", "TRANSPORTE", "RUTA", "Ruta de la empresa"},
                            Grouping{"1009", "TALLA", "L", "Grande"}}) {
    OGR.Clear();
    // Holds the employee's code despite the field's name; the type E set below marks such a row. A
    // search by job title in this table would not find them.
    OGR.OFICIO = g.employee;
    OGR.AGRUPACION = g.grouping;
    OGR.DATO = g.value;
    OGR.DESCRIPCION = g.text;
    OGR.TIPO = "E";
    Add(OGR);
  }
  struct Allotment {
    const char *employee, *cls, *size;
    double quantity;
    uint8_t active;
  };
  // The third value is a size for clothing and footwear but an item code for the laptop, where it
  // must be one of the equipment rows above.
  for (const Allotment& a : {Allotment{"1007", "PORTATIL", "PC-0001", 1, 1}, Allotment{"1009", "OVEROL", "L", 2, 1},
                             Allotment{"1009", "BOTAS", "41", 1, 0}}) {
    DTE.Clear();
    DTE.EMPLEADO = a.employee;
    DTE.CLASE_DOTA = a.cls;
    DTE.TALLA = a.size;
    DTE.CANTIDAD = a.quantity;
    DTE.ULT_ETG = DATE(2, 3, 2025);
    DTE.ESTADO = a.active;
    Add(DTE);
  }
  // What a re-entry of 1029 closes and a retirement of 1007 ends: an
  // incapacity and an absence of each before his retirement, and the rows of
  // their collective agreement.
  for (const char* employee : {"1007", "1029"}) {
    INE.Clear();
    INE.EMPLEADO = employee;
    INE.FECHA = DATE(2, 10, 2025);
    INE.ESTADO = "1";
    INE.VALOR = 180000;
    Add(INE);
    APE.Clear();
    APE.EMPLEADO = employee;
    APE.FECHA = DATE(1, 20, 2025);
    APE.VALOR = 95000;
    Add(APE);
    EMPV.Clear();
    EMPV.EMPLEADO = employee;
    EMPV.CONVENIO = "CCT-2024";
    // The agreement of 1029 is closed on 15 March 2025, the retirement date in the staff table,
    // and that of 1007 is left open with an empty end date. Changing the one date calls for
    // changing the other.
    EMPV.ESTADO = std::string(employee) == "1029" ? "R" : " ";
    EMPV.F_FIN = std::string(employee) == "1029" ? DATE(3, 15, 2025) : Date(0);
    Add(EMPV);
  }
  EMV.Clear();
  EMV.EMPLEADO = "1007";
  EMV.VARIABLE_ = "FECHA_CARNE";
  // Values of variables are kept as text, so a date goes in as its day number in digits. The
  // variable is defined above with type Fecha, which tells how to read it.
  EMV.DATO = std::to_string(DATE(6, 1, 2021).day_number());
  EMV.DOCTO_IDENT = "1032456123";
  Add(EMV);
}

// The rest of the organisation the employee form checks: a level kept per
// company (the regional division), the groups of each cost centre with the
// hierarchy that admits them (a cost centre with one group fills it), the
// employees placed in both, and the definitive liquidations of two retired
// employees (one not authorised yet).
void LoadHierarchyAndSettlements() {
  DTR.Clear();
  DTR.CLASIFICA = "Division";
  DTR.INDICE = "DIVISION";
  DTR.DESCRIPCION = "División regional";
  // Decides where the values of the level live: with 1 they go to DTX under the company, as the
  // divisions do below; with 0 they go to DTS, which has no company, as the groups do.
  DTR.IND_CIA = 1;
  Add(DTR);
  DTR.Clear();
  DTR.CLASIFICA = "Grupo";
  DTR.INDICE = "GRUPO";
  DTR.DESCRIPCION = "Grupo de trabajo";
  DTR.IND_CIA = 0;
  Add(DTR);
  struct Level {
    const char *name, *field, *prompt;
    short order;
  };
  for (const Level& l : {Level{"Division", "EMP.DIVISION", "División regional", 5},
                         Level{"Grupo", "EMP.GRUPO", "Grupo de trabajo", 6}}) {
    DTRT.Clear();
    DTRT.TABLA = "EMP";
    DTRT.CLASIFICA = l.name;
    DTRT.CAMPO = l.field;
    DTRT.PROMPT = l.prompt;
    DTRT.ORDEN = l.order;
    DTRT.SELECCION = 1;
    Add(DTRT);
  }
  struct Division {
    const char *code, *text, *city;
  };
  constexpr Division kDivisions[] = {{"BOG", "Regional Bogotá", "11001"},   {"ANT", "Regional Antioquia", "05001"},
                                     {"OCC", "Regional Occidente", "76001"}, {"CAR", "Regional Caribe", "08001"},
                                     {"ORI", "Regional Oriente", "68001"}};
  for (const Division& d : kDivisions) {
    DTX.Clear();
    DTX.COMPANIA = kCompany;
    DTX.INDICE = "DIVISION";
    DTX.CODIGO = d.code;
    DTX.DESCRIPCION = d.text;
    Add(DTX);
  }
  struct Group {
    const char *ccosto, *code, *text;
  };
  constexpr Group kGroups[] = {{"1000", "ADM", "Administración y finanzas"}, {"2000", "ENS", "Ensamble"},
                               {"2000", "EMQ", "Empaque"},                   {"3000", "VEN", "Fuerza de ventas"},
                               {"4000", "DES", "Desarrollo"},                {"4000", "SOP", "Soporte"}};
  for (const Group& g : kGroups) {
    DTS.Clear();
    DTS.INDICE = "GRUPO";
    DTS.CODIGO = g.code;
    DTS.DESCRIPCION = g.text;
    Add(DTS);
    // Says that this group may hang from this cost centre. The groups given to employees further
    // down must come from these pairs.
    DTUP.Clear();
    DTUP.COMPANIA = kCompany;
    DTUP.INDICEPAPA = "CCOSTO";
    DTUP.CODIGOPAPA = g.ccosto;
    DTUP.INDICEHIJO = "GRUPO";
    DTUP.CODIGOHIJO = g.code;
    Add(DTUP);
  }
  for (const char* level : {"CCOSTO", "DPTO", "AREA", "GRUPO", "DIVISION"}) {
    TRC.Clear();
    TRC.COMPANIA = kCompany;
    TRC.INDICE = level;
    // Marks the cost centre as the level with a hierarchy below it, matching the parent level of
    // the rows above. The remaining levels get 0.
    TRC.INDJERARQUIA = std::string(level) == "CCOSTO" ? "1" : "0";
    Add(TRC);
  }
  // Each employee in the division of his city (Bogotá's around it too) and in
  // a group his cost centre admits.
  auto place = [&](const std::string& code, const std::string& city, const std::string& ccosto,
                   const std::string& oficio) {
    // Fetches the stored record by key before changing it, so the update writes back the full
    // employee with two more fields. It works only once the employees are inserted, and a missing
    // one stops the load.
    EMP.Clear();
    EMP.EMPLEADO = code;
    if (EMP.TryFetch(EMP.EMPLLAVE) != 0) throw Refused("EMP " + code + ": " + EMP.FileError());
    // The default covers cities that have no division of their own: 25754 is not in the list and
    // stays in BOG.
    std::string division = "BOG";
    for (const Division& d : kDivisions)
      if (city == d.city) division = d.code;
    EMP.DIVISION = division;
    std::string group;
    // Takes the first group listed for the cost centre, so the order of kGroups matters: ENS is
    // the default for 2000 and DES for 4000. A cost centre without groups would leave this empty.
    for (const Group& g : kGroups)
      if (ccosto == g.ccosto && group.empty()) group = g.code;
    // These two exceptions use the second group of their cost centres. Operators go to EMQ while
    // the supervisors of 2000 stay in ENS, and the apprentice of 4000 goes to SOP; the apprentice
    // in 1000 keeps ADM.
    if (ccosto == "2000" && oficio == "OPEPRO") group = "EMQ";
    if (ccosto == "4000" && oficio == "APREND") group = "SOP";
    EMP.GRUPO = group;
    if (EMP.TryUpdate() != 0) throw Refused("EMP " + code + ": " + EMP.FileError());
  };
  for (const Employee& e : kStaff) {
    place(e.code, e.city, e.ccosto, e.oficio);
    // The derived employee is not in the staff table, so he is placed along with his principal, in
    // the same division and group.
    if (std::string(e.code) == kDerivedPrincipal) place(kDerivedEmployee, e.city, e.ccosto, e.oficio);
  }
  struct Settlement {
    const char* employee;
    int date[3];
    const char* state;  // "2", "D" and "X": authorised; any other: not yet
  };
  // Both employees are retired and each date falls ten days after the retirement: 31 December 2024
  // and 30 June 2023. The third retired employee, 1029, has no liquidation.
  constexpr Settlement kSettlements[] = {{"1028", {2025, 1, 10}, "P"}, {"1030", {2023, 7, 10}, "2"}};
  long id = 0;
  for (const Settlement& l : kSettlements) {
    LQE.Clear();
    LQE.IDLQE = ++id;
    LQE.EMPLEADO = l.employee;
    LQE.F_LIQUIDACION = D(l.date);
    LQE.ESTADO = l.state;
    LQE.INDICADOR = "D";
    Add(LQE);
  }
}

}  // namespace

// ---- the employee's documents, labour history and fund report

// What the complementary data of an employee shows: the documents each
// contract type requires, a labour-history entry per employee at his entry,
// the fund report's print format (Compensar's) and the general table of
// retirement motives.
void LoadEmployeeRecords() {
  struct Pair {
    const char *code, *text;
  };
  for (const Pair& p : {Pair{"01", "Fotocopia de la cédula de ciudadanía"}, Pair{"02", "Hoja de vida"},
                        Pair{"03", "Certificados de estudio"}, Pair{"04", "Certificados laborales"},
                        Pair{"05", "Examen médico de ingreso"}, Pair{"06", "Certificado de afiliación a EPS"},
                        Pair{"07", "Certificación de cuenta bancaria"}, Pair{"08", "Contrato firmado"}}) {
    DOC.Clear();
    DOC.DOCTO = p.code;
    DOC.DESCRIPCION = p.text;
    Add(DOC);
  }
  struct Required {
    const char* type;
    std::vector<const char*> documents;
  };
  for (const Required& r : {Required{"IN", {"01", "02", "03", "04", "05", "07", "08"}},
                            Required{"FI", {"01", "02", "05", "07", "08"}}, Required{"OL", {"01", "05", "08"}},
                            Required{"AP", {"01", "02", "03", "05", "06"}}}) {
    // One row per pair of document and contract type. Document 06 is asked for apprentices alone,
    // and 01 for all four types.
    for (const char* document : r.documents) {
      DOB.Clear();
      DOB.DOCTO = document;
      DOB.TP_CONTR = r.type;
      Add(DOB);
    }
  }

  PLT.Clear();
  PLT.CODIGO = "CC01";
  PLT.TIPO = "Documento";
  PLT.DESCRIPCION = "Certificado para la caja de compensación";
  Add(PLT);
  CCF.Clear();
  CCF.CDG_CCF = "01";
  // Changes a row that LoadCatalogues inserted, so it must run later. If the fund is not found the
  // format is simply not set, whereas a refused update ends the load. The print format it names
  // has just been inserted.
  if (CCF.TryFetch(CCF.CCFLLAVE) == 0) {
    CCF.FORMATO = "CC01";
    if (CCF.TryUpdate() != 0) throw Refused("CCF: " + CCF.ErrorText());
  }
  PLT.Clear();
  PLT.CODIGO = "MOTRET";
  PLT.TIPO = "Tabla General";
  PLT.DESCRIPCION = "Motivos de retiro";
  Add(PLT);
  // The same five codes and texts are inserted again as MTR rows by
  // LoadRetirementsAndSubstitutions; a change in one list belongs in the other.
  for (const Pair& p : {Pair{"01", "Renuncia voluntaria"}, Pair{"02", "Terminación del contrato"},
                        Pair{"03", "Despido con justa causa"}, Pair{"04", "Despido sin justa causa"},
                        Pair{"05", "Pensión"}}) {
    WAD.Clear();
    WAD.TABLA = "MOTRET";
    WAD.CODIGO = p.code;
    WAD.DESCRIPCION = p.text;
    Add(WAD);
  }

  // Each employee's first entry: his oficio and area since he entered.
  struct Entry {
    std::string employee, oficio, area;
    Date entry;
  };
  // The employees are gathered first and the history rows written afterwards, so no insert takes
  // place while the reading of EMP is still going on.
  std::vector<Entry> entries;
  EMP.Set(EMP.EMPLLAVE);
  // Walks the whole table by the employee key until Next gives something other than 0, so it sees
  // stored rows, not kStaff. The derived employee is skipped because he names a principal, which
  // leaves one history row for each real person.
  while (EMP.Next() == 0)
    if (EMP.IDEMPLEADOOR.IsBlank() && !EMP.OFICIO.IsBlank())
      entries.push_back({EMP.EMPLEADO.str(), EMP.OFICIO.str(), EMP.AREA.str(), EMP.F_INGRESO});
  for (const Entry& e : entries) {
    HLB.Clear();
    HLB.EMPLEADO = e.employee;
    HLB.OFICIO = e.oficio;
    HLB.AREA = e.area;
    HLB.FECHA = e.entry;
    HLB.COD_MOTIVO = "01";
    Add(HLB);
  }
}

// ---- families

// Kinship codes, types of studies and occupational conditions (coded values
// of the class the parameter "DEE:EcondOCUPA" names); the dependants'
// variables; and the family group of a few employees with their dependants,
// each with his state and motive.
void LoadFamilies() {
  struct Pair {
    const char *code, *text;
  };
  for (const Pair& p : {Pair{"H", "Hijo(a)"}, Pair{"C", "Cónyuge"}, Pair{"CP", "Compañero(a)"}, Pair{"P", "Padre"},
                        Pair{"M", "Madre"}, Pair{"HE", "Hermano(a)"}}) {
    RFM.Clear();
    RFM.PARENTESCO = p.code;
    RFM.DESCRIPCION = p.text;
    Add(RFM);
  }
  for (const Pair& p : {Pair{"NINGUNO", "Sin estudios"}, Pair{"PRIMARIA", "Básica primaria"},
                        Pair{"SECUNDARIA", "Básica secundaria y media"}, Pair{"TECNICO", "Técnico o tecnólogo"},
                        Pair{"UNIVERSIT", "Universitario"}}) {
    TET.Clear();
    TET.ESTUDIO = p.code;
    TET.DESCRIPCION = p.text;
    Add(TET);
  }
  for (const Pair& p : {Pair{"EST", "Estudiante"}, Pair{"EMP", "Empleado"}, Pair{"IND", "Independiente"},
                        Pair{"HOG", "Hogar"}, Pair{"PEN", "Pensionado"}, Pair{"DES", "Desempleado"}}) {
    MTD.Clear();
    // This class code ties three places together: these values, the parameter inserted after the
    // loop and the occupations of the dependants below.
    MTD.INDICE = "CONDOCUPA";
    MTD.CODIGO = p.code;
    MTD.DESCRIPCION = p.text;
    Add(MTD);
  }
  VSV.Clear();
  VSV.VARIABLE = "DEE:EcondOCUPA";
  VSV.DESCRIPCION = "DEEecondOCUPA";
  VSV.TIPO = "Alfanumerica";
  VSV.VALOR = "CONDOCUPA";
  Add(VSV);

  struct Definition {
    const char *name, *description, *type, *default_value;
  };
  for (const Definition& d : {Definition{"Vgs:EstadoDEE", "Estado ", "Alfanumerica", "A"},
                              Definition{"Vgs:Motivo", "Motivo ", "Alfanumerica", ""},
                              Definition{"Vgs:CiudadUPC", "Ciudad de la UPC ", "Alfanumerica", ""},
                              Definition{"Vgs:PenCompartida", "Pension Compartida", "Alfanumerica", ""},
                              Definition{"Vgs:FechaEPS", "Fecha de afiliación a la EPS", "Fecha", ""}}) {
    VGS.Clear();
    VGS.IDVARIABLE = d.name;
    VGS.USO = "Dependientes";
    VGS.DESCRIPCION = d.description;
    VGS.TIPO = d.type;
    VGS.DATO_DF = d.default_value;
    Add(VGS);
  }

  struct Dependant {
    const char *employee, *surnames, *names, *sex, *document, *document_class;
    int birth[3];
    const char *blood, *kinship, *studies, *occupation, *motive;
  };
  // Rows of one employee have to stay together. The loop opens a family group whenever the
  // employee changes, so a row placed apart would try to insert the same group 01 a second time.
  const Dependant dependants[] = {
      {"1001", "Restrepo Uribe", "Sofía", "F", "1011234567", "T", {2010, 5, 3}, "O+", "H", "SECUNDARIA", "EST", ""},
      {"1001", "Restrepo Uribe", "Tomás", "M", "1011345678", "R", {2015, 9, 21}, "O+", "H", "PRIMARIA", "EST", ""},
      {"1001", "Londoño Vélez", "Adriana", "F", "52345678", "C", {1975, 2, 14}, "A+", "C", "UNIVERSIT", "IND", ""},
      {"1002", "Pardo Gómez", "Samuel", "M", "1021456789", "T", {2012, 11, 8}, "A+", "H", "SECUNDARIA", "EST", ""},
      {"1005", "Hernández Mora", "Valeria", "F", "1031567890", "T", {2011, 1, 30}, "O-", "H", "SECUNDARIA", "EST",
       "Cursa bachillerato"},
      {"1005", "Castro de Hernández", "Rosa", "F", "20123456", "C", {1950, 7, 12}, "O+", "M", "PRIMARIA", "PEN",
       "Vive con el empleado"},
  };
  std::string last_employee;
  for (const Dependant& d : dependants) {
    // Compares text, not pointers, because one side is a std::string. For 1001 the group is
    // written once and the next two rows reuse it.
    if (d.employee != last_employee) {
      // The group's head left blank: the employee heads it.
      GRF.Clear();
      GRF.EMPLEADO = d.employee;
      GRF.GRP_FML = "01";
      EMP.Clear();
      EMP.EMPLEADO = d.employee;
      // Brings the employee's document into the group. If he is not found the document stays blank
      // and the load goes on, unlike the fetches that throw.
      if (EMP.TryFetch(EMP.EMPLLAVE) == 0) GRF.DOCTO_IDENT = EMP.DOCTO_IDENT;
      GRF.PUNTAJE = 0;
      Add(GRF);
      last_employee = d.employee;
    }
    DEE.Clear();
    DEE.EMPLEADO = d.employee;
    DEE.GRP_FML = "01";
    DEE.APELLIDO = d.surnames;
    DEE.NOMBRE = d.names;
    DEE.SEXO = d.sex;
    DEE.DOCTO_IDENT = d.document;
    DEE.CLASE_DOCTO = d.document_class;
    DEE.F_NACE = D(d.birth);
    DEE.GRUPO_RH = d.blood;
    DEE.PARENTESCO = d.kinship;
    // R for children and N for any other kinship, so a spouse or a mother is N.
    DEE.RCB_SBF = std::string(d.kinship) == "H" ? "R" : "N";
    DEE.ESTUDIO = d.studies;
    DEE.CONDOCUPACION = d.occupation;
    // Still in the GRF buffer from the last group inserted, which is this employee's own since
    // rows are grouped. Clearing GRF between dependants would lose it.
    DEE.DOCTO_IDENTE = GRF.DOCTO_IDENT;
    DEE.ESTADO = "A";
    Add(DEE);
    for (const Pair& v : {Pair{"Vgs:EstadoDEE", "A"}, Pair{"Motivo", d.motive}}) {
      VGSD.Clear();
      VGSD.USO = "Dependientes";
      // The values are keyed by the dependant's document, not by the employee, so documents must
      // not repeat among dependants. Each one gets two rows, 12 in all.
      VGSD.IDENTIFICADOR = d.document;
      VGSD.IDVARIABLE = v.code;
      VGSD.DATO = v.text;
      Add(VGSD);
    }
  }
}

// The catalogues of the retirement and substitution records (cost centres,
// departments and retirement motives, by the codes the employees hold), the
// structure levels the retirements' table checks, a retirement row for each
// retired employee and one employer substitution.
void LoadRetirementsAndSubstitutions() {
  struct Pair {
    const char *code, *text;
  };
  for (const Pair& p : {Pair{"1000", "Administración general"}, Pair{"2000", "Planta de producción"},
                        Pair{"3000", "Ventas"}, Pair{"4000", "Tecnología"}}) {
    CCO.Clear();
    CCO.CCOSTO = p.code;
    CCO.DESCRIPCION = p.text;
    Add(CCO);
  }
  for (const Pair& p : {Pair{"ADM", "Administración"}, Pair{"FIN", "Finanzas"}, Pair{"RH", "Gestión humana"},
                        Pair{"PRO", "Producción"}, Pair{"COM", "Comercial"}, Pair{"TI", "Tecnología"}}) {
    DPT.Clear();
    DPT.DPTO = p.code;
    DPT.DESCRIPCION = p.text;
    Add(DPT);
  }
  for (const Pair& p : {Pair{"01", "Renuncia voluntaria"}, Pair{"02", "Terminación del contrato"},
                        Pair{"03", "Despido con justa causa"}, Pair{"04", "Despido sin justa causa"},
                        Pair{"05", "Pensión"}}) {
    MTR.Clear();
    MTR.MOT_RETIRO = p.code;
    MTR.DESCRIPCION = p.text;
    Add(MTR);
  }
  struct Level {
    const char *name, *field, *prompt;
    short order;
  };
  for (const Level& l :
       {Level{"Depto", "EMR.DPTO", "Departamento", 1}, Level{"Ccosto", "EMR.CCOSTO", "Centro de costo", 2}}) {
    DTRT.Clear();
    DTRT.TABLA = "EMR";
    DTRT.CLASIFICA = l.name;
    DTRT.CAMPO = l.field;
    DTRT.PROMPT = l.prompt;
    DTRT.ORDEN = l.order;
    DTRT.SELECCION = 1;
    Add(DTRT);
  }

  struct Retirement {
    const char *employee, *motive;
  };
  // Must list the staff rows that have a retirement date, as the date is copied from the stored
  // employee. An active employee here would get a retirement row with an empty date.
  for (const Retirement& r : {Retirement{"1028", "05"}, Retirement{"1029", "02"}, Retirement{"1030", "01"}}) {
    EMP.Clear();
    EMP.EMPLEADO = r.employee;
    if (EMP.TryFetch(EMP.EMPLLAVE) != 0) throw Refused(std::string("EMP: ") + r.employee);
    EMR.Clear();
    EMR.EMPLEADO = EMP.EMPLEADO;
    EMR.F_RETIRO = EMP.F_RETIRO;
    EMR.F_ANTIGUEDAD = EMP.F_ANTIGUEDAD;
    EMR.REL_SINDICAL = EMP.REL_SINDICAL;
    EMR.REL_LABORAL = EMP.REL_LABORAL;
    EMR.TP_CONTR = EMP.TP_CONTR;
    EMR.DPTO = EMP.DPTO;
    EMR.OFICIO = EMP.OFICIO;
    EMR.CCOSTO = EMP.CCOSTO;
    DTS.Clear();
    DTS.INDICE = "CCOSTO";
    DTS.CODIGO = EMP.CCOSTO;
    // The description is looked up among the level values of LoadStructure, for example 2000 for
    // 1029. A miss only leaves it blank; just the employee's own fetch above is required.
    if (DTS.TryFetch(DTS.DTSLLAVE) == 0) EMR.NOMBRE = DTS.DESCRIPCION;
    EMR.TIPO_NOM = EMP.TIPO_NOM;
    EMR.CLASE_NOM = EMP.CLASE_NOM;
    HSL.Clear();
    // The employee record names his latest salary row by this key, so the amount copied is the one
    // he had on leaving, such as 3100000 for 1030.
    HSL.CNSHSL = EMP.CNSHSL;
    if (HSL.TryFetch(HSL.HSLLLAVE0) == 0) EMR.SALARIO = HSL.SALARIO;
    EMR.AREA = EMP.AREA;
    EMR.TURNO = EMP.TURNO;
    EMR.HORARIO = EMP.HORARIO;
    EMR.COMPANIA = EMP.COMPANIA;
    EMR.MOT_RETIRO = r.motive;
    EMR.NROCONTRATO = EMP.NROCONTRATO;
    EMR.DOCTO_IDENT = EMP.DOCTO_IDENT;
    EMR.CNSHSL = EMP.CNSHSL;
    Add(EMR);
  }

  EMP.Clear();
  EMP.EMPLEADO = "1013";
  if (EMP.TryFetch(EMP.EMPLLAVE) != 0) throw Refused("EMP: 1013");
  EMSP.Clear();
  EMSP.EMPLEADO = EMP.EMPLEADO;
  EMSP.F_SUSTITUCION = DATE(7, 1, 2018);
  EMSP.DELACIA = "02";
  EMSP.ALACIA = kCompany;
  EMSP.F_ANTIGUEDAD = EMP.F_ANTIGUEDAD;
  EMSP.REL_SINDICAL = EMP.REL_SINDICAL;
  EMSP.REL_LABORAL = EMP.REL_LABORAL;
  EMSP.TP_CONTR = EMP.TP_CONTR;
  EMSP.DPTO = EMP.DPTO;
  EMSP.OFICIO = EMP.OFICIO;
  EMSP.CCOSTO = EMP.CCOSTO;
  EMSP.NOMBRE = "Planta de producción";
  EMSP.TIPO_NOM = EMP.TIPO_NOM;
  EMSP.CLASE_NOM = EMP.CLASE_NOM;
  // Written by hand, as the salary history starts in 2022 and has no row for 2018. The cost
  // centre's name above is also literal and fits 2000, where 1013 works.
  EMSP.SALARIO = 3900000;
  EMSP.AREA = EMP.AREA;
  EMSP.COMPANIA = EMP.COMPANIA;
  EMSP.NROCONTRATO = EMP.NROCONTRATO;
  Add(EMSP);
}

// The multiple relations and templates: the relation kinds with the coded
// values of their classes, the levels of the lines' structure, a header of
// overtime by concept for a production supervisor with its lines, two
// templates with their fields, and one assignment with its values; the two
// counters stand at the numbers used here.
void LoadMultipleRelationsAndTemplates() {
  struct Kind {
    const char *code, *text, *first, *second;
    short type, value, factor;
  };
  for (const Kind& k : {Kind{"HORAS-CCO", "Horas extra y recargos por concepto y centro de costo", "CONCEPTO", "", 1, 1, 1},
                        Kind{"CANTIDADES", "Cantidades por concepto", "CONCEPTO", "", 1, 1, 0},
                        Kind{"REPARTO", "Reparto entre concepto y sede", "CONCEPTO", "SEDE", 1, 1, 1}}) {
    // The two index fields name classes of coded values. They must match the class codes inserted
    // next: CONCEPTO for the first, and SEDE for the second in the one kind that has two.
    RMU.Clear();
    RMU.CNSRMU = k.code;
    RMU.DESCRIPCION = k.text;
    RMU.INDICE1 = k.first;
    RMU.INDICE2 = k.second;
    RMU.INDTIPO = k.type;
    RMU.INDVALOR = k.value;
    RMU.INDFACTOR = k.factor;
    Add(RMU);
  }
  struct Code {
    const char *klass, *code, *text;
  };
  for (const Code& c : {Code{"CONCEPTO", "HED", "Hora extra diurna"}, Code{"CONCEPTO", "HEN", "Hora extra nocturna"},
                        Code{"CONCEPTO", "RN", "Recargo nocturno"}, Code{"CONCEPTO", "HDF", "Hora dominical o festiva"},
                        Code{"SEDE", "BOG", "Sede Bogotá"}, Code{"SEDE", "MED", "Sede Medellín"}}) {
    MTD.Clear();
    MTD.INDICE = c.klass;
    MTD.CODIGO = c.code;
    MTD.DESCRIPCION = c.text;
    Add(MTD);
  }
  struct Level {
    const char *name, *field, *prompt;
    short order;
  };
  for (const Level& l : {Level{"Area", "EMM.AREA", "Área", 1}, Level{"Depto", "EMM.DPTO", "Departamento", 2},
                         Level{"Ccosto", "EMM.CCOSTO", "Centro de costo", 3}}) {
    DTRT.Clear();
    DTRT.TABLA = "EMM";
    DTRT.CLASIFICA = l.name;
    DTRT.CAMPO = l.field;
    DTRT.PROMPT = l.prompt;
    DTRT.ORDEN = l.order;
    DTRT.SELECCION = 1;
    Add(DTRT);
  }
  struct Pair {
    const char *code, *text;
  };
  for (const Pair& a : {Pair{"01", "Dirección"}, Pair{"02", "Operaciones"}, Pair{"03", "Apoyo"}}) {
    ARE.Clear();
    ARE.AREA = a.code;
    ARE.DESCRIPCION = a.text;
    Add(ARE);
  }

  EMD.Clear();
  // The year 2024 followed by 1 in eight digits. The counters set at the end of this function
  // stand at 1 to agree with it, so adding a second header means moving its counter to 2.
  EMD.CNS = "202400000001";
  EMD.EMPLEADO = "1005";
  EMD.DESCRIPCION = "Horas extra de planta 2024";
  EMD.CNSRMU = "HORAS-CCO";
  EMD.F_INI = DATE(1, 1, 2024);
  EMD.F_FIN = DATE(12, 31, 2024);
  Add(EMD);
  struct Line {
    const char *code, *type;
    double value;
  };
  // Each code is a value of the class CONCEPTO, which the header's kind uses as its first index.
  // The lines take employee and number from EMD, so the header must still be in its buffer. Area,
  // department and cost centre repeat those of 1005 in the staff table.
  for (const Line& l : {Line{"HED", "H", 12}, Line{"HEN", "H", 6}, Line{"RN", "V", 180000}}) {
    EMM.Clear();
    EMM.EMPLEADO = EMD.EMPLEADO;
    EMM.CNS = EMD.CNS;
    EMM.RELACION1 = l.code;
    EMM.TIPO = l.type;
    EMM.VALOR = l.value;
    EMM.INDFACTOR = "0";
    EMM.AREA = "02";
    EMM.DPTO = "PRO";
    EMM.CCOSTO = "2000";
    Add(EMM);
  }

  struct Field {
    const char* policy;
    int32_t number;
    const char *name, *text, *type;
  };
  PLT.Clear();
  PLT.CODIGO = "EVALDES";
  PLT.TIPO = "Plantilla";
  PLT.DESCRIPCION = "Evaluación anual de desempeño";
  Add(PLT);
  PLT.Clear();
  PLT.CODIGO = "TALLAS";
  PLT.TIPO = "Plantilla";
  PLT.DESCRIPCION = "Tallas para la dotación";
  Add(PLT);
  // Fields are numbered from 1 within each template, so the number identifies a field only
  // together with its template. The type tells which column of an assignment holds the value.
  for (const Field& f : {Field{"EVALDES", 1, "Puntaje", "Puntaje de la evaluación (0 a 100)", "Real"},
                         Field{"EVALDES", 2, "Fecha", "Fecha de la evaluación", "Fecha"},
                         Field{"EVALDES", 3, "Evaluador", "Jefe que evaluó", "Texto"},
                         Field{"EVALDES", 4, "Comentarios", "Comentarios del evaluador", "Memo"},
                         Field{"TALLAS", 1, "Camisa", "Talla de camisa", "Texto"},
                         Field{"TALLAS", 2, "Pantalón", "Talla de pantalón", "Long"},
                         Field{"TALLAS", 3, "Calzado", "Talla de calzado", "Long"}}) {
    PLX.Clear();
    PLX.POLITICA = f.policy;
    PLX.CNS = f.number;
    PLX.NOMBRE = f.name;
    PLX.DESCRIPCION = f.text;
    PLX.TIPO = f.type;
    Add(PLX);
  }
  EPT.Clear();
  EPT.CNS = "202400000001";
  EPT.EMPLEADO = "1004";
  EPT.FECHA = DATE(12, 15, 2024);
  EPT.POLITICA = "EVALDES";
  EPT.DESCRIPCION = "Evaluación de desempeño 2024";
  Add(EPT);
  // The numbers are the fields of EVALDES, and each fills the column of its type: Real goes to
  // VALOR, Fecha to FECHA, Texto to ALFA and Memo to MEMOS. Renumbering the template's fields
  // means changing these tests.
  for (int32_t field : {1, 2, 3, 4}) {
    EPX.Clear();
    EPX.EMPLEADO = EPT.EMPLEADO;
    EPX.CNS = EPT.CNS;
    EPX.POLITICA = EPT.POLITICA;
    EPX.CNS_PLX = field;
    if (field == 1) EPX.VALOR = 92;
    if (field == 2) EPX.FECHA = EPT.FECHA;
    if (field == 3) EPX.ALFA = "María Fernanda Gómez Pardo";
    if (field == 4) EPX.MEMOS = "Cumple los cierres de nómina a tiempo; se sugiere formación en seguridad social.";
    Add(EPX);
  }
  for (const char* counter : {"XPEREMD", "XPEREPT"}) {
    CNS.Clear();
    CNS.MODULO_ = counter;
    CNS.CONSECUTIVO = 1;
    Add(CNS);
  }
}

// ---- retirement history

// The payroll periods of 2023 to 2025: two a month for the fortnightly
// payroll, one for the monthly; and for each retired employee the row of his
// retirement history, as the retirement-history form makes it, in the period
// he left.
void LoadRetirementHistory() {
  struct Payroll {
    const char* type;
    std::vector<const char*> classes;
    int periods;
  };
  // The last number is the periods in a month. Three classes with two periods and two classes with
  // one, over 36 months, give 216 + 72 = 288 rows.
  const Payroll payrolls[] = {{"Q", {"1", "2", "3"}, 2}, {"M", {"1", "3"}, 1}};
  for (const Payroll& p : payrolls)
    for (const char* clase : p.classes)
      for (int year = 2023; year <= 2025; ++year)
        for (int month = 1; month <= 12; ++month)
          for (int period = 1; period <= p.periods; ++period) {
            CPR.Clear();
            CPR.TIPO_NOM = p.type;
            CPR.CLASE_NOM = clase;
            CPR.ANO = std::to_string(year);
            // Without a leading zero, so January is 1. The retirement rows below write their month
            // the same way, which lets the two be matched.
            CPR.MES = std::to_string(month);
            CPR.PERIODO = std::to_string(period);
            // The day before the first of the next month. For December this passes month 13, so it
            // relies on DATE carrying over into the next year, a step that LoadSocialSecurity
            // works out by itself.
            Date last = Date(DATE(month + 1, 1, year).day_number() - 1);
            // With two periods the month splits at the 15th: February 2024 gives 1 to 15 and 16 to
            // 29. With one period the row runs from the 1st to the last day.
            CPR.F_INICIAL = period == 2 ? DATE(month, 16, year) : DATE(month, 1, year);
            CPR.F_FINAL = period == 1 && p.periods == 2 ? DATE(month, 15, year) : last;
            Add(CPR);
          }
  for (const Employee& e : kStaff) {
    if (!e.retired[0]) continue;
    EMP.Clear();
    EMP.EMPLEADO = e.code;
    if (EMP.TryFetch(EMP.EMPLLAVE) != 0) throw Refused("EMP " + std::string(e.code));
    MEFT.Clear();
    // Copies from the stored employee, fetched just above with the division and group he was
    // given. The assignments that follow must stay after it, so that they prevail over what it
    // brings.
    CopyEmployeeFields(MEFT, EMP);
    MEFT.ANO = std::to_string(e.retired[0]);
    MEFT.MES = std::to_string(e.retired[1]);
    // For the fortnightly payroll the day decides, with the 15th still in the first half: 1029
    // left on 15 March and gets 1, while 1028, on 31 December, and 1030, on 30 June, get 2.
    // Monthly staff would get 1.
    MEFT.PERIODO = std::string(e.tipo_nom) == "Q" && e.retired[2] > 15 ? "2" : "1";
    MEFT.MODULO = "KPER";
    MEFT.ESTADO = "R";
    MEFT.USUARIO = "DEMO";
    MEFT.FECHA = EMP.F_ACTUALIZA_DATE;
    MEFT.HORA = EMP.F_ACTUALIZA_TIME;
    MEFT.TIPO = "ADDEMR";
    MEFT.COMPANIA = EMP.COMPANIA;
    // The three services are spelled out here as code, branch and service, with the same
    // translation the affiliations used, so both name the same administrator for an employee.
    MEFT.EMP_EPS = AdministratorOf(e.eps);
    MEFT.SUC_EPS = BranchOf(e.city);
    MEFT.SER_EPS = "01";
    MEFT.EMP_AFP = AdministratorOf(e.afp);
    MEFT.SUC_AFP = BranchOf(e.city);
    MEFT.SER_APF = "02";
    MEFT.EMP_ARL = AdministratorOf(kRiskAdministrator);
    MEFT.SUC_ARL = BranchOf(e.city);
    MEFT.SER_ARL = "03";
    MEFT.CODIGO_CT = WorkCentreOf(e.city, e.clase_nom);
    MEFT.MOT_RETIRO = "01";
    Add(MEFT);
  }
}

// Returns true only after the commit. On failure it returns false and, if error is not null,
// stores the reason there; on success error is left untouched. Nothing checks whether rows are
// already present, so it is meant for tables without them: the first insert that is refused ends
// the load.
bool InsertDemoData(std::string* error) {
  data::Transaction tx;
  if (!tx.ok()) {
    if (error) *error = "no se pudo iniciar la transacción: " + tx.error().message;
    return false;
  }
  // The order is a rule. The derived employee needs the catalogues, the hierarchy step updates
  // employees already stored, and the later loaders fetch employees, salaries, level values and a
  // compensation fund back. The retirement history comes last and copies the employees as the
  // hierarchy step left them.
  try {
    LoadCompany();
    LoadPlaces();
    LoadBanks();
    LoadCatalogues();
    LoadStructure();
    LoadSettings();
    LoadSocialSecurity();
    for (const Employee& e : kStaff) AddEmployeeWithHistory(e);
    AddDerivedEmployee();
    AddDerivedRelation();
    LoadHierarchyAndSettlements();
    LoadEmployeeRecords();
    LoadOtherEmployeeRecords();
    LoadFamilies();
    LoadRetirementsAndSubstitutions();
    LoadMultipleRelationsAndTemplates();
    LoadRetirementHistory();
  } catch (const Refused& r) {
    // Only Refused is handled here, with the text that Add, AdministratorOf or a failed fetch put
    // in it. Any other exception passes on to the caller, and the transaction object is destroyed
    // on the way out.
    if (error) *error = r.what();
    return false;  // the transaction rolls back
  }
  // Rows become permanent here and nowhere earlier. A failed commit is reported like a refused
  // row, with the transaction's own message.
  if (!tx.Commit()) {
    if (error) *error = "no se pudo confirmar la transacción: " + tx.error().message;
    return false;
  }
  return true;
}

}  // namespace kper::demo
