/*
 * Carries out the accept and press rules through the callbacks stored in each Field, with the
 * owning form supplying the window, the lookups and the refresh. Each run first clears row_taken_,
 * so an early return never reports an older row.
 */
#include "frame/coded_fields.h"

#include "frame/procedure_frame.h"

namespace kper {

// The reference holds only until the next Add, which may move the vector's elements; set the
// optional callbacks before adding another field.
CodedFields::Field& CodedFields::Add(Field f) {
  fields_.push_back(std::move(f));
  return fields_.back();
}

const CodedFields::Field* CodedFields::ByControl(int feq) const {
  // A field without a button keeps 0 there, which must not match.
  if (feq == 0) return nullptr;
  for (const Field& f : fields_)
    if (f.entry == feq || f.button == feq) return &f;
  return nullptr;
}

int CodedFields::Stop(int feq) {
  form_.window().Select(feq);
  return kLevelNotify;
}

int CodedFields::Accept(const Field& c) {
  row_taken_ = false;
  if (c.active && !c.active()) return kLevelBenign;
  if (c.before) c.before();
  if (!c.blank() || form_.window()[c.entry].required) {
    c.prime();
    if (!c.found()) {
      if (form_.Run(c.number, kSelectRecord) != kRequestCompleted) {
        // The code stays as typed: its description is that code's, none.
        if (c.describe) c.describe();
        return Stop(c.entry);
      }
      c.take();
    }
    row_taken_ = true;
  }
  form_.Reset(false);
  return c.follow_up ? c.follow_up() : kLevelBenign;
}

int CodedFields::Press(const Field& c) {
  row_taken_ = false;
  if (c.active && !c.active()) return kLevelBenign;
  form_.Update();
  if (c.before) c.before();
  c.prime();
  if (form_.Run(c.number, kSelectRecord) == kRequestCompleted) {
    c.take();
    row_taken_ = true;
  }
  form_.Reset(true);
  return c.follow_up ? c.follow_up() : kLevelBenign;
}

}  // namespace kper
