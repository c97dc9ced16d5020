// Texts for the documents the report writes: XML and HTML escaping and the
// base64 of embedded bytes.
//
//   XmlEscape("Peña & Cía <S.A.> \"1\"");   // "Peña &amp; Cía &lt;S.A.&gt; &quot;1&quot;"
//   Base64("Ma");                            // "TWE="
#pragma once

#include <string>
#include <string_view>

namespace kper::report {

// The text with &, <, >, " and ' escaped, fit for XML and HTML contents and
// attributes. Control characters other than tab, newline and carriage return
// (which XML 1.0 cannot hold) become blanks.
std::string XmlEscape(std::string_view utf8);

// Standard base64 with padding, no line breaks.
std::string Base64(std::string_view bytes);

}  // namespace kper::report
