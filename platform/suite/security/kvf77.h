// The security and utility library as the module calls it: rights per
// procedure, control, table and field, the audit log, the security editor,
// the Alt+F11 service and the calendar. Rights, settings and log rows live in
// tables of the suite's database (suite/tables/security_tables.h), never in a window.
//
//   KVF.USUARIO = "ANA";  KVF.APLICACION = "NOMINA";
//   if (O_VERIFI(KVF.USUARIO, KVF.APLICACION, "Xper:BrwEMP") == 0) return;   // refused
//   KVF.A_ADI, KVF.A_MOD, KVF.A_BOR, KVF.A_VERONLY                           // her rights on it
//   std::string sfl = LEERSFL("EMP", 0);    // 1-18 log setting, 19 SFLSEGC, 20 SFLSEGU, 21 SFLSEGT
//   std::string sfc = LEERSFC("EMP", "?EMP:APELLIDO", KVF.GRUPO);   // 20 prompt + NC NR SR NV NM
//   if (LEERSPR(KVF.APLICACION, "xper:frmEMP") == "1")
//     LEERSCC(KVF.APLICACION, "xper:frmEMP", "?OK", KVF.GRUPO);      // "1D" disable, "1x" hide, "2x" disable on change
//   MAKELOG(setting, "EMP", image_1500, 9, KVF.USUARIO, TODAY(), CLOCK());
//
// Names (users, groups, applications, procedures, controls, table labels) are
// compared without regard to case or trailing blanks: "xper:frmEMP" and
// "XPER:FRMEMP" name the same procedure. "KVF045" is a procedure name like
// any other.
//
// The answers of LEERSFL, LEERSFC, LEERSPR and LEERSCC are fixed-length texts,
// blank-padded, counted in characters (a replacement prompt may hold accents):
// 21, 25, 1 and 2. A caller that reads "at least 21" characters, or "the first
// 25", or "only the first character" (or two) reads the same characters either
// way: nothing follows them, and a missing row answers blanks of the full length.
//
// A database that refuses a read is shown once as a message and answered as a
// missing row (O_VERIFI then refuses); a refused audit entry is shown as a message.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/runtime/date_time.h"
#include "platform/runtime/queue.h"
#include "platform/runtime/text.h"

namespace kper {

// The window's control names offered to the control rights, in order.
struct KvfControlRow {
  String<41> NOMBRECONTROL;
};
// The window's field controls with their table label, in order.
struct KvfFieldRow {
  String<41> NOMBRECAMPO;
  String<41> ARCHIVO;
};
using KvfControlQueue = Queue<KvfControlRow>;
using KvfFieldQueue = Queue<KvfFieldRow>;

// Whether the user may run the procedure (0 refuses, 1 allows); leaves the
// four action rights in KVF.A_ADI, KVF.A_MOD, KVF.A_BOR and KVF.A_VERONLY
// (1 granted, 0 not), all 0 when it refuses.
//   - an unknown or inactive user is refused everything;
//   - an administrator is allowed every procedure with all four rights;
//   - otherwise the user's own row for (application, procedure) decides, else
//     the row of the user's group (the group of the user's row in KVFUSR);
//     a row whose PERMITIDO is 0 refuses; no row refuses.
// A row may allow a procedure with none of the four rights: the caller's
// windows then open for viewing only.
uint8_t O_VERIFI(const std::string& user, const std::string& application, const std::string& name);

// The table settings: 21 characters (1-18 log setting, 19 SFLSEGC, 20
// SFLSEGU, 21 SFLSEGT); 21 blanks for a table without settings. The byte is
// not used.
std::string LEERSFL(const std::string& table_label, int byte = 0);
// The field settings of a field control: 25 characters (1-20 replacement
// prompt, then SFCNC, SFCNR, SFCSR, SFCNV, SFCNM). The row of the group
// first, then the row of the blank group (the settings for every group),
// else 25 blanks. A blank group reads only the blank group's row.
std::string LEERSFC(const std::string& table_label, const std::string& control, const std::string& group);
// The settings of the group's own row (25 characters, blanks when it has
// none), without falling back to the blank group: what the editor edits.
std::string FieldSettingOfGroup(const std::string& table_label, const std::string& control,
                                const std::string& group);
// "1" when any control right is kept for the procedure of the application
// (for any group), else " ".
std::string LEERSPR(const std::string& application, const std::string& name);
// The right of one control for a group: 2 characters (SCCNOEJEC, SCCVER), as
// stored; "  " when the group has no row for it (no fallback to other groups).
std::string LEERSCC(const std::string& application, const std::string& name, const std::string& control,
                    const std::string& group);

// One audit-log entry: the image's bytes as given (1,500 or 750; zeros
// included; a longer one is cut at 1,500), stored as binary with their count,
// and the action (9 the image before a change, else the request 1, 2 or 3).
// False when the entry could not be written (the clerk was told why).
bool MAKELOG(const std::string& log_setting, const std::string& table_label, const std::string& image, int action,
             const std::string& user, Date date, Time time);

// Alt+F11: an information message naming the procedure, its hot name, the
// application and the module.
void O_TRAERTF(const std::string& hot_name, const std::string& application, const std::string& module,
               const std::string& name);
// Alt+F12: the security editor (kvf045.cpp) of the procedure in
// KVF.PROCESO, over the window's control names and field controls, for the
// application in KVF.APLICACION. The clerk chooses a group, sets a control's
// restriction or a field's prompt and flags, and saves: the control rights
// (KVFSCC) and field settings (KVFSFC) of that group are written in one
// transaction. The queues are only read.
void KVF045(KvfControlQueue& controls, KvfFieldQueue& fields);
// The display's calendar, opened on a date; answers the date chosen (the same
// date when cancelled, or when there is no display).
Date O_CALENDAR(Date date);

// ---- keeping users and rights (the host's first run, the editor, tests).
// Each answers true when the row was written; a failure is shown as a message.

struct KvfUser {
  std::string code;        // folded to upper case when stored
  std::string name;
  std::string group;
  bool administrator = false;
  bool active = true;
};
// Adds the user or changes its name, group and flags (its password hash stays).
[[nodiscard]] bool SaveUser(const KvfUser& user);
// The user's row; nullopt when there is none.
std::optional<KvfUser> FindUser(const std::string& code);
// Whether any user is kept (the first run on an empty database has none).
bool HasUsers();
// Sets KVF.USUARIO, KVF.GRUPO (the user's group) and KVF.APLICACION for a
// user who exists and is active; false, changing nothing, otherwise.
[[nodiscard]] bool SetUserContext(const std::string& user, const std::string& application);

// Rights of a user (kind 'U') or a group (kind 'G') on a procedure;
// allowed 0 writes a refusing row.
[[nodiscard]] bool SaveProcedureRight(const std::string& application, char kind, const std::string& who,
                                      const std::string& procedure, int add, int change, int erase, int view_only,
                                      int allowed = 1);
// The two characters of a control's right for a group; "  " removes the row.
[[nodiscard]] bool SaveControlRight(const std::string& application, const std::string& procedure,
                                    const std::string& control, const std::string& group, const std::string& two);
// A table's settings: the log setting (18 characters) and the three flags.
[[nodiscard]] bool SaveTableSettings(const std::string& table_label, const std::string& log_setting, char segc,
                                     char segu, char segt);
// A field control's settings for a group: the prompt (20 characters) and the
// five flags in order NC NR SR NV NM ("10000"); a blank prompt with no flag
// "1" removes the row.
[[nodiscard]] bool SaveFieldSetting(const std::string& table_label, const std::string& control,
                                    const std::string& group, const std::string& prompt, const std::string& flags);

// The form a name is kept in: trailing blanks removed, upper case (the
// runtime's UPPER), cut to `width` characters.
std::string SecurityKey(const std::string& name, std::size_t width);

}  // namespace kper
