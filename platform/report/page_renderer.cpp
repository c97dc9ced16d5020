#include "platform/report/page_renderer.h"

#include <atomic>

namespace kper::report {
namespace {
std::atomic<PageRenderer*> g_renderer{nullptr};
}

PageRenderer* CurrentPageRenderer() { return g_renderer.load(); }
void SetCurrentPageRenderer(PageRenderer* renderer) { g_renderer.store(renderer); }

}  // namespace kper::report
