/*
 * Brings the records around an employee into step once his form has closed, by comparing images of
 * the global EMP buffer taken before and after the edit. ReadEmployeeLogFlag has to run before EMP
 * is edited, because the log, the contract check and the dimension reports take their old values
 * from the copies it leaves in EmployeeUpdateState. LogEmployeeUpdate can run early, during the
 * form's save, or late, from AfterEmployeeUpdate; the logged flag tells the latter not to repeat
 * it. The remaining steps run in a fixed order, which is also the order of their message boxes.
 */
#include "register/employee_post_update.h"

#include <algorithm>
#include <cstring>

#include "platform/classlib/globals.h"
#include "platform/data/stored_image.h"
#include "platform/runtime/date_time.h"
#include "platform/runtime/stop.h"
#include "platform/suite/globals.h"
#include "platform/suite/liquidation/kliq.h"
#include "platform/suite/security/kvf77.h"
#include "platform/suite/siblings/siblings.h"
#include "platform/suite/tables/emp.h"
#include "platform/suite/tables/employee_records.h"
#include "platform/suite/tables/work_tables.h"
#include "platform/ui/display.h"
#include "platform/ui/message.h"
#include "register/identity_document.h"
#include "register/srcexppslter.h"
#include "register/third_party.h"
#include "state_changes/o_contratos.h"

namespace kper {
namespace {

// Bytes of an image kept in a log entry; RecordChanged compares the images in full, not this
// excerpt.
constexpr std::size_t kLogImage = 1500;

// The organisational dimensions and the employee field of each.
struct Dimension {
  const char* name;
  const char* field;
};
// The name is what the state's list and the reports carry; the field is where the value sits in
// EMP. A field must exist in EMP, because its index goes straight to FieldText.
constexpr Dimension kDimensions[] = {
    {"Area", "AREA"},
    {"Ccosto", "CCOSTO"},
    {"ClaseEmpleado", "CLASE_EMP"},
    {"ClaseNomina", "CLASE_NOM"},
    {"ContratoTrabajo", "TP_CONTR"},
    {"Depto", "DPTO"},
    {"Division", "DIVISION"},
    {"Grupo", "GRUPO"},
    {"Nivel", "NIVEL"},
    {"Oficio", "OFICIO"},
    {"Producto", "PRODUCTO"},
    {"Proyecto", "PROYECTO"},
    {"RelacionLaboral", "REL_LABORAL"},
    {"RelacionSindical", "REL_SINDICAL"},
    {"Seccion", "SECCION"},
    {"Subdivision", "SUBDIVISION"},
    {"Subgrupo", "SUBGRUPO"},
    {"Sucursal", "SUC_CIA"},
    {"TipoNomina", "TIPO_NOM"},
    {"Ubicacion", "UBICACION"},
};

// A text field of an EMP record image, as a working text.
std::string TextOfImage(const std::string& image, const std::string& field) {
  int index = EMP.info().FieldIndex(field);
  if (index < 0) return {};
  const data::FieldInfo& f = EMP.info().fields[static_cast<std::size_t>(index)];
  if (image.size() < f.offset + f.size) return {};
  const char* p = image.data() + f.offset;
  // A text that fills its field has no terminating NUL, so the length is bounded by the field's
  // size.
  return Cp1252ToUtf8(std::string_view(p, strnlen(p, f.size)));
}

// The field must be one stored as a four-byte day number; an unknown field or a short image gives
// day 0. The bytes are copied out because the offset need not be aligned for an int32_t.
Date DateOfImage(const std::string& image, const std::string& field) {
  int index = EMP.info().FieldIndex(field);
  if (index < 0) return Date(0);
  const data::FieldInfo& f = EMP.info().fields[static_cast<std::size_t>(index)];
  if (image.size() < f.offset + sizeof(int32_t)) return Date(0);
  int32_t n = 0;
  std::memcpy(&n, image.data() + f.offset, sizeof n);
  return Date(n);
}

// Gives a fixed width: a 1200-byte image gets 300 trailing blanks, a 1600-byte one loses its last
// 100 bytes.
std::string LogImage(const std::string& image) {
  std::string out = image.substr(0, kLogImage);
  out.resize(kLogImage, ' ');
  return out;
}

void CheckContractRenewal(const EmployeeUpdateState& s) {
  if (UPPER(CLIP(s.mode)) == "C") return;
  // Not BeforeImage: on an insert that is blanks, and four blanks read as a date would be day
  // 538976288.
  const std::string& prior = s.PriorEmployeeRecord;
  O_CONTRATOS("N", s.request, TextOfImage(prior, "TP_CONTR"), TextOfImage(prior, "ESTADO"),
              DateOfImage(prior, "F_VCMT_CONTR"));
}

// Takes the old value from PriorEmployeeRecord and the new one from EMP, so EMP must still hold
// the saved employee. Reports follow the order of state.dimensions; a name that kDimensions lacks
// is skipped.
void RecordDimensionChanges(const EmployeeUpdateState& s) {
  const std::string name = CLIP(EMP.APELLIDO.str()) + " " + CLIP(EMP.NOMBRE.str());
  const std::string seniority = std::to_string(EMP.F_ANTIGUEDAD.day_number());
  for (const std::string& dimension : s.dimensions) {
    const Dimension* d = nullptr;
    for (const Dimension& candidate : kDimensions)
      if (UPPER(candidate.name) == UPPER(dimension)) d = &candidate;
    if (!d) continue;
    int index = EMP.info().FieldIndex(d->field);
    // Compared as the runtime compares texts: trailing blanks do not count.
    std::string previous = CLIP(TextOfImage(s.PriorEmployeeRecord, d->field));
    std::string current = CLIP(EMP.FieldText(index));
    if (previous == current) continue;
    CallSibling("KTB3:WINCHGDTRV",
                {"EMP", CLIP(EMP.EMPLEADO.str()), name, CLIP(dimension), CLIP(previous), CLIP(current), seniority});
  }
}

// Counts the ESE rows whose state is not "R". For an employee not retired, 0 means none, 1 or 2
// too few, 3 is the expected number and passes silently, and 4 or more means a repeat; a retired
// one should have 0.
void CheckSocialSecurityEnrolments() {
  double count = 0;
  const std::string statement = " SELECT COUNT(*) FROM ESE  WHERE  ESE.EMPLEADO  = " + FNSQLFMT(EMP.EMPLEADO.str()) +
                                " AND " + " ESE.ESTADO      <> " + FNSQLFMT("R");
  // A failed query ends the check here, so that no enrolment message is drawn from a count that
  // was never read.
  if (WDUM.SQL(statement) != 0) {
    if (ui::HasDisplay()) ui::CurrentDisplay().SetClipboard(CLIP(statement));
    STOP(WDUM.ErrorText() + "  " + CLIP(statement) + " " + std::to_string(WDUM.ErrorCode()));
    return;
  }
  if (WDUM.Next() == 0) count = TextToNumber(WDUM.CAMPO1.str());
  std::string message;
  if (!(EMP.ESTADO == "R")) {
    if (count == 0)
      message = "Empleado sin matricula de seguridad social";
    else if (count == 1 || count == 2)
      message = "Empleado posiblemente le falta alguna matricula de seguridad social";
    else if (count != 3)
      message = "Empleado tiene alguna matricula de seguridad social repetida";
  } else if (count != 0) {
    message = "Empleado Retirado con alguna matricula de seguridad social activa";
  }
  if (!message.empty()) ui::MESSAGE(message, " - Revise matriculas", ui::Icon::kInformation);
}

void CheckConvenioContract(const EmployeeUpdateState& s) {
  if (s.request != kInsertRecord || UPPER(CLIP(s.agreement_switch)) != "S" || GLO.IND_CONVENIO == 0) return;
  // The parameter's name includes the contract type: "FIJ" is looked up as "EmpConvenioFIJ".
  std::string agreement =
      Cut(LEERVSV("EmpConvenio" + CLIP(EMP.TP_CONTR.str()), 0, "Convenio por Contrato", "Alfanumerica", ""), 20);
  if (CLIP(agreement).empty()) {
    ui::MESSAGE("Empleado sin Contrato por Convenio", "Revise", ui::Icon::kInformation);
    return;
  }
  CNV.Clear();
  CNV.CONVENIO = CLIP(agreement);
  if (CNV.TryFetch(CNV.CNVLLAVE) != 0) ui::MESSAGE("Convenio " + CLIP(agreement), "Revise", ui::Icon::kInformation);
}

// The export's "message|Ok" or "message|Error": the message, as an error or as
// information; the sequence goes on either way.
void ShowExportResult(const std::string& result) {
  if (result.empty()) return;
  // The last bar separates the status, so a message may contain bars itself: "a|b|Ok" shows "a|b"
  // as information. Without a bar the whole text is shown with the error icon.
  std::size_t bar = result.rfind('|');
  std::string message = bar == std::string::npos ? result : result.substr(0, bar);
  std::string status = bar == std::string::npos ? std::string() : UPPER(CLIP(result.substr(bar + 1)));
  ui::MESSAGE(message, "Exportacion a Contabilidad", status == "OK" ? ui::Icon::kInformation : ui::Icon::kHand);
}

}  // namespace

EmployeeUpdateState::EmployeeUpdateState() {
  LOC_MENSAJE.Clear();
  // The copies start cleared, as a cleared EMP record is.
  PriorEmployeeRecord.assign(EMP.record_size(), '\0');
  BeforeImage = PriorEmployeeRecord;
  AfterImage = PriorEmployeeRecord;
  LogSetting.assign(18, ' ');
}

void LoadDimensionNameQueue(EmployeeUpdateState& state) {
  // Emptied first, so that a second call does not make every dimension report twice.
  state.dimensions.clear();
  for (const Dimension& d : kDimensions) state.dimensions.emplace_back(d.name);
  std::sort(state.dimensions.begin(), state.dimensions.end(),
            [](const std::string& a, const std::string& b) { return CompareText(a, b) < 0; });
}

void ReadPostUpdateParameters(EmployeeUpdateState& state) {
  state.cxp = Cut(LEERVSV("Emp:CuentaCXP", 0, "Cuenta por pagar empleado", "Alfanumerica", "220501"), 20);
  state.cxc = Cut(LEERVSV("Emp:CuentaCXC", 0, "Cuenta por cobrar empleado", "Alfanumerica", "130505"), 20);
  state.agreement_switch = Cut(LEERVSV("EmpXCont", 0, "Empleado por Contrato", "Alfanumerica", "S"), 20);
  state.export_switch = static_cast<uint8_t>(static_cast<long>(
      TextToNumber(LEERVSV("Kexp:NativaMCH", 0, "Exportacion Nativa 1-Korvelan,2-GregPlain", "Numerica", ""))));
}

// Also starts a new update by clearing the logged flag, so it belongs before each form and not
// once per window.
void ReadEmployeeLogFlag(EmployeeUpdateState& state, bool insert) {
  state.PriorEmployeeRecord = EMP.Image();
  GLO.STRING.Clear();
  state.LogSetting = PadRight(SUB(LEERSFL("EMP", 0), 1, 18), 18);
  state.BeforeImage = EMP.Image();
  // Only BeforeImage turns blank; PriorEmployeeRecord keeps the buffer as it was, for the checks
  // that decode its fields.
  if (insert) state.BeforeImage.assign(EMP.record_size(), ' ');
  state.logged = false;
}

namespace {
// Whether the update changed the record: the sequence's one comparison. Made
// as stored: a blank text held as " " in the buffer is the empty field the row
// read back holds, so a save without an edit is no change.
bool RecordChanged(const EmployeeUpdateState& state) {
  return data::StoredImage(EMP.info(), state.BeforeImage) != data::StoredImage(EMP.info(), state.AfterImage);
}
}  // namespace

bool LogEmployeeUpdate(EmployeeUpdateState& state, bool completed) {
  // Set even when nothing has to be written: it means the decision was taken, not that entries
  // exist.
  state.logged = true;
  state.AfterImage = EMP.Image();
  const bool changed = RecordChanged(state);
  if (CLIP(state.LogSetting).empty() || !completed || !(changed || state.request == kDeleteRecord)) return true;
  const std::string user = KVF.USUARIO.str();
  // The old image goes in under action 9 and the new one under the request's own number, so a
  // change leaves 9, then 2. Both calls run even if the first fails.
  const bool before = MAKELOG(state.LogSetting, "EMP", LogImage(state.BeforeImage), 9, user, TODAY(), CLOCK());
  const bool after =
      MAKELOG(state.LogSetting, "EMP", LogImage(state.AfterImage), state.request, user, TODAY(), CLOCK());
  return before && after;
}

void AfterEmployeeUpdate(EmployeeUpdateState& state) {
  // Read once at the top, so later steps go by the form's answer whatever the windows they open
  // leave there.
  const bool completed = GLOBALRESPONSE == kRequestCompleted;
  if (!state.logged) (void)LogEmployeeUpdate(state, completed);
  state.logged = false;
  // Taken again because a pair logged during the save left the image of that moment.
  state.AfterImage = EMP.Image();
  const bool changed = RecordChanged(state);
  // A delete that leaves the EMP buffer as it was also ends here, with its log pair already
  // handled.
  if (!completed || !changed) return;
  UpsertThirdPartyForEmployee(state.request, state.cxp, state.cxc);
  if (state.request != kDeleteRecord) {
    CheckContractRenewal(state);
    EnsureIdentityDocument();
  }
  if (state.request != kInsertRecord) RecordDimensionChanges(state);
  if (state.request == kInsertRecord && state.export_switch == 6) {
    state.LOC_MENSAJE = SRCEXPPSLTER(EMP.EMPLEADO.str());
    ShowExportResult(CLIP(state.LOC_MENSAJE.str()));
  }
  // Either a missing date of the last salary or a CNSHSL of zero or less is enough for the
  // warning.
  if (EMP.F_ULT_SALAR.day_number() <= 0 || EMP.CNSHSL <= 0)
    ui::MESSAGE("Empleado sin sueldo " + CLIP(EMP.EMPLEADO.str()), " - Revise historia salarial",
                ui::Icon::kInformation);
  CheckSocialSecurityEnrolments();
  CheckConvenioContract(state);
}

}  // namespace kper
