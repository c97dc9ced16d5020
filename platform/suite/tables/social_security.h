// The suite's social-security catalogues, read by the affiliation windows and
// kept by other libraries of the suite: the parameter row with the novelty
// codes (PSS), the self-liquidation periods (CAT), the services (SER), the
// administrators (ESS) and their branches (SUC), the combinations of the three
// an affiliation may take (ESV), the novelty codes each service allows (NPS),
// the novelty catalogue (SNV) and the work centres (CTR).
//
//   PSS.SQL("SELECT * FROM PSS ");  if (PSS.Next() != 0) PSS.Clear();   // the one row
//   CAT.Clear();  CAT.TIPO_PLANILLA = "I";  CAT.ANO = "2025";  CAT.MES = "03";
//   if (CAT.TryFetch(CAT.CATLLAVE) == 0 && CAT.ESTADO.IsBlank()) ...     // an open period
//   NPS.Clear();  NPS.SERVICIO = ESE.SERVICIO;  NPS.COD_NOVEDAD = PSS.NOVED_TRS;
//   if (NPS.TryFetch(NPS.NPSLLAVE) != 0) ...                             // the service has no transfers
#pragma once

#include "platform/data/table_decl.h"

// PSS: one row. The novelty codes of the monthly self-liquidation: enrolment,
// company retirement, transfer out, transfer in, salary change (also the
// novelties of the additional periods) and work-centre change. IDPSS only
// identifies the row.
#define KPER_PSS_FIELDS(F)        \
  F(IDPSS, LONG)                  \
  F(NOVED_ING, CSTRING, 4)        \
  F(NOVED_RET, CSTRING, 4)        \
  F(NOVED_TRS, CSTRING, 4)        \
  F(NOVED_TRE, CSTRING, 4)        \
  F(NOVED_CSA, CSTRING, 4)        \
  F(NOVED_CCT, CSTRING, 4)
#define KPER_PSS_KEYS(K) K(PSSLLAVE, UNIQUE, IDPSS)
KPER_DECLARE_TABLE(PSS, 28)
KPER_DECLARE_BUFFER(PSS, PSS)

// CAT: a self-liquidation period of a payroll-sheet type ("I"): its year, its
// month in two digits, its first and last day, and its state (blank open,
// anything else closed). IDPERIODO identifies the period for the novelties.
#define KPER_CAT_FIELDS(F)        \
  F(IDPERIODO, LONG)              \
  F(ANO, CSTRING, 5)              \
  F(MES, CSTRING, 3)              \
  F(F_INI, DATE)                  \
  F(F_FIN, DATE)                  \
  F(ESTADO, CSTRING, 2)           \
  F(TIPO_PLANILLA, CSTRING, 4)
#define KPER_CAT_KEYS(K)                          \
  K(CATLLAVE, UNIQUE, TIPO_PLANILLA, ANO, MES)    \
  K(CATLLAVE1, UNIQUE, IDPERIODO)
KPER_DECLARE_TABLE(CAT, 26)
KPER_DECLARE_BUFFER(CAT, CAT)

// SER: a social-security service. CLASE "P" pension, "S" health (others:
// occupational risks, compensation fund ...); IND_CT 1 when its affiliations
// name a work centre.
#define KPER_SER_FIELDS(F)        \
  F(SERVICIO, CSTRING, 3)         \
  F(DESCRIPCION, CSTRING, 31)     \
  F(CLASE, CSTRING, 2)            \
  F(IND_CT, SHORT)
#define KPER_SER_KEYS(K) K(SERLLAVE, UNIQUE, SERVICIO)
KPER_DECLARE_TABLE(SER, 38)
KPER_DECLARE_BUFFER(SER, SER)

// ESS: an administrator ("Entidad Administradora") and its salary cap for the
// novelties of additional periods (0 or less: none).
#define KPER_ESS_FIELDS(F)        \
  F(EMP_SS, CSTRING, 7)           \
  F(DESCRIPCION, CSTRING, 101)    \
  F(TOPE_SALARIO, REAL)
#define KPER_ESS_KEYS(K) K(ESSLLAVE, UNIQUE, EMP_SS)
KPER_DECLARE_TABLE(ESS, 116)
KPER_DECLARE_BUFFER(ESS, ESS)

// SUC: a branch of the administrators, keyed on its code alone.
#define KPER_SUC_FIELDS(F)        \
  F(SUCURSAL, CSTRING, 21)        \
  F(NOMBRE_SUC, CSTRING, 161)
#define KPER_SUC_KEYS(K) K(SUCLLAVE, UNIQUE, SUCURSAL)
KPER_DECLARE_TABLE(SUC, 182)
KPER_DECLARE_BUFFER(SUC, SUC)

// ESV: an administrator through one of its branches for one service, with the
// administrator's bank, bank branch and account and the contribution rate.
#define KPER_ESV_FIELDS(F)        \
  F(EMP_SS, CSTRING, 7)           \
  F(SUCURSAL, CSTRING, 21)        \
  F(SERVICIO, CSTRING, 3)         \
  F(BANCO, CSTRING, 5)            \
  F(SUCURSAL_BCO, CSTRING, 21)    \
  F(CTA_BCO, CSTRING, 21)         \
  F(APORTE, REAL)
#define KPER_ESV_KEYS(K)                              \
  K(ESVLLAVE, UNIQUE, EMP_SS, SUCURSAL, SERVICIO)     \
  K(ESVLLAVE1, UNIQUE, SERVICIO, EMP_SS, SUCURSAL)    \
  K(ESVLLAVE2, UNIQUE, SUCURSAL, EMP_SS, SERVICIO)
KPER_DECLARE_TABLE(ESV, 86)
KPER_DECLARE_BUFFER(ESV, ESV)

// NPS: a novelty code a service allows, with its column in the
// self-liquidation's magnetic-media file.
#define KPER_NPS_FIELDS(F)        \
  F(SERVICIO, CSTRING, 3)         \
  F(COD_NOVEDAD, CSTRING, 4)      \
  F(COLUMNA, SHORT)
#define KPER_NPS_KEYS(K) K(NPSLLAVE, UNIQUE, SERVICIO, COD_NOVEDAD)
KPER_DECLARE_TABLE(NPS, 9)
KPER_DECLARE_BUFFER(NPS, NPS)

// SNV: the novelty catalogue, a description per novelty code.
#define KPER_SNV_FIELDS(F)        \
  F(COD_NOVEDAD, CSTRING, 4)      \
  F(DESCRIPCION, CSTRING, 26)
#define KPER_SNV_KEYS(K) K(SNVLLAVE, UNIQUE, COD_NOVEDAD)
KPER_DECLARE_TABLE(SNV, 30)
KPER_DECLARE_BUFFER(SNV, SNV)

// CTR: a work centre of the occupational-risks service, with its rate (the
// percentage the risk class contributes).
#define KPER_CTR_FIELDS(F)        \
  F(CODIGO_CT, CSTRING, 21)       \
  F(DESCRIPCION, CSTRING, 61)     \
  F(TARIFA, REAL)
#define KPER_CTR_KEYS(K) K(CTRLLAVE, UNIQUE, CODIGO_CT)
KPER_DECLARE_TABLE(CTR, 90)
KPER_DECLARE_BUFFER(CTR, CTR)
