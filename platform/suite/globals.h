// The suite-wide globals of the data library: GLO (the module's and the
// suite's context) and KVF (the security library's user context and rights).
// One instance each per process, shared by every thread (as the suite shares
// them); the request and response globals are per thread (classlib/globals.h).
//
//   GLO.EMPLEADO = EMP.EMPLEADO;     // the current employee
//   KVF.USUARIO == "ADMIN"
#pragma once

#include <cstdint>

#include "platform/runtime/date_time.h"
#include "platform/runtime/queue.h"
#include "platform/runtime/text.h"

namespace kper {

// A structure level that applies to a table (filled by O_CREARQCL).
struct QclRow {
  CString<61> CLASIFICA;  // the level's name ("Ccosto")
  String<40> CAMPO;       // the level's field name ("EMP:CCOSTO")
  uint8_t IND_CIA;        // 1: the level keeps its values per company (DTX), 0: general (DTS)
  CString<21> INDICE;     // the level's code
  long CNS = 0;           // the level's place in the table's list
  CString<21> DESDE;      // work slot: the value being checked or looked up
  CString<21> HASTA;
  CString<41> PROMPT;     // the level's prompt on the table's forms
  uint8_t SELECCION = 0;  // 1: the level is in use on the table's forms; 0: skipped
};

// An admitted pair of parent and child structure values (loaded once per process).
struct QdtupRow {
  CString<21> INDICEPAPA;
  CString<21> CODIGOPAPA;
  CString<21> INDICEHIJO;
  CString<21> CODIGOHIJO;
  CString<21> COMPANIA;
};

// A row of the automatic-project query (O_BUSCAGR).
struct QtxRow {
  CString<256> TEXTO;
};

struct GloGlobals {
  CString<21> EMPLEADO;      // the current employee
  CString<36> NOMBRE;        // his surnames, a blank and his names
  CString<21> E_D;           // the employee a satellite window acts on
  CString<5> ANO;            // the chosen self-liquidation period
  CString<3> MES;
  CString<31> USUARIO;       // the logged-in user
  CString<21> COMPANIA;      // the company
  CString<21> CIAUSR;        // the user's company
  CString<61> EMPRESA;       // the company's name
  CString<256> BOTON;        // entry mode in character 45
  CString<21> MODULO;        // the counter OGENCNS advances
  CString<21> INDICE;        // the structure level a lookup shows
  CString<2048> FILTRO_OTRO; // a lookup's SQL filter
  CString<2048> FILTRO_SELF; // the per-user data filter (O_VERSELFSV)
  CString<21> CIA_TRC;       // the company of the structure hierarchy
  CString<21> TRCINDICECIA;  // the company level of the hierarchy
  Date FECHA;
  Time HORA;
  double SALARIO = 0;        // the reported salary of the affiliation being edited
  CString<6> FMTO_CCF;       // the compensation fund's print format (5 characters)
  CString<21> TIPOPLT;       // the kind of PLT rows a lookup shows
  CString<21> INDICEMTD;     // the class of MTD rows a lookup shows
  CString<21> NV_AUT;        // the novelty query chooser's last choice
  uint8_t IND_CONVENIO = 0;  // 1: the salary form works in agreement mode
  CString<256> PATHDLL;      // the folder of the print-format libraries
  CString<5> TIPO_NOM;
  CString<5> CLASE_NOM;
  CString<256> STRING;
  CString<10041> FILTRADO;   // the last-salary update's salary-history statement
  long TREG = 0;
  Queue<QclRow> QCL;         // the structure levels of a table
  Queue<QdtupRow> QDTUP;     // admitted parent and child values
  Queue<QtxRow> QTX;         // the automatic-project query's rows
};

struct KvfGlobals {
  CString<31> USUARIO;       // the user code
  CString<13> APLICACION;    // the application code (12 characters)
  CString<5> GRUPO;          // the user's group (4 characters)
  CString<26> PROCESO;       // the security name of the running procedure (25 characters)
  CString<61> CNFOPCION;     // the version text
  CString<21> COMPANIA;
  uint8_t A_ADI = 0;         // rights left by O_VERIFI: insert, change, delete, view only
  uint8_t A_MOD = 0;
  uint8_t A_BOR = 0;
  uint8_t A_VERONLY = 0;
  CString<5> SELFSV;         // the table label O_VERSELFSV filters
  long N_SPID = 0;           // the session's process number
  // Report output (the device choice)
  CString<21> DESTINO;
  CString<256> GENPRINT;
  CString<256> TMPFILE;
  long NCOPIAS = 1;
  CString<61> TYPEFACE;
  long FONTSIZE = 0;
  long FONTCOLOR = 0;
  long FONTSTYLE = 0;
  uint8_t SLCFONT = 0;
  uint8_t LANDSCAPE = 0;
  CString<256> SAVPRINTER;
  CString<256> LOGO;
};

// The module-wide globals of the MEM prefix.
struct MemGlobals {
  double SAL_H = 0;  // the hourly amount of a salary row
  Date F_D;
};

GloGlobals& GloInstance();
KvfGlobals& KvfInstance();
MemGlobals& MemInstance();

// GLO.EMPLEADO, KVF.USUARIO, MEM.SAL_H: the names the procedures use.
#define GLO (::kper::GloInstance())
#define KVF (::kper::KvfInstance())
#define MEM (::kper::MemInstance())

// Clears every global (process start, and each test).
void ResetGlobals();

}  // namespace kper
