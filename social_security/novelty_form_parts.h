// What the two novelty forms (XPER:FRMNVSPE, XPER:FRMNVSES) share: the header
// of the period and the employee, their action texts, the service and code
// rows they load so that the code lookup lists the novelty's service, the
// code's check and lookup button, and the calendar of the start date.
//
//   class FrmNvses : public NoveltyForm {
//     FrmNvses() : NoveltyForm(window_) { AddNoveltyFormHeader(window_); ... }
//     int TakeAccepted() override {
//       ...
//       if (field() == code_) return CheckNoveltyCode(code_, 1);   // 1: its code lookup's number
//       if (field() == code_lookup_) NoveltyCodeLookup(1);
//       if (field() == calendar_) PickStartDate();
//     }
//   };
#pragma once

#include "frame/procedure_frame.h"
#include "platform/ui/window.h"

namespace kper {

// Both are cut to the 39 characters the status bar's text holds.
inline constexpr const char* kNoveltyInsertText = "Insertando Novedades de Seg. Social por ";
inline constexpr const char* kNoveltyChangeText = "Cambiando Novedades de Seg. Social por E";

// The period and the employee, shown only.
void AddNoveltyFormHeader(ui::Window& w);

// SER := the row of NVS.SERVICIO (the cleared buffer with its key when there is none).
void LoadNoveltyService();
// NPS := the row of NVS.SERVICIO and NVS.COD_NOVEDAD (likewise).
void LoadNoveltyCode();

// The forms' frame: the action texts, the log under "NVS", and the steps both take.
class NoveltyForm : public ProcedureFrame {
 protected:
  explicit NoveltyForm(ui::Window& window);

  // The code accepted: blank and not required, taken as it is; else a code
  // the novelty's service does not allow opens the code lookup numbered
  // `number`. A level for TakeAccepted (the lookup cancelled: the clerk stays).
  int CheckNoveltyCode(int feq, int number);
  // The code's lookup button: the lookup opens on the novelty's service.
  void NoveltyCodeLookup(int number);
  // The calendar on the start date.
  void PickStartDate();
};

}  // namespace kper
