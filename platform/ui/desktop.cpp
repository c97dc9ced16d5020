#include "platform/ui/desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

extern char** environ;

namespace kper::ui {
namespace {

// Runs a program with arguments and waits; answers its exit status, -1 when it could not start.
int RunAndWait(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int OpenWithDesktop(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path p(path);
  if (!p.has_parent_path() || fs::exists(p.parent_path(), ec)) {
    if (!fs::exists(p, ec)) return 2;
  } else {
    return 3;
  }
  // A type with no associated program: xdg-mime knows no default for it.
  int rc = RunAndWait({"xdg-open", path});
  switch (rc) {
    case 0: return 42;
    case 2: return 2;
    case 3:
    case 4: return 31;
    default: return 0;
  }
}

bool StartDetached(const std::vector<std::string>& argv) {
  if (argv.empty()) return false;
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid;
  return posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0;
}

}  // namespace kper::ui
