// Room 51: a quiet study. The brass plaque over the door reads LI, the code 51 in Roman
// numerals; the lock hangs on the wall to the right of the door.
#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"
#include "tools/artgen/rooms/code_pad/code_pad_art.h"

namespace {

using namespace art::kit;
using namespace art::codepad;

constexpr int kRoom = 51;

void view(cairo_t* cr, bool open) {
  roomShell(cr, pal::teal, WallPattern::WoodPanels, FloorKind::Carpet, pal::burgundy);
  {
    ScreenCoords sc(cr);
    door(cr, 112, 90, 88, 180, DoorStyle::Panelled, open, pal::walnut);
    plaque(cr, 130, 52, 52, 28, "LI");
    lockIn(cr, padOf(kRoom), lockFor(open));
    shelf(cr, 10, 150, 90, pal::walnut);
    books(cr, 16, 147, 78, 51);
    lamp(cr, 50, 300, 70, true);
  }
  roomFinish(cr);
}

static art::Registrar registrar([] {
  art::picture(mainViewPath(kRoom), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, false); });
  art::picture(exitViewPath(kRoom), kRoomW, kRoomH, [](cairo_t* cr) { view(cr, true); });
});

}  // namespace
