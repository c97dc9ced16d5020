// The data folder and the file names of the suite.
//
// The suite names its files the Windows way, mostly relative to the folder it
// runs in (".\KVF.INI", "KPER.INI", "sub\x.txt"). Here such a name resolves
// against the data folder, a process-wide setting that defaults to the current
// directory.
//
//   SetDataFolder("/srv/kper");
//   ResolvePath(".\\KVF.INI");        // "/srv/kper/KVF.INI"
//   ResolvePath("sub\\x.txt");        // "/srv/kper/sub/x.txt"
//   ResolvePath("/tmp/trace.txt");    // "/tmp/trace.txt": absolute names stay
//   ResolvePath("C:\\KPER\\X.INI");   // "/srv/kper/KPER/X.INI": the data folder stands in for the drive
#pragma once

#include <filesystem>
#include <string_view>

namespace kper {

// Sets the folder relative names resolve against; an empty path restores the
// default (the current directory, read at each resolution). Safe to call from
// any thread, though it is meant to be set once at start-up.
void SetDataFolder(const std::filesystem::path& folder);

// The data folder: the one set, or the current directory when none is.
std::filesystem::path DataFolder();

// The path of a suite file name: backslashes become '/', a drive letter
// ("C:") is dropped and the rest taken as relative, and a relative name is
// joined to the data folder. "." and ".." steps are folded lexically; an
// absolute name ("/x/y", or "\\server\share" after conversion) stays as it is.
// An empty name answers the data folder itself.
std::filesystem::path ResolvePath(std::string_view name);

}  // namespace kper
