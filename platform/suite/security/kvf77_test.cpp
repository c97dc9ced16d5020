// The security library's services against a fresh database: rights per
// procedure, the settings answers, the audit log, passwords, the Alt+F11
// message and the calendar.
#include <gtest/gtest.h>

#include <string>

#include "platform/data/connection.h"
#include "platform/data/testing/test_database.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/security/passwords.h"
#include "platform/suite/security/testing/rights.h"
#include "platform/suite/tables/security_tables.h"
#include "platform/ui/scripted_display.h"

namespace kper {
namespace {

using testing::SecuritySetup;
using ui::ScriptedDisplay;

class Kvf77Test : public testing::DatabaseTest {};

TEST_F(Kvf77Test, VerifiDecidesByAdministratorUserRowGroupRowOrNoRow) {
  SecuritySetup s;
  s.Admin("JEFE")
      .User("LUIS", "G2")
      .User("ANA", "G1")
      .Grant("Xper:BrwEMP", 1, 1, 0, 0)
      .Refuse("Xper:BrwNVS")                          // her own row refuses what her group may do
      .GrantGroup("G1", "Xper:BrwNVS", 1, 1, 1, 1)
      .GrantGroup("G1", "xper:frmEMP", 1, 0, 1, 0)
      .GrantGroup("G1", "Xper:BrwEMP", 1, 1, 1, 1)    // her own row decides, not this one
      .RefuseGroup("G1", "Xper:BrwHSL")
      .GrantGroup("G1", "KVF045", 0, 0, 0, 0)         // allowed with none of the four rights
      .User("PEPE", "G1")
      .Inactive();
  SecuritySetup("CONTAB").Admin("VIEJO").Inactive();
  const struct {
    const char* user;
    const char* application;
    const char* name;
    int answer, add, change, erase, view;
  } cases[] = {
      {"JEFE", "NOMINA", "Xper:BrwEMP", 1, 1, 1, 1, 1},
      {"JEFE", "CUALQUIERA", "Cualquier:Cosa", 1, 1, 1, 1, 1},  // an administrator has every right
      {"ANA", "NOMINA", "Xper:BrwEMP", 1, 1, 1, 0, 0},          // her own row
      {"ana  ", "nomina", "XPER:BRWEMP  ", 1, 1, 1, 0, 0},      // names without regard to case or trailing blanks
      {"ANA", "NOMINA", "xper:frmEMP", 1, 1, 0, 1, 0},          // her group's row
      {"ANA", "NOMINA", "Xper:BrwNVS", 0, 0, 0, 0, 0},          // her own refusing row beats the group's
      {"ANA", "NOMINA", "Xper:BrwHSL", 0, 0, 0, 0, 0},          // the group's row refuses
      {"ANA", "NOMINA", "KVF045", 1, 0, 0, 0, 0},
      {"ANA", "NOMINA", "Xper:FrmHSL", 0, 0, 0, 0, 0},          // no row
      {"ANA", "CONTAB", "Xper:BrwEMP", 0, 0, 0, 0, 0},          // rows belong to their application
      {"LUIS", "NOMINA", "Xper:BrwEMP", 0, 0, 0, 0, 0},         // another group's rows do not apply
      {"PEPE", "NOMINA", "xper:frmEMP", 0, 0, 0, 0, 0},         // inactive
      {"VIEJO", "CONTAB", "Xper:BrwEMP", 0, 0, 0, 0, 0},        // an inactive administrator too
      {"NADIE", "NOMINA", "Xper:BrwEMP", 0, 0, 0, 0, 0},        // unknown user
      {"", "NOMINA", "Xper:BrwEMP", 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.user) + " " + c.application + " " + c.name);
    // Rights left by an earlier call never survive a refusal.
    KVF.A_ADI = KVF.A_MOD = KVF.A_BOR = KVF.A_VERONLY = 7;
    EXPECT_EQ(O_VERIFI(c.user, c.application, c.name), c.answer);
    EXPECT_EQ(KVF.A_ADI, c.add);
    EXPECT_EQ(KVF.A_MOD, c.change);
    EXPECT_EQ(KVF.A_BOR, c.erase);
    EXPECT_EQ(KVF.A_VERONLY, c.view);
  }
}

TEST_F(Kvf77Test, SettingsAnswersHaveTheirFixedLengths) {
  SecuritySetup()
      .User("ANA", "G1")
      .TableSettings("EMP", "LOGEMP", '1', '0', ' ')
      .FieldSetting("EMP", "?EMP:APELLIDO", "G1", "Apellidos", "10000")
      .FieldSetting("EMP", "?EMP:APELLIDO", "", "Apellido general", "00010")
      .FieldSetting("EMP", "?EMP:EMPLEADO", "", "Código Único", "00001")
      .ControlRight("xper:frmEMP", "?OK", "G1", "1D")
      .ControlRight("xper:frmEMP", "?Cancel", "G2", "1");
  const struct {
    const char* what;
    std::string answer;
    std::string expected;
  } cases[] = {
      {"table row", LEERSFL("emp", 0), "LOGEMP            10 "},
      {"table without a row", LEERSFL("HSL", 0), std::string(21, ' ')},
      {"group row first", LEERSFC("EMP", "?EMP:APELLIDO", "G1"), "Apellidos           10000"},
      {"blank group's row for another group", LEERSFC("EMP", "?emp:apellido", "G9"), "Apellido general    00010"},
      {"blank group asked", LEERSFC("EMP", "?EMP:APELLIDO", ""), "Apellido general    00010"},
      {"accented prompt", LEERSFC("EMP", "?EMP:EMPLEADO", "G1"), "Código Único        00001"},
      {"field without a row", LEERSFC("EMP", "?EMP:NOMBRE", "G1"), std::string(25, ' ')},
      {"table of another label", LEERSFC("HSL", "?EMP:APELLIDO", "G1"), std::string(25, ' ')},
      {"rights kept", LEERSPR("NOMINA", "XPER:FRMEMP"), "1"},
      {"rights of another application", LEERSPR("CONTAB", "xper:frmEMP"), " "},
      {"no rights", LEERSPR("NOMINA", "Xper:BrwEMP"), " "},
      {"control of the group", LEERSCC("nomina", "xper:frmEMP", "?ok", "g1"), "1D"},
      {"one character kept", LEERSCC("NOMINA", "xper:frmEMP", "?Cancel", "G2"), "1 "},
      {"no fallback to other groups", LEERSCC("NOMINA", "xper:frmEMP", "?OK", "G2"), "  "},
      {"control without a row", LEERSCC("NOMINA", "xper:frmEMP", "?Help", "G1"), "  "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.answer, c.expected);
    EXPECT_EQ(LEN(c.answer), LEN(c.expected));  // characters, not bytes
  }
  // Removing the last control right leaves the procedure without any.
  ASSERT_TRUE(SaveControlRight("NOMINA", "xper:frmEMP", "?OK", "G1", "  "));
  ASSERT_TRUE(SaveControlRight("NOMINA", "xper:frmEMP", "?Cancel", "G2", ""));
  EXPECT_EQ(LEERSPR("NOMINA", "xper:frmEMP"), " ");
  // A blank prompt with no flag set removes the field's row: the blank group's row answers again.
  ASSERT_TRUE(SaveFieldSetting("EMP", "?EMP:APELLIDO", "G1", "", "00000"));
  EXPECT_EQ(LEERSFC("EMP", "?EMP:APELLIDO", "G1"), "Apellido general    00010");
  EXPECT_EQ(testing::CountRows("KVFSFC"), 2);
}

// The windows pass the application as 12 characters and the group as 4, and
// read every answer by position: full-width and over-long settings keep each
// flag where the caller looks for it.
TEST_F(Kvf77Test, AnswersReadByPositionFromPaddedNamesAndFullWidths) {
  SecuritySetup("CONTABILIDAD").ControlRight("KPER:FRMMEFT_EMR", "?OK", "RHUM", "1 ");
  SecuritySetup()
      .User("ANA", "G1")
      .TableSettings("MEFT", "BITACORA_RETIROS18", '1', ' ', '1')
      .TableSettings("EMR", "BITACORA_DE_RETIROS_LARGA", '0', '0', '0')
      .FieldSetting("MEFT", "?MEFT:FECHA_RET", "G1", "Fecha de Retiro Real", "01100")
      .FieldSetting("MEFT", "?MEFT:FECHA_RET", "", "Retiro", "00010")
      .FieldSetting("MEFT", "?MEFT:MOTIVO", "G1", "Motivo del retiro del empleado", "10001")
      .ControlRight("KPER:FRMMEFT_EMR", "?OK", "G1", "1D")
      .ControlRight("KPER:FRMMEFT_EMR", "?Cancel", "G1", "2X");
  const std::string application = PadRight("NOMINA", 12);
  const struct {
    const char* what;
    std::string answer;
    std::string expected;
  } cases[] = {
      {"18-character log setting", LEERSFL("MEFT", 0), "BITACORA_RETIROS181 1"},
      {"longer log setting cut at 18", LEERSFL("EMR", 0), "BITACORA_DE_RETIRO000"},
      {"20-character prompt", LEERSFC("MEFT", "?MEFT:FECHA_RET", "G1  "), "Fecha de Retiro Real01100"},
      {"longer prompt cut at 20", LEERSFC("MEFT", "?MEFT:MOTIVO", "G1  "), "Motivo del retiro de10001"},
      {"blank group of 4", LEERSFC("MEFT", "?MEFT:FECHA_RET", "    "), "Retiro              00010"},
      {"padded application", LEERSPR(application, "KPER:FRMMEFT_EMR"), "1"},
      {"12-character application", LEERSPR("CONTABILIDAD", "KPER:FRMMEFT_EMR"), "1"},
      {"disable", LEERSCC(application, "KPER:FRMMEFT_EMR", "?OK", "G1  "), "1D"},
      {"disable on a change", LEERSCC(application, "KPER:FRMMEFT_EMR", "?Cancel", "G1  "), "2X"},
      {"hide, 4-character group", LEERSCC("CONTABILIDAD", "KPER:FRMMEFT_EMR", "?OK", "RHUM"), "1 "},
      {"other application's group", LEERSCC(application, "KPER:FRMMEFT_EMR", "?OK", "RHUM"), "  "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.answer, c.expected);
  }
}

// A database that refuses a read never answers short: each call answers the
// blanks of its full length, and the procedure is refused with no right left.
TEST_F(Kvf77Test, RefusedReadsAnswerBlanksOfFullLength) {
  SecuritySetup()
      .User("ANA", "G1")
      .Grant("KPER:BRWMEFT_EMR", 1, 1, 1, 1)
      .FieldSetting("MEFT", "?MEFT:MOTIVO", "", "Motivo", "10000")
      .ControlRight("KPER:FRMMEFT_EMR", "?OK", "G1", "1D");
  ScriptedDisplay d;
  for (const char* table : {"KVFPRO", "KVFSFC", "KVFSCC"}) {
    ASSERT_TRUE(data::Connection::Main().Execute(std::string("DROP TABLE ") + table));
    d.AnswerMessage(ui::kButtonOk, std::string("No se pudo leer la tabla de seguridad ") + table);
  }
  KVF.A_ADI = KVF.A_MOD = KVF.A_BOR = KVF.A_VERONLY = 1;
  EXPECT_EQ(O_VERIFI("ANA", "NOMINA", "KPER:BRWMEFT_EMR"), 0);
  EXPECT_EQ(KVF.A_ADI + KVF.A_MOD + KVF.A_BOR + KVF.A_VERONLY, 0);
  EXPECT_EQ(LEERSFC("MEFT", "?MEFT:MOTIVO", "G1"), std::string(25, ' '));
  EXPECT_EQ(LEERSPR("NOMINA", "KPER:FRMMEFT_EMR"), " ");
  EXPECT_EQ(LEERSCC("NOMINA", "KPER:FRMMEFT_EMR", "?OK", "G1"), "  ");  // its table was shown already
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(d.messages().size(), 3u);
}

TEST_F(Kvf77Test, HostileNamesFindTheirOwnRowsInAnyCase) {
  SecuritySetup().User("ANA", "G1");
  for (const auto& h : testing::HostileTexts()) {
    SCOPED_TRACE(h.name);
    ASSERT_TRUE(SaveControlRight("NOMINA", h.utf8, h.utf8, "G1", "1D"));
    ASSERT_TRUE(SaveProcedureRight("NOMINA", 'G', "G1", h.utf8, 1, 0, 0, 0));
    EXPECT_EQ(LEERSPR("NOMINA", UPPER(h.utf8)), "1");
    EXPECT_EQ(LEERSCC("NOMINA", LOWER(h.utf8), UPPER(h.utf8), "G1"), "1D");
    EXPECT_EQ(O_VERIFI("ANA", "NOMINA", LOWER(h.utf8)), 1);
    EXPECT_EQ(KVF.A_ADI, 1);
    ASSERT_TRUE(SaveControlRight("NOMINA", h.utf8, h.utf8, "G1", "  "));
    EXPECT_EQ(LEERSPR("NOMINA", h.utf8), " ");
  }
  EXPECT_EQ(testing::CountRows("KVFSCC"), 0);
}

TEST_F(Kvf77Test, RefusedReadsAndWritesAreShown) {
  ASSERT_TRUE(data::Connection::Main().Execute("DROP TABLE KVFSFL"));
  ASSERT_TRUE(data::Connection::Main().Execute("DROP TABLE KVFLOG"));
  ScriptedDisplay d;
  d.AnswerMessage(ui::kButtonOk, "No se pudo leer la tabla de seguridad KVFSFL");
  d.AnswerMessage(ui::kButtonOk, "No se pudo grabar la bitácora de EMP");
  d.AnswerMessage(ui::kButtonOk, "No se pudo grabar la bitácora de EMP");  // a lost entry is shown each time
  EXPECT_EQ(LEERSFL("EMP", 0), std::string(21, ' '));
  EXPECT_EQ(LEERSFL("EMP", 0), std::string(21, ' '));  // a read is shown once
  MAKELOG("LOGEMP", "EMP", std::string(1500, ' '), 9, "ANA", Date(80000), Time(1));
  MAKELOG("LOGEMP", "EMP", std::string(1500, ' '), 2, "ANA", Date(80000), Time(1));
  EXPECT_TRUE(d.Done()) << d.Remaining();
  EXPECT_EQ(d.messages().size(), 3u);
}

std::string ImageWithZeros(std::size_t n) {
  std::string image(n, '\0');
  for (std::size_t i = 0; i < n; ++i) image[i] = static_cast<char>((i * 7) % 256);  // zeros every 256 bytes
  image[1] = '\0';
  image[n - 1] = '\0';
  return image;
}

TEST_F(Kvf77Test, MakelogStoresImagesByteForByte) {
  SecuritySetup().User("ANA", "G1");
  std::string before = ImageWithZeros(1500);
  std::string after = ImageWithZeros(1500);
  after[10] = 'X';
  std::string short_image = ImageWithZeros(750);
  std::string long_image = ImageWithZeros(2000);
  EXPECT_TRUE(MAKELOG("LOGEMP", "EMP", before, 9, KVF.USUARIO, Date(80000), MakeTime(10, 11, 12)));
  EXPECT_TRUE(MAKELOG("LOGEMP", "EMP", after, 2, KVF.USUARIO, Date(80000), MakeTime(10, 11, 13)));
  EXPECT_TRUE(MAKELOG("LOGEMR", "EMR", short_image, 3, "ana", Date(80001), Time(0)));
  EXPECT_TRUE(MAKELOG("LOGMEFT", "MEFT", long_image, 1, "ANA", Date(80002), Time(0)));  // its first 1,500 bytes

  // Read back by the database's own columns, not through the buffer that wrote them.
  data::Statement st(data::Connection::Main());
  ASSERT_TRUE(st.Run("SELECT IMAGEN, LONGITUD, ACCION, USUARIO, BITACORA, ARCHIVO, FECHA, HORA FROM KVFLOG "
                     "ORDER BY CNSLOG"))
      << st.error().message;
  const struct {
    std::string image;
    long action;
    const char* setting;
    const char* table;
    long date;
  } expected[] = {{before, 9, "LOGEMP", "EMP", 80000}, {after, 2, "LOGEMP", "EMP", 80000},
                  {short_image, 3, "LOGEMR", "EMR", 80001},
                  {long_image.substr(0, 1500), 1, "LOGMEFT", "MEFT", 80002}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.action);
    ASSERT_TRUE(st.Fetch());
    std::string stored = st.Get(1, data::Value::Type::kBinary).s;
    ASSERT_EQ(stored.size(), 1500u);
    EXPECT_EQ(stored.substr(0, e.image.size()), e.image);
    EXPECT_EQ(stored.substr(e.image.size()), std::string(1500 - e.image.size(), '\0'));
    EXPECT_EQ(st.Get(2, data::Value::Type::kInt).i, static_cast<long>(e.image.size()));
    EXPECT_EQ(st.Get(3, data::Value::Type::kInt).i, e.action);
    EXPECT_EQ(CLIP(st.Get(4, data::Value::Type::kText).s), "ANA");
    EXPECT_EQ(CLIP(st.Get(5, data::Value::Type::kText).s), e.setting);
    EXPECT_EQ(CLIP(st.Get(6, data::Value::Type::kText).s), e.table);
    EXPECT_EQ(st.Get(7, data::Value::Type::kDate).date.day_number(), e.date);
  }
  EXPECT_FALSE(st.Fetch());
  st.CloseCursor();

  // And through the file manager: the auto-numbers in order, the image whole.
  KVFLOG.Clear();
  KVFLOG.Set(KVFLOG.KVFLOGLLAVE);
  ASSERT_EQ(KVFLOG.Next(), 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(KVFLOG.IMAGEN.data()), 1500), before);
  EXPECT_EQ(KVFLOG.HORA, MakeTime(10, 11, 12));
  long first = KVFLOG.CNSLOG;
  ASSERT_EQ(KVFLOG.Next(), 0);
  EXPECT_GT(KVFLOG.CNSLOG, first);
}

TEST_F(Kvf77Test, PasswordsAreCheckedAgainstSaltedHashes) {
  SecuritySetup().User("BETO", "G1").Password("otra clave").User("ANA", "G1").Password("Peña-2024 larga");
  EXPECT_TRUE(CheckPassword("ANA", "Peña-2024 larga"));
  EXPECT_TRUE(CheckPassword("ana ", "Peña-2024 larga"));  // user codes without regard to case
  const struct {
    const char* user;
    const char* password;
  } refused[] = {
      {"ANA", "peña-2024 larga"},   // passwords are exact
      {"ANA", "Peña-2024 larga "},
      {"ANA", ""},
      {"ANA", "otra clave"},        // BETO's
      {"NADIE", "Peña-2024 larga"}, // unknown user: the same answer
      {"", "Peña-2024 larga"},
  };
  for (const auto& r : refused) EXPECT_FALSE(CheckPassword(r.user, r.password)) << r.user << " / " << r.password;

  // The row holds a salted hash, never the password.
  KVFUSR.Clear();
  KVFUSR.USUARIO = "ANA";
  ASSERT_EQ(KVFUSR.TryFetch(KVFUSR.KVFUSRLLAVE), 0);
  std::string hash = CLIP(KVFUSR.CLAVE.str());
  EXPECT_TRUE(hash.rfind("$y$", 0) == 0 || hash.rfind("$6$", 0) == 0) << hash;
  EXPECT_EQ(hash.find("Peña"), std::string::npos);
  EXPECT_NE(HashPassword("Peña-2024 larga"), HashPassword("Peña-2024 larga"));

  EXPECT_FALSE(SetPassword("NADIE", "una clave"));
  EXPECT_FALSE(SetPassword("ANA", ""));
  EXPECT_FALSE(SetPassword("ANA", std::string("abc\0def", 7)));  // "abc" would match it too
  EXPECT_TRUE(CheckPassword("ANA", "Peña-2024 larga"));           // unchanged by the refusals

  SecuritySetup().LogIn("ANA").Inactive();
  EXPECT_FALSE(CheckPassword("ANA", "Peña-2024 larga"));
  SecuritySetup().User("NUEVO", "G1");  // no password yet
  EXPECT_FALSE(CheckPassword("NUEVO", ""));
}

// Moves the last failure of a code back by that many seconds, as time passing would.
void AgeLastFailure(const std::string& code, long seconds) {
  KVFFAL.Clear();
  KVFFAL.USUARIO = code;
  ASSERT_EQ(KVFFAL.TryFetch(KVFFAL.KVFFALLLAVE), 0) << code;
  long long at = static_cast<long long>(KVFFAL.ULTIMO_DATE.day_number()) * 8640000 + KVFFAL.ULTIMO_TIME.clock_value() - 1;
  at -= seconds * 100LL;
  KVFFAL.ULTIMO_DATE = static_cast<int32_t>(at / 8640000);
  KVFFAL.ULTIMO_TIME = static_cast<int32_t>(at % 8640000 + 1);
  ASSERT_EQ(KVFFAL.TryUpdate(), 0) << KVFFAL.FileError();
}

TEST_F(Kvf77Test, RepeatedLoginFailuresMakeTheNextTriesWaitUntilASuccess) {
  SecuritySetup().User("ANA", "G1").Password("Peña-2024 larga");
  for (int i = 0; i < kFreeLoginFailures; ++i) {
    LoginAnswer a = TryLogin("ana", "mala");
    EXPECT_FALSE(a.accepted);
    EXPECT_EQ(a.wait_seconds, 0) << i;
  }
  // The count is the database's: a new connection (a restart, another desk) sees it.
  ASSERT_TRUE(data::Connection::Main().Open(connection_string_));
  LoginAnswer a = TryLogin("ANA", "Peña-2024 larga");
  EXPECT_FALSE(a.accepted);  // refused unchecked, even with the right password
  EXPECT_GT(a.wait_seconds, 25);
  EXPECT_LE(a.wait_seconds, 30);

  AgeLastFailure("ANA", 31);
  EXPECT_FALSE(TryLogin("ANA", "mala").accepted);  // the sixth failure: a minute now
  EXPECT_GT(TryLogin("ANA", "Peña-2024 larga").wait_seconds, 55);
  AgeLastFailure("ANA", 61);
  EXPECT_TRUE(TryLogin("ANA", "Peña-2024 larga").accepted);
  EXPECT_EQ(testing::CountRows("KVFFAL"), 0);  // the success cleared the count
  EXPECT_EQ(TryLogin("ANA", "mala").wait_seconds, 0);

  // A code no user has counts the same, so the wait says nothing of which codes exist.
  for (int i = 0; i < kFreeLoginFailures; ++i) (void)TryLogin("NADIE", "mala");
  EXPECT_GT(TryLogin("NADIE", "mala").wait_seconds, 25);
}

TEST(LoginDelay, GrowsFromHalfAMinuteToAQuarterOfAnHour) {
  const long expected[][2] = {{0, 0}, {4, 0}, {5, 30}, {6, 60}, {7, 120}, {9, 480}, {10, 900}, {40, 900}, {100000, 900}};
  for (const auto& e : expected) EXPECT_EQ(LoginDelay(e[0]), e[1]) << e[0];
}

TEST_F(Kvf77Test, UserContextAndFirstRun) {
  EXPECT_FALSE(HasUsers());
  EXPECT_FALSE(SetUserContext("ANA", "NOMINA"));
  SecuritySetup("NOMINA").User("ana", "g1");
  EXPECT_TRUE(HasUsers());
  EXPECT_EQ(KVF.USUARIO.str(), "ANA");
  EXPECT_EQ(KVF.GRUPO.str(), "G1");
  EXPECT_EQ(KVF.APLICACION.str(), "NOMINA");
  auto u = FindUser("Ana");
  ASSERT_TRUE(u);
  EXPECT_EQ(u->name, "Usuario ana");
  EXPECT_FALSE(u->administrator);
}

TEST_F(Kvf77Test, TraertfNamesProcedureApplicationAndModule) {
  ScriptedDisplay d;
  d.AnswerMessage(ui::kButtonOk, "xper_frmEMP");
  O_TRAERTF("xper_frmEMP", "NOMINA      ", "KPER", "xper:frmEMP");
  ASSERT_TRUE(d.Done()) << d.Remaining();
  ASSERT_EQ(d.messages().size(), 1u);
  const auto& m = d.messages()[0];
  EXPECT_EQ(m.text, "Procedimiento : xper:frmEMP|Nombre : xper_frmEMP|Aplicación : NOMINA|Módulo : KPER");
  EXPECT_EQ(m.caption, "Información del Procedimiento");
  EXPECT_EQ(m.icon, ui::Icon::kInformation);
}

TEST_F(Kvf77Test, CalendarAnswersChosenDateOrTheGivenOne) {
  ScriptedDisplay d;
  d.AnswerDate(Date(80010)).AnswerDate(std::nullopt);
  EXPECT_EQ(O_CALENDAR(Date(80000)), Date(80010));
  EXPECT_EQ(O_CALENDAR(Date(80000)), Date(80000));  // cancelled
  EXPECT_TRUE(d.Done()) << d.Remaining();
}

}  // namespace
}  // namespace kper
