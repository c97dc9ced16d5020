// The display interface: what shows windows to a clerk and brings back what
// the clerk did. The scripted display (tests) and the Qt display (the desktop)
// implement it; procedures never see which one runs.
//
// A window is opened on the display, its window manager's loop asks for the
// clerk's next action (WaitAction), and the display also shows message boxes,
// the stop window, the calendar, file dialogs and the print preview, owns the clipboard and opens documents and programs. A window
// with a timer (Window::SetTimer) gets a timer action whenever that time
// passes without the clerk doing anything. Windows nest: a form opens a
// lookup, which opens a form; each window runs its own loop.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/date_time.h"
#include "platform/ui/event.h"
#include "platform/ui/message.h"
#include "platform/ui/preview.h"
#include "platform/ui/window.h"

namespace kper::ui {

struct FileRequest {
  std::string title;
  std::string filters;     // pairs of description and pattern: "Imagenes|*.jpg;*.png|Todos|*.*"
  std::string initial;     // a file or folder to start in
  bool save = false;
  bool keep_directory = false;
};

class Display {
 public:
  virtual ~Display() = default;

  virtual void Open(Window& w) = 0;
  virtual void Close(Window& w) = 0;
  // The clerk's next action in this window; the window is shown as its model stands.
  virtual ClerkAction WaitAction(Window& w) = 0;
  // Keeps an open window within the clerk's reach while the windows opened
  // after it wait (the host's menu, from which a second procedure opens over
  // the first): what the clerk does there meanwhile goes to `take`, called
  // from within the innermost window's wait. A display whose windows are
  // driven one at a time (the scripted one) ignores it.
  virtual void KeepReachable(Window& /*w*/, std::function<void(const ClerkAction&)> /*take*/) {}

  virtual int Message(const MessageBox& m) = 0;
  // The stop window: true when the user ends the program, false to carry on.
  virtual bool Stop(const std::string& text) = 0;
  // The calendar, opened on a date; nullopt when cancelled.
  virtual std::optional<Date> PickDate(Date initial) = 0;
  virtual std::optional<std::string> PickFile(const FileRequest& request) = 0;

  virtual void SetClipboard(const std::string& text) = 0;
  virtual std::string Clipboard() = 0;

  // The print preview (preview.h): shown until the clerk closes it, prints or
  // chooses an extra item; the zoom, page and place the clerk left are
  // written back into `preview`.
  virtual PreviewAction ShowPreview(Preview& preview) = 0;

  // Opens a document with its associated program; answers the opener's code,
  // above 32 for success (2 the file is missing, 31 no associated program).
  virtual int OpenDocument(const std::string& path) = 0;
  // Starts a program with an argument vector (never through a shell), without
  // waiting; false when it could not start.
  virtual bool StartProgram(const std::vector<std::string>& argv) = 0;
};

// The display of the process (the host's, or a test's).
Display& CurrentDisplay();
void SetCurrentDisplay(Display* display);
bool HasDisplay();

}  // namespace kper::ui
