/*
 * Checks which texts the expression parser takes or refuses, what evaluating bound names gives,
 * how sort orders parse, and how a stop reaches the code that called it. Bindings, the stop window
 * and the stopping flag outlive the call that sets them. The tests that change them therefore
 * clear them before they end, or a later test would start from leftover state.
 */
#include "platform/runtime/expression.h"

#include <gtest/gtest.h>

#include "platform/runtime/stop.h"

namespace kper {
namespace {

TEST(Expression, AcceptsTheShapesTheProceduresUse) {
  const char* accepted[] = {
      "(HSL:EMPLEADO = GLO:EMPLEADO)",
      "(nvs:cod_novedad = pss:noved_ing)",
      "(MEFT:TIPO = 'ADDEMR')",
      "(ogr:tipo = 'E') AND NOT (EMP:ESTADO <> 'R')",
      "EMP:CCOSTO",
      "UPPER(EMP:APELLIDO) >= 'GAR'",
      "(A:X = 1) OR (A:X = -2.5) OR (A:Y <= 'it''s')",
  };
  for (const char* text : accepted) {
    std::string error;
    EXPECT_NE(ParseExpression(text, &error), nullptr) << text << ": " << error;
  }
}

TEST(Expression, RefusesEverythingElseWithAReason) {
  const char* refused[] = {
      "(HSL:EMPLEADO = GLO:EMPLEADO",  // a parenthesis missing
      "EMP:X = 'open",                  // a quote not closed
      "EMP:X = ; DROP TABLE EMP",       // not an expression
      "EMP:X + 1",                      // arithmetic is not a shape we use
      "",
      "SUB(EMP:X,1,2)",
  };
  for (const char* text : refused) {
    std::string error;
    EXPECT_EQ(ParseExpression(text, &error), nullptr) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

TEST(Expression, EvaluatesBoundNamesAndComparesLikeTheRuntime) {
  CString<21> code;
  code = "0001  ";
  double amount = 12.5;
  BIND("GLO:EMPLEADO", code);
  BIND("LOC:MONTO", amount);
  EXPECT_EQ(EVALUATE("GLO:EMPLEADO"), "0001  ");
  EXPECT_EQ(EVALUATE("glo:empleado = '0001'"), "1");  // names in any case; trailing blanks ignored
  EXPECT_EQ(EVALUATE("LOC:MONTO > 12"), "1");
  // 12.5 > 12 holds, but the second comparison ignores the trailing blanks, finds both sides equal
  // and fails, so AND gives "0".
  EXPECT_EQ(EVALUATE("(LOC:MONTO > 12) AND (GLO:EMPLEADO <> '0001')"), "0");
  code = "0002";
  EXPECT_EQ(EVALUATE("GLO:EMPLEADO"), "0002");  // the binding reads the variable at each use
  std::string error;
  // An unknown name evaluates to "", which a blank field could also give; only the error text
  // tells the two apart.
  EXPECT_EQ(EVALUATE("NADA:CAMPO", &error), "");
  EXPECT_NE(error.find("NADA:CAMPO"), std::string::npos);
  UNBIND("GLO:EMPLEADO");
  EXPECT_FALSE(BoundValue("GLO:EMPLEADO"));
  // LOC:MONTO is still bound to the local `amount` and is read at each use, so it must go before
  // the variable does.
  ClearBindings();
}

TEST(Expression, ParsesOrders) {
  std::string error;
  auto order = ParseOrder("+UPPER(EMP:APELLIDO),+UPPER(EMP:NOMBRE), -HSL:F_AUMENTO", &error);
  ASSERT_TRUE(order) << error;
  // An ASSERT, because the lines below index up to element 2.
  ASSERT_EQ(order->size(), 3u);
  EXPECT_TRUE((*order)[0].upper);
  EXPECT_EQ((*order)[0].name, "EMP:APELLIDO");
  EXPECT_TRUE((*order)[2].descending);
  EXPECT_FALSE((*order)[2].upper);
  // The trailing comma announces a key that is not there.
  EXPECT_FALSE(ParseOrder("+EMP:A,", &error));
  EXPECT_FALSE(ParseOrder("EMP:A = 1", &error));
}

TEST(Stop, CarryingOnReturnsAndEndingUnwinds) {
  std::string shown;
  SetStopWindow([&](const std::string& text) {
    shown = text;
    return false;
  });
  STOP("Error 90 WQBS");
  EXPECT_EQ(shown, "Error 90 WQBS");
  EXPECT_FALSE(Stopping());
  // The window's answer decides: false let STOP return above, true makes it throw.
  SetStopWindow([](const std::string&) { return true; });
  bool caught = false;
  try {
    STOP("fin");
  } catch (const std::exception&) {
    // This handler stands first, so a stop derived from std::exception would land here and fail
    // the test.
    ADD_FAILURE() << "a stop must not be a std::exception";
  } catch (const ProgramStop& s) {
    caught = s.text == "fin";
  }
  EXPECT_TRUE(caught);
  EXPECT_TRUE(Stopping());
  // Catching the stop does not reset the flag, as the check above shows.
  ClearStopping();
  SetStopWindow(nullptr);
}

}  // namespace
}  // namespace kper
