// The post-update sequence and the third party, on an EMP buffer the test
// sets up as the employee form would leave it, through the scripted display.
#include "register/employee_post_update.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/classlib/globals.h"
#include "platform/data/schema.h"
#include "platform/data/testing/test_database.h"
#include "platform/runtime/ini_file.h"
#include "platform/runtime/paths.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/all.h"
#include "platform/suite/tables/un_impotercgene.h"
#include "platform/ui/scripted_display.h"
#include "register/third_party.h"

namespace kper {
namespace {

namespace fs = std::filesystem;
using testing::SecuritySetup;
using ui::ScriptedDisplay;

// Plays the browse window: state_ is its update state, and each test fills the global EMP buffer,
// sets GLOBALRESPONSE and calls AfterEmployeeUpdate, or calls the third-party step directly. The
// scripted display stands in for the clerk and has to be set up before the call that opens a
// window.
class PostUpdateTest : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    // Globals outlive a test, so they are reset before this one sets its user.
    ResetGlobals();
    folder_ = fs::temp_directory_path() / ("kper-post-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    SetDataFolder(folder_);
    // The list of sibling calls still holds those of earlier tests; Calls counts from this mark
    // on.
    calls_before_ = SiblingWindowCalls().size();
    SecuritySetup().User("ANA", "G1");
    GLO.USUARIO = "ANA";
    // The contract type that Employee assigns, so that the contract check finds it in its
    // catalogue.
    CTB.Clear();
    CTB.TP_CONTR = "FIJ";
    CTB.VENCE = "S";
    ASSERT_EQ(CTB.Insert(), 0);
    LoadDimensionNameQueue(state_);
    ReadPostUpdateParameters(state_);
  }
  void TearDown() override {
    SetDataFolder("");
    fs::remove_all(folder_);
    DatabaseTest::TearDown();
  }
  // An employee as the form writes him: a salary, a contract, no enrolment.
  static void Employee(const char* code, const char* document) {
    // Fills the buffer only; the test inserts the row itself. The salary date and the positive
    // CNSHSL keep the missing-salary warning away, and CCOSTO and DIVISION give the dimension
    // reports an old value.
    EMP.Clear();
    EMP.EMPLEADO = code;
    EMP.APELLIDO = "PEÑA GÓMEZ";
    EMP.NOMBRE = "ANA MARÍA";
    EMP.DOCTO_IDENT = document;
    EMP.CLASE_DOCTO = "C";
    EMP.ESTADO = " ";
    EMP.TP_CONTR = "FIJ";
    EMP.F_ANTIGUEDAD = DATE(2, 1, 2024);
    EMP.F_VCMT_CONTR = DATE(1, 31, 2025);
    EMP.F_ULT_SALAR = DATE(2, 1, 2024);
    EMP.CNSHSL = 7;
    EMP.CCOSTO = "100";
    EMP.DIVISION = "NORTE";
    EMP.TIPO_CTA = "A";
  }
  // Enrols whoever is in EMP, so Employee comes first. State "R" keeps the row out of the active
  // count.
  static void Enrol(const char* service, const char* state) {
    ESE.Clear();
    ESE.EMPLEADO = EMP.EMPLEADO;
    ESE.SERVICIO = service;
    ESE.ESTADO = state;
    ASSERT_EQ(ESE.Insert(), 0);
  }
  // Writes the parameter whether or not its row exists. Values already copied into state_ change
  // only when ReadPostUpdateParameters runs again.
  static void Param(const char* key, const char* value) {
    VSV.Clear();
    VSV.VARIABLE = key;
    if (VSV.TryFetch(VSV.VSVLLAVE) == 0) {
      VSV.VALOR = value;
      ASSERT_EQ(VSV.Update(), 0);
      return;
    }
    VSV.VARIABLE = key;
    VSV.VALOR = value;
    ASSERT_EQ(VSV.Insert(), 0);
  }
  // The form's change: the copies taken, then the record as the clerk left it.
  void StartChange() {
    // Call it after Employee and before the edit: what EMP holds now becomes the old side of every
    // comparison.
    state_.request = kChangeRecord;
    ReadEmployeeLogFlag(state_, false);
  }
  void StartInsert() {
    // Clears EMP, so Employee must follow this call, the reverse of the order for a change.
    EMP.Clear();
    state_.request = kInsertRecord;
    ReadEmployeeLogFlag(state_, true);
  }
  std::vector<SiblingWindowCall> Calls(const std::string& name) const {
    std::vector<SiblingWindowCall> out;
    auto all = SiblingWindowCalls();
    for (std::size_t i = calls_before_; i < all.size(); ++i)
      if (all[i].name == name) out.push_back(all[i]);
    return out;
  }
  // The actions in the order of the log's key, which shows both that a pair was written and which
  // entry comes first.
  static std::vector<int> LogActions() {
    std::vector<int> out;
    KVFLOG.Set(KVFLOG.KVFLOGLLAVE);
    while (KVFLOG.Next() == 0) out.push_back(KVFLOG.ACCION);
    return out;
  }
  fs::path folder_;
  std::size_t calls_before_ = 0;
  EmployeeUpdateState state_;
};

TEST_F(PostUpdateTest, ACompletedInsertRunsTheWholeSequence) {
  // Gives EMP a log setting that is not blank; without it LogEmployeeUpdate would write no pair.
  SecuritySetup().TableSettings("EMP", "LOGEMP", ' ', ' ', ' ');
  // One of the three conditions of the agreement check; the insert and the default "S" of
  // "EmpXCont" are the others. No agreement is set up for "FIJ", hence the third message.
  GLO.IND_CONVENIO = 1;
  StartInsert();
  Employee("0001", "52123456");
  EMP.F_ULT_SALAR = Date(0);  // no salary yet
  ASSERT_EQ(EMP.Insert(), 0);
  ScriptedDisplay d;
  // The contract check opens this window for the new employee; accepting it leads to the single
  // KDCM:FRMECNC call expected below.
  d.In("Contrato de Trabajo").Press("?OK");
  d.AnswerMessage(ui::kButtonOk, "Empleado sin sueldo 0001");
  d.AnswerMessage(ui::kButtonOk, "Empleado sin matricula de seguridad social");
  d.AnswerMessage(ui::kButtonOk, "Empleado sin Contrato por Convenio");
  GLOBALRESPONSE = kRequestCompleted;
  AfterEmployeeUpdate(state_);
  // Done means that every scripted answer was used, so a message that failed to appear fails the
  // test too.
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(d.messages()[0].caption, " - Revise historia salarial");
  EXPECT_EQ(d.messages()[1].caption, " - Revise matriculas");
  EXPECT_EQ(d.messages()[2].caption, "Revise");

  EXPECT_EQ(LogActions(), (std::vector<int>{9, kInsertRecord}));
  PRO.Clear();
  PRO.CODIGO = "52123456";
  ASSERT_EQ(PRO.TryFetch(PRO.PROLLAVE), 0);
  EDCT.Clear();
  EDCT.DOCTO_IDENT = "52123456";
  EDCT.CLASE_DOCTO = "C";
  ASSERT_EQ(EDCT.TryFetch(EDCT.EDCTLLAVE), 0);
  EXPECT_EQ(EDCT.NRO_DOCUMENTO.str(), "52123456");
  EXPECT_EQ(Calls("KDCM:FRMECNC").size(), 1u);
  EXPECT_TRUE(Calls("KTB3:WINCHGDTRV").empty());  // no dimension is reported on an insert
}

TEST_F(PostUpdateTest, AChangeReportsEachChangedDimensionInListOrder) {
  Employee("0001", "52123456");
  ASSERT_EQ(EMP.Insert(), 0);
  Enrol("01", " ");
  Enrol("02", " ");
  Enrol("03", " ");
  StartChange();
  // Edited in the opposite order to the expected reports, which shows that the dimension list sets
  // the order and not the edits.
  EMP.DIVISION = "SUR";
  EMP.CCOSTO = "200";
  ScriptedDisplay d;  // type, state and expiry as before: no contract; three enrolments: no message
  GLOBALRESPONSE = kRequestCompleted;
  AfterEmployeeUpdate(state_);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  auto calls = Calls("KTB3:WINCHGDTRV");
  // DATE takes month, day, year: this is 1 February 2024, the seniority date that Employee sets.
  const std::string seniority = std::to_string(DATE(2, 1, 2024).day_number());
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].args, (SiblingArgs{"EMP", "0001", "PEÑA GÓMEZ ANA MARÍA", "Ccosto", "100", "200", seniority}));
  EXPECT_EQ(calls[1].args, (SiblingArgs{"EMP", "0001", "PEÑA GÓMEZ ANA MARÍA", "Division", "NORTE", "SUR", seniority}));
  EXPECT_TRUE(Calls("KDCM:FRMECNC").empty());
}

TEST_F(PostUpdateTest, NothingRunsWhenTheFormWasCancelledOrChangedNothing) {
  SecuritySetup().TableSettings("EMP", "LOGEMP", ' ', ' ', ' ');
  Employee("0001", "52123456");
  ASSERT_EQ(EMP.Insert(), 0);
  // One set of copies serves all three runs below, since AfterEmployeeUpdate leaves BeforeImage
  // alone.
  StartChange();
  // First completed without an edit, then cancelled without one; the edited but cancelled case
  // follows the loop.
  for (int response : {kRequestCompleted, kRequestCancelled}) {
    ScriptedDisplay d;  // no message: the script would fail on one
    GLOBALRESPONSE = response;
    AfterEmployeeUpdate(state_);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  EMP.CCOSTO = "900";  // changed, but cancelled
  {
    ScriptedDisplay d;
    GLOBALRESPONSE = kRequestCancelled;
    AfterEmployeeUpdate(state_);
  }
  // The log is switched on for this test, so an empty one shows that the sequence held back and
  // not that a setting was missing.
  EXPECT_TRUE(LogActions().empty());
  EXPECT_EQ(testing::CountRows("PRO"), 0);
  EXPECT_TRUE(Calls("KTB3:WINCHGDTRV").empty());
}

// The enrolment-count messages, by count and state.
struct EnrolmentCase {
  const char* state;
  // Rows entered with a blank state, the ones the check counts.
  int active;
  // Rows entered with state "R"; they must not alter the message.
  int retired;
  const char* message;  // "" none
};

TEST_F(PostUpdateTest, TheActiveEnrolmentCountDecidesTheMessage) {
  // Covers both sides of the expected three: 2 still warns, 3 is silent even beside a retired row,
  // and 4 counts as a repeat.
  const EnrolmentCase cases[] = {
      {" ", 0, 0, "Empleado sin matricula de seguridad social"},
      {" ", 1, 2, "Empleado posiblemente le falta alguna matricula de seguridad social"},
      {" ", 2, 0, "Empleado posiblemente le falta alguna matricula de seguridad social"},
      {" ", 3, 1, ""},
      {" ", 4, 0, "Empleado tiene alguna matricula de seguridad social repetida"},
      {"R", 0, 3, ""},
      {"R", 1, 2, "Empleado Retirado con alguna matricula de seguridad social activa"},
  };
  int n = 0;
  for (const EnrolmentCase& c : cases) {
    SCOPED_TRACE(std::string("state '") + c.state + "', " + std::to_string(c.active) + " active");
    // Each case gets an employee and a document of its own, E1 with DOCE1 and so on, so the
    // enrolments of one case never count in the next.
    std::string code = "E" + std::to_string(++n);
    Employee(code.c_str(), ("DOC" + code).c_str());
    EMP.ESTADO = c.state;
    ASSERT_EQ(EMP.Insert(), 0);
    const char* services[] = {"01", "02", "03", "04", "05", "06", "07"};
    // Runs on through both loops, so each row has its own service: 1 active and 2 retired take
    // "01", then "02" and "03". The largest case uses four of the seven.
    int s = 0;
    for (int i = 0; i < c.active; ++i) Enrol(services[s++], " ");
    for (int i = 0; i < c.retired; ++i) Enrol(services[s++], "R");
    StartChange();
    // Some edit is needed, or the sequence would end before it reaches the enrolment count.
    EMP.GRUPO = "G2";
    ScriptedDisplay d;
    if (*c.message) d.AnswerMessage(ui::kButtonOk, c.message);
    GLOBALRESPONSE = kRequestCompleted;
    AfterEmployeeUpdate(state_);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    if (*c.message) {
      EXPECT_EQ(d.messages().back().text, c.message);
      EXPECT_EQ(d.messages().back().icon, ui::Icon::kInformation);
    }
  }
}

TEST_F(PostUpdateTest, ReentryReviewSkipsTheContractCheckOnly) {
  Employee("0001", "52123456");
  ASSERT_EQ(EMP.Insert(), 0);
  Enrol("01", " ");
  Enrol("02", " ");
  Enrol("03", " ");
  // Lower case on purpose: the mode is compared in upper case.
  state_.mode = "c";
  StartChange();
  EMP.TP_CONTR = "FIJ";
  EMP.F_VCMT_CONTR = DATE(1, 31, 2026);  // would renew
  ScriptedDisplay d;
  GLOBALRESPONSE = kRequestCompleted;
  AfterEmployeeUpdate(state_);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_TRUE(Calls("KDCM:FRMECNC").empty());
  // The third-party row shows that the rest of the sequence still ran.
  EXPECT_EQ(testing::CountRows("PRO"), 1);
}

TEST_F(PostUpdateTest, TheExportRunsForACompletedInsertOnlyAndShowsItsResult) {
  Param("Kexp:NativaMCH", "6");
  // SetUp read the parameters before this value existed, so they are read again to bring
  // export_switch to 6.
  ReadPostUpdateParameters(state_);
  Employee("0001", "52123456");
  ASSERT_EQ(EMP.Insert(), 0);
  Enrol("01", " ");
  Enrol("02", " ");
  Enrol("03", " ");
  StartChange();
  EMP.GRUPO = "G2";
  {
    ScriptedDisplay d;  // a change exports nothing
    GLOBALRESPONSE = kRequestCompleted;
    AfterEmployeeUpdate(state_);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  // The result is a message box, never the program-stop window: a failure
  // with the error icon, a success as information; the checks follow it.
  auto insert = [this](const char* code, const char* document, const char* result, ui::Icon icon) {
    SCOPED_TRACE(code);
    StartInsert();
    Employee(code, document);
    ASSERT_EQ(EMP.Insert(), 0);
    ScriptedDisplay d;
    // Refusing the contract adds a message of its own ahead of the export's, which is why the
    // result is looked for at index 1.
    d.In("Contrato de Trabajo").Press("?Cancel");
    d.AnswerMessage(ui::kButtonOk, "Contrato de Trabajo No Grabado");
    d.AnswerMessage(ui::kButtonOk, result);
    d.AnswerMessage(ui::kButtonOk, "Empleado sin matricula de seguridad social");
    GLOBALRESPONSE = kRequestCompleted;
    AfterEmployeeUpdate(state_);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_TRUE(d.stops().empty());
    ASSERT_EQ(d.messages().size(), 3u);
    // The text arrives without its "|Ok" or "|Error" ending; that part only picks the icon.
    EXPECT_EQ(d.messages()[1].text, result);
    EXPECT_EQ(d.messages()[1].icon, icon);
  };
  // No connection is configured: the result says so, and the clerk carries on.
  insert("0002", "52999999", "Errores al Obtener String de Conexion a BD de PSL. Se Cancela Exportacion",
         ui::Icon::kHand);
  data::Connection outside;
  // A separate database plays the accounting side. It needs the UN_IMPOTERCGENE table and an entry
  // under PSL, COMPANIA in KVF.INI, where the export looks for its connection.
  std::string psl = testing::SecondDatabase("psl");
  ASSERT_TRUE(outside.Open(psl)) << outside.error().message;
  std::string error;
  ASSERT_TRUE(data::CreateTables(outside, {&UN_IMPOTERCGENE_Table::Info()}, &error)) << error;
  ASSERT_TRUE(PUTINI("PSL", "COMPANIA", psl, ".\\KVF.INI"));
  insert("0003", "52888888", "Proceso Terminado Satisfactoriamente", ui::Icon::kInformation);
  outside.Close();
}

// ---- the third party

TEST_F(PostUpdateTest, TheThirdPartyTakesTheEmployeeAsANaturalPerson) {
  // Calls the third-party step by itself, with no form, images or display involved.
  Employee("0001", "900123456");
  // A surname of several words is split at its first blank: "DE" and "LA CRUZ".
  EMP.APELLIDO = "DE LA CRUZ";
  EMP.NOMBRE = "JUAN";
  EMP.TIPO_CTA = " ";
  EMP.TELE_OFC = "6017654321 ext 12";
  UpsertThirdPartyForEmployee(kInsertRecord, "220501", "130505");
  // Cleared and fetched again, so that the checks see the stored row and not what the call left in
  // the buffer.
  PRO.Clear();
  PRO.CODIGO = "900123456";
  ASSERT_EQ(PRO.TryFetch(PRO.PROLLAVE), 0);
  EXPECT_EQ(PRO.NOMBRE.str(), "DE LA CRUZ JUAN");
  EXPECT_EQ(PRO.APELLIDO1.str(), "DE");
  EXPECT_EQ(PRO.APELLIDO2.str(), "LA CRUZ");
  EXPECT_EQ(PRO.NOMBRE1.str(), "JUAN");
  EXPECT_EQ(PRO.NOMBRE2.str(), "");
  EXPECT_EQ(PRO.NIT.str(), "900123456");
  // The Colombian check digit: the weighted sum of 900123456 is 586, which leaves 3 modulo 11, and
  // 11 - 3 = 8.
  EXPECT_EQ(PRO.DIGITO.str(), "8");
  EXPECT_EQ(PRO.TIPO_PERSONA.str(), "Natural");
  EXPECT_EQ(PRO.TIPO_CTA.str(), "D");  // anything but "A"
  EXPECT_EQ(PRO.TELE_OFC.str(), "6017654321");  // cut at its width
  EXPECT_EQ(PRO.TIPO_TERCERO.str(), "(Empleado,Cliente,Proveedor)");
  EXPECT_EQ(PRO.CXP.str(), "220501");
  EXPECT_EQ(PRO.CXC.str(), "130505");
  EXPECT_EQ(PRO.MARCA.str(), "S");
  EXPECT_EQ(PRO.USUARIO.str(), "ANA");
  EXPECT_EQ(PRO.F_ACTUALIZA, TODAY());
}

TEST_F(PostUpdateTest, ARewriteKeepsTheRowsOtherFieldsAndFollowsTheAlternateCodeRule) {
  // With this setting the alternate code comes from the employee's class, as the steps below show.
  Param("Kper:MnjCodAlt", "ce");
  Employee("0001", "52123456");
  EMP.CLASE_EMP = " ";
  UpsertThirdPartyForEmployee(kInsertRecord, "220501", "130505");
  PRO.Clear();
  PRO.CODIGO = "52123456";
  ASSERT_EQ(PRO.TryFetch(PRO.PROLLAVE), 0);
  EXPECT_EQ(PRO.COD_ALTERNO.str(), "");  // a blank class gives a new row none
  // Put in by hand, to see whether a rewrite with a blank class would wipe it.
  PRO.COD_ALTERNO = "VIEJO";
  ASSERT_EQ(PRO.Update(), 0);

  // A second employee with the same document rewrites the same row.
  Employee("0002", "52123456");
  EMP.NOMBRE = "LUISA";
  EMP.CLASE_EMP = " ";
  UpsertThirdPartyForEmployee(kChangeRecord, "220501", "130505");
  PRO.Clear();
  PRO.CODIGO = "52123456";
  ASSERT_EQ(PRO.TryFetch(PRO.PROLLAVE), 0);
  EXPECT_EQ(PRO.NOMBRE1.str(), "LUISA");
  EXPECT_EQ(PRO.COD_ALTERNO.str(), "VIEJO");  // kept
  EMP.CLASE_EMP = "OPERARIO";
  UpsertThirdPartyForEmployee(kChangeRecord, "220501", "130505");
  ASSERT_EQ(PRO.TryFetch(PRO.PROLLAVE), 0);
  EXPECT_EQ(PRO.COD_ALTERNO.str(), "OPERARIO");
  // Three writes for two employees still make one row, because the row goes by the document number
  // and not by the employee code.
  EXPECT_EQ(testing::CountRows("PRO"), 1);

  UpsertThirdPartyForEmployee(kDeleteRecord, "220501", "130505");  // nothing on a delete
  EMP.DOCTO_IDENT = "1010";  // a new document: a new row, the old one stays
  UpsertThirdPartyForEmployee(kChangeRecord, "220501", "130505");
  EXPECT_EQ(testing::CountRows("PRO"), 2);
}

}  // namespace
}  // namespace kper
