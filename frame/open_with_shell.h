// Opening a file with the program associated with its type, telling the clerk
// when that failed.
//
//   OpenWithShell(0, "/srv/kper/CONTRATOS.TXT   ");   // opens it; nothing is shown
//   OpenWithShell(0, "/srv/kper/FALTA.TXT");          // "File not found" + CR LF + the name, OK only
//
// The name loses its trailing blanks and is cut to 255 characters for the
// opener; the message shows it without trailing blanks, uncut. The opener's
// codes above 32 are success; the codes of the table in open_with_shell.cpp
// show their text; every other code shows nothing. The caller learns nothing
// of the outcome.
#pragma once

#include <cstdint>
#include <string>

namespace kper {

// `owner` is the caller's window handle; the desktop opener shows no window
// of its own that could belong to it, so it is not used.
void OpenWithShell(uint32_t owner, const std::string& file_name);

// The message text of an opener's failure code; "" for a code without one.
std::string OpenFailureText(int code);

}  // namespace kper
