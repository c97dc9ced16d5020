// The contract-renewal check driven through the scripted display: the
// decision, the contract form's arguments, the trace file and its opening.
#include "state_changes/o_contratos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/classlib/globals.h"
#include "platform/data/testing/test_database.h"
#include "platform/runtime/paths.h"
#include "platform/suite/globals.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

namespace fs = std::filesystem;
using ui::ScriptedDisplay;

// Every test starts from employee 0001 with type FIJ, active, seniority from 10 Jan 2024 and
// expiry 31 Dec 2025. FIJ expires and IND does not. No contract is on file until a test adds one,
// so a test need only state what differs.
class ContractCheckTest : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // The process id keeps test processes running at the same time out of each other's folder; the
    // removal below clears what an interrupted run left.
    folder_ = fs::temp_directory_path() / ("kper-ecnc-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    SetDataFolder(folder_);
    // The list of sibling calls may already hold entries from earlier tests. FormCalls starts at
    // this position, so only the calls of this test are counted.
    calls_before_ = SiblingWindowCalls().size();
    AddType("FIJ", "S");
    AddType("IND", "N");
    EMP.Clear();
    EMP.EMPLEADO = "0001";
    EMP.TP_CONTR = "FIJ";
    EMP.ESTADO = " ";
    EMP.F_ANTIGUEDAD = DATE(1, 10, 2024);
    EMP.F_VCMT_CONTR = DATE(12, 31, 2025);
  }
  void TearDown() override {
    SetDataFolder("");
    fs::remove_all(folder_);
    DatabaseTest::TearDown();
  }
  // The ASSERT in these helpers leaves only the helper: a failed insert marks the test as failed,
  // but its body runs on.
  static void AddType(const char* type, const char* expires) {
    CTB.Clear();
    CTB.TP_CONTR = type;
    CTB.VENCE = expires;
    ASSERT_EQ(CTB.Insert(), 0);
  }
  static void AddContract(const char* type, Date expiry, const char* code, double renewal) {
    ECNC.Clear();
    ECNC.EMPLEADO = "0001";
    ECNC.TP_CONTR = type;
    ECNC.F_VCMT_CONTR = expiry;
    ECNC.CODIGO = code;
    ECNC.NRO_RENOVACION = renewal;
    ASSERT_EQ(ECNC.Insert(), 0);
  }
  // Stores the switch that O_CONTRATOS reads through LEERVSV. It must be called before the check;
  // without the row the check gets its default "0".
  static void TraceOn(const char* value = "1") {
    VSV.Clear();
    VSV.VARIABLE = "Kvig:WinMnjRenovDebug";
    VSV.VALOR = value;
    ASSERT_EQ(VSV.Insert(), 0);
  }
  // The contract form's calls made by this test.
  std::vector<SiblingWindowCall> FormCalls() const {
    std::vector<SiblingWindowCall> out;
    auto all = SiblingWindowCalls();
    for (std::size_t i = calls_before_; i < all.size(); ++i)
      if (all[i].name == "KDCM:FRMECNC") out.push_back(all[i]);
    return out;
  }
  // Reads the file afresh at each call, so a test can look again after a second check. A missing
  // file and an empty one both give an empty text.
  std::string Trace() const {
    std::ifstream in(folder_ / "RRU.TXT");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path folder_;
  std::size_t calls_before_ = 0;
};

// The only stored contract expired in 2020, before the seniority date of 2024, so the search finds
// rows but accepts none. Renewal number and code must then go out as "0" and blank, not as the 3
// and "OLD" of the skipped row.
TEST_F(ContractCheckTest, ReentryWithoutAContractOfTheCurrentEmploymentOffersANewOne) {
  AddContract("FIJ", DATE(6, 30, 2020), "OLD", 3);  // an earlier employment: passed over
  ScriptedDisplay d;
  d.In("Contrato de Trabajo").Expect("?CLASE", "Contrato nuevo").Type("?ECNC:CODIGO", "C-1").Press("?OK");
  O_CONTRATOS("R", 0, "FIJ", " ", EMP.F_VCMT_CONTR);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  auto calls = FormCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].request, kInsertRecord);
  EXPECT_EQ(calls[0].args, (SiblingArgs{"E", std::to_string(DATE(12, 31, 2025).day_number()), "", "0", "0", "", "0"}));
  // Fetches by the full key to show that the form stored the contract under the offered expiry,
  // with the code typed into it.
  ECNC.Clear();
  ECNC.EMPLEADO = "0001";
  ECNC.TP_CONTR = "FIJ";
  ECNC.F_VCMT_CONTR = DATE(12, 31, 2025);
  ASSERT_EQ(ECNC.TryFetch(ECNC.ECNCLLAVE), 0);
  EXPECT_EQ(ECNC.CODIGO.str(), "C-1");
  // The trace was off: the file is there and empty, and nothing was opened.
  EXPECT_EQ(Trace(), "");
  EXPECT_TRUE(d.opened_documents().empty());
}

// Both contracts expire after the seniority date, so the order by expiry decides and C-8 wins over
// C-7. EMP still says 31 Dec 2025, for which no row exists, so the exact-key test does not end the
// check first.
TEST_F(ContractCheckTest, ReentryWithAContractOfTheCurrentEmploymentRenewsTheLatest) {
  AddContract("FIJ", DATE(12, 31, 2024), "C-7", 1.75);
  AddContract("FIJ", DATE(6, 30, 2025), "C-8", 2.5);
  ScriptedDisplay d;
  d.In("Contrato de Trabajo").Expect("?CLASE", "Renovación").Expect("?ECNC:CODIGO", "C-8").Press("?OK");
  O_CONTRATOS("R", 0, "FIJ", " ", DATE(6, 30, 2025));
  EXPECT_TRUE(d.Done()) << d.Remaining();
  auto calls = FormCalls();
  ASSERT_EQ(calls.size(), 1u);
  // The renewal number handed on whole, its fraction cut off.
  EXPECT_EQ(calls[0].args, (SiblingArgs{"E", std::to_string(DATE(12, 31, 2025).day_number()), "2",
                                        std::to_string(DATE(6, 30, 2025).day_number()), "2", "C-8", "0"}));
}

// 10950 days from 1 Mar 2000 lead to 22 Feb 2030, a week short of the calendar anniversary because
// of the seven leap days from 2004 to 2028. Cancelling the form also covers the message.
TEST_F(ContractCheckTest, AnIndefiniteTypeOffersThirtyYearsOf365Days) {
  EMP.TP_CONTR = "IND";
  EMP.F_ANTIGUEDAD = DATE(3, 1, 2000);
  ScriptedDisplay d;
  d.In("Contrato de Trabajo").Expect("?ECNC:F_VCMT_CONTR", "22.02.2030").Press("?Cancel");
  d.AnswerMessage(ui::kButtonOk, "Contrato de Trabajo No Grabado IND 22.02.2030");
  O_CONTRATOS("R", 0, "IND", " ", Date(0));
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(d.messages().size(), 1u);
  EXPECT_EQ(d.messages()[0].caption, "Atencion");
  EXPECT_EQ(d.messages()[0].icon, ui::Icon::kQuestion);
}

// What the browse's values before the change decide, with no contract on file.
struct DecisionCase {
  // `type`, `state` and `expiry` are the values from before the change, compared with the
  // unchanged EMP row of SetUp. `form` tells whether the contract form must open.
  const char* name;
  int request;
  const char* type;
  const char* state;
  Date expiry;
  bool form;
};

// Each form is cancelled, so no contract is stored and the next case again starts with none on
// file.
TEST_F(ContractCheckTest, TheBrowseValuesDecideWhetherAContractIsDue) {
  const DecisionCase cases[] = {
      {"nothing changed", kChangeRecord, "FIJ", " ", DATE(12, 31, 2025), false},
      {"the type changed", kChangeRecord, "IND", " ", DATE(12, 31, 2025), true},
      {"the state changed on a change", kChangeRecord, "FIJ", "R", DATE(12, 31, 2025), true},
      {"the state alone does not count on an insert", kInsertRecord, "FIJ", "R", DATE(12, 31, 2025), false},
      {"the expiry changed", kChangeRecord, "FIJ", " ", DATE(6, 30, 2025), true},
      {"no expiry before", kChangeRecord, "FIJ", " ", Date(0), false},
  };
  for (const DecisionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // FormCalls adds up over the whole test, so each case is judged by the difference from this
    // count.
    std::size_t before = FormCalls().size();
    ScriptedDisplay d;
    if (c.form) {
      d.In("Contrato de Trabajo").Press("?Cancel");
      // The text is the same in all cases, even where the earlier type was IND: type and date come
      // from EMP, not from the values passed in.
      d.AnswerMessage(ui::kButtonOk, "Contrato de Trabajo No Grabado FIJ 31.12.2025");
    }
    O_CONTRATOS("N", c.request, c.type, c.state, c.expiry);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(FormCalls().size() - before, c.form ? 1u : 0u);
  }
}

// Nothing changed, so no form is scripted, yet the trace opens because the refusal itself adds a
// line after the header.
TEST_F(ContractCheckTest, WithTheTraceOnTheDecisionIsWrittenAndOpened) {
  TraceOn();
  GLO.USUARIO = "ANA";
  // The trailing blanks are there to be removed: the expected line ends right after the name.
  GLO.EMPRESA = "Compañía Ñandú  ";
  ScriptedDisplay d;
  O_CONTRATOS("N", kChangeRecord, "FIJ", " ", DATE(12, 31, 2025));
  EXPECT_TRUE(d.Done()) << d.Remaining();
  std::string trace = Trace();
  EXPECT_NE(trace.find("Para la renovacion de Contratos Xper:BrwEMP "), std::string::npos) << trace;
  EXPECT_NE(trace.find("        El Usuario ANA De la Empresa Compañía Ñandú\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find("        in:llamado N IN:F_VCMT_CONTR 31.12.2025\n"), std::string::npos) << trace;
  // The offered date is still 0 and prints as blanks, and the blank states are trimmed to nothing.
  EXPECT_NE(trace.find(" NO HAY NUEVO CONTRATO Para el empleado 0001 F_VCMT_CONTR$            SAV0:F_VCMT_CONTR "
                       "31.12.2025 EMP:ESTADO  IN:ESTADO\n"),
            std::string::npos)
      << trace;
  ASSERT_EQ(d.opened_documents().size(), 1u);
  EXPECT_EQ(fs::path(d.opened_documents()[0]), folder_ / "RRU.TXT");
  EXPECT_EQ(CLIP(RenewalTraceFileName.str()), (folder_ / "RRU.TXT").string());
}

// The value 2 shows that the form receives the number itself; a switch reduced to on or off would
// arrive as "1".
TEST_F(ContractCheckTest, TheContractFormGetsTheTraceSwitchAsRead) {
  TraceOn("2");
  ScriptedDisplay d;
  d.In("Contrato de Trabajo").Press("?OK");
  O_CONTRATOS("R", 0, "FIJ", " ", EMP.F_VCMT_CONTR);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  auto calls = FormCalls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].args.back(), "2");
  EXPECT_EQ(d.opened_documents().size(), 1u);  // any value but 0 is on
}

// Two early ends with the trace on. The first matches employee, type and expiry exactly and
// explains itself in the trace; the second fails at CTB before any line is written.
TEST_F(ContractCheckTest, AnExistingContractOrAnUnknownTypeOpensNothing) {
  TraceOn();
  AddContract("FIJ", DATE(12, 31, 2025), "C-9", 0);
  {
    ScriptedDisplay d;
    O_CONTRATOS("R", 0, "FIJ", " ", DATE(12, 31, 2025));
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_NE(Trace().find(" EL CONTRATO YA EXISTE Para el empleado 0001 F_VCMT_CONTR$ 31.12.2025 EMP:TP_CONTR FIJ"),
              std::string::npos);
    EXPECT_EQ(d.opened_documents().size(), 1u);
  }
  {
    // Only EMP decides which type is looked up in CTB; the argument is changed along with it so
    // that the call stays consistent.
    EMP.TP_CONTR = "XXX";
    ScriptedDisplay d;
    O_CONTRATOS("R", 0, "XXX", " ", DATE(12, 31, 2025));
    EXPECT_TRUE(d.Done()) << d.Remaining();
    // Ended silently: the trace emptied as with the trace off.
    EXPECT_EQ(Trace(), "");
    EXPECT_TRUE(d.opened_documents().empty());
  }
  // Covers both checks above, since the calls are counted from the start of the test.
  EXPECT_TRUE(FormCalls().empty());
}

}  // namespace
}  // namespace kper
