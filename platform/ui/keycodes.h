// The runtime's key codes: the virtual-key code, plus 256 with Shift, 512 with
// Ctrl and 1024 with Alt. Mouse codes are the runtime's own.
//
//   kAltF11 == 1024 + 122 == 1146;  kCtrlF10 == 512 + 121 == 633
#pragma once

namespace kper::ui {

inline constexpr int kShift = 256;
inline constexpr int kCtrl = 512;
inline constexpr int kAlt = 1024;

inline constexpr int kMouseLeft = 1;
inline constexpr int kMouseRight = 2;
inline constexpr int kMouseLeft2 = 5;  // double click
inline constexpr int kEnterKey = 13;
inline constexpr int kEscKey = 27;
inline constexpr int kF1 = 112;
inline constexpr int kF10 = 121;
inline constexpr int kF11 = 122;
inline constexpr int kF12 = 123;

inline constexpr int kAltF11 = kAlt + kF11;      // 1146: the security library's procedure service
inline constexpr int kAltF12 = kAlt + kF12;      // 1147: the security editor
inline constexpr int kCtrlF10 = kCtrl + kF10;    // 633
inline constexpr int kShiftMouseLeft = kShift + kMouseLeft;  // 257
inline constexpr int kCtrlMouseLeft = kCtrl + kMouseLeft;    // 513
inline constexpr int kHistoryKey = kCtrl + 222;  // 734: Ctrl and the quote key, restores a field

// Function key n (1..12) with modifiers.
constexpr int FunctionKey(int n, int modifiers = 0) { return kF1 + n - 1 + modifiers; }

}  // namespace kper::ui
