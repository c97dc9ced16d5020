// For crash tests: a child process that works on the test's database and dies
// at a chosen statement, as a power cut or a killed program would stop it.
//
//   std::string how = RunInChild(connection_string_, [] {
//     KillBeforeStatement("INSERT INTO KVFLOG", 2);   // dies before the 2nd audit entry
//     RunTheForm();
//   });
//   EXPECT_EQ(how, "killed");
//   // Connection::Main() is open again: either the whole write is there, or none of it.
//
// Linked only into the programs that use it: it stands in front of the ODBC
// driver manager's SQLPrepare, SQLPrepareW and SQLExecute, to know each
// statement's text, and hands every call on unchanged.
#pragma once

#include <functional>
#include <string>

namespace kper::testing {

// The calling process kills itself (SIGKILL: nothing is cleaned up, nothing
// committed) just before the driver runs the `nth` execution, from now on, of
// a statement whose text begins with `prefix`.
void KillBeforeStatement(const std::string& prefix, int nth);

// Runs `body` in a child process with Connection::Main() open on
// `connection_string` (the parent's own connection is closed around the fork
// and opened again after it, so the two never share a driver connection).
// Answers how the child ended: "killed" (by SIGKILL), "finished" (body
// returned), "failed: <why>" (it threw) or "ended: <status>".
std::string RunInChild(const std::string& connection_string, const std::function<void()>& body);

}  // namespace kper::testing
