// KVF045: the security editor of one procedure (the one in KVF.PROCESO).
//
// The clerk chooses a group; the first tab lists the window's controls with
// the restriction that group has on each (none, hide, disable, disable on a
// change), the second its field controls with the group's replacement prompt
// and flags. Choosing a row and setting its values changes it in the window;
// "Guardar" writes the group's changed rows in one transaction. Changing the
// group or closing with unsaved changes asks first.
#include <string>
#include <vector>

#include "platform/classlib/window_manager.h"
#include "platform/data/transaction.h"
#include "platform/runtime/text.h"
#include "platform/suite/globals.h"
#include "platform/suite/security/kvf77.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper {

namespace {

// The restrictions offered for a control and the two characters each is kept as.
struct Restriction {
  const char* code;   // the drop list's value
  const char* text;
  const char* chars;  // SCCNOEJEC, SCCVER
};
// RestrictionOf returns these entries by index, so their order matters, and each code must stay
// equal to its # value in kRestrictionChoices.
constexpr Restriction kRestrictions[] = {
    {"0", "Ninguna", "  "},
    {"1", "Ocultar", "1 "},
    {"2", "Deshabilitar", "1D"},
    {"3", "Deshabilitar al cambiar", "2D"},
};
constexpr const char* kRestrictionChoices = "Ninguna|#0|Ocultar|#1|Deshabilitar|#2|Deshabilitar al cambiar|#3";

// The restriction two characters mean as the windows apply them; nullptr for
// a pair no choice writes (kept as it is unless the clerk changes it).
const Restriction* RestrictionOf(const std::string& two) {
  // The first character picks the family and the second refines it: "1D" or "1d" disables, "1"
  // with anything else hides, and "2" with a nonblank second character disables on a change. "2 "
  // and "3X" fit no case and give nullptr, which the list shows as "Otra (3X)".
  std::string noejec = SUB(two, 1, 1), ver = SUB(two, 2, 1);
  if (noejec == "1") return UPPER(ver) == "D" ? &kRestrictions[2] : &kRestrictions[1];
  if (noejec == "2" && !CLIP(ver).empty()) return &kRestrictions[3];
  if (CLIP(two).empty()) return &kRestrictions[0];
  return nullptr;
}

// Five flags as the editor writes them: "1" set, "0" not (the windows read only "1").
std::string FlagsOf(const std::string& five) {
  // Gives five digits whatever comes in: a missing row's blanks become "00000" and " 1 1 " becomes
  // "01010". Load and TakeAccepted both use it, so their results can be compared as strings.
  std::string out;
  for (long i = 1; i <= 5; ++i) out += SUB(five, i, 1) == "1" ? "1" : "0";
  return out;
}

struct ControlLine {
  std::string control;
  std::string chars;  // two characters
  // Marks a row that Save still has to write; it stays set even if the clerk puts the old value
  // back.
  bool changed = false;
};

struct FieldLine {
  std::string field;
  std::string table;
  std::string prompt;  // 20 characters
  std::string flags;   // NC NR SR NV NM
  bool changed = false;
};

// Draws from the editor's own vector, held by reference, so an edit shows without copying. Rows
// count from 0 here, while a list's selection counts from 1.
class ControlList : public ui::ListSource {
 public:
  explicit ControlList(const std::vector<ControlLine>& lines) : lines_(lines) {}
  std::size_t Rows() const override { return lines_.size(); }
  std::string Cell(std::size_t row, int column) const override {
    const ControlLine& l = lines_[row];
    if (column == 1) return l.control;
    const Restriction* r = RestrictionOf(l.chars);
    return r ? r->text : "Otra (" + l.chars + ")";
  }

 private:
  const std::vector<ControlLine>& lines_;
};

class FieldList : public ui::ListSource {
 public:
  explicit FieldList(const std::vector<FieldLine>& lines) : lines_(lines) {}
  std::size_t Rows() const override { return lines_.size(); }
  std::string Cell(std::size_t row, int column) const override {
    const FieldLine& l = lines_[row];
    switch (column) {
      case 1: return l.field;
      case 2: return l.table;
      case 3: return CLIP(l.prompt);
      default: return l.flags;
    }
  }

 private:
  const std::vector<FieldLine>& lines_;
};

// Works on a copy of one group's settings: Load fills the two vectors, TakeAccepted changes lines
// and marks them, Save writes the marked ones, and SettlePending stands before each step that
// would leave marked lines behind.
class SecurityEditor : public classlib::WindowManager {
 public:
  SecurityEditor(KvfControlQueue& controls, KvfFieldQueue& fields)
      : WindowManager(window_), controls_(controls), fields_(fields), control_list_(control_lines_),
        field_list_(field_lines_) {
    procedure_ = CLIP(KVF.PROCESO.str());
    application_ = CLIP(KVF.APLICACION.str());
    window_.SetTitle("Seguridad del Procedimiento " + procedure_);
    window_.AddPrompt("?Grupo:PROMPT", "Grupo :");
    group_feq_ = window_.AddEntry("?Grupo", group_, "@s4");
    int sheet = window_.AddSheet("?CurrentTab");
    int tab1 = window_.AddTab("?Tab:1", "Controles", sheet);
    control_list_feq_ = window_.AddList("?ListaControles", "160L(2)|M~Control~@s40@120L(2)|M~Restricción~@s30@",
                                        &control_list_, tab1);
    window_.AddPrompt("?Restriccion:PROMPT", "Restricción :", tab1);
    restriction_feq_ = window_.AddDropList("?Restriccion", restriction_, kRestrictionChoices, tab1);
    int tab2 = window_.AddTab("?Tab:2", "Campos", sheet);
    field_list_feq_ = window_.AddList(
        "?ListaCampos", "120L(2)|M~Campo~@s40@40L(2)|M~Tabla~@s20@90L(2)|M~Etiqueta~@s20@30L(2)|M~Marcas~@s5@",
        &field_list_, tab2);
    window_.AddPrompt("?Etiqueta:PROMPT", "Etiqueta :", tab2);
    prompt_feq_ = window_.AddEntry("?Etiqueta", prompt_, "@s20", tab2);
    // Index i in both tables is position i + 1 of the flags string: ?NoVisible has index 3, so
    // ticking it alone gives "00010".
    const char* flag_names[] = {"?NoCambiable", "?NoRequerido", "?Requerido", "?NoVisible", "?NoCambiableAlModificar"};
    const char* flag_texts[] = {"No cambiable", "No requerido", "Requerido", "No visible",
                                "No cambiable al modificar"};
    for (int i = 0; i < 5; ++i) flag_feq_[i] = window_.AddCheck(flag_names[i], flag_texts[i], flags_[i], "1", "0", tab2);
    save_feq_ = window_.AddButton("?Guardar", "&Guardar");
    close_feq_ = window_.AddButton("?Cerrar", "&Cerrar");
  }

  int Init() override {
    int rc = WindowManager::Init();
    if (rc) return rc;
    if (procedure_.empty()) {
      ui::MESSAGE("No hay un procedimiento para definir su seguridad", "Seguridad", ui::Icon::kExclamation);
      return kLevelFatal;
    }
    // The clerk's own group is the starting choice; Load comes before Open so that the lists are
    // filled when the window appears.
    group_ = KVF.GRUPO;
    Load();
    return Open();
  }

  int TakeAccepted() override {
    int f = field();
    if (f == group_feq_) {
      // Both sides are in key form, so typing g1 over G1 is no change of group and keeps the
      // edited rows. A real change is asked about without a Cancel button; if the save then fails,
      // the old group goes back into the entry.
      if (SecurityKey(group_.str(), 4) != loaded_group_) {
        if (!SettlePending(false)) {
          group_ = loaded_group_;
          window_.ShowValues(group_feq_);
          return kLevelNotify;
        }
        Load();
      }
      return kLevelNotify;
    }
    if (f == restriction_feq_) {
      ControlLine* l = SelectedControl();
      if (!l) return kLevelNotify;
      // Choosing what the row already has does not mark it. For a row shown as "Otra",
      // restriction_ starts empty and matches no code, so its pair stays until a real choice is
      // made.
      for (const Restriction& r : kRestrictions)
        if (restriction_ == r.code && l->chars != r.chars) {
          l->chars = r.chars;
          l->changed = true;
        }
      window_.Touch();
      return kLevelNotify;
    }
    if (f == prompt_feq_ || IsFlag(f)) {
      FieldLine* l = SelectedField();
      if (!l) return kLevelNotify;
      std::string flags;
      // Whichever control fired, the prompt and all five checks are gathered in the form Load
      // stored them, so passing through without a change does not mark the row.
      for (auto& flag : flags_) flags += flag.str();
      flags = FlagsOf(flags);
      std::string prompt = prompt_.str();
      if (prompt != l->prompt || flags != l->flags) {
        l->prompt = prompt;
        l->flags = flags;
        l->changed = true;
      }
      window_.Touch();
      return kLevelNotify;
    }
    if (f == save_feq_) {
      if (Save()) window_.SetStatus(1, "Cambios guardados");
      return kLevelNotify;
    }
    if (f == close_feq_) {
      if (SettlePending(true)) {
        // Must be set before Close: after a No the rows are still marked, and the close event
        // would ask a second time.
        settled_ = true;
        Close(saved_ ? kRequestCompleted : kRequestCancelled);
      }
      return kLevelNotify;
    }
    return WindowManager::TakeAccepted();
  }

  int TakeNewSelection() override {
    if (field() == control_list_feq_) ShowControl();
    if (field() == field_list_feq_) ShowField();
    return WindowManager::TakeNewSelection();
  }

  int TakeCloseEvent() override {
    // The close box asks as "Cerrar" does; "Cerrar" itself has asked already.
    if (!settled_) {
      if (!SettlePending(true)) return kLevelNotify;
      // saved_ covers the whole session, so one successful save gives kRequestCompleted even if
      // later changes were dropped.
      Response = saved_ ? kRequestCompleted : kRequestCancelled;
    }
    return WindowManager::TakeCloseEvent();
  }

 private:
  bool IsFlag(int f) const {
    for (int flag : flag_feq_)
      if (f == flag) return true;
    return false;
  }

  // The rows of the group in group_, each control and field once.
  void Load() {
    // From here on the key form is what the entry shows and what reads and saves use: a typed "g1"
    // becomes "G1".
    loaded_group_ = SecurityKey(group_.str(), 4);
    group_ = loaded_group_;
    window_.ShowValues(group_feq_);
    control_lines_.clear();
    field_lines_.clear();
    std::vector<std::string> seen;
    // One list serves both loops, and the leading "C" or "F" keeps a control and a field of the
    // same name apart. Names are compared in key form because spellings that share a key share one
    // stored row.
    auto first_time = [&seen](const std::string& key) {
      for (const auto& s : seen)
        if (s == key) return false;
      seen.push_back(key);
      return true;
    };
    for (const KvfControlRow& row : controls_.rows()) {
      std::string control = CLIP(row.NOMBRECONTROL.str());
      if (control.empty() || !first_time("C" + SecurityKey(control, 40))) continue;
      control_lines_.push_back({control, LEERSCC(application_, procedure_, control, loaded_group_)});
    }
    for (const KvfFieldRow& row : fields_.rows()) {
      std::string field = CLIP(row.NOMBRECAMPO.str()), table = CLIP(row.ARCHIVO.str());
      if (field.empty() || !first_time("F" + SecurityKey(table, 20) + "|" + SecurityKey(field, 40))) continue;
      // Reads this group's own row. LEERSFC would fall back to the row with a blank group, and
      // that general setting would look like the group's own and be saved as such once edited.
      std::string s = FieldSettingOfGroup(table, field, loaded_group_);
      field_lines_.push_back({field, table, SUB(s, 1, 20), FlagsOf(SUB(s, 21, 5))});
    }
    // Selections count from 1, with 0 for no row. They are set before ShowControl and ShowField,
    // which read them.
    window_[control_list_feq_].selection = control_lines_.empty() ? 0 : 1;
    window_[field_list_feq_].selection = field_lines_.empty() ? 0 : 1;
    ShowControl();
    ShowField();
  }

  ControlLine* SelectedControl() {
    int s = window_[control_list_feq_].selection;
    // The range is checked before 1 is taken off, so 0 or a number past the end gives nullptr. The
    // pointer holds until Load rebuilds the vector.
    return s >= 1 && static_cast<std::size_t>(s) <= control_lines_.size() ? &control_lines_[static_cast<std::size_t>(s - 1)]
                                                                           : nullptr;
  }
  FieldLine* SelectedField() {
    int s = window_[field_list_feq_].selection;
    return s >= 1 && static_cast<std::size_t>(s) <= field_lines_.size() ? &field_lines_[static_cast<std::size_t>(s - 1)]
                                                                         : nullptr;
  }

  // The selected row's values into the edit controls, which are usable only with a row.
  void ShowControl() {
    ControlLine* l = SelectedControl();
    const Restriction* r = l ? RestrictionOf(l->chars) : nullptr;
    restriction_ = r ? r->code : "";
    if (l)
      window_.Enable(restriction_feq_);
    else
      window_.Disable(restriction_feq_);
    window_[restriction_feq_].dirty = false;
    window_.ShowValues(restriction_feq_);
  }
  void ShowField() {
    FieldLine* l = SelectedField();
    prompt_ = l ? l->prompt : "";
    for (int i = 0; i < 5; ++i) flags_[i] = l ? SUB(l->flags, i + 1, 1) : "";
    for (int f : {prompt_feq_, flag_feq_[0], flag_feq_[1], flag_feq_[2], flag_feq_[3], flag_feq_[4]}) {
      if (l)
        window_.Enable(f);
      else
        window_.Disable(f);
      window_[f].dirty = false;
      window_.ShowValues(f);
    }
  }

  bool Pending() const {
    for (const auto& l : control_lines_)
      if (l.changed) return true;
    for (const auto& l : field_lines_)
      if (l.changed) return true;
    return false;
  }

  // Before the rows are left: saves or drops the changes as the clerk says.
  // False when the clerk stays (Cancel, when offered, or a save that failed).
  bool SettlePending(bool offer_cancel) {
    if (!Pending()) return true;
    int buttons = ui::kButtonYes | ui::kButtonNo | (offer_cancel ? ui::kButtonCancel : 0);
    int answer = ui::MESSAGE("Hay cambios sin guardar del grupo \"" + loaded_group_ + "\". ¿Desea guardarlos?",
                             "Seguridad", ui::Icon::kQuestion, buttons, ui::kButtonYes);
    if (answer == ui::kButtonYes) return Save();
    // The marks stay set after a No: on a change of group Load replaces the rows, and on closing
    // the window goes away.
    if (answer == ui::kButtonNo) return true;
    return false;
  }

  // The changed rows of the loaded group, all or none.
  bool Save() {
    if (!Pending()) return true;
    data::Transaction tx;
    if (!tx.ok()) {
      ui::MESSAGE("No se pudo iniciar la grabación.|" + tx.error().message, "Seguridad", ui::Icon::kExclamation);
      return false;
    }
    // An early return leaves the transaction without a Commit. The failing writer has already told
    // the clerk why, so no second message follows.
    for (const auto& l : control_lines_)
      if (l.changed && !SaveControlRight(application_, procedure_, l.control, loaded_group_, l.chars)) return false;
    for (const auto& l : field_lines_)
      if (l.changed && !SaveFieldSetting(l.table, l.field, loaded_group_, l.prompt, l.flags)) return false;
    if (!tx.Commit()) {
      ui::MESSAGE("No se pudieron guardar los cambios.|" + tx.error().message, "Seguridad", ui::Icon::kExclamation);
      return false;
    }
    // Cleared after the commit has worked; on a failure the marks remain, and the next try writes
    // the same rows again.
    for (auto& l : control_lines_) l.changed = false;
    for (auto& l : field_lines_) l.changed = false;
    saved_ = true;
    return true;
  }

  ui::Window window_;
  KvfControlQueue& controls_;
  KvfFieldQueue& fields_;
  std::string procedure_, application_;
  // The group the lines in memory belong to. group_ may already hold what the clerk typed next, so
  // Save and its question use this one.
  std::string loaded_group_;
  CString<5> group_{};
  CString<2> restriction_{};
  String<20> prompt_{};
  String<1> flags_[5]{};
  std::vector<ControlLine> control_lines_;
  std::vector<FieldLine> field_lines_;
  ControlList control_list_;
  FieldList field_list_;
  int group_feq_ = 0, control_list_feq_ = 0, restriction_feq_ = 0, field_list_feq_ = 0, prompt_feq_ = 0;
  int flag_feq_[5] = {};
  int save_feq_ = 0, close_feq_ = 0;
  bool saved_ = false;
  bool settled_ = false;
};

}  // namespace

// The queues are read at each Load and not changed; they must live until Run returns.
void KVF045(KvfControlQueue& controls, KvfFieldQueue& fields) {
  SecurityEditor editor(controls, fields);
  (void)editor.Run();
}

}  // namespace kper
