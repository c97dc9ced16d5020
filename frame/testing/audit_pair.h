// The audit log as a form's test reads it back: every entry of a table, and
// the pair a completed form writes (the record as it opened, action 9, then
// as it closed, with the request's code), each image the record's bytes
// followed by blanks to 1,500.
//
//   SecuritySetup().TableSettings("FEM", "LOGFEM", ' ', ' ', ' ');   // the table is logged
//   ... the form inserts a row ...
//   EXPECT_TRUE(testing::AuditPairIs("FEM", kInsertRecord, "", FEM.Image()));   // blank before an insert
//   EXPECT_TRUE(testing::AuditEntries("FEM").empty());                          // nothing logged
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/procedure_frame.h"
#include "platform/suite/tables/security_tables.h"

namespace kper::testing {

struct AuditEntry {
  int action = 0;
  std::string setting, table, user, image;
};

// Every audit entry of the table of that label ("" every table), in the order written.
inline std::vector<AuditEntry> AuditEntries(const std::string& label = "") {
  std::vector<AuditEntry> rows;
  EXPECT_EQ(KVFLOG.Open(), 0);
  KVFLOG.Set(KVFLOG.KVFLOGLLAVE);
  while (KVFLOG.Next() == 0) {
    if (!label.empty() && KVFLOG.ARCHIVO.str() != label) continue;
    rows.push_back(AuditEntry{KVFLOG.ACCION, KVFLOG.BITACORA.str(), KVFLOG.ARCHIVO.str(), KVFLOG.USUARIO.str(),
                              std::string(reinterpret_cast<const char*>(KVFLOG.IMAGEN.data()),
                                          static_cast<std::size_t>(KVFLOG.LONGITUD.value()))});
  }
  KVFLOG.Close();
  return rows;
}

// A record image as the log holds it: its first 1,500 bytes, blanks after a short record.
inline std::string LoggedImage(const std::string& record) {
  std::string s = record.substr(0, kLogImageSize);
  s.resize(kLogImageSize, ' ');
  return s;
}

// The table's log holds exactly one pair: `before` (the record when the form
// opened; "" for an insert, logged blank) with action 9, then `after` with
// the request's code.
inline ::testing::AssertionResult AuditPairIs(const std::string& label, int request, const std::string& before,
                                              const std::string& after) {
  std::vector<AuditEntry> log = AuditEntries(label);
  if (log.size() != 2) return ::testing::AssertionFailure() << label << ": " << log.size() << " audit entries, not 2";
  std::string blank(kLogImageSize, ' ');
  if (log[0].action != 9) return ::testing::AssertionFailure() << label << ": first action " << log[0].action;
  if (log[0].image != (before.empty() ? blank : LoggedImage(before)))
    return ::testing::AssertionFailure() << label << ": the first image is not the record as the form opened";
  if (log[1].action != request)
    return ::testing::AssertionFailure() << label << ": second action " << log[1].action << ", not " << request;
  if (log[1].image != LoggedImage(after))
    return ::testing::AssertionFailure() << label << ": the second image is not the record as written";
  return ::testing::AssertionSuccess();
}

}  // namespace kper::testing
