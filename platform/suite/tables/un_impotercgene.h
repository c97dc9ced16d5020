// UN_IMPOTERCGENE: the import table of third parties of the outside accounting
// database "PSL". The employee register adds one row per new employee through
// its own connection (UN_IMPOTERCGENE.SetConnection), never through the
// suite's database.
//
//   data::Connection psl;  psl.Open(owner_text);
//   UN_IMPOTERCGENE.SetConnection(&psl);
//   UN_IMPOTERCGENE.Clear();                      // texts blank, numbers 0
//   UN_IMPOTERCGENE.ITGOPERACION = "C";  UN_IMPOTERCGENE.ITGCONSECUTIVO = 0;
//   UN_IMPOTERCGENE.ITGCLIEDESD_DATE = DATE(1, 1, 1900);
//   UN_IMPOTERCGENE.Insert();
//
// Texts are fixed-width and blank-padded; the decimals are packed
// (ITGCONSECUTIVO 11 digits in 6 bytes); ITGCLIEDESD and ITGULTICAMBCUPOCLIE
// are date-time columns, each a date and a time laid over 8 bytes.
//
// The table belongs to the outside database: its buffer is left out of the
// registry of the suite's tables on purpose, so that neither the schema of the
// suite's database nor the start-up ever creates or touches it there.
#pragma once

#include "platform/data/table_decl.h"
#include "platform/runtime/state_reset.h"

#define KPER_UN_IMPOTERCGENE_FIELDS(F)      \
  F(ITGOPERACION, STRING, 1)                \
  F(ITGCONTROL, STRING, 15)                 \
  F(ITGCOMPANIA, STRING, 2)                 \
  F(ITGCODITERCE, STRING, 15)               \
  F(ITGCONSECUTIVO, DECIMAL, 11, 0)         \
  F(ITGNATURALEZA, STRING, 1)               \
  F(ITGTIPOIDEN, STRING, 1)                 \
  F(ITGNIT, STRING, 30)                     \
  F(ITGRAZOSOCI, STRING, 110)               \
  F(ITGSEGUAPEL, STRING, 24)                \
  F(ITGNOMBRE, STRING, 60)                  \
  F(ITGSIGLA, STRING, 45)                   \
  F(ITGACTIECON, STRING, 6)                 \
  F(ITGCODIGO, STRING, 2)                   \
  F(ITGDIRELINE1, STRING, 30)               \
  F(ITGDIRELINE2, STRING, 30)               \
  F(ITGCIUDAD, STRING, 5)                   \
  F(ITGTELEFONO1, STRING, 22)               \
  F(ITGTELEFONO2, STRING, 22)               \
  F(ITGTELEFONO3, STRING, 22)               \
  F(ITGFAX, STRING, 22)                     \
  F(ITGZONAPOST, STRING, 10)                \
  F(ITGAPARAERE, STRING, 10)                \
  F(ITGAGENRETE, STRING, 1)                 \
  F(ITGGRANCONT, STRING, 1)                 \
  F(ITGAUTORETE, STRING, 1)                 \
  F(ITGEXENRETE, STRING, 1)                 \
  F(ITGREGIIVA, STRING, 1)                  \
  F(ITGESEMPL, STRING, 1)                   \
  F(ITGEMAIL, STRING, 100)                  \
  F(ITGCOMENTARIO, STRING, 255)             \
  F(ITGMATRESTAPROV, STRING, 1)             \
  F(ITGMATRESTACLIE, STRING, 1)             \
  F(ITGNOMBESTAPROV, STRING, 30)            \
  F(ITGTIPOPROV, STRING, 5)                 \
  F(ITGCODIGOPROV, STRING, 2)               \
  F(ITGMATRRETEICAPROV, STRING, 1)          \
  F(ITGDESCUENTOPROV, DECIMAL, 5, 2)        \
  F(ITGPRIORIDADPROV, STRING, 1)            \
  F(ITGFORMPAGOPROV, STRING, 5)             \
  F(ITGMONENEGOPROV, STRING, 5)             \
  F(ITGMONEPAGOPROV, STRING, 5)             \
  F(ITGTERCEBENEFPROV, STRING, 15)          \
  F(ITGBENEFICIARIOPROV, STRING, 110)       \
  F(ITGMANEPEDIPENDPROV, STRING, 1)         \
  F(ITGMANEDESCNEGOPROV, STRING, 1)         \
  F(ITGCOMENTARIOPROV, STRING, 255)         \
  F(ITGNOMBESTACLIE, STRING, 30)            \
  F(ITGTIPOCLIE, STRING, 5)                 \
  F(ITGESTADOCLIE, STRING, 2)               \
  F(ITGCLIEDESD, DATETIME)                  \
  F(ITGMONENEGOCLIE, STRING, 5)             \
  F(ITGLOCACLIE, STRING, 15)                \
  F(ITGCONTCUPOCLIE, STRING, 1)             \
  F(ITGCUPOASIGCLIE, DECIMAL, 17, 2)        \
  F(ITGULTICAMBCUPOCLIE, DATETIME)          \
  F(ITGANALULTICAMBCUPOCLIE, STRING, 45)    \
  F(ITGDESCUENTOCLIE, DECIMAL, 5, 2)        \
  F(ITGFORMPAGOCLIE, STRING, 5)             \
  F(ITGDIAPAGOCLIE, STRING, 1)              \
  F(ITGVENDCLIE, STRING, 15)                \
  F(ITGCOBRCLIE, STRING, 15)                \
  F(ITGMANEPEDIPENDCLIE, STRING, 1)         \
  F(ITGLIBRFACTCLIE, STRING, 1)             \
  F(ITGLIQUINTECLIE, STRING, 1)             \
  F(ITGTIPOINTECLIE, STRING, 1)             \
  F(ITGTASAINTE1CLIE, DECIMAL, 7, 2)        \
  F(ITGTASAINTE2CLIE, DECIMAL, 7, 2)        \
  F(ITGPERIAPLITASA1CLIE, DECIMAL, 3, 0)    \
  F(ITGCOMENTARIOCLIE, STRING, 255)         \
  F(ITGMENSAJE, STRING, 4000)               \
  F(ITGIDENTIFICADOR, DECIMAL, 11, 0)       \
  F(ITGPAIS, STRING, 4)                     \
  F(ITGDEPARTAMEN, STRING, 5)               \
  F(ITGDIGITO, STRING, 1)                   \
  F(ITGTIPOBENEF, STRING, 1)                \
  F(ITGSELECCIONADA, STRING, 1)             \
  F(ITGEXISTERETEICA, STRING, 1)            \
  F(ITGESTRAN, STRING, 1)                   \
  F(ITGDECLARENTA, STRING, 1)               \
  F(ITGEMAILCOMPRA, STRING, 100)            \
  F(ITGTIPODOCU, STRING, 2)
#define KPER_UN_IMPOTERCGENE_KEYS(K) K(PK_UN_IMPOTERCGENE, UNIQUE, ITGCONSECUTIVO)
KPER_DECLARE_TABLE(UN_IMPOTERCGENE, 5852)

// The thread's buffer, outside the registry (see above).
inline thread_local UN_IMPOTERCGENE_Table UN_IMPOTERCGENE{"UN_IMPOTERCGENE"};
inline const bool kper_reset_UN_IMPOTERCGENE =
    ::kper::AddStateReset([] { ::kper::data::ResetBuffer(UN_IMPOTERCGENE); });
