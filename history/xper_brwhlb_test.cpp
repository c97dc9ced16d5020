// The labour-history browse and its form, driven as the clerk drives them,
// on a fresh database.
#include "history/xper_brwhlb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/testing/salary_fixture.h"
#include "history/xper_frmhlb.h"
#include "platform/classlib/globals.h"
#include "platform/runtime/picture.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/labour_history.h"
#include "platform/suite/tables/liquidation_tables.h"
#include "platform/suite/tables/structure.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using testing::SecuritySetup;
using ui::ScriptedDisplay;

// The scripted display finds a window by its title, so these texts must equal the titles the
// windows set; kBrowse is the one given to SetTitle in BrwHlb.
constexpr const char* kBrowse = "Historia Laboral";
constexpr const char* kForm = "Actualizar Historia laboral empleado";
constexpr const char* kMotives = "Motivos de Cambio";
constexpr const char* kValues = "Valores de Tabla General";

// Adds to the salary fixture an area for the employee, one oficio, two motives in TMT and three
// values of the general table MOTRET. The tests choose list rows by number, so a code added here
// that sorts before the others shifts the rows they pick.
class HlbTest : public testing::SalaryFixture {
 protected:
  void SetUp() override {
    SalaryFixture::SetUp();
    // Six characters, so that a test can tell the four the form shows from the full value it
    // stores.
    EMP.AREA = "PLANTA";
    ASSERT_EQ(EMP.Update(), 0) << EMP.FileError();
    OFI.Clear();
    OFI.OFICIO = "OPERARIO";
    OFI.DESCRIPCION = "Operario de planta";
    ASSERT_EQ(OFI.Insert(), 0) << OFI.FileError();
    for (const auto& [code, text] : {std::pair{"01", "Aumento"}, std::pair{"02", "Traslado"}}) {
      TMT.Clear();
      TMT.COD_MOTIVO = code;
      TMT.MOTIVO = text;
      ASSERT_EQ(TMT.Insert(), 0) << TMT.FileError();
    }
    // In code order these are rows 1, 2 and 3 of the values list. "LARGO" has five characters,
    // more than the two a motive can hold, and is there to be refused.
    for (const auto& [code, text] : {std::pair{"01", "Renuncia voluntaria"}, std::pair{"03", "Despido"},
                                     std::pair{"LARGO", "Un valor de cinco caracteres"}}) {
      WAD.Clear();
      WAD.TABLA = "MOTRET";
      WAD.CODIGO = code;
      WAD.DESCRIPCION = text;
      ASSERT_EQ(WAD.Insert(), 0) << WAD.FileError();
    }
  }
  // Inserts the setting and does not replace one, so a test calls it once, ahead of its loop if it
  // has one.
  static void SetMotiveType(const char* type) {
    VSV.Clear();
    VSV.VARIABLE = "Kper:TipMotivo";
    VSV.VALOR = type;
    ASSERT_EQ(VSV.Insert(), 0) << VSV.FileError();
  }
  // Also an insert: a test that changes the table between cases has to delete the row first.
  static void SetMotiveTable(const char* table) {
    TGE.Clear();
    TGE.NOMBRE = "Tge:MotCam";
    TGE.VALOR = table;
    ASSERT_EQ(TGE.Insert(), 0) << TGE.FileError();
  }
  // Leaves the area blank, which in Entries() tells these rows from those the form wrote. The new
  // entry stays in the HLB buffer, where a test can take its image.
  static void AddEntry(const char* oficio, Date date, const char* motive) {
    HLB.Clear();
    HLB.EMPLEADO = "0001";
    HLB.OFICIO = oficio;
    HLB.FECHA = date;
    HLB.COD_MOTIVO = motive;
    ASSERT_EQ(HLB.Insert(), 0) << HLB.FileError();
  }
  static void RunForm(int request) {
    // A new entry starts from an empty buffer, so what the form shows was primed by it and not
    // left over from an earlier entry. For other requests the buffer holds the entry to work on.
    if (request == kInsertRecord) HLB.Clear();
    GLOBALREQUEST = request;
    XPER_FRMHLB();
  }
  // The stored entries: "oficio/motive" in key order.
  static std::string Entries() {
    // Reads from the employee's first entry up to the first of another employee or the end of the
    // table. The area is added when it is not blank: "OPERARIO/02/PLANTA", but "OPERARIO/99"
    // without one. The HLB buffer is overwritten.
    std::string out;
    HLB.Clear();
    HLB.EMPLEADO = "0001";
    HLB.SetFrom(HLB.HLBLLAVE);
    while (HLB.Next() == 0 && HLB.EMPLEADO == "0001")
      out += (out.empty() ? "" : " ") + HLB.OFICIO.str() + "/" + HLB.COD_MOTIVO.str() +
             (HLB.AREA.IsBlank() ? "" : "/" + HLB.AREA.str());
    return out;
  }
  static std::string MotiveText(const char* code) {
    DTR.Clear();
    DTR.CLASIFICA = "Motivo Retiro";
    DTR.INDICE = code;
    // "(none)" means that no row exists; a row with an empty description would answer an empty
    // string.
    return DTR.TryFetch(DTR.DTRLLAVE) == 0 ? DTR.DESCRIPCION.str() : "(none)";
  }
  static std::string Focused(ui::Window& w) { return w[w.focus()].name; }
};

// Motive type "n" acts as "N": the motives' list opens on every accepted
// code, also one TMT holds.
TEST_F(HlbTest, ANewEntryIsPrimedAndAnExistingMotiveStillOpensTheMotivesList) {
  SetMotiveType("n");
  // Dated 2020, so it sorts ahead of the entry the form adds today under the same oficio.
  AddEntry("OPERARIO", DATE(1, 2, 2020), "99");  // a motive TMT lacks
  ScriptedDisplay d;
  d.In(kBrowse).ExpectState("?Select:2", "hidden").Press("?Insert:3");
  d.In(kForm)
      .Expect("?HLB:EMPLEADO", "0001")
      .Expect("?HLB:AREA", "PLAN")  // shown in four characters
      .Expect("?HLB:FECHA", FORMAT(TODAY(), "@d6."))
      .Expect("?HLB:OFICIO", "")
      .Expect("?HLB:COD_MOTIVO", "")
      .Expect("?HLB:T_SERVICIO", "0")
      .Check([](ui::Window& w) {
        EXPECT_TRUE(w.Find("?HLB:EMPLEADO")->read_only);
        EXPECT_TRUE(w.Find("?HLB:AREA")->read_only);
      })
      .Type("?HLB:OFICIO", "OPERARIO")
      .Type("?HLB:COD_MOTIVO", "01");
  // Closing the list without a choice must leave the typed code in place and the focus on it. The
  // second opening, from the button, then takes row 2, motive 02.
  d.In(kMotives).Press("?Close");
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(Focused(w), "?HLB:COD_MOTIVO"); })
      .Expect("?HLB:COD_MOTIVO", "01")
      .Press("?Button7");
  d.In(kMotives).ChooseRow("?Browse:1", 2).Press("?Select");
  d.In(kForm).Expect("?HLB:COD_MOTIVO", "02").Type("?HLB:T_SERVICIO", "36").Press("?OK");
  d.In(kBrowse)
      .Check([](ui::Window& w) {
        const ui::Control& list = *w.Find("?Browse:1");
        // Stops here if the count is wrong, since the loop below reads two rows by index.
        ASSERT_EQ(list.source->Rows(), 2u);
        std::vector<std::string> rows;
        for (std::size_t r = 0; r < 2; ++r)
          rows.push_back(ui::FormatCell(list, r, 2) + "|" + ui::FormatCell(list, r, 5) + "|" +
                         ui::FormatCell(list, r, 6));
        EXPECT_EQ(rows, (std::vector<std::string>{"Operario de planta|99|", "Operario de planta|02|Traslado"}));
      })
      .Press("?Close");
  // The whole script is queued before the call, which plays it and returns when the browse is
  // closed. Done() then shows whether some step was left unplayed.
  GLOBALREQUEST = 0;
  XPER_BRWHLB();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // The form showed "PLAN", but the entry holds the full area.
  EXPECT_EQ(Entries(), "OPERARIO/99 OPERARIO/02/PLANTA");
  EXPECT_EQ(EMP.EMPLEADO.str(), "0001");
}

// Motive type "w" acts as "W": the motive is a value of the general table
// that "Tge:MotCam" names.
TEST_F(HlbTest, AGeneralTableMotiveStandsIsChosenOrIsRefusedWhenTooLong) {
  SetMotiveType("w");
  const struct {
    const char* name;
    const char* table;   // "Tge:MotCam"
    const char* typed;
    int chosen_row;      // 0: no list opens
    bool refused;
    const char* stored;  // the entry's motive; "" nothing stored
    const char* text;    // recorded under "Motivo Retiro" for the stored code
  } cases[] = {
      {"a value of the table stands", "MOTRET", "01", 0, false, "01", "(none)"},
      {"a missing one is chosen", "MOTRET", "99", 2, false, "03", "Despido"},
      {"a chosen value longer than two", "MOTRET", "99", 3, true, "", "(none)"},
      {"no general table: as typed", "", "ZZ", 0, false, "ZZ", "(none)"},
  };
  // The cases share one database. The setting and the entries are removed after each, but rows
  // under "Motivo Retiro" stay, so a case placed after the second and storing 03 would still find
  // "Despido".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetMotiveTable(c.table);
    ScriptedDisplay d;
    d.In(kForm)
        .ExpectState("?Button7", CLIP(std::string(c.table)).empty() ? "hidden" : "visible")
        .Type("?HLB:COD_MOTIVO", c.typed);
    // Scripted just where a list is due; in the other cases the next step expects the form itself.
    if (c.chosen_row) d.In(kValues).ChooseRow("?Browse:1", c.chosen_row).Press("?Select");
    if (c.refused) {
      d.AnswerMessage(ui::kButtonOk, "LARGO tiene más de 2 caracteres");
      // The refusal leaves the code as typed, 99, and not the chosen one; the form is then
      // cancelled, so nothing is stored.
      d.In(kForm)
          .Check([](ui::Window& w) { EXPECT_EQ(Focused(w), "?HLB:COD_MOTIVO"); })
          .Expect("?HLB:COD_MOTIVO", c.typed)
          .Press("?Cancel");
    } else {
      d.In(kForm).Expect("?HLB:COD_MOTIVO", c.stored).Press("?OK");
    }
    RunForm(kInsertRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
    // No oficio is typed, so a stored entry begins with the slash, as in "/01/PLANTA". After a
    // refusal the text is empty.
    EXPECT_EQ(Entries(), *c.stored ? std::string("/") + c.stored + "/PLANTA" : std::string());
    EXPECT_EQ(MotiveText(c.stored), c.text);
    // "LA" is what "LARGO" would become if cut to two characters; the refused value must not be
    // recorded under it.
    EXPECT_EQ(MotiveText("LA"), "(none)");
    TGE.Clear();
    TGE.NOMBRE = "Tge:MotCam";
    // Fetched first so that the delete acts on the stored row.
    ASSERT_EQ(TGE.Fetch(TGE.TGELLAVE), 0);
    ASSERT_EQ(TGE.Delete(), 0);
    HLB.Clear();
    HLB.EMPLEADO = "0001";
    HLB.SetFrom(HLB.HLBLLAVE);
    while (HLB.Next() == 0) ASSERT_EQ(HLB.Delete(), 0);
  }
}

TEST_F(HlbTest, AnUnchangedEntryLogsNothingAndADeleteLogsTheEntryTwice) {
  SecuritySetup().Admin("ADMIN").TableSettings("HLB", "LOGHLB", ' ', ' ', ' ');
  AddEntry("OPERARIO", DATE(1, 2, 2020), "");
  // Taken while AddEntry's row is still in the buffer, before the browse moves it.
  const std::string stored = HLB.Image();
  ScriptedDisplay d;
  d.In(kBrowse).ChooseRow("?Browse:1", 1).Press("?Change:3");
  // OK with nothing changed. The log is expected to hold two rows in all, both from the delete, so
  // a write logged here would make the count fail.
  d.In(kForm).Press("?OK");
  d.In(kBrowse).ChooseRow("?Browse:1", 1).Press("?Delete:3");
  d.AnswerMessage(ui::kButtonYes, "borrar");
  d.In(kBrowse).Press("?Close");
  GLOBALREQUEST = 0;
  XPER_BRWHLB();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(Entries(), "");
  auto log = Log();
  ASSERT_EQ(log.size(), 2u);
  // Action 9 marks the image before the write and 3 the delete itself; both carry the same entry.
  EXPECT_EQ(log[0].action, 9);
  EXPECT_EQ(log[1].action, 3);
  for (const auto& entry : log) {
    EXPECT_EQ(entry.table, "HLB");
    // The log's image is 1500 bytes long, so the shorter record is filled with blanks before
    // comparing.
    EXPECT_EQ(entry.image, Padded(stored, 1500));
  }
}

}  // namespace
}  // namespace kper
