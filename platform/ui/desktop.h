// The desktop's services for the displays that run on a real desktop: opening
// a document with its associated program and starting a program, both with an
// argument vector, never through a shell.
//
//   OpenWithDesktop("/tmp/trace.txt");   // 42 when the opener took it; 2 missing file; 31 no program for it
#pragma once

#include <string>
#include <vector>

namespace kper::ui {

// Answers a code in the style the procedures expect: above 32 success, 2 the
// file does not exist, 3 its folder does not exist, 31 no program is
// associated with its type, 0 the opener could not run.
int OpenWithDesktop(const std::string& path);
bool StartDetached(const std::vector<std::string>& argv);

}  // namespace kper::ui
