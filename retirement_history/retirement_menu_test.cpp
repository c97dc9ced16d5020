// The retirement history as the clerk reaches it, from the employee's
// complementary-data menu: a new row primed from the employee with his
// retirement data, saved with its audit pair, listed, and never deleted.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "frame/testing/audit_pair.h"
#include "platform/runtime/paths.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"
#include "register/xpre_mnudatos.h"
#include "retirement_history/testing/retirement_fixture.h"

namespace kper {
namespace {

using testing::AuditPairIs;
using testing::CountRows;
using ui::ScriptedDisplay;

// The script names each window by its title, so these strings must match the titles exactly.
constexpr const char* kMenu = "Datos Complementarios para Empleado";
constexpr const char* kBrowse = "Historia de retiros";
constexpr const char* kForm = "Registro de Historia de Retiro";

// The rows stored here supply the figures that the form and the saved record are checked against,
// so a change to a value below needs the matching expectation changed in the test.
class RetirementMenuTest : public testing::RetirementFixture {
 protected:
  void SetUp() override {
    RetirementFixture::SetUp();
    // A derived employee, affiliated to health (a retired affiliation counts
    // too), pension and risks, with a fund, a flight bonus, APV savings and
    // the PPG benefit; the PAI variable is missing.
    EMP.IDEMPLEADOOR = "0009";
    ASSERT_EQ(EMP.Update(), 0) << EMP.FileError();
    CurrentEmployee("0001");
    Put(SER, {{"SERVICIO", "01"}, {"CLASE", "S"}});
    // The class is in lower case on purpose: the form must still show AFP07 and service 02 as the
    // pension entry.
    Put(SER, {{"SERVICIO", "02"}, {"CLASE", "p"}});
    Put(SER, {{"SERVICIO", "03"}, {"CLASE", "R"}});
    Put(SER, {{"SERVICIO", "04"}, {"CLASE", "S"}});
    Put(ESE, {{"EMPLEADO", "0001"}, {"SERVICIO", "01"}, {"EMP_SS", "EPS01"}, {"SUCURSAL", "BOG"}, {"ESTADO", "R"}});
    Put(ESE, {{"EMPLEADO", "0001"}, {"SERVICIO", "02"}, {"EMP_SS", "AFP07"}, {"SUCURSAL", "MED"}});
    Put(ESE, {{"EMPLEADO", "0001"}, {"SERVICIO", "03"}, {"EMP_SS", "ARL03"}, {"SUCURSAL", "CAL"},
              {"CODIGO_CT", "CT5"}});
    // Another employee's row, under a service of class S like 01. The form must still show EPS01
    // for 0001, so OTRA here would mean that rows were picked without regard to the employee.
    Put(ESE, {{"EMPLEADO", "0002"}, {"SERVICIO", "04"}, {"EMP_SS", "OTRA"}});
    Put(CTR, {{"CODIGO_CT", "CT5"}});
    Put(FEM, {{"EMPLEADO", "0001"}, {"FONDO", "07"}});
    Put(CPT, {{"CONCEPTO", "AP1"}, {"DES_CORTA", "APV"}});
    // VUEL and PV match the two CH033 parameters below. With a conditioner of 0, the fixed 100
    // counts for both fortnights of the month and gives the expected bonus of 200.
    Put(ASE, {{"EMPLEADO", "0001"}, {"ASOCIACION", "VUEL"}, {"CONCEPTO", "PV"}, {"VR_FIJO", "100"},
              {"COND_PER", "0"}});
    Put(ASE, {{"EMPLEADO", "0001"}, {"ASOCIACION", "FON"}, {"CONCEPTO", "AP1"}, {"VR_FIJO", "50"},
              {"COND_PER", "0"}});
    Put(EMV, {{"EMPLEADO", "0001"}, {"VARIABLE_", "BENPPG"}, {"DATO", "X"}});
    Parameter("CH033:Asociacion", "VUEL");
    Parameter("CH033:ConceptoASE", "PV");
    Parameter("Meft:MnjAPV", "S");
    Parameter("Meft:BENEF_PPG", "BENPPG");
    // BENPAI is configured but gets no EMV row, unlike BENPPG. That difference drives the expected
    // 1 and 0 on the form and the single line in the trace.
    Parameter("Meft:BENEF_PAI", "BENPAI");
    Logged("MEFT");
  }
  // Reads the whole trace file. If it cannot be opened the result is an empty string, not an
  // error.
  static std::string Trace() {
    std::ifstream in(ResolvePath(".\\RRU.TXT"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(RetirementMenuTest, AnInsertPrimedFromTheEmployeeIsSavedLoggedListedAndNeverDeleted) {
  // The steps are queued first and play only once XPRE_MNUDATOS runs below, so their order must
  // follow the windows: menu, browse, form, browse again, message, browse, menu.
  ScriptedDisplay d;
  d.In(kMenu).Press("?Button29");
  d.In(kBrowse).Expect("?GLO:E_D", "0001").Press("?Insert:3");
  d.In(kForm)
      .Expect("?MEFT:EMPLEADO", "0001")
      .Expect("?MEFT:APELLIDO", "PEÑA GÓMEZ")
      .Expect("?MEFT:ESTADO", "R")
      .Expect("?MEFT:EMP_EPS", "EPS01")
      .Expect("?MEFT:SUC_EPS", "BOG")
      .Expect("?MEFT:EMP_AFP", "AFP07")
      .Expect("?MEFT:SER_APF", "02")
      .Expect("?MEFT:EMP_ARL", "ARL03")
      .Expect("?MEFT:CODIGO_CT", "CT5")
      .Expect("?MEFT:FONDO", "07")
      .ExpectState("?MEFT:DOCTO_IDENT", "disabled")
      .ExpectState("?MEFT:EMPLEADO", "disabled")
      .Check([](ui::Window& w) {
        EXPECT_EQ(w.Status(2), "Adding a MEFT Record");
        EXPECT_DOUBLE_EQ(MEFT.PRIMA_VUELO, 200);  // 100 a fortnight, two fortnights a month
        EXPECT_DOUBLE_EQ(MEFT.AFV, 100);          // paid every period: counted twice
        EXPECT_DOUBLE_EQ(MEFT.AFC, 0);            // not asked for
        EXPECT_DOUBLE_EQ(MEFT.BENEF_PPG, 1);
        EXPECT_DOUBLE_EQ(MEFT.BENEF_PAI, 0);
      })
      .Press("?OK");
  d.In(kBrowse)
      .Check([](ui::Window& w) {
        EXPECT_EQ(Column(w, 37), std::vector<std::string>{"0001"});
        EXPECT_EQ(Column(w, 36), std::vector<std::string>{"0009"});
        const ui::Control& list = *w.Find("?BROWSE:1");
        // Rows count from 0 here but from 1 in ChooseRow, so both mean the one listed row. Only
        // the cell with 0009 is coloured; its neighbour, column 37, keeps -1.
        EXPECT_EQ(list.source->Colors(0, 36).background, 0x0080FFFF);
        EXPECT_EQ(list.source->Colors(0, 36).selected_background, -1);
        EXPECT_EQ(list.source->Colors(0, 37).background, -1);
        EXPECT_EQ(CLIP(GLO.NOMBRE.str()), "PEÑA GÓMEZ José");
      })
      .ChooseRow("?BROWSE:1", 1)
      .Press("?Delete:3");
  d.AnswerMessage(ui::kButtonOk, "Registro de los Retiros no se borran ");
  d.In(kBrowse).Press("?Close");
  d.In(kMenu).Press("?Close");
  GLOBALREQUEST = 0;
  XPRE_MNUDATOS();
  // Proves that every queued step was used; a window that never opened would leave its steps, and
  // its checks, behind.
  EXPECT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(d.messages().size(), 1u);
  EXPECT_EQ(d.messages()[0].caption, "Atencion");

  // One row proves both halves: the insert was saved and the delete removed nothing.
  ASSERT_EQ(CountRows("MEFT"), 1);
  // Clearing the buffer and fetching by key makes the checks below read the stored row, not values
  // left over from the form.
  MEFT.Clear();
  MEFT.CNSMEFT = 1;
  ASSERT_EQ(MEFT.TryFetch(MEFT.MEFTLLAVE0), 0);
  EXPECT_EQ(MEFT.TIPO.str(), "ADDEMR");
  EXPECT_EQ(MEFT.MODULO.str(), "KPER");
  EXPECT_EQ(MEFT.USUARIO.str(), "ADMIN");
  EXPECT_EQ(MEFT.COMPANIA.str(), "01");
  EXPECT_EQ(MEFT.CAMPO_91.str(), "X91");
  EXPECT_EQ(MEFT.FECHA, Date(80000));  // the employee record's stamp
  EXPECT_EQ(MEFT.HORA, Time(3600001));
  // Year, month and PERIODO come from today's date, not from the employee's stamp. They are plain
  // numbers without a leading zero: on 5 March, MES is "3" and PERIODO is "5".
  EXPECT_EQ(MEFT.ANO.str(), std::to_string(YEAR(TODAY())));
  EXPECT_EQ(MEFT.MES.str(), std::to_string(MONTH(TODAY())));
  EXPECT_EQ(MEFT.PERIODO.str(), std::to_string(DAY(TODAY())));
  // An insert has no earlier image, hence the empty string; the later one is the row just fetched,
  // so this must follow the fetch.
  EXPECT_TRUE(AuditPairIs("MEFT", kInsertRecord, "", MEFT.Image()));
  // The missing benefit variable left its line in the trace.
  EXPECT_NE(Trace().find(" EMPLEADO 0001 SIN VARIABLE DE USUARIO BENEFICIO PAI "), std::string::npos) << Trace();
  // An empty trace would pass this too; the check above is what shows that the trace was read.
  EXPECT_EQ(Trace().find("BENEFICIO PPG"), std::string::npos);
}

}  // namespace
}  // namespace kper
