// MEFT: the retirement history, one row per retirement of an employee: a copy
// of his employee record made when the clerk inserts the row, with the data
// worked out at that moment (administrators of social security, severance
// fund, flight bonus, voluntary savings, benefit indicators) and the
// retirement's payment period and motive. Rows are never deleted.
//
//   MEFT.Clear();  MEFT.CNSMEFT = 7;  MEFT.TryFetch(MEFT.MEFTLLAVE0);
//   MEFT.TIPO == "ADDEMR"                 // a row made by the retirement-history form
//
// Fields keep the names and types of the employee fields they copy; the
// employee fields no form shows keep their employee names too (CAMPO_41 ...
// CAMPO_116), and EMP_COMPANIA is the copy of EMP.COMPANIA. COMPANIA is the
// company of the user who made the row, MODULO "KPER", USUARIO that user, and
// FECHA and HORA the stamp of the employee record the row copies (not the
// moment it was made). CNSMEFT is numbered by the database. The last 598
// bytes are the data library's, carried and never named.
//
// Value sets as in EMP; ESTADO is "R" in every row this module makes. ANO,
// MES and PERIODO are digits without leading zeros ("2024", "7", "5").
// BENEF_PPG and BENEF_PAI are 1 or 0.
#pragma once

#include "platform/data/table_decl.h"
#include "platform/suite/tables/emp.h"

#define KPER_MEFT_FIELDS(F)       \
  F(CNSMEFT, AUTONUMBER)          \
  F(TIPO_NOM, CSTRING, 5)         \
  F(CLASE_NOM, CSTRING, 5)        \
  F(ANO, CSTRING, 5)              \
  F(MES, CSTRING, 3)              \
  F(PERIODO, CSTRING, 3)          \
  F(EMPLEADO, CSTRING, 21)        \
  F(MODULO, CSTRING, 5)           \
  F(APELLIDO, CSTRING, 161)       \
  F(NOMBRE, CSTRING, 161)         \
  F(SEXO, CSTRING, 2)             \
  F(F_INGRESO, DATE)              \
  F(F_ANTIGUEDAD, DATE)           \
  F(AREA, CSTRING, 21)            \
  F(OFICIO, CSTRING, 21)          \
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
  F(EMP_COMPANIA, CSTRING, 21)    \
  F(CIUDAD_N, CSTRING, 6)         \
  F(CLASE_EMP, CSTRING, 21)       \
  F(E_MAIL, CSTRING, 256)         \
  F(CELULAR, CSTRING, 36)         \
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
  F(CELULAR2, CSTRING, 36)        \
  F(E_MAIL2, CSTRING, 256)        \
  F(CAMPO_107, CSTRING, 21)       \
  F(USUARIO, CSTRING, 31)         \
  F(CNSHSL, LONG)                 \
  F(FECHA, DATE)                  \
  F(HORA, TIME)                   \
  F(TIPO, CSTRING, 21)            \
  F(NROCONTRATO, CSTRING, 21)     \
  F(CAMPO_115, LONG)              \
  F(CAMPO_116, CSTRING, 2)        \
  F(COMPANIA, CSTRING, 21)        \
  F(EMP_EPS, CSTRING, 7)          \
  F(SUC_EPS, CSTRING, 21)         \
  F(SER_EPS, CSTRING, 3)          \
  F(EMP_AFP, CSTRING, 7)          \
  F(SUC_AFP, CSTRING, 21)         \
  F(SER_APF, CSTRING, 3)          \
  F(EMP_ARL, CSTRING, 7)          \
  F(SUC_ARL, CSTRING, 21)         \
  F(SER_ARL, CSTRING, 3)          \
  F(CODIGO_CT, CSTRING, 21)       \
  F(FONDO, CSTRING, 3)            \
  F(PRIMA_VUELO, REAL)            \
  F(AFV, REAL)                    \
  F(AFC, REAL)                    \
  F(BENEF_PPG, REAL)              \
  F(BENEF_PAI, REAL)              \
  F(MOT_RETIRO, CSTRING, 3)       \
  F(RESERVADO, FILLER, 598)

// MEFTLLAVE2 orders an employee's rows by the stamp of the record they copy.
#define KPER_MEFT_KEYS(K)            \
  K(MEFTLLAVE0, UNIQUE, CNSMEFT)     \
  K(MEFTLLAVE2, DUP, EMPLEADO, FECHA, HORA, CNSMEFT)

KPER_DECLARE_TABLE(MEFT, 3061)
KPER_DECLARE_BUFFER(MEFT, MEFT)

namespace kper {

// Copies into the row every field the employee record has under the same
// name, and EMP_COMPANIA from his company; the row's own fields (the state,
// who made it, the user's company, the period, the stamp, the kind and the
// retirement data) are left to the caller.
inline void CopyEmployeeFields(MEFT_Table& row, const EMP_Table& employee) {
  const data::TableInfo& to = row.info();
  const data::TableInfo& from = employee.info();
  for (std::size_t i = 0; i < to.fields.size(); ++i) {
    const std::string& name = to.fields[i].name;
    if (name == "ESTADO" || name == "USUARIO" || name == "COMPANIA") continue;
    int f = from.FieldIndex(name == "EMP_COMPANIA" ? "COMPANIA" : name);
    if (f >= 0) row.SetValue(static_cast<int>(i), employee.GetValue(f));
  }
}

}  // namespace kper
