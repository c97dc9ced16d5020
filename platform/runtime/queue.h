// Queues: typed rows in memory with a current buffer, as the procedures use them.
//
// The queue is its buffer: the Row members are set on the queue, then the
// buffer is added as a row, and a row is read back into the buffer.
//
//   struct Control { CString<41> NOMBRECONTROL; long ORDEN; };
//   Queue<Control> KVFQUEUECTL;
//   KVFQUEUECTL.NOMBRECONTROL = "?EMP:EMPLEADO";
//   KVFQUEUECTL.ORDEN = 2;
//   KVFQUEUECTL.Add();                          // Records() == 1, Pointer() == 1
//   auto by_order = [](const Control& a, const Control& b) { return a.ORDEN < b.ORDEN; };
//   KVFQUEUECTL.NOMBRECONTROL = "?EMP:NOMBRE";
//   KVFQUEUECTL.ORDEN = 1;
//   KVFQUEUECTL.AddSorted(by_order);            // first row now; Pointer() == 1
//   KVFQUEUECTL.AddUnique(by_order);            // false: an ORDEN 1 row is there
//   if (KVFQUEUECTL.Get(2)) { ... }             // buffer: "?EMP:EMPLEADO", 2
//   KVFQUEUECTL.Get(3);                         // false: buffer and pointer unchanged
//   for (const Control& c : KVFQUEUECTL.rows()) { ... }
//
// Positions are 1-based; Pointer() 0 means there is no current row. `Less` is a
// strict weak order of two rows, `Pred` a test of one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace kper {

template <typename Row>
class Queue : public Row {
 public:
  // The buffer starts zeroed: blank texts, 0 numbers.
  Queue() : Row() {}

  // Appends a copy of the buffer; the pointer moves to it.
  void Add() {
    rows_.push_back(buffer());
    pointer_ = rows_.size();
  }

  // Inserts a copy of the buffer in `less` order, after the rows equal to it; the pointer moves to it.
  template <class Less>
  void AddSorted(Less less) {
    auto it = std::upper_bound(rows_.begin(), rows_.end(), buffer(), less);
    pointer_ = static_cast<std::size_t>(rows_.insert(it, buffer()) - rows_.begin()) + 1;
  }

  // Inserts the buffer in `less` order unless an equal row exists; then answers
  // false and leaves the rows and the pointer as they were.
  template <class Less>
  bool AddUnique(Less less) {
    auto it = std::lower_bound(rows_.begin(), rows_.end(), buffer(), less);
    if (it != rows_.end() && !less(buffer(), *it)) return false;
    pointer_ = static_cast<std::size_t>(rows_.insert(it, buffer()) - rows_.begin()) + 1;
    return true;
  }

  // Loads the row at `position` (1-based) into the buffer and makes it current;
  // answers false, changing nothing, when there is no such row.
  [[nodiscard]] bool Get(std::size_t position) {
    if (position < 1 || position > rows_.size()) return false;
    buffer() = rows_[position - 1];
    pointer_ = position;
    return true;
  }

  // Loads the first row for which `pred` holds and makes it current; answers
  // false, changing nothing, when none does.
  template <class Pred>
  bool GetFirst(Pred pred) {
    auto it = std::find_if(rows_.begin(), rows_.end(), pred);
    if (it == rows_.end()) return false;
    buffer() = *it;
    pointer_ = static_cast<std::size_t>(it - rows_.begin()) + 1;
    return true;
  }

  // Writes the buffer over the current row; does nothing when there is none.
  void Put() {
    if (pointer_ >= 1 && pointer_ <= rows_.size()) rows_[pointer_ - 1] = buffer();
  }

  // Deletes the current row; afterwards there is none, so a later Put cannot
  // overwrite the row that moved into its place. The buffer keeps its values.
  void Delete() {
    if (pointer_ < 1 || pointer_ > rows_.size()) return;
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(pointer_ - 1));
    pointer_ = 0;
  }

  // Orders the rows by `less`, equal rows keeping their order; afterwards
  // there is no current row.
  template <class Less>
  void Sort(Less less) {
    std::stable_sort(rows_.begin(), rows_.end(), less);
    pointer_ = 0;
  }

  // Removes every row; the buffer keeps its values.
  void Free() {
    rows_.clear();
    pointer_ = 0;
  }

  // Number of rows.
  std::size_t Records() const { return rows_.size(); }
  // 1-based position of the current row; 0 when there is none.
  std::size_t Pointer() const { return pointer_; }
  // The rows in order, for plain iteration.
  const std::vector<Row>& rows() const { return rows_; }
  // The buffer as a Row.
  Row& buffer() { return *this; }
  const Row& buffer() const { return *this; }

 private:
  std::vector<Row> rows_;
  std::size_t pointer_ = 0;
};

}  // namespace kper
