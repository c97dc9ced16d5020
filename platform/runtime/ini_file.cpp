/*
 * Reads and changes INI settings by loading the whole file into a list of UTF-8 lines at each
 * call, with nothing kept between calls. A lookup finds the section's header line, then scans the
 * lines after it until the entry or the next header. A change edits the same list under a
 * process-wide lock, joins it again with the byte order mark and line ends found on reading, and
 * renames a temporary file over the old one. Reading and writing share the same name matching, so
 * a read finds the line that a write touched.
 */
#include "platform/runtime/ini_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/runtime/ascii_file.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/text.h"

namespace kper {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// A file as Read found it. With both `exists` and `unreadable` false there is no file, and Put may
// create one.
struct Lines {
  std::vector<std::string> text;  // UTF-8, without line ends
  bool crlf = false;
  bool byte_order_mark = false;
  bool exists = false;
  bool unreadable = false;  // a file is there but could not be read: it must not be rewritten
};

std::string_view Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
  return s.substr(b, e - b);
}

// The exact comparison comes first and spares the upper-case copies when the spelling already
// agrees.
bool SameName(std::string_view a, std::string_view b) {
  return a == b || UPPER(std::string(a)) == UPPER(std::string(b));
}

Lines Read(const std::string& path) {
  Lines lines;
  std::error_code ec;
  // A folder of that name, or anything else that is no file, reads as a missing file.
  if (!fs::is_regular_file(path, ec)) return lines;
  std::FILE* f = std::fopen(path.c_str(), "rb");
  // Set before the open is checked, so a failed open and a failed read both return with it; it is
  // cleared only once all bytes are in.
  lines.unreadable = true;
  if (!f) return lines;
  std::string bytes;
  char chunk[4096];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.append(chunk, n);
  // Asked before fclose, after which the stream may no longer be used.
  bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) return lines;
  lines.unreadable = false;
  lines.exists = true;
  std::string_view rest(bytes);
  if (rest.starts_with(kByteOrderMark)) {
    lines.byte_order_mark = true;
    rest.remove_prefix(kByteOrderMark.size());
  }
  bool first = true;
  // A final line end adds no empty line: "A=1\n" gives one line, as "A=1" does.
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    bool had_cr = line.ends_with('\r');
    if (had_cr) line.remove_suffix(1);
    // The first line alone decides the line ends of a later rewrite; a file with no line break at
    // all counts as LF.
    if (first && end != std::string_view::npos) lines.crlf = had_cr;
    first = false;
    lines.text.push_back(FileLineToUtf8(line));
  }
  return lines;
}

// The section named by a "[section]" line, or nothing for any other line.
std::optional<std::string_view> SectionOf(std::string_view line) {
  line = Trim(line);
  if (!line.starts_with('[')) return std::nullopt;
  line.remove_prefix(1);
  // Text after "]" is ignored, and without a "]" the whole rest is the name: "[B" names section
  // "B".
  return Trim(line.substr(0, line.find(']')));
}

// Whether the line is "entry=value" of that entry; `value` gets the value.
bool IsEntry(std::string_view line, std::string_view entry, std::string_view* value) {
  line = Trim(line);
  if (line.starts_with(';')) return false;
  std::size_t eq = line.find('=');
  // The first "=" splits the line, so "Conexion=Pwd=x" has the value "Pwd=x".
  if (eq == std::string_view::npos || !SameName(Trim(line.substr(0, eq)), entry)) return false;
  if (value) *value = Trim(line.substr(eq + 1));
  return true;
}

// Index of the first "[section]" line, or text.size().
std::size_t FindSection(const std::vector<std::string>& text, std::string_view section) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto name = SectionOf(text[i]);
    if (name && SameName(*name, section)) return i;
  }
  // Callers take this index to mean that the section is missing.
  return text.size();
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// One lock for all files. Put holds it from reading to renaming, so two threads cannot both start
// from the same old content and lose one of the changes.
std::mutex& WriteMutex() {
  static std::mutex m;
  return m;
}

// The random seed tells processes apart and the counter tells calls within one process apart. The
// mask keeps the counter to four hex digits.
std::string TemporaryName(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  static const unsigned seed = std::random_device{}();
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".~%08x%04x", seed, counter++ & 0xFFFF);
  return path + suffix;
}

// Writes the content to a new file beside the target and renames it over the
// target, so a reader sees the old file or the new one, never a part.
bool ReplaceFile(const std::string& path, const std::string& content) {
  std::error_code ec;
  fs::path target(path);
  // Through a link the file it names is replaced, and the link stays.
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (ec) return false;
    target = resolved;
  }
  std::optional<fs::perms> perms;
  fs::file_status st = fs::status(target, ec);
  if (!ec && fs::is_regular_file(st)) perms = st.permissions();
  // Read takes a folder for a missing file, so Put gets this far with one; refusing here comes
  // before any temporary file exists.
  if (!ec && fs::exists(st) && !fs::is_regular_file(st)) return false;

  // Built from the resolved target, so both names lie in the same folder and the rename need not
  // cross file systems.
  std::string temporary = TemporaryName(target.string());
  // Owner only until the old file's permissions, if any, are copied to it.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  // O_EXCL makes the open fail when the name is already taken, rather than write into someone
  // else's file.
  if (fd < 0) return false;
  std::FILE* f = ::fdopen(fd, "wb");
  // Only a successful fdopen takes over the descriptor; on failure it must be closed here.
  if (!f) {
    ::close(fd);
    fs::remove(temporary, ec);
    return false;
  }
  bool written = std::fwrite(content.data(), 1, content.size(), f) == content.size();
  // The call stands left of && so that it runs even after a failed write; fclose below must run
  // too, to release the stream. A full disk may show only at one of these two steps.
  written = std::fflush(f) == 0 && written;
  written = std::fclose(f) == 0 && written;
  // Done before the rename, so the file never appears under its real name with other permissions
  // than it had.
  if (written && perms) fs::permissions(temporary, *perms, ec);  // a failure here keeps the default permissions
  if (written) {
    fs::rename(temporary, target, ec);
    written = !ec;
  }
  if (!written) fs::remove(temporary, ec);
  return written;
}

}  // namespace

// Resolved once, here: a later SetDataFolder does not move an existing object.
IniFile::IniFile(std::string name) : path_(ResolvePath(name).string()) {}

int IniFile::FirstInvalidLine() const {
  Lines lines = Read(path_);
  if (!lines.exists) return kUnreadable;
  for (std::size_t i = 0; i < lines.text.size(); ++i) {
    std::string_view line = Trim(lines.text[i]);
    // A NUL spoils any line, even a comment. The test is stricter than reading: "[B" is refused
    // here though SectionOf accepts it, and "=5" fails for its empty name.
    bool valid = line.find('\0') == std::string_view::npos &&
                 (line.empty() || line.starts_with(';') || line.starts_with('#') ||
                  (line.starts_with('[') && line.find(']') != std::string_view::npos) ||
                  (line.find('=') != std::string_view::npos && !Trim(line.substr(0, line.find('='))).empty()));
    if (!valid) return static_cast<int>(i) + 1;
  }
  return 0;
}

std::string IniFile::Get(const std::string& section, const std::string& entry,
                         const std::string& default_value) const {
  Lines lines = Read(path_);
  std::string_view wanted_section = Trim(section), wanted_entry = Trim(entry);
  // For a missing section FindSection gives text.size(), so the loop starts past the end and the
  // default is returned.
  for (std::size_t i = FindSection(lines.text, wanted_section) + 1; i < lines.text.size(); ++i) {
    if (SectionOf(lines.text[i])) break;
    std::string_view value;
    if (IsEntry(lines.text[i], wanted_entry, &value)) return std::string(value);
  }
  return default_value;
}

bool IniFile::Put(const std::string& section, const std::string& entry, const std::string& value) {
  std::string_view s = Trim(section), e = Trim(entry);
  // Each refused name would read back as something else: section "P]SL" would be found as "P",
  // entry "A=B" as "A". Line breaks are looked for in the untrimmed arguments, since Trim removes
  // only blanks and tabs.
  if (s.empty() || e.empty() || HasLineBreak(section) || HasLineBreak(entry) || HasLineBreak(value) ||
      s.find(']') != std::string_view::npos || e.find('=') != std::string_view::npos || e.starts_with(';') ||
      e.starts_with('['))
    return false;

  std::lock_guard lock(WriteMutex());
  Lines lines = Read(path_);
  if (lines.unreadable) return false;  // rewriting it would lose what it holds
  std::vector<std::string>& text = lines.text;
  std::size_t at = FindSection(text, s);
  if (at == text.size()) {
    // A blank line sets the new section off, unless the file is empty or already ends with one.
    if (!text.empty() && !Trim(text.back()).empty()) text.emplace_back();
    text.push_back("[" + std::string(s) + "]");
    text.push_back(std::string(e) + "=" + value);
  } else {
    // With the header at 0, entries at 1 and 2 and a blank at 3, this ends as 3: the new entry
    // goes before the blank line.
    std::size_t insert_at = at + 1;  // after the section's last line that is not blank
    bool replaced = false;
    for (std::size_t i = at + 1; i < text.size() && !SectionOf(text[i]); ++i) {
      if (IsEntry(text[i], e, nullptr)) {
        std::string_view line = Trim(text[i]);
        // The name keeps the file's spelling but loses the blanks around it: "  huellero =  S"
        // becomes "huellero=N".
        std::string replacement = std::string(Trim(line.substr(0, line.find('=')))) + "=" + value;
        if (replacement == text[i] && lines.exists) return true;  // nothing to change
        text[i] = std::move(replacement);
        replaced = true;
        break;
      }
      if (!Trim(text[i]).empty()) insert_at = i + 1;
    }
    if (!replaced) text.insert(text.begin() + static_cast<std::ptrdiff_t>(insert_at), std::string(e) + "=" + value);
  }

  std::string content;
  if (lines.byte_order_mark) content += kByteOrderMark;
  const char* line_end = lines.crlf ? "\r\n" : "\n";
  // The last line gets a line end too, even if the file had none there.
  for (const std::string& line : text) content += line + line_end;
  return ReplaceFile(path_, content);
}

std::string GETINI(const std::string& section, const std::string& entry, const std::string& default_value,
                   const std::string& file) {
  return IniFile(file).Get(section, entry, default_value);
}

bool PUTINI(const std::string& section, const std::string& entry, const std::string& value,
            const std::string& file) {
  return IniFile(file).Put(section, entry, value);
}

}  // namespace kper
