#include "platform/host/main_menu.h"

#include <gtest/gtest.h>

#include "frame/exports.h"
#include "platform/classlib/globals.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/scripted_display.h"

namespace kper::host {
namespace {

std::vector<std::string> g_ran;

// Three procedures of the menu, ordered by title: "Bancos" first; a form
// opens to add a record; a window of the current record is not offered.
const bool kRegistered =
    RegisterExport(
        "XPER:PRUEBA2", "Empleados de prueba",
        [] { g_ran.push_back("XPER:PRUEBA2 request " + std::to_string(GLOBALREQUEST)); }, MenuUse::kStandalone) &&
    RegisterExport(
        "XPER:PRUEBA1", "Bancos de prueba", [] { g_ran.push_back("XPER:PRUEBA1"); }, MenuUse::kStandalone) &&
    RegisterExport(
        "XPER:FRMPRUEBA", "Registro de prueba",
        [] { g_ran.push_back("XPER:FRMPRUEBA request " + std::to_string(GLOBALREQUEST)); }, MenuUse::kInsertForm) &&
    RegisterExport("XPER:HISTORIA", "Historia de prueba", [] { g_ran.push_back("XPER:HISTORIA"); });

TEST(MainMenu, OffersTheExportedProceduresByTitleAndRunsTheChosenOne) {
  ASSERT_TRUE(kRegistered);
  ui::ScriptedDisplay d;
  d.In(kMenuTitle).Check([](ui::Window& w) {
    const ui::Control* list = w.Find(kMenuList);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->source->Rows(), 3u);
    EXPECT_EQ(list->source->Cell(0, 1), "Bancos de prueba");
    EXPECT_EQ(list->source->Cell(1, 2), "XPER:PRUEBA2");
    EXPECT_EQ(list->source->Cell(2, 2), "XPER:FRMPRUEBA");
  });
  d.In(kMenuTitle).DoubleClickRow(kMenuList, 2);     // a double click
  d.In(kMenuTitle).ChooseRow(kMenuList, 1).Key(ui::kEnterKey, kMenuList);  // Enter on the list
  d.In(kMenuTitle).ChooseRow(kMenuList, 2).Press("?Abrir");
  d.In(kMenuTitle).ChooseRow(kMenuList, 3).Press("?Abrir");
  d.In(kMenuTitle).Press("?Salir");
  GLOBALREQUEST = kChangeRecord;
  MainMenu();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(g_ran, (std::vector<std::string>{"XPER:PRUEBA2 request 0", "XPER:PRUEBA1", "XPER:PRUEBA2 request 0",
                                             "XPER:FRMPRUEBA request 1"}));
}

// Esc or the close box ends the session only once the clerk says Yes.
TEST(MainMenu, ClosingTheWindowAsksAndEndsIt) {
  ui::ScriptedDisplay d;
  d.In(kMenuTitle).Close();
  d.AnswerMessage(ui::kButtonNo, "¿Desea salir de KPER?");
  d.In(kMenuTitle).Close();
  d.AnswerMessage(ui::kButtonYes, "¿Desea salir de KPER?");
  MainMenu();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

}  // namespace
}  // namespace kper::host
