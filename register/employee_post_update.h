// The employee browse's post-update sequence: after the employee form (or the
// complementary-data menu) completed a change of the employee in the EMP
// buffer, the rest of the suite is brought into step with him.
//
//   EmployeeUpdateState state;              // one per browse window
//   ReadPostUpdateParameters(state);        // the browse does it when its loop starts
//   state.request = kChangeRecord;
//   ReadEmployeeLogFlag(state, false);      // just before the form opens: the copies
//   {
//     EmployeeAuditHandOver pair([&] { return LogEmployeeUpdate(state, true); });
//     XPER_FRMEMP("");                      // the form leaves GLOBALRESPONSE and EMP
//   }
//   AfterEmployeeUpdate(state);
//
// AfterEmployeeUpdate, for a completed update: the audit-log pair of EMP
// (when the table is logged and the record changed, or on a delete), unless
// the form wrote it with the record (the browse hands LogEmployeeUpdate over
// to the form it opens, so that the employee and his pair commit together); then,
// only when the record changed: the third party (PRO), the contract-renewal
// check (not in re-entry review), the identity document (EDCT), a report to
// KTB3:WINCHGDTRV per changed organisational dimension (not on an insert), the
// export of a new employee to the accounting database (insert, export switch
// 6: its result is shown in a message box, an error with the error icon), and
// the warnings: a missing salary, the count of active social-security
// enrolments, a missing agreement contract. A cancelled form writes and shows
// nothing. "Changed" compares the record as it is stored.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/text.h"

namespace kper {

struct EmployeeUpdateState {
  int request = 0;                  // the update in progress: 1 insert, 2 change, 3 delete, 6 view; 0 none
  std::string PriorEmployeeRecord;  // the EMP record just before the form or the menu opened
  std::string BeforeImage;          // the same, or all blanks on an insert
  std::string AfterImage;           // the record at the start of the sequence
  std::string LogSetting;           // 18 characters of EMP's table settings; blank: no log
  String<200> LOC_MENSAJE;          // the export's result text
  uint8_t export_switch = 0;        // "Kexp:NativaMCH": the export runs at 6
  std::string agreement_switch;     // "EmpXCont": "S" checks the agreement contract of a new employee
  std::string cxp, cxc;             // "Emp:CuentaCXP", "Emp:CuentaCXC": the third party's accounts
  std::vector<std::string> dimensions;  // the organisational dimensions reported, ascending
  std::string mode;                 // the browse's mode character; "C" is the re-entry review
  bool logged = false;              // the pair of this update was written (by the form, with the record)

  EmployeeUpdateState();
};

// Fills the dimension list with the twenty dimension names, in ascending order.
void LoadDimensionNameQueue(EmployeeUpdateState& state);
// The parameters the sequence uses ("Emp:CuentaCXP", "Emp:CuentaCXC",
// "EmpXCont", "Kexp:NativaMCH"), in that order.
void ReadPostUpdateParameters(EmployeeUpdateState& state);
// The copies of the EMP buffer the sequence compares, and the log setting;
// `insert`: the before-image is all blanks.
void ReadEmployeeLogFlag(EmployeeUpdateState& state, bool insert);
// The audit pair of the update as the sequence writes it, with the record as
// it stands in EMP: when the table is logged, the update `completed` and the
// record changed (or was deleted). False when an entry could not be written.
bool LogEmployeeUpdate(EmployeeUpdateState& state, bool completed);
// The sequence itself; reads GLOBALRESPONSE (1: completed) and state.request.
void AfterEmployeeUpdate(EmployeeUpdateState& state);

}  // namespace kper
