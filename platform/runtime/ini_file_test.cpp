/*
 * Runs the settings file code against real files in the fixture's folder and compares both the
 * values read and the exact bytes left on disk. Most tests write a starting file, call Get or Put,
 * and then read the file back whole, so a change to any other line shows up. Counting the folder's
 * entries afterwards reveals a temporary file that was not renamed or removed. The remaining cases
 * cover permissions, the line check, mixed encodings and refused input.
 */
#include "platform/runtime/ini_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "platform/runtime/paths.h"
#include "platform/runtime/testing/data_folder_test.h"

namespace kper {
namespace {
namespace fs = std::filesystem;

class IniFileTest : public testing::DataFolderTest {
 protected:
  // Counts the direct entries of the folder, subfolders included, without going into them.
  std::size_t FilesInFolder() { return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), {})); }

};

TEST_F(IniFileTest, NamesAreCaseBlindAndValuesTrimmed) {
  Write("KVF.INI",
        "COMPANIA=fuera de toda sección\n"
        "[Definidos]\n"
        "  huellero =  S  \n"
        "[PSL]\n"
        ";COMPANIA=comentario\n"
        "Compania=01\n"
        "COMPANIA=segunda\n"
        "OPCIONES=\n"
        "[Compañía]\n"
        "PSL_COMPANIA=07\n");
  IniFile kvf(".\\KVF.INI");
  EXPECT_EQ(kvf.path(), (folder_ / "KVF.INI").string());
  struct Case {
    const char* section;
    const char* entry;
    const char* value;
  };
  const Case cases[] = {
      {"DEFINIDOS", "Huellero", "S"},
      {" definidos ", "HUELLERO", "S"},
      {"psl", "COMPANIA", "01"},        // the first entry of the name; the comment is no entry
      {"PSL", "OPCIONES", ""},          // present and empty: not the default
      {"PSL", "Huellero", "<none>"},    // belongs to another section
      {"DEFINIDOS", "COMPANIA", "<none>"},
      {"COMPAÑÍA", "psl_compania", "07"},  // accented letters compare case-blind too
      {"NOHAY", "COMPANIA", "<none>"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(kvf.Get(c.section, c.entry, "<none>"), c.value) << c.section << "/" << c.entry;

  // Read at each call: another program changed the file.
  Write("KVF.INI", "[DEFINIDOS]\nHuellero=N\n");
  // The same object answers with the new content, so nothing was kept from the reads above.
  EXPECT_EQ(kvf.Get("DEFINIDOS", "Huellero"), "N");
}

TEST_F(IniFileTest, MissingFileReadsEmptyAndPutCreatesIt) {
  // Shows the given default, and the next line the "" that Get falls back on; neither read creates
  // the file.
  EXPECT_EQ(GETINI("PSL", "COMPANIA", "01", ".\\KVF.INI"), "01");
  EXPECT_EQ(IniFile("KVF.INI").Get("PSL", "COMPANIA"), "");
  EXPECT_FALSE(fs::exists(folder_ / "KVF.INI"));

  EXPECT_TRUE(PUTINI("PSL", "COMPANIA", "02", ".\\KVF.INI"));
  EXPECT_TRUE(PUTINI("PSL", "OPCIONES", "SSN", ".\\KVF.INI"));
  EXPECT_TRUE(PUTINI("DEFINIDOS", "Huellero", "S", ".\\KVF.INI"));
  // The second entry joins the existing section, while the new section comes after a blank line.
  EXPECT_EQ(Read("KVF.INI"), "[PSL]\nCOMPANIA=02\nOPCIONES=SSN\n\n[DEFINIDOS]\nHuellero=S\n");
  EXPECT_EQ(FilesInFolder(), 1u);  // no temporary file left behind

  // A folder that does not exist is not created.
  EXPECT_FALSE(PUTINI("PSL", "COMPANIA", "02", "nohay\\KVF.INI"));
  EXPECT_FALSE(fs::exists(folder_ / "nohay"));
}

// A settings file may hold a connection's password: one the program creates
// is its owner's only; one that is there keeps the permissions it was given.
TEST_F(IniFileTest, ANewFileIsItsOwnersOnlyAndARewriteKeepsThePermissions) {
  // Under 022 an ordinary new file would be readable by everyone, so the owner-only result below
  // must come from the code. The mask belongs to the whole process and is put back at the end; the
  // checks are EXPECTs, so a failure still reaches that line.
  mode_t saved = ::umask(022);
  EXPECT_TRUE(PUTINI("KPER", "Conexion", "Pwd=x", "KPER.INI"));
  EXPECT_EQ(fs::status(folder_ / "KPER.INI").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // Group read differs from what a new file gets, so the second Put must copy it from the old file
  // to pass.
  fs::permissions(folder_ / "KPER.INI", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_TRUE(PUTINI("KPER", "Compania", "01", "KPER.INI"));
  EXPECT_EQ(fs::status(folder_ / "KPER.INI").permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ::umask(saved);
}

TEST_F(IniFileTest, EveryLineMustBeASectionAnEntryOrAComment) {
  EXPECT_EQ(IniFile("KPER.INI").FirstInvalidLine(), IniFile::kUnreadable);  // missing
  Write("KPER.INI", "; c\n# c\n\n  \nsuelta=1\n[KPER]\r\nA=\n");
  // Valid here: both comment signs, blank lines, an entry before the first section, a CR LF among
  // LFs, and an entry with no value.
  EXPECT_EQ(IniFile("KPER.INI").FirstInvalidLine(), 0);
  Write("KPER.INI", "[KPER]\nA=1\nsin igual\n[B\n");
  EXPECT_EQ(IniFile("KPER.INI").FirstInvalidLine(), 3);
  // The length is given because a plain literal would end at the NUL: 7 characters for the header
  // line, 3 for "A=1", then the NUL and the line end make 12.
  Write("KPER.INI", std::string("[KPER]\nA=1\0\n", 12));
  EXPECT_EQ(IniFile("KPER.INI").FirstInvalidLine(), 2);
}

TEST_F(IniFileTest, AccentedValueRoundTripsAsUtf8) {
  IniFile empr(".\\KVFEMPR.INI");
  ASSERT_TRUE(empr.Put("Compañía Ñandú", "PSL_COMPANIA", "Peña & Núñez € Ltda."));
  // Accented capitals find the lower-case section, while the file below keeps the spelling that
  // was written.
  EXPECT_EQ(empr.Get("COMPAÑÍA ÑANDÚ", "psl_compania"), "Peña & Núñez € Ltda.");
  EXPECT_EQ(Read("KVFEMPR.INI"), "[Compañía Ñandú]\nPSL_COMPANIA=Peña & Núñez € Ltda.\n");
}

// The literals are split after some escapes because a hex escape takes in every hex digit that
// follows, and the letter "a" is one.
TEST_F(IniFileTest, Windows1252FileReadsAndIsRewrittenAsUtf8) {
  // Written by another program of the suite: Windows-1252 with CR LF, and one
  // line since changed by us in UTF-8.
  Write("KVFEMPR.INI",
        "[Compa\xF1\xED" "a]\r\n"
        "PSL_COMPANIA=Pe\xF1" "a \x80\r\n"
        "NOMBRE=Ñandú\r\n");
  IniFile empr("KVFEMPR.INI");
  // Each line is decoded by itself, so the Windows-1252 lines and the UTF-8 one read correctly
  // from the same file.
  EXPECT_EQ(empr.Get("COMPAÑÍA", "PSL_COMPANIA"), "Peña €");
  EXPECT_EQ(empr.Get("Compañía", "NOMBRE"), "Ñandú");
  ASSERT_TRUE(empr.Put("compañía", "CIUDAD", "Bogotá"));
  // The untouched lines change encoding as well, and the added line ends in CR LF because the
  // file's first line does.
  EXPECT_EQ(Read("KVFEMPR.INI"),
            "[Compañía]\r\nPSL_COMPANIA=Peña €\r\nNOMBRE=Ñandú\r\nCIUDAD=Bogotá\r\n");
}

TEST_F(IniFileTest, PutKeepsOtherLinesCommentsAndOrder) {
  Write("KVF.INI",
        "; ajustes del puesto\n"
        "[DEFINIDOS]\n"
        "Huellero = S\n"
        "Otro=1\n"
        "\n"
        "[PSL]\n"
        "; compañía activa\n"
        "COMPANIA=01\n"
        "CIA01=Principal\n");
  IniFile kvf(".\\KVF.INI");
  ASSERT_TRUE(kvf.Put("definidos", "HUELLERO", "N"));   // keeps its spelling and place
  ASSERT_TRUE(kvf.Put("DEFINIDOS", "Nuevo", "x"));      // after the section's last line, before the blank
  // Put writes the value with its blanks, as the file below shows; it is Get that trims them.
  ASSERT_TRUE(kvf.Put("PSL", "CIA02", " Sucursal "));   // read back trimmed
  ASSERT_TRUE(kvf.Put("OTRA", "A", "b"));
  // "Huellero = S" loses the blanks around "=" because Put rebuilds the line it replaces; the
  // comments and other entries come through as they were.
  EXPECT_EQ(Read("KVF.INI"),
            "; ajustes del puesto\n"
            "[DEFINIDOS]\n"
            "Huellero=N\n"
            "Otro=1\n"
            "Nuevo=x\n"
            "\n"
            "[PSL]\n"
            "; compañía activa\n"
            "COMPANIA=01\n"
            "CIA01=Principal\n"
            "CIA02= Sucursal \n"
            "\n"
            "[OTRA]\n"
            "A=b\n");
  EXPECT_EQ(kvf.Get("PSL", "CIA02"), "Sucursal");
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(IniFileTest, PutRefusesWhatCannotBeALineAndLeavesTheFile) {
  const std::string before = "[PSL]\nCOMPANIA=01\n";
  Write("KVF.INI", before);
  IniFile kvf("KVF.INI");
  struct Case {
    const char* section;
    const char* entry;
    const char* value;
  };
  // The rows cover blank names, a line break in the value or the entry, and the characters that
  // would make the line read as another name, a comment or a header.
  const Case cases[] = {
      {"", "COMPANIA", "1"},       {"  ", "COMPANIA", "1"},  {"PSL", "", "1"},
      {"PSL", "COMPANIA", "1\n2"}, {"PSL", "A\rB", "1"},     {"P]SL", "COMPANIA", "1"},
      {"PSL", "A=B", "1"},         {"PSL", ";A", "1"},       {"PSL", "[A", "1"},
  };
  for (const auto& c : cases) EXPECT_FALSE(kvf.Put(c.section, c.entry, c.value)) << c.section << "/" << c.entry;
  EXPECT_EQ(Read("KVF.INI"), before);

  // A folder where the file should be.
  fs::create_directory(folder_ / "CARPETA.INI");
  // The folder reads as a missing file, so the refusal comes only when Put tries to replace it;
  // the read below gives the default for the same reason.
  EXPECT_FALSE(PUTINI("PSL", "COMPANIA", "01", "CARPETA.INI"));
  EXPECT_EQ(GETINI("PSL", "COMPANIA", "x", "CARPETA.INI"), "x");
}

}  // namespace
}  // namespace kper
