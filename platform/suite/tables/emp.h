// EMP: the employee master, one row per employee (derived employees included).
// A_EMP is a second buffer on the same table, for checking a code or a
// document against the other rows without disturbing the row being edited.
//
//   EMP.Clear();  EMP.EMPLEADO = "0001";
//   if (EMP.TryFetch(EMP.EMPLLAVE) == 0) ... EMP.APELLIDO, EMP.TIPO_NOM ...
//   A_EMP.Clear();  A_EMP.DOCTO_IDENT = "79123456";
//   A_EMP.TryFetch(A_EMP.EMPLLAVE7);          // 0: another employee has that document
//
// Field numbers (the restore-field support binds controls to them) are the
// fields' positions, 1-based, in the order below: EMPLEADO is 1, CNSHSL 109,
// F_ACTUALIZA 110 with its group, date and time parts 111 to 113 (one
// timestamp column; the employee form writes the date and time 0), NROCONTRATO
// 114. The last 26 bytes are the data library's, carried and never named.
//
// Value sets: SEXO "M" "F"; ESTADO blank active, "R" retired or temporarily
// inactive (the form stores an empty state as one blank); EST_CIVIL "Ca" "So"
// "Se" "Vi" "Un" "SD"; GRUPO_RH "O+" "O-" "A+" "A-" "B+" "B-" "AB+" "AB-" "NI-"
// "SND"; JORNADA "C" full, "P" part-time (N_HRS_P its hours); TIPO_CTA "A"
// savings, "C" current, "H", "V", "O" other; PROP_CTA "P" own, "A" another's;
// EST_SBF "Nor" "Emb" "Sus"; CARNET_EMPR "S" "N"; IND_P_LIQ blank or "1".
// F_RETIRO and F_JUBILADO are NULL when not positive; NROCONTRATO is the
// seniority date as eight digits (20240305); IDEMPLEADOOR, for a derived
// employee, the principal's code. CAMPO_41 ... CAMPO_116 travel with the record.
#pragma once

#include "platform/data/table_decl.h"

#define KPER_EMP_FIELDS(F)        \
  F(EMPLEADO, CSTRING, 21)        \
  F(APELLIDO, CSTRING, 161)       \
  F(NOMBRE, CSTRING, 161)         \
  F(SEXO, CSTRING, 2)             \
  F(F_INGRESO, DATE)              \
  F(F_ANTIGUEDAD, DATE)           \
  F(AREA, CSTRING, 21)            \
  F(OFICIO, CSTRING, 21)          \
  F(TIPO_NOM, CSTRING, 5)         \
  F(CLASE_NOM, CSTRING, 5)        \
  F(TURNO, CSTRING, 5)            \
  F(HORARIO, CSTRING, 5)          \
  F(REL_LABORAL, CSTRING, 21)     \
  F(REL_SINDICAL, CSTRING, 21)    \
  F(GRUPO, CSTRING, 21)           \
  F(SUBGRUPO, CSTRING, 21)        \
  F(PROCEDIMTO, CSTRING, 2)       \
  F(PORC_RFTE, REAL)              \
  F(DOCTO_IDENT, CSTRING, 21)     \
  F(CLASE_DOCTO, CSTRING, 7)      \
  F(EXPEDIDO_EN, CSTRING, 6)      \
  F(FORMAPAGO, CSTRING, 17)       \
  F(BANCO, CSTRING, 5)            \
  F(SUCURSAL, CSTRING, 21)        \
  F(CTA_BCO, CSTRING, 21)         \
  F(TIPO_CTA, CSTRING, 2)         \
  F(PROP_CTA, CSTRING, 2)         \
  F(BANCO_G, CSTRING, 5)          \
  F(SUCURSAL_G, CSTRING, 21)      \
  F(CTA_BCO_G, CSTRING, 21)       \
  F(DPTO, CSTRING, 21)            \
  F(CCOSTO, CSTRING, 21)          \
  F(ESTADO, CSTRING, 2)           \
  F(F_NACE, DATE)                 \
  F(P_CARGO, SHORT)               \
  F(NRO_HIJOS, SHORT)             \
  F(F_RETIRO, DATE)               \
  F(EST_CIVIL, CSTRING, 3)        \
  F(F_ULT_SALAR, DATE)            \
  F(IND_P_LIQ, CSTRING, 2)        \
  F(CAMPO_41, CSTRING, 2)         \
  F(CAMPO_42, REAL)               \
  F(CAMPO_43, REAL)               \
  F(F_JUBILADO, DATE)             \
  F(TP_CONTR, CSTRING, 5)         \
  F(F_VCMT_CONTR, DATE)           \
  F(GRUPO_RH, CSTRING, 4)         \
  F(CAMPO_48, DATE)               \
  F(CAMPO_49, DATE)               \
  F(FACT_PREST, REAL)             \
  F(JORNADA, CSTRING, 2)          \
  F(N_HRS_P, REAL)                \
  F(CLASE_VAC, CSTRING, 5)        \
  F(TERCERO, CSTRING, 21)         \
  F(DIAS_PRUEBA, LONG)            \
  F(FCH_L50, DATE)                \
  F(CDG_CCF, CSTRING, 5)          \
  F(EST_SBF, CSTRING, 4)          \
  F(SLD_CCF, REAL)                \
  F(DIRECCION, CSTRING, 61)       \
  F(TELEFONO, CSTRING, 36)        \
  F(EXTENSION, CSTRING, 9)        \
  F(CIUDAD, CSTRING, 6)           \
  F(BARRIO, CSTRING, 21)          \
  F(LIBRETA, CSTRING, 16)         \
  F(DISTRITO, CSTRING, 21)        \
  F(CLASE, CSTRING, 3)            \
  F(CARNET_EMPR, CSTRING, 2)      \
  F(UBICACION, CSTRING, 21)       \
  F(NIVEL, CSTRING, 21)           \
  F(SECCION, CSTRING, 21)         \
  F(SUC_CIA, CSTRING, 21)         \
  F(VAR_TRA_01, REAL)             \
  F(VAR_TRA_02, REAL)             \
  F(VAR_TRA_03, REAL)             \
  F(VAR_TRA_04, REAL)             \
  F(VAR_TRA_05, REAL)             \
  F(VAR_TRA_06, REAL)             \
  F(VAR_TRA_07, REAL)             \
  F(VAR_TRA_08, REAL)             \
  F(VAR_TRA_09, REAL)             \
  F(VAR_TRA_10, REAL)             \
  F(COMPANIA, CSTRING, 21)        \
  F(CIUDAD_N, CSTRING, 6)         \
  F(CLASE_EMP, CSTRING, 21)       \
  F(E_MAIL, CSTRING, 256)         \
  F(CELULAR, CSTRING, 35)         \
  F(TELE_OFC, CSTRING, 36)        \
  F(DIR_OFC, CSTRING, 61)         \
  F(IDEMPLEADOOR, CSTRING, 21)    \
  F(CAMPO_91, CSTRING, 21)        \
  F(DIVISION, CSTRING, 21)        \
  F(SUBDIVISION, CSTRING, 21)     \
  F(PROYECTO, CSTRING, 21)        \
  F(TIPO_COTIZANTE, CSTRING, 21)  \
  F(CIUDAD_TRABAJA, CSTRING, 6)   \
  F(PRODUCTO, CSTRING, 21)        \
  F(IDPROFESION, LONG)            \
  F(FINGRVAC, DATE)               \
  F(JEFE_INMEDIATO, CSTRING, 21)  \
  F(CAMPO_101, CSTRING, 2)        \
  F(CAMPO_102, CSTRING, 21)       \
  F(CAMPO_103, CSTRING, 21)       \
  F(CAMPO_104, CSTRING, 21)       \
  F(CELULAR2, CSTRING, 35)        \
  F(E_MAIL2, CSTRING, 256)        \
  F(CAMPO_107, CSTRING, 21)       \
  F(USUARIO, CSTRING, 31)         \
  F(CNSHSL, LONG)                 \
  F(F_ACTUALIZA, DATETIME)        \
  F(NROCONTRATO, CSTRING, 21)     \
  F(CAMPO_115, LONG)              \
  F(CAMPO_116, CSTRING, 2)        \
  F(RESERVADO, FILLER, 26)

#define KPER_EMP_KEYS(K)                 \
  K(EMPLLAVE, UNIQUE, EMPLEADO)          \
  K(EMPLLAVE1, DUP, OFICIO)              \
  K(EMPLLAVE2, DUP, TIPO_NOM, CLASE_NOM) \
  K(EMPLLAVE3, DUP, DPTO)                \
  K(EMPLLAVE4, DUP, CCOSTO)              \
  K(EMPLLAVE5, DUP, APELLIDO, NOMBRE)    \
  K(EMPLLAVE6, DUP, AREA)                \
  K(EMPLLAVE7, DUP, DOCTO_IDENT)

// The list's header sort by surname and name orders as EMPLLAVE5 does in a
// list (the Spanish collation ignores case): EMP_EMPLLAVE5_ES serves it.
// The form's check that no other employee is paid into the same bank account
// finds them through EMP_CTABCO rather than by reading the whole master.
KPER_DECLARE_TABLE_WITH(EMP, 2265, [](::kper::data::TableInfo& t) {
  t.expression_indexes.push_back({"CTABCO", "CTA_BCO"});
})
KPER_DECLARE_BUFFER(EMP, EMP)
KPER_DECLARE_BUFFER(EMP, A_EMP)
