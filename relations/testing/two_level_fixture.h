// A fresh database for the multiple relations and the templates of the
// employee 1234 that RelationsFixture loads: relation kinds, coded values,
// structure levels, templates with their fields, and the counters at a
// chosen value; rows are written as the forms would leave them.
//
//   class MyTest : public testing::TwoLevelFixture {};
//   TEST_F(MyTest, Something) {
//     AddKind("HORAS", "Horas por centro", "CONCEPTO", "", 1, 1, 1);
//     AddHeader("202500000001", "HORAS");
//     AddLine("202500000001", "HED", "");
//   }
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/date_time.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/suite/tables/mtd.h"
#include "platform/suite/tables/multiple_relations.h"
#include "platform/suite/tables/salary_catalogs.h"
#include "platform/suite/tables/structure.h"
#include "platform/suite/tables/system_tables.h"
#include "platform/suite/tables/templates.h"
#include "platform/ui/window.h"
#include "relations/testing/relations_fixture.h"

namespace kper::testing {

class TwoLevelFixture : public RelationsFixture {
 protected:
  static void Put(data::TableBuffer& t) { ASSERT_EQ(t.Insert(), 0) << t.label() << " " << t.FileError(); }

  // The number a counter at `value` gives next, for today's year.
  static std::string NextNumber(long value) {
    return std::to_string(YEAR(TODAY())) + FORMAT(static_cast<double>(value + 1), "@n08");
  }
  static void SetCounter(const char* name, int32_t value) {
    CNS.Clear();
    CNS.MODULO_ = name;
    CNS.CONSECUTIVO = value;
    Put(CNS);
  }

  static void AddKind(const char* code, const std::string& text, const char* first, const char* second, short type,
                      short value, short factor) {
    RMU.Clear();
    RMU.CNSRMU = code;
    RMU.DESCRIPCION = text;
    RMU.INDICE1 = first;
    RMU.INDICE2 = second;
    RMU.INDTIPO = type;
    RMU.INDVALOR = value;
    RMU.INDFACTOR = factor;
    Put(RMU);
  }
  static void AddCode(const char* klass, const char* code, const char* text) {
    MTD.Clear();
    MTD.INDICE = klass;
    MTD.CODIGO = code;
    MTD.DESCRIPCION = text;
    Put(MTD);
  }
  // A header of the employee; left in the EMD buffer.
  static void AddHeader(const char* number, const char* kind, const char* text = "Relación") {
    EMD.Clear();
    EMD.CNS = number;
    EMD.EMPLEADO = kPrincipal;
    EMD.CNSRMU = kind;
    EMD.DESCRIPCION = text;
    Put(EMD);
  }
  static void AddLine(const char* number, const char* first, const char* second, const char* type = "H",
                      double value = 0, const char* indicator = "") {
    EMM.Clear();
    EMM.EMPLEADO = kPrincipal;
    EMM.CNS = number;
    EMM.RELACION1 = first;
    EMM.RELACION2 = second;
    EMM.TIPO = type;
    EMM.VALOR = value;
    EMM.INDFACTOR = indicator;
    Put(EMM);
  }
  // A level of the lines' structure ("Area" kept under "AREA") with its values.
  static void LineLevel(const char* name, const char* code, const std::vector<const char*>& values) {
    DTR.Clear();
    DTR.CLASIFICA = name;
    DTR.INDICE = code;
    DTR.IND_CIA = 0;
    if (DTR.TryFetch(DTR.DTRLLAVE) != 0) {
      DTR.IND_CIA = 0;
      Put(DTR);
    }
    DTRT.Clear();
    DTRT.TABLA = "EMM";
    DTRT.CLASIFICA = name;
    DTRT.CAMPO = std::string("EMM.") + code;
    DTRT.ORDEN = 1;
    DTRT.SELECCION = 1;
    Put(DTRT);
    for (const char* v : values) {
      DTS.Clear();
      DTS.INDICE = code;
      DTS.CODIGO = v;
      DTS.DESCRIPCION = std::string("Valor ") + v;
      Put(DTS);
    }
  }

  static void AddTemplate(const char* code, const char* text) {
    PLT.Clear();
    PLT.CODIGO = code;
    PLT.TIPO = "Plantilla";
    PLT.DESCRIPCION = text;
    Put(PLT);
  }
  static void AddField(const char* code, int32_t number, const char* name, const char* type,
                       const char* text = "Campo de la plantilla") {
    PLX.Clear();
    PLX.POLITICA = code;
    PLX.CNS = number;
    PLX.NOMBRE = name;
    PLX.DESCRIPCION = text;
    PLX.TIPO = type;
    Put(PLX);
  }
  // An assignment of the employee; left in the EPT buffer.
  static void AddAssignment(const char* number, const char* code) {
    EPT.Clear();
    EPT.CNS = number;
    EPT.EMPLEADO = kPrincipal;
    EPT.FECHA = DATE(1, 15, 2020);
    EPT.POLITICA = code;
    EPT.DESCRIPCION = "Asignada";
    Put(EPT);
  }
  // A value row; left in the EPX buffer.
  static void AddValue(const char* number, const char* code, int32_t field) {
    EPX.Clear();
    EPX.EMPLEADO = kPrincipal;
    EPX.CNS = number;
    EPX.POLITICA = code;
    EPX.CNS_PLX = field;
    Put(EPX);
  }

  // The rows a list shows, each "cell|cell|..." of the columns asked for.
  static std::vector<std::string> Rows(ui::Window& w, const char* list, const std::vector<int>& columns) {
    const ui::Control& c = *w.Find(list);
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < c.source->Rows(); ++r) {
      std::string row;
      for (int column : columns) row += (row.empty() ? "" : "|") + CLIP(ui::FormatCell(c, r, column));
      rows.push_back(row);
    }
    return rows;
  }
  // The value rows stored for an assignment number: "field:template" in key order.
  static std::vector<std::string> ValueRows(const std::string& number) {
    std::vector<std::string> rows;
    EPX.Clear();
    EPX.EMPLEADO = kPrincipal;
    EPX.CNS = number;
    EPX.SetFrom(EPX.EPXLLAVE);
    while (EPX.Next() == 0 && EPX.CNS == number) rows.push_back(std::to_string(EPX.CNS_PLX) + ":" + EPX.POLITICA.str());
    return rows;
  }
};

}  // namespace kper::testing
