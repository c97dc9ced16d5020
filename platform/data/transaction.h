// A scoped transaction: begun on construction, rolled back on destruction
// unless committed, so a program stop or any exception undoes a half-done
// cascade. Nested transactions join the outer one.
//
//   {
//     Transaction tx;                 // the suite's database
//     if (!tx.ok()) ...               // could not begin: tx.error()
//     EMP.Update(); EMPV.Update();
//     if (!tx.Commit()) ...           // both rows, or neither
//   }                                 // leaving early rolls back
#pragma once

#include "platform/data/connection.h"

namespace kper::data {

class Transaction {
 public:
  explicit Transaction(Connection& connection = Connection::Main()) : connection_(connection) {
    ok_ = connection_.Begin();
  }
  ~Transaction() noexcept {
    if (ok_ && !done_) connection_.Rollback();
  }
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  [[nodiscard]] bool ok() const { return ok_; }
  [[nodiscard]] bool Commit() {
    if (!ok_ || done_) return false;
    done_ = true;
    return connection_.Commit();
  }
  void Rollback() noexcept {
    if (!ok_ || done_) return;
    done_ = true;
    connection_.Rollback();
  }
  const OdbcError& error() const { return connection_.error(); }

 private:
  Connection& connection_;
  bool ok_ = false;
  bool done_ = false;
};

}  // namespace kper::data
