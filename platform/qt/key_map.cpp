/*
 * Translates a Qt key press into the single number the runtime uses for it. VirtualKey finds the
 * code of the key itself, and RuntimeKeyCode adds an amount for each modifier held. Zero means "no
 * key" in both.
 */
#include "platform/qt/key_map.h"

#include "platform/ui/keycodes.h"

namespace kper::ui {

int VirtualKey(int k) {
  if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;  // Qt's letters are the virtual-key codes
  if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;
  // Relies on Qt numbering its function keys in sequence: F12 is kF1 + 11.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return kF1 + (k - Qt::Key_F1);
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kEnterKey;
    case Qt::Key_Pause: return 19;
    case Qt::Key_Escape: return kEscKey;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // Shifted symbols come as their own Qt keys: they share the key's code.
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return 186;
    case Qt::Key_Equal:
    case Qt::Key_Plus: return 187;
    case Qt::Key_Comma:
    case Qt::Key_Less: return 188;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return 189;
    case Qt::Key_Period:
    case Qt::Key_Greater: return 190;
    case Qt::Key_Slash:
    case Qt::Key_Question: return 191;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return 192;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return 219;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return 220;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return 221;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return 222;
    // Modifier keys pressed alone end here, as does whatever else the table leaves out.
    default: return 0;
  }
}

int RuntimeKeyCode(int qt_key, Qt::KeyboardModifiers modifiers) {
  int vk = VirtualKey(qt_key);
  // Must come before the modifiers are added, or Shift pressed alone would answer 256 instead of
  // 0.
  if (vk == 0) return 0;
  // Backtab is Shift+Tab even when Qt leaves the Shift out.
  if (qt_key == Qt::Key_Backtab) modifiers |= Qt::ShiftModifier;
  // The codes above stay below 256, so the sums cannot collide: Ctrl+Shift+A is 65 + 256 + 512 =
  // 833. Other modifiers, such as the keypad flag, are ignored.
  if (modifiers & Qt::ShiftModifier) vk += kShift;
  if (modifiers & Qt::ControlModifier) vk += kCtrl;
  if (modifiers & Qt::AltModifier) vk += kAlt;
  return vk;
}

}  // namespace kper::ui
