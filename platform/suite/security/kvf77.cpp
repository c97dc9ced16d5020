/*
 * Keeps and answers the suite's security settings: who may run a procedure and with which rights,
 * and what applies to its tables, controls and fields. Calls that touch a table open it through
 * OpenFor and put the key into the table's shared global buffer in SecurityKey form. Reads then go
 * through Find or AnyRow and writes through Upsert or Remove, while MAKELOG just inserts. Because
 * the buffers are shared, a fetched row must be used before the next call on the same table.
 * Failures are shown to the clerk as messages.
 */
#include "platform/suite/security/kvf77.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>
#include <set>
#include <vector>

#include "platform/data/connection.h"
#include "platform/data/errors.h"
#include "platform/data/table.h"
#include "platform/runtime/state_reset.h"
#include "platform/suite/globals.h"
#include "platform/suite/tables/security_tables.h"
#include "platform/ui/display.h"
#include "platform/ui/message.h"

namespace kper {

namespace {

std::mutex g_reported_mutex;
std::set<std::string> g_reported;  // tables whose refused read was shown already
// The bool is there to make AddStateReset run during static initialization; after a reset a table
// can be reported again.
const bool kReportedReset = AddStateReset([] {
  std::lock_guard<std::mutex> lock(g_reported_mutex);
  g_reported.clear();
});

void ReportReadFailure(const std::string& table, const std::string& why) {
  {
    // Once per table: a form asks for every field, and one message says it all.
    std::lock_guard<std::mutex> lock(g_reported_mutex);
    // The braces end the lock before MESSAGE, so no other thread waits on it while the message is
    // up.
    if (!g_reported.insert(table).second) return;
  }
  ui::MESSAGE("No se pudo leer la tabla de seguridad " + table + ".|" + why, "Seguridad", ui::Icon::kExclamation);
}
void ReportReadFailure(data::TableBuffer& table) {
  ReportReadFailure(table.info().sql_name, table.ErrorText() + "|" + table.FileError());
}

// Returns false in every case, so a writer can report and fail in one return.
bool ReportWriteFailure(data::TableBuffer& table, const std::string& what) {
  ui::MESSAGE("No se pudo grabar " + what + ".|" + table.ErrorText() + "|" + table.FileError(), "Seguridad",
              ui::Icon::kExclamation);
  return false;
}

// Opens a table through its relation manager for the length of one call. A
// refusal is reported as a failed read; a writer (`for_write`) reports its own.
class OpenFor {
 public:
  explicit OpenFor(data::TableBuffer& table, bool for_write = false) : table_(table), rc_(table.Open()) {
    if (rc_ != 0 && !for_write) ReportReadFailure(table);
  }
  ~OpenFor() {
    // Closes only what was opened here, which keeps opens and closes paired; a copy would close
    // twice, hence no copying.
    if (rc_ == 0) table_.Close();
  }
  OpenFor(const OpenFor&) = delete;
  OpenFor& operator=(const OpenFor&) = delete;
  bool ok() const { return rc_ == 0; }

 private:
  data::TableBuffer& table_;
  int rc_;
};

// Fetches by a key: true when the row is there; a refusal other than "not
// found" is reported.
bool Find(data::TableBuffer& table, data::KeyRef key) {
  // The caller has filled the key fields in the buffer, and on success the rest of the row is
  // there to read. A missing row is an ordinary answer and gives no message.
  int rc = table.TryFetch(key);
  if (rc == 0) return true;
  if (rc != data::kRecordNotFound) ReportReadFailure(table);
  return false;
}

// Whether `from_where` ("KVFSCC WHERE APLICACION = ? AND ...") has a row.
bool AnyRow(data::TableBuffer& table, const std::string& from_where, std::vector<data::Value> params) {
  // from_where becomes part of the SQL text, so values belong in params, one for each question
  // mark; HasUsers has none and passes an empty list.
  const std::string sql = "SELECT 1 FROM " + from_where + " LIMIT 1";
  data::Statement& st = table.connection().Cached(sql);
  if (!st.RunOnce(sql, std::move(params))) {
    ReportReadFailure(table.info().sql_name, st.error().message);
    return false;
  }
  bool any = st.Fetch();
  // The cached statement will be used again, so its cursor is closed even if it was not read to
  // the end.
  st.CloseCursor();
  return any;
}

// Writes the row of a unique key: the row found is updated, else a new one is
// inserted. `set_key` fills the key fields, `set_values` the others.
bool Upsert(data::TableBuffer& table, data::KeyRef key, const std::function<void()>& set_key,
            const std::function<void()>& set_values, const std::string& what) {
  OpenFor open(table, true);
  if (!open.ok()) return ReportWriteFailure(table, what);
  // The buffer may still hold a row from an earlier call, so it is cleared before the key is set.
  // set_key can run three times and must give the same key each time.
  table.Clear();
  set_key();
  int rc = table.TryFetch(key);
  if (rc == 0) {
    // Values go in after the fetch, which would overwrite them; columns that set_values leaves
    // alone keep what the row had.
    set_values();
    rc = table.TryUpdate();
  } else if (rc == data::kRecordNotFound) {
    table.Clear();
    set_key();
    set_values();
    rc = table.TryInsert();
    if (rc == data::kDuplicateKey) {
      // Another clerk added the row meanwhile: the later write wins.
      table.Clear();
      set_key();
      // The update needs the other clerk's row in the buffer. If that row is gone again by now,
      // the call reports a failure.
      rc = table.TryFetch(key);
      if (rc == 0) {
        set_values();
        rc = table.TryUpdate();
      }
    }
  }
  if (rc != 0) return ReportWriteFailure(table, what);
  return true;
}

// Deletes the row of a unique key; a row that is not there is no failure.
bool Remove(data::TableBuffer& table, data::KeyRef key, const std::function<void()>& set_key,
            const std::string& what) {
  OpenFor open(table, true);
  if (!open.ok()) return ReportWriteFailure(table, what);
  table.Clear();
  set_key();
  // TryDelete takes no key, so the row must be in the buffer first. If another clerk deletes it
  // between the two calls, the wanted result is there and counts as success.
  int rc = table.TryFetch(key);
  if (rc == data::kRecordNotFound) return true;
  if (rc == 0) rc = table.TryDelete();
  if (rc != 0 && rc != data::kRecordNotFound) return ReportWriteFailure(table, what);
  return true;
}

std::string Flag(char c) { return std::string(1, c == '\0' ? ' ' : c); }

data::Value FieldValue(data::TableBuffer& table, const char* field) {
  return table.GetValue(table.info().FieldIndex(field));
}

}  // namespace

// The one form in which names are stored and looked up: "xper:frmEMP " at width 25 gives
// "XPER:FRMEMP". Readers and writers must use the same width for a field (application 12,
// procedure 25, control 40, group 4, user 30, table 20), or a long name would be saved under one
// key and sought under another.
std::string SecurityKey(const std::string& name, std::size_t width) { return Cut(UPPER(CLIP(name)), width); }

namespace {

void ClearRights() {
  KVF.A_ADI = 0;
  KVF.A_MOD = 0;
  KVF.A_BOR = 0;
  KVF.A_VERONLY = 0;
}

// The row of KVFPRO for (application, kind, who, procedure) into the buffer.
bool FindRight(const std::string& application, char kind, const std::string& who, const std::string& procedure) {
  KVFPRO.Clear();
  KVFPRO.APLICACION = SecurityKey(application, 12);
  KVFPRO.TIPO = std::string(1, kind);
  KVFPRO.CODIGO = SecurityKey(who, 30);
  KVFPRO.PROCEDIMIENTO = SecurityKey(procedure, 25);
  return Find(KVFPRO, KVFPRO.KVFPROLLAVE);
}

}  // namespace

uint8_t O_VERIFI(const std::string& user, const std::string& application, const std::string& name) {
  // Cleared first so that a refusal below leaves no rights over from the procedure checked before.
  ClearRights();
  OpenFor users(KVFUSR);
  OpenFor rights(KVFPRO);
  if (!users.ok() || !rights.ok()) return 0;
  KVFUSR.Clear();
  KVFUSR.USUARIO = SecurityKey(user, 30);
  if (CLIP(KVFUSR.USUARIO).empty() || !Find(KVFUSR, KVFUSR.KVFUSRLLAVE) || KVFUSR.ACTIVO == 0) return 0;
  if (KVFUSR.ADMINISTRADOR != 0) {
    KVF.A_ADI = KVF.A_MOD = KVF.A_BOR = KVF.A_VERONLY = 1;
    return 1;
  }
  std::string group = KVFUSR.GRUPO.str();
  // A user's own row decides alone: the group's row is sought only when no user row was found, so
  // a user row with PERMITIDO 0 refuses even if the group is allowed. With neither row the answer
  // is 0.
  bool found = FindRight(application, 'U', user, name);
  if (!found && !CLIP(group).empty()) found = FindRight(application, 'G', group, name);
  if (!found || KVFPRO.PERMITIDO == 0) return 0;
  KVF.A_ADI = KVFPRO.A_ADI != 0;
  KVF.A_MOD = KVFPRO.A_MOD != 0;
  KVF.A_BOR = KVFPRO.A_BOR != 0;
  KVF.A_VERONLY = KVFPRO.A_VERONLY != 0;
  return 1;
}

std::string LEERSFL(const std::string& table_label, int /*byte*/) {
  OpenFor open(KVFSFL);
  if (open.ok()) {
    KVFSFL.Clear();
    KVFSFL.ARCHIVO = SecurityKey(table_label, 20);
    // BITACORA takes 18 characters and the three settings one each, which is why the blank answer
    // below has 21.
    if (Find(KVFSFL, KVFSFL.KVFSFLLLAVE))
      return PadRight(KVFSFL.BITACORA.str(), 18) + KVFSFL.SFLSEGC.str() + KVFSFL.SFLSEGU.str() +
             KVFSFL.SFLSEGT.str();
  }
  return std::string(21, ' ');
}

namespace {

// The row of KVFSFC for (table, control, group) into the buffer.
bool FindFieldSetting(const std::string& table_label, const std::string& control, const std::string& group) {
  KVFSFC.Clear();
  KVFSFC.ARCHIVO = SecurityKey(table_label, 20);
  KVFSFC.CONTROL = SecurityKey(control, 40);
  KVFSFC.GRUPO = SecurityKey(group, 4);
  return Find(KVFSFC, KVFSFC.KVFSFCLLAVE);
}

// Must directly follow a successful FindFieldSetting, whose row it reads from the buffer: 20
// characters of prompt and five flags, 25 in all.
std::string FieldSettingAnswer() {
  return PadRight(KVFSFC.SFCPROMPT.str(), 20) + KVFSFC.SFCNC.str() + KVFSFC.SFCNR.str() + KVFSFC.SFCSR.str() +
         KVFSFC.SFCNV.str() + KVFSFC.SFCNM.str();
}

}  // namespace

std::string LEERSFC(const std::string& table_label, const std::string& control, const std::string& group) {
  OpenFor open(KVFSFC);
  // The group's own row comes first, then the row with a blank group. The two are not mixed: a G1
  // row with a blank prompt hides the general prompt. A blank group goes straight to the second
  // lookup.
  if (open.ok() && ((!CLIP(group).empty() && FindFieldSetting(table_label, control, group)) ||
                    FindFieldSetting(table_label, control, "")))
    return FieldSettingAnswer();
  return std::string(25, ' ');
}

std::string FieldSettingOfGroup(const std::string& table_label, const std::string& control,
                                const std::string& group) {
  OpenFor open(KVFSFC);
  if (open.ok() && FindFieldSetting(table_label, control, group)) return FieldSettingAnswer();
  return std::string(25, ' ');
}

std::string LEERSPR(const std::string& application, const std::string& name) {
  OpenFor open(KVFSCC);
  if (!open.ok()) return " ";
  // No row is fetched here; the buffer just brings both values to the form of their columns for
  // FieldValue to take.
  KVFSCC.Clear();
  KVFSCC.APLICACION = SecurityKey(application, 12);
  KVFSCC.PROCEDIMIENTO = SecurityKey(name, 25);
  // The key's leading components serve it; values bound as the file manager binds them.
  bool any = AnyRow(KVFSCC, "KVFSCC WHERE APLICACION = ? AND PROCEDIMIENTO = ?",
                    {FieldValue(KVFSCC, "APLICACION"), FieldValue(KVFSCC, "PROCEDIMIENTO")});
  return any ? "1" : " ";
}

std::string LEERSCC(const std::string& application, const std::string& name, const std::string& control,
                    const std::string& group) {
  OpenFor open(KVFSCC);
  if (open.ok()) {
    KVFSCC.Clear();
    KVFSCC.APLICACION = SecurityKey(application, 12);
    KVFSCC.PROCEDIMIENTO = SecurityKey(name, 25);
    KVFSCC.CONTROL = SecurityKey(control, 40);
    KVFSCC.GRUPO = SecurityKey(group, 4);
    // Unlike LEERSFC, there is no second try with a blank group: a group without its own row gets
    // two blanks.
    if (Find(KVFSCC, KVFSCC.KVFSCCLLAVE)) return KVFSCC.SCCNOEJEC.str() + KVFSCC.SCCVER.str();
  }
  return "  ";
}

bool MAKELOG(const std::string& log_setting, const std::string& table_label, const std::string& image, int action,
             const std::string& user, Date date, Time time) {
  OpenFor open(KVFLOG, true);
  if (!open.ok()) return ReportWriteFailure(KVFLOG, "la bitácora de " + CLIP(table_label));
  KVFLOG.Clear();
  KVFLOG.BITACORA = log_setting;
  KVFLOG.ARCHIVO = SecurityKey(table_label, 20);
  // A longer image is cut to what IMAGEN holds, and LONGITUD records the bytes kept, not the full
  // size.
  std::size_t n = std::min(image.size(), KVFLOG.IMAGEN.size());
  std::memcpy(KVFLOG.IMAGEN.data(), image.data(), n);
  KVFLOG.LONGITUD = static_cast<int32_t>(n);
  // Clamped before the cast, which would otherwise wrap: 300 is stored as 255, not 44.
  KVFLOG.ACCION = static_cast<uint8_t>(std::clamp(action, 0, 255));
  KVFLOG.USUARIO = SecurityKey(user, 30);
  KVFLOG.FECHA = date;
  KVFLOG.HORA = time;
  if (KVFLOG.TryInsert() != 0) return ReportWriteFailure(KVFLOG, "la bitácora de " + CLIP(table_label));
  return true;
}

void O_TRAERTF(const std::string& hot_name, const std::string& application, const std::string& module,
               const std::string& name) {
  ui::MESSAGE("Procedimiento : " + CLIP(name) + "|Nombre : " + CLIP(hot_name) + "|Aplicación : " +
                  CLIP(application) + "|Módulo : " + CLIP(module),
              "Información del Procedimiento", ui::Icon::kInformation, ui::kButtonOk);
}

Date O_CALENDAR(Date date) {
  // Without a display there is no one to ask, so the date comes back unchanged, as when the clerk
  // picks none.
  if (!ui::HasDisplay()) return date;
  std::optional<Date> chosen = ui::CurrentDisplay().PickDate(date);
  return chosen ? *chosen : date;
}

// ---- keeping users and rights

bool SaveUser(const KvfUser& user) {
  std::string code = SecurityKey(user.code, 30);
  // Tested after conversion, so a code made of blanks counts as empty too.
  if (CLIP(code).empty()) {
    ui::MESSAGE("El código del usuario no puede quedar vacío", "Seguridad", ui::Icon::kExclamation);
    return false;
  }
  return Upsert(
      KVFUSR, KVFUSR.KVFUSRLLAVE, [&] { KVFUSR.USUARIO = code; },
      [&] {
        KVFUSR.NOMBRE = user.name;
        KVFUSR.GRUPO = SecurityKey(user.group, 4);
        KVFUSR.ADMINISTRADOR = user.administrator ? 1 : 0;
        KVFUSR.ACTIVO = user.active ? 1 : 0;
      },
      "el usuario " + code);
}

std::optional<KvfUser> FindUser(const std::string& code) {
  OpenFor open(KVFUSR);
  if (!open.ok()) return std::nullopt;
  KVFUSR.Clear();
  KVFUSR.USUARIO = SecurityKey(code, 30);
  if (CLIP(KVFUSR.USUARIO).empty() || !Find(KVFUSR, KVFUSR.KVFUSRLLAVE)) return std::nullopt;
  return KvfUser{KVFUSR.USUARIO.str(), KVFUSR.NOMBRE.str(), KVFUSR.GRUPO.str(), KVFUSR.ADMINISTRADOR != 0,
                 KVFUSR.ACTIVO != 0};
}

bool HasUsers() {
  OpenFor open(KVFUSR);
  return open.ok() && AnyRow(KVFUSR, "KVFUSR", {});
}

bool SetUserContext(const std::string& user, const std::string& application) {
  std::optional<KvfUser> u = FindUser(user);
  // For an unknown or inactive user KVF keeps what it had; otherwise all three fields are set
  // together.
  if (!u || !u->active) return false;
  KVF.USUARIO = u->code;
  KVF.GRUPO = u->group;
  KVF.APLICACION = CLIP(application);
  return true;
}

bool SaveProcedureRight(const std::string& application, char kind, const std::string& who,
                        const std::string& procedure, int add, int change, int erase, int view_only, int allowed) {
  char k = static_cast<char>(UPPER(std::string(1, kind))[0]);
  // Lower-case u and g were raised above and pass. O_VERIFI looks for U and G, so a row of another
  // kind would have no effect.
  if ((k != 'U' && k != 'G') || CLIP(who).empty() || CLIP(procedure).empty()) {
    ui::MESSAGE("Un derecho necesita usuario (U) o grupo (G), su código y el procedimiento", "Seguridad",
                ui::Icon::kExclamation);
    return false;
  }
  // Any nonzero value becomes 1; a bare cast would turn 256 into 0.
  auto byte = [](int v) { return static_cast<uint8_t>(v != 0 ? 1 : 0); };
  return Upsert(
      KVFPRO, KVFPRO.KVFPROLLAVE,
      [&] {
        KVFPRO.APLICACION = SecurityKey(application, 12);
        KVFPRO.TIPO = std::string(1, k);
        KVFPRO.CODIGO = SecurityKey(who, 30);
        KVFPRO.PROCEDIMIENTO = SecurityKey(procedure, 25);
      },
      [&] {
        KVFPRO.A_ADI = byte(add);
        KVFPRO.A_MOD = byte(change);
        KVFPRO.A_BOR = byte(erase);
        KVFPRO.A_VERONLY = byte(view_only);
        KVFPRO.PERMITIDO = byte(allowed);
      },
      "el derecho sobre " + CLIP(procedure));
}

bool SaveControlRight(const std::string& application, const std::string& procedure, const std::string& control,
                      const std::string& group, const std::string& two) {
  std::string chars = PadRight(two, 2);
  auto key = [&] {
    KVFSCC.APLICACION = SecurityKey(application, 12);
    KVFSCC.PROCEDIMIENTO = SecurityKey(procedure, 25);
    KVFSCC.CONTROL = SecurityKey(control, 40);
    KVFSCC.GRUPO = SecurityKey(group, 4);
  };
  std::string what = "el derecho del control " + CLIP(control);
  // No restriction is kept as no row. LEERSPR goes by whether rows exist, so a row of two blanks
  // would make it answer "1" for a procedure without restrictions.
  if (CLIP(chars).empty()) return Remove(KVFSCC, KVFSCC.KVFSCCLLAVE, key, what);
  return Upsert(
      KVFSCC, KVFSCC.KVFSCCLLAVE, key,
      [&] {
        KVFSCC.SCCNOEJEC = SUB(chars, 1, 1);
        KVFSCC.SCCVER = SUB(chars, 2, 1);
      },
      what);
}

bool SaveTableSettings(const std::string& table_label, const std::string& log_setting, char segc, char segu,
                       char segt) {
  // Unlike the control and field writers, this one stores blank settings as a row and removes
  // nothing.
  return Upsert(
      KVFSFL, KVFSFL.KVFSFLLLAVE, [&] { KVFSFL.ARCHIVO = SecurityKey(table_label, 20); },
      [&] {
        KVFSFL.BITACORA = log_setting;
        KVFSFL.SFLSEGC = Flag(segc);
        KVFSFL.SFLSEGU = Flag(segu);
        KVFSFL.SFLSEGT = Flag(segt);
      },
      "la configuración de la tabla " + CLIP(table_label));
}

bool SaveFieldSetting(const std::string& table_label, const std::string& control, const std::string& group,
                      const std::string& prompt, const std::string& flags) {
  std::string f = PadRight(flags, 5);
  auto key = [&] {
    KVFSFC.ARCHIVO = SecurityKey(table_label, 20);
    KVFSFC.CONTROL = SecurityKey(control, 40);
    KVFSFC.GRUPO = SecurityKey(group, 4);
  };
  std::string what = "la configuración del campo " + CLIP(control);
  // A blank prompt with no "1" among the flags, such as "00000", sets nothing, so its row is
  // removed; left in place it would still hide the blank-group row in LEERSFC. A blank prompt with
  // "00010" is kept.
  if (CLIP(prompt).empty() && INSTRING("1", f) == 0) return Remove(KVFSFC, KVFSFC.KVFSFCLLAVE, key, what);
  return Upsert(
      KVFSFC, KVFSFC.KVFSFCLLAVE, key,
      [&] {
        KVFSFC.SFCPROMPT = prompt;
        KVFSFC.SFCNC = SUB(f, 1, 1);
        KVFSFC.SFCNR = SUB(f, 2, 1);
        KVFSFC.SFCSR = SUB(f, 3, 1);
        KVFSFC.SFCNV = SUB(f, 4, 1);
        KVFSFC.SFCNM = SUB(f, 5, 1);
      },
      what);
}

}  // namespace kper
