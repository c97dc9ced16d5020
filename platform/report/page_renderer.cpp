/*
 * Holds the process-wide renderer in one atomic pointer that it never owns or deletes; a
 * registered reset callback puts back nullptr.
 */
#include "platform/report/page_renderer.h"

#include <atomic>

#include "platform/runtime/state_reset.h"

namespace kper::report {
namespace {
std::atomic<PageRenderer*> g_renderer{nullptr};
const bool kResetRegistered = AddStateReset([] { g_renderer.store(nullptr); });
}  // namespace

PageRenderer* CurrentPageRenderer() { return g_renderer.load(); }
void SetCurrentPageRenderer(PageRenderer* renderer) { g_renderer.store(renderer); }

}  // namespace kper::report
