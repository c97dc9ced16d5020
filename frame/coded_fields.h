// The coded fields of a form: an entry whose code must exist in a table, its
// lookup button, and the window the form opens by number to offer the
// table's rows. One rule serves every such field of every form:
//
//   accepted: a code (a number: not 0), or a required entry, is put into the
//   table's key and fetched; a missing row opens the lookup (request 4); a
//   chosen row's code comes back into the field, a cancelled lookup puts the
//   focus back on the field and ends the event (kLevelNotify), which also ends
//   OK's pass over the fields. Then the window is refreshed.
//   pressed: the window into the record, the field into the key, the lookup
//   opened; a chosen row's code comes back; a full refresh.
//
//   CodedFields coded_(*this);
//   CodedFields::Field& c = coded_.Add(CodedFields::Make(turno_, lookup18_, 13, MEFT.TURNO, TUR, TUR.TURLLAVE,
//                                                        TUR.TURNO));
//   c.follow_up = [this] { ShowShift(); return kLevelBenign; };
//   ... in TakeAccepted: if (const CodedFields::Field* f = coded_.ByControl(feq)) return coded_.Take(*f, feq);
#pragma once

#include <functional>
#include <vector>

#include "platform/classlib/globals.h"
#include "platform/data/table.h"

namespace kper {

class ProcedureFrame;

class CodedFields {
 public:
  struct Field {
    int entry = 0;
    int button = 0;
    int number = 0;                  // the form's lookup window
    std::function<bool()> blank;     // the field holds no code (0 for a number)
    std::function<void()> prime;     // the field into the table's key field
    std::function<bool()> found;     // the row of that key exists
    std::function<void()> take;      // the chosen row's key back into the field
    std::function<void()> before;    // runs first (after the button's Update)
    std::function<int()> follow_up;  // kLevelNotify when it stopped
    std::function<void()> describe;  // shows the description beside it, also when the code was refused
    std::function<bool()> active;    // empty: always; false: the controls do nothing
  };

  explicit CodedFields(ProcedureFrame& form) : form_(form) {}

  // A field of `record` checked against `table` by `key`, whose code is `key_field`.
  template <typename F, typename K>
  static Field Make(int entry, int button, int number, F& field, data::TableBuffer& table, data::KeyRef key,
                    K& key_field) {
    Field c;
    c.entry = entry;
    c.button = button;
    c.number = number;
    c.blank = [&field] {
      if constexpr (requires { field.IsBlank(); })
        return field.IsBlank();
      else
        return field.value() == 0;
    };
    c.prime = [&field, &key_field] { key_field = field; };
    c.found = [&table, key] { return table.TryFetch(key) == 0; };
    c.take = [&field, &key_field] { field = key_field; };
    return c;
  }

  Field& Add(Field f);
  std::vector<Field>& fields() { return fields_; }
  // The field whose entry or button is `feq`; nullptr for any other control.
  const Field* ByControl(int feq) const;

  // The entry accepted and the button pressed, by the rule above.
  int Accept(const Field& c);
  int Press(const Field& c);
  // Either, by the control.
  int Take(const Field& c, int feq) { return feq == c.button ? Press(c) : Accept(c); }
  // The last Accept or Press left a row of the table in its buffer: the code
  // was found or a row was chosen. False for a blank code left unchecked and
  // for a cancelled lookup.
  bool row_taken() const { return row_taken_; }

 private:
  int Stop(int feq);

  ProcedureFrame& form_;
  std::vector<Field> fields_;
  bool row_taken_ = false;
};

}  // namespace kper
