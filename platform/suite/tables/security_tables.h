// The security library's own tables: users (KVFUSR), rights per procedure for
// a user or a group (KVFPRO), control rights (KVFSCC), table settings
// (KVFSFL), field settings (KVFSFC), the audit log (KVFLOG) and the failed
// logins (KVFFAL).
//
// Names that identify a row (user codes, groups, applications, procedures,
// controls, table labels) are kept in upper case as the runtime's UPPER writes
// them: the library folds its arguments the same way before it looks a row
// up, so names match without regard to case on every database and the unique
// keys serve each lookup. Write these tables through the library
// (kvf77.h, passwords.h), which folds them; a row written by hand in another
// case is never found.
#pragma once

#include "platform/data/table_decl.h"

// KVFUSR: a user. CLAVE is the salted password hash (crypt format; blank: the
// user has no password and cannot log in). ADMINISTRADOR non-zero: every right
// on every procedure. ACTIVO 0: the user is refused everything.
#define KPER_KVFUSR_FIELDS(F)      \
  F(USUARIO, CSTRING, 31)          \
  F(NOMBRE, CSTRING, 61)           \
  F(GRUPO, CSTRING, 5)             \
  F(CLAVE, CSTRING, 256)           \
  F(ADMINISTRADOR, BYTE)           \
  F(ACTIVO, BYTE)
#define KPER_KVFUSR_KEYS(K)           \
  K(KVFUSRLLAVE, UNIQUE, USUARIO)     \
  K(KVFUSRLLAVE1, DUP, GRUPO)
KPER_DECLARE_TABLE(KVFUSR, 355)
KPER_DECLARE_BUFFER(KVFUSR, KVFUSR)

// KVFPRO: the rights of a user (TIPO "U", CODIGO the user) or of a group
// (TIPO "G", CODIGO the group) on a procedure of an application. PERMITIDO 0
// refuses the procedure whatever the four rights say.
#define KPER_KVFPRO_FIELDS(F)      \
  F(APLICACION, CSTRING, 13)       \
  F(TIPO, STRING, 1)               \
  F(CODIGO, CSTRING, 31)           \
  F(PROCEDIMIENTO, CSTRING, 26)    \
  F(A_ADI, BYTE)                   \
  F(A_MOD, BYTE)                   \
  F(A_BOR, BYTE)                   \
  F(A_VERONLY, BYTE)               \
  F(PERMITIDO, BYTE)
#define KPER_KVFPRO_KEYS(K) K(KVFPROLLAVE, UNIQUE, APLICACION, TIPO, CODIGO, PROCEDIMIENTO)
KPER_DECLARE_TABLE(KVFPRO, 76)
KPER_DECLARE_BUFFER(KVFPRO, KVFPRO)

// KVFSCC: the right of a group on one control of a procedure: SCCNOEJEC "1"
// with SCCVER "D" disables, "1" with anything else hides, "2" with a
// non-blank SCCVER disables on a change.
#define KPER_KVFSCC_FIELDS(F)      \
  F(APLICACION, CSTRING, 13)       \
  F(PROCEDIMIENTO, CSTRING, 26)    \
  F(CONTROL, CSTRING, 41)          \
  F(GRUPO, CSTRING, 5)             \
  F(SCCNOEJEC, STRING, 1)          \
  F(SCCVER, STRING, 1)
#define KPER_KVFSCC_KEYS(K) K(KVFSCCLLAVE, UNIQUE, APLICACION, PROCEDIMIENTO, CONTROL, GRUPO)
KPER_DECLARE_TABLE(KVFSCC, 87)
KPER_DECLARE_BUFFER(KVFSCC, KVFSCC)

// KVFSFL: the settings of a table: its audit-log setting (blank: no log) and
// the flags SFLSEGC ("1": the field settings apply), SFLSEGU ("0" or blank:
// field settings are read for the blank group) and SFLSEGT ("1": its forms are refused).
#define KPER_KVFSFL_FIELDS(F)      \
  F(ARCHIVO, CSTRING, 21)          \
  F(BITACORA, STRING, 18)          \
  F(SFLSEGC, STRING, 1)            \
  F(SFLSEGU, STRING, 1)            \
  F(SFLSEGT, STRING, 1)
#define KPER_KVFSFL_KEYS(K) K(KVFSFLLLAVE, UNIQUE, ARCHIVO)
KPER_DECLARE_TABLE(KVFSFL, 42)
KPER_DECLARE_BUFFER(KVFSFL, KVFSFL)

// KVFSFC: the settings of one field control of a table for a group (blank:
// for every group without a row of its own): a replacement prompt and the
// flags not changeable, not required, required, not visible, not changeable
// on a change ("1" sets each).
#define KPER_KVFSFC_FIELDS(F)      \
  F(ARCHIVO, CSTRING, 21)          \
  F(CONTROL, CSTRING, 41)          \
  F(GRUPO, CSTRING, 5)             \
  F(SFCPROMPT, STRING, 20)         \
  F(SFCNC, STRING, 1)              \
  F(SFCNR, STRING, 1)              \
  F(SFCSR, STRING, 1)              \
  F(SFCNV, STRING, 1)              \
  F(SFCNM, STRING, 1)
#define KPER_KVFSFC_KEYS(K) K(KVFSFCLLAVE, UNIQUE, ARCHIVO, CONTROL, GRUPO)
KPER_DECLARE_TABLE(KVFSFC, 92)
KPER_DECLARE_BUFFER(KVFSFC, KVFSFC)

// KVFLOG: the audit log, one row per image handed to MAKELOG. CNSLOG is
// assigned by the database. IMAGEN holds the record's bytes as given (zeros
// included), LONGITUD how many of them the caller passed (1,500, or 750 from
// the state-change window); ACCION 9 is the image before a change, else the
// request 1, 2 or 3 of the image after it.
#define KPER_KVFLOG_FIELDS(F)      \
  F(CNSLOG, AUTONUMBER)            \
  F(BITACORA, STRING, 18)          \
  F(ARCHIVO, CSTRING, 21)          \
  F(IMAGEN, BINARY, 1500)          \
  F(LONGITUD, LONG)                \
  F(ACCION, BYTE)                  \
  F(USUARIO, CSTRING, 31)          \
  F(FECHA, DATE)                   \
  F(HORA, TIME)
#define KPER_KVFLOG_KEYS(K)               \
  K(KVFLOGLLAVE, UNIQUE, CNSLOG)          \
  K(KVFLOGLLAVE1, DUP, ARCHIVO, FECHA, HORA)
KPER_DECLARE_TABLE(KVFLOG, 1587)
KPER_DECLARE_BUFFER(KVFLOG, KVFLOG)

// KVFFAL: the failed logins in a row of a user code (any code typed at the
// login, kept or not), and when the last one was. A success removes the row.
#define KPER_KVFFAL_FIELDS(F)      \
  F(USUARIO, CSTRING, 31)          \
  F(FALLOS, LONG)                  \
  F(ULTIMO, DATETIME)
#define KPER_KVFFAL_KEYS(K) K(KVFFALLLAVE, UNIQUE, USUARIO)
KPER_DECLARE_TABLE(KVFFAL, 43)
KPER_DECLARE_BUFFER(KVFFAL, KVFFAL)
