// The query-by-example of a browse: a dialog ("Búsqueda") in which the clerk
// writes up to five conditions, each a list field, an operator and a value,
// joined by AND; the accepted conditions filter the list besides its own
// ranges and filters. Queries can be kept by name in the settings file under
// the query's family and loaded again.
//
//   QueryListClass query;
//   query.Init(view, CurrentSettings(), "Xper:BrwEMP");
//   query.AddItem("EMP:APELLIDO", "Apellido", "@s25");
//   query.AddItem("EMP:F_INGRESO", "Ingreso", "@d6.");
//   if (query.Ask()) { brw.ApplyFilter(); ... }      // the clerk accepted new conditions
//   query.ApplyTo(view);                             // inside the browse's ApplyFilter
//   // "Apellido" "Contiene" "peña": UPPER(EMP.APELLIDO) LIKE UPPER(?) ESCAPE '\', with "%peña%"
//
// Every value the clerk types reaches the statement as a bound parameter; a
// field is one of the items, an operator one of the list's, never text the
// clerk wrote. Texts compare without regard to case unless SetCaseBlind(false).
// A value that is not one of its field (a date that is no date) is told in a
// message and the dialog stays open.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/data/filter_sql.h"
#include "platform/data/view.h"

namespace kper::classlib {

class IniClass;

// One condition: a field name ("EMP:APELLIDO"), an operator ("=", "<>", ">",
// ">=", "<", "<=", "CONTIENE", "EMPIEZA") and the value as the clerk typed it.
struct QueryCriterion {
  std::string field;
  std::string op;
  std::string value;
  bool operator==(const QueryCriterion&) const = default;
};

class QueryListClass {
 public:
  static constexpr int kCriteria = 5;

  void Init(data::View& view, IniClass* settings, const std::string& family);
  void Kill() {}
  // A field the dialog offers: its name, the title it is shown under and its
  // picture (how a typed number or date is read).
  void AddItem(const std::string& field, const std::string& title, const std::string& picture);
  void SetCaseBlind(bool case_blind) { case_blind_ = case_blind; }
  // Quick queries: the icons of the dialog's saved-query buttons.
  void SetQuickQueries(const std::string& menu_icon, const std::string& load_icon);

  // Opens the dialog over the current conditions; true when the clerk accepted
  // it (the conditions may be none: the list is then unfiltered by the query).
  bool Ask();

  // The conditions in force.
  const std::vector<QueryCriterion>& criteria() const { return criteria_; }
  // Sets them without the dialog; false (changing nothing) when they do not
  // build, with the reason in `error`.
  bool SetCriteria(const std::vector<QueryCriterion>& criteria, std::string* error);
  void Clear() { criteria_.clear(); }
  bool active() const { return !criteria_.empty(); }

  // The SQL of conditions over the view's columns, with their values bound;
  // an empty condition when there are none; nullopt when one does not build.
  std::optional<data::SqlCondition> Build(const std::vector<QueryCriterion>& criteria, std::string* error) const;
  // Adds the conditions in force to the view's conditions (after the browse's own).
  void ApplyTo(data::View& view) const;

  // Saved queries, by name, in the settings under the family.
  [[nodiscard]] bool Save(const std::string& name, const std::vector<QueryCriterion>& criteria) const;
  std::optional<std::vector<QueryCriterion>> Load(const std::string& name) const;
  std::vector<std::string> SavedNames() const;

  struct Item {
    std::string field, title, picture;
  };
  const std::vector<Item>& items() const { return items_; }
  const std::string& menu_icon() const { return menu_icon_; }
  const std::string& load_icon() const { return load_icon_; }

 private:
  const Item* FindItem(const std::string& field) const;

  data::View* view_ = nullptr;
  IniClass* settings_ = nullptr;
  std::string family_;
  std::vector<Item> items_;
  std::vector<QueryCriterion> criteria_;
  bool case_blind_ = true;
  std::string menu_icon_, load_icon_;
};

// The operators of the dialog, as its drop lists offer them ("Igual a|#=|...").
const std::string& QueryOperatorChoices();

}  // namespace kper::classlib
