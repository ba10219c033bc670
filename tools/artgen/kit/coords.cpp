/*
 * Pairs cairo_save with cairo_restore around a fixed shift, so guards must nest strictly.
 */
#include "tools/artgen/kit/coords.h"

namespace art::kit {

ScreenCoords::ScreenCoords(cairo_t* cr) : cr_(cr) {
  cairo_save(cr_);
  cairo_translate(cr_, kRoomOffsetX, kRoomOffsetY);
}
ScreenCoords::~ScreenCoords() {
  cairo_restore(cr_);
}

}  // namespace art::kit
