#include "platform/classlib/process.h"

#include <algorithm>

#include "platform/classlib/globals.h"

namespace kper::classlib {

void ProcessClass::Init(data::View& view, int records_per_cycle) {
  view_ = &view;
  RecordsPerCycle = std::max(1, records_per_cycle);
  RecordsProcessed = 0;
  RecordsToProcess = view.Count();
  if (RecordsToProcess < 0) RecordsToProcess = 0;
  page_.clear();
  position_ = 0;
  started_ = false;
  ended_ = false;
}

int ProcessClass::Next() {
  if (!view_ || ended_) return kNoMoreRecords;
  if (position_ >= page_.size()) {
    // A page is read whole before its first record is handed out; the next
    // page starts after its last row, so the records may change meanwhile.
    bool was_full = page_.size() == static_cast<std::size_t>(RecordsPerCycle);
    if (started_ && !was_full) {
      ended_ = true;
      return kNoMoreRecords;
    }
    std::vector<data::ViewRow> rows;
    int rc = started_ ? view_->ReadAfter(page_.back(), static_cast<std::size_t>(RecordsPerCycle), rows)
                      : view_->ReadFirst(static_cast<std::size_t>(RecordsPerCycle), rows);
    started_ = true;
    if (rc != 0) {
      ended_ = true;
      return rc;
    }
    page_ = std::move(rows);
    position_ = 0;
    if (page_.empty()) {
      ended_ = true;
      return kNoMoreRecords;
    }
  }
  view_->Load(page_[position_++]);
  ++RecordsProcessed;
  return 0;
}

int ProcessClass::TakeRecord() { return kLevelBenign; }

int ProcessClass::PercentProcessed() const {
  if (RecordsToProcess <= 0) return ended_ ? 100 : 0;
  long p = RecordsProcessed * 100 / RecordsToProcess;
  return static_cast<int>(std::clamp(p, 0L, 100L));
}

}  // namespace kper::classlib
