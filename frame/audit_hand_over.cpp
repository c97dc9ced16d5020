/*
 * Keeps one pending writer per table label; a hand-over saves the one it replaces and puts it back
 * when destroyed, so nested ones for the same table unwind in order.
 */
#include "frame/audit_hand_over.h"

#include <map>
#include <utility>

#include "platform/runtime/state_reset.h"

namespace kper {
namespace {
// By table label; per thread, as the forms are.
std::map<std::string, std::function<bool()>>& Writers() {
  thread_local std::map<std::string, std::function<bool()>> writers;
  return writers;
}
const bool kWritersReset = AddStateReset([] { Writers().clear(); });
}  // namespace

// label_ must stay declared before previous_, whose initializer already uses it as the key.
AuditHandOver::AuditHandOver(std::string label, std::function<bool()> write_pair)
    : label_(std::move(label)), previous_(std::exchange(Writers()[label_], std::move(write_pair))) {}

AuditHandOver::~AuditHandOver() { Writers()[label_] = std::move(previous_); }

std::function<bool()> AuditHandOver::Take(const std::string& label) {
  return std::exchange(Writers()[label], nullptr);
}

}  // namespace kper
