#include "platform/runtime/ascii_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/runtime/paths.h"
#include "platform/runtime/testing/data_folder_test.h"

namespace kper {
namespace {
namespace fs = std::filesystem;

class AsciiFileTest : public testing::DataFolderTest {
 protected:
  static std::vector<std::string> AllLines(AsciiFile& f) {
    std::vector<std::string> out;
    std::string line;
    int rc;
    while ((rc = f.Next(line)) == kAsciiOk) out.push_back(line);
    EXPECT_EQ(rc, kAsciiEndOfFile);
    EXPECT_EQ(line, "");
    return out;
  }
};

TEST_F(AsciiFileTest, CreateAppendNextAndSize) {
  AsciiFile trace(".\\TRAZA.TXT");
  EXPECT_EQ(trace.path(), (folder_ / "TRAZA.TXT").string());
  ASSERT_EQ(trace.Create(), kAsciiOk);
  EXPECT_FALSE(trace.IsOpen());
  EXPECT_TRUE(FileExists("TRAZA.TXT"));
  EXPECT_EQ(FileSize("TRAZA.TXT"), 0);

  ASSERT_EQ(trace.Open(), kAsciiOk);
  EXPECT_TRUE(trace.IsOpen());
  const std::string report_line = std::string(4999, 'x') + "ñ";  // a full 5,000-character report line
  EXPECT_EQ(trace.Append("Empleado Peña   "), kAsciiOk);
  EXPECT_EQ(trace.Append("   "), kAsciiOk);  // a blank line stays a line
  EXPECT_EQ(trace.Append(report_line), kAsciiOk);
  EXPECT_EQ(AllLines(trace), (std::vector<std::string>{"Empleado Peña", "", report_line}));

  // Appending at the end of reading: the next read sees the new line.
  EXPECT_EQ(trace.Append("fin"), kAsciiOk);
  std::string line;
  EXPECT_EQ(trace.Next(line), kAsciiOk);
  EXPECT_EQ(line, "fin");
  // So does a line another program appends: the end-of-file mark must not stick.
  EXPECT_EQ(trace.Next(line), kAsciiEndOfFile);
  std::ofstream(folder_ / "TRAZA.TXT", std::ios::binary | std::ios::app) << "m\xE1s\n";
  EXPECT_EQ(AllLines(trace), (std::vector<std::string>{"más"}));
  trace.Close();
  trace.Close();  // idempotent
  EXPECT_FALSE(trace.IsOpen());

  EXPECT_EQ(Read("TRAZA.TXT"), "Empleado Peña\n\n" + report_line + "\nfin\nm\xE1s\n");
  EXPECT_EQ(FileSize(".\\TRAZA.TXT"), static_cast<long>(Read("TRAZA.TXT").size()));

  // Create empties the file, closing it first.
  ASSERT_EQ(trace.Open(), kAsciiOk);
  ASSERT_EQ(trace.Create(), kAsciiOk);
  EXPECT_FALSE(trace.IsOpen());
  EXPECT_EQ(FileSize("TRAZA.TXT"), 0);

  // Reopening starts again from the first line.
  Write("TRAZA.TXT", "a\nb\n");
  ASSERT_EQ(trace.Open(), kAsciiOk);
  ASSERT_EQ(trace.Next(line), kAsciiOk);
  ASSERT_EQ(trace.Open(), kAsciiOk);
  EXPECT_EQ(AllLines(trace), (std::vector<std::string>{"a", "b"}));
}

TEST_F(AsciiFileTest, ReadsWindows1252LinesCrLfAndAByteOrderMark) {
  // Written by another program of the suite, then appended to by us.
  Write("INFORME.TXT",
        "\xEF\xBB\xBF" "uno\r\n"
        "Pe\xF1" "a N\xFA\xF1" "ez \x80\r\n"
        "\r\n"
        "Ñandú\n"
        "sin fin de línea");
  AsciiFile f("INFORME.TXT");
  ASSERT_EQ(f.Open(), kAsciiOk);
  EXPECT_EQ(AllLines(f), (std::vector<std::string>{"uno", "Peña Núñez €", "", "Ñandú", "sin fin de línea"}));
  std::string line;
  EXPECT_EQ(f.Next(line), kAsciiEndOfFile);  // and stays at the end
  // Appending to a last line without its end starts a new line.
  EXPECT_EQ(f.Append("otra"), kAsciiOk);
  EXPECT_EQ(AllLines(f), (std::vector<std::string>{"otra"}));
  ASSERT_EQ(f.Open(), kAsciiOk);
  EXPECT_EQ(AllLines(f).back(), "otra");
  EXPECT_TRUE(Read("INFORME.TXT").ends_with("sin fin de línea\notra\n"));
}

TEST_F(AsciiFileTest, ErrorCodes) {
  fs::create_directory(folder_ / "CARPETA");
  std::string line = "sin tocar";
  AsciiFile closed("CERRADO.TXT");
  EXPECT_EQ(closed.Next(line), kAsciiNotOpen);
  EXPECT_EQ(closed.Append("x"), kAsciiNotOpen);
  EXPECT_FALSE(FileExists("CERRADO.TXT"));  // Append on a closed file creates nothing

  struct Case {
    const char* what;
    int got;
    int expected;
  };
  const Case cases[] = {
      {"open missing", AsciiFile("NOHAY.TXT").Open(), kAsciiFileNotFound},
      {"open in missing folder", AsciiFile("nohay\\X.TXT").Open(), kAsciiPathNotFound},
      {"open a folder", AsciiFile("CARPETA").Open(), kAsciiAccessDenied},
      {"create in missing folder", AsciiFile("nohay\\X.TXT").Create(), kAsciiPathNotFound},
      {"create a folder", AsciiFile("CARPETA").Create(), kAsciiAccessDenied},
      {"remove missing", RemoveFile("NOHAY.TXT"), kAsciiFileNotFound},
      {"remove in missing folder", RemoveFile("nohay\\X.TXT"), kAsciiPathNotFound},
      {"remove a folder", RemoveFile("CARPETA"), kAsciiAccessDenied},
      {"copy from missing", CopyFile("NOHAY.TXT", "B.TXT"), kAsciiFileNotFound},
      {"copy from a folder", CopyFile("CARPETA", "B.TXT"), kAsciiAccessDenied},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
  EXPECT_TRUE(fs::is_directory(folder_ / "CARPETA"));
  EXPECT_FALSE(fs::exists(folder_ / "nohay"));

  Write("A.TXT", "a\n");
  EXPECT_EQ(CopyFile("A.TXT", "nohay\\B.TXT"), kAsciiPathNotFound);
  EXPECT_EQ(CopyFile("A.TXT", "CARPETA"), kAsciiAccessDenied);
  EXPECT_EQ(FileSize("NOHAY.TXT"), -1);
  EXPECT_EQ(FileSize("CARPETA"), -1);
  EXPECT_FALSE(FileExists("NOHAY.TXT"));
  EXPECT_FALSE(FileExists("CARPETA"));

  EXPECT_EQ(AsciiErrorText(kAsciiOk), "");
  EXPECT_EQ(AsciiErrorText(kAsciiFileNotFound), "Archivo no encontrado");
  EXPECT_EQ(AsciiErrorText(kAsciiPathNotFound), "Ruta no encontrada");
  EXPECT_EQ(AsciiErrorText(kAsciiAccessDenied), "Acceso denegado");
  EXPECT_EQ(AsciiErrorText(kAsciiEndOfFile), "Fin de archivo");
  EXPECT_EQ(AsciiErrorText(kAsciiNotOpen), "Archivo no abierto");
  EXPECT_EQ(AsciiErrorText(kAsciiSystemError), "Error del sistema");
  EXPECT_EQ(AsciiErrorText(12345), "Error desconocido");
}

TEST_F(AsciiFileTest, CopyReplacesTheTargetAndRemoveDeletes) {
  Write("A.TXT", "Peña\nNúñez\n");
  Write("B.TXT", "un contenido más largo que se reemplaza\n");
  EXPECT_EQ(CopyFile(".\\A.TXT", ".\\B.TXT"), kAsciiOk);
  EXPECT_EQ(Read("B.TXT"), "Peña\nNúñez\n");
  EXPECT_EQ(FileSize("B.TXT"), FileSize("A.TXT"));
  fs::create_directory(folder_ / "sub");
  EXPECT_EQ(CopyFile("A.TXT", "sub\\C.TXT"), kAsciiOk);
  EXPECT_EQ(Read("sub/C.TXT"), "Peña\nNúñez\n");

  // Onto itself: nothing lost.
  EXPECT_EQ(CopyFile("A.TXT", ".\\sub\\..\\A.TXT"), kAsciiOk);
  EXPECT_EQ(Read("A.TXT"), "Peña\nNúñez\n");

  EXPECT_EQ(RemoveFile("B.TXT"), kAsciiOk);
  EXPECT_FALSE(FileExists("B.TXT"));
  EXPECT_EQ(RemoveFile("B.TXT"), kAsciiFileNotFound);
  EXPECT_TRUE(FileExists("A.TXT"));
}

// Traces may hold personal data: a file created here is its owner's only.
TEST_F(AsciiFileTest, CreateMakesAFileForItsOwnerOnly) {
  mode_t saved = ::umask(022);
  EXPECT_EQ(AsciiFile("RRU.TXT").Create(), kAsciiOk);
  ::umask(saved);
  EXPECT_EQ(fs::status(folder_ / "RRU.TXT").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(AsciiFileTest, AFileThatCannotBeWrittenStillReads) {
  Write("SOLOLECTURA.TXT", "uno\n");
  fs::permissions(folder_ / "SOLOLECTURA.TXT", fs::perms::owner_read);
  AsciiFile f("SOLOLECTURA.TXT");
  ASSERT_EQ(f.Open(), kAsciiOk);
  std::string line;
  EXPECT_EQ(f.Next(line), kAsciiOk);
  EXPECT_EQ(line, "uno");
  // A superuser writes whatever the permissions say; anyone else is refused.
  std::FILE* probe = std::fopen((folder_ / "SOLOLECTURA.TXT").c_str(), "r+b");
  const bool writable = probe != nullptr;
  if (probe) std::fclose(probe);
  EXPECT_EQ(f.Append("dos"), writable ? kAsciiOk : kAsciiAccessDenied);
}

}  // namespace
}  // namespace kper
