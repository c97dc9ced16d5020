// The operations with novelties of the affiliation browse, driven as the clerk
// drives them, on a fresh database: the affiliation form with its novelty and
// audit log, the novelty-date window of a transfer and a company retirement,
// and what a refused write leaves (nothing).
#include "social_security/xper_frmese.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frame/testing/audit_pair.h"
#include "platform/classlib/globals.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/stop.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/suite/tables/emx.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"
#include "social_security/testing/novelty_fixture.h"
#include "social_security/xper_brwese.h"
#include "social_security/xper_fecha.h"

namespace kper {
namespace {

using testing::AuditEntries;
using testing::CountRows;
using testing::LoggedImage;
using testing::SecuritySetup;
using ui::ScriptedDisplay;
using Rows = std::vector<std::string>;

constexpr const char* kBrowse = "Empleado por Entidad Administradora";
constexpr const char* kForm = "Registro de Empleados en Seguridad Social";
constexpr const char* kDateWindow = "Fecha";
constexpr const char* kCombinations = "Administradoras, Sucursales y Servicios";

class FrmEseTest : public testing::NoveltyFixture {
 protected:
  void SetUp() override {
    NoveltyFixture::SetUp();
    StorePeriod("2025", "03");
    // The suite's user names the novelty's rows and log; the security user the affiliation's log.
    GLO.USUARIO = "NOMINA1";
  }
  static void RunBrowse() {
    GLOBALREQUEST = 0;
    XPER_BRWESE();
  }
  static void LogAffiliations() { SecuritySetup().TableSettings("ESE", "LOGESE", ' ', ' ', ' '); }
  static void Exec(const std::string& sql) { ASSERT_TRUE(data::Connection::Main().Execute(sql)) << sql; }
  // A second health administrator to transfer to, with one branch.
  static void AddHealthAdministrator() {
    ESS.Clear();
    ESS.EMP_SS = "03";
    ESS.DESCRIPCION = "EPS Tres";
    ASSERT_EQ(ESS.Insert(), 0) << ESS.FileError();
    ESV.Clear();
    ESV.EMP_SS = "03";
    ESV.SUCURSAL = "05";
    ESV.SERVICIO = "01";
    ASSERT_EQ(ESV.Insert(), 0) << ESV.FileError();
  }
  // The employee's affiliations as stored: administrator/branch/service/state/centre, by service.
  static Rows Affiliations() {
    Rows rows;
    EXPECT_EQ(ESE.SQL("SELECT * FROM ESE ORDER BY SERVICIO"), 0) << ESE.FileError();
    while (ESE.Next() == 0)
      rows.push_back(CLIP(ESE.EMP_SS.str()) + "/" + CLIP(ESE.SUCURSAL.str()) + "/" + CLIP(ESE.SERVICIO.str()) + "/" +
                     (ESE.ESTADO.IsBlank() ? " " : ESE.ESTADO.str()) + "/" + CLIP(ESE.CODIGO_CT.str()));
    return rows;
  }
  static std::vector<std::string> LogOrder() {
    std::vector<std::string> out;
    for (const auto& e : AuditEntries()) out.push_back(e.table + " " + std::to_string(e.action) + " " + e.user);
    return out;
  }
};

// An enrolment: the affiliation and its novelty for the days left in the
// period, with the employee's snapshot; the novelty's log pair (the suite's
// user) comes before the affiliation's (the security user).
TEST_F(FrmEseTest, AnEnrolmentWritesItsNoveltyAndLogsItBeforeTheAffiliation) {
  LogAffiliations();
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Insert:3");
  d.In(kForm)
      .Expect("?ESE:F_VIGENCIA", "01.03.2025")  // the period's start, after the seniority date
      .Expect("?ESE:SAL_REP", "3,000,000.00")
      .Type("?ESE:EMP_SS", "07");
  d.In(kCombinations).ChooseRow("?Browse:1", 2).Press("?Select");
  d.In(kForm)
      .Expect("?ESE:SERVICIO", "03")
      .Expect("?ESE:CODIGO_CT", "11")
      .ExpectState("?ESE:CODIGO_CT", "required")
      .Type("?ESE:F_VIGENCIA", "20.03.2025")
      .Press("?OK");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(Affiliations(), (Rows{"07/11/03/ /11"}));
  EXPECT_EQ(Novelties(), (Rows{"ING 2025/03 20.03.2025 12 3000000 3000000 07/11/03 11"}));
  EXPECT_EQ(NVS.DOCTO_IDENT.str() + "/" + NVS.REL_LABORAL.str() + "/" + NVS.USUARIO.str() + "/" +
                std::to_string(NVS.IDPERIODO.value()) + "/" + NVS.TIPO_PLANILLA.str(),
            "79123456/ORDINARIA/NOMINA1/3/I");
  EXPECT_EQ(LogOrder(), (Rows{"NVS 9 NOMINA1", "NVS 1 NOMINA1", "ESE 9 ADMIN", "ESE 1 ADMIN"}));
  const auto log = AuditEntries();
  EXPECT_EQ(log[0].image, LoggedImage(NVS.Image()));
  EXPECT_EQ(log[1].image, LoggedImage(NVS.Image()));
  ASSERT_TRUE(FetchAffiliation("03"));
  ESE.ESTADO = " ";  // as the form stored it: one blank
  EXPECT_TRUE(testing::AuditPairIs("ESE", kInsertRecord, "", ESE.Image()));
}

// A salary change reports the salary before it, from the period's start to
// the change; the validity date is checked against the period, a 31st as the
// 30th, before anything is written.
TEST_F(FrmEseTest, ASalaryChangeReportsTheFormerSalaryAndTheDateIsChecked) {
  AddAffiliation("01", "01", "11");
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Change:3");
  d.In(kForm)
      .ExpectState("?ESE:EMP_SS", "disabled")
      .Type("?ESE:SAL_REP", "3500000")
      .Type("?ESE:SAL_REP", "3600000")
      .Expect("?ESE:SAL_ANT", "3,000,000.00")
      .Type("?ESE:F_VIGENCIA", "28.02.2025");
  d.AnswerMessage(ui::kButtonOk, "Fecha de vigencia menor al periodo");
  d.In(kForm).Type("?ESE:F_VIGENCIA", "31.05.2025");
  d.AnswerMessage(ui::kButtonOk, "Fecha de vigencia mayor 30.05.2025 al periodo 31.03.2025");
  d.In(kForm).Type("?ESE:F_VIGENCIA", "15.03.2025").Press("?OK");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(d.messages()[0].caption, "");
  EXPECT_EQ(d.messages()[1].caption, "atenciom");
  EXPECT_EQ(d.messages()[1].icon, ui::Icon::kQuestion);
  EXPECT_EQ(Novelties(), (Rows{"VSP 2025/03 15.03.2025 14 3000000 3000000 01/11/01 "}));
  ASSERT_TRUE(FetchAffiliation("01"));
  EXPECT_EQ(ESE.SAL_REP.value(), 3600000);
  EXPECT_EQ(ESE.SAL_ANT.value(), 3000000);
}

// A deletion writes no novelty and no novelty log; the affiliation's pair carries action 3.
TEST_F(FrmEseTest, ADeletionWritesNoNovelty) {
  LogAffiliations();
  AddAffiliation("01", "01", "11");
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Delete:3");
  d.AnswerMessage(ui::kButtonYes, "¿Está seguro de borrar el registro?");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("ESE"), 0);
  EXPECT_EQ(CountRows("NVS"), 0);
  EXPECT_EQ(LogOrder(), (Rows{"ESE 9 ADMIN", "ESE 3 ADMIN"}));
}

// A work-centre change keeps the salary locked; to the same centre in other
// letters it writes the affiliation and says no novelty was generated; to
// another centre it reports the novelty, logged as a change.
TEST_F(FrmEseTest, AWorkCentreChangeReportsOnlyAnotherCentre) {
  LogAffiliations();
  AddAffiliation("03", "07", "11", " ", "11-r3");
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Button13");
  d.In(kForm)
      .ExpectState("?ESE:SAL_REP", "disabled")
      .ExpectState("?ESE:SAL_FIJO", "disabled")
      .ExpectState("?ESE:SAL_INT", "disabled")
      .ExpectState("?ESE:F_VIGENCIA", "enabled")
      .Type("?ESE:F_VIGENCIA", "28.02.2025")  // any date: no check
      .Press("?CallLookup:2");
  d.In("Centros de Trabajo").ChooseRow("?Browse:1", 3).Press("?Select");
  d.In(kForm).Expect("?ESE:CODIGO_CT", "11-R3").Press("?OK");
  d.AnswerMessage(ui::kButtonOk, "No cambio de Centro de Trabajo");
  d.In(kBrowse).Press("?Button13");
  d.In(kForm).Type("?ESE:CODIGO_CT", "11").Type("?ESE:F_VIGENCIA", "01.03.2025").Press("?OK");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(d.messages()[0].caption, "Novedad No generada");
  EXPECT_EQ(Affiliations(), (Rows{"07/11/03/ /11"}));
  EXPECT_EQ(Novelties(), (Rows{"VCT 2025/03 01.03.2025 31 3000000 3000000 07/11/03 11"}));
  EXPECT_EQ(LogOrder(), (Rows{"ESE 9 ADMIN", "ESE 2 ADMIN", "NVS 9 NOMINA1", "NVS 2 NOMINA1", "ESE 9 ADMIN",
                              "ESE 2 ADMIN"}));
}

// A transfer: the date window proposes the period's last day and changes
// nothing; the new administrator's form proposes the month after; saving it
// ends the old affiliation with its transfer-out novelty and additional
// periods, from the old row, and reports the transfer-in.
TEST_F(FrmEseTest, ATransferEndsTheOldAffiliationWhenTheNewOneIsSaved) {
  AddHealthAdministrator();
  AddAffiliation("01", "01", "11");
  Exec("UPDATE ESE SET NPRDMAS = '2'");
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Button7");
  d.In(kDateWindow)
      .Expect("?LOC:NOVEDAD", "Traslado")
      .Expect("?GLO:FECHA", "31.03.2025")
      .Type("?GLO:FECHA", "20.03.2025")
      .Press("?Button1");
  d.In(kForm)
      .Check([](ui::Window&) {
        EXPECT_EQ(CountRows("ESE WHERE EMP_SS = '01'"), 1);
        EXPECT_EQ(CountRows("NVS"), 0);
      })
      .Expect("?ESE:F_VIGENCIA", "01.04.2025")  // after the period: a transfer takes it
      .Type("?ESE:EMP_SS", "03");
  d.In(kCombinations).ChooseRow("?Browse:1", 1).Press("?Select");
  d.In(kForm).Expect("?ESE:SUCURSAL", "05").Press("?OK");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(Affiliations(), (Rows{"03/05/01/ /"}));
  EXPECT_EQ(Novelties(), (Rows{"TAE 2025/03 20.03.2025 20 3000000 3000000 01/11/01 ",
                               "VSP 2025/03 30.03.2025 30 3000000 3000000 01/11/01 ",
                               "VSP 2025/04 30.04.2025 30 3000000 3000000 01/11/01 ",
                               "TDE 2025/04 01.04.2025 30 3000000 3000000 03/05/01 "}));
  EXPECT_TRUE(TIPO_NOVEDAD.IsBlank());
  EXPECT_EQ(WaitingTransfer(), nullptr);
}

// Cancelling the new administrator's form leaves the old affiliation as it
// was and writes no novelty.
TEST_F(FrmEseTest, ACancelledTransferChangesNothing) {
  AddHealthAdministrator();
  AddAffiliation("01", "01", "11");
  const Rows before = Affiliations();
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Button7");
  d.In(kDateWindow).Press("?Button1");
  d.In(kForm).Type("?ESE:EMP_SS", "03");
  d.In(kCombinations).ChooseRow("?Browse:1", 1).Press("?Select");
  d.In(kForm).Press("?Cancel");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(Affiliations(), before);
  EXPECT_EQ(CountRows("NVS"), 0);
  EXPECT_TRUE(TIPO_NOVEDAD.IsBlank());
  EXPECT_EQ(WaitingTransfer(), nullptr);
}

// A company retirement proposes the period's first day and retires the
// affiliation; with "liq:MnjAlias" "N" and a derived employee of the same
// person still in the service, it writes no novelty; without one it does.
TEST_F(FrmEseTest, ACompanyRetirementIsHeldBackWhileARelatedCodeHoldsTheService) {
  AddAffiliation("01", "01", "11");
  AddAffiliation("02", "02", "11");
  (void)LEERVSV("liq:MnjAlias", 0, "Manejo de Alias", "Alfanumerica", "");
  Exec("UPDATE VSV SET VALOR = 'N' WHERE VARIABLE = 'liq:MnjAlias'");
  A_EMP.Clear();
  A_EMP.EMPLEADO = "0001NQ1";
  A_EMP.IDEMPLEADOOR = "0001";
  ASSERT_EQ(A_EMP.Insert(), 0) << A_EMP.FileError();
  EMX.Clear();
  EMX.EMPLEADO = "0001";
  EMX.IDEMPLEADO = "0001NQ1";
  EMX.TIPO_REL = "N";
  EMX.RELACION = "Q 1";
  EMX.ESTADO = " ";
  ASSERT_EQ(EMX.Insert(), 0) << EMX.FileError();
  Exec("INSERT INTO ESE (EMP_SS, SUCURSAL, SERVICIO, EMPLEADO, ESTADO, SAL_REP) VALUES ('01', '11', '01', '0001NQ1', "
       "' ', 0)");
  ScriptedDisplay d;
  d.In(kBrowse).ChooseRow("?Browse:1", 1).Press("?Button8");
  d.In(kDateWindow).Expect("?LOC:NOVEDAD", "Retiro").Expect("?GLO:FECHA", "01.03.2025").Type("?GLO:FECHA",
                                                                                             "20.03.2025");
  d.In(kDateWindow).Press("?Button1");
  d.In(kBrowse).ChooseRow("?Browse:1", 2).Press("?Button8");
  d.In(kDateWindow).Type("?GLO:FECHA", "20.03.2025").Press("?Button1");
  d.In(kBrowse).Press("?Close");
  RunBrowse();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(CountRows("ESE WHERE EMPLEADO = '0001' AND ESTADO = 'R'"), 2);
  EXPECT_EQ(Novelties(), (Rows{"RET 2025/03 20.03.2025 20 3000000 3000000 02/11/02 "}));
}

// "Aceptar" for a work-centre change does nothing: the window waits for "Cancelar".
TEST_F(FrmEseTest, TheDateWindowAppliesNothingForAWorkCentreChange) {
  AddAffiliation("03", "07", "11", " ", "11");
  ASSERT_TRUE(FetchAffiliation("03"));
  CAT.Clear();
  CAT.TIPO_PLANILLA = "I";
  CAT.ANO = "2025";
  CAT.MES = "03";
  ASSERT_EQ(CAT.TryFetch(CAT.CATLLAVE), 0);
  TIPO_NOVEDAD = "C";
  ScriptedDisplay d;
  d.In(kDateWindow).Expect("?LOC:NOVEDAD", "Cambio Centro de Trabajo").Press("?Button1").Press("?Close");
  XPER_FECHA();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_TRUE(TIPO_NOVEDAD.IsBlank());
  EXPECT_EQ(CountRows("NVS"), 0);
  EXPECT_EQ(Affiliations(), (Rows{"07/11/03/ /11"}));
}

// Every cascade is all or nothing: one write refused by the database stops
// the program (the affiliation's own write says why and keeps the form open),
// and whether the clerk ends it or carries on (and then cancels), the
// affiliations, the novelties and the log are as before.
TEST_F(FrmEseTest, ARefusedWriteInAnyCascadeLeavesNothingHalfDone) {
  enum class Answer { kEnd, kCarryOn, kMessage };
  // What the clerk answers once the write was refused, and how he leaves the window he is in.
  auto refused = [](ScriptedDisplay& d, Answer a, const char* window, const char* cancel) {
    if (a == Answer::kMessage)
      d.AnswerMessage(ui::kButtonOk);
    else
      d.AnswerStop(a == Answer::kEnd);
    if (a != Answer::kEnd) d.In(window).Press(cancel);
  };
  using Script = std::function<void(ScriptedDisplay&, Answer)>;
  const Script enrol = [&](ScriptedDisplay& d, Answer a) {
    d.In(kBrowse).Press("?Insert:3");
    d.In(kForm).Type("?ESE:EMP_SS", "02");
    d.In(kCombinations).ChooseRow("?Browse:1", 1).Press("?Select");
    d.In(kForm).Press("?OK");
    refused(d, a, kForm, "?Cancel");
  };
  const Script change_salary = [&](ScriptedDisplay& d, Answer a) {
    d.In(kBrowse).ChooseRow("?Browse:1", 1).Press("?Change:3");
    d.In(kForm).Type("?ESE:SAL_REP", "3500000").Type("?ESE:F_VIGENCIA", "15.03.2025").Press("?OK");
    refused(d, a, kForm, "?Cancel");
  };
  const Script change_centre = [&](ScriptedDisplay& d, Answer a) {
    d.In(kBrowse).ChooseRow("?Browse:1", 2).Press("?Button13");
    d.In(kForm).Type("?ESE:CODIGO_CT", "05").Press("?OK");
    refused(d, a, kForm, "?Cancel");
  };
  const Script transfer = [&](ScriptedDisplay& d, Answer a) {
    d.In(kBrowse).ChooseRow("?Browse:1", 1).Press("?Button7");
    d.In(kDateWindow).Press("?Button1");
    d.In(kForm).Type("?ESE:EMP_SS", "03");
    d.In(kCombinations).ChooseRow("?Browse:1", 1).Press("?Select");
    d.In(kForm).Press("?OK");
    refused(d, a, kForm, "?Cancel");
  };
  const Script retire = [&](ScriptedDisplay& d, Answer a) {
    d.In(kBrowse).ChooseRow("?Browse:1", 1).Press("?Button8");
    d.In(kDateWindow).Press("?Button1");
    refused(d, a, kDateWindow, "?Close");
  };
  const struct {
    const char* name;
    const char *operation, *table, *when;
    Script script;
    bool stops;  // false: the form tells why instead
  } cases[] = {
      {"the enrolment's novelty", "INSERT", "NVS", "NEW.COD_NOVEDAD = 'ING'", enrol, true},
      {"the salary change's novelty", "INSERT", "NVS", "NEW.COD_NOVEDAD = 'VSP'", change_salary, true},
      {"the work-centre change's novelty", "INSERT", "NVS", "NEW.COD_NOVEDAD = 'VCT'", change_centre, true},
      {"a transfer's transfer-in, the last write", "INSERT", "NVS", "NEW.COD_NOVEDAD = 'TDE'", transfer, true},
      {"an additional period of a transfer out", "INSERT", "NVS", "NEW.COD_NOVEDAD = 'VSP'", transfer, true},
      {"the old affiliation's deletion", "DELETE", "ESE", "OLD.EMP_SS = '01'", transfer, true},
      {"the new administrator's affiliation, after the old one ended", "INSERT", "ESE", "NEW.EMP_SS = '03'",
       transfer, false},
      {"a company retirement's additional period", "INSERT", "NVS", "NEW.MES = '04'", retire, true},
      {"the retired affiliation's write", "UPDATE", "ESE", "NEW.ESTADO = 'R'", retire, true},
  };
  AddHealthAdministrator();
  LogAffiliations();
  for (const auto& c : cases) {
    for (Answer a : c.stops ? std::vector<Answer>{Answer::kEnd, Answer::kCarryOn} : std::vector<Answer>{Answer::kMessage}) {
      SCOPED_TRACE(std::string(c.name) + (a == Answer::kEnd ? ", the program ended" : ", carried on"));
      Exec("DELETE FROM ESE");
      AddAffiliation("01", "01", "11");
      AddAffiliation("03", "07", "11", " ", "11");
      Exec("UPDATE ESE SET NPRDMAS = '2'");
      const Rows before = Affiliations();
      RefuseWrites(c.operation, c.table, c.when);
      TIPO_NOVEDAD = " ";
      ScriptedDisplay d;
      c.script(d, a);
      if (a != Answer::kEnd) d.In(kBrowse).Press("?Close");
      bool ended = false;
      try {
        RunBrowse();
      } catch (const ProgramStop&) {
        ended = true;
      }
      ClearStopping();
      EXPECT_EQ(ended, a == Answer::kEnd);
      EXPECT_TRUE(d.Done()) << d.Remaining();
      if (c.stops) {
        ASSERT_EQ(d.stops().size(), 1u);
        EXPECT_EQ(d.stops()[0].rfind(std::string("ERROR 90 ") + c.table, 0), 0u) << d.stops()[0];
      } else {
        EXPECT_TRUE(d.stops().empty());
      }
      EXPECT_EQ(Affiliations(), before);
      EXPECT_EQ(CountRows("NVS"), 0);
      EXPECT_EQ(CountRows("KVFLOG"), 0);
      EXPECT_EQ(WaitingTransfer(), nullptr);
      AllowWrites(c.table);
    }
  }
}

}  // namespace
}  // namespace kper
