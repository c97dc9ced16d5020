// The employee's other records kept from the complementary-data menu, as the
// clerk reaches them: a severance fund (a second one refused), associations,
// variables (a date by the calendar, an image by the file dialog), groupings,
// and allotments whose item of equipment is assigned to and freed from him.
#include <gtest/gtest.h>

#include "family/testing/records_fixture.h"
#include "history/testing/temp_folder.h"
#include "platform/runtime/paths.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/all.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"
#include "register/xpre_mnudatos.h"

namespace kper {
namespace {

using testing::CountRows;
using ui::ScriptedDisplay;

constexpr const char* kMenu = "Datos Complementarios para Empleado";

// Each test queues its clerk steps on a ScriptedDisplay first and then calls RunMenu. Nothing is
// executed while the steps are being queued, so rows the windows look up must be inserted before
// that call.
class OtherRecordsMenuTest : public testing::RecordsFixture {
 protected:
  void SetUp() override {
    RecordsFixture::SetUp();
    // Checked before the data folder is pointed at it: the assertion leaves SetUp at once, so a
    // folder that could not be created is never passed on.
    ASSERT_FALSE(folder_.path().empty());
    SetDataFolder(folder_.path());
  }
  void TearDown() override {
    // Reset before the base teardown and while folder_ still exists, since the member is destroyed
    // only with the fixture object, after TearDown.
    SetDataFolder("");
    RecordsFixture::TearDown();
  }
  // The menu of employee 0001, with the clerk's script run in it.
  static void RunMenu(ScriptedDisplay& d) {
    // Closing the menu is queued here as the last step, so a test must queue all its own steps
    // before calling RunMenu. The script has to end the menu itself, and Done() then shows whether
    // a step was left unused.
    d.In(kMenu).Press("?Close");
    // The request is passed through a global, so it is set just before the call and does not
    // depend on what earlier code left there.
    GLOBALREQUEST = kNoRequest;
    XPRE_MNUDATOS();
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
  testing::TempFolder folder_;
};

// The fund count reads GLO.EMPLEADO and the list EMP.EMPLEADO: the menu keeps
// both on its employee.
TEST_F(OtherRecordsMenuTest, ASeveranceFundIsKeptAndASecondOneRefused) {
  Put(FNC, {{"FONDO", "01"}, {"DESCRIPCION", "Cesantías Andinas"}});
  Put(FNC, {{"FONDO", "02"}, {"DESCRIPCION", "Cesantías del Pacífico"}});
  Put(FEM, {{"EMPLEADO", "0002"}, {"FONDO", "01"}});  // another employee's fund does not count
  ScriptedDisplay d;
  d.In(kMenu).Press("?Button8");
  d.In("Fondos de Cesantias").Press("?Insert:2");
  d.In("Registro de Fondos de Cesantias").Type("?FEM:FONDO", "01").Press("?OK");
  d.In("Fondos de Cesantias").Press("?Insert:2");
  // The refusal is expected after Insert is pressed and before the form's OK, so the answer is
  // queued between those two steps.
  d.AnswerMessage(ui::kButtonOk, "Empleado Ya Tiene fondo 0001");
  d.In("Registro de Fondos de Cesantias").Press("?OK");
  d.In("Fondos de Cesantias").ChooseRow("?Browse:1", 1).Press("?Change:2");
  d.In("Registro de Fondos de Cesantias").Type("?FEM:FONDO", "02").Press("?OK");
  d.In("Fondos de Cesantias").Press("?Close");
  RunMenu(d);
  // One message for the whole run: the first insert raised none, and neither did changing fund 01
  // to 02 while the employee already had a fund.
  EXPECT_EQ(d.messages().size(), 1u);
  // Read with the next count, this shows that the change rewrote the single row: one row for 0001,
  // and it holds 02. The row of 0002 is outside both counts.
  EXPECT_EQ(CountRows("FEM WHERE EMPLEADO = '0001'"), 1);
  EXPECT_EQ(CountRows("FEM WHERE EMPLEADO = '0001' AND FONDO = '02'"), 1);
}

TEST_F(OtherRecordsMenuTest, AssociationsAndGroupingsTakeWhatTheirLookupsChose) {
  Put(ASO, {{"ASOCIACION", "FEMP"}, {"DESCRIPCION", "Fondo de Empleados"}});
  Put(CPT, {{"CONCEPTO", "D310"}, {"DESCRIPCION", "Aporte al fondo de empleados"}});
  // The clerk chooses only FEMP, yet the saved row must carry D310; this is the row that pairs the
  // two.
  Put(ASCP, {{"ASOCIACION", "FEMP"}, {"CONCEPTO", "D310"}});
  Put(AGR, {{"AGRUPACION", "TALLA"}, {"DESCRIPCION", "Talla de uniforme"}});
  // The only detail of TALLA. The script picks just the grouping, and the saved row is expected to
  // hold this M and its description Mediana, not the grouping's own description.
  Put(AGD, {{"AGRUPACION", "TALLA"}, {"DATO", "M"}, {"DESCRIPCION", "Mediana"}});
  ScriptedDisplay d;
  d.In(kMenu).Press("?Button9");
  d.In("Asociaciones por Empleado").Press("?Insert:2");
  d.In("Registro de Asociaciones por Empleado").Press("?CallLookup");
  d.In("Asociaciones").ChooseRow("?Browse:1", 1).Press("?Select");
  d.In("Registro de Asociaciones por Empleado").Type("?ASE:VR_FIJO", "50000").Press("?OK");
  d.In("Asociaciones por Empleado").Press("?Close");
  d.In(kMenu).Press("?Button5");
  d.In("Agrupaciones del Empleado").Press("?Insert:2");
  d.In("Registro de Agrupaciones de Empleados").Press("?CallLookup");
  d.In("Agrupaciones").ChooseRow("?Browse:1", 1).Press("?Select");
  d.In("Registro de Agrupaciones de Empleados").Press("?OK");
  d.In("Agrupaciones del Empleado").Press("?Close");
  RunMenu(d);
  EXPECT_EQ(CountRows("ASE WHERE EMPLEADO = '0001' AND ASOCIACION = 'FEMP' AND CONCEPTO = 'D310' AND VR_FIJO = 50000"),
            1);
  // In OGR the employee's code is kept in OFICIO, and the row is marked with TIPO E.
  EXPECT_EQ(CountRows("OGR WHERE OFICIO = '0001' AND AGRUPACION = 'TALLA' AND DATO = 'M' AND TIPO = 'E'"
                      " AND DESCRIPCION = 'Mediana'"),
            1);
}

TEST_F(OtherRecordsMenuTest, ADateComesFromTheCalendarAndAnImageFromTheFileDialog) {
  Put(VEP, {{"VARIABLE_", "FECHA_ING"}, {"TIPO", "Fecha"}, {"DESCRIPCION", "Fecha de ingreso"}});
  Put(VEP, {{"VARIABLE_", "FOTO"}, {"TIPO", "Imagen"}, {"DESCRIPCION", "Foto"}});
  // A baseline count, so that the check at the end measures only what this run adds, whatever was
  // recorded before it.
  const std::size_t exports = KliqRecorded().exports.size();
  ScriptedDisplay d;
  d.In(kMenu).Press("?Button15");
  d.In("Variables para Empleado").Press("?Insert:3");
  // The same button serves both variables: the TIPO of the variable typed decides whether it asks
  // for a date, as here, or for a file, as for FOTO below.
  d.In("Registro de Variables para el Empleado").Type("?EMV:VARIABLE_", "FECHA_ING").Press("?Button5");
  d.AnswerDate(Date(80000));
  d.In("Registro de Variables para el Empleado").Press("?OK");
  d.In("Variables para Empleado").Press("?Insert:3");
  d.In("Registro de Variables para el Empleado").Type("?EMV:VARIABLE_", "FOTO").Press("?Button5");
  d.AnswerFile("/fotos/0001.jpg");
  d.In("Registro de Variables para el Empleado").Press("?OK");
  d.In("Variables para Empleado")
      .Check([](ui::Window& w) { EXPECT_EQ(Column(w, 3), (std::vector<std::string>{"09.01.2020", "/fotos/0001.jpg"})); })
      .Press("?Close");
  RunMenu(d);
  // The date is stored as its day number in text: 80000 in DATO is what the list showed as
  // 09.01.2020. The image's path is stored and shown unchanged.
  EXPECT_EQ(CountRows("EMV WHERE EMPLEADO = '0001' AND VARIABLE_ = 'FECHA_ING' AND DATO = '80000'"), 1);
  EXPECT_EQ(CountRows("EMV WHERE EMPLEADO = '0001' AND VARIABLE_ = 'FOTO' AND DATO = '/fotos/0001.jpg'"), 1);
  // Two values were saved, so exactly two more exports are expected than at the start.
  EXPECT_EQ(KliqRecorded().exports.size(), exports + 2);
}

TEST_F(OtherRecordsMenuTest, AnAllotmentsItemIsAssignedToTheEmployeeAndFreedWithIt) {
  Put(CDT, {{"CLASE_DOTA", "PORTATIL"}, {"DESCRIPCION", "Computador portátil"}, {"IND_AUTOMATICA", "1"},
            {"MODO", "AUTOMATICA"}});
  Put(EQP, {{"EQUIPO", "PC-001"}, {"DESCRIPCION", "Portátil"}});
  ScriptedDisplay d;
  d.In(kMenu).Press("?Button7");
  d.In("Dotación").Press("?Insert:2");
  // For this class the size field takes the code of an item of equipment: PC-001 is the EQP row
  // inserted above.
  d.In("Registro Dotación").Type("?DTE:CLASE_DOTA", "PORTATIL").Type("?DTE:TALLA", "PC-001").Press("?OK");
  // The assignment is checked from inside the script, between the insert and the delete, because
  // by the time RunMenu returns the item has been freed again.
  d.In("Dotación")
      .Check([](ui::Window&) { EXPECT_EQ(CountRows("EQP WHERE EQUIPO = 'PC-001' AND EMPLEADO = '0001'"), 1); })
      .ChooseRow("?Browse:1", 1)
      .Press("?Delete:2");
  d.AnswerMessage(ui::kButtonYes, "borrar");
  d.In("Dotación").Press("?Close");
  RunMenu(d);
  EXPECT_EQ(CountRows("DTE"), 0);
  // Deleting the allotment keeps the equipment row and only blanks its employee.
  EXPECT_EQ(CountRows("EQP WHERE EQUIPO = 'PC-001' AND EMPLEADO = ' '"), 1);
}

}  // namespace
}  // namespace kper
