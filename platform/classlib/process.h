// The process class: a report's records read through a view, a batch at a
// time, each handed to TakeRecord.
//
//   class Documents : public ProcessClass {
//     int TakeRecord() override { ...print the employee's rows...; return kLevelBenign; }
//   };
//   data::View view(EMP);
//   view.SetOrder(EMP.EMPLLAVE);
//   view.AddCondition("EMP.EMPLEADO = ?", {data::Value::Text(EMP.EMPLEADO.str())});   // one employee
//   Documents process;
//   process.Init(view);             // counts the records: RecordsToProcess
//   while (process.Next() == 0)     // the next record is in EMP
//     process.TakeRecord();
//   process.PercentProcessed();      // 100
//
// The report manager (report_manager.h) drives it from its window's timer.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/data/view.h"

namespace kper::classlib {

// Next's answer at the end of the records.
inline constexpr int kNoMoreRecords = 33;

class ProcessClass {
 public:
  virtual ~ProcessClass() = default;

  // The view to read, ordered and ranged by the caller; counts the records it admits.
  void Init(data::View& view, int records_per_cycle = 25);
  // Reads the next record into the view's buffers: 0, kNoMoreRecords at the
  // end, or the error code of a failed read (the primary table tells it).
  int Next();
  // One record read: kLevelBenign goes on; any other level ends the process.
  virtual int TakeRecord();

  // How far it got: 0 to 100.
  int PercentProcessed() const;
  data::View* view() const { return view_; }

  long RecordsToProcess = 0;
  long RecordsProcessed = 0;
  int RecordsPerCycle = 25;  // records read at each timer cycle

 private:
  data::View* view_ = nullptr;
  std::vector<data::ViewRow> page_;
  std::size_t position_ = 0;
  bool started_ = false;
  bool ended_ = false;
};

}  // namespace kper::classlib
