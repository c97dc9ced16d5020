// The Qt display: the window model drawn as real windows on the desktop, and
// the clerk's raw actions brought back to the window's loop.
//
//   QtDisplay display;                  // takes the host's QApplication, or makes one; becomes the current display
//   Window w("Registro de Empleados");
//   int code = w.AddEntry("?EMP:EMPLEADO", EMP.EMPLEADO, "@s20");
//   display.Open(w);                    // a window laid out from the model: no designer files
//   ClerkAction a = display.WaitAction(w);   // the clerk typed "0001": {kType, code, "0001"}
//   w.Apply(a);                         // the model makes the runtime's events, as with the scripted display
//   display.Screenshot(w, "/tmp/registro.png");   // also on the offscreen platform
//   display.Close(w);
//
// Before each wait the widgets are brought in line with the model (values,
// hidden, disabled, read-only, required, texts, tabs, list rows and selection,
// focus, status zones); what the clerk does goes back only as ClerkActions.
// A window with a timer gets a timer action when that time passes without the
// clerk doing anything.
// WaitAction runs an event loop of its own for that window, so nested windows
// (a form opens a lookup, which opens a form) each wait in their own loop; the
// newest window is modal over the others, but for a window kept within reach
// (KeepReachable: the menu), whose actions the innermost wait hands over. No exception crosses Qt code: one
// raised inside an event handler leaves the loop and is rethrown by the call
// that ran it (WaitAction, Message, ...).
//
// Every call belongs on the thread that runs the QApplication. This header
// includes no Qt header, so the layers above build without Qt.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/display.h"

namespace kper::ui {

// The room a window has on a 1366x768 screen, once its frame and title and a
// desktop panel took theirs: every window is laid out to fit it.
inline constexpr int kWindowRoomWidth = 1366 - 16;
inline constexpr int kWindowRoomHeight = 768 - 80;

class QtDisplay : public Display {
 public:
  // Uses the QApplication of the process; when there is none (tests) it makes
  // one and deletes it with the display. Becomes the current display and gives
  // the previous one back when destroyed. Throws std::runtime_error when the
  // process runs a QCoreApplication without widgets.
  QtDisplay();
  ~QtDisplay() override;
  QtDisplay(const QtDisplay&) = delete;
  QtDisplay& operator=(const QtDisplay&) = delete;

  void Open(Window& w) override;
  void Close(Window& w) override;
  // Opens the window first when it is not open yet.
  ClerkAction WaitAction(Window& w) override;
  // The window stands under none of those opened after it, so the desktop
  // raises it when the clerk clicks it; what the clerk does there is taken
  // when the innermost wait sees it.
  void KeepReachable(Window& w, std::function<void(const ClerkAction&)> take) override;

  int Message(const MessageBox& m) override;
  bool Stop(const std::string& text) override;
  std::optional<Date> PickDate(Date initial) override;
  std::optional<std::string> PickFile(const FileRequest& request) override;

  void SetClipboard(const std::string& text) override;
  std::string Clipboard() override;

  // The preview dialog (preview_dialog.h), modal over the open windows.
  PreviewAction ShowPreview(Preview& preview) override;

  int OpenDocument(const std::string& path) override;
  bool StartProgram(const std::vector<std::string>& argv) override;

  // Renders an open window, as its model stands, to a PNG file (the offscreen
  // platform needs no screen). False when the window is not open here or the
  // file cannot be written.
  [[nodiscard]] bool Screenshot(const Window& w, const std::string& png_path);
  // Renders the preview of those pages, as it would open, to a PNG file.
  [[nodiscard]] bool PreviewScreenshot(const Preview& preview, const std::string& png_path);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Display* previous_ = nullptr;
};

}  // namespace kper::ui
