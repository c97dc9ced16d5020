/*
 * Holds a window's controls and turns a clerk's actions into stored values and queued events. A
 * control's number is its position in controls_ plus one; parents, focus and events all refer to
 * controls by it. ShowValues carries variables into contents through Formatted, while typed text
 * goes into contents with dirty set, and StoreContents checks it and stores it back when Accept or
 * Update runs. As long as dirty is set, ShowValues leaves the control alone, so text not yet
 * accepted outlives a refresh. Apply takes the clerk's actions, changes the state and posts
 * events, which TakePosted hands out in the order they were posted.
 */
#include "platform/ui/window.h"

#include <algorithm>
#include <cmath>

#include "platform/runtime/cp1252.h"
#include "platform/runtime/text.h"
#include "platform/ui/keycodes.h"

namespace kper::ui {
namespace {

std::string Trim(const std::string& s) { return CLIP(LEFT(s)); }

// Whether UTF-8 text holds a control character (a NUL, a tab, a line feed,
// DEL, U+0080 to U+009F): no one-line field stores one. A text box keeps its
// line breaks and tabs.
bool HasControlCharacter(const std::string& utf8, bool text_box) {
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x20) {
      if (text_box && (b == '\n' || b == '\r' || b == '\t')) continue;
      return true;
    }
    if (b == 0x7F) return true;
    // U+0080 to U+009F take two bytes in UTF-8, 0xC2 and then 0x80 to 0x9F, so the second byte
    // only counts after 0xC2. The letter Ñ is 0xC3 0x91 and passes, although 0x91 alone lies in
    // that range.
    if (b == 0xC2 && i + 1 < utf8.size()) {
      auto next = static_cast<unsigned char>(utf8[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

}  // namespace

// The switch has no default, so a compiler that warns about unhandled enum values points here when
// a kind is added.
const char* ControlKindName(ControlKind k) {
  switch (k) {
    case ControlKind::kPrompt: return "prompt";
    case ControlKind::kEntry: return "entry";
    case ControlKind::kTextBox: return "text box";
    case ControlKind::kDropList: return "drop list";
    case ControlKind::kOption: return "option";
    case ControlKind::kRadio: return "radio";
    case ControlKind::kCheck: return "check box";
    case ControlKind::kSpin: return "spin";
    case ControlKind::kButton: return "button";
    case ControlKind::kGroup: return "group";
    case ControlKind::kSheet: return "sheet";
    case ControlKind::kTab: return "tab";
    case ControlKind::kList: return "list";
    case ControlKind::kImage: return "image";
    case ControlKind::kString: return "string";
    case ControlKind::kProgress: return "progress";
  }
  return "control";
}

// kAlertKey counts as no field event, even though Apply often posts it with a control's number.
bool IsFieldEvent(EventKind k) {
  switch (k) {
    case EventKind::kAccepted:
    case EventKind::kSelected:
    case EventKind::kNewSelection:
    case EventKind::kScrollUp:
    case EventKind::kScrollDown:
    case EventKind::kPageUp:
    case EventKind::kPageDown:
    case EventKind::kScrollTop:
    case EventKind::kScrollBottom:
    case EventKind::kHeaderPressed:
    case EventKind::kRejected:
      return true;
    default:
      return false;
  }
}

const char* EventName(EventKind k) {
  switch (k) {
    case EventKind::kNone: return "none";
    case EventKind::kAccepted: return "Accepted";
    case EventKind::kSelected: return "Selected";
    case EventKind::kNewSelection: return "NewSelection";
    case EventKind::kScrollUp: return "ScrollUp";
    case EventKind::kScrollDown: return "ScrollDown";
    case EventKind::kPageUp: return "PageUp";
    case EventKind::kPageDown: return "PageDown";
    case EventKind::kScrollTop: return "ScrollTop";
    case EventKind::kScrollBottom: return "ScrollBottom";
    case EventKind::kHeaderPressed: return "HeaderPressed";
    case EventKind::kRejected: return "Rejected";
    case EventKind::kAlertKey: return "AlertKey";
    case EventKind::kOpenWindow: return "OpenWindow";
    case EventKind::kCloseWindow: return "CloseWindow";
    case EventKind::kCloseDown: return "CloseDown";
    case EventKind::kTimer: return "Timer";
    case EventKind::kCompleted: return "Completed";
  }
  return "?";
}

// A part that starts with '#' gives the value of the entry before it; without one, the text is
// also the value. "Masculino|#M|Otro" gives Masculino with value M, and Otro with value Otro.
std::vector<Choice> ParseChoices(const std::string& choices) {
  std::vector<Choice> out;
  std::vector<std::string> parts;
  std::size_t start = 0;
  // The <= lets a closing '|' yield one last empty part, and an empty string a single empty part.
  // The loop below drops an empty part only in last place, so "A||B" keeps its blank middle entry
  // while "A|B|" has two entries.
  while (start <= choices.size()) {
    std::size_t end = choices.find('|', start);
    if (end == std::string::npos) end = choices.size();
    parts.push_back(choices.substr(start, end - start));
    start = end + 1;
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].empty() && i + 1 == parts.size()) break;
    Choice c{parts[i], parts[i]};
    if (i + 1 < parts.size() && !parts[i + 1].empty() && parts[i + 1][0] == '#') {
      c.value = parts[i + 1].substr(1);
      ++i;
    }
    out.push_back(std::move(c));
  }
  return out;
}

Window::Window(std::string title) : title_(std::move(title)) {}

// The number returned must stay equal to position plus one, because operator[] and the name index
// compute the position from it. The controls sit behind unique_ptr, so a reference to one stays
// valid when the vector grows.
int Window::Add(ControlKind kind, const std::string& name, const std::string& text, int parent) {
  auto c = std::make_unique<Control>();
  c->feq = static_cast<int>(controls_.size()) + 1;
  c->kind = kind;
  c->name = name;
  c->text = text;
  c->parent = parent;
  controls_.push_back(std::move(c));
  Touch();
  return static_cast<int>(controls_.size());
}

int Window::AddPrompt(const std::string& name, const std::string& text, int parent) {
  return Add(ControlKind::kPrompt, name, text, parent);
}

int Window::AddEntry(const std::string& name, UseVar use, const std::string& picture, int parent) {
  int f = Add(ControlKind::kEntry, name, "", parent);
  Control& c = (*this)[f];
  c.use = std::move(use);
  c.picture = Picture::Parse(picture);
  return f;
}

int Window::AddTextBox(const std::string& name, UseVar use, int parent) {
  int f = Add(ControlKind::kTextBox, name, "", parent);
  (*this)[f].use = std::move(use);
  return f;
}

int Window::AddSpin(const std::string& name, UseVar use, const std::string& picture, int parent) {
  int f = AddEntry(name, std::move(use), picture, parent);
  (*this)[f].kind = ControlKind::kSpin;
  return f;
}

int Window::AddString(const std::string& name, UseVar use, const std::string& picture, int parent) {
  int f = Add(ControlKind::kString, name, "", parent);
  Control& c = (*this)[f];
  c.use = std::move(use);
  c.picture = Picture::Parse(picture);
  return f;
}

int Window::AddText(const std::string& name, const std::string& text, int parent) {
  // With no variable behind it, ShowValues skips this control, so its contents are set here and
  // kept in step by SetText.
  int f = Add(ControlKind::kString, name, text, parent);
  (*this)[f].contents = text;
  return f;
}

int Window::AddDropList(const std::string& name, UseVar use, const std::string& choices, int parent) {
  int f = Add(ControlKind::kDropList, name, "", parent);
  Control& c = (*this)[f];
  c.use = std::move(use);
  c.choices = ParseChoices(choices);
  return f;
}

int Window::AddPromptedEntry(const std::string& name, const std::string& prompt, UseVar use,
                             const std::string& picture, int parent, int width) {
  // The ":PROMPT" suffix is what PromptOf looks up to name the field in messages. The prompt takes
  // the number before the entry's, and the entry's number is the one returned.
  AddPrompt(name + ":PROMPT", prompt, parent);
  int f = AddEntry(name, std::move(use), picture, parent);
  if (width) (*this)[f].width = width;
  return f;
}

int Window::AddPromptedDropList(const std::string& name, const std::string& prompt, UseVar use,
                                const std::string& choices, int parent) {
  AddPrompt(name + ":PROMPT", prompt, parent);
  return AddDropList(name, std::move(use), choices, parent);
}

int Window::AddCheck(const std::string& name, const std::string& text, UseVar use, const std::string& true_value,
                     const std::string& false_value, int parent) {
  int f = Add(ControlKind::kCheck, name, text, parent);
  Control& c = (*this)[f];
  c.use = std::move(use);
  c.value = true_value;
  c.false_value = false_value;
  return f;
}

int Window::AddOption(const std::string& name, const std::string& text, UseVar use, int parent) {
  int f = Add(ControlKind::kOption, name, text, parent);
  (*this)[f].use = std::move(use);
  return f;
}

// The parent must be an option control: the radio has no variable of its own, and both its ticked
// state and its choice go through the option's variable.
int Window::AddRadio(const std::string& name, const std::string& text, const std::string& value, int option) {
  int f = Add(ControlKind::kRadio, name, text, option);
  (*this)[f].value = value;
  return f;
}

int Window::AddButton(const std::string& name, const std::string& text, const std::string& icon, int parent) {
  int f = Add(ControlKind::kButton, name, text, parent);
  (*this)[f].icon = icon;
  return f;
}

int Window::AddGroup(const std::string& name, const std::string& text, int parent) {
  return Add(ControlKind::kGroup, name, text, parent);
}

int Window::AddSheet(const std::string& name, int parent) {
  // A sheet's selection is the place of the chosen tab among that sheet's tabs, counted from 1 in
  // the order they were added.
  int f = Add(ControlKind::kSheet, name, "", parent);
  (*this)[f].selection = 1;
  return f;
}

int Window::AddTab(const std::string& name, const std::string& text, int sheet) {
  return Add(ControlKind::kTab, name, text, sheet);
}

int Window::AddList(const std::string& name, const std::string& format, ListSource* source, int parent) {
  int f = Add(ControlKind::kList, name, "", parent);
  Control& c = (*this)[f];
  std::string error;
  c.format = ListFormat::Parse(format, &error);
  c.source = source;
  return f;
}

int Window::AddImage(const std::string& name, int parent) { return Add(ControlKind::kImage, name, "", parent); }
int Window::AddProgress(const std::string& name, int parent) { return Add(ControlKind::kProgress, name, "", parent); }

// Number 0 turns into the largest size_t after the subtraction, so at() throws for it as it does
// for a number past the end. Methods that tolerate bad numbers check the range before coming here.
Control& Window::operator[](int feq) { return *controls_.at(static_cast<std::size_t>(feq - 1)); }
const Control& Window::operator[](int feq) const { return *controls_.at(static_cast<std::size_t>(feq - 1)); }

Control* Window::Find(const std::string& name) {
  // Names are indexed on the first lookup after controls were added, and named_ marks how far the
  // index reaches. emplace keeps the first control of a repeated name, and UPPER on both sides
  // makes the lookup ignore case. A name changed after its control was indexed would still be
  // found under the old one.
  for (; named_ < controls_.size(); ++named_)
    by_name_.emplace(UPPER(controls_[named_]->name), static_cast<int>(named_ + 1));
  auto it = by_name_.find(UPPER(name));
  return it == by_name_.end() ? nullptr : controls_[static_cast<std::size_t>(it->second - 1)].get();
}

const Control* Window::Find(const std::string& name) const { return const_cast<Window*>(this)->Find(name); }

// The 0 for a missing name can go straight into Hide, Enable, SetText and the like, which ignore
// numbers outside 1 to count().
int Window::Feq(const std::string& name) const {
  const Control* c = Find(name);
  return c ? c->feq : 0;
}

void Window::Hide(int feq) {
  if (feq < 1 || feq > count()) return;
  (*this)[feq].hidden = true;
  Touch();
}

void Window::Unhide(int feq) {
  if (feq < 1 || feq > count()) return;
  Control& c = (*this)[feq];
  // The security flag wins over the program's own calls: once SecurityHide has run, a later Unhide
  // changes nothing. Enable respects SecurityDisable in the same way.
  if (c.security_hidden) return;
  c.hidden = false;
  Touch();
}

void Window::Disable(int feq) {
  if (feq < 1 || feq > count()) return;
  (*this)[feq].disabled = true;
  Touch();
}

void Window::Enable(int feq) {
  if (feq < 1 || feq > count()) return;
  Control& c = (*this)[feq];
  if (c.security_disabled) return;
  c.disabled = false;
  Touch();
}

void Window::SecurityHide(int feq) {
  if (feq < 1 || feq > count()) return;
  Control& c = (*this)[feq];
  c.hidden = true;
  c.security_hidden = true;
  Touch();
}

void Window::SecurityDisable(int feq) {
  if (feq < 1 || feq > count()) return;
  Control& c = (*this)[feq];
  c.disabled = true;
  c.security_disabled = true;
  Touch();
}

void Window::SetRequired(int feq, bool required) {
  if (feq < 1 || feq > count()) return;
  (*this)[feq].required = required;
  Touch();
}

void Window::SetReadOnly(int feq, bool read_only) {
  if (feq < 1 || feq > count()) return;
  (*this)[feq].read_only = read_only;
  Touch();
}

void Window::SetText(int feq, const std::string& text) {
  if (feq < 1 || feq > count()) return;
  Control& c = (*this)[feq];
  c.text = text;
  if (c.kind == ControlKind::kString && !c.use.IsSet()) c.contents = text;
  Touch();
}

// A control shows only if none of its parents is hidden, so hiding a group or tab hides all it
// holds. The chosen tab is not looked at: a control on a tab that is behind still counts as
// visible. For a number outside the range the loop never runs and the answer is true.
bool Window::IsVisible(int feq) const {
  for (int f = feq; f >= 1 && f <= count();) {
    const Control& c = (*this)[f];
    if (c.hidden) return false;
    f = c.parent;
  }
  return true;
}

bool Window::IsUsable(int feq) const {
  if (!IsVisible(feq)) return false;
  // Disabling a container disables what it holds, without touching the flags of the controls
  // inside.
  for (int f = feq; f >= 1 && f <= count(); f = (*this)[f].parent)
    if ((*this)[f].disabled) return false;
  return true;
}

void Window::SetViewOnly(bool view_only) {
  view_only_ = view_only;
  Touch();
}

bool Window::IsReadOnly(int feq) const {
  if (feq < 1 || feq > count()) return false;
  const Control& c = (*this)[feq];
  // View-only mode is worked out here and not written into the controls, so switching it off
  // brings back each control's own read_only setting.
  return c.read_only || (view_only_ && c.editable());
}

void Window::SetStatus(int zone, const std::string& text) {
  if (zone < 1) return;
  // Zones count from 1, and the vector grows to the highest zone set; those skipped in between
  // stay empty.
  if (status_.size() < static_cast<std::size_t>(zone)) status_.resize(static_cast<std::size_t>(zone));
  status_[static_cast<std::size_t>(zone - 1)] = text;
  Touch();
}

std::string Window::Status(int zone) const {
  if (zone < 1 || static_cast<std::size_t>(zone) > status_.size()) return {};
  return status_[static_cast<std::size_t>(zone - 1)];
}

void Window::Select(int feq) {
  // 0 is allowed and clears the focus, while a number out of range leaves it as it was. selects_
  // rises either way, so selecting the focused control again still counts as a new request.
  if (feq >= 0 && feq <= count()) focus_ = feq;
  ++selects_;
  // A control on a tab that is not the chosen one brings its tab forward.
  for (int f = feq; f >= 1 && f <= count(); f = (*this)[f].parent) {
    const Control& c = (*this)[f];
    if (c.kind != ControlKind::kTab || c.parent < 1) continue;
    // Tabs of the same sheet are counted up to this one: the third tab gives 3. The outer loop
    // then goes on to the parents, so a sheet nested in another sheet's tab has both brought
    // forward.
    int index = 0;
    for (const auto& other : controls_) {
      if (other->kind == ControlKind::kTab && other->parent == c.parent) ++index;
      if (other->feq == f) break;
    }
    (*this)[c.parent].selection = index;
  }
  Touch();
}

namespace {

// The entry of a drop list that shows a value.
std::string DropListText(const Control& c, const std::string& v) {
  // Whole values are compared over the full list before any shortened one, so an exact match
  // always beats an entry that merely begins alike. If several entries shorten to the same text,
  // the first is shown, and a value matching none is shown as it is.
  for (const auto& ch : c.choices)
    if (CompareText(Utf8ToCp1252(ch.value), Utf8ToCp1252(v)) == 0) return ch.text;
  // An entry stored cut to a narrower field ("Masculino" kept as "M") still shows as that entry.
  if (std::size_t width = c.use.capacity(); width > 0 && !CLIP(v).empty())
    for (const auto& ch : c.choices)
      if (CompareText(Utf8ToCp1252(Cut(ch.value, width)), Utf8ToCp1252(v)) == 0) return ch.text;
  return CLIP(v);
}

}  // namespace

std::string Window::Formatted(const Control& c) const {
  switch (c.kind) {
    case ControlKind::kEntry:
    case ControlKind::kSpin:
    case ControlKind::kString:
    case ControlKind::kTextBox: {
      // A string control without a variable shows its fixed text; the other kinds show nothing.
      if (!c.use.IsSet()) return c.kind == ControlKind::kString ? c.text : "";
      if (c.picture) {
        // The last result is kept in the control together with the value and picture that gave it,
        // and is reused only while both are unchanged. A change of picture alone must therefore
        // format again.
        Control::Shown& last = c.shown;
        if (c.picture->kind == Picture::Kind::kString) {
          std::string t = c.use.Text();
          if (last.valid && last.text == t && last.picture == *c.picture) return last.formatted;
          last.formatted = Cut(CLIP(t), static_cast<std::size_t>(c.picture->width));
          last.text = std::move(t);
        } else {
          double n = c.use.Number();
          // A number result is stored with empty text, so the empty() test keeps a result cached
          // from a text value from passing for a number.
          if (last.valid && last.text.empty() && last.number == n && last.picture == *c.picture) return last.formatted;
          last.formatted = Trim(c.picture->Format(n));
          last.text.clear();
          last.number = n;
        }
        last.picture = *c.picture;
        last.valid = true;
        return last.formatted;
      }
      if (c.use.IsText()) return CLIP(c.use.Text());
      return c.use.Text();
    }
    case ControlKind::kDropList: {
      std::string v = c.use.Text();
      Control::Shown& last = c.shown;
      // The choices are part of the comparison because a new list can give the same value another
      // text.
      if (last.valid && last.text == v && last.choices == c.choices) return last.formatted;
      last.formatted = DropListText(c, v);
      last.text = std::move(v);
      last.choices = c.choices;
      last.valid = true;
      return last.formatted;
    }
    case ControlKind::kCheck:
      // Anything other than the true value shows as unticked, including a value that is neither of
      // the two.
      return CompareText(Utf8ToCp1252(c.use.Text()), Utf8ToCp1252(c.value)) == 0 ? "1" : "0";
    case ControlKind::kOption:
      return CLIP(c.use.Text());
    case ControlKind::kRadio: {
      if (c.parent < 1) return "0";
      const Control& option = (*this)[c.parent];
      return CompareText(Utf8ToCp1252(option.use.Text()), Utf8ToCp1252(c.value)) == 0 ? "1" : "0";
    }
    default:
      return c.text;
  }
}

// Only marks the entry as typed: nothing is stored and no event is posted until Accept or Update
// runs, whereas a kChoose action in Apply does both at once.
void Window::ChooseEntry(int feq, int entry) {
  if (feq < 1 || feq > count()) return;
  Control& c = *controls_[static_cast<std::size_t>(feq - 1)];
  if (c.kind != ControlKind::kDropList || entry < 1 || static_cast<std::size_t>(entry) > c.choices.size()) return;
  c.contents = c.choices[static_cast<std::size_t>(entry - 1)].text;
  c.dirty = true;
  Touch();
}

namespace {

// Whether formatting the control again would give what it shows: its variable
// holds the bytes it held then, and nothing else that formats it has changed.
// A radio shows its option's variable, not its own: always formatted.
bool ShownAsBefore(const Control& c, std::string_view bytes) {
  const Control::Seen& s = c.seen;
  // Empty bytes mean the variable has no fixed storage to compare, as with a std::string, so such
  // a control is always formatted. The address is compared too, in case the control was given
  // another variable holding equal bytes, and so are the contents, in case they were changed
  // since.
  return s.valid && !bytes.empty() && c.kind != ControlKind::kRadio && s.kind == c.kind &&
         s.variable == bytes.data() && s.bytes == bytes && s.contents == c.contents && s.picture == c.picture &&
         s.choices == c.choices && s.value == c.value && s.false_value == c.false_value;
}

}  // namespace

void Window::ShowValues(int feq) {
  for (auto& c : controls_) {
    if (feq && c->feq != feq) continue;
    // Text typed but not accepted, or refused, must not be overwritten by the variable's old
    // value.
    if (c->dirty) continue;
    if (!c->use.IsSet() && c->kind != ControlKind::kRadio) continue;
    const std::string_view bytes = c->use.Raw();
    if (ShownAsBefore(*c, bytes)) continue;
    c->contents = Formatted(*c);
    Control::Seen& s = c->seen;
    // The bytes are recorded only where ShownAsBefore can rely on them. Clearing valid otherwise
    // keeps an earlier record from being matched after the control's kind or variable changed.
    s.valid = !bytes.empty() && c->kind != ControlKind::kRadio;
    if (!s.valid) continue;
    s.kind = c->kind;
    s.variable = bytes.data();
    s.bytes.assign(bytes);
    s.contents = c->contents;
    s.picture = c->picture;
    s.choices = c->choices;
    s.value = c->value;
    s.false_value = c->false_value;
  }
  Touch();
}

// Gives the field's name for messages: the prompt "&Salario:" becomes "Salario". Without a prompt
// control the control's own text is used, and if nothing is left after trimming, its internal
// name.
std::string Window::PromptOf(const Control& c) const {
  const Control* p = Find(c.name + ":PROMPT");
  std::string text = Replace(p ? p->text : c.text, "&", "");
  text = Trim(text);
  if (!text.empty() && text.back() == ':') text = Trim(text.substr(0, text.size() - 1));
  return text.empty() ? c.name : text;
}

// Why a number cannot go into the control's variable, or empty when it can.
std::string Window::NumberRefusal(const Control& c, const std::string& typed, double value) const {
  // The fraction is tested before the range so that the message fits the mistake: in a LONG, 2.5
  // is reported as not whole, and 12345678901 as outside the limits.
  if (c.use.Holds(value)) return {};
  if (c.use.whole() && std::isfinite(value) && value != std::trunc(value))
    return "\"" + typed + "\" no es un número entero para " + PromptOf(c);
  return "\"" + typed + "\" no cabe en " + PromptOf(c) + ": el valor debe estar entre " + c.use.RangeText();
}

bool Window::StoreText(Control& c, const std::string& text, std::string* why) {
  if (c.use.SetText(text)) return true;
  *why = NumberRefusal(c, text, TextToNumber(text));
  return false;
}

// Checks contents and stores them in the variable, or returns false with the clerk's message in
// why and the variable unchanged. It leaves dirty and contents alone; Accept and Update settle
// those. The checks run from the general to the particular, each kind of control returning from
// its own branch.
bool Window::StoreContents(Control& c, std::string* why) {
  const std::string& typed = c.contents;
  // A check box is exempt because its contents are never stored themselves, only compared to pick
  // one of its two values.
  if (c.kind != ControlKind::kCheck && HasControlCharacter(typed, c.kind == ControlKind::kTextBox)) {
    // Never stored, nor cut at a NUL: the clerk takes it out.
    *why = "El texto de " + PromptOf(c) + " tiene caracteres de control" +
           (c.kind == ControlKind::kTextBox ? "" : " (saltos de línea, tabulaciones)") + " que no se pueden guardar";
    return false;
  }
  if (c.kind == ControlKind::kDropList) {
    // Either the shown text or the value is accepted, and it is the entry's value that gets
    // stored: with "Masculino|#M", both Masculino and M store M.
    for (const auto& ch : c.choices)
      if (CompareText(Utf8ToCp1252(ch.text), Utf8ToCp1252(typed)) == 0 ||
          CompareText(Utf8ToCp1252(ch.value), Utf8ToCp1252(typed)) == 0)
        return StoreText(c, ch.value, why);
    // A list with no entries has nothing to compare with, so it takes the text as typed.
    if (c.choices.empty()) return StoreText(c, typed, why);
    *why = "\"" + typed + "\" no es una de las opciones de " + PromptOf(c);
    return false;
  }
  if (c.kind == ControlKind::kCheck) {
    bool ticked = typed == "1" || CompareText(Utf8ToCp1252(typed), Utf8ToCp1252(c.value)) == 0;
    return StoreText(c, ticked ? c.value : c.false_value, why);
  }
  if (!FitsCp1252(typed)) {
    *why = "El texto tiene caracteres que no se pueden guardar: " + typed;
    return false;
  }
  // The picture turns the typed text into a number, a date or time included, and SetNumber then
  // applies the variable's own limits. Input can thus read well under the picture and still be
  // refused as too large for the variable.
  if (c.picture && c.picture->kind != Picture::Kind::kString) {
    auto v = c.picture->Deformat(typed);
    if (!v) {
      const char* what = c.picture->kind == Picture::Kind::kDate   ? "una fecha válida"
                         : c.picture->kind == Picture::Kind::kTime ? "una hora válida"
                                                                   : "un número válido";
      *why = "\"" + typed + "\" no es " + what + " para " + PromptOf(c);
      return false;
    }
    if (c.use.SetNumber(*v)) return true;
    *why = NumberRefusal(c, typed, *v);
    return false;
  }
  // Here the variable is not text and no number, date or time picture applies, so the text itself
  // must be numeric. Blank input skips that test and goes straight to TextToNumber.
  if (!c.use.IsText()) {
    if (!CLIP(LEFT(typed)).empty() && !IsNumeric(typed)) {
      *why = "\"" + typed + "\" no es un número válido para " + PromptOf(c);
      return false;
    }
    double value = TextToNumber(typed);
    if (c.use.SetNumber(value)) return true;
    *why = NumberRefusal(c, typed, value);
    return false;
  }
  return StoreText(c, typed, why);
}

// Stores pending text without posting Accepted or Rejected, unlike Accept. A refused control stays
// dirty with its text, the remaining ones are still stored, and the result is false if at least
// one was refused. 0 means all controls.
bool Window::Update(int feq) {
  bool ok = true;
  for (auto& c : controls_) {
    if (feq && c->feq != feq) continue;
    if (!c->dirty || !c->use.IsSet()) continue;
    std::string why;
    if (StoreContents(*c, &why)) {
      c->dirty = false;
      c->contents = Formatted(*c);
    } else {
      ok = false;
    }
  }
  Touch();
  return ok;
}

void Window::Post(Event e) { posted_.push_back(std::move(e)); }

// Removes the queued events marked accept_all and keeps the others in their order.
void Window::DropAcceptAll() {
  posted_.erase(std::remove_if(posted_.begin(), posted_.end(), [](const Event& e) { return e.accept_all; }),
                posted_.end());
}

bool Window::TakePosted(Event& e) {
  if (posted_.empty()) return false;
  e = std::move(posted_.front());
  posted_.pop_front();
  return true;
}

bool Window::CountsDigits(const Control& c) {
  return c.width > 0 && c.picture && c.picture->kind == Picture::Kind::kNumber;
}

std::string Window::Typed(const Control& c, const std::string& text) const {
  if (CountsDigits(c)) {
    // "123,456,789" is nine digits: the separators the shown value has are never cut into.
    std::size_t digits = 0;
    // The tenth digit stops a width of 9: "1,234,567,890" is cut to "1,234,567,89". Separators and
    // signs cost nothing, since ++digits runs only for a digit.
    for (std::size_t i = 0; i < text.size(); ++i)
      if (text[i] >= '0' && text[i] <= '9' && ++digits > static_cast<std::size_t>(c.width)) return text.substr(0, i);
    return text;
  }
  std::size_t width = TypedWidth(c);
  return width > 0 ? Cut(text, width) : text;
}

// Limit in characters for typed text, 0 meaning none, or that digits are counted instead. The
// control's width replaces the picture's, and the variable's capacity can only lower the result:
// picture 40, width 30 and capacity 20 give 20, while capacity 0 leaves 30.
std::size_t Window::TypedWidth(const Control& c) const {
  if (CountsDigits(c)) return 0;
  std::size_t width = 0;
  if (c.picture && c.picture->kind == Picture::Kind::kString) width = static_cast<std::size_t>(c.picture->width);
  if (c.width > 0) width = static_cast<std::size_t>(c.width);
  if (c.use.capacity() > 0 && (width == 0 || c.use.capacity() < width)) width = c.use.capacity();
  return width;
}

std::string FormatCell(const Control& list, std::size_t row, int column) {
  // Rows count from 0 here and columns from 1, whereas a list's selection and the rows in clerk
  // actions count from 1.
  if (!list.source || row >= list.source->Rows()) return {};
  std::string value = list.source->Cell(row, column);
  if (!list.format || column < 1 || static_cast<std::size_t>(column) > list.format->columns.size()) return CLIP(value);
  const std::string& picture = list.format->columns[static_cast<std::size_t>(column - 1)].picture;
  auto p = picture.empty() ? std::nullopt : Picture::Parse(picture);
  // A column without a usable picture shows its value with only the trailing blanks removed.
  if (!p) return CLIP(value);
  if (p->kind == Picture::Kind::kString) return CLIP(p->Format(value));
  return Trim(p->Format(TextToNumber(value)));
}

void Window::Refuse(const Control& c, const std::string& why) {
  Event e{EventKind::kRejected, c.feq};
  e.text = why;
  Post(std::move(e));
}

bool Window::Accept(Control& c) {
  // An unchanged field is accepted silently, so moving through fields without typing posts no
  // events.
  if (!c.dirty) return true;
  std::string why;
  if (!StoreContents(c, &why)) {
    // After a refusal the control stays dirty and keeps the typed text, so the next attempt to
    // leave it checks the text again.
    Refuse(c, why);
    return false;
  }
  c.dirty = false;
  // The variable is stored and the contents are rewritten in the picture's form before Accepted is
  // posted, so whoever handles the event already finds the new value.
  c.contents = Formatted(c);
  Post(EventKind::kAccepted, c.feq);
  Touch();
  return true;
}

// Returns false when the window cannot take the action in its present state, such as a press on a
// disabled button. A value that is refused still returns true: the action was taken, and its
// outcome is the Rejected event in the queue.
bool Window::Apply(const ClerkAction& a) {
  using K = ClerkAction::Kind;
  // Closing does not accept the focused field; pending text stays dirty and unstored.
  if (a.kind == K::kClose) {
    Post(EventKind::kCloseWindow);
    return true;
  }
  if (a.kind == K::kTimer) {
    if (timer_ <= 0) return false;
    Post(EventKind::kTimer);
    return true;
  }
  if (a.kind == K::kKey && a.field == 0) {
    // A key sent to no control is reported with the control that has the focus, or 0 when none
    // has.
    if (IsAlerted(a.key)) {
      Event e{EventKind::kAlertKey, focus_, a.key};
      Post(std::move(e));
      return true;
    }
    return false;
  }
  if (a.field < 1 || a.field > count()) return false;
  Control& c = (*this)[a.field];
  // Accepts the field being left when the action goes to another control. On a refusal the callers
  // return at once, so the focus stays on the faulty field and the new action is dropped.
  auto leave_focus = [&]() -> bool {
    if (focus_ >= 1 && focus_ <= count() && focus_ != a.field) return Accept((*this)[focus_]);
    return true;
  };
  switch (a.kind) {
    case K::kType: {
      if (!c.editable() || IsReadOnly(a.field) || !IsUsable(a.field)) return false;
      // Controls that take effect at once have no typing stage, so the text is handled as a
      // choice. The kind is changed first, so this calls Apply again only once.
      if (c.immediate()) {
        ClerkAction choose = a;
        choose.kind = K::kChoose;
        return Apply(choose);
      }
      if (!leave_focus()) return true;
      c.contents = Typed(c, a.text);
      // The variable keeps its old value for now; the text is stored when the field is accepted.
      c.dirty = true;
      focus_ = a.field;
      Touch();
      return true;
    }
    case K::kLeave:
      if (!c.editable()) return false;
      // The result is not needed: a refused value has already posted Rejected, and the focus is
      // given up in both cases.
      Accept(c);
      if (focus_ == a.field) focus_ = 0;
      return true;
    case K::kPress:
      if (c.kind != ControlKind::kButton || !IsUsable(a.field)) return false;
      // Leaving the window never checks the field being abandoned.
      if (!c.cancels && !leave_focus()) return true;
      focus_ = a.field;
      Post(EventKind::kAccepted, a.field);
      return true;
    case K::kPopup:
      if (!IsUsable(a.field)) return false;
      // Unlike a press, this neither moves the focus nor accepts the field that has it.
      Post(EventKind::kAccepted, a.field);
      return true;
    case K::kChoose: {
      if (!IsUsable(a.field) || IsReadOnly(a.field)) return false;
      if (!leave_focus()) return true;
      if (c.kind == ControlKind::kRadio) {
        if (c.parent < 1) return false;
        Control& option = (*this)[c.parent];
        std::string why;
        if (!StoreText(option, c.value, &why)) {
          Refuse(option, why);
          return true;
        }
        option.contents = c.value;
        option.dirty = false;
        focus_ = a.field;
        // The event names the option and not the radio, since the option owns the variable; the
        // focus goes to the radio clicked.
        Post(EventKind::kAccepted, option.feq);
        Touch();
        return true;
      }
      if (c.kind == ControlKind::kCheck) {
        // With no text the box toggles from what its variable holds now, as Formatted reads it,
        // not from contents, which may be out of date.
        bool ticked = a.text.empty() ? Formatted(c) != "1" : (a.text == "1" || a.text == c.value);
        std::string why;
        if (!StoreText(c, ticked ? c.value : c.false_value, &why)) {
          Refuse(c, why);
          return true;
        }
        c.contents = ticked ? "1" : "0";
        focus_ = a.field;
        Post(EventKind::kAccepted, a.field);
        Touch();
        return true;
      }
      if (c.kind == ControlKind::kDropList || c.kind == ControlKind::kOption) {
        c.contents = a.text;
        c.dirty = true;
        focus_ = a.field;
        // Accept runs for its effect; "|| true" reports the action as taken even if the value was
        // refused.
        return Accept(c) || true;
      }
      return false;
    }
    case K::kChooseRow:
    case K::kDoubleClickRow: {
      if (c.kind != ControlKind::kList || !IsUsable(a.field)) return false;
      std::size_t rows = c.source ? c.source->Rows() : 0;
      if (a.row < 1 || static_cast<std::size_t>(a.row) > rows) return false;
      if (!leave_focus()) return true;
      bool moved = c.selection != a.row;
      c.selection = a.row;
      focus_ = a.field;
      // A plain click reports a selection even on the row already selected; with a modifier key it
      // does so only when the row changed. It is posted before the AlertKey below, so the two are
      // handled in that order.
      if (moved || a.key == 0) Post(EventKind::kNewSelection, a.field);
      // A click with Shift or Ctrl on an alerted list tells which row and column it went down on.
      if (a.kind == K::kChooseRow && a.key != 0 && IsAlerted(a.key)) {
        Event e(EventKind::kAlertKey, a.field, a.key, a.column);
        e.row = a.row;
        Post(std::move(e));
      }
      // A double click comes through as the alerted mouse key if the window alerts it, otherwise
      // as Accepted on the list, never both.
      if (a.kind == K::kDoubleClickRow) {
        if (IsAlerted(kMouseLeft2))
          Post(Event(EventKind::kAlertKey, a.field, kMouseLeft2));
        else
          Post(EventKind::kAccepted, a.field);
      }
      Touch();
      return true;
    }
    case K::kChooseTab: {
      if (c.kind != ControlKind::kTab || c.parent < 1 || !IsUsable(a.field)) return false;
      if (!leave_focus()) return true;
      Control& sheet = (*this)[c.parent];
      // Counts tabs the same way as Select, so both give a tab the same index. The event goes to
      // the sheet, and is posted even if the tab was already in front.
      int index = 0;
      for (const auto& other : controls_) {
        if (other->kind == ControlKind::kTab && other->parent == c.parent) ++index;
        if (other->feq == a.field) break;
      }
      sheet.selection = index;
      Post(EventKind::kNewSelection, sheet.feq);
      Touch();
      return true;
    }
    case K::kKey: {
      // Enter accepts the field, unless the window takes Enter itself.
      if (a.key == kEnterKey && c.editable() && !IsAlerted(a.key)) {
        Accept(c);
        return true;
      }
      if (IsAlerted(a.key)) {
        // An alerted key acts on what was typed first, as leaving the field would.
        if (c.dirty && !Accept(c)) return true;
        Post(Event(EventKind::kAlertKey, a.field, a.key));
        return true;
      }
      return false;
    }
    case K::kScroll:
      if (c.kind != ControlKind::kList || !IsUsable(a.field)) return false;
      // Only passes the request on: the selection does not move here, and the focused field is not
      // accepted.
      Post(Event(a.scroll, a.field));
      return true;
    case K::kHeaderClick: {
      if (c.kind != ControlKind::kList || !IsUsable(a.field)) return false;
      Event e{EventKind::kHeaderPressed, a.field, a.key, a.column};
      // With an alerted modifier key the same click arrives as AlertKey, still carrying the
      // column; otherwise it stays HeaderPressed.
      if (a.key != 0 && IsAlerted(a.key)) e.kind = EventKind::kAlertKey;
      Post(std::move(e));
      return true;
    }
    // Both were dealt with before the field was checked, and are listed so that the switch names
    // them.
    case K::kClose:
    case K::kTimer:
      break;
  }
  return false;
}

}  // namespace kper::ui
