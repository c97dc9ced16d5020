// The organisational-structure fields of a form that keeps an employee's
// dimensions (division, department, cost centre ... product): which of them
// are shown (the levels in use for the employee table), the company level
// that decides under which company per-company values are sought, the check
// of a value against DTX, DTS or the admitted pairs of the hierarchy (DTUP)
// with the lookups that offer them, the child field filled when its parent
// value admits a single child, the descriptions beside the fields, and the
// automatic project built from other dimensions.
//
// One engine serves every such form. The form gives its window manager, its
// record and its field table; the engine reaches the record's fields only
// through the table's declaration, by field name, whether the name comes from
// the table below or from the level list held in the database ("EMP.CCOSTO").
//
//   StructureFields structure_(*this, EMP, kEmployeeStructureFields, kEmployeeDescriptionOrder);
//   window.AddString("?LOC:CCOSTO", structure_.DescriptionOf("?LOC:CCOSTO"), "@s55", tab);
//   structure_.Attach();            // once the window is declared
//   structure_.Prepare();           // at the opening: levels, hierarchy, company
//   structure_.ShowDescriptions();  // "100 Administración" beside ?EMP:CCOSTO
//   structure_.Accept(i);           // the field accepted: kLevelNotify when refused (focus back on it)
//   structure_.Press(i);            // its lookup button
//
// A form that keeps copies of an employee's dimensions in a table of its own
// (a retirement's department and cost centre) builds the levels the
// installation lists for that table instead of preparing the employee's:
// its fields are never hidden, have no descriptions and no hierarchy, and a
// per-company value is sought under the user's company (GLO.CIAUSR).
//
//   StructureFields structure_(*this, EMR, {{"Depto", "DPTO", "?BUTTON12", "", 0, false}, ...}, {});
//   structure_.Attach();
//   structure_.BuildStructureLevels("EMR");   // once the window is open
//   structure_.Accept(i);  structure_.Press(i);
//
// Level names and codes: DTS, DTX and DTUP hold a level by its code, which
// VERDTR gives for a level's name ("Ccosto" -> "CCOSTO"); a level without a
// definition is held by its name in capitals. Every fetch, every lookup's
// priming and every comparison of levels goes through that one rule
// (LevelKey), so "Ccosto", "CCOSTO" and "ccosto" name one level.
#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/data/table.h"
#include "platform/suite/globals.h"

namespace kper {

class ProcedureFrame;

// One structure field of a form.
struct StructureFieldDef {
  const char* level;        // the level's name as the form passes it ("Ccosto")
  const char* field;        // the record's field that holds the value ("CCOSTO")
  const char* button;       // its lookup button ("?BUTTON44")
  const char* description;  // the display beside it ("?LOC:CCOSTO")
  std::size_t width;        // characters of the description text
  bool by_level;            // hidden unless its level is in use
};

// A description in the order they are shown: the field (by its record field
// name) and the level name the description is read under.
struct StructureDescriptionDef {
  const char* field;
  const char* level;
};

// The employee form's fifteen fields and their descriptions.
extern const std::vector<StructureFieldDef> kEmployeeStructureFields;
extern const std::vector<StructureDescriptionDef> kEmployeeDescriptionOrder;

// Loads the admitted pairs of the hierarchy into GLO.QDTUP once per process
// (while it is empty). A refused statement shows the driver's text and the
// statement (also put on the clipboard) and leaves the queue empty.
void LoadOrgHierarchyQueue();
// Held while GLO.QDTUP is loaded or read, so that a form never reads a
// half-loaded queue.
std::mutex& HierarchyQueueLock();

class StructureFields {
 public:
  // A level that applies to the form (a row of the level list in use).
  struct Level {
    std::string CLASIFICA;   // its name
    std::string DESDE;       // the value being checked or looked up
    std::string CAMPO;       // its field in dot notation ("EMP.CCOSTO")
    bool IND_CIA = false;    // its values are kept per company (DTX)
    bool ES_HIJO = false;    // a child level of the hierarchy
    std::string INDICEPAPA;  // its parent level
  };
  // An admitted parent value and child level, per company.
  struct Pair {
    std::string INDICEPAPA, CODIGOPAPA, INDICEHIJO;
    std::string CODIGOHIJO;        // the first child value met
    long NRO = 0;                  // how many child values
    std::string CAMPO_INDICEPAPA;  // the parent's field in record notation; empty when its level is not in use
    std::string COMPANIA;
  };

  StructureFields(ProcedureFrame& form, data::TableBuffer& record, std::vector<StructureFieldDef> fields,
                  std::vector<StructureDescriptionDef> descriptions);

  // The text a description control shows (bound by the window).
  std::string& DescriptionOf(const std::string& control);
  // Resolves the controls; once the window is declared.
  void Attach();

  std::size_t size() const { return fields_.size(); }
  int entry(std::size_t i) const { return controls_[i].entry; }
  int button(std::size_t i) const { return controls_[i].button; }

  // "Kexp:NativaMCH" as a whole number: 5 keeps a cost centre from filling
  // its single group.
  long NativaMCH = 0;
  // The form's lookup number of the oficios (OFI), for an Oficio outside the hierarchy.
  int OficioLookup = 10;

  // ---- at the opening
  // Builds the levels in use and the hierarchy, hides and shows the fields and
  // sets GLO.CIA_TRC.
  void Prepare();
  // Each description: the code, a blank and the value's description.
  void ShowDescriptions();
  // Forgets the description shown for a field, so the next ShowDescriptions reads it again.
  void ForgetDescription(const std::string& field);

  // ---- a form with a table of its own, at the opening
  // Empties GLO.QCL, has the liquidation library fill it with the levels of
  // the table `label` ("EMR") and takes those in use; GLO.QCL is left as
  // built. Nothing is hidden and the user's company holds the per-company values.
  void BuildStructureLevels(const std::string& label);

  // ---- one level's value, in the row's DESDE
  // Valid (true) when the value is among the level's values (DTX under the
  // form's company for a per-company level, DTS otherwise) or the clerk chose
  // one in the structure-value browse, which then is in DESDE; false when the
  // browse was cancelled. GLO.INDICE := the level.
  bool ValidateStructureValue(Level& row);
  // Opens the structure-value browse on the value; a choice goes into DESDE.
  void LookupStructureValue(Level& row);

  // ---- the clerk's actions
  // The entry of field `i` accepted: kLevelNotify when its value was refused
  // (the lookup cancelled: the focus is back on the field, the value as typed).
  int Accept(std::size_t i);
  // The lookup button of field `i`.
  int Press(std::size_t i);

  // ---- the automatic project
  // The project code (at most 20 characters) and description joined, in the
  // list's order, from the record's values of the dimensions the list names
  // ("Ccosto,Oficio"); the code is empty when a listed dimension is empty on
  // the record, names none of the twenty dimensions, or an item is empty.
  void BuildAutomaticProject(const std::string& list, std::string& code, std::string& description);
  // The project as a structure value of its level "Proyecto": one there
  // already (another clerk's of a moment ago too), one added now with the
  // description (its row left in DTS), or one the database refused.
  enum class ProjectValue { kExisting, kAdded, kRefused };
  ProjectValue AddProjectValue(const std::string& code, const std::string& description);

  // ---- levels
  // The code under which DTS, DTX and DTUP hold the level: VERDTR's, else the
  // name in capitals.
  std::string LevelKey(const std::string& level);
  bool SameLevel(const std::string& a, const std::string& b);
  // The description of a level's value: from DTX under GLO.CIA_TRC for a
  // level kept per company, else from DTS; "" when there is none.
  std::string LookupLevelDescription(const std::string& level, const std::string& value);

  // What the engine holds, for the forms' own checks.
  const std::vector<Level>& levels() const { return levels_; }
  const std::vector<Pair>& pairs() const { return pairs_; }
  bool OficioInHierarchy() const { return oficio_in_hierarchy_; }
  // The record's value of a field in record notation ("EMP:CCOSTO") or by its
  // name; "" when the record has no such field.
  std::string FieldValue(const std::string& name) const;

 private:
  struct Controls {
    int prompt = 0, entry = 0, button = 0, description = 0;
  };
  struct LevelDef {
    std::string key;
    bool per_company = false;
  };
  struct Shown {
    bool valid = false;
    std::string key;
  };

  std::string Get(std::size_t i) const;
  void Set(std::size_t i, const std::string& value);
  bool SetField(const std::string& name, const std::string& value);
  const LevelDef& Definition(const std::string& level);
  int FindLevel(const std::string& level);
  int FieldOfLevel(const std::string& level) const;
  bool IsOficio(std::size_t i);
  bool Inserting() const;
  bool Required(std::size_t i) const;
  int OpenLookup(const std::string& name);
  std::string Company() const;
  static std::vector<Level> LevelsInUse(const std::vector<QclRow>& rows);

  void HideStructureFields();
  void LoadStructureLevels();
  void ShowStructureLevel(Level& row);
  void BuildHierarchyPairs();
  void SetStructureCompany();
  void ResolveStructureCompany(int row);

  void PrimeCompanyValue(const Level& row);
  void PrimeGeneralValue(const std::string& level, const std::string& value);
  bool ValidateOrgField(Level& row);
  bool ValidateGeneralValue(Level& row);
  bool ValidateChildValue(Level& row);
  void LookupOrgField(Level& row);
  void LookupGeneralValue(Level& row);
  void LookupChildValue(Level& row);
  std::string FindParentValue(const Level& row);
  void RefreshAfterOrgField(const std::string& level, const std::string& value);
  void FillOnlyChildValues(const std::string& level, const std::string& value);

  int AcceptOficio(std::size_t i);
  int PressOficio(std::size_t i);
  std::string OficioDescription(const std::string& code);

  ProcedureFrame& form_;
  data::TableBuffer& record_;
  std::vector<StructureFieldDef> fields_;
  std::vector<StructureDescriptionDef> description_order_;
  std::vector<Controls> controls_;
  std::vector<int> description_field_;  // per description, its field (-1: none)
  std::vector<std::string> texts_;  // one per field, bound by the window
  std::vector<Shown> shown_;
  std::vector<Level> levels_;       // LQCL, by level name
  std::vector<Pair> pairs_;         // LQDTUP
  bool oficio_in_hierarchy_ = false;
  int current_ = -1;                // the level row being handled
  bool own_table_ = false;          // built by BuildStructureLevels
  std::map<std::string, LevelDef> definitions_;  // by the level's name in capitals
};

}  // namespace kper
