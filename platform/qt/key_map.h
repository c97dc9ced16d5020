// The runtime's key code of a Qt key press: the virtual-key code plus 256 with
// Shift, 512 with Ctrl and 1024 with Alt.
//
//   RuntimeKeyCode(Qt::Key_F12, Qt::AltModifier);              // 1147
//   RuntimeKeyCode(Qt::Key_Apostrophe, Qt::ControlModifier);   // 734: the history key
//   RuntimeKeyCode(Qt::Key_A, Qt::NoModifier);                 // 65
//   RuntimeKeyCode(Qt::Key_Shift, Qt::ShiftModifier);          // 0: a modifier alone is no key
//
// The punctuation keys take the code of their place on a US keyboard (the
// quote key is 222 whether Qt reports it shifted or not); keys the runtime has
// no code for answer 0.
#pragma once

#include <Qt>

namespace kper::ui {

int VirtualKey(int qt_key);
int RuntimeKeyCode(int qt_key, Qt::KeyboardModifiers modifiers);

}  // namespace kper::ui
