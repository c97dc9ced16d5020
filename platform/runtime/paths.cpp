/*
 * Turns the suite's Windows-style file names into paths under one process-wide data folder, which
 * is kept behind a mutex and falls back to the current directory.
 */
#include "platform/runtime/paths.h"

#include <mutex>
#include <string>

namespace kper {
namespace {

std::mutex& FolderMutex() {
  static std::mutex m;
  return m;
}

// Callers must hold FolderMutex while they use the reference.
std::filesystem::path& FolderSetting() {
  static std::filesystem::path folder;
  return folder;
}

bool IsDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

void SetDataFolder(const std::filesystem::path& folder) {
  std::lock_guard lock(FolderMutex());
  FolderSetting() = folder;
}

std::filesystem::path DataFolder() {
  {
    std::lock_guard lock(FolderMutex());
    // Returns a copy made under the lock, so a later SetDataFolder cannot change it.
    if (!FolderSetting().empty()) return FolderSetting();
  }
  std::error_code ec;
  std::filesystem::path here = std::filesystem::current_path(ec);
  // The current directory may be gone or unreadable; "." then stands in instead of an exception.
  return ec ? std::filesystem::path(".") : here;
}

std::filesystem::path ResolvePath(std::string_view name) {
  std::string s(name);
  for (char& c : s)
    if (c == '\\') c = '/';
  // A drive has no meaning here: "C:/KPER/X.INI" and "C:X.INI" both live in the data folder.
  if (s.size() >= 2 && s[1] == ':' && IsDriveLetter(s[0])) {
    // All leading slashes go too, or "C:/KPER" would become the absolute "/KPER".
    s.erase(0, 2);
    while (!s.empty() && s.front() == '/') s.erase(0, 1);
  }
  std::filesystem::path p(s);
  if (p.is_absolute()) return p.lexically_normal();
  // Also reached by a bare drive such as "C:\".
  if (s.empty()) return DataFolder();
  return (DataFolder() / p).lexically_normal();
}

}  // namespace kper
