#include "tools/artgen/rooms/close_up/close_up_art.h"

#include "tools/artgen/registry.h"

namespace art::closeup {

using namespace art::kit;
namespace contract = game::asset_contract;

namespace {

const game::RoomEntry& row(int number) {
  return room_files::rowOf(number);
}

// The close-up's own finish: its edges darkened a little and a thin walnut-and-brass rim, so
// it reads as a card laid over the room.
void detailFinish(cairo_t* cr) {
  const double w = contract::kDetailW, h = contract::kDetailH;
  vignette(cr, 0, 0, w, h, 0.4);
  cairo_rectangle(cr, 2, 2, w - 4, h - 4);
  set(cr, pal::walnut);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  cairo_rectangle(cr, 4.5, 4.5, w - 9, h - 9);
  set(cr, withAlpha(pal::gold, 0.8));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

}  // namespace

Hit spotOf(int number, int view) {
  for (const game::ViewRule& r : row(number).rules)
    if (r.view == 0 && r.goToView == view) return r.rect;
  return Hit{};
}
Hit padOf(int number) {
  return room_files::ruleOf(number, game::Action::SlidePad, "SlidePad").rect;
}

void declareRoom(int number, Scene scene, const std::vector<Window>& windows) {
  art::picture(viewPath(number, 0), kRoomW, kRoomH, [scene](cairo_t* cr) {
    scene(cr, false);
    roomFinish(cr);
  });
  art::picture(exitViewPath(number), kRoomW, kRoomH, [scene](cairo_t* cr) {
    scene(cr, true);
    roomFinish(cr);
  });
  // A window left out here leaves its close-up undrawn, which the room table's check of
  // drawn files reports.
  const size_t closeUps = row(number).views.size() - 1;
  for (size_t k = 0; k < windows.size() && k < closeUps; ++k) {
    const Window win = windows[k];
    art::picture(viewPath(number, int(k) + 1), contract::kDetailW, contract::kDetailH,
                 [scene, win](cairo_t* cr) {
                   {
                     Saved s(cr);
                     const double zoom = contract::kDetailW / win.side;
                     cairo_scale(cr, zoom, zoom);
                     cairo_translate(cr, -roomX(win.cx - win.side / 2),
                                     -roomY(win.cy - win.side / 2));
                     scene(cr, false);
                   }
                   detailFinish(cr);
                 });
  }
}

void engraved(cairo_t* cr, const std::string& text, double cx, double cy, double size,
              Colour surface, Font font) {
  Saved s(cr);
  useFont(cr, font, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  const double ox = cx - (e.x_bearing + e.width / 2), oy = cy - (e.y_bearing + e.height / 2);
  // The lit lower lip of the cut, then the cut itself.
  cairo_move_to(cr, ox, oy + size * 0.06);
  set(cr, withAlpha(lighter(surface, 0.45), 0.9));
  cairo_show_text(cr, text.c_str());
  cairo_move_to(cr, ox, oy);
  set(cr, darker(surface, 0.62));
  cairo_show_text(cr, text.c_str());
}

}  // namespace art::closeup
