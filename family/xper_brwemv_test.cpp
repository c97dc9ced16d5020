// The employee-variables browse and form: values by their definition's type
// (a date through the calendar, an image through the file dialog, any other
// typed), the identity document, and the employee's export on each completion.
#include "family/xper_brwemv.h"

#include <gtest/gtest.h>

#include "family/testing/records_fixture.h"
#include "family/xper_frmemv.h"
#include "frame/testing/audit_pair.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/tables/employee_records.h"
#include "platform/ui/message.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using testing::AuditPairIs;
using ui::ScriptedDisplay;
using Cells = std::vector<std::string>;

// Scripted steps find their window by its title, so this text must stay equal to the one BrwEmv
// passes to SetTitle.
constexpr const char* kBrowse = "Variables para Empleado";
constexpr const char* kForm = "Registro de Variables para el Empleado";

class BrwEmvTest : public testing::RecordsFixture {
 protected:
  // The definitions cover the date type, the same word in capitals, the image type and an ordinary
  // one. "SIN_DEFINIR", used further down, is left without a definition on purpose.
  void SetUp() override {
    RecordsFixture::SetUp();
    Definition("FECHA_ING", "Fecha", "Fecha de ingreso al fondo");
    Definition("FECHAMAL", "FECHA", "Tipo escrito en mayúsculas");
    Definition("FOTO", "Imagen", "Foto del empleado");
    Definition("TALLA", "Alfanumerica", "Talla de uniforme");
    // The export record is not emptied here, so its present size marks where this test's own
    // exports begin.
    exports_before_ = KliqRecorded().exports.size();
  }
  static void Definition(const char* name, const char* type, const char* description) {
    // Clearing first keeps fields of the previously added definition out of the new row.
    VEP.Clear();
    VEP.VARIABLE_ = name;
    VEP.TIPO = type;
    VEP.DESCRIPCION = description;
    Put(VEP);
  }
  static void AddValue(const char* name, const char* value, const char* document = "") {
    EMV.Clear();
    EMV.EMPLEADO = "0001";
    EMV.VARIABLE_ = name;
    EMV.DATO = value;
    EMV.DOCTO_IDENT = document;
    Put(EMV);
  }
  static void ReadValue(const char* name) {
    EMV.Clear();
    EMV.EMPLEADO = "0001";
    EMV.VARIABLE_ = name;
    // A failed ASSERT leaves only this helper, not the test that called it; the variable's name in
    // the message tells which read failed.
    ASSERT_EQ(EMV.TryFetch(EMV.EMVLLAVE), 0) << name;
  }
  // The form on the stored value of a variable, as the browse opens it.
  static void OpenOn(const char* name, int request) {
    // The form works on the EMV buffer, so the row is fetched before the request is set and the
    // form opened.
    ReadValue(name);
    GLOBALREQUEST = request;
    XPER_FRMEMV();
  }
  // The exports made since the test began.
  std::vector<KliqExport> Exports() const {
    // Takes a copy of the whole record and drops the first exports_before_ entries; this relies on
    // the record only growing during a test.
    auto all = KliqRecorded().exports;
    return std::vector<KliqExport>(all.begin() + static_cast<long>(exports_before_), all.end());
  }
  std::size_t exports_before_ = 0;
};

// Typing the variable's name switches the controls: the value is locked and the calendar button
// appears. The script is queued in full before XPER_BRWEMV runs, because that call returns only
// when the browse is closed.
TEST_F(BrwEmvTest, ADateIsChosenInTheCalendarStoredAsItsDayNumberAndListedAsADate) {
  Logged("EMV");
  ScriptedDisplay d;
  d.In(kBrowse).ExpectState("?Select:2", "hidden").Press("?Insert:3");
  d.In(kForm)
      .ExpectState("?EMV:DATO", "enabled")
      .ExpectState("?EMV:DATO", "required")
      .ExpectState("?Button5", "hidden")
      .Type("?EMV:VARIABLE_", "FECHA_ING")
      .ExpectState("?EMV:DATO", "disabled")
      .ExpectState("?Button5", "visible")
      .Check([](ui::Window& w) { EXPECT_EQ(w.Find("?Button5")->text, "C"); })
      .Expect("?LOC:FECHA", "")
      .Press("?Button5");
  // Answers the calendar opened by the button press just queued. Day 80000 is stored as the text
  // "80000" and shown as "09.01.2020".
  d.AnswerDate(Date(80000));
  d.In(kForm).Expect("?EMV:DATO", "80000").Expect("?LOC:FECHA", "09.01.2020").Press("?OK");
  d.In(kBrowse)
      .Check([](ui::Window& w) {
        EXPECT_EQ(Column(w, 2), Cells{"Fecha de ingreso al fondo"});
        EXPECT_EQ(Column(w, 3), Cells{"09.01.2020"});
        EXPECT_EQ(Column(w, 4), Cells{"80000"});
        EXPECT_EQ(Column(w, 5), Cells{"79123456"});  // the employee's document, given at completion
      })
      .Press("?Close");
  XPER_BRWEMV();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // Reads the saved row back into the buffer, which the audit check below also needs: EMV.Image()
  // is its expected after-image, and the before-image of an insert is empty.
  ReadValue("FECHA_ING");
  EXPECT_EQ(EMV.DATO.str(), "80000");
  EXPECT_TRUE(AuditPairIs("EMV", kInsertRecord, "", EMV.Image()));
  auto exports = Exports();
  ASSERT_EQ(exports.size(), 1u);
  EXPECT_EQ(exports[0].employee, "0001");
  EXPECT_EQ(exports[0].request, kChangeRecord);  // 2 for an insert too
  EXPECT_EQ(exports[0].option, 1);
}

TEST_F(BrwEmvTest, AnImageComesFromTheFileDialogOnTheCurrentValue) {
  AddValue("FOTO", "/fotos/vieja.jpg", "111");
  // 7 + 100 + 4 = 111 characters, longer than what is stored: the check at the end expects the
  // first 79.
  const std::string long_path = "/fotos/" + std::string(100, 'x') + ".jpg";
  ScriptedDisplay d;
  d.In(kForm)
      .ExpectState("?EMV:DATO", "optional")
      .Check([](ui::Window& w) { EXPECT_EQ(w.Find("?Button5")->text, "..."); })
      .Press("?Button5");
  d.AnswerFile(std::nullopt);  // cancelled: the value stays
  d.In(kForm).Expect("?EMV:DATO", "/fotos/vieja.jpg").Press("?Button5");
  d.AnswerFile(long_path);
  d.In(kForm).Press("?OK");
  OpenOn("FOTO", kChangeRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
  // The cancelled dialog counts as a request too. The first one is inspected because it was opened
  // while the old path was still the value.
  ASSERT_EQ(d.file_requests().size(), 2u);
  const ui::FileRequest& r = d.file_requests()[0];
  EXPECT_EQ(r.title, "Buscar Imagen");
  EXPECT_EQ(r.filters, "*.Bmp|*.Bmp|*.GIF|*.GIF|*.pcx|*.PCX|*.JPG|*.JPG|*.WMF|*.WMF|Todos|*.*");
  EXPECT_EQ(r.initial, "/fotos/vieja.jpg");
  EXPECT_TRUE(r.keep_directory);
  ReadValue("FOTO");
  EXPECT_EQ(EMV.DATO.str(), long_path.substr(0, 79));
  EXPECT_EQ(EMV.DOCTO_IDENT.str(), "111");  // a document already given stays
}

// Only "Fecha" and "Imagen", written so, are special; any other type, or
// none, is a typed value that is required.
TEST_F(BrwEmvTest, TheValueControlsFollowTheTypeWrittenExactly) {
  // The second and third columns are states of the same control, ?EMV:DATO; the last is the
  // caption expected on ?Button5.
  const struct {
    const char* variable;
    const char* value_state;
    const char* required;
    const char* button;  // "": hidden
  } cases[] = {
      {"FECHA_ING", "disabled", "required", "C"},
      {"FOTO", "enabled", "optional", "..."},
      {"FECHAMAL", "enabled", "required", ""},
      {"TALLA", "enabled", "required", ""},
      {"SIN_DEFINIR", "enabled", "required", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.variable);
    // Every variable gets the same value, so differences in the controls can come only from its
    // definition.
    AddValue(c.variable, "1");
    ScriptedDisplay d;
    // Keeps a reference to the queued step so that the button's expectations can be added to it
    // according to the case.
    auto& in = d.In(kForm).ExpectState("?EMV:DATO", c.value_state).ExpectState("?EMV:DATO", c.required);
    // An empty caption starts with the terminating zero, so this is false for the rows that expect
    // a hidden button. The lambda may capture c by reference because the form runs within this
    // iteration.
    if (*c.button)
      in.ExpectState("?Button5", "visible").Check([&c](ui::Window& w) { EXPECT_EQ(w.Find("?Button5")->text, c.button); });
    else
      in.ExpectState("?Button5", "hidden");
    in.Press("?Cancel");
    OpenOn(c.variable, kChangeRecord);
    EXPECT_TRUE(d.Done()) << d.Remaining();
  }
}

// The first OK is refused for the missing value and still exports; the second completes and
// exports again, giving two. The delete adds none.
TEST_F(BrwEmvTest, EachCompletionExportsTheEmployeeARefusedOneTooButNotADelete) {
  AddValue("FECHA_ING", "80000");
  ScriptedDisplay d;
  d.In(kBrowse).Press("?Insert:3");
  d.In(kForm).Type("?EMV:VARIABLE_", "TALLA").Press("?OK");
  d.AnswerMessage(ui::kButtonOk, "Falta un dato requerido");
  d.In(kForm).Type("?EMV:DATO", "M").Press("?OK");
  d.In(kBrowse).ChooseRow("?Browse:1", 1).Press("?Delete:3");
  d.AnswerMessage(ui::kButtonYes, "borrar");
  d.In(kBrowse).Press("?Close");
  XPER_BRWEMV();
  EXPECT_TRUE(d.Done()) << d.Remaining();
  auto exports = Exports();
  ASSERT_EQ(exports.size(), 2u);
  for (const auto& e : exports) EXPECT_EQ(e.request, kChangeRecord);
  // One row to begin with, one inserted, one deleted: 1 + 1 - 1 = 1.
  EXPECT_EQ(testing::CountRows("EMV"), 1);
}

// The lookup, cancelled, leaves the definition the controls follow as it was:
// a date stays a date.
TEST_F(BrwEmvTest, ACancelledLookupLeavesTheValueControlsAsTheyWere) {
  // A date definition is used because its controls differ from the default ones: had the lookup
  // disturbed VEP, the value would no longer be disabled on return.
  AddValue("FECHA_ING", "80000");
  ScriptedDisplay d;
  d.In(kForm).ExpectState("?EMV:DATO", "disabled").Expect("?LOC:FECHA", "").Press("?CallLookup");
  d.In("Variables de Empleado").Press("?Close");
  d.In(kForm).ExpectState("?EMV:DATO", "disabled").ExpectState("?Button5", "visible").Press("?Cancel");
  OpenOn("FECHA_ING", kChangeRecord);
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

}  // namespace
}  // namespace kper
