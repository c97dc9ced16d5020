#include "platform/classlib/query_list.h"

#include <algorithm>
#include <array>

#include "platform/classlib/support.h"
#include "platform/classlib/window_manager.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "platform/ui/message.h"
#include "platform/ui/window.h"

namespace kper::classlib {
namespace {

struct Operator {
  const char* text;
  const char* op;
};
constexpr std::array<Operator, 8> kOperators = {{{"Igual a", "="},
                                                 {"Diferente de", "<>"},
                                                 {"Mayor que", ">"},
                                                 {"Mayor o igual a", ">="},
                                                 {"Menor que", "<"},
                                                 {"Menor o igual a", "<="},
                                                 {"Contiene", "CONTIENE"},
                                                 {"Empieza por", "EMPIEZA"}}};

bool KnownOperator(const std::string& op) {
  return std::any_of(kOperators.begin(), kOperators.end(), [&](const Operator& o) { return op == o.op; });
}

bool IsTextField(data::FieldKind k) { return k == data::FieldKind::kCString || k == data::FieldKind::kString; }

// A LIKE pattern's own characters taken literally ('\' is the escape).
std::string EscapeLike(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\\' || c == '%' || c == '_') out += '\\';
    out += c;
  }
  return out;
}

// Saved queries: each part percent-encoded, bytes outside plain ASCII
// included, so that no typed byte can break the settings line or the
// separators and every one comes back as it was.
std::string Encode(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (c <= 0x20 || c >= 0x7F || c == '%' || c == '|' || c == ',' || c == '=' || c == ';' || c == '[' ||
        c == ']') {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

std::string Decode(const std::string& s) {
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
  };
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '%' && i + 2 < s.size() && digit(s[i + 1]) >= 0 && digit(s[i + 2]) >= 0) {
      out += static_cast<char>(digit(s[i + 1]) * 16 + digit(s[i + 2]));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t end = s.find(sep, start);
    out.push_back(s.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

constexpr const char* kIndexEntry = "Consultas";

// The dialog: five rows of field, operator and value, a name to keep the
// query under, and the buttons.
class QueryListVisual : public WindowManager {
 public:
  QueryListVisual(QueryListClass& query, std::vector<QueryCriterion>& criteria)
      : WindowManager(window_), query_(query), criteria_(criteria) {
    window_.SetTitle("Búsqueda");
    std::string fields = "(ninguno)|#";
    std::vector<std::string> titles;
    for (const auto& item : query.items()) {
      std::string title = item.title;
      // Two fields under one title are told apart by their names.
      bool repeated = std::count_if(query.items().begin(), query.items().end(),
                                    [&](const auto& other) { return other.title == item.title; }) > 1;
      if (repeated) title += " (" + item.field + ")";
      fields += "|" + title + "|#" + item.field;
    }
    for (int i = 0; i < QueryListClass::kCriteria; ++i) {
      std::string n = std::to_string(i + 1);
      window_.AddPrompt("?QBE:CAMPO" + n + ":PROMPT", "Campo :");
      field_[i] = window_.AddDropList("?QBE:CAMPO" + n, rows_[i].field, fields);
      window_.AddPrompt("?QBE:OPERADOR" + n + ":PROMPT", "Operador :");
      op_[i] = window_.AddDropList("?QBE:OPERADOR" + n, rows_[i].op, QueryOperatorChoices());
      window_.AddPrompt("?QBE:VALOR" + n + ":PROMPT", "Valor :");
      value_[i] = window_.AddEntry("?QBE:VALOR" + n, rows_[i].value, "@s60");
    }
    window_.AddPrompt("?QBE:NOMBRE:PROMPT", "Consulta :");
    window_.AddEntry("?QBE:NOMBRE", name_, "@s40");
    save_ = window_.AddButton("?QBE:GUARDAR", "&Guardar", query.menu_icon());
    load_ = window_.AddButton("?QBE:CARGAR", "&Cargar", query.load_icon());
    ok_ = window_.AddButton("?OK", "&Aceptar");
    clear_ = window_.AddButton("?QBE:LIMPIAR", "&Limpiar");
    cancel_ = window_.AddButton("?Cancel", "&Cancelar");
    Show(criteria_);
  }

  int Init() override {
    int rc = WindowManager::Init();
    if (rc) return rc;
    CancelControl = cancel_;
    return Open();
  }

  int TakeAccepted() override {
    int f = field();
    if (f == ok_) {
      Update();
      std::vector<QueryCriterion> typed = Typed();
      std::string error;
      if (!query_.Build(typed, &error)) return Refuse(error);
      criteria_ = typed;
      Close(kRequestCompleted);
      return kLevelNotify;
    }
    if (f == clear_) {
      Show({});
      window_.ShowValues();
      return kLevelNotify;
    }
    if (f == save_) {
      Update();
      std::vector<QueryCriterion> typed = Typed();
      std::string error;
      if (CLIP(name_).empty()) return Refuse("Escriba el nombre de la consulta");
      if (!query_.Build(typed, &error)) return Refuse(error);
      if (!query_.Save(CLIP(name_), typed))
        ui::MESSAGE("No se pudo guardar la consulta " + CLIP(name_), "Atencion", ui::Icon::kExclamation);
      return kLevelNotify;
    }
    if (f == load_) {
      Update();
      auto loaded = query_.Load(CLIP(name_));
      if (!loaded) return Refuse("No hay una consulta guardada con el nombre " + CLIP(name_));
      Show(*loaded);
      window_.ShowValues();
      return kLevelNotify;
    }
    return WindowManager::TakeAccepted();
  }

 private:
  struct Row {
    std::string field, op, value;
  };
  int Refuse(const std::string& why) {
    ui::MESSAGE(why, "Revise", ui::Icon::kExclamation);
    return kLevelNotify;
  }
  void Show(const std::vector<QueryCriterion>& criteria) {
    for (int i = 0; i < QueryListClass::kCriteria; ++i) {
      const bool has = static_cast<std::size_t>(i) < criteria.size();
      rows_[i].field = has ? criteria[static_cast<std::size_t>(i)].field : "";
      rows_[i].op = has ? criteria[static_cast<std::size_t>(i)].op : "=";
      rows_[i].value = has ? criteria[static_cast<std::size_t>(i)].value : "";
      for (int feq : {field_[i], op_[i], value_[i]})
        if (feq) window_[feq].dirty = false;
    }
  }
  std::vector<QueryCriterion> Typed() const {
    std::vector<QueryCriterion> out;
    for (const Row& r : rows_)
      if (!CLIP(r.field).empty()) out.push_back(QueryCriterion{CLIP(r.field), CLIP(r.op), r.value});
    return out;
  }

  ui::Window window_;
  QueryListClass& query_;
  std::vector<QueryCriterion>& criteria_;
  std::array<Row, QueryListClass::kCriteria> rows_;
  std::array<int, QueryListClass::kCriteria> field_{}, op_{}, value_{};
  std::string name_;
  int save_ = 0, load_ = 0, ok_ = 0, clear_ = 0, cancel_ = 0;
};

}  // namespace

const std::string& QueryOperatorChoices() {
  static const std::string choices = [] {
    std::string s;
    for (const auto& o : kOperators) s += (s.empty() ? "" : "|") + std::string(o.text) + "|#" + o.op;
    return s;
  }();
  return choices;
}

void QueryListClass::Init(data::View& view, IniClass* settings, const std::string& family) {
  view_ = &view;
  settings_ = settings;
  family_ = family;
  items_.clear();
  criteria_.clear();
}

void QueryListClass::AddItem(const std::string& field, const std::string& title, const std::string& picture) {
  items_.push_back(Item{field, title, picture});
}

void QueryListClass::SetQuickQueries(const std::string& menu_icon, const std::string& load_icon) {
  menu_icon_ = menu_icon;
  load_icon_ = load_icon;
}

const QueryListClass::Item* QueryListClass::FindItem(const std::string& field) const {
  for (const auto& item : items_)
    if (UPPER(item.field) == UPPER(field)) return &item;
  return nullptr;
}

bool QueryListClass::Ask() {
  std::vector<QueryCriterion> criteria = criteria_;
  // The dialog is no update form: it opens with no request, and the caller's stays.
  int request = GLOBALREQUEST;
  GLOBALREQUEST = 0;
  QueryListVisual dialog(*this, criteria);
  int response = dialog.Run();
  GLOBALREQUEST = request;
  if (response != kRequestCompleted) return false;
  criteria_ = criteria;
  return true;
}

bool QueryListClass::SetCriteria(const std::vector<QueryCriterion>& criteria, std::string* error) {
  if (!Build(criteria, error)) return false;
  criteria_ = criteria;
  return true;
}

std::optional<data::SqlCondition> QueryListClass::Build(const std::vector<QueryCriterion>& criteria,
                                                        std::string* error) const {
  data::SqlCondition out;
  if (!view_) return out;
  for (const QueryCriterion& c : criteria) {
    const Item* item = FindItem(c.field);
    std::size_t colon = c.field.find(':');
    const data::TableBuffer* table = nullptr;
    int field = -1;
    if (item && colon != std::string::npos) {
      for (const data::TableBuffer* t : view_->tables())
        if (UPPER(t->label()) == UPPER(c.field.substr(0, colon))) {
          table = t;
          field = t->info().FieldIndex(c.field.substr(colon + 1));
          break;
        }
    }
    if (!table || field < 0) {
      if (error) *error = "La búsqueda no puede usar el campo " + c.field;
      return std::nullopt;
    }
    if (!KnownOperator(c.op)) {
      if (error) *error = "Operador no válido en la búsqueda: " + c.op;
      return std::nullopt;
    }
    const data::FieldInfo& info = table->info().fields[static_cast<std::size_t>(field)];
    std::string column = data::ColumnSql(*table, field);
    std::string sql;
    std::vector<data::Value> params;
    const bool like = c.op == "CONTIENE" || c.op == "EMPIEZA";
    if (IsTextField(info.kind)) {
      std::string value = CLIP(c.value);
      std::string lhs = case_blind_ ? "UPPER(" + column + ")" : column;
      std::string rhs = case_blind_ ? "UPPER(?)" : "?";
      if (like) {
        std::string pattern = (c.op == "CONTIENE" ? "%" : "") + EscapeLike(Utf8ToCp1252(value)) + "%";
        sql = lhs + " LIKE " + rhs + " ESCAPE '\\'";
        params.push_back(data::Value::Text(pattern));
      } else {
        // Texts are stored without trailing blanks, a blank one as one blank.
        sql = lhs + " " + c.op + " " + rhs;
        params.push_back(data::Value::Text(Utf8ToCp1252(value.empty() ? " " : value)));
      }
    } else {
      if (like) {
        if (error) *error = "Contiene y Empieza por sólo se usan con textos: " + item->title;
        return std::nullopt;
      }
      auto picture = Picture::Parse(item->picture);
      std::optional<double> n;
      if (picture && picture->kind != Picture::Kind::kString)
        n = picture->Deformat(c.value);
      else if (IsNumeric(c.value) || CLIP(c.value).empty())
        n = TextToNumber(c.value);
      if (!n) {
        if (error) *error = "Valor no válido para " + item->title + ": " + c.value;
        return std::nullopt;
      }
      bool dated = info.kind == data::FieldKind::kDate || info.kind == data::FieldKind::kTime ||
                   info.kind == data::FieldKind::kDateTime;
      if (dated && *n == 0) {
        // No date is stored as NULL.
        if (c.op == "=")
          sql = column + " IS NULL";
        else if (c.op == "<>")
          sql = column + " IS NOT NULL";
        else {
          if (error) *error = "Escriba una fecha para " + item->title;
          return std::nullopt;
        }
      } else {
        sql = column + " " + c.op + " ?";
        if (info.kind == data::FieldKind::kDate || info.kind == data::FieldKind::kDateTime)
          params.push_back(data::Value::OfDate(Date(static_cast<int32_t>(*n))));
        else if (info.kind == data::FieldKind::kTime)
          params.push_back(data::Value::OfTime(Time(static_cast<int32_t>(*n))));
        else
          params.push_back(data::Value::Real(*n));
      }
    }
    out.sql += (out.sql.empty() ? "" : " AND ") + std::string("(") + sql + ")";
    out.params.insert(out.params.end(), params.begin(), params.end());
  }
  return out;
}

void QueryListClass::ApplyTo(data::View& view) const {
  if (criteria_.empty()) return;
  std::string error;
  auto c = Build(criteria_, &error);
  if (c && !c->sql.empty()) view.AddCondition(c->sql, c->params);
}

bool QueryListClass::Save(const std::string& name, const std::vector<QueryCriterion>& criteria) const {
  if (!settings_ || CLIP(name).empty()) return false;
  std::vector<std::string> names = SavedNames();
  auto it = std::find(names.begin(), names.end(), CLIP(name));
  std::size_t index = static_cast<std::size_t>(it - names.begin());
  if (it == names.end()) names.push_back(CLIP(name));
  std::string value = Encode(CLIP(name));
  for (const QueryCriterion& c : criteria) value += "|" + Encode(c.field) + "," + Encode(c.op) + "," + Encode(c.value);
  std::string index_value;
  for (const std::string& n : names) index_value += (index_value.empty() ? "" : ",") + Encode(n);
  return settings_->Update(family_, "Consulta" + std::to_string(index + 1), value) &&
         settings_->Update(family_, kIndexEntry, index_value);
}

std::vector<std::string> QueryListClass::SavedNames() const {
  std::vector<std::string> out;
  if (!settings_) return out;
  std::string index = settings_->Fetch(family_, kIndexEntry, "");
  if (CLIP(index).empty()) return out;
  for (const std::string& part : Split(index, ',')) out.push_back(Decode(part));
  return out;
}

std::optional<std::vector<QueryCriterion>> QueryListClass::Load(const std::string& name) const {
  std::vector<std::string> names = SavedNames();
  auto it = std::find(names.begin(), names.end(), CLIP(name));
  if (it == names.end() || !settings_) return std::nullopt;
  std::string value =
      settings_->Fetch(family_, "Consulta" + std::to_string(static_cast<std::size_t>(it - names.begin()) + 1), "");
  std::vector<std::string> parts = Split(value, '|');
  if (parts.empty() || Decode(parts[0]) != CLIP(name)) return std::nullopt;
  std::vector<QueryCriterion> out;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    std::vector<std::string> f = Split(parts[i], ',');
    if (f.size() != 3) return std::nullopt;
    out.push_back(QueryCriterion{Decode(f[0]), Decode(f[1]), Decode(f[2])});
  }
  // A settings file edited by hand is read back through the same checks.
  std::string error;
  if (!Build(out, &error)) return std::nullopt;
  return out;
}

}  // namespace kper::classlib
