/*
 * Simulates a sudden death of the program at a chosen SQL statement. The prepare functions defined
 * here record each statement's text by handle; SQLExecute matches that text against the armed
 * prefix and counts down before it calls the driver manager. RunInChild confines the death to a
 * forked process and turns its wait status into words for the test.
 */
#include "platform/data/testing/crash.h"

#include <dlfcn.h>
#include <signal.h>
#include <sql.h>
#include <sqlext.h>
#include <sqlucode.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include <gtest/gtest.h>

#include "platform/data/connection.h"

namespace kper::testing {
namespace {

std::map<SQLHSTMT, std::string> g_texts;  // each statement's text, by handle
std::string g_prefix;
int g_remaining = 0;

template <typename Function>
Function Next(const char* name) {
  // RTLD_NEXT finds the definition after this program's own; an ordinary lookup could return the
  // function below and recurse without end.
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void KillBeforeStatement(const std::string& prefix, int nth) {
  g_prefix = prefix;
  g_remaining = nth;
}

std::string RunInChild(const std::string& connection_string, const std::function<void()>& body) {
  data::Connection& main = data::Connection::Main();
  main.Close();
  pid_t pid = fork();
  if (pid == 0) {
    int code = 0;
    try {
      if (!main.Open(connection_string)) {
        code = 3;
      } else {
        body();
      }
    } catch (...) {
      code = 2;
    }
    // No clean-up of the parent's state: the child only ends.
    _exit(code);
  }
  int status = 0;
  if (pid > 0) waitpid(pid, &status, 0);
  // Reopened before the outcome is judged, so the parent gets its connection back even when fork
  // failed.
  EXPECT_TRUE(main.Open(connection_string)) << main.error().message;
  if (pid < 0) return "failed: no child process";
  if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return "killed";
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "finished";
  if (WIFEXITED(status) && WEXITSTATUS(status) == 2) return "failed: the body threw";
  if (WIFEXITED(status) && WEXITSTATUS(status) == 3) return "failed: the database did not open";
  return "ended: " + std::to_string(status);
}

}  // namespace kper::testing

using kper::testing::g_prefix;
using kper::testing::g_remaining;
using kper::testing::g_texts;
using kper::testing::Next;

extern "C" SQLRETURN SQL_API SQLPrepare(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER length) {
  static auto next = Next<SQLRETURN (*)(SQLHSTMT, SQLCHAR*, SQLINTEGER)>("SQLPrepare");
  const char* chars = reinterpret_cast<const char*>(text);
  g_texts[statement] = length == SQL_NTS ? std::string(chars) : std::string(chars, static_cast<std::size_t>(length));
  return next(statement, text, length);
}

extern "C" SQLRETURN SQL_API SQLPrepareW(SQLHSTMT statement, SQLWCHAR* text, SQLINTEGER length) {
  static auto next = Next<SQLRETURN (*)(SQLHSTMT, SQLWCHAR*, SQLINTEGER)>("SQLPrepareW");
  // Characters outside ASCII become '?', so the prefix to match should be plain ASCII.
  std::string ascii;
  for (SQLINTEGER i = 0; length == SQL_NTS ? text[i] != 0 : i < length; ++i)
    ascii += text[i] < 128 ? static_cast<char>(text[i]) : '?';
  g_texts[statement] = ascii;
  return next(statement, text, length);
}

extern "C" SQLRETURN SQL_API SQLExecute(SQLHSTMT statement) {
  static auto next = Next<SQLRETURN (*)(SQLHSTMT)>("SQLExecute");
  // The prefix is tested before the decrement, so other statements do not count. With nth 2, the
  // first match lowers the counter to 1 and runs; the second brings it to 0 and the process dies
  // before the driver sees it.
  if (g_remaining > 0 && g_texts[statement].rfind(g_prefix, 0) == 0 && --g_remaining == 0) kill(getpid(), SIGKILL);
  return next(statement);
}
