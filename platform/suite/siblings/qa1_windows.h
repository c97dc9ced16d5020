// The social-security windows of the suite's catalogues library (KQA1) that
// the affiliation windows open, as siblings.cpp registers them:
//
//   GIN.TIPO_PLANILLA = "I";  GIN.ESTADO = "2";  GIN.ACCION = "1";
//   CAT.TIPO_PLANILLA = "I";  GLOBALREQUEST = kSelectRecord;
//   if (CallSibling("QA1:BRWCAT", {GinText()}) == kRequestCompleted) ... CAT.ANO, CAT.MES, CAT.IDPERIODO ...
//   ESV.EMP_SS = "03";  GLOBALREQUEST = kSelectRecord;
//   if (CallSibling("QA1:SLCESV") == kRequestCompleted) ... ESV, ESS, SUC and SER hold the chosen row ...
//
// QA1:BRWCAT lists the periods of the payroll-sheet type in the first three
// characters of its text argument, the latest first; "2" in its fourth
// character (the state) lists only the open ones (a blank CAT.ESTADO).
// QA1:SLCESV lists every administrator × branch × service with the three
// descriptions, opening at the administrator the caller primed in ESV.
// Closed without a choice, each leaves the buffers it lists as the caller had
// them: the row the clerk only looked at is never taken for a choice.
#pragma once

#include <string>
#include <vector>

#include "platform/suite/siblings/siblings.h"

namespace kper {

struct NamedSiblingWindow {
  std::string name;
  SiblingWindow window;
};

// QA1:BRWCAT and QA1:SLCESV.
std::vector<NamedSiblingWindow> Qa1SocialSecurityWindows();

}  // namespace kper
