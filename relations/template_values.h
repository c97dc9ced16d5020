// The values of an assigned template: which value column a template field's
// type uses, the field of a value row, the text a value row shows, and the
// value rows a new assignment is born with.
//
//   TemplateValueKind("fecha  ");   // TemplateKind::kDate: case and trailing blanks do not count
//   TemplateValueKind(" Fecha");    // TemplateKind::kText: a leading blank matches nothing
//
//   ReadTemplateField();            // PLX: the field of the value row in EPX, or cleared
//   TemplateValueText();            // "15.03.2024" for a date field: what "Dato" shows
//
//   EPT.EMPLEADO = "1234";  EPT.POLITICA = "EVAL";
//   std::string why;
//   if (CreateTemplateValueRows([] { return EPT.TryInsert(); }, &why) != 0) ...   // nothing written
#pragma once

#include <functional>
#include <string>

namespace kper {

// The kind of a template field's value, and its value column.
enum class TemplateKind {
  kNumber,  // "Long" or "Real": EPX.VALOR
  kDate,    // "Fecha": EPX.FECHA
  kMemo,    // "Memo": EPX.MEMOS
  kText,    // any other type, a blank one, or no field: EPX.ALFA
};

// The kind of the type `type` (PLX.TIPO), compared without regard to case and
// ignoring trailing blanks, in the order of the enumeration.
TemplateKind TemplateValueKind(const std::string& type);

// Reads into PLX the field of the value row in the EPX buffer (EPX.POLITICA,
// EPX.CNS_PLX by PLX.PLXLLAVE); a missing field leaves PLX cleared, so its
// name, description and type are blank and its kind is text.
void ReadTemplateField();

// What the value row in EPX shows as its value, by the kind of the field in
// PLX, at most 40 characters: a number as its plain text (no grouping, no
// fixed decimals), a date as @d6. (blank when there is none), the memo, or
// the text.
std::string TemplateValueText();

// Gives the assignment in the EPT buffer (EPT.EMPLEADO and EPT.POLITICA set)
// its number from the counter "XPEREPT", then, in one transaction, writes it
// (`write_assignment`, which answers 0 or an error code and tells the clerk
// its own refusals) and adds one empty value row per field of its template
// in PLX, in field-number order. Answers 0 once all of it is committed; any
// refusal writes nothing and answers an error code, with the reason for the
// clerk in `why` (empty when the writer or the program stop told it). The
// number is drawn before the transaction: a refused attempt loses it, so the
// next one never meets what refused this one under the same number.
int CreateTemplateValueRows(const std::function<int()>& write_assignment, std::string* why);

}  // namespace kper
