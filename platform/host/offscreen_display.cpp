/*
 * Plays the clerk by answering each wait of a window's loop with one action, picked from the plan
 * and from what that window has already been through. The progress of a window lives in visits_
 * until it closes, while the shot, the first window seen and the records belong to the whole run.
 * WaitAction and Message work together through answer_yes_: the action is returned first, and the
 * question it raises arrives later as a Message call.
 */
#include "platform/host/offscreen_display.h"

#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "platform/runtime/text.h"
#include "platform/ui/keycodes.h"
#include "platform/ui/message.h"

namespace kper::host {
namespace {

using K = ui::ClerkAction::Kind;

// The title of the security editor's window, as KVF045 opens it.
constexpr const char* kSecurityEditorTitle = "Seguridad del Procedimiento";

std::string WithoutMnemonic(const std::string& text) { return Replace(text, "&", ""); }

// rfind from position 0 can match only at the start. An empty prefix matches every string, so
// callers test for an empty title first.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

// Takes over as current display and remembers the one before, if there was one. The Qt display is
// held by reference and must outlive this object.
OffscreenDisplay::OffscreenDisplay(ui::QtDisplay& qt) : qt_(qt) {
  previous_ = ui::HasDisplay() ? &ui::CurrentDisplay() : nullptr;
  ui::SetCurrentDisplay(this);
}

OffscreenDisplay::~OffscreenDisplay() {
  // Puts the earlier display back only while this one is still current, so a display set later is
  // not pushed out.
  if (ui::HasDisplay() && &ui::CurrentDisplay() == this) ui::SetCurrentDisplay(previous_);
}

void OffscreenDisplay::Open(ui::Window& w) { qt_.Open(w); }

void OffscreenDisplay::Close(ui::Window& w) {
  // Visits are keyed by address: without this, a later window at the same address would inherit
  // the old wait count and flags. first_window_seen_ stays set, so no later window becomes the
  // first.
  visits_.erase(&w);
  if (first_window_ == &w) first_window_ = nullptr;
  qt_.Close(w);
}

// The security editor takes precedence over a title, and a title over the first window. Titles
// match by their start in any case: "bancos" finds "Bancos de prueba".
bool OffscreenDisplay::IsTarget(const ui::Window& w) const {
  if (plan_.security_editor) return StartsWith(w.title(), kSecurityEditorTitle);
  if (!plan_.title.empty()) return StartsWith(UPPER(w.title()), UPPER(plan_.title));
  return &w == first_window_;
}

// Answers the first tab that matches by name or by text, ignoring case and "&", or 0 for none,
// which the caller tests as false.
int OffscreenDisplay::FindTab(const ui::Window& w, const std::string& wanted) const {
  for (const auto& c : w.controls()) {
    if (c->kind != ui::ControlKind::kTab) continue;
    if (UPPER(c->name) == UPPER(wanted) || UPPER(WithoutMnemonic(c->text)) == UPPER(WithoutMnemonic(wanted)))
      return c->feq;
  }
  return 0;
}

int OffscreenDisplay::NextTourTab(const ui::Window& w, Visit& v) const {
  for (const auto& c : w.controls()) {
    if (c->kind != ui::ControlKind::kTab || !w.IsUsable(c->feq)) continue;
    if (std::find(v.toured.begin(), v.toured.end(), c->feq) != v.toured.end()) continue;
    // The tab already showing needs no choosing.
    const ui::Control& sheet = w[c->parent];
    // The tab's place within its own sheet, counted from 1 with hidden tabs included, to compare
    // with the sheet's selection. A selection of 0 is read as the first tab.
    int index = 0;
    for (const auto& other : w.controls()) {
      if (other->kind == ui::ControlKind::kTab && other->parent == c->parent) ++index;
      if (other->feq == c->feq) break;
    }
    // Marked before the comparison, so the tab already showing counts as toured. With tab 1
    // showing, the tour goes to tab 2 and does not come back to tab 1.
    v.toured.push_back(c->feq);
    if (index == (sheet.selection ? sheet.selection : 1)) continue;
    return c->feq;
  }
  return 0;
}

ui::ClerkAction OffscreenDisplay::WaitAction(ui::Window& w) {
  answer_yes_ = false;  // a Yes is for the question the last action raised
  qt_.Open(w);  // the widgets as the model stands
  if (!first_window_seen_) {
    first_window_seen_ = true;
    first_window_ = &w;
  }
  Visit& v = visits_[&w];
  if (v.waits == 0) titles_.push_back(w.title());
  // With kMaxWaits at 40, the 41st wait of the same window throws.
  if (++v.waits > kMaxWaits) throw std::runtime_error("la ventana «" + w.title() + "» no se cierra");
  if (inspect) inspect(w);

  ui::ClerkAction a;
  if (!shot_taken_ && IsTarget(w)) {
    if (!plan_.tab.empty() && !v.tab_chosen) {
      // Set before the search, so the tab is looked for once; the window's next wait then goes on
      // to the screenshot with that tab showing.
      v.tab_chosen = true;
      if (int tab = FindTab(w, plan_.tab)) {
        tabs_chosen_.push_back(w.title() + ": " + WithoutMnemonic(w[tab].text));
        a.kind = K::kChooseTab;
        a.field = tab;
        return a;
      }
      std::string tabs;
      for (const auto& c : w.controls())
        if (c->kind == ui::ControlKind::kTab) tabs += (tabs.empty() ? "" : ", ") + ("«" + WithoutMnemonic(c->text) + "»");
      tab_missing_ = "la ventana «" + w.title() + "» no tiene la pestaña «" + plan_.tab + "»" +
                     (tabs.empty() ? std::string(" (no tiene pestañas)") : " (sus pestañas: " + tabs + ")");
      a.kind = K::kClose;
      return a;
    }
    if (!plan_.png.empty()) {
      // Taking the picture uses up no action, so the code goes on to the tour or the close in the
      // same wait. A failed write leaves shot_taken_ false, and a further wait of the window tries
      // again.
      shot_taken_ = qt_.Screenshot(w, plan_.png);
      if (!shot_taken_) std::cerr << "kper: no se pudo escribir " << plan_.png << "\n";
    }
  }
  // The tour comes after the screenshot, so the picture shows the plan's tab and not one the tour
  // moved to.
  if (plan_.tour_tabs) {
    if (int tab = NextTourTab(w, v)) {
      tabs_chosen_.push_back(w.title() + ": " + WithoutMnemonic(w[tab].text));
      a.kind = K::kChooseTab;
      a.field = tab;
      return a;
    }
  }
  // Sent once, from the first window only. When that window waits again the flag is set, and it
  // closes instead.
  if (plan_.security_editor && !shot_taken_ && !v.alt_f12_sent && &w == first_window_) {
    v.alt_f12_sent = true;
    answer_yes_ = true;
    a.kind = K::kKey;
    a.key = ui::kAltF12;
    a.field = 0;
    return a;
  }
  // Closing it may ask whether to drop changes or end the session: yes.
  answer_yes_ = true;
  a.kind = K::kClose;
  return a;
}

int OffscreenDisplay::Message(const ui::MessageBox& m) {
  messages_.push_back(m.caption + ": " + ui::MessageLines(m.text, " "));
  // The Yes is spent on the first box that offers one; a box with only OK leaves it pending. With
  // Yes and No and No as default, the first question gets Yes and a second one No.
  if (answer_yes_ && (m.buttons & ui::kButtonYes)) {
    answer_yes_ = false;
    return ui::kButtonYes;
  }
  return m.default_button ? m.default_button : ui::kButtonOk;
}

bool OffscreenDisplay::Stop(const std::string& text) {
  stops_.push_back(text);
  return true;
}

std::optional<Date> OffscreenDisplay::PickDate(Date) { return std::nullopt; }
std::optional<std::string> OffscreenDisplay::PickFile(const ui::FileRequest&) { return std::nullopt; }

ui::PreviewAction OffscreenDisplay::ShowPreview(ui::Preview& preview) {
  titles_.push_back(preview.title);
  // A preview never passes through WaitAction, so its title is matched here. The plan must name
  // one: an empty title would match every preview and use up the shot meant for the first window.
  if (!shot_taken_ && !plan_.png.empty() && !plan_.title.empty() &&
      StartsWith(UPPER(preview.title), UPPER(plan_.title))) {
    shot_taken_ = qt_.PreviewScreenshot(preview, plan_.png);
    if (!shot_taken_) std::cerr << "kper: no se pudo escribir " << plan_.png << "\n";
  }
  return {};
}
int OffscreenDisplay::OpenDocument(const std::string&) { return 31; }
bool OffscreenDisplay::StartProgram(const std::vector<std::string>&) { return false; }

}  // namespace kper::host
