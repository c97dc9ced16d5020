// The entries of one affiliation (ESE) that both affiliation forms show, with
// and without novelties, in window order, and the layout the affiliation's
// service gives them:
//
//   AffiliationEntries e;
//   e.Add(window_, {"...", "Tipo de Salario :", "", "@n16"});   // the employee, then tab "General"
//   e.AddHistory(*this);                 // the field-history key on the twelve editable fields
//   e.ShowWorkCentre(window_);           // SER of ESE.SERVICIO: the work centre only with work centres
//   e.ShowContributions(window_, true);  // the voluntary contributions by SER.CLASE
//
// A service with work centres (SER.IND_CT 1) shows the work centre, required,
// and a blank one takes the code of the affiliation's own branch; the class
// "P" shows both voluntary contributions, "S" the affiliate's as the
// additional UPC ("Upc Adicional "), any other none.
#pragma once

#include <string>

#include "platform/classlib/window_manager.h"
#include "platform/ui/window.h"

namespace kper {

struct AffiliationEntries {
  // What differs between the two forms.
  struct Shape {
    const char* date_button;           // the button beside the validity date
    const char* salary_type_prompt;
    const char* salary_type_note;      // the fixed note beside the salary type ("\n" breaks lines); "" none
    const char* contribution_picture;  // of both voluntary contributions
  };

  int tab = 0;
  int administrator_prompt = 0, administrator = 0, administrator_lookup = 0, branch = 0, service = 0;
  int validity_prompt = 0, validity = 0, date_button = 0;
  int centre_prompt = 0, centre = 0, centre_lookup = 0;
  int reported_prompt = 0, reported = 0, salary_type = 0, integral = 0, previous = 0, periods = 0;
  int contributions = 0, affiliate = 0, contributor_prompt = 0, contributor = 0;

  // The employee's code and names, then the sheet with the tab "General" and
  // the affiliation's entries in it, each with its prompt.
  void Add(ui::Window& w, const Shape& shape);
  // The field history of the twelve editable fields, from the form's history record.
  void AddHistory(classlib::WindowManager& form) const;
  // Reads SER by ESE.SERVICIO (cleared when missing) and shows the work
  // centre, required, only for a service with work centres.
  void ShowWorkCentre(ui::Window& w) const;
  // Hides the voluntary contributions, then, when `by_class`, shows them as
  // the service's class (SER, as ShowWorkCentre read it) asks.
  void ShowContributions(ui::Window& w, bool by_class) const;
};

// A new affiliation of the employee in EMP, in the cleared ESE buffer: valid
// from his seniority date, or the period's first day (CAT) when that is
// later; his identity document and contract number; the reported salary
// (KPER:SALARIOESE, which also sets ESE.SAL_INT) as reported and previous
// salary, and in GLO.SALARIO; state one blank, stored so; salary type 0.
void PrimeNewAffiliation();

}  // namespace kper
