#include "platform/runtime/ascii_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/runtime/cp1252.h"
#include "platform/runtime/paths.h"

namespace kper {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool FolderExists(const fs::path& p) {
  fs::path parent = p.parent_path();
  if (parent.empty()) return true;
  std::error_code ec;
  return fs::is_directory(parent, ec);
}

int ErrorOf(std::error_code ec, const fs::path& p) {
  if (ec == std::errc::no_such_file_or_directory) return FolderExists(p) ? kAsciiFileNotFound : kAsciiPathNotFound;
  if (ec == std::errc::not_a_directory) return kAsciiPathNotFound;
  if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted ||
      ec == std::errc::is_a_directory || ec == std::errc::read_only_file_system ||
      ec == std::errc::directory_not_empty)
    return kAsciiAccessDenied;
  return kAsciiSystemError;
}

int ErrnoOf(const fs::path& p) { return ErrorOf(std::error_code(errno, std::generic_category()), p); }

// The answer for a name that does not name an existing file (or names a folder).
int MissingFileError(const fs::path& p) {
  std::error_code ec;
  fs::file_status st = fs::status(p, ec);
  if (fs::is_directory(st)) return kAsciiAccessDenied;
  if (ec && ec != std::errc::no_such_file_or_directory) return ErrorOf(ec, p);
  return FolderExists(p) ? kAsciiFileNotFound : kAsciiPathNotFound;
}

bool IsRegularFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

bool IsValidUtf8(std::string_view s) {
  std::size_t pos = 0;
  while (pos < s.size()) {
    std::size_t at = pos;
    // An invalid byte decodes as U+FFFD and advances by one; a real U+FFFD takes three.
    if (DecodeUtf8(s, pos) == 0xFFFD && pos == at + 1) return false;
  }
  return true;
}

}  // namespace

std::string FileLineToUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  return Cp1252ToUtf8(bytes);
}

std::string AsciiErrorText(int code) {
  switch (code) {
    case kAsciiOk: return "";
    case kAsciiFileNotFound: return "Archivo no encontrado";
    case kAsciiPathNotFound: return "Ruta no encontrada";
    case kAsciiAccessDenied: return "Acceso denegado";
    case kAsciiEndOfFile: return "Fin de archivo";
    case kAsciiNotOpen: return "Archivo no abierto";
    case kAsciiSystemError: return "Error del sistema";
    default: return "Error desconocido";
  }
}

AsciiFile::AsciiFile(std::string name) : path_(ResolvePath(name).string()) {}

AsciiFile::~AsciiFile() = default;

AsciiFile::AsciiFile(AsciiFile&& other) noexcept
    : path_(std::move(other.path_)),
      file_(std::move(other.file_)),
      writable_(other.writable_),
      read_offset_(other.read_offset_),
      at_read_offset_(other.at_read_offset_) {}

AsciiFile& AsciiFile::operator=(AsciiFile&& other) noexcept {
  if (this != &other) {
    path_ = std::move(other.path_);
    file_ = std::move(other.file_);
    writable_ = other.writable_;
    read_offset_ = other.read_offset_;
    at_read_offset_ = other.at_read_offset_;
  }
  return *this;
}

int AsciiFile::Create() {
  Close();
  fs::path p(path_);
  std::error_code ec;
  if (fs::is_directory(p, ec)) return kAsciiAccessDenied;
  // A new file is its owner's only (traces may hold personal data); an existing
  // one is emptied and keeps its permissions.
  int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return ErrnoOf(p);
  return ::close(fd) == 0 ? kAsciiOk : kAsciiSystemError;
}

int AsciiFile::Open() {
  Close();
  fs::path p(path_);
  if (!IsRegularFile(p)) return MissingFileError(p);
  std::FILE* f = std::fopen(path_.c_str(), "r+b");
  bool writable = f != nullptr;
  if (!f) {
    int error = ErrnoOf(p);
    if (error != kAsciiAccessDenied) return error;
    // Readable but not writable: a report another user wrote can still be read.
    f = std::fopen(path_.c_str(), "rb");
    if (!f) return ErrnoOf(p);
  }
  file_.reset(f);
  writable_ = writable;
  read_offset_ = 0;
  at_read_offset_ = true;
  return kAsciiOk;
}

void AsciiFile::Close() {
  file_.reset();
  writable_ = false;
  read_offset_ = 0;
}

int AsciiFile::Append(const std::string& line_utf8) {
  if (!file_) return kAsciiNotOpen;
  if (!writable_) return kAsciiAccessDenied;
  std::size_t n = line_utf8.size();
  while (n > 0 && line_utf8[n - 1] == ' ') --n;
  std::FILE* f = file_.get();
  at_read_offset_ = false;
  // A last line that another program left without its end gets one first,
  // or the new line would join it.
  if (std::fseek(f, -1, SEEK_END) == 0 && std::fgetc(f) != '\n') {
    long size = std::ftell(f);
    if (std::fseek(f, 0, SEEK_END) != 0 || std::fputc('\n', f) == EOF) return kAsciiSystemError;
    // A reader that already had that last line does not get its end as an empty line.
    if (read_offset_ == size) ++read_offset_;
  }
  if (std::fseek(f, 0, SEEK_END) != 0) return kAsciiSystemError;
  if (std::fwrite(line_utf8.data(), 1, n, f) != n || std::fputc('\n', f) == EOF) return kAsciiSystemError;
  // Flushed at once: a trace must survive a program that stops.
  return std::fflush(f) == 0 ? kAsciiOk : kAsciiSystemError;
}

int AsciiFile::Next(std::string& line_utf8) {
  line_utf8.clear();
  if (!file_) return kAsciiNotOpen;
  std::FILE* f = file_.get();
  // The stream stands where the last line ended unless an Append moved it.
  if (!at_read_offset_ && std::fseek(f, read_offset_, SEEK_SET) != 0) return kAsciiSystemError;
  at_read_offset_ = true;
  std::string bytes;
  bool ended = false;
  for (int c; (c = std::fgetc(f)) != EOF;) {
    if (c == '\n') {
      ended = true;
      break;
    }
    bytes.push_back(static_cast<char>(c));
  }
  // At the end the stream keeps its end-of-file mark; the next call seeks
  // again, so it sees lines another program appended meanwhile.
  if (std::feof(f) || std::ferror(f)) at_read_offset_ = false;
  if (std::ferror(f)) {
    std::clearerr(f);
    return kAsciiSystemError;
  }
  if (!ended && bytes.empty()) return kAsciiEndOfFile;
  long start = read_offset_;
  read_offset_ += static_cast<long>(bytes.size()) + (ended ? 1 : 0);
  if (!bytes.empty() && bytes.back() == '\r') bytes.pop_back();
  std::string_view view(bytes);
  if (start == 0 && view.starts_with(kByteOrderMark)) view.remove_prefix(kByteOrderMark.size());
  line_utf8 = FileLineToUtf8(view);
  return kAsciiOk;
}

int RemoveFile(const std::string& name) {
  fs::path p = ResolvePath(name);
  std::error_code ec;
  fs::file_status st = fs::symlink_status(p, ec);
  if (!fs::exists(st)) return MissingFileError(p);
  if (fs::is_directory(st)) return kAsciiAccessDenied;
  if (!fs::remove(p, ec)) return ec ? ErrorOf(ec, p) : MissingFileError(p);
  return kAsciiOk;
}

int CopyFile(const std::string& from, const std::string& to) {
  fs::path source = ResolvePath(from);
  fs::path target = ResolvePath(to);
  if (!IsRegularFile(source)) return MissingFileError(source);
  std::error_code ec;
  if (fs::is_directory(target, ec)) return kAsciiAccessDenied;
  if (fs::exists(target, ec) && fs::equivalent(source, target, ec)) return kAsciiOk;
  if (!FolderExists(target)) return kAsciiPathNotFound;
  if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec)) return ErrorOf(ec, target);
  return kAsciiOk;
}

long FileSize(const std::string& name) {
  fs::path p = ResolvePath(name);
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return -1;
  std::uintmax_t size = fs::file_size(p, ec);
  return ec ? -1 : static_cast<long>(size);
}

bool FileExists(const std::string& name) { return IsRegularFile(ResolvePath(name)); }

}  // namespace kper
