// The last-salary update on a fresh database: which row is the latest, what
// it writes into the employee and agreement rows, what it logs, and what a
// failed write or a program stop in the middle leaves.
#include "history/o_fecultsal.h"

#include <gtest/gtest.h>

#include "history/testing/salary_fixture.h"
#include "platform/data/connection.h"
#include "platform/runtime/stop.h"
#include "platform/runtime/text.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using testing::CountRows;
using testing::RecordDifferences;
using testing::SecuritySetup;
using ui::ScriptedDisplay;

class FecUltSalTest : public testing::SalaryFixture {
 protected:
  void SetUp() override {
    SalaryFixture::SetUp();
    EMP.FACT_PREST = 30;
    EMP.JORNADA = "P";
    EMP.N_HRS_P = 4;
    ASSERT_EQ(EMP.Update(), 0) << EMP.FileError();
    // The employee form holds the four tables open when it calls the update.
    for (data::TableBuffer* t : std::initializer_list<data::TableBuffer*>{&EMP, &HSL, &EMPV, &EMPZ})
      ASSERT_EQ(t->Open(), 0) << t->label() << " " << t->FileError();
  }

  static void AddAgreement(const char* employee, const char* agreement, const char* state, int32_t cnshsl = 0) {
    EMPV.Clear();
    EMPV.EMPLEADO = employee;
    EMPV.CONVENIO = agreement;
    EMPV.ESTADO = state;
    EMPV.CARGO = "DOCENTE";
    EMPV.CNSHSL = cnshsl;
    EMPV.USUARIO = "OTRO";
    ASSERT_EQ(EMPV.Insert(), 0) << EMPV.FileError();
  }
  // A detail row; answers its consecutive.
  static int32_t AddDetail(const char* employee, const char* agreement, const char* state) {
    EMPZ.Clear();
    EMPZ.EMPLEADO = employee;
    EMPZ.CONVENIO = agreement;
    EMPZ.ESTADO = state;
    EMPZ.USUARIO = "OTRO";
    EXPECT_EQ(EMPZ.Insert(), 0) << EMPZ.FileError();
    return EMPZ.CNSEMPZ;
  }
  static void ReadAgreement(const char* employee, const char* agreement) {
    EMPV.Clear();
    EMPV.EMPLEADO = employee;
    EMPV.CONVENIO = agreement;
    ASSERT_EQ(EMPV.TryFetch(EMPV.EMPVLLAVE), 0);
  }
  static void ReadDetail(int32_t cns) {
    EMPZ.Clear();
    EMPZ.CNSEMPZ = cns;
    ASSERT_EQ(EMPZ.TryFetch(EMPZ.EMPZLLAVE0), 0);
  }
  static void LogAll() {
    SecuritySetup()
        .TableSettings("EMP", "LOGEMP", ' ', ' ', ' ')
        .TableSettings("EMPV", "LOGEMPV", ' ', ' ', ' ')
        .TableSettings("EMPZ", "LOGEMPZ", ' ', ' ', ' ');
  }
};

TEST_F(FecUltSalTest, TheLatestRowByDateReachesTheEmployeeAndHisCurrentAgreementRows) {
  LogAll();
  int32_t latest = AddSalary(DATE(3, 1, 2024), 1500000);
  AddSalary(DATE(1, 1, 2023), 1000000);  // a later consecutive, an earlier date
  AddSalary(Date(0), 9);                  // no date: never the latest, however the database sorts it
  AddSalary(DATE(6, 1, 2025), 7, "0002");
  AddAgreement("0001", "CONV1", "");
  AddAgreement("0001", "CONV2", "r");   // ended, in lower case
  AddAgreement("0001", "CONV3", "R ");  // ended
  AddAgreement("0002", "CONV1", "");
  int32_t detail = AddDetail("0001", "CONV1", "");
  int32_t detail_ended = AddDetail("0001", "CONV1", "R");
  int32_t detail_of_ended = AddDetail("0001", "CONV3", "");
  int32_t detail_other = AddDetail("0002", "CONV1", "");
  std::string emp_before = EMP.Image();
  EMPV.Clear();
  ScriptedDisplay d;  // nothing may be shown

  O_FECULTSAL();

  EXPECT_TRUE(d.messages().empty());
  EXPECT_EQ(GLO.FILTRADO.str(), " SELECT * FROM HSL  WHERE  HSL.EMPLEADO = '0001' ORDER BY HSL.F_AUMENTO ");
  EXPECT_EQ(GLO.E_D.str(), "0001");
  EXPECT_EQ(HSL.CNSHSL, latest);  // the current row, as O_CNSHSL loaded it
  ReadEmployee();
  EXPECT_EQ(A_EMP.F_ULT_SALAR, DATE(3, 1, 2024));
  EXPECT_EQ(A_EMP.CNSHSL, latest);
  EXPECT_EQ(RecordDifferences(EMP, A_EMP), "");  // the buffer re-read

  ReadAgreement("0001", "CONV1");
  EXPECT_EQ(EMPV.SALARIO, 1500000);
  EXPECT_EQ(EMPV.CNSHSL, latest);
  EXPECT_EQ(EMPV.F_ULT_SALAR, DATE(3, 1, 2024));
  EXPECT_EQ(EMPV.FACT_PREST, 30);
  EXPECT_EQ(EMPV.JORNADA.str(), "P");
  EXPECT_EQ(EMPV.N_HRS_P, 4);
  EXPECT_EQ(EMPV.USUARIO.str(), "ADMIN");
  EXPECT_EQ(EMPV.F_ACTUALIZA, TODAY());
  EXPECT_EQ(EMPV.CARGO.str(), "DOCENTE");
  std::string empv_after = EMPV.Image();
  ReadDetail(detail);
  EXPECT_EQ(EMPZ.CNSEMPZ, detail);  // its own consecutive stays
  EXPECT_EQ(EMPZ.SALARIO, 1500000);
  EXPECT_EQ(EMPZ.CNSHSL, latest);
  EXPECT_EQ(EMPZ.USUARIO.str(), "ADMIN");
  EXPECT_EQ(EMPZ.N_HRS_P, 4);
  std::string empz_after = EMPZ.Image();
  for (const char* agreement : {"CONV2", "CONV3"}) {
    SCOPED_TRACE(agreement);
    ReadAgreement("0001", agreement);
    EXPECT_EQ(EMPV.SALARIO, 0);
  }
  ReadAgreement("0002", "CONV1");
  EXPECT_EQ(EMPV.SALARIO, 0);
  for (int32_t untouched : {detail_ended, detail_of_ended, detail_other}) {
    ReadDetail(untouched);
    EXPECT_EQ(EMPZ.SALARIO, 0);
    EXPECT_EQ(EMPZ.USUARIO.str(), "OTRO");
  }

  auto log = Log();
  ASSERT_EQ(log.size(), 6u);
  const struct {
    int action;
    const char* table;
  } expected[] = {{9, "EMP"}, {2, "EMP"}, {9, "EMPV"}, {2, "EMPV"}, {9, "EMPZ"}, {2, "EMPZ"}};  // kept upper case
  for (std::size_t i = 0; i < log.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(log[i].action, expected[i].action);
    EXPECT_EQ(log[i].table, expected[i].table);
    EXPECT_EQ(log[i].user, "ADMIN");
    EXPECT_EQ(log[i].image.size(), 750u);
  }
  EXPECT_EQ(CLIP(log[0].setting), "LOGEMP");
  EXPECT_EQ(log[0].image, emp_before.substr(0, 750));
  EXPECT_EQ(log[1].image, A_EMP.Image().substr(0, 750));
  EXPECT_EQ(log[3].image, Padded(empv_after, 750));  // a short record followed by blanks
  EXPECT_EQ(log[5].image, Padded(empz_after, 750));
}

TEST_F(FecUltSalTest, WithoutSalaryRowsNothingIsWrittenOrShown) {
  LogAll();
  AddSalary(DATE(3, 1, 2024), 1500000, "0002");
  AddAgreement("0001", "CONV1", "");
  ScriptedDisplay d;
  O_FECULTSAL();
  EXPECT_TRUE(d.messages().empty());
  EXPECT_TRUE(GLO.E_D.IsBlank());
  ReadEmployee();
  EXPECT_EQ(A_EMP.CNSHSL, 0);
  ReadAgreement("0001", "CONV1");
  EXPECT_EQ(EMPV.USUARIO.str(), "OTRO");
  EXPECT_TRUE(Log().empty());
}

TEST_F(FecUltSalTest, WhenAlreadyCurrentTheEmployeeIsNotLoggedButChangedAgreementRowsAre) {
  AddSalary(DATE(3, 1, 2024), 1500000);
  AddAgreement("0001", "CONV1", "");
  O_FECULTSAL();
  LogAll();
  GLO.USUARIO = "ANA";  // the agreement row's stamp changes, the employee row does not
  GLO.E_D = "";
  ScriptedDisplay d;
  O_FECULTSAL();
  EXPECT_EQ(GLO.E_D.str(), "0001");
  auto log = Log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].table, "EMPV");
  EXPECT_EQ(log[1].user, "ANA");
  ReadAgreement("0001", "CONV1");
  EXPECT_EQ(EMPV.USUARIO.str(), "ANA");
}

TEST_F(FecUltSalTest, AnAgreementRowThatCannotBeWrittenIsToldAndTheRestIsKept) {
  int32_t latest = AddSalary(DATE(3, 1, 2024), 1500000);
  AddAgreement("0001", "CONV1", "", 9001);
  AddAgreement("0001", "CONV4", "", 9002);
  int32_t detail1 = AddDetail("0001", "CONV1", "");
  int32_t detail4 = AddDetail("0001", "CONV4", "");
  // Two current rows may not name the same salary row here: the second write fails.
  ASSERT_TRUE(data::Connection::Main().Execute("CREATE UNIQUE INDEX EMPV_ONE_SALARY ON EMPV (EMPLEADO, CNSHSL)"));
  ScriptedDisplay d;
  d.AnswerMessage(ui::kButtonOk, " tabla EMPV ");
  O_FECULTSAL();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(d.messages().size(), 1u);
  EXPECT_EQ(d.messages()[0].caption, "Revise ERROR ACTUALIZANDO SALARIO DE LOS CONVENIOS");
  EXPECT_EQ(d.messages()[0].text, " tabla EMPV Creates Duplicate Key - 40 - EMPV");
  ReadEmployee();
  EXPECT_EQ(A_EMP.CNSHSL, latest);  // committed with the row that was written
  int written = 0;
  for (auto [agreement, detail] : {std::pair{"CONV1", detail1}, std::pair{"CONV4", detail4}}) {
    ReadAgreement("0001", agreement);
    bool updated = EMPV.CNSHSL == latest;
    written += updated;
    ReadDetail(detail);
    EXPECT_EQ(EMPZ.CNSHSL == latest, updated) << agreement;  // a failed row's details stay as they were
  }
  EXPECT_EQ(written, 1);
}

TEST_F(FecUltSalTest, AnEmployeeRowThatCannotBeWrittenEndsTheUpdate) {
  AddSalary(DATE(3, 1, 2024), 1500000);
  AddAgreement("0001", "CONV1", "");
  // Another clerk deleted the employee after the form read him.
  ASSERT_TRUE(data::Connection::Main().Execute("DELETE FROM EMP WHERE EMPLEADO = '0001'"));
  ScriptedDisplay d;
  d.AnswerMessage(ui::kButtonOk, "ERROR ACTUALIZANDO FECHA DE ULTIMO SALARIO EN EL EMP ");
  O_FECULTSAL();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(d.messages().size(), 1u);
  EXPECT_EQ(d.messages()[0].text, "ERROR ACTUALIZANDO FECHA DE ULTIMO SALARIO EN EL EMP Record Changed By Another User - 89 - EMP");
  EXPECT_EQ(d.messages()[0].caption, "Revise");
  EXPECT_TRUE(GLO.E_D.IsBlank());
  ReadAgreement("0001", "CONV1");
  EXPECT_EQ(EMPV.SALARIO, 0);
}

TEST_F(FecUltSalTest, AStopInTheMiddleLeavesTheEmployeeAndTheAgreementRowsAsTheyWere) {
  LogAll();
  AddSalary(DATE(3, 1, 2024), 1500000);
  AddAgreement("0001", "CONV1", "");
  // The detail rows' table is gone: their statement is refused after the
  // employee row and the agreement row were written.
  ASSERT_TRUE(data::Connection::Main().Execute("DROP TABLE EMPZ"));
  ScriptedDisplay d;
  d.AnswerStop(true);
  bool stopped = false;
  try {
    O_FECULTSAL();
  } catch (const ProgramStop&) {
    stopped = true;
  }
  ClearStopping();
  ASSERT_TRUE(stopped);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  const std::string statement =
      " SELECT * FROM EMPZ  WHERE  EMPZ.EMPLEADO  = '0001' AND  EMPZ.CONVENIO  = 'CONV1' AND  EMPZ.ESTADO   <> 'R'";
  EXPECT_EQ(d.Clipboard(), statement);
  ASSERT_EQ(d.stops().size(), 1u);
  EXPECT_EQ(d.stops()[0].rfind("File System Error EMPZ ", 0), 0u) << d.stops()[0];
  EXPECT_EQ(d.stops()[0].substr(d.stops()[0].size() - statement.size() - 1), " " + statement);
  ReadEmployee();
  EXPECT_EQ(A_EMP.CNSHSL, 0);
  EXPECT_EQ(A_EMP.F_ULT_SALAR, Date(0));
  ReadAgreement("0001", "CONV1");
  EXPECT_EQ(EMPV.SALARIO, 0);
  EXPECT_EQ(EMPV.USUARIO.str(), "OTRO");
  EXPECT_TRUE(Log().empty());
}

}  // namespace
}  // namespace kper
