// Sample sheets of the kit for room artists: `artgen <dir> --preview preview/` draws them
// under <dir>/preview/. They are not game assets.
#include "tools/artgen/kit.h"
#include "tools/artgen/registry.h"

namespace {
using namespace art::kit;

// Start-up only stores this lambda; the pictures are declared when runRegistrars calls it, and the
// painters run later on worker threads. Each painter is used for both the 1x and @2x files,
// possibly at once, so it should keep no shared mutable state. The "preview/" prefix is what main
// tests to skip these sheets and keep them out of the manifest.
static art::Registrar previews([] {
  // A whole room: what a typical view looks like, with a closed door and a code lock.
  art::picture("preview/room_closed.jpg", kRoomW, kRoomH, [](cairo_t* cr) {
    roomShell(cr, pal::teal, WallPattern::DamaskDots, FloorKind::Planks, pal::oak);
    window(cr, roomX(20), roomY(50), 70, 90, false);
    // Top 90 plus height 180 gives 270, the default floor line of roomShell, so moving the door
    // means changing both numbers together.
    door(cr, roomX(120), roomY(90), 90, 180, DoorStyle::Panelled, false);
    keypadBox(cr, roomX(222), roomY(160), 30, 42);
    framedPicture(cr, roomX(250), roomY(60), 56, 44);
    clock(cr, roomX(270), roomY(140), 18, 3, 40);
    table(cr, roomX(230), roomY(250), 80, 60);
    lamp(cr, roomX(250), roomY(240), 50, true);
    plant(cr, roomX(40), roomY(300), 60);
    note(cr, roomX(20), roomY(170), 60, 46, {"the code", "is 4 7 1 9"});
    // Comes last because it shades the whole picture; props drawn after it would miss the
    // vignette.
    roomFinish(cr);
  });
  art::picture("preview/room_open.jpg", kRoomW, kRoomH, [](cairo_t* cr) {
    roomShell(cr, pal::burgundy, WallPattern::Stripes, FloorKind::Tiles, pal::stone);
    // Same place and size as in the closed room, with only the open flag changed, so the two
    // sheets compare directly.
    door(cr, roomX(120), roomY(90), 90, 180, DoorStyle::Panelled, true);
    shelf(cr, roomX(220), roomY(100), 90);
    books(cr, roomX(224), roomY(97), 80, 3);
    hangingLamp(cr, roomX(60), roomY(60), 50, true);
    rug(cr, roomX(165), roomY(320), 90, 22);
    roomFinish(cr);
  });
  // Every wall, floor and door style side by side.
  art::picture("preview/styles.jpg", 640, 520, [](cairo_t* cr) {
    const WallPattern walls[] = {WallPattern::Plain,      WallPattern::Stripes,
                                 WallPattern::DamaskDots, WallPattern::Bricks,
                                 WallPattern::WoodPanels, WallPattern::Tiles};
    const Colour wc[] = {pal::sage, pal::burgundy, pal::teal, pal::brick, pal::oak, pal::sky};
    // Patterns and colours pair up by index, so a new style needs an entry in both arrays, a
    // higher loop bound and narrower strips to fit the 640 width.
    for (int i = 0; i < 6; ++i) wall(cr, i * 106.0, 0, 106, 120, wc[i], walls[i]);
    // The widths 213 + 213 + 214 add up to the full 640.
    floor(cr, 0, 120, 213, 80, FloorKind::Planks, pal::oak);
    floor(cr, 213, 120, 213, 80, FloorKind::Tiles, pal::stone);
    floor(cr, 426, 120, 214, 80, FloorKind::Carpet, pal::plum);
    set(cr, pal::slate);
    cairo_rectangle(cr, 0, 200, 640, 320);
    cairo_fill(cr);
    const DoorStyle ds[] = {DoorStyle::Panelled, DoorStyle::Plank, DoorStyle::Arched,
                            DoorStyle::Iron, DoorStyle::Glass};
    // Columns sit 126 apart, closed doors above and open ones below. The last open door starts at
    // 44 + 504 = 548 and ends at 608, inside the sheet.
    for (int i = 0; i < 5; ++i) {
      door(cr, 14 + i * 126.0, 214, 70, 130, ds[i], false);
      door(cr, 44 + i * 126.0, 370, 60, 120, ds[i], true, pal::walnut);
    }
  });
  art::picture("preview/props.png", 400, 200, [](cairo_t* cr) {
    padlock(cr, 30, 40, 30);
    key(cr, 100, 40, 60, -20);
    keyhole(cr, 160, 40, 20);
    box(cr, 190, 20, 70, 50);
    plaque(cr, 280, 25, 90, 30, "No. 27");
    // A PNG keeps its transparency and this sheet paints no background, so the digits get their
    // own dark panel. Four characters at height 40 advance 27.28 each, running from x 20 to about
    // 129, within the panel's 12 to 142.
    roundedRect(cr, 12, 100, 130, 60, 6);
    set(cr, rgb(0x101512));
    cairo_fill(cr);
    segmentDigits(cr, "3-58", 20, 110, 40);
    clock(cr, 180, 140, 40, 10, 10);
    label(cr, "QUILL 42", 300, 140, 30);
  });
  art::picture("preview/furniture.jpg", kRoomW, kRoomH, [](cairo_t* cr) {
    roomShell(cr, pal::sage, WallPattern::WoodPanels, FloorKind::Carpet, pal::plum);
    chalkboard(cr, roomX(20), roomY(40), 120, 80, {"7 + 3 = ?", "look up"});
    window(cr, roomX(200), roomY(40), 90, 90, true);
    cabinet(cr, roomX(20), roomY(300), 90, 100, 3);
    candle(cr, roomX(60), roomY(200), 26, true);
    safe(cr, roomX(130), roomY(230), 70, 70, false);
    safe(cr, roomX(230), roomY(230), 70, 70, true);
    doorAjar(cr, roomX(150), roomY(100), 60, 110, DoorStyle::Glass, 0.5);
    roomFinish(cr);
  });
});

}  // namespace
