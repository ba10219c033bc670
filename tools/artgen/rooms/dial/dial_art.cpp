#include "tools/artgen/rooms/dial/dial_art.h"

#include <cmath>

#include "tools/artgen/registry.h"

namespace art::dialroom {

using namespace art::kit;
using rings::kPi;
using rings::rad;

namespace {

void circlePath(cairo_t* cr, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
}

// A leaf at (x, y) pointing along `angle` (radians), `len` long.
void leaf(cairo_t* cr, double x, double y, double angle, double len, Colour c) {
  Saved s(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, len * 0.3, -len * 0.42, len * 0.75, -len * 0.3, len, 0);
  cairo_curve_to(cr, len * 0.75, len * 0.3, len * 0.3, len * 0.42, 0, 0);
  cairo_close_path(cr);
  fillOutline(cr, c, darker(c, 0.5), 1.2);
  cairo_move_to(cr, 1, 0);
  cairo_line_to(cr, len * 0.85, 0);
  set(cr, withAlpha(darker(c, 0.45), 0.8));
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// The vine: a spiral from the centre to the bezel, turning one and a half times, so every
// ring holds a piece of it at a different angle. It winds round inside each ring and runs
// straight out across every ring border: a ring turned off its angle leaves two stubs side
// by side, where a vine running along the border would seem to go on.
void vine(cairo_t* cr, Colour c) {
  // t where the vine crosses the borders at radius 37.5, 75 and 112.5, evenly spaced.
  constexpr double kFirstBorder = (37.5 - 10) / 120, kSpacing = 37.5 / 120;
  const double phase = 2 * kPi / kSpacing;
  auto turn = [&](double t) {  // its turning slows to nothing at each border
    return t - std::sin(phase * (t - kFirstBorder)) / phase;
  };
  const double turn0 = turn(0);
  auto at = [&](double t, double& x, double& y, double& a) {
    const double r = 10 + 120 * t, th = rad(-90 + 560 * (turn(t) - turn0));
    x = r * std::cos(th);
    y = r * std::sin(th);
    a = th;
  };
  double x, y, a;
  at(0, x, y, a);
  cairo_move_to(cr, x, y);
  for (int i = 1; i <= 240; ++i) {
    at(i / 240.0, x, y, a);
    cairo_line_to(cr, x, y);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, darker(c, 0.5));
  cairo_set_line_width(cr, 6.5);
  cairo_stroke_preserve(cr);
  set(cr, c);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (int i = 1; i < 22; ++i) {
    const double t = i / 22.0;
    at(t, x, y, a);
    const double side = i % 2 ? 1 : -1;
    leaf(cr, x, y, a + kPi / 2 + side * 0.9, 9 + 10 * t, lighter(c, 0.15));
  }
}

// An eight-pointed star over the middle of the face, long points on the axes.
void rose(cairo_t* cr, const Face& f, double scale) {
  Saved s(cr);
  cairo_scale(cr, scale, scale);
  for (int pass = 0; pass < 2; ++pass) {
    const double len = pass == 0 ? 58 : 96, w = pass == 0 ? 11 : 15;
    for (int i = 0; i < 4; ++i) {
      const double a = rad(i * 90.0 + (pass == 0 ? 45 : 0) - 90);
      const double px = std::cos(a), py = std::sin(a), qx = -py, qy = px;
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, w * qx, w * qy);
      cairo_line_to(cr, len * px, len * py);
      cairo_close_path(cr);
      fillOutline(cr, lighter(f.bezel, 0.25), darker(f.bezel, 0.6), 1.2);
      cairo_move_to(cr, 0, 0);
      cairo_line_to(cr, -w * qx, -w * qy);
      cairo_line_to(cr, len * px, len * py);
      cairo_close_path(cr);
      fillOutline(cr, darker(f.bezel, 0.2), darker(f.bezel, 0.6), 1.2);
    }
  }
  cairo_arc(cr, 0, 0, 9, 0, 2 * kPi);
  fillOutline(cr, f.digits, f.edge, 1.4);
}

// The bezel: a band with ticks every 6 degrees and a star at the top. On a plain outer ring
// it fills the whole ring, from the next ring's edge out.
void bezel(cairo_t* cr, const Face& f) {
  // (From just under the next ring's edge, so no sliver of the face shows between the two.)
  const double inner = f.plainOuterRing ? rings::kRingRadius[1] - 2 : 121;
  circlePath(cr, 148);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 0, 0, inner, 2 * kPi, 0);
  set(cr, f.bezel);
  cairo_fill(cr);
  set(cr, darker(f.bezel, 0.55));
  cairo_set_line_width(cr, 1.6);
  circlePath(cr, 147);
  circlePath(cr, inner + 1);
  cairo_stroke(cr);
  rings::minuteTicks(cr, 125, 134, 144);
  {
    Saved s(cr);
    cairo_translate(cr, 0, -136);
    starPath(cr, 10, 4);
    fillOutline(cr, pal::burgundy, darker(f.bezel, 0.7), 1.2);
  }
}

}  // namespace

void paintFace(cairo_t* cr, const Room& room) {
  const std::string answer = room.row().answer;
  const Face& f = room.face;
  // The face: a soft radial gradient with fine engraved circles.
  cairo_pattern_t* g = cairo_pattern_create_radial(-45, -55, 10, 0, 0, 165);
  addStop(g, 0, lighter(f.base, 0.3));
  addStop(g, 0.65, f.base);
  addStop(g, 1, darker(f.base, 0.25));
  circlePath(cr, 150);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  set(cr, withAlpha(darker(f.base, 0.5), 0.22));
  cairo_set_line_width(cr, 0.7);
  for (double r = 8; r < 116; r += 5) circlePath(cr, r);
  cairo_stroke(cr);
  // A face whose digits would show corners on the fixed outer ring draws the bezel over them.
  if (!f.plainOuterRing) bezel(cr, f);
  if (f.arcRadius <= 0) {
    rings::inlayDigits(cr, answer, 0, 0, f.digitH, f.advance, f.widthScale, f.font, f.digits,
                       f.edge, 3.0);
  } else {
    rose(cr, f, 0.36);
    const int n = static_cast<int>(answer.size());
    for (int i = 0; i < n; ++i) {
      const double a = rad(-90 + (i - (n - 1) / 2.0) * f.arcStep);
      rings::inlayDigits(cr, answer.substr(i, 1), f.arcRadius * std::cos(a),
                         f.arcRadius * std::sin(a), f.digitH, 0, f.widthScale, f.font, f.digits,
                         f.edge, 2.4);
    }
  }
  if (f.plainOuterRing) bezel(cr, f);
  // The vine and the needle run over the digits: every ring border cuts them, and the vine
  // crosses each border once, so a ring turned anywhere but into line breaks them where a
  // player looks first, even where a digit's broad strokes would still seem to join.
  vine(cr, f.vine);
  rings::needle(cr, withAlpha(darker(f.base, 0.6), 0.9), 128, -134);
}

rings::Dial dialOf(const Room& room) {
  rings::Dial d;
  d.dir = "assets/doors/door" + std::to_string(room.number) + "/";
  for (int k = 0; k < 4; ++k) d.file[k] = room.row().dial().rings[k];
  d.drawnAt = rings::drawnAt(room.number);
  const Room* r = &room;
  d.face = [r](cairo_t* cr) { paintFace(cr, *r); };
  d.groove = darker(room.face.bezel, 0.7);
  return d;
}

namespace {

void paintRoom(cairo_t* cr, const Room& room, bool open) {
  roomShell(cr, room.wall, room.pattern, room.floor, room.floorColour);
  {
    ScreenCoords sc(cr);
    if (room.props) room.props(cr);
    door(cr, 112, 82, 88, 188, room.door, open, room.doorWood);
    // The code lock, well inside the pad's rectangle.
    const game::HitRect& p =
        room_files::ruleOf(room.number, game::Action::SlidePad, "SlidePad").rect;
    const double w = std::min(34.0, (p.x2 - p.x1) * 0.6),
                 h = std::min(w * 1.4, (p.y2 - p.y1) * 0.75);
    keypadBox(cr, (p.x1 + p.x2) / 2 - w / 2, (p.y1 + p.y2) / 2 - h / 2, w, h, lockFor(open));
    // The small dial, at its starting angles, inside the dial's rectangle.
    const game::HitRect& d =
        room_files::ruleOf(room.number, game::Action::OpenDial, "OpenDial").rect;
    const double cx = (d.x1 + d.x2) / 2, cy = (d.y1 + d.y2) / 2;
    const double r = std::min(d.x2 - d.x1, d.y2 - d.y1) / 2 - 12;
    if (room.mount) room.mount(cr, cx, cy, r);
    cairo_arc(cr, cx + 3, cy + 4, r + 5, 0, 2 * kPi);
    set(cr, withAlpha(pal::black, 0.4));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r + 5, 0, 2 * kPi);
    fillOutline(cr, darker(room.face.bezel, 0.15), darker(room.face.bezel, 0.6), 1.8);
    std::array<double, 4> angles;
    for (int k = 0; k < 4; ++k) angles[k] = room.row().dial().start[k];
    rings::paintDial(cr, dialOf(room), angles, cx, cy, r);
  }
  roomFinish(cr);
}

}  // namespace

void declareRoom(const Room& room) {
  const std::string dir = "assets/doors/door" + std::to_string(room.number) + "/";
  const Room* r = &room;
  art::picture(dir + room.row().mainView(), kRoomW, kRoomH,
               [r](cairo_t* cr) { paintRoom(cr, *r, false); });
  art::picture(dir + room.row().exitView, kRoomW, kRoomH,
               [r](cairo_t* cr) { paintRoom(cr, *r, true); });
  rings::declareRings(dialOf(room));
}

}  // namespace art::dialroom
