#pragma once
// Quillmere's drawing kit: the one look every picture shares.
//
// The look is "cosy mystery": warm, flat-painted shapes with soft gradients, a gentle
// vignette, quiet wood and wallpaper textures, 2-unit darker outlines and soft drop shadows.
// Everything here draws in content units on the cairo context a painter is given, so the
// same code makes the 1x and the @2x file. Nothing here is random: textures use Rng with a
// fixed seed, so the same input always gives the same bytes.
//
// ROOM PICTURES AND THE SCREEN
// A room view is a kRoomW x kRoomH (384 x 402) picture. The game centres it on the
// 320-wide screen with its bottom edge at screen y 358, so its top is at screen y -44:
//
//     picture x = screen x + 32        (roomX)
//     picture y = screen y + 44        (roomY)
//
// Only picture x 32..352 is on screen (the 32-unit margins show on wider displays), and
// picture y 0..44 sits above the top of the screen. Hotspots in the room code are screen
// rectangles, so place every clue through roomX/roomY/roomRect, or call
// ScreenCoords guard(cr) and draw in screen units directly.
#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace art::kit {

// ---------------------------------------------------------------- room <-> screen mapping
constexpr double kRoomW = 384, kRoomH = 402;
constexpr double kScreenW = 320, kScreenH = 480;
constexpr double kRoomOffsetX = 32, kRoomOffsetY = 44;
// The visible part of a room picture, in picture units.
constexpr double kRoomVisibleLeft = 32, kRoomVisibleRight = 352, kRoomVisibleTop = 44;

constexpr double roomX(double screenX) {
  return screenX + kRoomOffsetX;
}
constexpr double roomY(double screenY) {
  return screenY + kRoomOffsetY;
}
constexpr double screenX(double roomX) {
  return roomX - kRoomOffsetX;
}
constexpr double screenY(double roomY) {
  return roomY - kRoomOffsetY;
}

struct Rect {
  double x, y, w, h;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
  double right() const { return x + w; }
  double bottom() const { return y + h; }
};
// A screen rectangle (as hotspots are written) in room picture units.
constexpr Rect roomRect(double sx, double sy, double w, double h) {
  return Rect{roomX(sx), roomY(sy), w, h};
}

// While alive, the context draws in screen units (for a room picture): (0,0) is the screen's
// top-left corner. Restores the previous transform when it goes.
class ScreenCoords {
 public:
  explicit ScreenCoords(cairo_t* cr);
  ~ScreenCoords();
  ScreenCoords(const ScreenCoords&) = delete;
  ScreenCoords& operator=(const ScreenCoords&) = delete;

 private:
  cairo_t* cr_;
};

// Saves the context on construction and restores it on destruction.
class Saved {
 public:
  explicit Saved(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
  ~Saved() { cairo_restore(cr_); }
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;

 private:
  cairo_t* cr_;
};

// ---------------------------------------------------------------- colour
struct Colour {
  double r, g, b, a = 1.0;
};
Colour rgb(int hex, double alpha = 1.0);    // rgb(0xC8A060)
Colour mix(Colour a, Colour b, double t);   // t=0 -> a, t=1 -> b
Colour lighter(Colour c, double t = 0.25);  // towards warm white
Colour darker(Colour c, double t = 0.3);    // towards warm near-black
Colour withAlpha(Colour c, double a);
void set(cairo_t* cr, Colour c);
// A colour stop on a cairo gradient.
void addStop(cairo_pattern_t* p, double at, Colour c, double alphaScale = 1.0);

// The palette: warm woods and papers, deep muted wall colours, brass, candle light.
namespace pal {
inline const Colour ink = {0.16, 0.11, 0.09};  // outlines and handwriting
inline const Colour night = {0.10, 0.09, 0.16};
inline const Colour cream = {0.97, 0.92, 0.80};
inline const Colour parchment = {0.93, 0.85, 0.67};
inline const Colour paper = {0.98, 0.95, 0.87};
inline const Colour walnut = {0.36, 0.22, 0.13};
inline const Colour oak = {0.62, 0.42, 0.24};
inline const Colour honey = {0.80, 0.58, 0.32};
inline const Colour mahogany = {0.45, 0.18, 0.13};
inline const Colour brass = {0.82, 0.64, 0.30};
inline const Colour gold = {0.95, 0.78, 0.38};
inline const Colour copper = {0.72, 0.40, 0.22};
inline const Colour iron = {0.27, 0.27, 0.29};
inline const Colour steel = {0.55, 0.57, 0.60};
inline const Colour stone = {0.62, 0.58, 0.52};
inline const Colour brick = {0.62, 0.30, 0.22};
inline const Colour teal = {0.17, 0.40, 0.42};
inline const Colour sage = {0.52, 0.62, 0.48};
inline const Colour moss = {0.30, 0.42, 0.25};
inline const Colour leaf = {0.36, 0.58, 0.30};
inline const Colour plum = {0.38, 0.20, 0.33};
inline const Colour burgundy = {0.50, 0.15, 0.18};
inline const Colour rust = {0.72, 0.35, 0.20};
inline const Colour mustard = {0.82, 0.64, 0.22};
inline const Colour navy = {0.15, 0.20, 0.34};
inline const Colour slate = {0.33, 0.38, 0.44};
inline const Colour dusk = {0.42, 0.36, 0.52};
inline const Colour rose = {0.80, 0.50, 0.50};
inline const Colour sky = {0.62, 0.78, 0.88};
inline const Colour candle = {1.00, 0.84, 0.52};    // warm light
inline const Colour daylight = {1.00, 0.97, 0.86};  // the outside through an open door
inline const Colour white = {1, 1, 1};
inline const Colour black = {0, 0, 0};
}  // namespace pal

// ---------------------------------------------------------------- deterministic randomness
// A small fixed-seed generator (splitmix64). Give each texture its own seed.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  uint64_t next();
  double uniform();                    // [0, 1)
  double range(double lo, double hi);  // [lo, hi)
  int integer(int lo, int hi);         // [lo, hi]

 private:
  uint64_t s_;
};
// A stable seed from a name, for "the same texture every time for this room".
uint64_t seedOf(const std::string& name);

// ---------------------------------------------------------------- basic shapes
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);  // path only
// Fill with `fill`, then a 2-unit outline in a darker tone of the fill (or `outline`).
void fillOutline(cairo_t* cr, Colour fill, double lineWidth = 2.0);
void fillOutline(cairo_t* cr, Colour fill, Colour outline, double lineWidth = 2.0);
// A rounded box with a soft top-to-bottom gradient and the house outline.
void panel(cairo_t* cr, double x, double y, double w, double h, double r, Colour fill,
           double lineWidth = 2.0);
// A soft drop shadow under a rounded box (drawn before the box). `spread` is the blur size.
void softShadow(cairo_t* cr, double x, double y, double w, double h, double r, double spread = 6.0,
                double alpha = 0.35, double dx = 2.0, double dy = 4.0);
// A soft oval contact shadow on the floor under a standing object.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.35);
// Fills a rectangle with a vertical / radial gradient.
void verticalGradient(cairo_t* cr, double x, double y, double w, double h, Colour top,
                      Colour bottom);
void radialFill(cairo_t* cr, double cx, double cy, double r, Colour inner, Colour outer);
// A lit ball / knob / rivet: circle (cx,cy,r) with its highlight towards the upper left.
void sphere(cairo_t* cr, double cx, double cy, double r, Colour light, Colour dark);
// A small highlight streak along the upper edge of a rounded box, for gloss.
void gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha = 0.25);

// ---------------------------------------------------------------- light
// Darkens the edges of (x,y,w,h) gently. strength 0..1 (0.45 is the room default).
void vignette(cairo_t* cr, double x, double y, double w, double h, double strength = 0.45);
// Additive-looking warm glow: a radial gradient fading to nothing at r.
void lightGlow(cairo_t* cr, double cx, double cy, double r, Colour c = pal::candle,
               double alpha = 0.55);

// ---------------------------------------------------------------- surfaces
enum class WallPattern { Plain, Stripes, DamaskDots, Bricks, WoodPanels, Tiles };
enum class FloorKind { Planks, Tiles, Carpet };

// A wall area with its pattern; textures are subtle so clues on top stay readable.
void wall(cairo_t* cr, double x, double y, double w, double h, Colour colour,
          WallPattern pattern = WallPattern::Plain);
// A floor band seen from slightly above: lines run towards a vanishing point over its centre.
void floor(cairo_t* cr, double x, double y, double w, double h, FloorKind kind,
           Colour colour = pal::oak);
// A skirting board along the bottom of a wall (y is its top edge).
void skirting(cairo_t* cr, double x, double y, double w, double h = 12,
              Colour colour = pal::walnut);
// Wall + skirting + floor + vignette for a standard room view (kRoomW x kRoomH).
// floorTop is the picture y where the wall meets the floor (default: screen y 270).
void roomShell(cairo_t* cr, Colour wallColour, WallPattern pattern, FloorKind floorKind,
               Colour floorColour, double floorTop = roomY(270));
// Finishing pass every room should end with: the house vignette over the whole picture.
void roomFinish(cairo_t* cr);
// Subtle wood grain inside (x,y,w,h), drawn over a fill.
void woodGrain(cairo_t* cr, double x, double y, double w, double h, Colour base, uint64_t seed,
               bool vertical = true);

// ---------------------------------------------------------------- furniture and props
enum class DoorStyle {
  Panelled,  // four-panel wooden house door
  Plank,     // cottage door of vertical boards with iron straps
  Arched,    // round-topped wooden door
  Iron,      // riveted metal vault door
  Glass,     // wooden frame with a glass upper half
};
// A door in its frame. (x,y,w,h) is the outer frame. Closed: a solid leaf with a handle and a
// keyhole. Open: the leaf swung towards the viewer in perspective, bright daylight beyond.
void door(cairo_t* cr, double x, double y, double w, double h, DoorStyle style, bool open,
          Colour wood = pal::oak);
// A door standing ajar: the leaf swung slightly away from the viewer, warm light (or `light`)
// leaking through the gap. amount 0..1 is how far it has opened.
void doorAjar(cairo_t* cr, double x, double y, double w, double h, DoorStyle style, double amount,
              Colour wood = pal::oak, Colour light = pal::candle);
// A picture frame. `inner` paints the picture inside a (0,0,w,h) box of the opening;
// without it a small landscape is painted.
void framedPicture(cairo_t* cr, double x, double y, double w, double h, Colour frame = pal::gold,
                   const std::function<void(cairo_t*, double w, double h)>& inner = nullptr);
// A wall shelf: plank top at y, with brackets under it.
void shelf(cairo_t* cr, double x, double y, double w, Colour wood = pal::walnut);
// A row of books standing on a line at baseY from x over width w; seed picks colours/heights.
void books(cairo_t* cr, double x, double baseY, double w, uint64_t seed, double maxH = 34);
// A table: top surface at y, legs down to y+h.
void table(cairo_t* cr, double x, double y, double w, double h, Colour wood = pal::oak);
// A potted plant standing on baseY.
void plant(cairo_t* cr, double cx, double baseY, double size = 60);
// A table lamp standing on baseY, `h` tall; lit lamps glow.
void lamp(cairo_t* cr, double cx, double baseY, double h = 70, bool on = true);
// A hanging ceiling lamp whose shade bottom is at y.
void hangingLamp(cairo_t* cr, double cx, double y, double w = 60, bool on = true);
// A window with panes, sill and curtains; night shows a moonlit sky.
void window(cairo_t* cr, double x, double y, double w, double h, bool night = false,
            Colour curtain = pal::burgundy);
// A round wall clock. hour 0..23 and minute 0..59 set the hands; with numerals the face
// carries 1 to 12, for clocks the player must read.
void clock(cairo_t* cr, double cx, double cy, double r, int hour, int minute,
           Colour rim = pal::brass, bool numerals = false);
// A paper note pinned to a surface, with handwritten-like lines. angle in degrees.
void note(cairo_t* cr, double x, double y, double w, double h,
          const std::vector<std::string>& lines, double angleDeg = -2.0,
          Colour paperColour = pal::paper);
// A wall-mounted code lock: the thing a player taps to bring up the code pad.
void keypadBox(cairo_t* cr, double x, double y, double w, double h);
// A keyhole centred at (cx,cy), size = its height.
void keyhole(cairo_t* cr, double cx, double cy, double size);
// A padlock; body centred at (cx,cy), size = body width.
void padlock(cairo_t* cr, double cx, double cy, double size, Colour metal = pal::brass);
// An old key lying at an angle (degrees); length along its shaft.
void key(cairo_t* cr, double cx, double cy, double length, double angleDeg,
         Colour metal = pal::brass);
// A wooden box / drawer front / crate: generic container.
void box(cairo_t* cr, double x, double y, double w, double h, Colour wood = pal::oak,
         bool lid = true);
// A rug on the floor, an ellipse-ish rounded oval.
void rug(cairo_t* cr, double cx, double cy, double rx, double ry, Colour colour = pal::burgundy);
// A chest of drawers / cabinet standing on baseY: `drawers` rows of drawers with knobs.
void cabinet(cairo_t* cr, double x, double baseY, double w, double h, int drawers = 3,
             Colour wood = pal::walnut);
// A steel safe with a combination dial and a handle; open shows the dark inside and the door
// swung to the left.
void safe(cairo_t* cr, double x, double y, double w, double h, bool open = false);
// A chalkboard in a wooden frame with chalk lines of text.
void chalkboard(cairo_t* cr, double x, double y, double w, double h,
                const std::vector<std::string>& lines);
// A candle in a brass holder standing on baseY; lit candles glow.
void candle(cairo_t* cr, double cx, double baseY, double h = 30, bool lit = true);
// A small brass plate with engraved text (digits on a plaque, a door number...).
void plaque(cairo_t* cr, double x, double y, double w, double h, const std::string& text,
            Colour metal = pal::brass);

// ---------------------------------------------------------------- buttons (menus and HUD)
// A round button: soft shadow, brass rim, `face` dome with gloss. Draw the glyph on top.
void roundButton(cairo_t* cr, double cx, double cy, double r, Colour face, Colour rim = pal::brass);
// A pill (fully rounded) button with centred text.
void pillButton(cairo_t* cr, double x, double y, double w, double h, Colour face,
                const std::string& text, double textSize, Colour textColour = pal::cream,
                Colour rim = pal::brass);

// ---------------------------------------------------------------- text
enum class Font { Sans, SansBold, Serif, SerifBold, SerifItalic, Hand };
void useFont(cairo_t* cr, Font f, double size);
// Width of `text` in the current font.
double textWidth(cairo_t* cr, const std::string& text);
// Big readable text centred on (cx, cy): fill colour with a darker outline of `outlineW`.
void label(cairo_t* cr, const std::string& text, double cx, double cy, double size,
           Colour fill = pal::cream, Colour outline = pal::ink, Font font = Font::SansBold,
           double outlineW = 3.0);
// Text centred on (cx,cy) with no outline.
void centredText(cairo_t* cr, const std::string& text, double cx, double cy, double size,
                 Colour fill, Font font = Font::SansBold);
// Handwriting-like text: baseline at (x,y), a small deterministic wobble per letter.
// The text's characters, each a whole UTF-8 sequence (so "·" or "é" stays one letter).
std::vector<std::string> utf8Chars(const std::string& text);
void handText(cairo_t* cr, const std::string& text, double x, double y, double size,
              Colour ink = pal::ink, uint64_t seed = 1);
// Seven-segment style digits (a clue on a display); digits '0'..'9', '-' and ' '.
void segmentDigits(cairo_t* cr, const std::string& digits, double x, double y, double h,
                   Colour on = {1.0, 0.55, 0.25}, Colour off = {0.5, 0.25, 0.15, 0.16});

}  // namespace art::kit
