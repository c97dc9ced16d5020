// The required-documents browse and its form, driven as the clerk drives
// them, on a fresh database.
#include "history/xper_brwdoe.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "history/testing/documents_fixture.h"
#include "history/xper_frmdoe.h"
#include "platform/classlib/globals.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using testing::SecuritySetup;
using ui::ScriptedDisplay;

constexpr const char* kBrowse = "Documentación Requerida para Empleado";
constexpr const char* kForm = "Registro Documentación Requerida";

class BrwDoeTest : public testing::DocumentsFixture {
 protected:
  // The list as the clerk reads it: one "document description state" per row.
  static std::vector<std::string> Rows(ui::Window& w) {
    const ui::Control& list = *w.Find("?Browse:1");
    std::vector<std::string> out;
    for (std::size_t row = 0; row < list.source->Rows(); ++row)
      out.push_back(CLIP(ui::FormatCell(list, row, 1) + " " + ui::FormatCell(list, row, 2) + " " +
                         ui::FormatCell(list, row, 3)));
    return out;
  }
  using Lines = std::vector<std::string>;
};

TEST_F(BrwDoeTest, AnEmployeeWithoutAKnownContractTypeGetsNoListButIsNamed) {
  EMP.APELLIDO = "RODRÍGUEZ DE LA ESPRIELLA";
  EMP.NOMBRE = "MARÍA FERNANDA";  // 40 characters with the blank between
  for (const char* type : {"", "XXX"}) {
    SCOPED_TRACE(type);
    EMP.TP_CONTR = type;
    GLO.EMPLEADO = "";
    GLO.NOMBRE = "";
    ScriptedDisplay d;
    d.AnswerMessage(ui::kButtonOk, "Contrato no definido para Empleado");
    GLOBALREQUEST = 0;
    XPER_BRWDOE();
    EXPECT_TRUE(d.Done()) << d.Remaining();
    EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0].caption, "Revise");
    EXPECT_EQ(d.messages()[0].icon, ui::Icon::kQuestion);
    EXPECT_EQ(GLO.EMPLEADO.str(), "0001");
    EXPECT_EQ(GLO.NOMBRE.str(), "RODRÍGUEZ DE LA ESPRIELLA MARÍA FER");
    EXPECT_EQ(DOE.use_count(), 0);
  }
}

TEST_F(BrwDoeTest, TheListShowsTheCurrentContractTypesRowsAsStored) {
  AddRequired("0001", "IND", "01", "1");
  AddRequired("0001", "IND", "02", "");
  AddRequired("0001", "IND", "05", "0");  // a document the catalogue lacks
  AddRequired("0001", "FIJ", "03", "1");  // his former contract type
  AddRequired("0002", "IND", "01", "1");
  ScriptedDisplay d;
  d.In(kBrowse)
      .Expect("?CTB:DESCRIPCION", "Término indefinido")
      .Check([](ui::Window& w) {
        EXPECT_EQ(Rows(w), (Lines{"01 Fotocopia de la cédula 1", "02 Hoja de vida", "05  0"}));
      })
      .Press("?Button6");  // "Imprimir": the report, which asks for its destination first
  d.In("Dispositivo de Salida").Press("?Cancelar");
  d.In(kBrowse).Press("?Close");
  GLOBALREQUEST = 0;
  XPER_BRWDOE();
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

// Insert, change and delete through the browse, each logged under "DOE":
// the before-image with action 9, then the after-image with the request.
TEST_F(BrwDoeTest, TheFormRecordsADeliveryAndEachWriteIsLogged) {
  SecuritySetup().Admin("ADMIN").TableSettings("DOE", "LOGDOE", ' ', ' ', '1');  // the refusal flag is not read
  AddRequired("0001", "IND", "01", "");
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Insert:2");
  d.In(kForm)
      .Expect("?EMP:EMPLEADO", "0001")
      .Expect("?DOE:TP_CONTR", "IN")
      .Expect("?CTB:DESCRIPCION", "Término indefinido")
      .Type("?DOE:DOCTO", "03");  // required by FIJ, not by IND: the lookup of IND's documents opens
  d.In("Documentos por Tipo de Contrato").ChooseRow("?Browse:1", 2).Press("?Select");
  d.In(kForm).Expect("?DOE:DOCTO", "02").Expect("?DOC:DESCRIPCION", "Hoja de vida").Press("?OK");
  d.In(kBrowse).ChooseRow("?Browse:1", 1).Press("?Change:2");
  d.In(kForm).Expect("?DOC:DESCRIPCION", "Fotocopia de la cédula").Choose("?DOE:ESTADO", "1").Press("?OK");
  d.In(kBrowse)
      .Check([](ui::Window& w) {
        EXPECT_EQ(Rows(w), (Lines{"01 Fotocopia de la cédula 1", "02 Hoja de vida 0"}));
      })
      .ChooseRow("?Browse:1", 2)
      .Press("?Delete:2");
  d.AnswerMessage(ui::kButtonYes, "borrar");
  d.In(kBrowse).Press("?Close");
  GLOBALREQUEST = 0;
  XPER_BRWDOE();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(Required(), "IND/01/1/79123456");

  auto log = Log();
  ASSERT_EQ(log.size(), 6u);
  const int actions[] = {9, 1, 9, 2, 9, 3};
  for (std::size_t i = 0; i < log.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(log[i].action, actions[i]);
    EXPECT_EQ(log[i].table, "DOE");
    EXPECT_EQ(CLIP(log[i].setting), "LOGDOE");
    EXPECT_EQ(log[i].image.size(), 1500u);
    EXPECT_EQ(log[i].image.substr(316), std::string(1500 - 316, ' '));
  }
  EXPECT_EQ(log[0].image, std::string(1500, ' '));        // an insert has no before-image
  EXPECT_EQ(log[1].image.substr(0, 4), "0001");
  EXPECT_EQ(log[1].image[26 + 3], '0');                    // left unticked: "0"
  EXPECT_EQ(log[3].image[26 + 3], '1');
  EXPECT_EQ(log[4].image, log[5].image);                   // a delete logs the row twice
}

TEST_F(BrwDoeTest, ACancelledLookupKeepsTheFocusOnTheDocumentAndWritesNothing) {
  ScriptedDisplay d;
  d.In(kForm).Type("?DOE:DOCTO", "99");
  d.In("Documentos por Tipo de Contrato").Press("?Close");
  d.In(kForm)
      .Check([](ui::Window& w) { EXPECT_EQ(w[w.focus()].name, "?DOE:DOCTO"); })
      .Expect("?DOE:DOCTO", "99")
      .Press("?Cancel");
  DOE.Clear();
  GLOBALREQUEST = kInsertRecord;
  XPER_FRMDOE();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(GLOBALRESPONSE, kRequestCancelled);
  EXPECT_EQ(Required(), "");
}

}  // namespace
}  // namespace kper
