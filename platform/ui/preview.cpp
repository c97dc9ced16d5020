/*
 * Limits a zoom to the two fits or the percentage range.
 */
#include "platform/ui/preview.h"

namespace kper::ui {

int ValidZoom(int zoom) {
  if (zoom == kZoomWholePage || zoom == kZoomPageWidth) return zoom;
  if (zoom >= kZoomMinimum && zoom <= kZoomMaximum) return zoom;
  return kZoomPageWidth;
}

}  // namespace kper::ui
