// The per-thread request and response globals, and the codes they carry.
//
//   GLOBALREQUEST = kInsertRecord;   XPER_FRMEMP("");   if (GLOBALRESPONSE == kRequestCompleted) ...
#pragma once

namespace kper {

// Request codes.
inline constexpr int kNoRequest = 0;
inline constexpr int kInsertRecord = 1;
inline constexpr int kChangeRecord = 2;
inline constexpr int kDeleteRecord = 3;
inline constexpr int kSelectRecord = 4;
inline constexpr int kViewRecord = 6;

// Response codes: callers test only for completed.
inline constexpr int kRequestCompleted = 1;
inline constexpr int kRequestCancelled = 2;

// Levels the class library's operations answer.
inline constexpr int kLevelBenign = 0;   // go on
inline constexpr int kLevelUser = 1;
inline constexpr int kLevelProgram = 2;
inline constexpr int kLevelFatal = 3;    // the window ends
inline constexpr int kLevelCancel = 4;
inline constexpr int kLevelNotify = 5;   // the event is taken: nothing more handles it

extern thread_local int GLOBALREQUEST;
extern thread_local int GLOBALRESPONSE;
extern thread_local int VCRREQUEST;

}  // namespace kper
