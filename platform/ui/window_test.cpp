/*
 * Checks the list-format text in both directions, then drives windows as a clerk would. The window
 * tests bind local variables to controls, pass ClerkAction values to Apply, and read the outcome
 * from the variables, the controls' contents and the queue that TakePosted empties. Typing changes
 * only the contents; the variable follows when the field is left, and the verdict waits in the
 * queue. Order therefore matters: an event not taken, or a text still pending, turns up in the
 * next step. TypeAndLeave wraps that round trip for the table-driven tests, whose rows build on
 * values stored by earlier rows.
 */
#include "platform/ui/window.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/runtime/decimal.h"
#include "platform/runtime/packed.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/list_format.h"

namespace kper::ui {
namespace {

TEST(ListFormat, TextFromAColumnTableParsesBackToIt) {
  // Groups count columns from 1, so {1, 2} covers Ingreso and Nombre. A group without a width gets
  // the sum of its columns, 40 + 80 = 120, while the 99 given for Otros stands although its
  // columns add up to 116. The header alignment is written only for the two columns that set one:
  // C(0) for Ingreso, L(2) for Consecutivo.
  std::string text = ListFormatText({{"Ingreso", 40, 'R', "@d6.", 'C'}, {"Nombre", 80, 'L', "@s20"},
                                     {"Original", 60, 'L', "@s20", 'L', true}, {"Consecutivo", 56, 'R', "@n-14", 'L'}},
                                    {{1, 2, "Fecha de"}, {3, 4, "Otros", 99}});
  EXPECT_EQ(text,
            "[40R(2)|M~Ingreso~C(0)@d6.@80L(2)|M~Nombre~@s20@](120)|M~Fecha de~"
            "[60L(2)|M*~Original~@s20@56R(2)|M~Consecutivo~L(2)@n-14@](99)|M~Otros~");
  std::string error;
  auto f = ListFormat::Parse(text, &error);
  ASSERT_TRUE(f) << error;
  ASSERT_EQ(f->columns.size(), 4u);
  EXPECT_EQ(f->columns[3].header_align, 'L');
  EXPECT_TRUE(f->columns[2].colors);
  ASSERT_EQ(f->groups.size(), 2u);
  EXPECT_EQ(f->groups[1].width, 99);
}

TEST(ListFormat, ParsesColumnsGroupsAndFlags) {
  std::string error;
  auto f = ListFormat::Parse(
      "13L(2)|M~Entidad Administradora~L(0)@s2@[17L(2)|M~Novedad~@s3@48L(2)|M~Iniciación~L(0)@d6.@](141)|M~Novedad~"
      "0R(2)|M~Oculta~@n-14@67L(2)|MI~Clase~@s12@31L|M~Codigo~@s20@#1#",
      &error);
  ASSERT_TRUE(f) << error;
  ASSERT_EQ(f->columns.size(), 6u);
  EXPECT_EQ(f->columns[0].header, "Entidad Administradora");
  EXPECT_EQ(f->columns[0].indent, 2);
  EXPECT_TRUE(f->columns[0].right_border && f->columns[0].resizable);
  EXPECT_EQ(f->columns[2].picture, "@d6.");
  // Parsed numbers count from 0: columns 1 and 2 lie in group 0, and -1 marks a column outside the
  // brackets.
  EXPECT_EQ(f->columns[2].group, 0);
  EXPECT_EQ(f->columns[3].group, -1);
  EXPECT_TRUE(f->columns[3].hidden());
  EXPECT_EQ(f->columns[3].align, 'R');
  EXPECT_TRUE(f->columns[4].icon);
  EXPECT_EQ(f->columns[5].field_number, 1);
  ASSERT_EQ(f->groups.size(), 1u);
  EXPECT_EQ(f->groups[0].header, "Novedad");
  // The written width stands, although the two columns add up to 17 + 48 = 65.
  EXPECT_EQ(f->groups[0].width, 141);
  EXPECT_EQ(f->groups[0].first, 1);
  EXPECT_EQ(f->groups[0].last, 2);
  // A column needs a width in front, and a header needs its closing ~.
  EXPECT_FALSE(ListFormat::Parse("L(2)|M~x~", &error));
  EXPECT_FALSE(ListFormat::Parse("20L~open", &error));
  EXPECT_FALSE(ListFormat::Parse("99999999999L(2)|M~x~", &error));  // a width no int holds
  // 4294967297 is 2^32 + 1, which would pass for field 1 if it were wrapped to 32 bits.
  EXPECT_FALSE(ListFormat::Parse("20L(2)|M~x~#4294967297#", &error));
}

TEST(Window, TypingIsAcceptedOnLeavingAndCutToTheField) {
  CString<6> code;
  code.Clear();
  Date born = Date(0);
  Window w("W");
  int c = w.AddEntry("?CODE", code, "@s10");
  int d = w.AddEntry("?DATE", born, "@d6.");
  int ok = w.AddButton("?OK", "OK");
  ClerkAction type{};
  type.kind = ClerkAction::Kind::kType;
  type.field = c;
  type.text = "ABCDEFGHIJ";
  ASSERT_TRUE(w.Apply(type));
  EXPECT_EQ(w[c].contents, "ABCDE");  // the variable holds five characters
  EXPECT_TRUE(code.IsBlank());         // nothing stored until accepted
  type.field = d;
  // 2023 is not a leap year, so the text has the shape of a date but names no day.
  type.text = "29.02.2023";
  ASSERT_TRUE(w.Apply(type));  // leaving the code accepts it
  Event e;
  ASSERT_TRUE(w.TakePosted(e));
  EXPECT_EQ(e.kind, EventKind::kAccepted);
  EXPECT_EQ(e.field, c);
  EXPECT_EQ(code.str(), "ABCDE");
  ClerkAction press{};
  press.kind = ClerkAction::Kind::kPress;
  press.field = ok;
  ASSERT_TRUE(w.Apply(press));  // the invalid date is refused; the button is not pressed
  ASSERT_TRUE(w.TakePosted(e));
  EXPECT_EQ(e.kind, EventKind::kRejected);
  // The empty queue shows that the press posted nothing of its own, although Apply answered true.
  EXPECT_FALSE(w.TakePosted(e));
  EXPECT_EQ(born, Date(0));
}

// What the window makes of a value typed into an entry and left.
Event TypeAndLeave(Window& w, int field, const std::string& text) {
  ClerkAction type{};
  type.kind = ClerkAction::Kind::kType;
  type.field = field;
  type.text = text;
  EXPECT_TRUE(w.Apply(type));
  ClerkAction leave{};
  leave.kind = ClerkAction::Kind::kLeave;
  leave.field = field;
  EXPECT_TRUE(w.Apply(leave));
  // Takes a single event. If another entry still had text pending, typing here would leave that
  // one first and its verdict would come back instead, so callers that switch fields clear the
  // dirty mark after each case.
  Event e;
  EXPECT_TRUE(w.TakePosted(e));
  return e;
}

// A number entry with a width of its own counts the digits typed, not the
// separators and sign of the value it shows: the shown value, typed back,
// keeps every digit; digits past the width are cut, and a grouping the cut
// left half-done is refused, the variable keeping its value.
TEST(Window, ANumberEntrysWidthCountsItsDigits) {
  long profession = 0;
  Window w("W");
  int f = w.AddPromptedEntry("?IDPROFESION", "Profesion :", profession, "@n-14B", 0, 9);
  const struct {
    const char* typed;
    EventKind event;
    long stored;
  } cases[] = {
      {"123,456,789", EventKind::kAccepted, 123456789},
      {"-12,345,678", EventKind::kAccepted, -12345678},
      {"1234567890", EventKind::kAccepted, 123456789},
      {"9,876,543,210", EventKind::kRejected, 123456789},
  };
  // The rows share one variable, so a refused row expects the value stored before it. 1234567890
  // loses its tenth digit and gives 123456789; 9,876,543,210 is cut after nine digits to
  // 9,876,543,21, whose last group has only two, and is refused.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(TypeAndLeave(w, f, c.typed).kind, c.event);
    EXPECT_EQ(profession, c.stored);
  }
  // The 9 counts digits, so it is not reported as a width in characters: 123,456,789 takes eleven
  // of them.
  EXPECT_EQ(w.TypedWidth(w[f]), 0u);
}

// A number the entry's variable cannot hold is refused with a message and
// the variable keeps its value: never wrapped to another number or cut.
TEST(Window, ANumberItsVariableCannotHoldIsRefused) {
  struct Vars {
    Long code;
    Byte level;
    Short days;
    Decimal<5, 2> rate;
    Date date;
    int count = 7;
  };
  // Every field starts at 7, so that a refusal before anything was accepted, as with the date,
  // still has a known value to keep.
  Vars v{};
  v.code = 7;
  v.level = 7;
  v.days = 7;
  (void)v.rate.Set(7);
  v.date = Date(7);
  Window w("W");
  // The message checked at the end names the field by this prompt, without the colon.
  w.AddPrompt("?CODE:PROMPT", "Profesión :");
  int code = w.AddEntry("?CODE", v.code, "@n14");
  int level = w.AddEntry("?LEVEL", v.level, "@n4");
  int days = w.AddEntry("?DAYS", v.days, "@n-7");
  int rate = w.AddEntry("?RATE", v.rate, "@n-10.2");
  int date = w.AddEntry("?DATE", v.date, "");
  int count = w.AddEntry("?COUNT", v.count, "");
  struct Case {
    int field;
    const char* typed;
    bool stored;
    double value;  // what the variable holds afterwards
  };
  // Reads the variable behind a control as a double, so one table can cover six types. A control
  // that matches none of the tests is taken to be the count.
  auto held = [&](int f) -> double {
    if (f == code) return v.code;
    if (f == level) return v.level;
    if (f == days) return v.days;
    if (f == rate) return v.rate.value();
    if (f == date) return v.date.day_number();
    return v.count;
  };
  // Limits are tried from both sides, such as 2147483647 and 2147483648 for the Long, or 999.99
  // and 1000 for Decimal<5, 2>. Row order counts: a refused row expects what the last accepted row
  // of its field left behind.
  const Case cases[] = {
      {code, "2147483647", true, 2147483647},   {code, "2147483648", false, 2147483647},
      {code, "12345678901", false, 2147483647}, {code, "-2147483648", true, -2147483648.0},
      {code, "-2147483649", false, -2147483648.0},
      {level, "255", true, 255},                {level, "256", false, 255},
      {level, "-1", false, 255},                {days, "-32768", true, -32768},
      {days, "32768", false, -32768},           {rate, "999.99", true, 999.99},
      {rate, "1000", false, 999.99},            {date, "99999999999", false, 7},
      {date, "-5", false, 7},                   {count, "1.5", false, 7},
      {count, "42", true, 42},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(w[c.field].name) + " " + c.typed);
    Event e = TypeAndLeave(w, c.field, c.typed);
    EXPECT_EQ(e.kind, c.stored ? EventKind::kAccepted : EventKind::kRejected) << e.text;
    EXPECT_DOUBLE_EQ(held(c.field), c.value);
    // Without this, typing into the next entry could leave this one again and post its verdict
    // ahead of the expected one.
    w[c.field].dirty = false;
  }
  // By now the code holds -2147483648, the last value the table stored in it.
  const int32_t before = v.code;
  ClerkAction type{};
  type.kind = ClerkAction::Kind::kType;
  type.field = code;
  type.text = "12345678901";
  ASSERT_TRUE(w.Apply(type));
  // Update answers false for a pending text that does not fit, while the clerk is still in the
  // field.
  EXPECT_FALSE(w.Update(code));
  Event e;
  type.field = level;
  type.text = "1";
  ASSERT_TRUE(w.Apply(type));  // leaving the code accepts it
  ASSERT_TRUE(w.TakePosted(e));
  EXPECT_EQ(e.text, "\"12345678901\" no cabe en Profesión: el valor debe estar entre -2147483648 y 2147483647");
  EXPECT_EQ(v.code, before);
}

// A one-line entry stores no control character and never cuts a text at a
// NUL; a text box keeps its line breaks and tabs.
TEST(Window, ControlCharactersAreRefusedOutsideATextBoxsLineBreaks) {
  CString<21> name;
  CString<201> notes;
  name = "antes";
  notes = "antes";
  Window w("W");
  w.AddPrompt("?NAME:PROMPT", "Nombre :");
  int entry = w.AddEntry("?NAME", name, "@s20");
  int box = w.AddTextBox("?NOTES", notes);
  struct Case {
    int field;
    std::string typed;
    bool stored;
  };
  // The NUL rows pass a length because a plain literal would end at the NUL. The literals are
  // split after \x7f and \x1b because b is a hex digit and would join the escape. The bytes c2 85
  // are the control character U+0085 in UTF-8, while the ñ of Peña, c3 b1, must pass, so bytes
  // above 7f cannot be refused wholesale.
  const Case cases[] = {
      {entry, std::string("ab\0cd", 5), false}, {entry, "a\tb", false},      {entry, "a\nb", false},
      {entry, "a\rb", false},                   {entry, "a\x7f" "b", false}, {entry, "a\xc2\x85" "b", false},
      {entry, "Peña Gómez", true},              {box, "uno\ndos\r\ntres\tcuatro", true},
      {box, std::string("a\0b", 3), false},     {box, "a\x1b" "b", false},
  };
  for (const Case& c : cases) {
    // Traces the row's position, as its text may hold a NUL. The subtraction needs c to be a
    // reference into the array, not a copy.
    SCOPED_TRACE(std::string(w[c.field].name) + " " + std::to_string(&c - cases));
    // Read before typing, so a refused row is compared with what the last accepted row stored.
    std::string before = c.field == entry ? name.str() : notes.str();
    Event e = TypeAndLeave(w, c.field, c.typed);
    EXPECT_EQ(e.kind, c.stored ? EventKind::kAccepted : EventKind::kRejected);
    std::string now = c.field == entry ? name.str() : notes.str();
    EXPECT_EQ(now, c.stored ? c.typed : before);
    if (c.field == entry && !c.stored) {
      EXPECT_EQ(e.text, "El texto de Nombre tiene caracteres de control (saltos de línea, tabulaciones) que no se "
                        "pueden guardar");
    }
    w[c.field].dirty = false;
  }
}

TEST(Window, SecurityHideAndDisableStayWhateverTheLayoutDoes) {
  Window w("W");
  int a = w.AddButton("?A", "A");
  int b = w.AddButton("?B", "B");
  w.SecurityHide(a);
  w.SecurityDisable(b);
  w.Unhide(a);
  w.Enable(b);
  EXPECT_FALSE(w.IsVisible(a));
  EXPECT_FALSE(w.IsUsable(b));
  ClerkAction press{};
  press.kind = ClerkAction::Kind::kPress;
  press.field = b;
  EXPECT_FALSE(w.Apply(press));  // a disabled button cannot be pressed
  int c = w.AddButton("?C", "C");
  // The counterpart: Unhide does undo a plain Hide, so it is SecurityHide that kept the first
  // button hidden.
  w.Hide(c);
  w.Unhide(c);
  EXPECT_TRUE(w.IsVisible(c));
}

// Showing the values again skips a control whose variable did not change; any
// other change to what it shows or how it is formatted is shown again.
TEST(Window, ShowingAgainShowsEveryChangeToAControlsValueOrFormat) {
  CString<11> code;
  Packed<int32_t> amount;
  CString<2> sex, day;
  Window w("W");
  int entry = w.AddEntry("?CODIGO", code, "@s10");
  int number = w.AddEntry("?VALOR", amount, "@n9");
  int drop = w.AddDropList("?SEXO", sex, "Masculino|#M|Femenino|#F");
  int check = w.AddCheck("?SEXO:F", "Femenino", sex, "F", "M");
  int option = w.AddOption("?JORNADA", "Jornada", day);
  int radio = w.AddRadio("?JORNADA:RADIO1", "Completa", "C", option);
  code = "A1";
  amount = 1500;
  sex = "M";
  day = "P";
  // Sets the state that later changes start from. With sex at M, the check box, whose on value is
  // F, shows 0; with day at P, the radio for C shows 0.
  w.ShowValues();
  ASSERT_EQ(w[entry].contents, "A1");
  ASSERT_EQ(w[number].contents, "1,500");
  ASSERT_EQ(w[drop].contents, "Masculino");
  ASSERT_EQ(w[check].contents, "0");
  ASSERT_EQ(w[radio].contents, "0");
  struct Case {
    const char* what;
    std::function<void()> change;
    int feq;
    const char* shown;
  };
  // Changes pile up from row to row: the overwritten contents return to the B2 of the first row,
  // and the new picture formats the -7 set two rows earlier, a sign and eight digits filling nine
  // places. The picture, choices and check rows leave the variable alone, so comparing variables
  // alone would miss them.
  const Case cases[] = {
      {"the variable", [&] { code = "B2"; }, entry, "B2"},
      {"a number", [&] { amount = -7; }, number, "-7"},
      {"the contents, by other code", [&] { w[entry].contents = "otro"; }, entry, "B2"},
      {"the picture", [&] { w[number].picture = Picture::Parse("@n09"); }, number, "-00000007"},
      {"the choices", [&] { w[drop].choices = {{"Hombre", "M"}, {"Mujer", "F"}}; }, drop, "Hombre"},
      {"a check's values", [&] { w[check].value = "M"; }, check, "1"},
      {"a radio's option", [&] { day = "C"; }, radio, "1"},
  };
  for (const Case& c : cases) {
    c.change();
    w.ShowValues();
    EXPECT_EQ(w[c.feq].contents, c.shown) << c.what;
  }
  // Nothing changed: the same texts.
  w.ShowValues();
  EXPECT_EQ(w[entry].contents, "B2");
  EXPECT_EQ(w[number].contents, "-00000007");
}

TEST(Window, ChoicesRadiosChecksTabsAndKeys) {
  CString<2> sex, day;
  sex = "M";
  day = "C";
  String<1> flag;
  flag = "0";
  Window w("W");
  int sheet = w.AddSheet("?SHEET");
  w.AddTab("?TAB:1", "Uno", sheet);
  int tab2 = w.AddTab("?TAB:2", "Dos", sheet);
  // Each shown text is followed, after #, by the value it stores: M in sex shows Masculino.
  int drop = w.AddDropList("?SEXO", sex, "Masculino|#M|Femenino|#F", tab2);
  int option = w.AddOption("?JORNADA", "Jornada", day, tab2);
  int radio2 = w.AddRadio("?JORNADA:RADIO2", "Parcial", "P", option);
  int check = w.AddCheck("?FLAG", "Bandera", flag, "1", "0", tab2);
  w.ShowValues();
  EXPECT_EQ(w[drop].contents, "Masculino");
  auto act = [&](ClerkAction::Kind k, int f, const std::string& t = "") {
    ClerkAction a{};
    a.kind = k;
    a.field = f;
    a.text = t;
    return w.Apply(a);
  };
  EXPECT_TRUE(act(ClerkAction::Kind::kChoose, drop, "Femenino"));
  EXPECT_EQ(sex.str(), "F");
  EXPECT_TRUE(act(ClerkAction::Kind::kChoose, radio2));
  EXPECT_EQ(day.str(), "P");
  // Choosing a check box flips it: flag held the off value 0 and takes the on value 1.
  EXPECT_TRUE(act(ClerkAction::Kind::kChoose, check));
  EXPECT_EQ(flag.str(), "1");
  EXPECT_TRUE(act(ClerkAction::Kind::kChooseTab, tab2));
  EXPECT_EQ(w[sheet].selection, 2);
  Event e;
  // Draining the queue also makes the alert key's event the next one taken. The drop list, radio
  // and check box are accepted once each; choosing the tab adds no acceptance.
  int accepted = 0;
  while (w.TakePosted(e)) accepted += e.kind == EventKind::kAccepted;
  EXPECT_EQ(accepted, 3);
  w.Alert(kAltF12);
  ClerkAction key{};
  key.kind = ClerkAction::Kind::kKey;
  key.field = drop;
  key.key = kAltF12;
  EXPECT_TRUE(w.Apply(key));
  ASSERT_TRUE(w.TakePosted(e));
  EXPECT_EQ(e.kind, EventKind::kAlertKey);
  EXPECT_EQ(e.keycode, 1147);
  key.key = kAltF11;  // not alerted: nothing happens
  EXPECT_FALSE(w.Apply(key));
  w.Select(w.Feq("?TAB:1") + 0);
  // Puts the sheet back on its first tab by hand, so the 2 below must come from Select.
  w[sheet].selection = 1;
  w.Select(drop);  // selecting a control on another tab brings it forward
  EXPECT_EQ(w[sheet].selection, 2);
}

}  // namespace
}  // namespace kper::ui
