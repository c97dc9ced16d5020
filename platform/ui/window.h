// The window model: a window is data (title, status-bar zones, its controls in
// order, the keys it has alerted, the events posted to it), shown by a display
// and driven by its window manager's loop.
//
//   Window w("Registro de Empleados");
//   int sheet = w.AddSheet("?CURRENTTAB");
//   int tab1 = w.AddTab("?TAB:1", "Datos del Empleado", sheet);
//   w.AddPrompt("?EMP:EMPLEADO:PROMPT", "Empleado :", tab1);
//   int code = w.AddEntry("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20", tab1);
//   w.AddDropList("?EMP:SEXO", EMP.SEXO, "Masculino|#M|Femenino|#F", tab1);
//   int ok = w.AddButton("?OK", "Aceptar");
//   w.Apply({ClerkAction::Kind::kType, code, "0001"});    // typed, not yet accepted
//   w.Apply({ClerkAction::Kind::kPress, ok});             // leaves the entry: Accepted(code), then Accepted(ok)
//   Event e;  w.TakePosted(e);                            // e.kind == kAccepted, e.field == code
//
// Hide and disable have two sources. What the security passes hide or disable
// (SecurityHide, SecurityDisable) stays so for the window's life: the layout's
// own Unhide and Enable leave such a control as it is.
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/runtime/picture.h"
#include "platform/ui/event.h"
#include "platform/ui/list_format.h"
#include "platform/ui/use_var.h"

namespace kper::ui {

enum class ControlKind {
  kPrompt, kEntry, kTextBox, kDropList, kOption, kRadio, kCheck, kSpin, kButton,
  kGroup, kSheet, kTab, kList, kImage, kString, kProgress,
};
const char* ControlKindName(ControlKind k);

struct Choice {
  std::string text;   // shown
  std::string value;  // stored
  bool operator==(const Choice&) const = default;
};

struct CellColors {
  long text = -1, background = -1, selected_text = -1, selected_background = -1;  // -1: the default
};

// What a list shows: the rows of its browse's queue. Never the whole table.
class ListSource {
 public:
  virtual ~ListSource() = default;
  virtual std::size_t Rows() const = 0;
  // The cell's raw value as text (a date as its day number, a number as the
  // runtime writes it): the display formats it by the column's picture
  // (FormatCell). Row 0-based, column 1-based: the column's position in the
  // list's format, which the source maps to its queue field.
  virtual std::string Cell(std::size_t row, int column) const = 0;
  virtual CellColors Colors(std::size_t /*row*/, int /*column*/) const { return {}; }
  virtual std::string CellIcon(std::size_t /*row*/, int /*column*/) const { return {}; }
};

struct Control {
  int feq = 0;                 // position in the window, 1-based
  ControlKind kind = ControlKind::kString;
  std::string name;            // "?EMP:EMPLEADO", as declared
  std::string text;            // prompt text, caption, button text, tab title
  int parent = 0;              // the tab, group, sheet or option it stands in
  UseVar use;                  // the variable it shows and edits
  std::optional<Picture> picture;
  int width = 0;               // characters an entry takes (a number's digits; 0: its picture's or its variable's)

  std::string contents;        // what the control shows now (UTF-8)
  bool dirty = false;          // typed since it was last shown or accepted
  // The last value its picture formatted and what that gave: showing a window
  // again formats only the values that changed.
  struct Shown {
    bool valid = false;
    std::string text;
    double number = 0;
    Picture picture;
    std::vector<Choice> choices;  // a drop list's
    std::string formatted;
  };
  mutable Shown shown;
  // What showing the values last put in `contents`, and from what: while the
  // variable's bytes and the rest of what formats it are the same, it stays.
  struct Seen {
    bool valid = false;
    ControlKind kind = ControlKind::kString;
    const void* variable = nullptr;
    std::string bytes;
    std::optional<Picture> picture;
    std::vector<Choice> choices;
    std::string value, false_value;
    std::string contents;
  };
  Seen seen;

  bool hidden = false;
  bool disabled = false;
  bool read_only = false;
  bool required = false;
  bool password = false;           // an entry whose text is never shown (a password)
  bool cancels = false;            // a button that leaves the window (Cancel, Close): pressing it
                                   // does not accept what the focused control holds first
  bool security_hidden = false;    // hidden by the security passes: stays hidden
  bool security_disabled = false;  // disabled by the security passes: stays disabled
  // entry: where Enter goes instead of on to the next control: a button
  // named here is pressed, any other control gets the keyboard (0: on as Tab does).
  int enter_target = 0;

  std::vector<Choice> choices;     // drop list
  std::string value;               // radio: the value it stores; check: the ticked value
  std::string false_value;         // check: the value when not ticked

  std::optional<ListFormat> format;  // list
  ListSource* source = nullptr;      // list: the queue it shows
  int selection = 0;                 // list: chosen row (1-based, 0 none); sheet: chosen tab (1-based)
  int items = 15;                    // list: rows it shows at once
  int sort_column = 0;               // list: the column its rows are sorted by (0: none), shown on its header
  bool sort_descending = false;
  int columns = 0;                   // group: its buttons in a grid of this many columns, row by row (0: one row)

  // spin: the values its arrows step between (both ends included); none: unbounded.
  std::optional<std::pair<double, double>> spin_range;

  std::string icon;
  std::string tip;
  std::string image_file;            // image: the file it shows
  int progress = 0;                  // progress: 0..100

  bool immediate() const {
    return kind == ControlKind::kDropList || kind == ControlKind::kCheck || kind == ControlKind::kRadio ||
           kind == ControlKind::kOption;
  }
  // Takes typed input.
  bool editable() const {
    return kind == ControlKind::kEntry || kind == ControlKind::kTextBox || kind == ControlKind::kSpin ||
           kind == ControlKind::kDropList || kind == ControlKind::kCheck || kind == ControlKind::kRadio ||
           kind == ControlKind::kOption;
  }
};

class Display;

class Window {
 public:
  explicit Window(std::string title = "");
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // ---- declaration: each answers the new control's number (feq)
  int Add(ControlKind kind, const std::string& name, const std::string& text = "", int parent = 0);
  int AddPrompt(const std::string& name, const std::string& text, int parent = 0);
  int AddEntry(const std::string& name, UseVar use, const std::string& picture, int parent = 0);
  int AddTextBox(const std::string& name, UseVar use, int parent = 0);
  int AddSpin(const std::string& name, UseVar use, const std::string& picture, int parent = 0);
  int AddString(const std::string& name, UseVar use, const std::string& picture, int parent = 0);
  int AddText(const std::string& name, const std::string& text, int parent = 0);  // a fixed display string
  int AddDropList(const std::string& name, UseVar use, const std::string& choices, int parent = 0);
  int AddCheck(const std::string& name, const std::string& text, UseVar use, const std::string& true_value = "1",
               const std::string& false_value = "0", int parent = 0);
  int AddOption(const std::string& name, const std::string& text, UseVar use, int parent = 0);
  int AddRadio(const std::string& name, const std::string& text, const std::string& value, int option);
  // An entry, or a drop list, with its prompt before it, named after it
  // ("?EMP:APELLIDO:PROMPT"); `width` (characters, 0: the picture's) limits
  // what the clerk types where the picture alone would let a number outgrow
  // its field. Answers the entry's number.
  int AddPromptedEntry(const std::string& name, const std::string& prompt, UseVar use, const std::string& picture,
                       int parent = 0, int width = 0);
  int AddPromptedDropList(const std::string& name, const std::string& prompt, UseVar use, const std::string& choices,
                          int parent = 0);
  int AddButton(const std::string& name, const std::string& text, const std::string& icon = "", int parent = 0);
  int AddGroup(const std::string& name, const std::string& text, int parent = 0);
  int AddSheet(const std::string& name, int parent = 0);
  int AddTab(const std::string& name, const std::string& text, int sheet);
  int AddList(const std::string& name, const std::string& format, ListSource* source, int parent = 0);
  int AddImage(const std::string& name, int parent = 0);
  int AddProgress(const std::string& name, int parent = 0);

  // ---- finding controls
  Control& operator[](int feq);
  const Control& operator[](int feq) const;
  // The control of that name (any case), or nullptr; Feq answers 0 when there is none.
  Control* Find(const std::string& name);
  const Control* Find(const std::string& name) const;
  int Feq(const std::string& name) const;
  int count() const { return static_cast<int>(controls_.size()); }
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

  // ---- properties
  const std::string& title() const { return title_; }
  void SetTitle(const std::string& t) { title_ = t; }
  // The keyword of the window's help topic, which may differ from its security name; empty: none.
  const std::string& help_keyword() const { return help_keyword_; }
  void SetHelpKeyword(const std::string& k) { help_keyword_ = k; }
  // The layout's hide and show, disable and enable: never against the security passes.
  void Hide(int feq);
  void Unhide(int feq);
  void Disable(int feq);
  void Enable(int feq);
  void SecurityHide(int feq);
  void SecurityDisable(int feq);
  void SetRequired(int feq, bool required);
  void SetReadOnly(int feq, bool read_only);
  void SetText(int feq, const std::string& text);
  // The same by control name (nothing happens when the window has no such control).
  void Hide(const std::string& name) { Hide(Feq(name)); }
  void Unhide(const std::string& name) { Unhide(Feq(name)); }
  void Disable(const std::string& name) { Disable(Feq(name)); }
  void Enable(const std::string& name) { Enable(Feq(name)); }
  void SetRequired(const std::string& name, bool required) { SetRequired(Feq(name), required); }
  void SetText(const std::string& name, const std::string& text) { SetText(Feq(name), text); }
  // Whether the clerk can see the control: neither it nor anything it stands in is hidden.
  bool IsVisible(int feq) const;
  // Whether the clerk can use it: visible, and neither it nor anything it stands in is disabled.
  bool IsUsable(int feq) const;
  // A window opened for viewing: the clerk sees every value and changes none.
  bool view_only() const { return view_only_; }
  void SetViewOnly(bool view_only);
  // Whether the clerk cannot change the control's value: it is read-only, or
  // it takes input in a window opened for viewing.
  bool IsReadOnly(int feq) const;

  // The window's timer in hundredths of a second (0: none): while it runs, the
  // display hands the loop a timer action each time it passes without the
  // clerk doing anything, which Apply turns into a Timer event.
  void SetTimer(int hundredths) { timer_ = hundredths > 0 ? hundredths : 0; }
  int timer() const { return timer_; }

  // Status bar: zone 1 is the first.
  void SetStatus(int zone, const std::string& text);
  std::string Status(int zone) const;

  // The control with the focus (0 none), and moving it (the runtime's SELECT).
  int focus() const { return focus_; }
  void Select(int feq);
  // Counts the calls of Select: a window manager sees whether a handler moved the focus.
  unsigned selects() const { return selects_; }

  // ---- values
  // Shows the variables in the controls (all, or one): what was typed and not
  // accepted stays.
  void ShowValues(int feq = 0);
  // A drop list shows its entry `entry` (1-based) as chosen, whatever its
  // variable holds; the entry's value reaches the variable when the form is
  // updated or the clerk leaves the list, as if he had chosen it.
  void ChooseEntry(int feq, int entry);
  // The text a control shows for its variable.
  std::string Formatted(const Control& c) const;
  // Stores what was typed into the variables (all dirty controls, or one);
  // false, leaving the variable, when a text is not a value of its control.
  bool Update(int feq = 0);

  // How many characters an entry takes when the clerk types (0: no limit): its
  // width, its text picture's width, or its variable's capacity, the least of
  // them. None for an entry that counts digits.
  std::size_t TypedWidth(const Control& c) const;
  // An entry with a number picture and a width of its own counts only the
  // digits against that width: the value it shows has separators and a sign
  // ("123,456,789" is nine digits).
  static bool CountsDigits(const Control& c);
  // What the window keeps of a text typed into the entry: cut at its typed
  // width, or after its last counted digit.
  std::string Typed(const Control& c, const std::string& text) const;

  // ---- events
  void Post(Event e);
  void Post(EventKind kind, int field = 0) { Post(Event(kind, field)); }
  bool HasPosted() const { return !posted_.empty(); }
  bool TakePosted(Event& e);
  void ClearPosted() { posted_.clear(); }
  // Drops the posted events of a form's completion (a check stopped it).
  void DropAcceptAll();
  void Alert(int keycode) { alerts_.insert(keycode); }
  void Unalert(int keycode) { alerts_.erase(keycode); }
  bool IsAlerted(int keycode) const { return alerts_.count(keycode) > 0; }
  const std::set<int>& alerts() const { return alerts_; }

  // Turns a clerk's raw action into the runtime's events, posting them. The
  // same for every display. Answers false, changing nothing, when the action
  // names a control the clerk cannot use (hidden or disabled) or that is not there.
  bool Apply(const ClerkAction& action);

  // The display showing this window while it is open.
  ui::Display* display() const { return display_; }
  void set_display(ui::Display* d) { display_ = d; }
  bool is_open() const { return open_; }
  void set_open(bool open) { open_ = open; }

  // A copy of what changed since the display last looked (it resets it).
  unsigned revision() const { return revision_; }
  void Touch() { ++revision_; }

 private:
  bool Accept(Control& c);
  void Refuse(const Control& c, const std::string& why);
  bool StoreContents(Control& c, std::string* why);
  bool StoreText(Control& c, const std::string& text, std::string* why);
  std::string NumberRefusal(const Control& c, const std::string& typed, double value) const;
  std::string PromptOf(const Control& c) const;

  std::string title_;
  std::string help_keyword_;
  std::vector<std::unique_ptr<Control>> controls_;
  // The controls by their names in capitals (the first of a name), for Find:
  // a form looks up hundreds of names among hundreds of controls.
  std::unordered_map<std::string, int> by_name_;
  std::size_t named_ = 0;  // how many controls by_name_ has taken
  std::vector<std::string> status_;
  std::deque<Event> posted_;
  std::set<int> alerts_;
  int focus_ = 0;
  unsigned selects_ = 0;
  ui::Display* display_ = nullptr;
  bool open_ = false;
  bool view_only_ = false;
  unsigned revision_ = 0;
  int timer_ = 0;
};

// A list cell as the clerk sees it: the source's raw value formatted by the
// column's picture (row 0-based, column 1-based).
std::string FormatCell(const Control& list, std::size_t row, int column);

// Parses drop-list choices ("Masculino|#M|Femenino|#F"); a choice without
// "#value" stores its own text.
std::vector<Choice> ParseChoices(const std::string& choices);

}  // namespace kper::ui
