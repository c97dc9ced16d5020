// The suite's single-byte character set (Windows-1252) and its conversions.
//
// Records hold their texts in this character set, one byte per character; the
// program's working texts (std::string) are UTF-8. These functions are the only
// place where one becomes the other.
//
//   std::string bytes;
//   bool exact = Utf8ToCp1252("Peña €", bytes);   // exact == true, bytes.size() == 6
//   Cp1252ToUtf8(bytes);                          // "Peña €"
//   Utf8ToCp1252("日本", bytes);                   // false: bytes == "??"
#pragma once

#include <string>
#include <string_view>

namespace kper {

// The Unicode code point of one byte. The five bytes Windows leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value, so
// every byte has exactly one code point and every conversion round-trips.
char32_t Cp1252ToUnicode(unsigned char byte);

// The byte of a code point, or -1 when the character set cannot hold it.
int UnicodeToCp1252(char32_t code_point);

// Record bytes to UTF-8. Never fails.
std::string Cp1252ToUtf8(std::string_view bytes);

// UTF-8 to record bytes. A character the set cannot hold, and each byte of an
// invalid UTF-8 sequence, becomes '?'; the answer is false when that happened.
[[nodiscard]] bool Utf8ToCp1252(std::string_view utf8, std::string& out);
// The same, when the caller accepts the replacement.
std::string Utf8ToCp1252(std::string_view utf8);

// Record bytes to UTF-16 (for wide-character database bindings) and back.
std::u16string Cp1252ToUtf16(std::string_view bytes);
[[nodiscard]] bool Utf16ToCp1252(std::u16string_view utf16, std::string& out);

// Whether every character of a UTF-8 text fits the character set (and the text
// is valid UTF-8): what an entry checks before it takes a typed value.
bool FitsCp1252(std::string_view utf8);

// Decodes one code point of UTF-8 at `pos`, advancing `pos`. An invalid byte
// answers U+FFFD and advances by one.
char32_t DecodeUtf8(std::string_view utf8, std::size_t& pos);
void AppendUtf8(std::string& out, char32_t code_point);

}  // namespace kper
