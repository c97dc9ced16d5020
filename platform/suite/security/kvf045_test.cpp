// The security editor driven as a clerk drives it: what it writes is what the
// windows then read through LEERSCC, LEERSPR and LEERSFC.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/testing/test_database.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using testing::SecuritySetup;
using ui::ScriptedDisplay;

constexpr const char* kTitle = "Seguridad del Procedimiento xper:frmEMP";

// Each test starts with the same four offered controls and two fields. The clerk's actions are
// scripted first and played when KVF045 runs.
class Kvf045Test : public testing::DatabaseTest {
 protected:
  void SetUp() override {
    testing::DatabaseTest::SetUp();
    SecuritySetup().Admin("JEFE", "ADM");
    KVF.PROCESO = "xper:frmEMP";
    for (const char* c : {"?EMP:EMPLEADO", "?OK", "?Cancel", "?OK"}) {  // a name offered twice is listed once
      controls_.NOMBRECONTROL = c;
      controls_.Add();
    }
    for (const char* f : {"?EMP:EMPLEADO", "?EMP:APELLIDO"}) {
      fields_.NOMBRECAMPO = f;
      fields_.ARCHIVO = "EMP";
      fields_.Add();
    }
  }
  // The list's cell as the window shows it.
  static std::string Cell(ui::Window& w, const char* list, int row, int column) {
    // Rows count from 1 in the tests, as in ChooseRow; the list source counts from 0.
    return w[w.Feq(list)].source->Cell(static_cast<std::size_t>(row - 1), column);
  }
  KvfControlQueue controls_;
  KvfFieldQueue fields_;
};

TEST_F(Kvf045Test, SavesControlRightAndFieldSettingOfTheChosenGroup) {
  ScriptedDisplay d;
  d.In(kTitle)
      .Check([](ui::Window& w) {
        // Four controls were queued, ?OK twice, so three rows remain in the order first offered.
        EXPECT_EQ(w[w.Feq("?ListaControles")].source->Rows(), 3u);
        EXPECT_EQ(Cell(w, "?ListaControles", 2, 1), "?OK");
        EXPECT_EQ(Cell(w, "?ListaControles", 2, 2), "Ninguna");
      })
      .Expect("?Grupo", "ADM")  // the clerk's own group to start with
      .Type("?Grupo", "G1")
      .ChooseRow("?ListaControles", 2)
      .Choose("?Restriccion", "Deshabilitar")
      .ChooseRow("?ListaControles", 3)
      .Choose("?Restriccion", "Deshabilitar al cambiar")
      .ChooseTab("?Tab:2")
      .ChooseRow("?ListaCampos", 2)
      .Type("?Etiqueta", "Apellidos")
      .Choose("?NoVisible", "1")
      .Press("?Guardar")
      .Check([](ui::Window& w) {
        EXPECT_EQ(Cell(w, "?ListaControles", 2, 2), "Deshabilitar");
        EXPECT_EQ(Cell(w, "?ListaCampos", 2, 3), "Apellidos");
        EXPECT_EQ(w.Status(1), "Cambios guardados");
      })
      .Press("?Cerrar");
  KVF045(controls_, fields_);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(controls_.Records(), 4u);  // the window's queues come back as they went
  EXPECT_EQ(fields_.Records(), 2u);
  // One control row for the procedure, of whichever group, is enough for "1".
  EXPECT_EQ(LEERSPR("NOMINA", "xper:frmEMP"), "1");
  EXPECT_EQ(LEERSCC("NOMINA", "xper:frmEMP", "?OK", "G1"), "1D");
  // The procedure in capitals finds the same row, since keys are raised to upper case.
  EXPECT_EQ(LEERSCC("NOMINA", "XPER:FRMEMP", "?Cancel", "G1"), "2D");
  EXPECT_EQ(LEERSCC("NOMINA", "xper:frmEMP", "?EMP:EMPLEADO", "G1"), "  ");  // untouched: no row
  EXPECT_EQ(LEERSCC("NOMINA", "xper:frmEMP", "?OK", "ADM"), "  ");
  // Nine letters padded to 20, then the five flags with the fourth, ?NoVisible, set.
  EXPECT_EQ(LEERSFC("EMP", "?EMP:APELLIDO", "G1"), "Apellidos           00010");
  // Without a row the flags come back as blanks too, not as zeros.
  EXPECT_EQ(LEERSFC("EMP", "?EMP:EMPLEADO", "G1"), std::string(25, ' '));
  // ?OK and ?Cancel were changed; the third control was not, so it got no row.
  EXPECT_EQ(testing::CountRows("KVFSCC"), 2);
  EXPECT_EQ(testing::CountRows("KVFSFC"), 1);
}

TEST_F(Kvf045Test, ShowsKeptRightsAndClearingOneRemovesIt) {
  // One pair the drop list offers and one it does not. The group is typed below as g1 and must
  // find both.
  SecuritySetup().LogIn("JEFE").ControlRight("xper:frmEMP", "?OK", "G1", "1D").ControlRight("xper:frmEMP", "?Cancel",
                                                                                             "G1", "3X");
  ScriptedDisplay d;
  d.In(kTitle)
      .Type("?Grupo", "g1")
      .Check([](ui::Window& w) {
        EXPECT_EQ(Cell(w, "?ListaControles", 2, 2), "Deshabilitar");
        EXPECT_EQ(Cell(w, "?ListaControles", 3, 2), "Otra (3X)");  // a pair no choice writes is shown as kept
      })
      .ChooseRow("?ListaControles", 2)
      .Expect("?Restriccion", "Deshabilitar")
      .Choose("?Restriccion", "Ninguna")
      .Press("?Guardar")
      .Close();
  KVF045(controls_, fields_);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // "Ninguna" is kept as two blanks, which SaveControlRight turns into a deletion.
  EXPECT_EQ(LEERSCC("NOMINA", "xper:frmEMP", "?OK", "G1"), "  ");
  EXPECT_EQ(LEERSCC("NOMINA", "xper:frmEMP", "?Cancel", "G1"), "3X");  // left as it was
  // Of the two rows set up one was removed, so the "3X" row is the one left.
  EXPECT_EQ(testing::CountRows("KVFSCC"), 1);
}

TEST_F(Kvf045Test, UnsavedChangesAreAskedForBeforeLeavingThem) {
  ScriptedDisplay d;
  // Typing G2 while ?OK is marked for G1 raises the question before the rows are replaced.
  d.In(kTitle).Type("?Grupo", "G1").ChooseRow("?ListaControles", 2).Choose("?Restriccion", "Ocultar").Type("?Grupo",
                                                                                                           "G2");
  d.AnswerMessage(ui::kButtonYes, "Hay cambios sin guardar del grupo \"G1\"");  // saved for G1, not G2
  d.In(kTitle).ChooseRow("?ListaControles", 1).Choose("?Restriccion", "Ocultar").Press("?Cerrar");
  d.AnswerMessage(ui::kButtonCancel, "\"G2\"");  // stays
  // After the Cancel the row is still marked, so the close box asks once more.
  d.In(kTitle).Close();
  d.AnswerMessage(ui::kButtonNo, "\"G2\"");  // leaves without saving
  KVF045(controls_, fields_);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(LEERSCC("NOMINA", "xper:frmEMP", "?OK", "G1"), "1 ");
  EXPECT_EQ(LEERSCC("NOMINA", "xper:frmEMP", "?EMP:EMPLEADO", "G2"), "  ");
  // The one row is the G1 save; the change dropped for G2 left nothing.
  EXPECT_EQ(testing::CountRows("KVFSCC"), 1);
}

}  // namespace
}  // namespace kper
