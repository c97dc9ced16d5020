// The salary fixture's employee "0001" on the indefinite contract type "IND",
// with the documents catalogue and what each contract type requires:
// "IND" the documents 01 and 02, "FIJ" the documents 01 and 03.
//
//   class MyTest : public testing::DocumentsFixture {};
//   TEST_F(MyTest, Something) { AddRequired("0001", "IND", "01", "1"); XPER_BRWDOE(); }
#pragma once

#include <string>

#include "history/testing/salary_fixture.h"
#include "platform/suite/tables/catalogs.h"
#include "platform/suite/tables/documents.h"

// A second buffer to read the stored rows with, leaving DOE as the windows left it.
KPER_DECLARE_BUFFER(DOE, A_DOE)

namespace kper::testing {

class DocumentsFixture : public SalaryFixture {
 protected:
  void SetUp() override {
    SalaryFixture::SetUp();
    for (const auto& [type, name] : {std::pair{"IND", "Término indefinido"}, std::pair{"FIJ", "Término fijo"}}) {
      CTB.Clear();
      CTB.TP_CONTR = type;
      CTB.DESCRIPCION = name;
      ASSERT_EQ(CTB.Insert(), 0) << CTB.FileError();
    }
    for (const auto& [code, name] : {std::pair{"01", "Fotocopia de la cédula"}, std::pair{"02", "Hoja de vida"},
                                     std::pair{"03", "Certificado de estudios"}}) {
      DOC.Clear();
      DOC.DOCTO = code;
      DOC.DESCRIPCION = name;
      ASSERT_EQ(DOC.Insert(), 0) << DOC.FileError();
    }
    for (const auto& [code, type] : {std::pair{"01", "IND"}, std::pair{"02", "IND"}, std::pair{"01", "FIJ"},
                                     std::pair{"03", "FIJ"}}) {
      DOB.Clear();
      DOB.DOCTO = code;
      DOB.TP_CONTR = type;
      ASSERT_EQ(DOB.Insert(), 0) << DOB.FileError();
    }
    EMP.TP_CONTR = "IND";
    EMP.DOCTO_IDENT = "79123456";
    ASSERT_EQ(EMP.Update(), 0) << EMP.FileError();
  }

  static void AddRequired(const char* employee, const char* type, const char* document, const char* state,
                          const char* identity = "79123456") {
    DOE.Clear();
    DOE.EMPLEADO = employee;
    DOE.TP_CONTR = type;
    DOE.DOCTO = document;
    DOE.ESTADO = state;
    DOE.DOCTO_IDENT = identity;
    ASSERT_EQ(DOE.Insert(), 0) << DOE.FileError();
  }

  // The employee's rows, "type/document/state/identity" in key order.
  static std::string Required(const char* employee = "0001") {
    std::string out;
    A_DOE.Clear();
    A_DOE.EMPLEADO = employee;
    A_DOE.SetFrom(A_DOE.DOELLAVE);
    while (A_DOE.Next() == 0 && A_DOE.EMPLEADO == employee)
      out += (out.empty() ? "" : " ") + A_DOE.TP_CONTR.str() + "/" + A_DOE.DOCTO.str() + "/" + A_DOE.ESTADO.str() +
             "/" + A_DOE.DOCTO_IDENT.str();
    return out;
  }
};

}  // namespace kper::testing
