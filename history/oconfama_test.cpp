// The compensation fund's report window: the print format taken from the
// fund or chosen, and the format library called by name from the formats
// folder only when nothing else can be loaded in its place.
#include "history/oconfama.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "history/testing/salary_fixture.h"
#include "history/testing/temp_folder.h"
#include "platform/classlib/globals.h"
#include "platform/runtime/paths.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"

namespace fs = std::filesystem;

namespace kper {
namespace {

using ui::ScriptedDisplay;

// Script steps find the window by this title, so it must stay equal to the text WinConfama passes
// to SetTitle.
constexpr const char* kWindow = "Informe para Caja de Compensacion";

// Each test starts where printing "cc01" works: fund CC1 names it, PLT lists it as "Documento",
// and CC01.so lies in a folder that its owner alone may write. A test then departs from that
// state, so a refusal can be traced to what it changed.
class OconfamaTest : public testing::SalaryFixture {
 protected:
  void SetUp() override {
    SalaryFixture::SetUp();
    ASSERT_FALSE(folder_.path().empty());
    formats_ = folder_.path() / "fmt";
    fs::create_directory(formats_);
    // FormatLibrary refuses a folder that the group or others can write. The mode create_directory
    // gives depends on the umask, so it is replaced outright.
    fs::permissions(formats_, fs::perms::owner_all, fs::perm_options::replace);
    Install("CC01.so");
    output_ = (folder_.path() / "salida.txt").string();
    ::setenv("CC01_SALIDA", output_.c_str(), 1);
    // "../x" and "a/b" have the kind "Documento", so their kind is not what refuses them; POL1 is
    // well formed and fails on its kind. LARGO1 has six characters, one more than the entry keeps.
    for (const auto& [code, kind] : {std::pair{"cc01", "Documento"}, std::pair{"CC02", "Documento"},
                                     std::pair{"../x", "Documento"}, std::pair{"a/b", "Documento"},
                                     std::pair{"POL1", "Politica"}, std::pair{"LARGO1", "Documento"}}) {
      PLT.Clear();
      PLT.CODIGO = code;
      PLT.TIPO = kind;
      ASSERT_EQ(PLT.Insert(), 0) << PLT.FileError();
    }
    EMP.CDG_CCF = "CC1";
    ASSERT_EQ(EMP.Update(), 0);
    SetFundFormat("cc01");
    GLO.PATHDLL = formats_.string();
  }
  void TearDown() override {
    ::unsetenv("CC01_SALIDA");
    SalaryFixture::TearDown();
  }
  // The test's format library, copied to a name under the test's folder.
  void Install(const fs::path& name) {
    fs::path target = name.is_absolute() ? name : formats_ / name;
    fs::create_directories(target.parent_path());
    fs::copy_file(KPER_CC01_PATH, target, fs::copy_options::overwrite_existing);
    // A copy can take over the source file's mode, and a library that is writable by the group
    // would be refused.
    fs::permissions(target, fs::perms::owner_all, fs::perm_options::replace);
  }
  // Fetching first loads an existing fund row, so Update changes the format and keeps the other
  // fields; with no row yet, Insert creates it.
  static void SetFundFormat(const char* format) {
    CCF.Clear();
    CCF.CDG_CCF = "CC1";
    bool exists = CCF.TryFetch(CCF.CCFLLAVE) == 0;
    CCF.FORMATO = format;
    ASSERT_EQ(exists ? CCF.Update() : CCF.Insert(), 0) << CCF.FileError();
  }
  // A missing file reads as "", which is how a test sees that the library wrote nothing.
  std::string Output() const {
    std::ifstream in(output_);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  testing::TempFolder folder_;
  fs::path formats_;
  std::string output_;
};

TEST_F(OconfamaTest, TheFormatLibraryIsCalledOnlyWhenNothingElseCanBeLoadedInItsPlace) {
  const std::string folder = formats_.string();
  const struct {
    const char* name;
    const char* format;                 // the fund's print format
    std::function<void()> arrange;      // what differs from the fixture
    std::string refused;                // the file the message names; "": it runs
  } cases[] = {
      {"it runs", "cc01", [] {}, ""},
      {"a folder with a trailing slash", "cc01", [&] { GLO.PATHDLL = folder + "/"; }, ""},
      {"the library is missing", "CC02", [] {}, folder + "/CC02.so"},
      {"a path out of the folder", "../x", [&] { Install(formats_.parent_path() / "X.so"); },
       folder + "/../X.so"},
      {"a path into a subfolder", "a/b", [&] { Install("A/B.so"); }, folder + "/A/B.so"},
      {"a code not among the print formats", "POL1", [&] { Install("POL1.so"); }, folder + "/POL1.so"},
      {"a code PLT lacks", "cc03", [&] { Install("CC03.so"); }, folder + "/CC03.so"},
      {"a folder others may write", "cc01", [&] { fs::permissions(formats_, fs::perms::all); }, folder + "/CC01.so"},
      {"a library others may write", "cc01",
       [&] { fs::permissions(formats_ / "CC01.so", fs::perms::all); }, folder + "/CC01.so"},
      {"a link out of the folder", "cc01",
       [&] {
         // The link has the right name and lies in the folder, but its canonical path has another
         // parent, and that is what FormatLibrary compares.
         Install(folder_.path() / "CC01.so");
         fs::remove(formats_ / "CC01.so");
         fs::create_symlink(folder_.path() / "CC01.so", formats_ / "CC01.so");
       },
       folder + "/CC01.so"},
      {"no formats folder", "cc01", [] { GLO.PATHDLL = ""; }, (ResolvePath("") / "CC01.so").string()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetFundFormat(c.format);
    GLO.PATHDLL = folder;
    // Runs after the fund's format and GLO.PATHDLL are set, so a case can override either one.
    c.arrange();
    // Output left by an earlier case would otherwise pass for a run of this one.
    fs::remove(output_);
    ScriptedDisplay d;
    d.In(kWindow).Expect("?glo:fmto_ccf", c.format).Press("?Button3");
    // The answer is scripted between the two presses because the message comes up while "Imprimir"
    // is handled, and the window stays open after it.
    if (!c.refused.empty()) d.AnswerMessage(ui::kButtonOk, "Formato de Impresion no definido ");
    d.In(kWindow).Press("?Close");
    Oconfama();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
    if (c.refused.empty()) {
      EXPECT_EQ(Output(), "cargada\n0001\n");
      EXPECT_TRUE(d.messages().empty());
    } else {
      EXPECT_EQ(Output(), "");  // never loaded
      ASSERT_EQ(d.messages().size(), 1u);
      // The name is built before any check and is not normalized: "../x" is told as the folder
      // followed by "/../X.so".
      EXPECT_EQ(d.messages()[0].text, "Formato de Impresion no definido " + c.refused);
      EXPECT_EQ(d.messages()[0].icon, ui::Icon::kQuestion);
    }
    fs::permissions(formats_, fs::perms::owner_all, fs::perm_options::replace);
    // Removed first because the link case leaves a symbolic link here, and copying onto it would
    // write to its target and leave the link in place.
    fs::remove(formats_ / "CC01.so");
    Install("CC01.so");
  }
}

TEST_F(OconfamaTest, ALibraryNameLongerThanItsTextIsRefused) {
  // The 60 letters and "/CC01.so" already make 68 characters, over the limit of 60 wherever the
  // temporary folder lies.
  fs::path deep = formats_ / std::string(60, 'd');
  fs::create_directory(deep);
  fs::permissions(deep, fs::perms::owner_all, fs::perm_options::replace);
  Install(deep / "CC01.so");
  GLO.PATHDLL = deep.string();
  ScriptedDisplay d;
  d.In(kWindow).Press("?Button3");
  d.AnswerMessage(ui::kButtonOk, "Formato de Impresion no definido " + (deep / "CC01.so").string());
  d.In(kWindow).Press("?Close");
  Oconfama();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(Output(), "");
}

TEST_F(OconfamaTest, AFundWithoutAFormatSaysSoAndTheClerkChoosesOneOfThePrintFormats) {
  SetFundFormat("");
  ScriptedDisplay d;
  // BeforeOpen shows this message, so its answer comes before the first step in the window.
  d.AnswerMessage(ui::kButtonOk, "Formato de Impresion no definido en CCF ");
  d.In(kWindow).Expect("?glo:fmto_ccf", "").Type("?glo:fmto_ccf", "POL1");  // a policy, not a print format
  d.In("Plantillas")
      .Check([](ui::Window& w) {
        // Rows are gathered into a set, so the list's sort order does not matter. POL1 must be
        // absent: Run sets GLO.TIPOPLT to "Documento" before the list opens.
        const ui::Control& list = *w.Find("?Browse:1");
        std::set<std::string> codes;
        for (std::size_t r = 0; r < list.source->Rows(); ++r) codes.insert(ui::FormatCell(list, r, 1));
        EXPECT_EQ(codes, (std::set<std::string>{"../x", "a/b", "CC02", "cc01", "LARGO1"}));
      })
      .Type("?LOC:BUSCAR", "LARGO1")
      .ChooseRow("?Browse:1", 1)
      .Press("?Select");
  // SUB keeps the first five characters of the chosen code, so LARGO1 arrives in the entry as
  // "LARGO".
  d.In(kWindow).Expect("?glo:fmto_ccf", "LARGO").Press("?Close");
  Oconfama();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_FALSE(d.messages().empty());
  EXPECT_EQ(d.messages()[0].caption, "");
  EXPECT_EQ(GLO.TIPOPLT.str(), "Documento");
  EXPECT_EQ(GLO.FMTO_CCF.str(), "LARGO");
}

}  // namespace
}  // namespace kper
